// The display-free arithmetic of the tree list: row heights, the x of a row at its level, columns at an x,
// rows at a y, the rows a view shows, scroll-position limits and the parts of a row a point lies on.
#pragma once

#include <cstddef>
#include <vector>

namespace vd::treelist {

// Tree styles the layout reads (the toolkit's tree style bits).
constexpr long kHasButtons = 0x0001;
constexpr long kNoLines = 0x0004;
constexpr long kLinesAtRoot = 0x0008;
constexpr long kTwistButtons = 0x0010;
constexpr long kMultiple = 0x0020;
constexpr long kVariableRowHeight = 0x0080;
constexpr long kRowLines = 0x0400;
constexpr long kHideRoot = 0x0800;
constexpr long kColumnLines = 0x1000;
constexpr long kFullRowHighlight = 0x2000;
constexpr long kVirtual = 0x4000;

// The first row starts this far below the top of the item area.
constexpr int kFirstRowY = 2;
// A column cannot be dragged narrower than this.
constexpr int kMinColumnWidth = 7;
// A point this close to a column's right edge is on its border.
constexpr int kBorderSlack = 2;

// A measured height grows by a margin: two pixels for small heights, a tenth from 30 pixels up.
int GrowRowHeight(int h);
// The common row height from the font's character height, the spacing and the images' heights.
int LineHeight(int charHeight, int spacing, const std::vector<int>& imageHeights);

struct IndentMetrics {
    int indent = 16;
    int btnWidth = 0;
    int btnWidth2 = 0;
    bool expanders = false; // a buttons image list, or the has-buttons or twist-buttons style
};
// The x of a row in the tree column at its level; x_colstart is where the tree column starts.
int RowX(int x_colstart, int level, long style, const IndentMetrics& m);

// A column as the header holds it.
struct ColumnSpan {
    int width = 0;
    bool shown = true;
};
// The first shown column whose right edge lies right of x; -1 when none (the header's column at x).
int ColumnAtX(const std::vector<ColumnSpan>& columns, int x);
// The shown column whose span [left, left + width) holds x; -1 when none (the row hit test's column).
int ColumnContaining(const std::vector<ColumnSpan>& columns, int x);
// The left edge of a column: the widths of the shown columns before it.
int ColumnLeft(const std::vector<ColumnSpan>& columns, int column);
// The sum of the widths of every column, hidden ones included.
int TotalWidth(const std::vector<ColumnSpan>& columns);

// A column border under x: the column whose right edge lies within the slack of x, or -1. minX is the left
// edge of the last column looked at (the column a drag would resize).
struct BorderHit {
    int column = -1;    // the column under or left of x (the last shown one past the end)
    int minX = 0;       // that column's left edge
    bool onBorder = false;
};
BorderHit HeaderBorderAt(const std::vector<ColumnSpan>& columns, int x);
// The x of a dragged border: never closer than the minimum width to the column's left edge.
int DraggedBorderX(int x, int minX);

// Rows of one height from kFirstRowY: the row index at an unscrolled y, or -1 above the first row and
// past the last.
long RowAtY(int y, int lineHeight, std::size_t rowCount);
// The rows [first, last) a view of that height starting at viewTop (unscrolled pixels) shows, partly shown
// rows included.
struct RowRange {
    long first = 0;
    long last = 0;
};
RowRange VisibleRows(int viewTop, int viewHeight, int lineHeight, std::size_t rowCount);

// A vertical scroll position in rows kept within what a page can show: not below 0 and, when a page is
// shorter than the rows, not past the rows less one page.
int CorrectVScrollPos(int pos, std::size_t rowCount, int pageSize);

// The hit-test flags of the toolkit's tree and the control's own column flag.
enum HitFlags : int {
    kHitAbove = 1,
    kHitBelow = 2,
    kHitNowhere = 4,
    kHitOnButton = 8,
    kHitOnIcon = 16,
    kHitOnIndent = 32,
    kHitOnLabel = 64,
    kHitOnRight = 128,
    kHitToLeft = 512,
    kHitToRight = 1024,
    kHitUpperPart = 2048,
    kHitLowerPart = 4096,
    kHitOnColumn = 8192,
};

// One row as the hit test sees it, in unscrolled coordinates.
struct RowGeometry {
    int x = 0, y = 0, height = 0; // m_x, m_y and the row height
    int itemHeight = 0;           // the row's own measured height
    int textX = 0, width = 0;     // m_text_x and m_width
    bool hasChildren = false;     // children or the has-plus mark
    bool expanders = false;
    int btnWidth = 0, btnWidth2 = 0, btnHeight = 0, btnHeight2 = 0;
    int imgWidth = 0, imgHeight = 0, imgHeight2 = 0;
    int mainColumn = 0;
    int mainColumnEnd = 0; // the widths of columns 0 to the main column, hidden ones included
};
// The flags of a point within the row's height, or 0 when the point is not within it; column receives the
// shown column under x (or -1).
int HitRow(const RowGeometry& row, const std::vector<ColumnSpan>& columns, int x, int y, int& column);

// The editor rectangle over a cell (unscrolled): x, width from the column or the main text, then the
// alignment's shift.
struct EditBox {
    int x = 0, y = 0, width = 0, height = 0;
    long style = 0; // the editor's text alignment style
};
EditBox EditorBox(const std::vector<ColumnSpan>& columns, int column, int mainColumn, int alignment,
                  const RowGeometry& row);

} // namespace vd::treelist
