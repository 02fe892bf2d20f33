// The arithmetic of a table grid without a window: where rows and cells lie, what a point hits, which rows a
// page paints, the per-pixel markers of hidden rows and columns, and the shared column widths of both sides.
#pragma once

#include <string>
#include <vector>

// One entry per pixel of a grid's client area: 0 no marker, n > 0 the marker of the hidden run next to the row
// or column numbered n - 1.
class CTableHiddenPixels {
public:
    explicit CTableHiddenPixels(int iSize = 0);
    virtual ~CTableHiddenPixels() = default;

    // Grows (never shrinks) to iSize entries when that is larger, then clears every entry.
    void ResetHiddenPixels(int iSize);
    int GetHiddenPixelCell(int iPixel) const;
    // Stores iCell + 1 at iPixel; outside the array or for a negative cell nothing changes.
    void SetHiddenPixelCell(int iPixel, int iCell);
    int GetDataSize() const { return static_cast<int>(m_piHiddenPixels.size()); }

private:
    std::vector<int> m_piHiddenPixels;
};

namespace vd {

// What a grid knows of its own geometry at one moment.
struct stTableGridGeometry {
    int headerHeight = 0; // height of the column header band; 0 for grids without one
    int rowHeight = 0;
    int topIndex = 0;     // the first row shown (the vertical scroll position)
    int numberWidth = 0;  // width of the row-number header (row numbers and indicator)
    int offset = 0;       // how far the columns are scrolled to the left, in pixels
    std::vector<int> widths; // the table's column widths, as the column header holds them
};

// Sum of the widths before column `cell`, counting at most the columns there are.
int ColumnsWidthBefore(const std::vector<int>& widths, unsigned long cell);
int TotalColumnsWidth(const std::vector<int>& widths);

// The column under x in header coordinates (the header moves with the scroll): both edges belong to the
// column, so a boundary belongs to the column on its left; -1 for none.
int HeaderItemHitTest(const std::vector<int>& widths, int x);

// Top pixel of row `item` below the header band.
int RowTop(const stTableGridGeometry& g, int item);

// The rows a paint draws: from the top row down to the last row or the end of the page, never a row whose
// bottom would leave the client area; a one-row grid draws at most one.
struct stRowsToPaint {
    int first = 0;
    int count = 0;
};
stRowsToPaint RowsToPaint(const stTableGridGeometry& g, int clientHeight, int rowCount, int countPerPage,
                          bool oneRowGrid);

// The horizontal extent of one cell as the row painter needs it: 1 with [left, right) filled; 0 with an empty
// extent at the number column's edge when the cell is scrolled wholly under the number column.
struct stCellBorders {
    int left = 0;
    int right = 0;
};
int UpdateCellBorders(const std::vector<int>& widths, int iCell, int iNDWidth, int iOffset, int iPrintOffset,
                      double dbPrintMultiplier, stCellBorders& cell);

// What a point in the grid's client area hits. column: a table column, kNumberColumn over the row numbers,
// kNoColumn right of the last column or in the header band; row: -1 above the rows or past the last one.
constexpr int kNumberColumn = -1;
constexpr int kNoColumn = -2;
struct stGridHit {
    int row = -1;
    int column = kNoColumn;
    bool header = false;
};
stGridHit GridHitTest(const stTableGridGeometry& g, int x, int y, int rowCount);

// The left scroll offset that brings column `col` wholly into a table area `areaWidth` wide (right of the number
// column), moving as little as possible; the offset unchanged when it is already in view.
int OffsetToShowColumn(const stTableGridGeometry& g, int col, int areaWidth);

// ---- shared column widths of the two sides ----

// Fixed amounts of the width computation, in pixels.
constexpr int kNumberPadding = 6;      // beside the widest row number
constexpr int kContentPadding = 2;     // beside a column's longest cell (with its space) or a header-row caption
constexpr int kCaptionPadding = 6;     // beside a generated caption (a side without a header row)
constexpr int kFixedWidthMargin = 20;  // kept free right of the columns when widths are fixed
// What a placeholder column or a column without content is measured by.
inline const wchar_t* PlaceholderText() { return L"       "; }

// One side's measured column: the content width (longest cell and a space, or the placeholder, plus the padding)
// and its caption's width.
struct stColumnSideWidth {
    int content = 0;
    int caption = 0;
    bool headerRow = false; // the side's first row is a header row (its caption is that row's text)
};
struct stColumnWidths {
    int stored = 0;  // what a real side's column record keeps as its content width
    int header = 0;  // what both headers show
};
// The width column k gets on both sides: the wider content (a header-row caption counts as content), then
// widened to a generated caption; a fixed width (> 0) overrides what the header shows.
stColumnWidths ColumnWidthsFor(const stColumnSideWidth& side1, const stColumnSideWidth& side2, int fixedWidth);

// The fixed width of every column when automatic sizing is off, -1 when it is on or there are no columns.
int FixedColumnWidth(bool bAutoResize, int clientWidth1, int clientWidth2, int numberWidth, int indicatorWidth,
                     int columnCount);

} // namespace vd
