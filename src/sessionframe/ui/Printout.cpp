// Pages of a compare session: margins in millimetres turned into logical units, rows per page from the font,
// the header with the files' names, the footer with the page number, and the text or binary rows between.
#include "sessionframe/ui/Printout.h"

#include <algorithm>
#include <cmath>

#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/intl.h>

#include "binary/ui/BinaryCompareFrm.h"
#include "binary/ui/BinaryCtrl.h"
#include "folders/ui/DirTreeFrame.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "table/ui/TableCtrl.h"
#include "foundation/compare/CompareMode.h"
#include "config/Config.h"
#include "foundation/services/Prompt.h"
#include "reports/ReportHeader.h"
#include "reports/ResultLines.h"
#include "sessionframe/ui/PrintJobPageCount.h"
#include "sessionframe/ui/PrintRows.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "textview/ui/RowFill.h"
#include "textview/ui/UniDraw.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

constexpr int kFontPoints = 8;
constexpr int kMinSideMM = 5;  // left, right and bottom
constexpr int kMinTopMM = 15;  // room for the header lines
constexpr int kHeaderGap = 20; // between the header's rule and the first row
// The result list gives up three rows of each page.
constexpr int kResultListSpareRows = 3;
// The page selection of a print runs to this page, whatever the page count.
constexpr int kMostPrintedPages = 32000;

// The row painters take the printing theme while a page is drawn, the screen's again afterwards.
class PaintingPages {
public:
    PaintingPages() { vd::SetPaintingPages(true); }
    ~PaintingPages() { vd::SetPaintingPages(false); }
    PaintingPages(const PaintingPages&) = delete;
    PaintingPages& operator=(const PaintingPages&) = delete;
};

// The black-and-white compare set while the session prints without colour, restored afterwards.
class BlackAndWhite {
public:
    explicit BlackAndWhite(bool on) : m_was(kortaThemes::Compare::BW)
    {
        if (on)
            kortaThemes::Compare::BW = true;
    }
    ~BlackAndWhite() { kortaThemes::Compare::BW = m_was; }
    BlackAndWhite(const BlackAndWhite&) = delete;
    BlackAndWhite& operator=(const BlackAndWhite&) = delete;

private:
    bool m_was;
};

} // namespace

vdxPrintout::vdxPrintout(vdMDIChildFrame* session, int nPrintLR, const wxString& title)
    : wxPrintout(title), m_pParentSession(session), m_nPrintLR(nPrintLR),
      printFont(kFontPoints, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL)
{
    // The pages take the font of the session's first view, so the rows measure as they are drawn.
    wxFont viewFont;
    const int mode = session ? session->GetCompareMode() : 0;
    if ((mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY) && session->TextView().GetPaneList(1))
        viewFont = session->TextView().GetPaneList(1)->GetFont();
    else if (IsBinary() && session->GetView<vdBinaryView>()->Pane(1) &&
             session->GetView<vdBinaryView>()->Pane(1)->GetBinaryListCtrl())
        viewFont = session->GetView<vdBinaryView>()->Pane(1)->GetBinaryListCtrl()->GetFont();
    else if (mode == VD_MODE_TABLE && session->View<vdTableView>().GetTableGrid(1))
        viewFont = session->View<vdTableView>().GetTableGrid(1)->GetFont();
    else if ((mode == VD_MODE_FOLDER || mode == VD_MODE_FOLDER_3WAY || mode == VD_MODE_FOLDER_SYNC) &&
             session->View<vdFolderView>().GetDirFrm1() && session->View<vdFolderView>().GetDirFrm1()->m_pTreeListCtrl)
        viewFont = session->View<vdFolderView>().GetDirFrm1()->m_pTreeListCtrl->GetFont();
    if (viewFont.IsOk())
        printFont = viewFont;
    pageSetupData = wxPageSetupDialogData(printData);
    pageSetupData.SetMarginTopLeft(wxPoint(0, 0));
    pageSetupData.SetMarginBottomRight(wxPoint(0, 0));
    m_paintBuffers = std::make_unique<stRowPaintBuffers>();
    WatchPrintJobs();
}

vdxPrintout::~vdxPrintout()
{
    if (m_bUpdatesHeld)
        wxUpdateUIEvent::SetUpdateInterval(m_nHeldUpdateInterval);
}

void vdxPrintout::SetPageSetUpData(const wxPageSetupDialogData* data)
{
    pageSetupData = data ? *data : wxPageSetupDialogData(printData);
}

