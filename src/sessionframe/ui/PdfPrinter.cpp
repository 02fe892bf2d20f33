// PrintPdfFile: the printout's pages on a cairo PDF surface through the toolkit's cairo graphics context, one
// surface page a printout page, at the resolution the print quality asks for.
#include "sessionframe/ui/PdfPrinter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/dcgraph.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/paper.h>
#include <wx/print.h>

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;
constexpr int kScreenPpi = 96; // when the display tells none

// The printer's resolution: a quality above 0 is dots per inch, the named qualities halve from 1200.
int QualityPpi(wxPrintQuality quality)
{
    switch (quality) {
    case wxPRINT_QUALITY_DRAFT: return 150;
    case wxPRINT_QUALITY_LOW: return 300;
    case wxPRINT_QUALITY_MEDIUM: return 600;
    case wxPRINT_QUALITY_HIGH: return 1200;
    default: return quality > 0 ? quality : 600;
    }
}

// The paper's size in tenths of a millimetre, turned for landscape; A4 when the paper is not known. Kept in
// tenths: Letter is 215.9 mm wide, and whole millimetres would make its pages 2.6 points narrow.
wxSize PaperTenthsMM(const wxPrintData& data)
{
    wxSize tenths(2100, 2970);
    if (wxThePrintPaperDatabase) {
        if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
            tenths = paper->GetSize();
        else if (data.GetPaperSize().x > 0 && data.GetPaperSize().y > 0)
            tenths = data.GetPaperSize() * 10;
    }
    if (data.GetOrientation() == wxLANDSCAPE)
        std::swap(tenths.x, tenths.y);
    return tenths;
}

// A graphics-context DC the size of the page in printer dots: the context made over a cairo context knows no
// size of its own, and the printout scales its pages by the DC's size.
class PageDCImpl : public wxGCDCImpl {
public:
    PageDCImpl(wxDC* owner, wxGraphicsContext* gc, wxSize pixels, wxSize mm, int ppi)
        : wxGCDCImpl(owner, gc), m_pixels(pixels), m_mm(mm), m_ppi(ppi)
    {
    }
    wxSize GetPPI() const override { return {m_ppi, m_ppi}; }

protected:
    void DoGetSize(int* w, int* h) const override
    {
        if (w)
            *w = m_pixels.x;
        if (h)
            *h = m_pixels.y;
    }
    void DoGetSizeMM(int* w, int* h) const override
    {
        if (w)
            *w = m_mm.x;
        if (h)
            *h = m_mm.y;
    }

private:
    wxSize m_pixels, m_mm;
    int m_ppi;
};

class PageDC : public wxDC {
public:
    PageDC(wxGraphicsContext* gc, wxSize pixels, wxSize mm, int ppi)
        : wxDC(new PageDCImpl(this, gc, pixels, mm, ppi))
    {
    }
};

} // namespace

bool IsPdfFileName(const wxString& path)
{
    return path.Lower().EndsWith(".pdf");
}

PdfPrintResult PrintPdfFile(wxPrintout& printout, const wxPrintData& data, const wxString& path)
{
    PdfPrintResult result;
    const wxSize tenths = PaperTenthsMM(data);
    // What the printout is told in whole millimetres; the page itself keeps the paper's exact size.
    const wxSize mm((tenths.x + 5) / 10, (tenths.y + 5) / 10);
    const double inchesX = tenths.x / (10 * kMmPerInch), inchesY = tenths.y / (10 * kMmPerInch);
    const int ppi = QualityPpi(data.GetQuality());
    const wxSize pixels(static_cast<int>(inchesX * ppi + 0.5), static_cast<int>(inchesY * ppi + 0.5));
    const wxString partial = path + ".part";
    const wxScopedCharBuffer partialName = partial.utf8_str();
    cairo_surface_t* surface = cairo_pdf_surface_create(partialName.data(), inchesX * kPointsPerInch, inchesY * kPointsPerInch);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        result.error = wxString::FromUTF8(cairo_status_to_string(cairo_surface_status(surface)));
        cairo_surface_destroy(surface);
        std::remove(partialName.data());
        return result;
    }
    cairo_t* cr = cairo_create(surface);
    // Drawing units are printer dots, as on the desktop's printer.
    cairo_scale(cr, kPointsPerInch / ppi, kPointsPerInch / ppi);
    wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
    {
        PageDC dc(gc, pixels, mm, ppi);
        const wxSize screen = wxGetDisplayPPI();
        printout.SetPPIScreen(screen.x > 0 ? screen.x : kScreenPpi, screen.y > 0 ? screen.y : kScreenPpi);
        printout.SetPPIPrinter(ppi, ppi);
        printout.SetPageSizePixels(pixels.x, pixels.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), pixels));
        printout.SetPageSizeMM(mm.x, mm.y);
        printout.SetDC(&dc);
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        from = std::max(from, minPage);
        to = std::min(to, maxPage);
        printout.OnBeginPrinting();
        if (printout.OnBeginDocument(from, to)) {
            for (int page = from; page <= to && printout.HasPage(page); ++page) {
                if (!printout.OnPrintPage(page))
                    break;
                cairo_show_page(cr);
                ++result.pages;
            }
            printout.OnEndDocument();
        }
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || result.pages == 0) {
        if (status != CAIRO_STATUS_SUCCESS)
            result.error = wxString::FromUTF8(cairo_status_to_string(status));
        std::remove(partialName.data());
        return result;
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::u8path(partialName.data()), std::filesystem::u8path(path.utf8_string()),
                            error);
    result.printed = !error;
    if (error) {
        result.error = wxString::FromUTF8(error.message());
        std::remove(partialName.data());
    }
    return result;
}
