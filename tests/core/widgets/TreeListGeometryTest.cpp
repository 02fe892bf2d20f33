// The tree list's layout arithmetic: row heights, a row's x at its level, the column at an x, the row at a
// y, the rows a view shows, scroll limits, the parts of a row under a point and the editor over a cell.
#include <gtest/gtest.h>

#include "widgets/TreeListGeometry.h"

using namespace vd::treelist;

namespace {

// Pins the tree list's pixel arithmetic with plain numbers, without a window. Rows start 2 pixels
// below the top and follow each other at the line height; columns sit side by side, hidden ones
// taking no room when a position is looked up. Hit testing and the cell editor combine both,
// taking a filled-in RowGeometry together with the column spans, so a change to the margin or to
// the treatment of hidden columns shows up in several of these tests.
TEST(TreeListGeometry, RowHeightsGrowByTwoBelowThirtyAndByATenthFromThere)
{
    EXPECT_EQ(GrowRowHeight(28), 30);
    EXPECT_EQ(GrowRowHeight(29), 31);
    EXPECT_EQ(GrowRowHeight(30), 33);
    EXPECT_EQ(GrowRowHeight(45), 49);
    // A character height of 24 and the default spacing of 4 reach 28 and 29; 26 reaches 30.
    EXPECT_EQ(LineHeight(24, 4, {}), 30);
    EXPECT_EQ(LineHeight(25, 4, {}), 31);
    // The tenth is an integer division: 26 + 4 = 30, then 30 + 30 / 10 = 33. One more pixel of
    // text than the line before thus adds two to the row.
    EXPECT_EQ(LineHeight(26, 4, {}), 33);
    // An image taller than the text takes the text's place, spacing added.
    EXPECT_EQ(LineHeight(13, 4, {16, 20}), 26);
    // The bare image height is compared with the text height including spacing, 16 against 13 + 4
    // = 17. Spacing is added to an image only once it has won: 20 beats 17, then 20 + 4 + 2 = 26
    // above.
    EXPECT_EQ(LineHeight(13, 4, {16}), 19) << "16 is below 17: the text decides";
}

TEST(TreeListGeometry, RowXByLevelStyleAndExpanders)
{
    // With expanders the offset after the margin of 2 is 9 - 4 = 5; without them it is half the
    // indent step, 16 / 2 = 8.
    const IndentMetrics buttons{16, 9, 4, true};
    const IndentMetrics plain{16, 0, 0, false};
    struct Case {
        const char* name;
        int colstart, level;
        long style;
        IndentMetrics m;
        int x;
    } cases[] = {
        {"root, buttons", 0, 0, 0, buttons, 2 + 5},
        {"level 2, buttons", 0, 2, 0, buttons, 2 + 5 + 32},
        {"lines at root", 0, 1, kLinesAtRoot, buttons, 7 + 5 + 16},
        {"no expanders", 0, 1, 0, plain, 2 + 8 + 16},
        {"hidden root: level 1 has no indentation", 0, 1, kHideRoot, buttons, 2 + 5},
        {"hidden root: level 3", 0, 3, kHideRoot, buttons, 2 + 5 + 32},
        {"tree column after another", 120, 1, 0, buttons, 120 + 2 + 5 + 16},
    };
    // Lines at the root add another 5 before the levels are counted, and a hidden root takes one
    // level off: level 3 is indented by 2 * 16 = 32.
    for (const Case& c : cases)
        EXPECT_EQ(RowX(c.colstart, c.level, c.style, c.m), c.x) << c.name;
}

TEST(TreeListGeometry, ColumnsAtXSkipHiddenOnes)
{
    // The shown columns cover 0 to 99, 100 to 179 and 180 to 239. Results are indices into the
    // whole vector, so the second shown column is 2, not 1.
    const std::vector<ColumnSpan> columns{{100, true}, {50, false}, {80, true}, {60, true}};
    struct Case {
        int x, atX, containing, left;
    } cases[] = {
        {0, 0, 0, 0},      {99, 0, 0, 0},      {100, 2, 2, 0}, // the hidden column takes no room
        {179, 2, 2, 0},    {180, 3, 3, 0},     {239, 3, 3, 0},
        {240, -1, -1, 0},  {-1, 0, -1, 0}, // left of everything: the header still names column 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColumnAtX(columns, c.x), c.atX) << c.x;
        EXPECT_EQ(ColumnContaining(columns, c.x), c.containing) << c.x;
    }
    EXPECT_EQ(ColumnLeft(columns, 0), 0);
    EXPECT_EQ(ColumnLeft(columns, 2), 100);
    EXPECT_EQ(ColumnLeft(columns, 3), 180);
    // 100 + 50 + 80 + 60 = 290, although the shown columns end at 240.
    EXPECT_EQ(TotalWidth(columns), 290) << "hidden widths count in the scroll extent";
}

TEST(TreeListGeometry, HeaderBordersAndTheNarrowestDrag)
{
    const std::vector<ColumnSpan> columns{{100, true}, {50, false}, {80, true}};
    // The borders lie at 100 and 180. Two pixels to either side of 100 still hit column 0's
    // border, while 103 already belongs to column 2, whose left edge 100 becomes minX.
    struct Case {
        int x;
        int column, minX;
        bool onBorder;
    } cases[] = {
        {50, 0, 0, false}, {98, 0, 0, true}, {102, 0, 0, true}, {103, 2, 100, false},
        {178, 2, 100, true}, {400, 2, 100, false}, // right of the last column: the last shown column
    };
    for (const Case& c : cases) {
        const BorderHit hit = HeaderBorderAt(columns, c.x);
        EXPECT_EQ(hit.column, c.column) << c.x;
        EXPECT_EQ(hit.minX, c.minX) << c.x;
        EXPECT_EQ(hit.onBorder, c.onBorder) << c.x;
    }
    EXPECT_EQ(DraggedBorderX(103, 100), 107) << "never narrower than 7 pixels";
    EXPECT_EQ(DraggedBorderX(150, 100), 150);
}

TEST(TreeListGeometry, RowsAtYAndTheRowsAViewShows)
{
    // The row is (y - 2) / 20: y 201 gives 9, while 202 gives 10, which equals the row count and
    // so is no row.
    EXPECT_EQ(RowAtY(0, 20, 10), -1) << "above the first row";
    EXPECT_EQ(RowAtY(2, 20, 10), 0);
    EXPECT_EQ(RowAtY(21, 20, 10), 0);
    EXPECT_EQ(RowAtY(22, 20, 10), 1);
    EXPECT_EQ(RowAtY(201, 20, 10), 9);
    EXPECT_EQ(RowAtY(202, 20, 10), -1) << "past the last row";

    // The last value is one past the final row shown. From top 2000, 1998 / 20 gives first row 99;
    // the lowest visible pixel 2099 falls in row 104, so last is 105. No height or no rows gives
    // an empty range.
    struct Case {
        int top, height;
        std::size_t rows;
        long first, last;
    } cases[] = {
        {0, 100, 1000, 0, 5},    {0, 101, 1000, 0, 5},     {0, 103, 1000, 0, 6}, // a partly shown row counts
        {2000, 100, 1000, 99, 105}, {0, 100, 3, 0, 3},     {19990, 100, 1000, 999, 1000},
        {0, 0, 10, 0, 0},        {0, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const RowRange r = VisibleRows(c.top, c.height, 20, c.rows);
        EXPECT_EQ(r.first, c.first) << c.top << "+" << c.height;
        EXPECT_EQ(r.last, c.last) << c.top << "+" << c.height;
    }
}

TEST(TreeListGeometry, VerticalScrollPositionsStayWithinALastPage)
{
    // Arguments are position, row count and page size; the limit is 20 - 10 = 10.
    EXPECT_EQ(CorrectVScrollPos(1000, 20, 10), 10);
    EXPECT_EQ(CorrectVScrollPos(-5, 20, 10), 0);
    EXPECT_EQ(CorrectVScrollPos(7, 20, 10), 7);
    EXPECT_EQ(CorrectVScrollPos(30, 5, 10), 5) << "a page longer than the rows leaves the row count as limit";
    EXPECT_EQ(CorrectVScrollPos(30, 20, 0), 20);
}

TEST(TreeListGeometry, PartsOfARowUnderAPoint)
{
    // The row's vertical middle is 42 + 20 / 2 = 52, and y 52 itself counts as the lower half. The
    // bottom edge 62 is still inside.
    const std::vector<ColumnSpan> columns{{200, true}, {100, true}};
    RowGeometry row;
    row.x = 30;
    row.y = 42;
    row.height = 20;
    row.itemHeight = 20;
    row.textX = 60;
    row.width = 50;
    row.hasChildren = true;
    row.expanders = true;
    row.btnWidth = 9;
    row.btnWidth2 = 4;
    row.btnHeight = 9;
    row.btnHeight2 = 4;
    row.imgWidth = 16;
    row.imgHeight = 16;
    row.imgHeight2 = 8;
    row.mainColumnEnd = 200;
    struct Case {
        const char* name;
        int x, y, flags, column;
    } cases[] = {
        {"expander, upper half", 28, 50, kHitOnButton | kHitUpperPart, 0},
        {"expander, lower half", 30, 54, kHitOnButton | kHitLowerPart, 0},
        {"image", 50, 52, kHitOnIcon | kHitLowerPart, 0},
        {"indent", 10, 45, kHitOnIndent | kHitUpperPart, 0},
        {"label", 80, 45, kHitOnLabel | kHitUpperPart, 0},
        {"right of the text", 150, 45, kHitOnRight | kHitUpperPart, 0},
        {"another column", 250, 45, kHitOnColumn | kHitUpperPart, 1},
        {"bottom edge belongs to the row", 80, 62, kHitOnLabel | kHitLowerPart, 0},
        {"below the row", 80, 63, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -2 shows that the column is written even on a miss: below the row the
        // flags are 0 and the column is 0.
        int column = -2;
        EXPECT_EQ(HitRow(row, columns, c.x, c.y, column), c.flags) << c.name;
        EXPECT_EQ(column, c.column) << c.name;
    }
    row.hasChildren = false;
    int column = 0;
    // The same point hit the expander above; only hasChildren changed.
    EXPECT_EQ(HitRow(row, columns, 28, 50, column), kHitOnIndent | kHitUpperPart) << "a leaf has no expander";
}

TEST(TreeListGeometry, EditorBoxOverACell)
{
    const std::vector<ColumnSpan> columns{{200, true}, {50, false}, {100, true}};
    RowGeometry row;
    row.y = 42;
    row.itemHeight = 20;
    row.textX = 60;
    row.width = 50;
    // The main column's box follows the text: x 55 and width 50 + 8 = 58. Another column's box
    // follows the column: its left edge is 200, since the hidden one takes no room, and its width
    // is 100 + 8 = 108.
    struct Case {
        const char* name;
        int column, alignment;
        int x, width;
        long style;
    } cases[] = {
        {"main column, left", 0, 0, 60 - 2 - 1 - 2, 58, 0},
        {"after a hidden column, right", 2, 0x0200, 200 - 2, 108, 0x0200},
        {"centred", 2, 0x0900, 200 - 1 - 2, 108, 0x0100},
        {"other alignment", 2, 0x0100, 200 - 2, 108, 0},
    };
    for (const Case& c : cases) {
        // The third argument names the main column. Vertically the box starts one pixel above the
        // row, 42 - 1 = 41, and is 20 + 3 = 23 high.
        const EditBox box = EditorBox(columns, c.column, 0, c.alignment, row);
        EXPECT_EQ(box.x, c.x) << c.name;
        EXPECT_EQ(box.width, c.width) << c.name;
        EXPECT_EQ(box.style, c.style) << c.name;
        EXPECT_EQ(box.y, 41) << c.name;
        EXPECT_EQ(box.height, 23) << c.name;
    }
}

} // namespace