bool vdxPrintout::IsText() const
{
    const int mode = m_pParentSession ? m_pParentSession->GetCompareMode() : 0;
    return mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT;
}

bool vdxPrintout::IsBinary() const
{
    const int mode = m_pParentSession ? m_pParentSession->GetCompareMode() : 0;
    return (mode == VD_MODE_BINARY_FAST || mode == VD_MODE_BINARY_SMART) && m_pParentSession->GetView<vdBinaryView>();
}

long long vdxPrintout::BinaryItems() const
{
    vdBinaryView* side = m_pParentSession->GetView<vdBinaryView>();
    long long items = 0;
    for (int pane = 1; pane <= 2; ++pane) {
        vdxBinaryCompareFrm* frm = side->Pane(pane);
        const bool printed = m_nPrintLR == 0 || m_nPrintLR == pane;
        if (printed && frm && frm->GetBinaryListCtrl() && !side->GetPaneFileName(pane).empty())
            items = std::max<long long>(items, frm->GetBinaryListCtrl()->GetItemCount());
    }
    return items;
}

void vdxPrintout::SetLogicalMargin()
{
    wxDC* dc = GetDC();
    if (!dc)
        return;
    int widthMM = 0, heightMM = 0;
    GetPageSizeMM(&widthMM, &heightMM);
    // Logical units are screen pixels: the page is drawn as the screen would draw it, scaled to the printer.
    int ppiPrinterX = 0, ppiPrinterY = 0, ppiScreenX = 0, ppiScreenY = 0, pageW = 0, pageH = 0, dcW = 0, dcH = 0;
    GetPPIPrinter(&ppiPrinterX, &ppiPrinterY);
    GetPPIScreen(&ppiScreenX, &ppiScreenY);
    GetPageSizePixels(&pageW, &pageH);
    dc->GetSize(&dcW, &dcH);
    dc->SetFont(printFont);
    if (ppiPrinterX <= 0 || ppiScreenX <= 0 || pageW <= 0)
        return;
    const double ratio = static_cast<double>(ppiPrinterX) / ppiScreenX;
    const double scale = static_cast<double>(dcW) / pageW * ratio;
    dc->SetUserScale(scale, scale);
    logUnitsFactor = static_cast<float>(ppiPrinterX / (ratio * 25.4));
    const wxPoint tl = pageSetupData.GetMarginTopLeft();
    const wxPoint br = pageSetupData.GetMarginBottomRight();
    leftMarginLogical = static_cast<float>(std::max(kMinSideMM, tl.x)) * logUnitsFactor;
    topMarginLogical = static_cast<float>(std::max(kMinTopMM, tl.y)) * logUnitsFactor;
    rightMarginLogical = static_cast<float>(std::min(widthMM - kMinSideMM, widthMM - br.x)) * logUnitsFactor;
    bottomMarginLogical = static_cast<float>(std::min(heightMM - kMinSideMM, heightMM - br.y)) * logUnitsFactor;
}

int vdxPrintout::CharHeight()
{
    wxDC* dc = GetDC();
    const int h = dc ? dc->GetCharHeight() : 0;
    return h < 1 ? 10 : h;
}

int vdxPrintout::ContentTop()
{
    return static_cast<int>(static_cast<float>(CharHeight()) + topMarginLogical + kHeaderGap);
}

void vdxPrintout::OnPreparePrinting()
{
    CountWholeDocument(*this);
    m_nPageCount = 0;
    m_bPagesCounted = true;
    if (!m_pParentSession || !m_pParentSession->GetSessionDetails() || !GetDC())
        return;
    SetLogicalMargin();
    const bool resultList = GatherRows(GetDC());
    if (m_nPrintCountAllLine <= 0)
        return;
    m_bPrinting = true;
    // The painted layouts' rows are taller than a line of the font: the page holds as many as fit.
    const bool painted = m_layout == Layout::SideBySide || m_layout == Layout::OneFrame ||
                         m_layout == Layout::ResultList ||
                         m_layout == Layout::DiffInContext || m_layout == Layout::TableList ||
                         m_layout == Layout::TableSideBySide || m_layout == Layout::TableDiffInContext ||
                         m_layout == Layout::Folder;
    const int h = painted ? m_nRowHeight : CharHeight();
    m_nPrintCountLineOnPage = (static_cast<int>(bottomMarginLogical) + 1 - ContentTop()) / h;
    if (resultList)
        m_nPrintCountLineOnPage -= kResultListSpareRows;
    if (IsBinary()) // whole items only
        m_nPrintCountLineOnPage -= m_nPrintCountLineOnPage % BinaryRowsPerItem();
    if (m_nPrintCountLineOnPage < 1)
        m_nPageCount = static_cast<int>(std::max<long long>(1, m_nPrintCountAllLine / 10));
    else
        m_nPageCount = static_cast<int>((m_nPrintCountAllLine + m_nPrintCountLineOnPage - 1) / m_nPrintCountLineOnPage);
}

