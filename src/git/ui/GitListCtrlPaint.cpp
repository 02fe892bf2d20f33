// CVDGitListCtrl: the paint loop both Git lists share: the ground, the selected row's area and each row's line.
#include "git/ui/GitListCtrl.h"

#include <wx/dc.h>

#include "git/ui/GitListColours.h"

// Clears the client area, then walks down from the first row PaintedRows gives until a row would
// start below the window. The selected row goes through the area's Draw first, which reports its
// extra height and sets colours that PaintRowLine then uses. With no row height or fewer than two
// columns only the ground is painted, and the two navigation records stay reset.
void CVDGitListCtrl::PaintRows(wxDC& dc)
{
    const stGitListColours colours = stGitListColours::Current();
    const wxSize client = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colours.panel));
    dc.DrawRectangle(wxRect(client));
    // The area's records are drawn anew each paint; the hit tests read them.
    m_gitSelectedItemRepository.Reset();
    m_gitSelectedItemBranch.Reset();
    if (m_nItemHeight <= 0)
        return;
    const std::vector<int> columns = ColumnWidths();
    if (columns.size() < 2)
        return;
    const wxFont saved = dc.GetFont();
    dc.SetFont(GetFontNew());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int m = Margin();
    const int hpos = GetScrollPos(wxHORIZONTAL);
    const int h = m_nItemHeight;
    const stPaintedRows rows = PaintedRows();
    int top = rows.firstTop;
    for (int i = rows.first; i < RowsCount() && top <= client.y - 1; ++i) {
        const stGitListItem& item = m_vGitListItems[static_cast<std::size_t>(i)];
        stPaintedRow row;
        row.index = i;
        row.rect = tagRECTVDX{m - hpos, top, client.x - 1 - m, top + h};
        row.field = colours.panel;
        row.path = colours.textDisabled;
        row.selected = i == rows.sel;
        int extra = 0;
        if (row.selected) {
            wxColour text = colours.text, back = colours.panel, selText = colours.highlightText,
                     selBack = colours.highlightBack;
            m_GitSelectedItem.Draw(dc, row.rect, h, selText, selBack, text, back, row.field,
                                   item.iItemState_ | GetStateFromIcons(item.iRepositoryIconNum_), extra, GetFontNew(),
                                   hpos, m_gitSelectedItemBranch);
            SelectedRowPainted(dc, row, text);
        } else {
            dc.SetTextForeground(colours.text);
        }
        // The selected row can start above the window while its area still shows, so only its line
        // is skipped. With rows 20 high, a top of -50 and an area of 60, the line ends at -30 and
        // the next row starts at 30.
        if (row.rect.bottom > 0)
            PaintRowLine(dc, item, row, columns);
        top += h + extra;
    }
    dc.SetFont(saved);
}
