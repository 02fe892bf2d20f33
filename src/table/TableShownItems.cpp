// The rows and columns a show filter lets through, and grid items translated to aligned ones and back.
#include "table/TableShownItems.h"

#include <algorithm>

#include "table/TableNavigation.h"
#include "table/TableViewMap.h"
#include "table/TableWrapper.h"

namespace vd {
namespace {

bool RowsFiltered(int filter) { return (filter & (kTableShowDiffRows | kTableShowMatchRows)) != 0; }
bool ColumnsFiltered(int filter) { return (filter & (kTableShowDiffColumns | kTableShowMatchColumns)) != 0; }

} // namespace

bool IsTableColumnDifferent(const CTableWrapper& w, int column)
{
    if (column < 0 || column >= w.GetVirtualColumnCount())
        return false;
    // Kinds from kVirtGapLeft up are gaps inside a match and count as equal. Columns are asked for
    // by their number from 0, with no + 1 as rows need.
    const auto differs = [](int kind) { return kind >= static_cast<int>(kVirtDiff) && kind < static_cast<int>(kVirtGapLeft); };
    return differs(w.GetColumnDiff(0, column)) || differs(w.GetColumnDiff(1, column));
}

bool TableHiddenRows::Hide(const CTableWrapper& w, int row)
{
    bool hidden = false;
    // The insert stands before `|| hidden` so that it runs for the second side too; the other way
    // round, a first success would skip it. A row already held on both sides gives false.
    for (int side = 0; side < 2; ++side)
        if (const int real = w.GetRealRowNum(side, row + 1); real > 0)
            hidden = m_real[side].insert(real).second || hidden;
    return hidden;
}

// One side's number is enough to hide the row. A side with a gap cannot match, because Hide stores
// only real numbers above 0.
bool TableHiddenRows::Hides(const CTableWrapper& w, int row) const
{
    for (int side = 0; side < 2; ++side)
        if (!m_real[side].empty() && m_real[side].count(w.GetRealRowNum(side, row + 1)) != 0)
            return true;
    return false;
}

bool TableHiddenRows::Clear()
{
    const bool any = !Empty();
    m_real[0].clear();
    m_real[1].clear();
    return any;
}

bool TableHiddenRows::ShowRun(const CTableWrapper& w, int row)
{
    if (row < 0 || !Hides(w, row))
        return false;
    int first = row, last = row;
    while (first > 0 && Hides(w, first - 1))
        --first;
    const int rows = w.GetVirtualRowCount();
    while (last + 1 < rows && Hides(w, last + 1))
        ++last;
    // The whole run is measured before anything is erased, since Hides reads the same sets that
    // this loop empties.
    for (int r = first; r <= last; ++r)
        for (int side = 0; side < 2; ++side)
            m_real[side].erase(w.GetRealRowNum(side, r + 1));
    return true;
}

// Aligned rows are counted, not stored numbers: a pair hidden together holds a number in each set
// but counts once, and after a new compare its two halves may stand in separate rows and count
// twice.
int TableHiddenRows::Count(const CTableWrapper& w) const
{
    if (Empty())
        return 0;
    int n = 0;
    for (int r = 0; r < w.GetVirtualRowCount(); ++r)
        n += Hides(w, r) ? 1 : 0;
    return n;
}

// The lists are fixed here and neither the wrapper nor the hidden rows are kept, so a new compare,
// filter or hidden row needs a new object.
TableShownItems::TableShownItems(const CTableWrapper& w, int filter, const TableHiddenRows* hidden)
    : m_filter(filter), m_rows(w.GetVirtualRowCount()), m_columns(w.GetVirtualColumnCount())
{
    if (hidden && hidden->Empty())
        hidden = nullptr;
    m_rowsListed = RowsFiltered(filter) || hidden != nullptr;
    if (m_rowsListed) {
        const bool filtered = RowsFiltered(filter);
        // With both row bits set the difference bit decides: filter 1 + 4 = 5 lists the differing
        // rows only. Columns follow the same rule.
        const bool wantDifferent = (filter & kTableShowDiffRows) != 0;
        for (int r = 0; r < m_rows; ++r)
            if ((!filtered || IsTableRowDifferent(w, r) == wantDifferent) && !(hidden && hidden->Hides(w, r)))
                m_shownRows.push_back(r);
    }
    if (ColumnsFiltered(filter)) {
        const bool wantDifferent = (filter & kTableShowDiffColumns) != 0;
        for (int c = 0; c < m_columns; ++c)
            if (IsTableColumnDifferent(w, c) == wantDifferent)
                m_shownColumns.push_back(c);
    }
}

int TableShownItems::RowCount() const
{
    return m_rowsListed ? static_cast<int>(m_shownRows.size()) : m_rows;
}

int TableShownItems::ColumnCount() const
{
    return ColumnsFiltered(m_filter) ? static_cast<int>(m_shownColumns.size()) : m_columns;
}

// With shown = {2, 5, 9}, item 1 is aligned 5 and item 3 is -1. When all items show, the list is
// empty and the item is its own aligned number.
int TableShownItems::AlignedOf(const std::vector<int>& shown, bool all, int count, int item)
{
    if (item < 0 || item >= (all ? count : static_cast<int>(shown.size())))
        return -1;
    return all ? item : shown[static_cast<std::size_t>(item)];
}

// With shown = {2, 5, 9}, aligned 6 gives item 2 (the 9), and so does aligned 10, past the end.
// The search needs a rising list, which the constructor's loops produce.
int TableShownItems::ItemOf(const std::vector<int>& shown, bool all, int count, int aligned)
{
    const int items = all ? count : static_cast<int>(shown.size());
    if (items <= 0)
        return -1;
    if (all)
        return std::clamp(aligned, 0, items - 1);
    const auto at = std::lower_bound(shown.begin(), shown.end(), aligned);
    return at == shown.end() ? items - 1 : static_cast<int>(at - shown.begin());
}

int TableShownItems::AlignedRow(int item) const
{
    return AlignedOf(m_shownRows, !m_rowsListed, m_rows, item);
}

int TableShownItems::AlignedColumn(int item) const
{
    return AlignedOf(m_shownColumns, !ColumnsFiltered(m_filter), m_columns, item);
}

int TableShownItems::ItemOfRow(int row) const { return ItemOf(m_shownRows, !m_rowsListed, m_rows, row); }

int TableShownItems::ItemOfColumn(int column) const
{
    return ItemOf(m_shownColumns, !ColumnsFiltered(m_filter), m_columns, column);
}

} // namespace vd