bool vdxPrintout::GatherRows(wxDC* dc)
{
    m_textLines.clear();
    m_dicRows.clear();
    m_tableRows.clear();
    m_folderRows.clear();
    m_layout = Layout::None;
    m_nPrintCountAllLine = 0;
    bool resultList = false;
    if (PrepareTableLayout(dc)) {
        resultList = m_layout == Layout::TableList || m_layout == Layout::TableDiffInContext;
    } else if (PrepareFolderLayout(dc)) {
        // Folder pages print every row the page holds.
    } else if (IsText() && PrepareTextLayout(dc)) {
        // Only side by side and one pane's file keep every row of the page; the other layouts of the whole
        // result give up three.
        resultList = m_layout != Layout::SideBySide && m_nPrintLR == 0;
    } else if (IsText()) {
        // Without the panes to paint its rows, the report's lines.
        const int show = m_pParentSession->GetSessionDetails()->GetTextShowMode();
        m_textLines = m_nPrintLR == 0 ? TextResultLines(*m_pParentSession, static_cast<unsigned>(show))
                                      : TextPaneLines(*m_pParentSession, m_nPrintLR);
        resultList = m_nPrintLR == 0;
        m_layout = Layout::PlainLines;
        m_nPrintCountAllLine = static_cast<long long>(m_textLines.size());
    } else if (IsBinary()) {
        // Each item prints a row per printed file and a blank row, so the pages count those rows.
        m_nPrintCountAllLine = BinaryItems() * BinaryRowsPerItem();
        resultList = m_nPrintLR == 0;
        m_layout = Layout::Binary;
    }
    return resultList;
}

bool vdxPrintout::HasRows()
{
    if (!m_pParentSession || !m_pParentSession->GetSessionDetails())
        return false;
    GatherRows(nullptr);
    return m_nPrintCountAllLine > 0;
}

void vdxPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    *minPage = 1;
    // Asked before the pages are counted (the toolkit's printer does so when it prints without its dialog, and
    // takes the answer as the last page to print), the most pages a print may have; a last page of 0 there
    // would print nothing.
    *maxPage = m_bPagesCounted ? m_nPageCount : kMostPrintedPages;
    *selPageFrom = 1;
    *selPageTo = kMostPrintedPages;
}

bool vdxPrintout::HasPage(int page) { return page >= 1 && page <= m_nPageCount; }

void vdxPrintout::OnBeginPrinting()
{
    // The printer yields after every page: each yield would have every window of the program ask its commands'
    // states again, for a frame that cannot be used until the pages are done.
    if (!m_bUpdatesHeld) {
        m_nHeldUpdateInterval = wxUpdateUIEvent::GetUpdateInterval();
        m_bUpdatesHeld = true;
        wxUpdateUIEvent::SetUpdateInterval(-1);
    }
}

void vdxPrintout::OnEndPrinting()
{
    m_bPrinting = false;
    if (m_bUpdatesHeld) {
        m_bUpdatesHeld = false;
        wxUpdateUIEvent::SetUpdateInterval(m_nHeldUpdateInterval);
        wxUpdateUIEvent::ResetUpdateTime();
    }
}

bool vdxPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    SetLogicalMargin();
    if (!m_pParentSession || !m_pParentSession->GetSessionDetails())
        return true;
    const wxRect all = GetLogicalPageRect();
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->DrawRectangle(all);
    {
        const BlackAndWhite bw(!m_pParentSession->GetSessionDetails()->m_bPrintColor);
        const PaintingPages pages;
        switch (m_layout) {
        case Layout::ResultList: OnPrintTextRes(*dc, page); break;
        case Layout::PlainLines: DrawTextPage(*dc, page); break;
        case Layout::SideBySide:
        case Layout::OneFrame: OnPrintSBS(*dc, page); break;
        case Layout::DiffInContext: OnPrintDIC(*dc, page); break;
        case Layout::Binary: DrawBinaryPage(*dc, page); break;
        case Layout::TableList: OnPrintTableList(*dc, page); break;
        case Layout::TableSideBySide: OnPrintTableSBS(*dc, page); break;
        case Layout::TableDiffInContext: OnPrintDICTable(*dc, page); break;
        case Layout::Folder: OnPrintD3M(*dc, page); break;
        case Layout::None: break;
        }
    }
    DrawHeader(*dc);
    DrawFooter(*dc, page);
    return true;
}

