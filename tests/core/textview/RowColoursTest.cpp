// The colour decision of a text pane row by pane, states, current difference, merges, filter and options.
#include <gtest/gtest.h>

#include "textview/RowColours.h"

using namespace vd;

namespace {

// Builds a row of one pane from its line states: d11 and d12 belong to the pair of panes 1 and 2,
// d23 and d33 to the pair of panes 2 and 3, so pane 2 is the one that can differ on both sides.
// Leaving out the last two makes the second pair match. For example In(3, 0, 0, 1, 1) is a pane 3
// row that differs from pane 2 while panes 1 and 2 agree.
stRowColourInput In(int pane, int d11, int d12, int d23 = 0, int d33 = 0)
{
    // The merge, print, filter, view mode and current difference fields are not set here and stay
    // as default construction leaves them. The plain cases rely on those defaults selecting
    // nothing: "matching line" expects neither a merged nor a navigation colour.
    stRowColourInput in;
    in.pane = pane;
    in.nDiff11 = d11;
    in.nDiff12 = d12;
    in.nDiff23 = d23;
    in.nDiff33 = d33;
    // The cases make this row the current difference by setting a diffPos field to 5, one more
    // than this index, so the two numbers have to change together.
    in.item = 4;
    in.compareNothing23 = true; // two-way unless a case says otherwise
    return in;
}

} // namespace

