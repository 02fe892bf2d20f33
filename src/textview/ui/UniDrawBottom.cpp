// Painting a row of the line-detail pane: the current line of one file of the active pair in full, its number,
// and its changed characters marked as in the panes above.
#include "textview/ui/UniDraw.h"

#include <wx/settings.h>

#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/RowFill.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

using kortaThemes::wxCol;

namespace {

// The text starts this far right of the number column and ends this far left of the row's end.
constexpr int kLineDetailTextInset = 3;
// The number band reaches this far left of the row, over the list's own left margin.
constexpr int kLineDetailBandOverhang = 2;

} // namespace

void CVDUniDraw::drawitem_Bottom(vdxtagDRAWITEMSTRUCT* dis, CListCtrlWnd* pListCtrl, const vd::stLineDetail& detail)
{
    if (!m_state || !m_state->mtw || !dis || !dis->hDC || !pListCtrl)
        return;
    wxDC& dc = *dis->hDC;
    const kortaThemes::Compare& c = kortaThemes::GetCompare(vd::CurrentPaintTheme());
    tagRECTVDX whole = dis->rcItem;
    whole.right = std::max<std::int64_t>(whole.right, pListCtrl->GetClientSize().GetWidth() - 1);
    vd::FillRow(dc, whole, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    tagRECTVDX band = dis->rcItem;
    band.left -= kLineDetailBandOverhang;
    vd::FillRow(dc, band, wxCol(c.textCompare.lineNumberPair.bg_));
    if (detail.oneClosed)
        return;

    vd::stTextRowData row;
    vd::ReadLineDetailRow(*m_state, detail, row);
    dc.SetFont(pListCtrl->GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_textColour = wxCol(c.textCompare.lineNumberPair.fg_);
    const int numWidth = m_state->showLineNumbers ? pListCtrl->GetColumnWidth(0) : 0;
    tagRECTVDX label = dis->rcItem;
    label.right = label.left;
    // A line shown without its number (opposite another file's line) still shows its bookmark.
    drawitem_lineNumbers(dc, label, row, numWidth, detail.line > 0 ? static_cast<unsigned>(detail.line) : 0u);
    if (!row.text)
        return;

    tagRECTVDX cell = dis->rcItem;
    cell.left = numWidth + kLineDetailTextInset;
    cell.right = numWidth + pListCtrl->GetColumnWidth(1) - kLineDetailTextInset;
    if (cell.right <= cell.left)
        return;
    FormatShownPart(pListCtrl, row, cell, detail.scrollColumns);
    wxDCClipper clip(dc, wxRect(static_cast<int>(cell.left), static_cast<int>(cell.top),
                                static_cast<int>(cell.right - cell.left + 1), static_cast<int>(cell.bottom - cell.top + 1)));
    const wxColour text = wxCol(c.textCompare.matchText.fg_);
    DrawText(c, dc, cell, row, false, text, nullptr, detail.scrollColumns);
}
