// The horizontal scroll ranges of the panes and of the line-detail pane.
#include <gtest/gtest.h>

#include "textview/HScrollRange.h"

namespace {

vd::stHScrollInput TwoWay(int longest1, int longest2)
{
    vd::stHScrollInput in;
    in.longest1_12 = longest1;
    in.longest2_12 = longest2;
    in.file1 = in.file2 = true;
    in.charWidth = 8;
    in.clientWidth[0] = in.clientWidth[1] = in.clientWidth[2] = 500;
    in.gutterWidth = 40;
    in.vScrollWidth = 15;
    return in;
}

} // namespace

TEST(HScrollRange, TwoPanesShareTheLongestLineAndPageByTheirTextRoom)
{
    vd::stHScrollInput in = TwoWay(90, 300);
    in.clientWidth[1] = 700;
    const vd::stHScrollRanges r = vd::ComputeHScrollRanges(in);
    // Both panes scroll over the longest line of the pair, whichever file holds it.
    EXPECT_EQ(r.pane[0].max, 300);
    EXPECT_EQ(r.pane[1].max, 300);
    EXPECT_EQ(r.pane[0].page, (500 - 40 - 15) / 8);
    EXPECT_EQ(r.pane[1].page, (700 - 40 - 15) / 8);
    EXPECT_TRUE(r.pane[0].used && r.pane[1].used);
    EXPECT_FALSE(r.pane[2].used);
    // The line-detail bar covers the same line with the widest page.
    EXPECT_TRUE(r.lineDetail.used);
    EXPECT_EQ(r.lineDetail.max, 300);
    EXPECT_EQ(r.lineDetail.page, r.pane[1].page);
}

TEST(HScrollRange, PagesWithoutAMeasuredFont)
{
    struct Case {
        int longest;
        int page;
    } cases[] = {{150, 7}, {200, 10}, {201, 2}, {10, 0}};
    for (const Case& c : cases) {
        vd::stHScrollInput in = TwoWay(c.longest, 0);
        in.charWidth = 0;
        const vd::stHScrollRanges r = vd::ComputeHScrollRanges(in);
        EXPECT_EQ(r.pane[0].page, c.page) << "longest line " << c.longest;
        EXPECT_EQ(r.pane[0].max, c.longest);
    }
}

TEST(HScrollRange, ThreeWayTakesEveryFileAndThePaneThreeIsOnePageLonger)
{
    vd::stHScrollInput in = TwoWay(50, 60);
    in.threeWay = true;
    in.file3 = true;
    in.longest2_23 = 60;
    in.longest3_23 = 400;
    vd::stHScrollRanges r = vd::ComputeHScrollRanges(in);
    EXPECT_EQ(r.pane[0].max, 400);
    EXPECT_EQ(r.pane[1].max, 400);
    ASSERT_TRUE(r.pane[2].used);
    EXPECT_EQ(r.pane[2].max, 400 + r.pane[2].page);

    // Without its third file a three-way session ranges over pair 1-2 only and leaves pane 3 unused.
    in.file3 = false;
    r = vd::ComputeHScrollRanges(in);
    EXPECT_EQ(r.pane[0].max, 60);
    EXPECT_FALSE(r.pane[2].used);
}

TEST(HScrollRange, NoFileLeavesEveryBarUnused)
{
    vd::stHScrollInput in = TwoWay(80, 80);
    in.file1 = in.file2 = false;
    const vd::stHScrollRanges r = vd::ComputeHScrollRanges(in);
    EXPECT_FALSE(r.pane[0].used || r.pane[1].used || r.lineDetail.used);

    // A narrow pane gets no negative page.
    in = TwoWay(80, 80);
    in.clientWidth[0] = 10;
    EXPECT_EQ(vd::ComputeHScrollRanges(in).pane[0].page, 0);
}
