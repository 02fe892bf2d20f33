// CTableMode: whether a row, column or cell merge may run now in each direction, the answers kept for the
// commands, the split buttons and the navigator, and the handler chosen by the selection kind.
#include "table/TableMode.h"

namespace {

int KindIndex(int kind) { return kind == kTableSelectRow ? 0 : kind == kTableSelectColumn ? 1 : 2; }

// Common to every rule: nothing runs beside the merge, the direction's destination takes merges, every row
// and column is shown (a filtered view would merge what the user does not see), and both sides hold a file read
// (a side shown empty beside a file alone has none to take the merge).
bool MayMergeNow(const CTableMode& tm, bool bLeftToRight)
{
    const stTableMergeState& st = tm.m_mergeState;
    const bool barred = (st.readOnlyMerge == 2 && bLeftToRight) || (st.readOnlyMerge == 1 && !bLeftToRight);
    return !tm.IsCompareRunning() && !st.editing && st.toolbarOnCompare && !barred && st.showFilter == 0 &&
           tm.m_TableWrapper.IsInited() && tm.m_bFirstLoaded && tm.m_bSecondLoaded;
}

} // namespace

bool CTableMode::GetUpdateMergeRowEnabled(bool bLeftToRight) const
{
    if (!MayMergeNow(*this, bLeftToRight) || (m_nActiveView != 1 && m_nActiveView != 2))
        return false;
    if (m_selection.activeLine >= m_TableWrapper.GetVirtualRowCount())
        return false;
    const unsigned char src = bLeftToRight ? 0 : 1;
    const std::vector<int>& rows = m_selection.rows[src];
    if (rows.empty() || rows.front() < 0)
        return false;
    for (int n : rows) {
        int real = 0;
        if (GetRowNumMergeFrom(n, src, real) <= 0)
            return false;
    }
    return m_selection.kind == kTableSelectRow;
}

bool CTableMode::GetUpdateMergeColumnEnabled(bool bLeftToRight) const
{
    if (!MayMergeNow(*this, bLeftToRight) || (m_nActiveView != 1 && m_nActiveView != 2))
        return false;
    if (m_selection.activeColumn[m_nActiveView == 2 ? 1 : 0] >= m_TableWrapper.GetVirtualColumnCount())
        return false;
    const unsigned char src = bLeftToRight ? 0 : 1;
    const std::vector<int>& columns = m_selection.columns[src];
    if (columns.empty() || columns.front() < 0)
        return false;
    for (int n : columns) {
        int real = -1;
        if (GetColumnNumMergeFrom(n, src, real) < 0)
            return false;
    }
    return m_selection.kind == kTableSelectColumn;
}

bool CTableMode::GetUpdateMergeCellEnabled(bool bLeftToRight) const
{
    if (!MayMergeNow(*this, bLeftToRight) || m_sFileName1.empty() || m_sFileName2.empty())
        return false;
    for (int side = 0; side < 2; ++side) {
        const CELLCOORD& cell = m_selection.activeCell[side];
        if (cell.nRow < 0 || cell.nRow >= m_TableWrapper.GetVirtualRowCount() || cell.nCol < 0 ||
            cell.nCol >= m_TableWrapper.GetVirtualColumnCount() || m_selection.kindOfSide[side] != kTableSelectCell)
            return false;
    }
    return true;
}

bool CTableMode::UpdateMerge(int kind, bool bLeftToRight, MergePlace place)
{
    if (m_selection.kind != kind || (kind == kTableSelectCell && place != kMergePlain))
        return false;
    const bool enabled = kind == kTableSelectRow      ? GetUpdateMergeRowEnabled(bLeftToRight)
                         : kind == kTableSelectColumn ? GetUpdateMergeColumnEnabled(bLeftToRight)
                                                      : GetUpdateMergeCellEnabled(bLeftToRight);
    m_bMergeEnabled[KindIndex(kind)][bLeftToRight ? 0 : 1][place] = enabled;
    // Rows and columns show their before and after answers on the split buttons, cells their plain one.
    if (kind == kTableSelectCell || place != kMergePlain)
        EnableSplitButtons(enabled, bLeftToRight, kind == kTableSelectCell);
    return enabled;
}

bool CTableMode::UpdateMergeSelector(bool bLeftToRight, MergePlace place, int iActiveSelection)
{
    const int kind = iActiveSelection < 0 ? m_selection.kind : iActiveSelection;
    if (kind != m_selection.kind)
        return false;
    if (kind == kTableSelectRow || kind == kTableSelectColumn || (kind == kTableSelectCell && place == kMergePlain))
        return UpdateMerge(kind, bLeftToRight, place);
    return false;
}

void CTableMode::UpdateTableMergeButtons()
{
    UpdateMergeSelector(false, kMergeBefore, -1);
    UpdateMergeSelector(false, kMergeAfter, -1);
    UpdateMergeSelector(true, kMergeBefore, -1);
    UpdateMergeSelector(true, kMergeAfter, -1);
    UpdateMergeSelector(false, kMergePlain, -1);
    UpdateMergeSelector(true, kMergePlain, -1);
}

bool CTableMode::IsMergeEnabled(int kind, bool bLeftToRight, MergePlace place) const
{
    if (kind != kTableSelectRow && kind != kTableSelectColumn && kind != kTableSelectCell)
        return false;
    return m_bMergeEnabled[KindIndex(kind)][bLeftToRight ? 0 : 1][place];
}
