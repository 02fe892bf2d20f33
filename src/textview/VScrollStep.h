// One vertical scroll step of a text pane: the new top row for a scroll code, with its clamps.
#pragma once

namespace vd {

enum VScrollCode {
    VSCROLL_STEP_UP = 0,   // one step (or nPos lines) up, as the wheel asks
    VSCROLL_STEP_DOWN = 1,
    VSCROLL_LINE_UP,
    VSCROLL_LINE_DOWN,
    VSCROLL_PAGE_UP,
    VSCROLL_PAGE_DOWN,
    VSCROLL_TOP,
    VSCROLL_BOTTOM,
    VSCROLL_THUMB_TRACK,
    VSCROLL_THUMB_RELEASE,
    VSCROLL_OTHER,
};

// nPos is a number of lines when special is 1; special 2 keeps the position and redraws all the same.
struct stVScrollInput {
    int code = VSCROLL_OTHER;
    int nPos = 0;
    int special = 0;
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;          // the bar's position now
    int countPerPage = 0;
};

// The new top row; -1 when the step changes nothing (already at the top, or past the last page by more than 2).
// Releasing the thumb keeps the position the thumb was dragged to.
int NewVScrollPosition(const stVScrollInput& in);

// Lines one wheel event scrolls (positive up): rotation / delta notches of n lines each, n being the page for
// linesPerAction -1, else linesPerAction but less than a page, at least 1. Parts of a line carry over in
// `carry` to the next event, so slow notches add up instead of being lost.
int WheelLines(int rotation, int delta, int linesPerAction, int countPerPage, float& carry);

} // namespace vd