void vdxPrintout::DrawTextPage(wxDC& dc, int page)
{
    if (m_nPrintCountLineOnPage < 1)
        return;
    const auto& colours = PrintColours().textCompare;
    const wxColour matchFg = kortaThemes::wxCol(colours.matchText.fg_);
    const wxColour diffFg = kortaThemes::wxCol(colours.differenceText.fg_);
    const wxColour diffBg = kortaThemes::wxCol(colours.differenceText.bg_);
    const wxColour numberFg = kortaThemes::wxCol(colours.lineNumberPair.fg_);
    const int h = CharHeight();
    const int x = static_cast<int>(leftMarginLogical);
    const int right = static_cast<int>(rightMarginLogical);
    // Three-way lines carry their pair label in the number column.
    const bool threeWay = m_pParentSession->GetCompareMode() == VD_MODE_TEXT_3WAY;
    const int numberWidth = dc.GetTextExtent(threeWay && m_nPrintLR == 0 ? "000000 [ 1 - 2 ]" : "000000").GetWidth();
    const int markWidth = dc.GetTextExtent("!> ").GetWidth();
    const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(m_nPrintCountLineOnPage);
    const std::size_t end = std::min(m_textLines.size(), first + static_cast<std::size_t>(m_nPrintCountLineOnPage));
    dc.SetClippingRegion(x, ContentTop(), right - x + 1, static_cast<int>(bottomMarginLogical) - ContentTop() + 1);
    int y = ContentTop();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (std::size_t i = first; i < end; ++i, y += h) {
        const wxString& line = m_textLines[i];
        if (m_nPrintLR != 0) {
            // A pane's line: "number\ttext" or the text alone.
            const std::size_t tab = line.find('\t');
            const bool numbered = tab != wxString::npos && tab < 8 && line.substr(0, tab).IsNumber();
            dc.SetTextForeground(numberFg);
            if (numbered)
                dc.DrawText(line.substr(0, tab), x, y);
            dc.SetTextForeground(matchFg);
            dc.DrawText(numbered ? line.substr(tab + 1) : line, x + (numbered ? numberWidth : 0), y);
            continue;
        }
        const stResultLineParts parts = SplitResultLine(line);
        if (parts.kind == ResultLineKind::Separator) {
            dc.SetPen(wxPen(numberFg));
            dc.DrawLine(x, y + h / 2, right, y + h / 2);
            continue;
        }
        const bool differs = parts.kind != ResultLineKind::Same && parts.kind != ResultLineKind::Plain;
        if (differs) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(diffBg));
            dc.DrawRectangle(x + numberWidth, y, right - x - numberWidth + 1, h);
        }
        dc.SetTextForeground(numberFg);
        dc.DrawText(parts.number, x, y);
        const wxString mark = parts.kind == ResultLineKind::Changed     ? "*"
                              : parts.kind == ResultLineKind::LeftOnly  ? "<!"
                              : parts.kind == ResultLineKind::RightOnly ? "!>"
                              : parts.kind == ResultLineKind::Related   ? "!!"
                                                                         : "";
        dc.SetTextForeground(differs ? diffFg : matchFg);
        dc.DrawText(mark, x + numberWidth, y);
        dc.DrawText(parts.text, x + numberWidth + markWidth, y);
    }
    dc.DestroyClippingRegion();
}

void vdxPrintout::DrawBinaryPage(wxDC& dc, int page)
{
    vdBinaryView* side = m_pParentSession->GetView<vdBinaryView>();
    const int perItem = BinaryRowsPerItem();
    const int itemsPerPage = m_nPrintCountLineOnPage / perItem;
    if (itemsPerPage < 1)
        return;
    const int h = CharHeight();
    const long long items = BinaryItems();
    const long long first = static_cast<long long>(page - 1) * itemsPerPage;
    stBinaryPrintPlace place;
    place.x = static_cast<int>(leftMarginLogical);
    place.right = static_cast<int>(rightMarginLogical);
    int y = ContentTop() - h;
    for (long long item = first; item < items && item < first + itemsPerPage; ++item) {
        for (int pane = 1; pane <= 2; ++pane) {
            if (m_nPrintLR != 0 && m_nPrintLR != pane)
                continue;
            y += h;
            place.top = y;
            side->DrawItemBM_Print(1, pane, item, place, dc);
        }
        y += h; // the blank row between items
    }
}

