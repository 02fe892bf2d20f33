// The focused and selected rows of an owner-drawn list, the click rule and the row moves of the keys.
#pragma once

#include <cstdint>
#include <vector>

#include "textview/ListRecords.h"

// Row moves of CalculateNewSelectedLine.
enum ListRowMove { ROW_UP = 0, ROW_DOWN = 1, ROW_PAGE_UP = 2, ROW_PAGE_DOWN = 3, ROW_HOME = 6, ROW_END = 7 };

// The row a move lands on from `current` in a list of rowCount rows, countPerPage to a page; false for an unknown
// move.
bool RowAfterMove(int operation, std::int64_t current, std::int64_t rowCount, int countPerPage, std::int64_t& next);

// Rows to repaint after a change of states: [from, to] inclusive; none when from > to.
struct stRowSpan {
    int from = 0;
    int to = -1;
    bool Empty() const { return from > to; }
};

// Kept in ascending row order with at most one entry per row; rows without an entry have state 0. Nothing is
// stored for other rows, so lists of millions of rows cost nothing here.
class CRowStates {
public:
    // Inserts the entry in row order, or gives a listed row the entry's state (its anchor mark stays). A row
    // above the row count is ignored.
    void AddItemToSelectedList(const stEditSelectedItems& item, std::int64_t rowCount);
    // The row (limited to 0 .. row count) gets nState when it is not listed, or loses its entry for 0.
    // Returns 1 when it acted; *pRow receives the row to repaint.
    int SetItemState(int nItem, unsigned nState, std::int64_t rowCount, int* pRow);
    unsigned GetItemState(std::int64_t nItem) const;
    // The highest listed row, -1 when none.
    std::int64_t GetLastSelectedItem() const;
    void GetSelectedRows(std::vector<unsigned>& rows) const;
    bool IsPressedOnSelectedItem(int iRowPos) const;
    void RemoveFocused();
    // Drops the entries that carry the selected bit; focus-only entries stay.
    void RemoveSelected();
    void Clear() { m_items.clear(); }
    bool Empty() const { return m_items.empty(); }
    const std::vector<stEditSelectedItems>& Items() const { return m_items; }

    // A press on a row: without Control or Shift only that row stays (focused, selected, anchor); with either
    // the row is added focused and selected and the others lose their focus. Shift also selects every row
    // between the anchor and the row. Returns the rows to repaint.
    stRowSpan Click(int row, bool bControl, bool bShift, std::int64_t rowCount);

    // The rows from anchor to caret (either order, limited to the row count) become the only selected rows: the
    // anchor carries the anchor mark and the caret row the focus. Returns the rows to repaint.
    stRowSpan SelectRange(std::int64_t anchor, std::int64_t caret, std::int64_t rowCount);

    // The row a navigation key moves the selection to (from the highest listed row); the states are emptied.
    // Returns 0 for an unknown move (lineNumberOut untouched), else 1 with lineNumberOut -1 when nothing was
    // listed.
    int CalculateNewSelectedLine(int operation, int& lineNumberOut, std::int64_t rowCount, int countPerPage);

private:
    std::vector<stEditSelectedItems> m_items;
};
