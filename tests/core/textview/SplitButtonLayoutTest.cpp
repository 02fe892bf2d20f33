// The merge buttons of a relation pane: which buttons a session shows, the picture of each in either
// orientation, where they stand on upright and lying strips, and the arrow pictures themselves.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "foundation/compare/CompareMode.h"
#include "textview/MergeArrows.h"
#include "textview/SplitButtonLayout.h"

namespace {

using vd::SplitButtonStyle;

constexpr int kNotMoved = -1;

TEST(SplitButtonLayout, StyleFollowsTheSessionKindTheMergeModeAndTheStrip)
{
    struct Case {
        int mode;
        bool lineMode, wanted, rightStrip;
        SplitButtonStyle style;
    };
    const Case cases[] = {
        {VD_MODE_TEXT, false, true, false, SplitButtonStyle::Text},
        {VD_MODE_TEXT, true, true, false, SplitButtonStyle::TextLines},
        {VD_MODE_TEXT, false, true, true, SplitButtonStyle::None}, // a two-way session has no second strip
        {VD_MODE_TEXT_3WAY, false, true, true, SplitButtonStyle::Text},
        {VD_MODE_TEXT_3WAY, true, true, true, SplitButtonStyle::TextLines},
        {VD_MODE_TEXT_3WAY, true, true, false, SplitButtonStyle::TextLines},
        {VD_MODE_TABLE, false, true, false, SplitButtonStyle::Table},
        {VD_MODE_TABLE, false, true, true, SplitButtonStyle::None},
        {VD_MODE_GIT, false, true, false, SplitButtonStyle::None},
        {VD_MODE_FOLDER, false, true, false, SplitButtonStyle::None},
        {VD_MODE_TEXT, true, false, false, SplitButtonStyle::None}, // buttons not wanted at all
        {VD_MODE_TABLE, false, false, false, SplitButtonStyle::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::SplitButtonStyleFor(c.mode, c.lineMode, c.wanted, c.rightStrip), c.style)
            << "mode " << c.mode << " lines " << c.lineMode << " wanted " << c.wanted << " right " << c.rightStrip;
}

TEST(SplitButtonLayout, IdsNameASlotOfOneStripAndEachSlotItsPicture)
{
    struct IdCase {
        int id, slot;
        bool right;
    };
    const IdCase ids[] = {{1147, -1, false}, {1148, vd::kSplitLTRB, false}, {1149, vd::kSplitLTRD, false},
                          {1152, vd::kSplitRTLD, false}, {1153, vd::kSplitRTLA, false}, {1154, vd::kSplitLTRB, true},
                          {1158, vd::kSplitRTLD, true}, {1159, vd::kSplitRTLA, true}, {1160, -1, false}};
    for (const IdCase& c : ids) {
        EXPECT_EQ(vd::SplitButtonSlotOfId(c.id), c.slot) << c.id;
        EXPECT_EQ(vd::IsRightStripButtonId(c.id), c.right) << c.id;
    }
    // Slot by slot: the picture with the panes side by side, and one above the other.
    const int pictures[vd::kSplitButtonsPerStrip][2] = {{4, 4}, {0, 2}, {5, 5}, {6, 6}, {1, 3}, {7, 7}};
    for (int slot = 0; slot < vd::kSplitButtonsPerStrip; ++slot) {
        EXPECT_EQ(vd::SplitButtonIcon(slot, true), pictures[slot][0]) << slot;
        EXPECT_EQ(vd::SplitButtonIcon(slot, false), pictures[slot][1]) << slot;
    }
}

TEST(SplitButtonLayout, ButtonsStandAroundTheMiddleOfTheStrip)
{
    // Positions along the strip per slot (LTRB, LTRD, LTRA, RTLB, RTLD, RTLA); the other axis is centred.
    struct Case {
        const char* name;
        int width, height;
        bool sideBySide;
        SplitButtonStyle style;
        int across;
        std::array<int, vd::kSplitButtonsPerStrip> along;
    };
    // Buttons 13 square; gaps 2 along an upright strip and 10 along a lying one.
    constexpr int n = kNotMoved;
    const Case cases[] = {
        {"upright text", 13, 400, true, SplitButtonStyle::Text, 0, {n, 185, n, n, 202, n}},
        {"upright lines", 13, 400, true, SplitButtonStyle::TextLines, 0, {155, 170, 185, 202, 215, 230}},
        {"upright table", 13, 400, true, SplitButtonStyle::Table, 0, {159, 172, 185, 202, 215, 228}},
        {"wide upright text", 30, 401, true, SplitButtonStyle::Text, 8, {n, 185, n, n, 202, n}},
        {"lying text", 900, 13, false, SplitButtonStyle::Text, 0, {n, 427, n, n, 460, n}},
        {"lying lines", 900, 13, false, SplitButtonStyle::TextLines, 0, {381, 404, 427, 460, 473, 496}},
        {"lying table", 900, 20, false, SplitButtonStyle::Table, 3, {401, 414, 427, 460, 473, 486}},
        {"none", 13, 400, true, SplitButtonStyle::None, 0, {n, n, n, n, n, n}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vd::stSplitStrip strip;
        strip.width = c.width;
        strip.height = c.height;
        strip.buttonWidth = strip.buttonHeight = 13;
        strip.sideBySide = c.sideBySide;
        strip.style = c.style;
        strip.uprightGap = 2;
        strip.lyingGap = 10;
        const auto places = vd::PlaceSplitButtons(strip);
        for (std::size_t slot = 0; slot < places.size(); ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const vd::stSplitPlace& p = places[slot];
            EXPECT_EQ(p.moved, c.along[slot] != kNotMoved);
            if (!p.moved)
                continue;
            EXPECT_EQ(c.sideBySide ? p.y : p.x, c.along[slot]);
            EXPECT_EQ(c.sideBySide ? p.x : p.y, c.across);
            // No two shown buttons cover each other.
            for (std::size_t other = slot + 1; other < places.size(); ++other)
                if (places[other].moved) {
                    const int a = c.sideBySide ? p.y : p.x;
                    const int b = c.sideBySide ? places[other].y : places[other].x;
                    EXPECT_GE(std::abs(a - b), 13) << "slot " << other;
                }
        }
    }
}

// Inked pixels of a picture along one column (column true) or row.
int InkAlong(int picture, int size, bool column, int index)
{
    int n = 0;
    for (int i = 0; i < size; ++i)
        n += vd::MergeArrowInk(picture, size, column ? index : i, column ? i : index) ? 1 : 0;
    return n;
}

TEST(MergeArrows, EachPicturePointsItsWayAndCarriesItsBar)
{
    struct Case {
        int picture;
        bool alongRows; // the arrow points along the rows (right or left) rather than the columns
        bool towardsEnd; // right or down
        int bar;        // 0 none, 1 along the top, 2 along the bottom
    };
    const Case cases[] = {{0, true, true, 0},  {1, true, false, 0}, {2, false, true, 0}, {3, false, false, 0},
                          {4, true, true, 1},  {5, true, true, 2},  {6, true, false, 1}, {7, true, false, 2}};
    for (int size : {9, 18}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("picture " + std::to_string(c.picture) + " size " + std::to_string(size));
            const int last = size - 1;
            // The tail end holds the shaft, the tip end narrows to a point.
            const int tail = InkAlong(c.picture, size, c.alongRows, c.towardsEnd ? 0 : last);
            const int tip = InkAlong(c.picture, size, c.alongRows, c.towardsEnd ? last : 0);
            EXPECT_GT(tail, tip);
            EXPECT_LE(tip, c.bar ? 3 : 2);
            EXPECT_EQ(InkAlong(c.picture, size, false, 0) == size, c.bar == 1);
            EXPECT_EQ(InkAlong(c.picture, size, false, last) == size, c.bar == 2);
        }
    }
}

TEST(MergeArrows, NothingOutsideTheSquareOrForAnUnknownPicture)
{
    EXPECT_TRUE(vd::MergeArrowInk(0, 9, 4, 4));
    for (int picture : {-1, vd::kMergeArrowCount})
        EXPECT_FALSE(vd::MergeArrowInk(picture, 9, 4, 4)) << picture;
    const int outside[][2] = {{-1, 4}, {9, 4}, {4, -1}, {4, 9}};
    for (const auto& p : outside)
        EXPECT_FALSE(vd::MergeArrowInk(0, 9, p[0], p[1])) << p[0] << "," << p[1];
}

} // namespace
