// The hex view's scroll arithmetic: every vertical move from a known page, refused moves, the wheel's least
// step, keys at the ends, centring a row, and the rows a paint covers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "textview/BinaryViewScroll.h"

namespace {

using vd::BinaryScroll;
using vd::BinaryViewScroll;

// Rows of 10 pixels in a 200-pixel view (20 rows a page) over `count` rows, the page at first..last.
BinaryViewScroll View(std::int64_t count, std::int64_t first, std::int64_t last)
{
    BinaryViewScroll v;
    v.SetItemCount(count);
    v.Layout(8, 10, 200);
    v.ScrollVert(BinaryScroll::Top, 0);
    while (v.First() < first)
        v.ScrollVert(BinaryScroll::LineDown, 0);
    EXPECT_EQ(v.First(), first);
    EXPECT_EQ(v.Last(), last);
    return v;
}

} // namespace

TEST(BinaryViewScroll, VerticalMovesFromAPage)
{
    struct Case {
        const char* name;
        std::int64_t count, first, last;
        BinaryScroll type;
        std::int64_t thumb;
        bool moved;
        std::int64_t newFirst, newLast;
    } const cases[] = {
        {"line up", 1000, 50, 70, BinaryScroll::LineUp, 0, true, 49, 69},
        {"line up at the top", 1000, 0, 20, BinaryScroll::LineUp, 0, false, 0, 20},
        {"line down", 1000, 50, 70, BinaryScroll::LineDown, 0, true, 51, 71},
        {"line down at the end", 1000, 980, 1000, BinaryScroll::LineDown, 0, false, 980, 1000},
        {"top", 1000, 50, 70, BinaryScroll::Top, 0, true, 0, 20},
        {"bottom", 1000, 50, 70, BinaryScroll::Bottom, 0, true, 980, 1000},
        {"bottom of a file that fits", 12, 0, 20, BinaryScroll::Bottom, 0, true, 0, 12},
        {"bottom of nothing", 0, 0, 20, BinaryScroll::Bottom, 0, false, 0, 20},
        {"page up", 1000, 50, 70, BinaryScroll::PageUp, 0, true, 30, 50},
        {"page up near the top", 1000, 10, 30, BinaryScroll::PageUp, 0, true, 0, 20},
        {"page down", 1000, 50, 70, BinaryScroll::PageDown, 0, true, 70, 90},
        {"page down at the end", 1000, 975, 995, BinaryScroll::PageDown, 0, true, 980, 1000},
        {"thumb", 1000, 50, 70, BinaryScroll::ThumbTrack, 500, true, 500, 520},
        {"thumb past the last page", 1000, 50, 70, BinaryScroll::ThumbRelease, 995, true, 980, 1000},
    };
    for (const Case& c : cases) {
        BinaryViewScroll v = View(c.count, c.first, c.last);
        EXPECT_EQ(v.ScrollVert(c.type, c.thumb), c.moved) << c.name;
        EXPECT_EQ(v.First(), c.newFirst) << c.name;
        EXPECT_EQ(v.Last(), c.newLast) << c.name;
    }
}

TEST(BinaryViewScroll, TheWheelMovesAtLeastTwentyRowsAndNotWhenAllFit)
{
    BinaryViewScroll v = View(1000, 100, 120);
    EXPECT_TRUE(v.WheelVertical(-120, 120, 3));
    EXPECT_EQ(v.First(), 120);
    EXPECT_TRUE(v.WheelVertical(120, 120, 3));
    EXPECT_EQ(v.First(), 100);
    EXPECT_TRUE(v.WheelVertical(-1, 120, 3)); // rounds to no rows, still moves 20
    EXPECT_EQ(v.First(), 120);
    // Short of a wheel step from the end, the wheel stops at End's page: the last row whole at the foot.
    BinaryViewScroll nearEnd = View(1000, 975, 995), atEnd = View(1000, 975, 995);
    EXPECT_TRUE(nearEnd.WheelVertical(-120, 120, 3));
    atEnd.ScrollVert(BinaryScroll::Bottom, 0);
    EXPECT_EQ(nearEnd.First(), atEnd.First());
    EXPECT_EQ(nearEnd.Last(), atEnd.Last());
    EXPECT_TRUE(nearEnd.WheelVertical(-120, 120, 3)) << "at the end, the wheel keeps the page";
    EXPECT_EQ(nearEnd.First(), 980);
    EXPECT_EQ(nearEnd.Last(), 1000);
    BinaryViewScroll nearTop = View(1000, 10, 30);
    EXPECT_TRUE(nearTop.WheelVertical(120, 120, 3));
    EXPECT_EQ(nearTop.First(), 0);
    BinaryViewScroll fits = View(15, 0, 20);
    EXPECT_FALSE(fits.WheelVertical(-120, 120, 3));
    EXPECT_EQ(fits.First(), 0);
}

