// The walk from one changed cell of a table pair to the next (or previous) one, with the run of characters
// that changed in it, as the grids mark them.
#pragma once

#include <cstddef>

class CTableWrapper;

namespace vd {

class CChangedCellIndex;
class TableShownItems;

// A changed cell by aligned row and column (both from 0) and the run [begin, end) of this side's characters
// that differ; a cell that only lost characters on this side has its whole text as the run.
struct stTableCharMark {
    int row = -1;
    int column = -1;
    std::size_t begin = 0, end = 0;
};

// The first changed cell of `side` after aligned cell (row, column) going forward (row order, then column
// order), or before it going backward; row -1 starts before the first row, a row past the last after it.
// Only rows and columns the grids show are walked. False when there is none in that direction. `changed` is the
// side's index of the wrapper's changed cells where one is built already (else it is built for the walk).
bool FindTableCharDifference(const CTableWrapper& w, const TableShownItems& shown, int side, int row, int column,
                             bool forward, stTableCharMark& mark, const CChangedCellIndex* changed = nullptr);

} // namespace vd
