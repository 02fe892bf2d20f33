// The painter of one table grid row: row number, cells shaded by the compare with their changed characters
// marked, the active cell, grid lines and the empty area right of the last column.
#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/dc.h>

#include "table/TableCellLook.h"
#include "table/TableGridGeometry.h"
#include "table/TableShownItems.h"
#include "textview/ui/ListCtrlRecords.h"

class CTableWrapper;

namespace kortaThemes {
class Compare;
}

struct stTableRowPaint {
    const CTableWrapper* wrapper = nullptr;
    const vd::CChangedCellIndex* changed = nullptr;
    const kortaThemes::Compare* colours = nullptr;
    int side = 0;     // 0 or 1
    const vd::TableShownItems* shown = nullptr; // grid rows and columns to aligned ones
    int item = 0;     // the grid row
    int activeRow = -1, activeColumn = -1;
    bool selected = false; // the row is in the row selection
    bool bookmarked = false; // the row's real row carries a bookmark
    // Rows hidden by hand just above or below the row: its cells show a second border line on that side.
    bool hiddenAbove = false, hiddenBelow = false;
    // Grid columns hidden by hand: a cell next to one shows a second border line on that side, whose two pixels
    // name the hidden column in the marker map when one is given.
    const std::map<int, int>* hiddenColumns = nullptr;
    CTableHiddenPixels* hiddenColumnPixels = nullptr;
    const std::vector<int>* selectedColumns = nullptr; // grid columns picked in the header, sorted
    vd::stTableGridGeometry geometry;
    tagRECTVDX rc;    // the row's band, inclusive corners
    // Texts drawn from layouts kept between paints; false lays each out afresh as the device context draws it.
    bool keptLayouts = true;
    // Only the pixels from paintLeft to paintRight are wanted (the device context is clipped to them): cells
    // and row numbers wholly outside are left out.
    int paintLeft = INT_MIN, paintRight = INT_MAX;
};

// Paints the row.
void PaintTableRow(wxDC& dc, const stTableRowPaint& p);
// Paints rows in turn, every pixel as painting each with PaintTableRow paints it; rows standing one under the
// other with the same cells share their grounds' and grid lines' paths.
void PaintTableRows(wxDC& dc, const std::vector<stTableRowPaint>& rows);
// The spans [left, right) of the row's cells that show hatched: a hatch lies where the picture's origin puts it,
// so such cells cannot be moved sideways as pixels and must be painted again.
std::vector<std::pair<int, int>> TableRowHatches(const stTableRowPaint& p);
// A cell's bytes as a grid shows them on one line: at most the first 1,024 characters, a line break inside the
// cell shown as one mark.
wxString TableCellShownText(std::string_view bytes);
// The background of the grid where no row is: the theme's match background.
wxColour TableGridBackground(const kortaThemes::Compare& c);
