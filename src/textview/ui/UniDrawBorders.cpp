// Painting the border lines of a difference block across the rows where it starts and ends.
#include <algorithm>

#include <wx/dc.h>

#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"
#include "textview/BlockBorders.h"
#include "textview/ui/RowFill.h"
#include "textview/ui/UniDraw.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

// Sides 0 and 1 are the left and right of result12, sides 2 and 3 the left and right of result23.
// The return value reports only that the block's extent was found: it is true even when neither
// border crosses this row and nothing is drawn.
bool CVDUniDraw::DrawBlockBorders(wxDC& dc, const tagRECTVDX& rcItem, int side, int nIndex, int topLeft, int topRight,
                                  int rowHeight, int rulerHeight)
{
    if (!m_state || !m_state->mtw || !m_state->mtw->GetInited() || side < 0 || side > 3)
        return false;
    const wxPen previous = dc.GetPen();
    const kortaThemes::Compare& c = kortaThemes::GetCompare(vd::CurrentPaintTheme());
    dc.SetPen(*wxThePenList->FindOrCreatePen(kortaThemes::wxCol(c.textCompare.relationalLines), 1, wxPENSTYLE_SOLID));
    // The result number is raised to at least 1 before it goes to the border lookup, so a lookup
    // giving 0 or less asks for block 1.
    int number = std::max(m_state->mtw->GetResultNumber(static_cast<unsigned char>(side), nIndex, 0, nullptr), 1);
    CResult* result = side < 2 ? m_state->result12 : m_state->result23;
    stChangeInfoTemp ci;
    bool found = false;
    if (vd::GetBlocksBorders(*m_state, result, side, number, ci, topLeft, topRight, rowHeight)) {
        const bool leftSide = side == 0 || side == 2;
        // T and B are measured from the top of the first row, below the ruler, so drawing adds
        // rulerHeight: T = 40 under a 20 pixel ruler is drawn at y = 60.
        const long long T = leftSide ? ci.From0 : ci.From1, B = leftSide ? ci.To0 : ci.To1;
        const vd::stRowBorders lines = vd::RowBorderLines(rcItem.top, rcItem.bottom, T, B, rulerHeight);
        const int left = static_cast<int>(rcItem.left), right = static_cast<int>(rcItem.right);
        if (lines.top)
            dc.DrawLine(left, static_cast<int>(T + rulerHeight), right, static_cast<int>(T + rulerHeight));
        if (lines.bottom)
            dc.DrawLine(left, static_cast<int>(B + rulerHeight), right, static_cast<int>(B + rulerHeight));
        found = true;
    }
    // The device context is shared with the rest of the row's painting, so the pen goes back on
    // whether or not a block was found.
    dc.SetPen(previous);
    return found;
}

void CVDUniDraw::DrawGitBorders(wxDC& dc, const tagRECTVDX& rcItem, int table, int row, int topRow)
{
    if (!m_state || !m_state->mtw || !m_state->mtw->GetInited() || table < 0 || table > 3 || row < 0)
        return;
    const int pane = vd::TablePane(table);
    const int line = vd::RowVirtualLine(*m_state, pane, row);
    LineTableItem item;
    if (line < 1 || !m_state->mtw->GetLineDataOnly(static_cast<unsigned char>(table), line, 0, 0, item))
        return;
    vd::stGitRowBordersInput in;
    in.flags = item.ucGitFlags;
    // Both ends start as the row itself. For a line wrapped over rows 5 to 7, row 5 then counts as
    // first, row 7 as last and row 6 as neither.
    long long first = row, last = row;
    if (vd::VirtualLineRows(*m_state, pane, line, first, last)) {
        in.firstRowOfLine = row == first;
        in.lastRowOfLine = row == last;
    }
    in.table = table;
    // While lines are wrapped the index counts rows, otherwise virtual lines.
    in.index = m_state->wrapped ? row : line;
    in.changeLetter = item.cSymb;
    in.relationLines = m_state->relationLines;
    in.oneLineResult = table == 3 && vd::IsOneLineGitResult(*m_state, line);
    const vd::stGitRowBorders lines = vd::GitRowBorderLines(in);
    // This test must match the three draw conditions below; it leaves before the pen is touched
    // when none of them would hold.
    if (!lines.top && !lines.bottom && !(lines.bottomOfRowAbove && row > topRow))
        return;
    const wxPen previous = dc.GetPen();
    const kortaThemes::Compare& c = kortaThemes::GetCompare(vd::CurrentPaintTheme());
    dc.SetPen(*wxThePenList->FindOrCreatePen(kortaThemes::wxCol(c.textCompare.relationalLines), 1,
                                             wxPENSTYLE_SHORT_DASH));
    const int left = static_cast<int>(rcItem.left), right = static_cast<int>(rcItem.right);
    const int top = static_cast<int>(rcItem.top), bottom = static_cast<int>(rcItem.bottom);
    if (lines.top)
        dc.DrawLine(left, top, right, top);
    if (lines.bottom)
        dc.DrawLine(left, bottom, right, bottom);
    // This line lies one pixel above the row's own rectangle, in the row above. The first shown
    // row has no such neighbour, so it is skipped there.
    if (lines.bottomOfRowAbove && row > topRow)
        dc.DrawLine(left, top - 1, right, top - 1);
    dc.SetPen(previous);
}
