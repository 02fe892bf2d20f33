// Shares of the text panes when one is maximised or all restored, and the split moved by a relation pane.
#include "session/PaneGeometry.h"
#include "foundation/compare/PaneNumbers.h"

#include <algorithm>

namespace {

// The maximised pane's share and the others', two-way and three-way; restored shares.
constexpr double kBigShare = 0.7;
constexpr double kSmallShareTwo = 0.3;
constexpr double kSmallShareThree = 0.15;
constexpr double kRestoredShareTwo = 0.5;
constexpr double kRestoredShareThree = 0.3;
// The maximised pane's bar leaves room for the go tool beside it.
constexpr int kBigBarGap = 10;
// A dragged split keeps each pane between these shares of the frame.
constexpr double kMinSplitTwo = 0.01;
constexpr double kMinSplitThree = 0.05;
constexpr double kMaxSplit = 0.9;

int Cut(double v) { return static_cast<int>(v); }

} // namespace

namespace vd {

stPaneShares TextPaneShares(const stPaneFrame& f, int frame, bool bRestore)
{
    stPaneShares out;
    // Big, small and third pane by the pane maximised.
    int big = 0, small = 0, third = 0;
    if (frame == 1)
        big = 1, small = 2, third = f.threeWay ? 3 : 0;
    else if (frame == 2)
        big = 2, small = 1, third = f.threeWay ? 3 : 0;
    else if (frame == 3 && f.threeWay)
        big = 3, small = 1, third = 2;
    if (big == 0)
        return out;
    const double bigShare = bRestore ? (f.threeWay ? kRestoredShareThree : kRestoredShareTwo) : kBigShare;
    const double smallShare = bRestore ? (f.threeWay ? kRestoredShareThree : kRestoredShareTwo)
                                       : (f.threeWay ? kSmallShareThree : kSmallShareTwo);
    const int r = f.threeWay ? 2 * f.relWidth : f.relWidth;
    const int b2 = f.threeWay ? 2 * f.barHeight : f.barHeight;
    auto place = [&](int pane, double share, bool isBig) {
        const auto i = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
        out.resized[i] = true;
        if (!f.vertical) {
            out.panes[i] = {-1, Cut(share * (f.height - (r + b2)))};
            return;
        }
        out.panes[i] = {Cut(share * (f.width - r)), -1};
        out.barResized[i] = true;
        out.bars[i] = {Cut((f.width - b2) * share) - (isBig ? kBigBarGap : 0), f.barHeight};
    };
    place(big, bigShare, true);
    place(small, smallShare, false);
    if (third)
        place(third, smallShare, false);
    return out;
}

double MinSplitShare(bool threeWay) { return threeWay ? kMinSplitThree : kMinSplitTwo; }

stPaneLimits SidePaneLimits(int width, int height, bool threeWay)
{
    const double least = MinSplitShare(threeWay);
    return {{Cut(least * width), Cut(least * height)}, {Cut(kMaxSplit * width), Cut(kMaxSplit * height)}};
}

stSplitMove MoveSplit(int aSize, int bSize, int delta, int frameSize, bool threeWay, bool bothGrow)
{
    const int least = Cut(MinSplitShare(threeWay) * frameSize);
    const int most = Cut(kMaxSplit * frameSize);
    auto clamp = [&](int v) { return std::clamp(v, least, std::max(least, most)); };
    return {clamp(aSize + delta), clamp(bothGrow ? bSize + delta : bSize - delta)};
}

} // namespace vd
