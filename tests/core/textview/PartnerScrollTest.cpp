// The partner pane's scroll in relation-lines mode: the block in view of a pane and how far the other pane of
// the pair moves, on a real compare whose rows are each side's own lines.
#include <gtest/gtest.h>

#include <string>

#include "support/ComparedTextPair.h"
#include "support/RelationLinesState.h"
#include "textview/PartnerScroll.h"

namespace {

std::string Lines(const char* prefix, int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

// 20 equal lines, then 10 lines on the left standing for 2 on the right, then 20 equal lines: the block is
// rows 20-29 on the left and rows 20-21 on the right.
class PartnerScroll : public testing::Test {
protected:
    PartnerScroll()
        : pair(Lines("c", 1, 20) + Lines("left ", 1, 10) + Lines("d", 1, 20),
               Lines("c", 1, 20) + Lines("right ", 1, 2) + Lines("d", 1, 20), true),
          s(RelationLinesState(pair))
    {
    }
    ComparedTextPair pair;
    vd::stTextPaneState s;
};

constexpr int kPage = 10;

TEST_F(PartnerScroll, EachSideListsItsOwnLines)
{
    ASSERT_TRUE(pair.compared);
    EXPECT_EQ(pair.session.front.GetVirtCount(0), pair.session.front.GetVirtCount(1) + 8u)
        << "the left has eight lines more, and no filler rows on the right";
}

TEST_F(PartnerScroll, BlockInViewAndPartnerShift)
{
    ASSERT_TRUE(pair.compared);
    EXPECT_EQ(vd::VisibleResult(s, 0, 15, kPage), 1);
    EXPECT_EQ(vd::VisibleResult(s, 1, 15, kPage), 1);
    vd::stTextPaneState aligned = s;
    aligned.relationLines = false;
    EXPECT_EQ(vd::VisibleResult(aligned, 0, 15, kPage), -1) << "only in relation-lines mode";

    struct Case {
        const char* name;
        int table, topLeft, topRight, up;
        bool known;
        int shift;
    } cases[] = {
        {"the left block spans pane 1's middle and the right one starts at pane 2's: pane 2 waits", 0, 17, 15, 1, true, 0},
        {"the right block starts below pane 2's middle: pane 2 brings it just below its middle", 0, 17, 5, 1, true, 9},
        {"scrolling up under the same block never moves pane 2 down", 0, 17, 5, -1, true, 0},
        {"the block below pane 1's middle: scrolling down brings the block starts level", 0, 12, 10, 1, true, 2},
        {"the same, scrolling up never moves the partner down", 0, 12, 10, -1, true, 0},
        {"pane 2 scrolled past its short block: pane 1 brings the block ends level", 1, 20, 18, 1, true, 6},
        {"the first block not yet on the scrolled page: the caller keeps the tops equal", 0, 0, 2, 1, false, 0},
    };
    for (const Case& c : cases) {
        int shift = 99;
        EXPECT_EQ(vd::ScrollFrames(s, c.table, c.topLeft, c.topRight, kPage, c.up, shift), c.known) << c.name;
        if (c.known) {
            EXPECT_EQ(shift, c.shift) << c.name;
        }
    }
}

TEST_F(PartnerScroll, WithoutABlockInViewThePartnerMovesAsFar)
{
    ASSERT_TRUE(pair.compared);
    // The page past the last block shows no block: the panes, level before, move together; panes left off
    // come level again by the ends of the block above.
    const int last = static_cast<int>(pair.session.front.GetVirtCount(1)) - kPage;
    ASSERT_EQ(vd::VisibleResult(s, 1, last, kPage), -1);
    int shift = 0;
    ASSERT_TRUE(vd::ScrollFrames(s, 1, last + 8 - 3, last, kPage, 3, shift));
    EXPECT_EQ(shift, 3);
    ASSERT_TRUE(vd::ScrollFrames(s, 1, last - 3, last, kPage, 3, shift));
    EXPECT_EQ(shift, 11);
    vd::stTextPaneState noPair = s;
    noPair.result12 = nullptr;
    EXPECT_FALSE(vd::ScrollFrames(noPair, 0, 0, 0, kPage, 1, shift)) << "no blocks to follow";
}

TEST(PartnerScrollOneSided, BesideABlockOnOneSideOnlyTheRowsStandLevel)
{
    // Three lines on one side only, in the middle (20 equal lines above, 20 below) or at the very start of the
    // file (40 equal lines below); the other pane's top after one pane scrolled by `up`. Level means both panes
    // show the same equal line at their tops.
    struct Case {
        const char* name;
        bool addedOnTheRight, atStart;
        int table, topLeft, topRight, up, partnerTop;
    } cases[] = {
        {"middle, lines only on the right, pane 1 scrolled down onto them", true, false, 0, 12, 11, 1, 12},
        {"middle, lines only on the right, pane 2 scrolled down onto them", true, false, 1, 11, 12, 1, 12},
        {"middle, lines only on the left, pane 1 scrolled down onto them", false, false, 0, 12, 11, 1, 12},
        {"middle, lines only on the left, pane 2 scrolled down onto them", false, false, 1, 11, 12, 1, 12},
        // At the start the empty side's gap lies above its first row.
        {"start, lines only on the right, pane 1 leaves its first row", true, true, 0, 1, 0, 1, 4},
        {"start, lines only on the right, pane 1 back at its first row", true, true, 0, 0, 4, -1, 3},
        {"start, lines only on the right, pane 1 far down, the panes off", true, true, 0, 20, 19, 1, 23},
        {"start, lines only on the right, pane 2 scrolled past them", true, true, 1, 0, 3, 1, 0},
        {"start, lines only on the right, pane 2 further down", true, true, 1, 0, 4, 1, 1},
        {"start, lines only on the left, pane 2 leaves its first row", false, true, 1, 0, 1, 1, 4},
        {"start, lines only on the left, pane 2 far down, the panes off", false, true, 1, 19, 20, 1, 23},
        {"start, lines only on the left, pane 1 scrolled past them", false, true, 0, 3, 0, 1, 0},
        {"start, lines only on the left, pane 1 further down", false, true, 0, 4, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string equal = c.atStart ? std::string() : Lines("c", 1, 20);
        const std::string tail = Lines("d", 1, c.atStart ? 40 : 20), own = Lines("own ", 1, 3);
        ComparedTextPair pair(c.addedOnTheRight ? equal + tail : equal + own + tail,
                              c.addedOnTheRight ? equal + own + tail : equal + tail, true);
        ASSERT_TRUE(pair.compared);
        const vd::stTextPaneState s = RelationLinesState(pair);
        int shift = 0;
        ASSERT_TRUE(vd::ScrollFrames(s, c.table, c.topLeft, c.topRight, kPage, c.up, shift));
        EXPECT_EQ((c.table == 0 ? c.topRight : c.topLeft) + shift, c.partnerTop);
    }
}

TEST(PartnerScrollOneSided, AGapAboveTheFirstRowIsInViewAtTheTop)
{
    // Lines only on the right at the start: pane 1's first row stands just below the gap.
    ComparedTextPair pair(Lines("d", 1, 40), Lines("own ", 1, 3) + Lines("d", 1, 40), true);
    ASSERT_TRUE(pair.compared);
    const vd::stTextPaneState s = RelationLinesState(pair);
    EXPECT_EQ(vd::VisibleResult(s, 0, 0, kPage), 1);
    EXPECT_EQ(vd::VisibleResult(s, 0, 1, kPage), -1);
    EXPECT_EQ(vd::VisibleResult(s, 1, 0, kPage), 1);
}

} // namespace
