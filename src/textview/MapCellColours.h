// Which colours a cell of a scrollable difference map gets: the two sides of its pair side by side, the
// current difference, merged blocks and the relation-lines split, without any drawing.
#pragma once

#include "foundation/compare/ViewMode.h"
#include "textview/RowColours.h"

namespace vd {

// How one part of a cell is filled.
enum MapCellFillStyle : unsigned char { MAPFILL_NONE, MAPFILL_SOLID, MAPFILL_HATCH };

struct stMapCellPart {
    MapCellFillStyle style = MAPFILL_NONE;
    RowColourId colour = ROWCLR_MATCH;
};

// A cell is filled whole (`left` only) or split at its middle into `left` and `right`.
struct stMapCellFill {
    bool split = false;
    stMapCellPart left, right;
    RowColourId text = ROWCLR_MATCH;
    bool navigation = false;
};

struct stMapCellInput {
    bool rightMap = false;      // the map of pair 2-3
    int viewMode = VD_VIEW_PAIR12; // the active pair
    bool relationLines = false;
    bool emptyLines = false;    // placeholder cells hatched
    bool compareNothing = false; // the map's pair compared nothing
    int a = 0, b = 0;           // the row's states on the pair's left and right side
    bool currentLeft = false, currentRight = false; // the row is the current difference's row on that side
    bool mergedMatch = false;   // the row's line lies in a block merged in this session
    bool mergeModelHolds = false; // the active pair's merge model holds both sides' rows
};

stMapCellFill ChooseMapCellColours(const stMapCellInput& in);

} // namespace vd
