// The list's scroll arithmetic: ranges with the ruler row, one-row lists, hit tests and bringing rows into view.
#include <gtest/gtest.h>

#include "textview/ListScrollMath.h"

using vd::stListGeometry;

// With 100 rows, 20 to a page and a ruler, the range is 100 + 1 = 101 and the page 20 + 1 = 21.
// Ten rows do not overflow, so the range stays 10 and the page is 0. A one-row view uses its
// count, 7, for both.
TEST(ListScrollMath, RangesAndCounts)
{
    struct Case {
        const char* name;
        stListGeometry g;
        int count;
        bool addRuler;
        int range;
        unsigned page;
        int countWithRuler, countWithout;
    } cases[] = {
        {"ruler row added when rows overflow", {18, 20, 14, false}, 100, true, 101, 21, 100, 101},
        {"no ruler row for a short list", {18, 20, 14, false}, 10, true, 10, 0, 9, 10},
        {"ruler not asked for", {18, 20, 14, false}, 100, false, 100, 21, 99, 100},
        {"no ruler shown", {18, 20, 0, false}, 100, true, 100, 21, 100, 100},
        {"bottom line view", {18, 1, 0, true}, 7, true, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        tagSCROLLINFO info;
        vd::ItemCountRange(c.g, c.count, c.addRuler, info);
        EXPECT_EQ(info.nMax, c.range) << c.name;
        EXPECT_EQ(info.nPage, c.page) << c.name;
        // This reads the range that ItemCountRange has just filled in, so the order matters.
        // Passing true takes the ruler row off again, 101 - 1 = 100, but takes nothing off when
        // the geometry has no ruler.
        EXPECT_EQ(vd::ItemCountFromRange(c.g, info, c.count, true), c.countWithRuler) << c.name;
        EXPECT_EQ(vd::ItemCountFromRange(c.g, info, c.count, false), c.countWithout) << c.name;
    }
}

TEST(ListScrollMath, PagesAndHits)
{
    // 370 / 18 gives 20 whole rows and the rest is dropped. A row height of 0 must give 0 rows
    // instead of a division by zero.
    EXPECT_EQ(vd::CountPerPage({18, 0, 0, false}, 370), 20);
    EXPECT_EQ(vd::CountPerPage({0, 0, 0, false}, 370), 0) << "no font yet";
    EXPECT_EQ(vd::CountPerPage({18, 0, 0, true}, 370), 1) << "bottom line views";

    // Rows start below the 14 pixels of the ruler: y 14 is the first pixel of the top row, and y
    // 32 = 14 + 18 the first of the row after it, 5 + 1 = 6.
    const stListGeometry g{18, 20, 14, false};
    struct Case {
        int y, top;
        int row;
    } cases[] = {
        {0, 0, 0},    // inside the ruler band: the top row
        {13, 5, 5},
        {14, 5, 5},
        {32, 5, 6},
        {5000, 5, 99}, // below the last row: the last row
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::HitTestRow(g, c.y, c.top, 100), c.row) << c.y;
    EXPECT_EQ(vd::HitTestRow({0, 0, 0, false}, 40, 0, 100), -1);
}

// The result is the new top row, or -1 to stay. Centring puts the row half a page below the top,
// 15 - 10 = 5, and 3 - 10 is raised to 0. Flag 4 wins over centring and puts the row itself on
// top. A row past the range is cut to nMax, so 150 becomes 100.
TEST(ListScrollMath, EnsureVisible)
{
    const stListGeometry g{18, 20, 0, false};
    tagSCROLLINFO info;
    info.nMax = 100;
    struct Case {
        const char* name;
        int top, item, center, flag;
        int newTop; // -1: nothing moves
    } cases[] = {
        {"visible row stays", 10, 15, 0, 0, -1},
        {"partly shown last row counts as visible", 10, 30, 0, 0, -1},
        {"row below the page", 10, 45, 0, 0, 45},
        {"centred visible row", 10, 15, 1, 0, 5},
        {"row already at the centre", 10, 20, 1, 0, -1},
        {"top mode", 10, 15, 1, 4, 15},
        {"top mode on the top row", 10, 10, 1, 4, -1},
        {"centring near the start stops at 0", 10, 3, 1, 0, 0},
        {"beyond the range", 0, 150, 0, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::EnsureVisibleTop(g, info, c.top, c.item, c.center, c.flag), c.newTop) << c.name;
}

// A page of 300 from row 100 shows rows 100 to 399. A range ending at 414 needs top 414 - 300 + 1
// = 115. When the whole range cannot fit, as with 30 rows on a page of 20, its first row wins.
TEST(ListScrollMath, TopThatShowsARangeOfRows)
{
    struct Case {
        const char* name;
        int top, page, first, last;
        int expected;
    } cases[] = {
        {"range already on the page stays", 100, 300, 150, 174, 100},
        {"range at the page's last row stays", 100, 300, 375, 399, 100},
        {"range below the page: its last row comes to the bottom", 100, 300, 390, 414, 115},
        {"range above the page: its first row comes to the top", 100, 300, 40, 64, 40},
        {"range straddling the top", 100, 300, 90, 114, 90},
        {"range taller than the page: first row on top", 0, 20, 50, 79, 50},
        {"never above row 0", 5, 300, -3, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::TopShowingRows(c.top, c.page, c.first, c.last), c.expected) << c.name;
}
