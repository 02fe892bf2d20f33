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
    // The page past the last block shows no block: both panes move together.
    const int last = static_cast<int>(pair.session.front.GetVirtCount(1)) - kPage;
    ASSERT_EQ(vd::VisibleResult(s, 1, last, kPage), -1);
    int shift = 0;
    ASSERT_TRUE(vd::ScrollFrames(s, 1, last + 8, last, kPage, 3, shift));
    EXPECT_EQ(shift, 3);
    vd::stTextPaneState noPair = s;
    noPair.result12 = nullptr;
    EXPECT_FALSE(vd::ScrollFrames(noPair, 0, 0, 0, kPage, 1, shift)) << "no blocks to follow";
}

TEST(PartnerScrollOneSided, AboveABlockOnOneSideOnlyTheRowsStandLevel)
{
    // 20 equal lines, 3 lines on one side only, 20 equal lines: just above the gap both panes show the same line.
    struct Case {
        const char* name;
        bool addedOnTheRight;
        int table, topLeft, topRight;
    } cases[] = {
        {"lines only on the right, pane 1 scrolled down onto them", true, 0, 12, 11},
        {"lines only on the left, pane 2 scrolled down onto them", false, 1, 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string equal = Lines("c", 1, 20), tail = Lines("d", 1, 20), own = Lines("own ", 1, 3);
        ComparedTextPair pair(c.addedOnTheRight ? equal + tail : equal + own + tail,
                              c.addedOnTheRight ? equal + own + tail : equal + tail, true);
        ASSERT_TRUE(pair.compared);
        const vd::stTextPaneState s = RelationLinesState(pair);
        const bool leftRole = c.table == 0;
        ASSERT_EQ(vd::VisibleResult(s, c.table, leftRole ? c.topLeft : c.topRight, kPage), 1);
        int shift = 0;
        ASSERT_TRUE(vd::ScrollFrames(s, c.table, c.topLeft, c.topRight, kPage, 1, shift));
        EXPECT_EQ((leftRole ? c.topRight : c.topLeft) + shift, 12) << "the partner takes the same top row";
    }
}

} // namespace
