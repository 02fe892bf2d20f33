// Which compare colours a text pane row is painted with: the decision by pane, line states, the current
// difference, merged marks, the show filter and the empty-line option, without any drawing.
#pragma once

#include "foundation/compare/ViewMode.h"

namespace vd {

// The compare colour pairs and colours a row can use (the theme's ID_TEXT_* entries).
enum RowColourId : unsigned char {
    ROWCLR_MATCH,  // ID_TEXT_MATCH_PAIR
    ROWCLR_DIFF,   // ID_TEXT_DIFFERENCE_PAIR
    ROWCLR_NAV12,  // ID_TEXT_NAVIGATION12_PAIR
    ROWCLR_NAV23,  // ID_TEXT_NAVIGATION23_PAIR
    ROWCLR_MERGED, // ID_TEXT_MERGED_BLOCK (a colour, no foreground)
    ROWCLR_DIFF_DARK, // ID_TEXT_DIFFERENCE_PAIR's background a shade apart (darker when light), the map cells' difference
};

enum RowFillStyle : unsigned char { ROWFILL_NONE, ROWFILL_SOLID, ROWFILL_HATCH, ROWFILL_GRADIENT };

// A fill and the text colour (a foreground); a gradient runs from `background` on the left to `gradientTo`.
struct stRowFill {
    RowFillStyle style = ROWFILL_NONE;
    RowColourId background = ROWCLR_MATCH;
    RowColourId gradientTo = ROWCLR_MATCH;
    RowColourId text = ROWCLR_MATCH;
    bool navigation = false;
};

struct stRowColourInput {
    int pane = 1;            // 1, 2, 3
    int showFilter = 0;      // 0 all lines, 1 differences only, 2 matches only
    int viewMode = VD_VIEW_PAIR12; // active pair: 1 pair 1-2, 2 pair 2-3
    bool gradientMode = false; // three-way text compare with all three files
    bool emptyLines = false; // placeholder rows hatched
    bool relationLines = false;
    bool compareNothing12 = false;
    bool compareNothing23 = false;
    int nDiff11 = 0, nDiff12 = 0, nDiff23 = 0, nDiff33 = 0; // the row's states in tables 0 to 3
    int item = 0;            // the row
    // 1-based rows of the current difference per pair and pane (-1 none): pair 1-2 in panes 1 and 2, pair 2-3
    // in panes 2 and 3.
    int diffPos1_12 = -1, diffPos2_12 = -1, diffPos1_23 = -1, diffPos2_23 = -1;
    bool printing = false;
    bool mergedBlock = false;    // the row's line lies in a merged block of the session's list
    bool mergeModelHolds = false; // the active pair's merge model holds the row
};

// A state 1 to 4 differs; 2 and 4 are placeholders on a pair's left side, 3 and 4 on its right side.
inline bool IsDifferentState(int s) { return s >= 1 && s <= 4; }

stRowFill ChooseTextRowColours(const stRowColourInput& in);

} // namespace vd