TEST(BinaryViewScroll, KeysMoveTheHighlightAndStopAtTheEnds)
{
    BinaryViewScroll v = View(30, 0, 20);
    EXPECT_TRUE(v.KeyDown()); // from none to row 0
    EXPECT_EQ(v.Selected(), 0);
    v.KeyUp();
    EXPECT_EQ(v.Selected(), 0) << "up on row 0 keeps row 0";
    v.SetSelected(19);
    EXPECT_TRUE(v.KeyDown());
    EXPECT_EQ(v.Selected(), 20);
    EXPECT_EQ(v.First(), 1) << "the highlight reached the bottom row: one line down";
    v.SetSelected(29);
    EXPECT_FALSE(v.KeyDown()) << "down on the last row does nothing";
    EXPECT_EQ(v.Selected(), 29);
    EXPECT_EQ(v.RowAt(35), 4);
}

TEST(BinaryViewScroll, ARowIsBroughtToTheMiddleOfThePage)
{
    std::int64_t by = 0;
    BinaryViewScroll v = View(1000, 0, 20);
    EXPECT_TRUE(v.EnsureVisibleCenter(500, by));
    EXPECT_EQ(v.First(), 490);
    EXPECT_EQ(v.Last(), 510);
    EXPECT_EQ(by, -490);
    EXPECT_TRUE(v.EnsureVisibleCenter(100, by));
    EXPECT_EQ(v.First(), 90);
    EXPECT_EQ(by, 400);
    EXPECT_FALSE(v.EnsureVisibleCenter(-1, by));
    BinaryViewScroll top = View(1000, 0, 20);
    EXPECT_FALSE(top.EnsureVisibleCenter(3, by)) << "already on the first page";
    BinaryViewScroll end = View(1000, 980, 1000);
    EXPECT_TRUE(end.EnsureVisibleCenter(999, by)) << "a row on the page is only repainted";
    EXPECT_EQ(end.First(), 980);
    EXPECT_EQ(by, 0);
    EXPECT_FALSE(end.EnsureBinCtrlVisible(1000, by)) << "the page already ends at the last row";
}

TEST(BinaryViewScroll, APaintCoversThePageAndRecoversFromAGrownView)
{
    BinaryViewScroll none;
    none.Layout(8, 10, 200);
    EXPECT_EQ(none.PaintLast(), 0) << "no rows: nothing but the background";
    EXPECT_EQ(none.RowAt(15), -1) << "clicks do nothing before a row was painted";
    EXPECT_FALSE(none.ScrollVert(BinaryScroll::Bottom, 0));

    BinaryViewScroll v = View(1000, 0, 20);
    EXPECT_EQ(v.PaintLast(), 20);
    v.SetClientHeight(500); // 50 rows fit now
    EXPECT_EQ(v.PaintLast(), 50);
    BinaryViewScroll small;
    small.SetItemCount(5);
    small.Layout(8, 10, 200);
    EXPECT_EQ(small.PaintLast(), 5) << "the painter is asked for one past the last row";
    BinaryViewScroll noFont;
    noFont.SetItemCount(5);
    noFont.Layout(8, 0, 200);
    EXPECT_FALSE(noFont.ScrollVert(BinaryScroll::Top, 0));
    EXPECT_FALSE(noFont.WheelVertical(-120, 120, 3));
}

