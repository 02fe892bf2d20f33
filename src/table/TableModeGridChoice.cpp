// CTableMode: what the user has chosen in the grids (the active cell, the rows picked by their numbers, the
// columns picked in the header) turned into the selection the merges, the clipboard and the enabling read;
// and taking a whole side over to the other.
#include "foundation/compare/PaneNumbers.h"
#include "table/TableMode.h"

#include "table/TableMerge.h"

void CTableMode::TakeGridChoice(const std::vector<int> shownRows[2], const std::vector<int> shownColumns[2],
                                const int kinds[2])
{
    // The grids count through the show filter; the merges count aligned rows and columns.
    for (int side = 0; side < 2; ++side) {
        std::vector<int> rows, columns;
        for (int item : shownRows[side])
            if (const int row = m_shown.AlignedRow(item); row >= 0)
                rows.push_back(row);
        for (int item : shownColumns[side])
            if (const int column = m_shown.AlignedColumn(item); column >= 0)
                columns.push_back(column);
        const CELLCOORD& cell = ActiveCell(vd::OneBasedOf(side));
        const int line = cell.nRow < 0 ? -1 : m_shown.AlignedRow(cell.nRow);
        const int column = cell.nCol < 0 ? -1 : m_shown.AlignedColumn(cell.nCol);
        int kind = kinds[side];
        // Without a press yet (keys, the difference walk) the side's active cell is its choice.
        if (kind != kTableSelectRow && kind != kTableSelectColumn && kind != kTableSelectCell)
            kind = line >= 0 ? kTableSelectCell : kTableSelectNone;
        m_selection.rows[side] = std::move(rows);
        m_selection.columns[side] = std::move(columns);
        m_selection.activeRow[side] = line;
        m_selection.activeColumn[side] = column;
        m_selection.activeCell[side] = CELLCOORD{column, line, false};
        m_selection.kindOfSide[side] = kind;
    }
    const int active = m_nActiveView == 2 ? 1 : 0;
    m_selection.activeLine = m_selection.activeRow[active];
    m_selection.kind = m_selection.kindOfSide[active];
    UpdateTableMergeButtons();
}

void CTableMode::ShowItems(vd::TableShownItems shown)
{
    int rows[2], columns[2];
    for (int side = 0; side < 2; ++side) {
        const CELLCOORD& cell = ActiveCell(vd::OneBasedOf(side));
        rows[side] = cell.nRow < 0 ? -1 : m_shown.AlignedRow(cell.nRow);
        columns[side] = cell.nCol < 0 ? -1 : m_shown.AlignedColumn(cell.nCol);
    }
    m_shown = std::move(shown);
    for (int side = 0; side < 2; ++side) {
        CELLCOORD& cell = ActiveCell(vd::OneBasedOf(side));
        cell.nRow = rows[side] < 0 ? -1 : m_shown.ItemOfRow(rows[side]);
        cell.nCol = columns[side] < 0 ? -1 : m_shown.ItemOfColumn(columns[side]);
    }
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
