// Placing a mode's windows in the cells of a grid-bag sizer, and emptying it for another arrangement.
#pragma once

class wxGridBagSizer;
class wxWindow;

namespace vd {

// Adds a window (nothing for none) at a cell, expanding over its span.
void PlaceInGrid(wxGridBagSizer* grid, wxWindow* w, int row, int col, int rowSpan = 1, int colSpan = 1);
// Drops the growth settings and items of a grid, keeping the windows.
void ResetGridBag(wxGridBagSizer* grid);

} // namespace vd
