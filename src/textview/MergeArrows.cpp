// Merge arrows drawn from a rule per pixel: a shaft and a head pointing right, turned for the other directions.
#include "textview/MergeArrows.h"

#include <algorithm>
#include <cmath>

namespace vd {

namespace {

// A right-pointing arrow filling a w × h box: the head takes the right half and narrows to the middle row, the
// shaft runs along the middle from the left edge.
bool RightArrow(int w, int h, int x, int y)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return false;
    const double mid = (h - 1) / 2.0;
    const int headStart = w / 2;
    if (x >= headStart) {
        const int headLength = w - 1 - headStart;
        const double half = headLength > 0 ? mid * (w - 1 - x) / headLength : mid;
        return std::abs(y - mid) <= half + 1e-9;
    }
    const double shaft = h >= 5 ? std::max(1.0, h / 9.0) : 0.5;
    return std::abs(y - mid) <= shaft + 1e-9;
}

} // namespace

bool MergeArrowInk(int picture, int size, int x, int y)
{
    if (picture < 0 || picture >= kMergeArrowCount || size <= 0 || x < 0 || y < 0 || x >= size || y >= size)
        return false;
    const int last = size - 1;
    switch (picture) {
    case 0: return RightArrow(size, size, x, y);
    case 1: return RightArrow(size, size, last - x, y);
    case 2: return RightArrow(size, size, y, x);
    case 3: return RightArrow(size, size, last - y, x);
    default: break;
    }
    // Before and after: a bar along the top or bottom edge and a shorter arrow in the rest, one row apart.
    const bool before = picture == 4 || picture == 6;
    const bool left = picture >= 6;
    const int bar = before ? 0 : last;
    if (y == bar)
        return true;
    const int arrowHeight = size - 2;
    const int top = before ? 2 : 0;
    return RightArrow(size, arrowHeight, left ? last - x : x, y - top);
}

} // namespace vd
