// The grid of a table session's side.
#include "table/ui/TableCtrl.h"

#include <algorithm>

namespace {

// Marks of changed rows and of the cells that differ in them, as RGB values.
constexpr unsigned char kChangedRow[3] = {0xFF, 0xF4, 0xC8};
constexpr unsigned char kChangedCell[3] = {0xFF, 0xC8, 0x96};
constexpr unsigned char kSameRow[3] = {0xFF, 0xFF, 0xFF};

wxColour Colour(const unsigned char (&rgb)[3]) { return wxColour(rgb[0], rgb[1], rgb[2]); }

} // namespace

CTableCtrl::CTableCtrl(wxWindow* parent, int id) : wxGrid(parent, id)
{
    CreateGrid(0, 0);
    EnableEditing(false);
}

void CTableCtrl::ShowTable(const CTableWrapper::Table& table, const std::set<std::size_t>& changedRows,
                           const std::set<std::pair<std::size_t, std::size_t>>& changedCells)
{
    m_changedRows = changedRows;
    m_changedCells = changedCells;
    std::size_t columns = 0;
    for (const CTableWrapper::Row& row : table)
        columns = std::max(columns, row.size());
    BeginBatch();
    if (GetNumberRows() > 0)
        DeleteRows(0, GetNumberRows());
    if (GetNumberCols() > 0)
        DeleteCols(0, GetNumberCols());
    AppendRows(static_cast<int>(table.size()));
    AppendCols(static_cast<int>(columns));
    for (std::size_t r = 0; r < table.size(); ++r) {
        const wxColour back = Colour(changedRows.count(r + 1) ? kChangedRow : kSameRow);
        for (std::size_t c = 0; c < columns; ++c) {
            const int row = static_cast<int>(r), col = static_cast<int>(c);
            SetCellValue(row, col, c < table[r].size() ? wxString(table[r][c]) : wxString());
            SetCellBackgroundColour(row, col, changedCells.count({r + 1, c + 1}) ? Colour(kChangedCell) : back);
        }
    }
    AutoSizeColumns(false);
    // The row numbers take the width they need now that the rows are there.
    SetRowLabelSize(wxGRID_AUTOSIZE);
    EndBatch();
    ForceRefresh();
}

bool CTableCtrl::IsCellMarked(int row, int col) const
{
    return m_changedCells.count({static_cast<std::size_t>(row) + 1, static_cast<std::size_t>(col) + 1}) != 0;
}

bool CTableCtrl::IsRowMarked(int row) const { return m_changedRows.count(static_cast<std::size_t>(row) + 1) != 0; }
