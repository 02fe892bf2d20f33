// The colour decision of a scrollable map cell, one row per case.
#include <gtest/gtest.h>

#include "textview/MapCellColours.h"

using namespace vd;

namespace {

// Expected fill of one cell. Without a split the left part alone describes the cell and the right
// part is not compared; the text colour and the navigation flag are checked in each case.
struct Expect {
    bool split;
    stMapCellPart left, right;
    RowColourId text;
    bool navigation;
};

// The colour beside MAPFILL_NONE only fills the field, since a part that is not painted has no
// colour to compare.
constexpr stMapCellPart kNone{MAPFILL_NONE, ROWCLR_MATCH};
constexpr stMapCellPart Solid(RowColourId c) { return {MAPFILL_SOLID, c}; }
constexpr stMapCellPart Hatch(RowColourId c) { return {MAPFILL_HATCH, c}; }

} // namespace

// Fill and text colour are decided apart. A row held by the merge model is filled with
// ROWCLR_MERGED while its text stays ROWCLR_DIFF, and the inactive pair's map paints nothing but
// still gives ROWCLR_NAV12 as text colour, with navigation false.
TEST(MapCellColours, DecisionTable)
{
    struct Case {
        const char* name;
        stMapCellInput in;
        Expect out;
    };
    // Sets the two change codes and leaves the rest at the defaults of stMapCellInput, so a case
    // spells out only what departs from them.
    auto input = [](int a, int b) {
        stMapCellInput in;
        in.a = a;
        in.b = b;
        return in;
    };
    // Takes the input by value and returns the changed copy, which lets a case adjust further
    // fields inside the table's initialiser.
    auto with = [](stMapCellInput in, auto change) {
        change(in);
        return in;
    };
    // With relation lines each half follows its own side: codes 1 and 0 give a dark left half and
    // a matching right half. The current difference then recolours only its own half, and in both
    // of those cases with ROWCLR_NAV12. A hatched placeholder takes the whole cell instead of
    // splitting it.
    const Case cases[] = {
        {"matching row", input(0, 0), {false, Solid(ROWCLR_MATCH), kNone, ROWCLR_MATCH, false}},
        {"matching row in a merged block", with(input(0, 0), [](auto& i) { i.mergedMatch = true; }),
         {false, Solid(ROWCLR_MERGED), kNone, ROWCLR_MATCH, false}},
        {"the pair compared nothing", with(input(1, 1), [](auto& i) { i.compareNothing = true; }),
         {false, Solid(ROWCLR_MATCH), kNone, ROWCLR_MATCH, false}},
        {"left map ignores a placeholder on the right file's side", input(3, 2),
         {false, Solid(ROWCLR_MATCH), kNone, ROWCLR_MATCH, false}},
        {"changed row", input(1, 1), {false, Solid(ROWCLR_DIFF_DARK), kNone, ROWCLR_DIFF, false}},
        {"placeholder on the left, empty lines shown", with(input(2, 0), [](auto& i) { i.emptyLines = true; }),
         {false, Hatch(ROWCLR_DIFF_DARK), kNone, ROWCLR_DIFF, false}},
        {"placeholder on the left, empty lines hidden", input(2, 0),
         {false, Solid(ROWCLR_DIFF_DARK), kNone, ROWCLR_DIFF, false}},
        {"right map hatches the right side's placeholder",
         with(input(0, 3), [](auto& i) { i.rightMap = true; i.emptyLines = true; }),
         {false, Hatch(ROWCLR_DIFF_DARK), kNone, ROWCLR_DIFF, false}},
        {"current difference", with(input(1, 1), [](auto& i) { i.currentLeft = true; }),
         {false, Solid(ROWCLR_NAV12), kNone, ROWCLR_NAV12, true}},
        {"current difference of the right map", with(input(1, 1), [](auto& i) { i.rightMap = true; i.currentRight = true; }),
         {false, Solid(ROWCLR_NAV23), kNone, ROWCLR_NAV23, true}},
        {"relation lines split the current difference by side",
         with(input(1, 0), [](auto& i) { i.relationLines = true; i.currentLeft = true; }),
         {true, Solid(ROWCLR_NAV12), Solid(ROWCLR_MATCH), ROWCLR_NAV12, true}},
        {"relation lines: the current difference of the other side",
         with(input(1, 1), [](auto& i) { i.relationLines = true; i.currentRight = true; }),
         {true, Solid(ROWCLR_DIFF_DARK), Solid(ROWCLR_NAV12), ROWCLR_NAV12, true}},
        {"relation lines: the inactive pair's map paints nothing",
         with(input(1, 1), [](auto& i) { i.relationLines = true; i.currentLeft = true; i.viewMode = 2; }),
         {false, kNone, kNone, ROWCLR_NAV12, false}},
        {"merged by the merge model", with(input(1, 1), [](auto& i) { i.mergeModelHolds = true; }),
         {false, Solid(ROWCLR_MERGED), kNone, ROWCLR_DIFF, false}},
        {"relation lines split a changed row", with(input(1, 0), [](auto& i) { i.relationLines = true; }),
         {true, Solid(ROWCLR_DIFF_DARK), Solid(ROWCLR_MATCH), ROWCLR_DIFF, false}},
        {"relation lines with a placeholder fill the whole cell",
         with(input(4, 1), [](auto& i) { i.relationLines = true; i.emptyLines = true; }),
         {false, Hatch(ROWCLR_DIFF_DARK), kNone, ROWCLR_DIFF, false}},
    };
    for (const Case& c : cases) {
        const stMapCellFill f = ChooseMapCellColours(c.in);
        EXPECT_EQ(f.split, c.out.split) << c.name;
        EXPECT_EQ(f.left.style, c.out.left.style) << c.name;
        // The colour is compared only for a part that is painted; with MAPFILL_NONE its value has
        // no effect on the picture.
        if (f.left.style != MAPFILL_NONE) {
            EXPECT_EQ(f.left.colour, c.out.left.colour) << c.name;
        }
        // An unsplit cell promises nothing about its right part, so the kNone in those rows is not
        // checked.
        if (c.out.split) {
            EXPECT_EQ(f.right.style, c.out.right.style) << c.name;
            EXPECT_EQ(f.right.colour, c.out.right.colour) << c.name;
        }
        EXPECT_EQ(f.text, c.out.text) << c.name;
        EXPECT_EQ(f.navigation, c.out.navigation) << c.name;
    }
}