TEST(RowColours, Chooses)
{
    struct Case {
        const char* name;
        stRowColourInput in;
        RowFillStyle style;
        // gradientTo is compared for gradient rows only; elsewhere its ROWCLR_MATCH just fills the
        // column. The text colour has its own column because it can differ from the background: a
        // changed row held by the merge model gets the merged background but keeps the difference
        // text.
        RowColourId background, gradientTo, text;
        // True only where the text takes the navigation colour as well. A middle pane row whose
        // current difference concerns one neighbour shows that colour on one side of the gradient,
        // keeps ROWCLR_DIFF text and expects false.
        bool navigation;
    };
    // Takes the input by value, so f edits a copy and a case can change a few fields inside the
    // table's initialiser. f has to take its parameter by reference, as the auto& lambdas do, or
    // its changes would be lost.
    auto with = [](stRowColourInput in, auto f) {
        f(in);
        return in;
    };
    // In the middle pane the background stands for the left neighbour and gradientTo for the right
    // one. States 1, 1, 0, 0 give DIFF running to MATCH, and 0, 0, 1, 1 give MATCH running to
    // DIFF. With 1, 1, 1, 1 both sides differ, so the row is solid even though gradientMode is on.
    const Case cases[] = {
        {"matching line", In(1, 0, 0), ROWFILL_SOLID, ROWCLR_MATCH, ROWCLR_MATCH, ROWCLR_MATCH, false},
        {"changed line, pane 1", In(1, 1, 1), ROWFILL_SOLID, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"changed line, pane 2", In(2, 1, 1), ROWFILL_SOLID, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"merged matching line", with(In(1, 0, 0), [](auto& i) { i.mergedBlock = true; }), ROWFILL_SOLID,
         ROWCLR_MERGED, ROWCLR_MATCH, ROWCLR_MATCH, false},
        {"gap rows count as matching", In(1, 5, 6), ROWFILL_SOLID, ROWCLR_MATCH, ROWCLR_MATCH, ROWCLR_MATCH, false},
        {"placeholder hatched with empty lines", with(In(1, 2, 1), [](auto& i) { i.emptyLines = true; }),
         ROWFILL_HATCH, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"placeholder solid without empty lines", In(1, 2, 1), ROWFILL_SOLID, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF,
         false},
        {"right placeholder hatched in pane 2", with(In(2, 1, 3), [](auto& i) { i.emptyLines = true; }),
         ROWFILL_HATCH, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"current difference, pane 1",
         with(In(1, 1, 1), [](auto& i) { i.diffPos1_12 = 5; }), ROWFILL_SOLID, ROWCLR_NAV12, ROWCLR_MATCH,
         ROWCLR_NAV12, true},
        {"current difference, pane 2",
         with(In(2, 1, 1), [](auto& i) { i.diffPos2_12 = 5; }), ROWFILL_SOLID, ROWCLR_NAV12, ROWCLR_MATCH,
         ROWCLR_NAV12, true},
        {"current difference while printing: no colours",
         with(In(1, 1, 1), [](auto& i) { i.diffPos1_12 = 5; i.printing = true; }), ROWFILL_NONE, ROWCLR_MATCH,
         ROWCLR_MATCH, ROWCLR_MATCH, false},
        {"merge model holds the row", with(In(1, 1, 1), [](auto& i) { i.mergeModelHolds = true; }), ROWFILL_SOLID,
         ROWCLR_MERGED, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"compare of nothing", with(In(1, 1, 1), [](auto& i) { i.compareNothing12 = true; }), ROWFILL_SOLID,
         ROWCLR_MATCH, ROWCLR_MATCH, ROWCLR_MATCH, false},
        {"differences filter colours matching rows too", with(In(1, 0, 0), [](auto& i) { i.showFilter = 1; }),
         ROWFILL_SOLID, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"matches filter", with(In(1, 1, 1), [](auto& i) { i.showFilter = 2; }), ROWFILL_SOLID, ROWCLR_MATCH,
         ROWCLR_MATCH, ROWCLR_MATCH, false},
        {"pane 3 changed", with(In(3, 0, 0, 1, 1), [](auto& i) { i.compareNothing23 = false; }), ROWFILL_SOLID,
         ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"pane 3 current difference",
         with(In(3, 0, 0, 1, 1), [](auto& i) { i.compareNothing23 = false; i.diffPos2_23 = 5; i.viewMode = 2; }),
         ROWFILL_SOLID, ROWCLR_NAV23, ROWCLR_MATCH, ROWCLR_NAV23, true},
        {"middle pane differs from pane 1 only: gradient, difference on the left",
         with(In(2, 1, 1, 0, 0), [](auto& i) { i.compareNothing23 = false; i.gradientMode = true; }),
         ROWFILL_GRADIENT, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"middle pane differs from pane 3 only: difference on the right",
         with(In(2, 0, 0, 1, 1), [](auto& i) { i.compareNothing23 = false; i.gradientMode = true; }),
         ROWFILL_GRADIENT, ROWCLR_MATCH, ROWCLR_DIFF, ROWCLR_MATCH, false},
        {"middle pane differs from both", with(In(2, 1, 1, 1, 1), [](auto& i) { i.compareNothing23 = false; i.gradientMode = true; }),
         ROWFILL_SOLID, ROWCLR_DIFF, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"middle pane, current 1-2 difference of one neighbour",
         with(In(2, 1, 1, 0, 0), [](auto& i) { i.compareNothing23 = false; i.gradientMode = true; i.diffPos2_12 = 5; }),
         ROWFILL_GRADIENT, ROWCLR_NAV12, ROWCLR_MATCH, ROWCLR_DIFF, false},
        {"middle pane, current 2-3 difference of one neighbour",
         with(In(2, 0, 0, 1, 1), [](auto& i) { i.compareNothing23 = false; i.gradientMode = true; i.diffPos1_23 = 5; }),
         ROWFILL_GRADIENT, ROWCLR_MATCH, ROWCLR_NAV23, ROWCLR_DIFF, false},
        {"middle pane, current difference of both: active pair's colour",
         with(In(2, 1, 1, 1, 1), [](auto& i) { i.compareNothing23 = false; i.gradientMode = true; i.diffPos1_23 = 5; i.viewMode = 2; }),
         ROWFILL_SOLID, ROWCLR_NAV23, ROWCLR_MATCH, ROWCLR_NAV23, true},
    };
    for (const Case& c : cases) {
        stRowFill f = ChooseTextRowColours(c.in);
        EXPECT_EQ(f.style, c.style) << c.name;
        // A row without a fill has no colours to compare, so the colours and the navigation flag
        // listed for the printing case are not checked.
        if (f.style == ROWFILL_NONE)
            continue;
        EXPECT_EQ(f.background, c.background) << c.name;
        if (f.style == ROWFILL_GRADIENT) {
            EXPECT_EQ(f.gradientTo, c.gradientTo) << c.name;
        }
        EXPECT_EQ(f.text, c.text) << c.name;
        EXPECT_EQ(f.navigation, c.navigation) << c.name;
    }
}
