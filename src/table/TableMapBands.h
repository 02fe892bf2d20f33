// vd::TableMapBands: the difference map beside a table session's grids: the aligned rows spread over the
// map's height, each band with the state of its rows on either side, a map position back to its row, and the
// pixels of the page a grid shows.
#pragma once

#include <vector>

class CTableWrapper;

namespace vd {

// The state of one side's half of a band: equal rows, a difference, or no row of that side at all.
enum TableMapState { MAP_MATCH = 0, MAP_DIFFERENT = 1, MAP_ABSENT = 2 };

struct stTableMapBand {
    int top = 0, bottom = 0; // pixels, bottom exclusive
    TableMapState left = MAP_MATCH, right = MAP_MATCH;
};

// The bands of a map `height` pixels high. Each band covers the rows that fall on its pixels; a difference among
// them shows over equal rows, and a side shows as absent only where it has none of them.
std::vector<stTableMapBand> TableMapBands(const CTableWrapper& w, int height);
// The aligned row (from 0) shown at map position `y`, -1 without rows.
int TableMapRowAt(int rows, int height, int y);

// The pixel rows [top, bottom) of aligned rows first..last on a map `height` pixels high over `rows` rows,
// where the bands put them: the frame of the page a grid shows. Empty (top == bottom) without rows.
struct stTableMapPage {
    int top = 0, bottom = 0;
};
stTableMapPage TableMapPage(int rows, int height, int first, int last);

// The scrollable form of the map, the map grid: one band of `rowHeight` pixels per aligned row, from row `top`
// at the map's first pixel row down to its `height`.
std::vector<stTableMapBand> TableMapGridBands(const CTableWrapper& w, int rowHeight, int top, int height);
// The aligned row at map position `y`, -1 below the last row or without rows.
int TableMapGridRowAt(int rows, int rowHeight, int top, int y);
// The pixel rows of aligned rows first..last, which may lie partly or wholly off the map.
stTableMapPage TableMapGridPage(int rowHeight, int top, int first, int last);
// The map grid's top row that keeps the page first..last in view, moving as little as it can from `top`, in a
// map showing `visibleRows` of `rows` rows.
int TableMapGridTop(int rows, int visibleRows, int top, int first, int last);

} // namespace vd
