// Pages of a printout drawn into a memory context laid out as an A4 page at screen resolution, the colours found
// on them, and the output format the pages follow.
#pragma once

#include <cstdint>
#include <set>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "foundation/services/AppServices.h"
#include "sessionframe/ui/Printout.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace vdtest {

inline constexpr int kPagePx[2] = {794, 1123}; // A4 at 96 pixels an inch
inline constexpr int kPageMM[2] = {210, 297};

// A printout laid on an A4 page of a memory context at screen resolution.
struct MemoryPage {
    explicit MemoryPage(vdxPrintout& printout) : bitmap(kPagePx[0], kPagePx[1], 24)
    {
        dc.SelectObject(bitmap);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(96, 96);
        printout.SetPageSizePixels(kPagePx[0], kPagePx[1]);
        printout.SetPageSizeMM(kPageMM[0], kPageMM[1]);
        printout.SetPaperRectPixels(wxRect(0, 0, kPagePx[0], kPagePx[1]));
    }
    wxColour At(int x, int y)
    {
        wxColour c;
        dc.GetPixel(x, y, &c);
        return c;
    }
    // Pixels of the band that are not white.
    int Inked(int top, int bottom)
    {
        const wxImage image = bitmap.ConvertToImage();
        int inked = 0;
        for (int y = std::max(0, top); y < std::min(bottom, kPagePx[1]); ++y)
            for (int x = 0; x < kPagePx[0]; ++x)
                if (image.GetRed(x, y) < 250 || image.GetGreen(x, y) < 250 || image.GetBlue(x, y) < 250)
                    ++inked;
        return inked;
    }
    wxBitmap bitmap;
    wxMemoryDC dc;
};

// The output format the pages follow, as the options set it, put back afterwards.
class OutputFormat {
public:
    // 0 side by side, 1 differences in context, 2 one frame only, 3 the result list.
    explicit OutputFormat(int format) { Set(format); }
    ~OutputFormat() { Set(3); }
    OutputFormat(const OutputFormat&) = delete;
    OutputFormat& operator=(const OutputFormat&) = delete;

private:
    static void Set(int format)
    {
        vd::AppServices* app = vd::GetAppServices();
        app->m_bSBSResult = format == 0;
        app->m_bDICResult = format == 1;
        app->m_bOFOResult = format == 2;
    }
};

inline const kortaThemes::Compare& PageColours()
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    return kortaThemes::GetCompare(library ? library->GetCurrent(true) : nullptr);
}

// The colours found in a rectangle of the page.
inline std::set<std::uint32_t> Colours(MemoryPage& page, const wxRect& r)
{
    const wxImage image = page.bitmap.GetSubBitmap(r).ConvertToImage();
    std::set<std::uint32_t> found;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            found.insert((std::uint32_t(image.GetRed(x, y)) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y));
    return found;
}

// Text in black on the white page, whatever font draws it: its pixels are greys, some of them dark. A thin
// font's smoothed strokes need not reach pure black.
inline bool BlackText(const std::set<std::uint32_t>& colours)
{
    bool dark = false;
    for (const std::uint32_t c : colours) {
        const std::uint32_t r = c >> 16, g = (c >> 8) & 0xff, b = c & 0xff;
        if (r != g || g != b)
            return false;
        dark |= r < 0x80;
    }
    return dark;
}

inline std::uint32_t Rgb(const wxColour& c) { return (std::uint32_t(c.Red()) << 16) | (c.Green() << 8) | c.Blue(); }

} // namespace vdtest