void vdxPrintout::DrawHeader(wxDC& dc)
{
    const vdSessionDetails* d = m_pParentSession->GetSessionDetails();
    if (!d)
        return;
    const wxDateTime now = wxDateTime::Now();
    const wxString when = wxString::Format("%d/%d/%d", now.GetMonth() + 1, now.GetDay(), now.GetYear()) + " " +
                          now.Format("%X");
    std::vector<std::wstring> names;
    if (IsBinary()) {
        names = {m_pParentSession->GetView<vdBinaryView>()->GetPaneFileName(1),
                 m_pParentSession->GetView<vdBinaryView>()->GetPaneFileName(2)};
    } else if (m_layout == Layout::Folder) {
        names = {m_pParentSession->View<vdFolderView>().GetFolder1().ToStdWstring(),
                 m_pParentSession->View<vdFolderView>().GetFolder2().ToStdWstring()};
        if (d->GetCompareMode() == VD_MODE_FOLDER_3WAY)
            names.push_back(m_pParentSession->View<vdFolderView>().GetFolder3().ToStdWstring());
    } else {
        // A converted document (PDF, office) by its own name, not that of the text read from it.
        names = {ReportInputPath(*d, 1), ReportInputPath(*d, 2)};
        if (d->GetCompareMode() == VD_MODE_TEXT_3WAY)
            names.push_back(ReportInputPath(*d, 3));
    }
    const int h = CharHeight();
    const int x = static_cast<int>(leftMarginLogical);
    int y = static_cast<int>(topMarginLogical - static_cast<float>(h));
    dc.SetTextForeground(*wxBLACK);
    for (std::size_t i = 0; i < names.size(); ++i, y += h)
        dc.DrawText(wxString::Format("[ %d ] ", static_cast<int>(i) + 1) + names[i] + " " + when, x, y);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(x, y + 2, static_cast<int>(rightMarginLogical), y + 2);
}

void vdxPrintout::DrawFooter(wxDC& dc, int page)
{
    const int c = std::max(1, dc.GetCharWidth());
    const int x = static_cast<int>(leftMarginLogical), right = static_cast<int>(rightMarginLogical);
    const int bottom = static_cast<int>(bottomMarginLogical);
    if (!vdConfig::Instance()->DisableFooterSparator()) {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(x, bottom, right, bottom);
    }
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(wxString::Format(_("Page: %d"), page), static_cast<int>(rightMarginLogical - c) - 10 * c,
                static_cast<int>(bottomMarginLogical + 0.5f));
}

void vdxPrint::Init(int nPrintMode)
{
    m_nPrintMode = nPrintMode;
    printoutObj = std::make_unique<vdxPrintout>(m_pParentSession, nPrintMode, _("Printing"));
    printoutObj->SetPrintObj(this);
}

bool AnyPageToPrint(vdMDIChildFrame* session, int part, const wxString& caption)
{
    if (!session)
        return false;
    // A document with rows has a page at any page size, one without rows (a compare stopped before any) has
    // none at all: its rows decide, without laying out pages that the print or preview lays out again.
    vdxPrintout probe(session, part, _("Printing"));
    if (probe.HasRows())
        return true;
    vd::GetPrompt().MessageBox(_("There is nothing to print.").ToStdWstring(), caption.ToStdWstring(), wxOK);
    return false;
}

wxWindow* vdxPrint::PrintPreview()
{
    // The toolkit's preview of no page fails its own checks and counts "/ 0".
    if (!m_pParentSession || !AnyPageToPrint(m_pParentSession, m_nPrintMode, _("Previewing")))
        return nullptr;
    // The preview starts from the toolkit's defaults, whatever the stored settings.
    wxPrintData data;
    wxPrintDialogData dialogData(data);
    auto* preview = new wxPrintPreview(new vdxPrintout(m_pParentSession, m_nPrintMode, _("Printing")),
                                       new vdxPrintout(m_pParentSession, m_nPrintMode, _("Printing")), &dialogData);
    if (!preview->IsOk()) {
        delete preview;
        vd::GetPrompt().MessageBox(
            _("There was a problem previewing.\nPerhaps your current printer is not set correctly?").ToStdWstring(),
            _("Previewing").ToStdWstring(), wxOK);
        return nullptr;
    }
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(m_pParentSession), _("Veldane - Print Preview"),
                                     wxPoint(100, 100), wxSize(1600, 650),
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);
    frame->Centre(wxBOTH);
    frame->InitializeWithModality(wxPreviewFrame_AppModal);
    frame->Show();
    return frame;
}
