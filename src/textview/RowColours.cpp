// The colour decision of a text pane row.
#include "textview/RowColours.h"
#include "foundation/compare/ViewMode.h"

namespace vd {

namespace {

// Hatching changes only the style: the background and text ids are set the same way, so a
// placeholder row keeps the colour of its kind.
stRowFill Solid(RowColourId bg, RowColourId text, bool hatch = false)
{
    stRowFill f;
    f.style = hatch ? ROWFILL_HATCH : ROWFILL_SOLID;
    f.background = bg;
    f.text = text;
    return f;
}

// A merged block swaps the background only. ROWCLR_MERGED carries no foreground, so the text id
// has to stay ROWCLR_MATCH.
stRowFill Match(bool merged) { return Solid(merged ? ROWCLR_MERGED : ROWCLR_MATCH, ROWCLR_MATCH); }

stRowFill Gradient(RowColourId left, RowColourId right, RowColourId text)
{
    stRowFill f;
    f.style = ROWFILL_GRADIENT;
    f.background = left;
    f.gradientTo = right;
    f.text = text;
    return f;
}

// Pane 1 or pane 3: one pair, one own state.
stRowFill OuterPane(const stRowColourInput& in, int s, bool nothing, int diffPos, int activeLine, RowColourId nav,
                    bool placeholder)
{
    // A state outside 1 to 4 counts as a match here, and so does any state when the pair is not
    // compared.
    if (nothing || !IsDifferentState(s))
        return Match(in.mergedBlock);
    // `diffPos` is 1-based and `item` 0-based: a current difference at 8 is met by row 7. This
    // test stands before the merge model's, so the current difference keeps its navigation colour
    // even on a row that the model holds.
    if (diffPos == in.item + 1) {
        if (in.item != activeLine)
            return {}; // printing: the page background stays
        stRowFill f = Solid(nav, nav);
        f.navigation = true;
        return f;
    }
    if (in.mergeModelHolds)
        return Solid(ROWCLR_MERGED, ROWCLR_DIFF);
    return Solid(ROWCLR_DIFF, ROWCLR_DIFF, in.emptyLines && placeholder);
}

// `a` and `b` are the row's states in pairs 1-2 and 2-3, and `t` tells whether the active pair
// differs. `pair23` matters only for the gradient, where it picks the side that gets the
// navigation colour.
stRowFill NavigationRow(const stRowColourInput& in, bool pair23, bool both, bool t, int a, int b)
{
    // The middle pane is the right side of pair 1-2 and the left side of pair 2-3, so its
    // placeholders are 3 and 4 in `a` but 2 and 4 in `b`. With both pairs differing, the row is
    // hatched only if it is a placeholder in both: a = 3, b = 2 hatches, a = 3, b = 1 does not.
    const bool h = in.emptyLines && !in.relationLines && (a == 3 || a == 4) && (b == 2 || b == 4);
    const RowColourId nav = in.viewMode == VD_VIEW_PAIR12 ? ROWCLR_NAV12 : ROWCLR_NAV23;
    if (both) {
        stRowFill f = Solid(nav, nav, h);
        f.navigation = true;
        return f;
    }
    if (in.gradientMode) {
        // The navigation colour stands on the side of the neighbour the difference belongs to.
        if (pair23)
            return Gradient(ROWCLR_MATCH, ROWCLR_NAV23, ROWCLR_DIFF);
        return Gradient(ROWCLR_NAV12, ROWCLR_MATCH, t ? ROWCLR_DIFF : ROWCLR_MATCH);
    }
    bool hatch = in.emptyLines && (in.viewMode == VD_VIEW_PAIR12 ? (a == 3 || a == 4) : (b == 2 || b == 4));
    stRowFill f = Solid(nav, nav, hatch);
    f.navigation = true;
    return f;
}

// The tests run from strongest to weakest: no difference, the current difference of either pair,
// the merge model, then the plain difference colours. Moving one changes which colour wins on a
// row that meets several.
stRowFill MiddlePane(const stRowColourInput& in)
{
    const int a = in.nDiff12, b = in.nDiff23;
    const bool d12 = !in.compareNothing12 && IsDifferentState(a);
    const bool d23 = !in.compareNothing23 && IsDifferentState(b);
    if (!d12 && !d23)
        return Match(in.mergedBlock);
    const bool both = d12 && d23;
    const bool t = in.viewMode == VD_VIEW_PAIR12 ? d12 : d23;
    const int row12 = in.diffPos2_12 - 1, row23 = in.diffPos1_23 - 1;
    if (in.item == row12 || in.item == row23) {
        // The other pair's row first, the active pair's row painted over it.
        bool first23 = in.viewMode == VD_VIEW_PAIR12;
        // With pair 1-2 active and both current differences on row 5, the fill for pair 2-3 is
        // made first and then replaced by the one for pair 1-2.
        bool isFirst = in.item == (first23 ? row23 : row12);
        bool isSecond = in.item == (first23 ? row12 : row23);
        stRowFill f;
        if (isFirst)
            f = NavigationRow(in, first23, both, t, a, b);
        if (isSecond)
            f = NavigationRow(in, !first23, both, t, a, b);
        return f;
    }
    if (in.mergeModelHolds)
        return Solid(ROWCLR_MERGED, ROWCLR_DIFF);
    const bool placeholder = a == 3 || a == 4 || b == 2 || b == 4;
    // Past this point exactly one of the two pairs differs, which is what the gradient needs to
    // give each half its own colour.
    if (both)
        return Solid(ROWCLR_DIFF, ROWCLR_DIFF, in.emptyLines && !in.relationLines && placeholder);
    if (in.gradientMode) {
        // In a merged block the half without the difference takes the merged colour instead of the
        // match colour.
        RowColourId other = in.mergedBlock ? ROWCLR_MERGED : ROWCLR_MATCH;
        // The difference colour stands on the side of the differing neighbour.
        bool diffLeft = !(a == 0 || a == 6 || a == 7);
        return diffLeft ? Gradient(ROWCLR_DIFF, other, t ? ROWCLR_DIFF : ROWCLR_MATCH)
                        : Gradient(other, ROWCLR_DIFF, t ? ROWCLR_DIFF : ROWCLR_MATCH);
    }
    return Solid(ROWCLR_DIFF, ROWCLR_DIFF, in.emptyLines && placeholder);
}

} // namespace

stRowFill ChooseTextRowColours(const stRowColourInput& in)
{
    // A show filter settles the colour before the pane is looked at, so navigation colours, the
    // merge model and hatching play no part in a filtered view.
    if (in.showFilter == 1)
        return Solid(ROWCLR_DIFF, ROWCLR_DIFF);
    if (in.showFilter != 0)
        return Match(in.mergedBlock);
    // While printing no row is the active line.
    const int active12 = in.printing ? -1 : in.diffPos1_12 - 1;
    const int active23b = in.printing ? -1 : in.diffPos2_23 - 1;
    switch (in.pane) {
    case 1:
        return OuterPane(in, in.nDiff11, in.compareNothing12, in.diffPos1_12, active12, ROWCLR_NAV12,
                         in.nDiff11 == 2 || in.nDiff11 == 4);
    case 3:
        return OuterPane(in, in.nDiff33, in.compareNothing23, in.diffPos2_23, active23b, ROWCLR_NAV23,
                         in.nDiff33 == 3 || in.nDiff33 == 4);
    case 2:
        return MiddlePane(in);
    default:
        return {};
    }
}

} // namespace vd
