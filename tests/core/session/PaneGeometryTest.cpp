// The text panes' shares when one is maximised or all restored, and the split a dragged relation pane moves.
#include <gtest/gtest.h>

#include "session/PaneGeometry.h"

namespace {

vd::stPaneFrame Frame(bool vertical, bool threeWay)
{
    vd::stPaneFrame f;
    f.width = 1000;
    f.height = 800;
    f.vertical = vertical;
    f.threeWay = threeWay;
    f.relWidth = 17;
    f.barHeight = 30;
    return f;
}

TEST(TextPaneShares, MaximisedAndRestoredPanesShareTheFreeSpace)
{
    struct Case {
        const char* name;
        bool vertical, threeWay;
        int frame;
        bool restore;
        std::array<int, 3> sizes; // along the layout's axis; -1 where the pane is not resized
    };
    const Case cases[] = {
        // 0.7 and 0.3 of 1000 - 17 side by side, of 800 - (17 + 30) one above the other.
        {"second of two, side by side", true, false, 2, false, {294, 688, -1}},
        {"first of two, one above the other", false, false, 1, false, {527, 225, -1}},
        // Two relation panes and two bars in three-way sessions: 1000 - 34.
        {"third of three, side by side", true, true, 3, false, {144, 144, 676}},
        {"three restored", true, true, 1, true, {289, 289, 289}},
        {"two restored", true, false, 2, true, {491, 491, -1}},
    };
    for (const Case& c : cases) {
        const vd::stPaneShares s = vd::TextPaneShares(Frame(c.vertical, c.threeWay), c.frame, c.restore);
        for (int i = 0; i < 3; ++i) {
            const vd::stFixedSize& p = s.panes[static_cast<std::size_t>(i)];
            EXPECT_EQ(s.resized[static_cast<std::size_t>(i)], c.sizes[static_cast<std::size_t>(i)] >= 0)
                << c.name << " pane " << i + 1;
            if (c.sizes[static_cast<std::size_t>(i)] < 0)
                continue;
            EXPECT_EQ(c.vertical ? p.width : p.height, c.sizes[static_cast<std::size_t>(i)]) << c.name << " pane " << i + 1;
            EXPECT_EQ(c.vertical ? p.height : p.width, -1) << c.name << " pane " << i + 1 << " keeps the other axis free";
        }
    }
}

TEST(TextPaneShares, BarsFollowThePanesOnlySideBySide)
{
    const vd::stPaneShares side = vd::TextPaneShares(Frame(true, false), 1, false);
    // The maximised pane's bar leaves room for the go tool.
    EXPECT_EQ(side.bars[0].width, static_cast<int>((1000 - 30) * 0.7) - 10);
    EXPECT_EQ(side.bars[1].width, static_cast<int>((1000 - 30) * 0.3));
    EXPECT_EQ(side.bars[0].height, 30);
    const vd::stPaneShares above = vd::TextPaneShares(Frame(false, false), 1, false);
    EXPECT_FALSE(above.barResized[0]);
    EXPECT_FALSE(above.barResized[1]);
}

TEST(TextPaneShares, AMissingPaneResizesNothing)
{
    for (int frame : {3, 0, 4}) {
        const vd::stPaneShares s = vd::TextPaneShares(Frame(true, false), frame, false);
        EXPECT_FALSE(s.resized[0] || s.resized[1] || s.resized[2]) << frame;
    }
}

TEST(MoveSplit, PanesGrowAndShrinkWithinTheirShares)
{
    struct Case {
        const char* name;
        int a, b, delta;
        bool threeWay, bothGrow;
        int wantA, wantB;
    };
    const Case cases[] = {
        {"to the right", 400, 400, 50, false, false, 450, 350},
        {"to the left", 400, 400, -120, false, false, 280, 520},
        {"past the far edge stops at 90 %", 400, 400, 700, false, false, 900, 10},
        {"a three-way pane keeps 5 %", 300, 300, -290, true, false, 50, 590},
        {"the Git pane grows both upper panes", 300, 300, 40, false, true, 340, 340},
    };
    for (const Case& c : cases) {
        const vd::stSplitMove m = vd::MoveSplit(c.a, c.b, c.delta, 1000, c.threeWay, c.bothGrow);
        EXPECT_EQ(m.a, c.wantA) << c.name;
        EXPECT_EQ(m.b, c.wantB) << c.name;
    }
}

TEST(SidePaneLimits, EveryPaneKeepsASmallShareAndTakesAtMostNineTenths)
{
    struct Case {
        const char* name;
        int width, height;
        bool threeWay;
        int leastW, leastH, mostW, mostH;
    };
    const Case cases[] = {
        {"two panes", 1000, 600, false, 10, 6, 900, 540},
        {"three panes", 1000, 600, true, 50, 30, 900, 540},
        {"fractions are cut", 1279, 999, true, 63, 49, 1151, 899},
        {"a frame not laid out yet", 0, 0, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const vd::stPaneLimits l = vd::SidePaneLimits(c.width, c.height, c.threeWay);
        EXPECT_EQ(l.least.width, c.leastW) << c.name;
        EXPECT_EQ(l.least.height, c.leastH) << c.name;
        EXPECT_EQ(l.most.width, c.mostW) << c.name;
        EXPECT_EQ(l.most.height, c.mostH) << c.name;
    }
}

} // namespace
