// Placing windows in grid-bag cells and emptying a grid-bag sizer.
#include "sessionframe/ui/GridBagCells.h"

#include <wx/gbsizer.h>

namespace vd {

void PlaceInGrid(wxGridBagSizer* grid, wxWindow* w, int row, int col, int rowSpan, int colSpan)
{
    if (w)
        grid->Add(w, wxGBPosition(row, col), wxGBSpan(rowSpan, colSpan), wxEXPAND);
}

void ResetGridBag(wxGridBagSizer* grid)
{
    for (size_t r = 0; r < 8; ++r)
        if (grid->IsRowGrowable(r))
            grid->RemoveGrowableRow(r);
    for (size_t c = 0; c < 6; ++c)
        if (grid->IsColGrowable(c))
            grid->RemoveGrowableCol(c);
    grid->Clear(false);
    // A laid-out grid remembers its row and column counts; growth may then name any row or column again.
    grid->SetRows(0);
    grid->SetCols(0);
}

} // namespace vd
