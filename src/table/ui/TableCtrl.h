// CTableCtrl: the grid of one side of a table session: the side's table, its changed rows and cells marked.
#pragma once

#include <set>
#include <utility>

#include <wx/grid.h>

#include "table/TableWrapper.h"

class CTableCtrl : public wxGrid {
public:
    CTableCtrl(wxWindow* parent, int id);

    // Shows the table; rows (1-based) in changedRows and cells (1-based row, column) in changedCells are marked.
    void ShowTable(const CTableWrapper::Table& table, const std::set<std::size_t>& changedRows,
                   const std::set<std::pair<std::size_t, std::size_t>>& changedCells);
    // Whether a cell (0-based) is marked as changed.
    bool IsCellMarked(int row, int col) const;
    bool IsRowMarked(int row) const;

private:
    std::set<std::size_t> m_changedRows;
    std::set<std::pair<std::size_t, std::size_t>> m_changedCells;
};
