// vdTableView: which table side is the active one (the switch-panes command) and how the grids scroll when it
// changes, and centring the grids on the active row.
#include "sessionframe/ui/table/TableView.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"
#include "foundation/services/AppServices.h"

bool vdTableView::CanTableSideBeActive(int side) const
{
    return side == 2 || (side == 1 && Record() && Record()->IsFileNameSet(1));
}

int vdTableView::TableControlLine() const
{
    const CTableMode* tm = GetTableGridMode();
    if (!tm)
        return -1;
    // The active side's own cell, else the row the pair was last on.
    const CELLCOORD& cell = tm->ActiveCell();
    if (cell.nRow >= 0)
        return cell.nRow;
    return tm->m_selection.activeLine < 0 ? -1 : tm->m_shown.ItemOfRow(tm->m_selection.activeLine);
}

void vdTableView::SwitchActivePane()
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !Record() || m_frame.m_bSessionClosed || m_frame.IsInProgress() ||
        !korta_util::IsTableMode(m_frame.GetCompareMode()))
        return;
    if (tm->m_nActiveView == 1 || tm->m_nActiveView == 2)
        SwitchTablePanes(tm->m_nActiveView == 1 ? 2 : 1, true, true);
}

void vdTableView::SwitchTablePanes(int nFrame, bool bList, bool bResetShows)
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || !Record())
        return;
    // A side without a file cannot be worked in: the active side stays.
    if ((nFrame == 1 || nFrame == 2) && CanTableSideBeActive(nFrame))
        tm->m_nActiveView = nFrame;
    if (bList)
        tm->m_bClick12 = true;
    const int active = tm->m_nActiveView == 2 ? 2 : 1;
    CTableCtrl* grid = GetTableGrid(active);
    if (grid)
        grid->SetFocus();
    // The map frames the active side's page.
    OnTablePageMoved();
    const int line = TableControlLine();
    if (grid && grid->Wrapper() && bResetShows && vd::TextViewSettings().m_bUseVSyncScroll && line >= 0) {
        // The grids scroll together: the row the user picked is brought onto the page, a row reached otherwise
        // into its middle.
        grid->ShowRowOnPage(line, !tm->m_bClick12);
    }
    tm->RestoreSelection(active);
    RefreshTableGrids();
}

void vdTableView::CenterTableDifference()
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || m_frame.m_bSessionClosed || m_frame.IsInProgress() || !tm->m_TableWrapper.IsInited())
        return;
    // Both grids show one row against the other and scroll together: centring one centres both.
    if (CTableCtrl* grid = GetTableGrid(tm->m_nActiveView == 2 ? 2 : 1); grid && grid->Wrapper())
        grid->ShowRowOnPage(TableControlLine(), true);
}
