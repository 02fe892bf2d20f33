// Vertical scroll steps of a text pane: every code with its clamps, a released thumb that stays put, and the
// lines of a wheel event.
#include <gtest/gtest.h>

#include <vector>

#include "textview/VScrollStep.h"

using namespace vd;

// Runs each scroll code against one fixed scroll state and checks the new top row, where -1 means
// there is nothing to scroll.
TEST(VScrollStep, NewTopRows)
{
    struct Case {
        const char* name;
        // The code decides what nPos holds: a line count for the wheel steps, the target row for a
        // thumb track. A thumb release takes its row from pos instead.
        int code, nPos, special, pos;
        int expected;
    } cases[] = {
        {"line down", VSCROLL_LINE_DOWN, 0, 0, 10, 11},
        {"line up", VSCROLL_LINE_UP, 0, 0, 10, 9},
        {"wheel three lines down", VSCROLL_STEP_DOWN, 3, 1, 10, 13},
        {"wheel three lines up", VSCROLL_STEP_UP, 3, 1, 10, 7},
        {"wheel past the top stops there", VSCROLL_STEP_UP, 30, 1, 10, 0},
        {"at the top already: nothing", VSCROLL_LINE_UP, 0, 0, 0, -1},
        {"page down", VSCROLL_PAGE_DOWN, 0, 0, 10, 30},
        {"page down at the end", VSCROLL_PAGE_DOWN, 0, 0, 70, 79},
        {"page up", VSCROLL_PAGE_UP, 0, 0, 30, 10},
        {"page up near the top", VSCROLL_PAGE_UP, 0, 0, 5, 0},
        {"top", VSCROLL_TOP, 0, 0, 40, 0},
        {"bottom", VSCROLL_BOTTOM, 0, 0, 40, 79},
        {"thumb track", VSCROLL_THUMB_TRACK, 55, 0, 40, 55},
        {"thumb release keeps the dragged position", VSCROLL_THUMB_RELEASE, 0, 0, 55, 55},
        {"redraw in place", VSCROLL_LINE_DOWN, 0, 2, 40, 40},
        {"beyond the last page by more than 2", VSCROLL_THUMB_TRACK, 85, 0, 40, -1},
        {"beyond the last page by 2", VSCROLL_THUMB_TRACK, 82, 0, 40, 82},
    };
    for (const Case& c : cases) {
        stVScrollInput in;
        in.code = c.code;
        in.nPos = c.nPos;
        in.special = c.special;
        in.min = 0;
        in.max = 100;
        // Steps down stop at 100 - 21 = 79, so a page down from 70 ends there and not at 90. A
        // thumb track may go slightly further: 82 is taken, 85 gives -1.
        in.page = 21;
        in.pos = c.pos;
        in.countPerPage = 20;
        EXPECT_EQ(NewVScrollPosition(in), c.expected) << c.name;
    }
}

TEST(VScrollStep, WheelLinesCarryPartsOfALine)
{
    struct Event {
        int rotation, linesPerAction;
        int lines;
        float carryAfter;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
    } cases[] = {
        {"a notch down of three lines", {{-120, 3, -3, 0.f}}},
        {"a page per notch", {{120, -1, 20, 0.f}}},
        {"lines per action below a page", {{120, 40, 19, 0.f}}},
        {"no lines counts as one", {{120, 0, 1, 0.f}}},
        {"quarter lines add up to half a line, which scrolls one",
         {{-10, 3, 0, -0.25f}, {-10, 3, -1, 0.5f}, {120, 3, 4, -0.5f}}},
    };
    for (const Case& c : cases) {
        // The carry lasts through the events of one case. At three lines per 120, -10 is -0.25
        // line: the second such event reaches -0.5, scrolls -1 and leaves 0.5, and a full notch
        // then makes 3.5, which scrolls 4 and leaves -0.5.
        float carry = 0;
        for (const Event& e : c.events) {
            EXPECT_EQ(vd::WheelLines(e.rotation, 120, e.linesPerAction, 20, carry), e.lines) << c.name;
            EXPECT_FLOAT_EQ(carry, e.carryAfter) << c.name;
        }
    }
    // A non-zero start shows that zero rotation keeps the pending part instead of clearing it.
    float carry = 0.25f;
    EXPECT_EQ(vd::WheelLines(0, 120, 3, 20, carry), 0) << "no rotation";
    EXPECT_FLOAT_EQ(carry, 0.25f);
}
