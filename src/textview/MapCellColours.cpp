// The colour decision of a scrollable map cell.
#include "textview/MapCellColours.h"

namespace vd {

namespace {

// Picks the fill and text colour of one map cell from its input alone. The cases are tried in
// order and the first that applies wins: no difference, current difference, merge model, then
// ordinary difference. Reordering them changes which colour a cell gets when several apply.
bool In(int s, int x, int y, int z) { return s == x || s == y || s == z; }

stMapCellPart Solid(RowColourId colour) { return {MAPFILL_SOLID, colour}; }

} // namespace

stMapCellFill ChooseMapCellColours(const stMapCellInput& in)
{
    stMapCellFill f;
    const bool left = !in.rightMap;
    // On the left map, state 2 counts only on side a and state 3 only on side b, so a = 3 with b =
    // 0 is painted as a match.
    const bool differsA = left ? In(in.a, 1, 2, 4) : IsDifferentState(in.a);
    const bool differsB = left ? In(in.b, 1, 3, 4) : IsDifferentState(in.b);
    if (in.compareNothing || !(differsA || differsB)) {
        f.text = ROWCLR_MATCH;
        f.left = Solid(in.mergedMatch ? ROWCLR_MERGED : ROWCLR_MATCH);
        return f;
    }
    if (in.currentLeft || in.currentRight) {
        const RowColourId nav = left ? ROWCLR_NAV12 : ROWCLR_NAV23;
        // Set ahead of the relation-lines branch, so a map whose pair is not active returns this
        // text colour with no fill.
        f.text = nav;
        if (!in.relationLines) {
            f.left = Solid(nav);
            f.navigation = true;
            return f;
        }
        // In relation-lines mode the sides of the active pair's current difference are told apart.
        if (in.viewMode != (left ? 1 : 2))
            return f;
        f.split = true;
        // For the left map with a = 1 current and b = 6, the left half gets the navigation colour
        // and the right half the match colour. A state that fits no case leaves its half unfilled.
        auto part = [&](int s, bool current, int matchA, int matchB) {
            if (s == 1 && current) {
                f.navigation = true;
                return Solid(nav);
            }
            if (In(s, 0, matchA, matchB))
                return Solid(ROWCLR_MATCH);
            return s == 1 ? Solid(ROWCLR_DIFF_DARK) : stMapCellPart{};
        };
        f.left = part(in.a, in.currentLeft, 5, 7);
        f.right = part(in.b, in.currentRight, 6, 7);
        return f;
    }
    if (in.mergeModelHolds) {
        f.text = ROWCLR_DIFF;
        f.left = Solid(ROWCLR_MERGED);
        return f;
    }
    f.text = ROWCLR_DIFF;
    const bool placeholderA = in.a == 2 || in.a == 4, placeholderB = in.b == 3 || in.b == 4;
    if (in.relationLines) {
        // A split needs real lines on both sides; one placeholder makes the whole cell a single
        // fill.
        if (!placeholderA && !placeholderB) {
            f.split = true;
            f.left = Solid(in.a == 1 ? ROWCLR_DIFF_DARK : ROWCLR_MATCH);
            f.right = Solid(in.b == 1 ? ROWCLR_DIFF_DARK : ROWCLR_MATCH);
        } else {
            f.left = {in.emptyLines ? MAPFILL_HATCH : MAPFILL_SOLID, ROWCLR_DIFF_DARK};
        }
        return f;
    }
    // Only one side decides the hatching here: a on the left map, b on the right.
    const bool hatched = in.emptyLines && (left ? placeholderA : placeholderB);
    f.left = {hatched ? MAPFILL_HATCH : MAPFILL_SOLID, ROWCLR_DIFF_DARK};
    return f;
}

} // namespace vd