// A view that grows taller (the window made larger, its horizontal bar hidden) paints a page that fills it: from
// the same top row, or, at the file's end, pulled up so that no blank strip stays below the last row.
TEST(BinaryViewScroll, APaintFitsThePageToARoomGrownTaller)
{
    const struct {
        const char* name;
        std::int64_t first;     // from a page of 20 rows over 1000 rows, top row `first`
        bool toEnd;             // the thumb taken to the end instead
        int grownTo;            // the client height the paint has
        std::int64_t newFirst, painted;
    } cases[] = {
        {"the same room", 50, false, 200, 50, 70},
        {"mid-file, taller by 15 rows", 50, false, 350, 50, 85},
        {"at the end, the same room", 0, true, 200, 980, 1000},
        {"at the end, taller by a row", 0, true, 210, 979, 1000},
        {"at the end, taller by half a row", 0, true, 205, 980, 1000},
        {"at the end, taller than the file", 0, true, 20000, 0, 1000},
        {"near the end, taller by 30 rows", 975, false, 500, 950, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryViewScroll v = c.toEnd ? View(1000, 0, 20) : View(1000, c.first, c.first + 20);
        if (c.toEnd) {
            ASSERT_TRUE(v.ScrollVert(BinaryScroll::ThumbRelease, 1000));
        }
        v.SetClientHeight(c.grownTo);
        EXPECT_EQ(v.PaintLast(), c.painted);
        EXPECT_EQ(v.First(), c.newFirst);
        EXPECT_EQ(v.PaintLast(), c.painted) << "a second paint keeps the page";
        EXPECT_EQ(v.First(), c.newFirst);
    }
}

// A view made shorter (or grown and set back) ends its page where its room does, whether or not a paint came
// between: no row is left below the foot, Down scrolls at the last whole row, and centring uses the new page. A
// page at the file's end keeps the last row at the foot.
TEST(BinaryViewScroll, AViewShrunkEndsItsPageAtItsRoom)
{
    const struct {
        const char* name;
        int from, grownTo, to; // client heights: laid out, grown (0: not grown), then set back
        bool toEnd;
        bool paintBetween;
        std::int64_t first; // the top row once shrunk
    } cases[] = {
        {"40 rows to 15 mid-file", 400, 0, 150, false, false, 100},
        {"40 rows to 15, painted", 400, 0, 150, false, true, 100},
        {"at the end, 40 rows to 15", 400, 0, 150, true, false, 985},
        {"at the end, grown by 6 rows and set back", 320, 380, 320, true, true, 968},
        {"mid-file, grown by 6 rows and set back", 320, 380, 320, false, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryViewScroll v;
        v.SetItemCount(1000);
        v.Layout(8, 10, c.from);
        v.ShowFrom(c.toEnd ? 1000 : 100);
        if (c.grownTo) {
            v.SetClientHeight(c.grownTo);
            v.PaintLast();
        }
        v.SetClientHeight(c.to);
        if (c.paintBetween)
            v.PaintLast();
        const std::int64_t rows = c.to / 10;
        EXPECT_EQ(v.First(), c.first);
        EXPECT_EQ(v.Last() - v.First(), rows);
        EXPECT_EQ(v.PaintLast() - v.First(), rows) << "a paint keeps the page";
        EXPECT_EQ(v.ItemsPerPage(), rows) << "the bar's page";

        // Down from the last whole row scrolls by one; at the end that row is the file's last.
        v.SetSelected(v.First() + rows - 1);
        EXPECT_EQ(v.KeyDown(), !c.toEnd);
        EXPECT_EQ(v.First(), c.toEnd ? c.first : c.first + 1);

        std::int64_t moved = 0;
        ASSERT_TRUE(v.EnsureVisibleCenter(500, moved));
        EXPECT_LE(v.First(), 500);
        EXPECT_GT(v.First() + rows, 500) << "row 500 on the page";
        EXPECT_LE(std::llabs(500 - (v.First() + rows / 2)), 1) << "about the middle, from " << v.First();
    }
}

// A view laid out again (another layout) goes back to the rows it showed with a whole page, which later paints
// keep; a top past the last page's shows the last page.
TEST(BinaryViewScroll, AViewLaidOutAgainShowsAPageFromItsTopRow)
{
    const struct {
        const char* name;
        std::int64_t top, first, last;
    } cases[] = {
        {"mid-file", 500, 500, 520},
        {"past the last page's top", 995, 980, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryViewScroll v;
        v.SetItemCount(1000);
        v.Layout(8, 10, 200);
        v.ShowFrom(c.top);
        EXPECT_EQ(v.First(), c.first);
        EXPECT_EQ(v.Last(), c.last);
        for (int paint = 0; paint < 2; ++paint) {
            v.PaintLast();
            EXPECT_EQ(v.First(), c.first) << "paint " << paint;
        }
    }
}

TEST(BinaryViewScroll, HorizontalStepsStopAtTheEdges)
{
    BinaryViewScroll v;
    v.Layout(8, 10, 200);
    EXPECT_FALSE(v.ScrollHorz(BinaryScroll::LineUp, 0, 0, 300, 600));
    EXPECT_TRUE(v.ScrollHorz(BinaryScroll::LineDown, 0, 0, 300, 600));
    EXPECT_EQ(v.LastX(), -8);
    EXPECT_EQ(v.HorzStep(), 1);
    EXPECT_FALSE(v.ScrollHorz(BinaryScroll::LineDown, 0, 300, 300, 600));
    EXPECT_TRUE(v.ScrollHorz(BinaryScroll::ThumbTrack, 80, 0, 300, 600));
    EXPECT_EQ(v.LastX(), -80);
    EXPECT_EQ(v.HorzStep(), 11);
    EXPECT_TRUE(v.ScrollHorz(BinaryScroll::LineUp, 0, 80, 300, 600));
    EXPECT_EQ(v.LastX(), -72);
    EXPECT_EQ(v.HorzStep(), 10);
    // Dragged to between two characters, the rows step back to their start and no further.
    EXPECT_TRUE(v.ScrollHorz(BinaryScroll::ThumbTrack, 13, 0, 300, 600));
    EXPECT_TRUE(v.ScrollHorz(BinaryScroll::LineUp, 0, 13, 300, 600));
    EXPECT_EQ(v.LastX(), -5);
    EXPECT_TRUE(v.ScrollHorz(BinaryScroll::LineUp, 0, 5, 300, 600));
    EXPECT_EQ(v.LastX(), 0);
    EXPECT_FALSE(v.ScrollHorz(BinaryScroll::LineUp, 0, 0, 300, 600));
}

// Rows 600 wide dragged to 300 (their end in a 300-pixel view); the room then changes. Rows past the new end
// stand at it, and get their place back when the room narrows again (a bar shown in passing); a step goes from
// where they stand.
TEST(BinaryViewScroll, RowsPastTheirEndStandAtItAndKeepTheirPlace)
{
    const struct {
        const char* name;
        int end;
        bool moved;
        int shown;
    } cases[] = {
        {"the same room", 300, false, -300},
        {"a room wider by 40", 260, true, -260},
        {"a room the rows fit", -20, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryViewScroll v;
        v.Layout(8, 10, 200);
        ASSERT_FALSE(v.SetHorzEnd(300));
        ASSERT_TRUE(v.ScrollHorz(BinaryScroll::ThumbRelease, 300, 0, 300, 600));
        EXPECT_EQ(v.SetHorzEnd(c.end), c.moved);
        EXPECT_EQ(v.LastX(), c.shown);
        EXPECT_EQ(v.SetHorzEnd(300), c.moved) << "the room as it was";
        EXPECT_EQ(v.LastX(), -300);
        v.SetHorzEnd(c.end);
        if (c.shown < 0) {
            ASSERT_TRUE(v.ScrollHorz(BinaryScroll::LineUp, 0, -c.shown, 300 + 300 - c.end, 600));
            EXPECT_EQ(v.LastX(), c.shown + 8) << "a step left from where the rows stand";
        }
    }
}

// The bar after a step stands where the rows do, within a character, however the end held them back and let
// them go again: rows 616 wide in a 295-pixel view dragged to their end, the room widened by 60 and narrowed
// back, then one step left.
TEST(BinaryViewScroll, AStepAfterTheEndMovedTheRowsPutsTheBarWhereTheyStand)
{
    const struct {
        const char* name;
        int end; // the end the room has before the step
    } cases[] = {{"held back by a wider room", 261}, {"back at the kept place", 321}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryViewScroll v;
        v.Layout(8, 10, 200);
        v.SetHorzEnd(321);
        ASSERT_TRUE(v.ScrollHorz(BinaryScroll::ThumbRelease, 321, 0, 295, 616));
        ASSERT_TRUE(v.SetHorzEnd(261));
        v.SetHorzEnd(c.end);
        const int page = 616 - c.end;
        ASSERT_TRUE(v.ScrollHorz(BinaryScroll::LineUp, 0, -v.LastX(), page, 616));
        EXPECT_EQ(v.LastX(), -(c.end - 8));
        EXPECT_NEAR(v.HorzStep() * 8, -v.LastX(), 7) << "the bar's place after the step";
    }
}

namespace {

// The vertical bar counts in int: a view of more rows than that still has a bar that reaches every row, and a
// view of fewer keeps one bar unit per row.
TEST(BinaryViewScroll, TheBarReachesEveryRowOfAViewTooLongForAnInt)
{
    const struct {
        std::int64_t rows;
        std::int64_t perUnit;
    } cases[] = {{1000, 1}, {BinaryViewScroll::kBarUnits - 1, 1}, {2'684'354'560, 3}, {std::int64_t{1} << 40, 1025}};
    for (const auto& c : cases) {
        BinaryViewScroll v;
        v.SetItemCount(c.rows);
        v.Layout(8, 10, 200);
        EXPECT_EQ(v.RowsPerBarUnit(), c.perUnit) << c.rows;
        const int range = v.BarOf(v.Count());
        EXPECT_GT(range, 0) << c.rows;
        EXPECT_LE(range, BinaryViewScroll::kBarUnits) << c.rows;
        EXPECT_GE(v.BarPage(), 1) << c.rows;
        // A row far down maps to a bar position and back to a row within one unit of it.
        const std::int64_t row = c.rows - c.rows / 7;
        EXPECT_LE(row - v.RowOfBar(v.BarOf(row)), c.perUnit - 1) << c.rows;
        // The thumb dragged to the end of the bar, where the toolkit puts it (its range less a page), shows the
        // last page.
        ASSERT_TRUE(v.ScrollVert(BinaryScroll::ThumbRelease, v.RowOfBar(range - v.BarPage()))) << c.rows;
        EXPECT_EQ(v.Last(), c.rows) << c.rows;
        EXPECT_EQ(v.First(), c.rows - 20) << c.rows;
    }
}

} // namespace
