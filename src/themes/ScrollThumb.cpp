// The thumb geometry of the themed scroll bars.
#include "themes/ScrollThumb.h"

namespace kortaThemes {

namespace {

// Corners no rounder than this; a thinner thumb is rounded by half its thickness.
constexpr int kThumbCornerRadius = 3;

// Insets one axis of the thumb: the bar's thickness is `thickness`, the thumb spans [pos, pos + span).
void InsetAcross(int thickness, int& pos, int& span)
{
    const int q = thickness / 4;
    if (2 * q + 2 < thickness) {
        pos += q;
        span -= 2 * q;
    }
}

} // namespace

ScrollThumb ThemedScrollThumb(int x, int y, int w, int h, int start, int end, bool vertical)
{
    ScrollThumb t;
    if (vertical) {
        t.x = x;
        t.y = start;
        t.width = w + 1;
        t.height = end - start + 1;
        InsetAcross(w, t.x, t.width);
        t.radius = t.width > 2 * kThumbCornerRadius ? kThumbCornerRadius : t.width / 2;
    } else {
        t.x = start;
        t.y = y;
        t.width = end - start + 1;
        t.height = h + 1;
        InsetAcross(h, t.y, t.height);
        t.radius = t.height > 2 * kThumbCornerRadius ? kThumbCornerRadius : t.height / 2;
    }
    return t;
}

} // namespace kortaThemes
