// vd::TableShownItems: which aligned rows and columns a table session's grids show under its show filter (all,
// only the different or only the matching rows, and the same for columns, each dimension on its own), and the
// translation between a grid item and the aligned row or column it shows.
#pragma once

#include <set>
#include <vector>

class CTableWrapper;

namespace vd {

// Show filter bits, as the session record keeps them.
constexpr int kTableShowDiffRows = 1;
constexpr int kTableShowDiffColumns = 2;
constexpr int kTableShowMatchRows = 4;
constexpr int kTableShowMatchColumns = 8;

// Whether aligned column `column` (from 0) differs on either side: one-sided, or paired with other contents.
bool IsTableColumnDifferent(const CTableWrapper& w, int column);

// Rows the user hid by hand. Both sides hide the same aligned row; it is kept by each side's real row (from 1),
// which a new compare of the same tables finds again.
class TableHiddenRows {
public:
    bool Empty() const { return m_real[0].empty() && m_real[1].empty(); }
    // Hides aligned row `row` (from 0); false when neither side has a row of its own there.
    bool Hide(const CTableWrapper& w, int row);
    bool Hides(const CTableWrapper& w, int row) const;
    // Shows every row again; true when one was hidden.
    bool Clear();
    // Shows again the run of hidden aligned rows that holds aligned row `row`; false when that row is not hidden.
    bool ShowRun(const CTableWrapper& w, int row);
    // The aligned rows of the pair hidden now.
    int Count(const CTableWrapper& w) const;

private:
    std::set<int> m_real[2];
};

class TableShownItems {
public:
    // Shows every row and column of the pair.
    TableShownItems() = default;
    // The rows and columns the filter lets through, less the rows hidden by hand; with no filter bit and no
    // hidden row every aligned item shows.
    TableShownItems(const CTableWrapper& w, int filter, const TableHiddenRows* hidden = nullptr);

    int Filter() const { return m_filter; }
    int RowCount() const;
    int ColumnCount() const;
    // The aligned row (from 0) shown at grid row `item`, -1 outside the grid.
    int AlignedRow(int item) const;
    // The aligned column (from 0) shown at grid column `item`, -1 outside the grid.
    int AlignedColumn(int item) const;
    // The grid row showing aligned row `row`, or the nearest shown after it (the last when none is after it);
    // -1 when no row shows.
    int ItemOfRow(int row) const;
    int ItemOfColumn(int column) const;

private:
    static int ItemOf(const std::vector<int>& shown, bool all, int count, int aligned);
    static int AlignedOf(const std::vector<int>& shown, bool all, int count, int item);

    int m_filter = 0;
    bool m_rowsListed = false; // the rows shown are listed: a filter or hidden rows leave some out
    int m_rows = 0, m_columns = 0; // aligned counts
    // Only filled when the dimension is filtered: a whole dimension needs no table of its own.
    std::vector<int> m_shownRows, m_shownColumns;
};

} // namespace vd
