// The horizontal scroll ranges of the text panes and of the line-detail pane.
#include "textview/HScrollRange.h"

#include <algorithm>

namespace vd {

namespace {

// Without a measured font a line longer than this gets a page of two columns; shorter ones get a twentieth.
constexpr int kLongLineWithoutWidth = 200;
constexpr int kShortPageDivisor = 20;

int PageOf(const stHScrollInput& in, int pane, int longest)
{
    if (in.charWidth <= 0)
        return longest > kLongLineWithoutWidth ? 2 : longest / kShortPageDivisor;
    const int room = in.clientWidth[pane] - in.gutterWidth - in.vScrollWidth;
    return std::max(static_cast<int>(room / in.charWidth), 0);
}

} // namespace

stHScrollRanges ComputeHScrollRanges(const stHScrollInput& in)
{
    const bool third = in.threeWay && in.file3;
    const int longest = third ? std::max({in.longest1_12, in.longest2_23, in.longest3_23})
                              : std::max(in.longest1_12, in.longest2_12);
    const bool set[3] = {in.file1, in.file2, third};
    stHScrollRanges out;
    int widestPage = 0;
    for (int pane = 0; pane < 3; ++pane) {
        if (!set[pane])
            continue;
        stHScrollRange& r = out.pane[pane];
        r.used = true;
        r.page = PageOf(in, pane, longest);
        r.max = pane == 2 ? longest + r.page : longest;
        widestPage = std::max(widestPage, r.page);
    }
    if (in.file1 || in.file2 || third) {
        out.lineDetail.used = true;
        out.lineDetail.max = longest;
        out.lineDetail.page = widestPage;
    }
    return out;
}

} // namespace vd
