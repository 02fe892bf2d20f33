// The colour a text takes on a band it must stay readable on, such as a selected row's.
#pragma once

#include "themes/Color.h"

namespace kortaThemes {

// The relative luminance of a colour, 0 (black) to 1 (white).
double RelativeLuminance(const Color& c);
// The contrast ratio of two colours, 1 (none) to 21 (black on white).
double ContrastRatio(const Color& a, const Color& b);
// The text as it is when it reads on the band, else black or white, whichever reads better.
Color ReadableTextOn(const Color& text, const Color& band);

} // namespace kortaThemes
