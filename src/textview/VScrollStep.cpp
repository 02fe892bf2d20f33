// The new top row of a vertical scroll step.
#include "textview/VScrollStep.h"

#include <algorithm>
#include <cmath>

namespace vd {

// Turns a scroll code into a new top row, and a wheel turn into whole lines. A code first yields a
// candidate row; the clamps after the switch then run over it, so a dragged thumb position passes
// through them too. WheelLines keeps its state in the caller's carry.
int NewVScrollPosition(const stVScrollInput& in)
{
    const int lines = in.special == 1 ? in.nPos : 1;
    int p = in.pos;
    switch (in.code) {
    case VSCROLL_STEP_DOWN:
    case VSCROLL_LINE_DOWN: p = in.special == 2 ? in.pos : in.pos + lines; break;
    case VSCROLL_STEP_UP:
    case VSCROLL_LINE_UP: p = in.special == 2 ? in.pos : in.pos - lines; break;
    case VSCROLL_PAGE_DOWN:
        p = in.pos + in.countPerPage <= in.max - in.page + 1 ? in.pos + in.countPerPage : in.max - in.page;
        break;
    case VSCROLL_PAGE_UP: p = in.pos - in.countPerPage < in.min ? in.min : in.pos - in.countPerPage; break;
    case VSCROLL_TOP: p = in.min; break;
    case VSCROLL_BOTTOM: p = in.page <= 1 ? in.max : in.max - in.page; break;
    case VSCROLL_THUMB_TRACK: p = in.nPos; break;
    case VSCROLL_THUMB_RELEASE: // where the thumb was dragged to, wherever the mouse went afterwards
    default: p = in.pos; break;
    }
    if (in.special == 2)
        p = in.pos;
    if (p < in.min) {
        if (in.pos == in.min)
            return -1;
        p = in.min;
    }
    // With max 99 and page 20 the last page starts at row 80: row 82 still passes, row 83 gives
    // -1.
    if (p - (in.max - in.page + 1) > 2)
        return -1;
    return p;
}

int WheelLines(int rotation, int delta, int linesPerAction, int countPerPage, float& carry)
{
    if (rotation == 0 || delta == 0)
        return 0;
    int perNotch = linesPerAction == -1 ? countPerPage : std::min(linesPerAction, countPerPage - 1);
    perNotch = std::max(perNotch, 1);
    const float x = static_cast<float>(rotation) / static_cast<float>(delta) * static_cast<float>(perNotch) + carry;
    // Rounding to the nearest line lets the carry go negative: four quarter notches at 3 lines
    // each give 1, 1, 0 and 1 lines, leaving carries of -0.25, -0.5, 0.25 and 0.
    const int k = static_cast<int>(std::lround(x));
    carry = x - static_cast<float>(k);
    return k;
}

} // namespace vd
