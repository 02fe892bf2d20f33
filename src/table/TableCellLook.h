// How one table cell looks after a compare, decided without drawing: its shade from the row and column kinds
// and the changed-cell list, the span of its changed characters, and the index that finds changed cells fast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CTableWrapper;
struct stTableCellDiff;

namespace vd {

enum TableCellShade : unsigned char {
    CELL_MATCH,        // row and column pair up with equal text
    CELL_ROW_CHANGED,  // an equal cell in a row that differs
    CELL_CHANGED,      // a cell whose text differs from its pair's
    CELL_ONE_SIDED,    // the row or column exists on this side only (inserted or deleted)
    CELL_PLACEHOLDER,  // the other side's row or column, held open on this side (no data)
};

// Row and column kinds are the view maps' (0 match, 1 different, 2-4 placeholders, 5-7 gaps of a match); the
// other side's kinds tell a one-sided item from a changed pair.
struct stCellKinds {
    unsigned row = 0, otherRow = 0;
    unsigned column = 0, otherColumn = 0;
    bool cellChanged = false;
};
TableCellShade ChooseTableCellShade(const stCellKinds& k);

// The changed part of a cell's text against its pair's: [begin, end) of this side's characters between the
// longest common start and end. Empty (begin == end) when the texts are equal; a pure deletion on this side
// gives an empty span too, so the caller marks the whole cell.
struct stCharSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};
stCharSpan ChangedCharacters(const std::wstring& own, const std::wstring& other);

// The changed cells of one side by real row and real column (both 1-based), for a lookup per painted cell. A
// sorted list: a compare's cells come nearly in order, so it is built in one pass where a hash set allocates per
// cell, and the few lookups of a painted page cost little more.
class CChangedCellIndex {
public:
    void Build(const std::vector<stTableCellDiff>& cells, int side);
    bool Contains(long long realRow, long long realColumn) const;
    std::size_t Size() const { return m_cells.size(); }

private:
    static std::uint64_t Key(long long row, long long column)
    {
        return (static_cast<std::uint64_t>(row) << 32) | static_cast<std::uint32_t>(column);
    }
    std::vector<std::uint64_t> m_cells;
};

// The kinds of the cell at virtual row virtRow (from 1) and virtual column virtColumn (from 0) of side 0 or 1
// after a compare; `changed` is that side's index of the wrapper's changed cells.
stCellKinds CellKindsAt(const CTableWrapper& w, const CChangedCellIndex& changed, int side, int virtRow,
                        int virtColumn);

} // namespace vd
