// The thumb of a themed scroll bar: inset across the bar by a quarter of its thickness when that leaves
// room, corners rounded by 3 or by half a thin thumb.
#include <gtest/gtest.h>

#include "themes/ScrollThumb.h"

using kortaThemes::ThemedScrollThumb;

namespace {

struct Case {
    const char* name;
    int x, y, w, h, start, end;
    bool vertical;
    int thumbX, thumbY, thumbW, thumbH, radius;
};

TEST(ScrollThumb, InsetAndCornersByThickness)
{
    const Case cases[] = {
        // 14 thick: q = 3, the thumb starts 3 in and is 15 - 6 = 9 wide.
        {"vertical 14", 100, 0, 14, 200, 20, 59, true, 103, 20, 9, 40, 3},
        // 4 thick: q = 1 and 2q + 2 is not below 4, so no inset; 5 wide, radius 5 / 2.
        {"vertical 4", 0, 0, 4, 100, 10, 19, true, 0, 10, 5, 10, 2},
        // 8 thick: q = 2, 6 < 8: inset to 9 - 4 = 5, thin enough to round by 2.
        {"vertical 8", 0, 0, 8, 100, 0, 9, true, 2, 0, 5, 10, 2},
        {"horizontal 14", 0, 300, 200, 14, 5, 44, false, 5, 303, 40, 9, 3},
        {"horizontal 4", 0, 0, 100, 4, 0, 0, false, 0, 0, 1, 5, 2},
    };
    for (const Case& c : cases) {
        const auto t = ThemedScrollThumb(c.x, c.y, c.w, c.h, c.start, c.end, c.vertical);
        EXPECT_EQ(t.x, c.thumbX) << c.name;
        EXPECT_EQ(t.y, c.thumbY) << c.name;
        EXPECT_EQ(t.width, c.thumbW) << c.name;
        EXPECT_EQ(t.height, c.thumbH) << c.name;
        EXPECT_EQ(t.radius, c.radius) << c.name;
    }
}

} // namespace
