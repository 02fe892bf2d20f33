// One row of a scrollable difference map read from the compare data: whether each side of the map's pair has
// the row, and the row's difference flags from each side's change letter.
#pragma once

#include "textview/TextRow.h"

namespace vd {

struct stMapRowData {
    bool sideA = false, sideB = false; // the pair's left and right file have the row
    int lineA = 0, lineB = 0;          // the 0-based rows of the two sides
    int a = 0, b = 0;                  // difference flags: A's change letter's left flag, B's right flag
    int realLineA = 0;                 // the line of side A in its file, for the merged-block test
};

// The tables a map reads: the left map tables 0 and 1 (pair 1-2), the right map tables 2 and 3.
inline unsigned char MapTableA(bool rightMap) { return rightMap ? 2 : 0; }
inline unsigned char MapTableB(bool rightMap) { return rightMap ? 3 : 1; }

// Whether the map paints at all: the pair's files are loaded (the right map only in a three-way compare),
// the compare data is ready and every line is shown.
bool MapPaints(const stTextPaneState& s, bool rightMap);

// Reads row `row` of a map; false when the map paints nothing (see MapPaints) or the row is negative.
bool ReadMapRow(const stTextPaneState& s, bool rightMap, int row, stMapRowData& out);

} // namespace vd
