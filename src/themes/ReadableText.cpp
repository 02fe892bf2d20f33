// The colour a text takes on a band it must stay readable on.
#include "themes/ReadableText.h"

#include <algorithm>
#include <cmath>

namespace kortaThemes {

namespace {

// Below this ratio a row's text is hard to read on its band (the usual floor for large or bold text).
constexpr double kMinReadableContrast = 3.0;

double Linear(std::uint8_t channel)
{
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const Color& c)
{
    return 0.2126 * Linear(c.Red()) + 0.7152 * Linear(c.Green()) + 0.0722 * Linear(c.Blue());
}

double ContrastRatio(const Color& a, const Color& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ReadableTextOn(const Color& text, const Color& band)
{
    if (ContrastRatio(text, band) >= kMinReadableContrast)
        return text;
    const Color black(0, 0, 0), white(255, 255, 255);
    return ContrastRatio(black, band) >= ContrastRatio(white, band) ? black : white;
}

} // namespace kortaThemes
