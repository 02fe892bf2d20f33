// The table grid's arithmetic without a window: hidden-pixel markers, the rows a page paints, cell extents
// under a sideways scroll, hit tests of the header and the cells, and the shared column widths.
#include <gtest/gtest.h>

#include <vector>

#include "table/TableGridGeometry.h"

namespace {

// Markers live in a fixed-size array indexed from 0. Writes outside it are dropped and reads
// outside it give 0, so callers need no range check of their own.
TEST(TableHiddenPixels, StoresInsideTheArrayOnlyAndNeverShrinks)
{
    CTableHiddenPixels none(0);
    EXPECT_EQ(none.GetDataSize(), 0);
    none.SetHiddenPixelCell(0, 3);
    EXPECT_EQ(none.GetHiddenPixelCell(0), 0) << "no array, no marker";

    CTableHiddenPixels px(10);
    px.SetHiddenPixelCell(4, 5);
    EXPECT_EQ(px.GetHiddenPixelCell(4), 6) << "the cell is kept one up, so 0 can mean none";
    // Three refused writes: an index below 0, index 10 in an array of 10, and a negative cell. The
    // loop after them checks that entry 4 still holds 6 and its neighbours hold 0.
    px.SetHiddenPixelCell(-1, 5);
    px.SetHiddenPixelCell(10, 5);
    px.SetHiddenPixelCell(3, -1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(px.GetHiddenPixelCell(i), i == 4 ? 6 : 0) << i;
    EXPECT_EQ(px.GetHiddenPixelCell(-1), 0);
    EXPECT_EQ(px.GetHiddenPixelCell(10), 0);

    px.ResetHiddenPixels(0);
    EXPECT_EQ(px.GetDataSize(), 10) << "a reset to 0 keeps the array";
    EXPECT_EQ(px.GetHiddenPixelCell(4), 0) << "and clears it";
    // Index 9 lies beyond the requested size of 4, so reading 0 there afterwards shows that the
    // reset clears the whole kept array, not just its first four entries.
    px.SetHiddenPixelCell(9, 1);
    px.ResetHiddenPixels(4);
    EXPECT_EQ(px.GetDataSize(), 10) << "a smaller size never shrinks it";
    EXPECT_EQ(px.GetHiddenPixelCell(9), 0);
    px.ResetHiddenPixels(25);
    EXPECT_EQ(px.GetDataSize(), 25);
    // Cell 0 is the case the one-up storage exists for: it reads back as 1, distinct from the 0 of
    // an entry without a marker.
    px.SetHiddenPixelCell(24, 0);
    EXPECT_EQ(px.GetHiddenPixelCell(24), 1);
}

// The columns start at 0, 50, 80 and 160 and end at 180, measured from the right edge of the
// 40-pixel number column. On the grid itself column 1 therefore starts at x 90 and the first row
// at y 20. The expected numbers in the tests below rest on these values.
vd::stTableGridGeometry Grid()
{
    vd::stTableGridGeometry g;
    g.headerHeight = 20;
    g.rowHeight = 18;
    g.numberWidth = 40;
    g.widths = {50, 30, 80, 20};
    return g;
}

TEST(TableGridGeometry, APagePaintsWholeRowsFromTheTopRowOnly)
{
    // The caller supplies perPage. The count is the smaller of perPage and the rows left from the
    // top row, and at most 1 for a one-row grid: with top 98 of 100 rows and a page of 30, two
    // rows remain.
    struct Case {
        const char* what;
        int top, clientHeight, rows, perPage;
        bool oneRow;
        int first, count;
    } cases[] = {
        {"a page of five whole rows", 0, 20 + 5 * 18 + 10, 100, 5, false, 0, 5},
        {"the partly shown row below is left out", 0, 20 + 5 * 18 + 17, 100, 5, false, 0, 5},
        {"scrolled: from the top row", 40, 20 + 3 * 18, 100, 3, false, 40, 3},
        {"the last rows of the table", 98, 500, 100, 30, false, 98, 2},
        {"a client shorter than one row paints nothing", 0, 17, 100, 0, false, 0, 0},
        {"a one-row grid paints at most one", 0, 500, 100, 30, true, 0, 1},
        {"no rows", 0, 500, 0, 30, false, 0, 0},
    };
    for (const Case& c : cases) {
        vd::stTableGridGeometry g = Grid();
        g.topIndex = c.top;
        const vd::stRowsToPaint got = vd::RowsToPaint(g, c.clientHeight, c.rows, c.perPage, c.oneRow);
        EXPECT_EQ(got.first, c.first) << c.what;
        EXPECT_EQ(got.count, c.count) << c.what;
    }
    vd::stTableGridGeometry g = Grid();
    // Row positions are relative to the top row, so row 10 sits directly under the header and row
    // 12 two row heights lower, at 56.
    g.topIndex = 10;
    EXPECT_EQ(vd::RowTop(g, 10), 20);
    EXPECT_EQ(vd::RowTop(g, 12), 20 + 2 * 18);
}

TEST(TableGridGeometry, CellBordersFollowTheScrollAndVanishUnderTheNumberColumn)
{
    const std::vector<int> widths = {50, 30, 80, 20};
    // The right border is left plus scaled width plus 1: column 0 spans 40 to 91, while column 1
    // starts at 90. A column partly under the numbers keeps its true left border (40 + 50 - 60 =
    // 30). One wholly under them returns 0 with both borders on the numbers' edge. Scale applies
    // to column widths only, not to the number column or the print shift: 10 + 40 + 80 * 1.5 =
    // 170.
    struct Case {
        const char* what;
        int cell, offset, printOffset;
        double scale;
        int result, left, right;
    } cases[] = {
        {"first column right of the numbers", 0, 0, 0, 1.0, 1, 40, 91},
        {"third column", 2, 0, 0, 1.0, 1, 40 + 80, 40 + 80 + 81},
        {"scrolled by 60: the second column is partly under the numbers", 1, 60, 0, 1.0, 1, 30, 61},
        {"scrolled by 80: the second column's right edge lies on the numbers' edge", 1, 80, 0, 1.0, 0, 40, 40},
        {"scrolled by 100: the first column is gone", 0, 100, 0, 1.0, 0, 40, 40},
        {"printing scales and shifts", 2, 0, 10, 1.5, 1, 10 + 40 + 120, 10 + 40 + 120 + 121},
    };
    for (const Case& c : cases) {
        vd::stCellBorders cell;
        EXPECT_EQ(vd::UpdateCellBorders(widths, c.cell, 40, c.offset, c.printOffset, c.scale, cell), c.result)
            << c.what;
        EXPECT_EQ(cell.left, c.left) << c.what;
        EXPECT_EQ(cell.right, c.right) << c.what;
    }
}

TEST(TableGridGeometry, HitTestsOfTheHeaderAndTheCells)
{
    const std::vector<int> widths = {50, 30, 80, 20};
    // Here x counts from the start of the first column, without number column or scroll. A
    // column's right boundary still belongs to it, so 180 hits column 3 and 181 hits nothing.
    EXPECT_EQ(vd::HeaderItemHitTest(widths, 0), 0);
    EXPECT_EQ(vd::HeaderItemHitTest(widths, 80), 1) << "the boundary of columns 1 and 2 belongs to column 1";
    EXPECT_EQ(vd::HeaderItemHitTest(widths, 81), 2);
    EXPECT_EQ(vd::HeaderItemHitTest(widths, 180), 3);
    EXPECT_EQ(vd::HeaderItemHitTest(widths, 181), -1);
    EXPECT_EQ(vd::HeaderItemHitTest({}, 0), -1);
    EXPECT_EQ(vd::ColumnsWidthBefore(widths, 2), 80);
    EXPECT_EQ(vd::ColumnsWidthBefore(widths, 99), 180) << "counts at most the columns there are";

    // Cell hits take grid coordinates and, unlike the header test above, exclude the far edge: x
    // 220 is 180 into the columns and gives kNoColumn. Rows work alike: y 37 is still row 0, y 38
    // is row 1. Above or below the rows, row is -1 but the column is still reported, so callers
    // must check row and header before using it.
    struct Case {
        const char* what;
        int offset, top, x, y, rows;
        int row, column;
        bool header;
    } cases[] = {
        {"row numbers of the first row", 0, 0, 5, 20, 10, 0, vd::kNumberColumn, false},
        {"first cell", 0, 0, 40, 37, 10, 0, 0, false},
        {"second row, second column", 0, 0, 95, 38, 10, 1, 1, false},
        {"right of the last column", 0, 0, 40 + 180, 40, 10, 1, vd::kNoColumn, false},
        {"the header band", 0, 0, 60, 19, 10, -1, 0, true},
        {"below the last row", 0, 0, 60, 20 + 10 * 18, 10, -1, 0, false},
        {"scrolled sideways by 60: x 40 is inside column 1", 60, 0, 40, 30, 10, 0, 1, false},
        {"scrolled down by 7 rows", 0, 7, 60, 20 + 18, 10, 8, 0, false},
    };
    for (const Case& c : cases) {
        vd::stTableGridGeometry g = Grid();
        g.offset = c.offset;
        g.topIndex = c.top;
        const vd::stGridHit hit = vd::GridHitTest(g, c.x, c.y, c.rows);
        EXPECT_EQ(hit.row, c.row) << c.what;
        EXPECT_EQ(hit.column, c.column) << c.what;
        EXPECT_EQ(hit.header, c.header) << c.what;
    }
}

TEST(TableGridGeometry, TheOffsetMovesOnlyAsFarAsAColumnNeedsToShow)
{
    // The width passed is that of the column area alone, as the number column plays no part:
    // column 2 ends at 160, and 160 - 100 gives 60.
    vd::stTableGridGeometry g = Grid();
    g.offset = 0;
    EXPECT_EQ(vd::OffsetToShowColumn(g, 1, 100), 0) << "already in view";
    EXPECT_EQ(vd::OffsetToShowColumn(g, 2, 100), 60) << "its right edge comes to the area's right edge";
    g.offset = 100;
    EXPECT_EQ(vd::OffsetToShowColumn(g, 0, 100), 0) << "its left edge comes to the area's left edge";
    g.offset = 0;
    // Aligning the right edge of this 80-pixel column would give 110 and hide its start, so the
    // left edge at 80 wins.
    EXPECT_EQ(vd::OffsetToShowColumn(g, 2, 50), 80) << "wider than the area: its left part shows";
    EXPECT_EQ(vd::OffsetToShowColumn(g, 9, 50), 0) << "no such column";
}

TEST(TableColumnWidths, BothSidesShareTheWiderOfTheirNeeds)
{
    // Each side gives its content width, its caption width and whether the caption comes from a
    // header row. A header-row caption adds 2 and counts towards the stored width (50 becomes 52).
    // A generated one adds 6 and counts towards the header only (40 becomes 46, 60 becomes 66). A
    // fixed width of -1 means none; any other replaces the header width and leaves the stored one
    // as measured.
    struct Case {
        const char* what;
        vd::stColumnSideWidth s1, s2;
        int fixed;
        int stored, header;
    } cases[] = {
        {"the wider content wins on both sides", {60, 10, false}, {90, 10, false}, -1, 90, 90},
        {"a one-sided column is as wide as the side with text", {0, 10, false}, {70, 10, false}, -1, 70, 70},
        {"a generated caption wider than the content widens the header only", {30, 40, false}, {30, 40, false}, -1,
         30, 46},
        {"a header-row caption counts as content", {30, 50, true}, {20, 0, true}, -1, 52, 52},
        {"a header row on one side, a generated caption on the other", {30, 50, true}, {20, 60, false}, -1, 52, 66},
        {"a fixed width overrides what the header shows", {300, 10, false}, {30, 10, false}, 77, 300, 77},
    };
    for (const Case& c : cases) {
        const vd::stColumnWidths got = vd::ColumnWidthsFor(c.s1, c.s2, c.fixed);
        EXPECT_EQ(got.stored, c.stored) << c.what;
        EXPECT_EQ(got.header, c.header) << c.what;
    }
    EXPECT_EQ(vd::FixedColumnWidth(true, 500, 400, 30, 20, 5), -1) << "automatic sizing: no fixed width";
    // The width of 400 gives 330 / 5 = 66 for each column; the 500 of the other grid would have
    // given 86, too wide for the narrower one.
    EXPECT_EQ(vd::FixedColumnWidth(false, 500, 400, 30, 20, 5), (400 - 50 - 20) / 5)
        << "the narrower grid decides";
    // A count of 0 has to be caught before the division, and it yields the same -1 that
    // ColumnWidthsFor takes as no fixed width.
    EXPECT_EQ(vd::FixedColumnWidth(false, 500, 400, 30, 20, 0), -1) << "no columns, no width";
}

} // namespace
