// CTableMode: what the user has chosen in the grids (the active cell, the rows picked by their numbers, the
// columns picked in the header) turned into the selection the merges, the clipboard and the enabling read;
// and taking a whole side over to the other.
#include "table/TableMode.h"

#include "table/TableMerge.h"

void CTableMode::TakeGridChoice(const std::vector<int> shownRows[2], const std::vector<int>& shownColumns, int kind)
{
    // The grids count through the show filter; the merges count aligned rows and columns.
    std::vector<int> rows[2], columns;
    for (int side = 0; side < 2; ++side)
        for (int item : shownRows[side])
            if (const int row = m_shown.AlignedRow(item); row >= 0)
                rows[side].push_back(row);
    for (int item : shownColumns)
        if (const int column = m_shown.AlignedColumn(item); column >= 0)
            columns.push_back(column);
    const int line = m_iActiveRow < 0 ? -1 : m_shown.AlignedRow(m_iActiveRow);
    const int column = m_iActiveCol < 0 ? -1 : m_shown.AlignedColumn(m_iActiveCol);
    // Without a press yet (keys, the difference walk) the active cell is the choice.
    if (kind != kTableSelectRow && kind != kTableSelectColumn && kind != kTableSelectCell)
        kind = line >= 0 ? kTableSelectCell : kTableSelectNone;
    m_selection.activeLine = line;
    m_selection.kind = kind;
    for (int side = 0; side < 2; ++side) {
        // Both grids stand row against row and column against column: one active cell serves both sides.
        m_selection.rows[side] = rows[side];
        m_selection.columns[side] = columns;
        m_selection.activeRow[side] = line;
        m_selection.activeColumn[side] = column;
        m_selection.activeCell[side] = CELLCOORD{column, line, false};
        m_selection.kindOfSide[side] = kind;
    }
    UpdateTableMergeButtons();
}

bool CTableMode::AcceptAll(bool bLeftToRight)
{
    if (m_mergeState.editing || !m_TableWrapper.IsInited() || !m_pF1 || !m_pF2)
        return false;
    const unsigned char barred = bLeftToRight ? 2 : 1;
    if (m_mergeState.readOnlyMerge == barred || !ConfirmMerge())
        return false;
    bool recorded = false;
    const bool ok = RecordChange(
        bLeftToRight ? 2 : 1, false,
        [&](CTableMerge& merge) { return merge.MergeAcceptAll(bLeftToRight ? 0 : 1, bLeftToRight ? 1 : 0); },
        &recorded);
    if (!recorded)
        return false;
    m_bConvertorEnabled = false;
    Compare();
    return ok;
}
