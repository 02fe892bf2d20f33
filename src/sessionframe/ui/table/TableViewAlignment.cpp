// vdTableView: manual alignment in a table session. The session keeps the anchor rows (the compare reads
// them); after the compare that honours them the grids show the anchor row of the side aligned last.
#include "sessionframe/ui/table/TableView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include "commands/SessionContextMenu.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"

stTableAlignAnchors vdTableView::TableAnchors() const
{
    // The session's own copy: the one the compare reads, and forgets when a side names another file.
    return {m_frame.GetTextAligned(0), m_frame.GetTextAligned(1), m_frame.GetTextAligned(2)};
}

void vdTableView::AlignTableManually()
{
    CTableMode* tm = WorkingTableMode();
    if (!tm || m_frame.TextState().m_bEditing)
        return;
    stTableAlignAnchors anchors = TableAnchors();
    const bool complete = tm->AlignManually(anchors);
    m_frame.SetAlignmentPoints(anchors.left, anchors.central, anchors.right);
    if (!complete)
        return; // waits for the other side's anchor
    m_ucTableSideToRestore = static_cast<unsigned char>(tm->m_nActiveView - 1);
    m_frame.TextState().m_bFirstAlignedCompareCall = 1;
    m_frame.Compare(0);
}

void vdTableView::ResetTableAlignment()
{
    CTableMode* tm = WorkingTableMode();
    if (!tm || m_frame.TextState().m_bEditing)
        return;
    stTableAlignAnchors anchors = TableAnchors();
    if (!tm->ResetAlignment(anchors))
        return;
    m_frame.SetAlignmentPoints(anchors.left, anchors.central, anchors.right);
    m_frame.Compare(0);
}

void vdTableView::TableAlignmentMenuState(vd::stSessionMenuState& s)
{
    const vd::stTextFrameState& st = m_frame.TextState();
    const CTableMode* tm = GetTableGridMode();
    const int side = tm ? tm->m_nActiveView : 0;
    const bool nameSet =
        Record() && (side == 1 || side == 2) && Record()->IsFileNameSet(side) &&
        !Record()->GetFileName(side).empty();
    s.canAlign = tm && !m_frame.IsInProgress() && !st.m_bEditing && !tm->m_mergeState.editing &&
                 tm->ActiveCell().nRow >= 0 && nameSet;
    const stTableAlignAnchors anchors = TableAnchors();
    s.alignmentSet = anchors.left >= 1 || anchors.central >= 1;
}

void vdTableView::ShowTableAnchors()
{
    vd::stTextFrameState& st = m_frame.TextState();
    CTableMode* tm = GetTableGridMode();
    if (!st.m_bFirstAlignedCompareCall || !tm || !m_pTable1 || !m_pTable2)
        return;
    st.m_bFirstAlignedCompareCall = 0;
    const int side = m_ucTableSideToRestore == 1 ? 1 : 0;
    const int anchor = m_frame.GetTextAligned(side);
    const CTableWrapper& w = tm->m_TableWrapper;
    if (anchor < 1 || !w.IsInited())
        return;
    // The anchor row's place among the aligned rows, then the grid row that shows it.
    for (int virt = 1; virt <= w.GetVirtualRowCount(); ++virt)
        if (w.GetRealRowNum(side, virt) == anchor && w.GetDiff(side, virt) <= 1) {
            const int item = tm->m_shown.ItemOfRow(virt - 1);
            if (item < 0)
                return;
            // The compare is still finishing: the grids take no cell from the user yet, so the side's active
            // cell is set here and the page brought to it, the anchor row half a page down.
            tm->m_nActiveView = vd::OneBasedOf(side);
            tm->ActiveCell(vd::OneBasedOf(side)).nRow = item;
            CTableCtrl* grid = side == 1 ? m_pTable2 : m_pTable1;
            grid->ScrollRowsTo(item - grid->GetCountPerPage() / 2);
            m_pTable1->Refresh(false);
            m_pTable2->Refresh(false);
            return;
        }
}
