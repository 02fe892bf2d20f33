// Painting one row of a scrollable difference map: the two sides of the map's pair side by side.
#include <wx/dc.h>

#include "model/MainTextWrapper.h"
#include "textview/MapCellColours.h"
#include "textview/MapRow.h"
#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/RowFill.h"
#include "textview/ui/TextSideViewSession.h"
#include "textview/ui/UniDraw.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"

using kortaThemes::wxCol;

namespace {

// The list's marked row is grey over everything else.
const wxColour kMarkedRowGrey(198, 198, 198);
// The list row state bits the map reads.
constexpr unsigned kMapMarkedRow = 0x01;
constexpr unsigned kMapActiveRow = 0x08;

void FillPart(wxDC& dc, const kortaThemes::Compare& c, const tagRECTVDX& r, const vd::stMapCellPart& part)
{
    if (part.style == vd::MAPFILL_SOLID)
        vd::FillRow(dc, r, RowBackground(c, part.colour));
    else if (part.style == vd::MAPFILL_HATCH)
        vd::FillRowHatched(dc, r, RowBackground(c, vd::ROWCLR_MATCH), RowBackground(c, part.colour));
}

} // namespace

void CVDUniDraw::drawitem_Maps(unsigned char, vdxtagDRAWITEMSTRUCT* dis, CListCtrlWnd* pListCtrl,
                               TextSideViewSession* session)
{
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    if (!m_state || !dis || !dis->hDC || !pListCtrl || !theme)
        return;
    GetAddVariables(pListCtrl);
    if (!m_b_this_L && !m_b_this_R)
        return;
    const bool rightMap = m_b_this_R;
    const int row = static_cast<int>(dis->itemID);
    vd::stMapRowData data;
    if (!vd::ReadMapRow(*m_state, rightMap, row, data))
        return;

    const kortaThemes::Compare& c = kortaThemes::GetCompare(theme);
    wxDC& dc = *dis->hDC;
    const tagRECTVDX rect = dis->rcItem;
    vdxtagLVITEMW item;
    item.iItem = row;
    item.stateMask = 0xFFFF;
    pListCtrl->GetItem(&item);
    const int pair = rightMap ? 2 : 1;

    const wxColour savedText = dc.GetTextForeground();
    if (item.state & kMapActiveRow) {
        // In relation-lines mode the active pair's map lights only the half of the pane with the focus.
        tagRECTVDX part = rect;
        if (m_state->relationLines && m_state->viewMode == pair) {
            const std::int64_t middle = rect.left + (rect.right - rect.left) / 2;
            const int activeView = session ? session->GetActiveView() : 1;
            const bool leftHalf = activeView == (rightMap ? 2 : 1);
            if (leftHalf)
                part.right = middle;
            else
                part.left = middle;
        }
        dc.SetTextForeground(wxCol(c.textCompare.activeLine.fg_));
        vd::FillRow(dc, part, wxCol(c.textCompare.activeLine.bg_));
    } else {
        vd::stMapCellInput in;
        in.rightMap = rightMap;
        in.viewMode = m_state->viewMode;
        in.relationLines = m_state->relationLines;
        in.emptyLines = m_state->emptyLines;
        in.compareNothing = false; // a map paints only while both files of its pair are loaded
        in.a = data.a;
        in.b = data.b;
        const int diffPos1 = rightMap ? m_state->diffPos1_23 : m_state->diffPos1_12;
        const int diffPos2 = rightMap ? m_state->diffPos2_23 : m_state->diffPos2_12;
        in.currentLeft = diffPos1 - 1 == data.lineA && diffPos1 > 0;
        in.currentRight = diffPos2 - 1 == data.lineB && diffPos2 > 0;
        // The left map asks for pane 1's line, the right map for pane 3's (or a line a Git merge took).
        if (rightMap)
            in.mergedMatch = data.sideB && ((session && session->IsMergedLine(pair, 3, m_state->mtw->GetRealLineNum(3, data.lineB + 1, false, true))) ||
                                            m_state->mtw->IsGitMerged(3, data.lineB + 1, 0));
        else
            in.mergedMatch = session && data.sideA && session->IsMergedLine(pair, 1, data.realLineA);
        in.mergeModelHolds = m_state->mergeModelHolds && m_state->mergeModelHolds(data.lineA + 1, 0) &&
                             m_state->mergeModelHolds(data.lineB + 1, 0);
        const vd::stMapCellFill fill = vd::ChooseMapCellColours(in);
        if (fill.split) {
            const std::int64_t middle = rect.left + (rect.right - rect.left) / 2;
            FillPart(dc, c, tagRECTVDX{rect.left, rect.top, middle, rect.bottom}, fill.left);
            FillPart(dc, c, tagRECTVDX{middle, rect.top, rect.right, rect.bottom}, fill.right);
        } else {
            FillPart(dc, c, rect, fill.left);
        }
        dc.SetTextForeground(RowForeground(c, fill.text));
    }

    // A side without the row shows the match background on its half.
    const std::int64_t half = (rect.right - rect.left) / 2;
    const wxColour match = wxCol(c.textCompare.matchText.bg_);
    if (!data.sideA)
        vd::FillRow(dc, tagRECTVDX{rect.left, rect.top, rect.left + half, rect.bottom}, match);
    if (!data.sideB)
        vd::FillRow(dc, tagRECTVDX{rect.right - half, rect.top, rect.right, rect.bottom}, match);
    if (item.state & kMapMarkedRow)
        vd::FillRow(dc, rect, kMarkedRowGrey);
    if (item.state & kMapActiveRow)
        dc.SetTextForeground(savedText);
}
