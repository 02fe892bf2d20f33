// Colour calculations shared by the owner-drawn views and the folder-compare row painter.
#include "foundation/display/ColourMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kShadeStep = 20;          // how much darker or brighter one step makes a channel
constexpr int kDarkenFloor = 25;        // channels at or below this stay as they are when darkening
constexpr int kLightChannelMax = 125;   // a channel at or below this counts as dark in IsLightColor
constexpr int kDarkTextChannelMax = 100; // a text channel above this counts as bright in IsLightTheme
constexpr double kFolderDimFactor = 0.6; // how far a dimmed folder-compare entry fades
constexpr double kDimLightMax = 254.0;   // dimming towards white stops short of pure white

int CountAtMost(const vd::Rgb& c, int limit)
{
    return (c.r <= limit) + (c.g <= limit) + (c.b <= limit);
}

unsigned char DarkerChannel(unsigned char c) { return c > kDarkenFloor ? c - kShadeStep : c; }
unsigned char BrighterChannel(unsigned char c) { return c + kShadeStep > 255 ? 255 : c + kShadeStep; }

unsigned char DimChannel(unsigned char c, bool light, double factor)
{
    double v = light ? c + (255 - c) * factor : c * factor;
    if (light && v > kDimLightMax)
        return static_cast<unsigned char>(kDimLightMax);
    if (v < 0)
        return 0;
    if (v > 255) // a factor above 1 on a dark theme must not wrap around
        return 255;
    return static_cast<unsigned char>(v);
}

} // namespace

namespace vd {

const FolderCompareColours& DefaultFolderCompareColours()
{
    static const FolderCompareColours colours{
        {255, 255, 255}, // match background
        {0, 0, 0},       // match text
        {0, 0, 192},     // newer
        {128, 0, 128},   // older
        {0, 128, 0},     // same time, different content
        {192, 0, 0},     // different
        {0, 112, 160},   // existing on one side only
    };
    return colours;
}

Rgb FmsTextRgb(unsigned char status, bool dim, const FolderCompareColours* colours, Rgb windowText)
{
    if (!colours)
        return windowText;
    Rgb colour = colours->matchTextFg;
    switch (status) {
    case 5: case 7: colour = colours->newerText; break;
    case 6: case 8: colour = colours->olderText; break;
    case 9: case 10: colour = colours->stcdColor; break;
    case 11: case 12: case 20: case 21: colour = colours->differenceText; break;
    case 15: case 16: case 17: case 18: colour = colours->existingText; break;
    default: break; // matches, and every code without a colour of its own
    }
    if (dim)
        korta_util::VD_DimColor(colour, korta_util::IsLightColor(colours->matchTextBg), kFolderDimFactor);
    return colour;
}

double RelativeLuminance(const Rgb& c)
{
    // sRGB channels made linear, weighted as the eye sees them.
    auto linear = [](unsigned char channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double ContrastRatio(const Rgb& a, const Rgb& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace vd

namespace korta_util {

vd::Rgb GetDarkerColor(const vd::Rgb& c) { return {DarkerChannel(c.r), DarkerChannel(c.g), DarkerChannel(c.b)}; }

vd::Rgb GetBrighterColor(const vd::Rgb& c)
{
    return {BrighterChannel(c.r), BrighterChannel(c.g), BrighterChannel(c.b)};
}

bool IsLightColor(const vd::Rgb& c) { return CountAtMost(c, kLightChannelMax) <= 1; }

vd::Rgb GetContrastingShade(const vd::Rgb& c) { return IsLightColor(c) ? GetDarkerColor(c) : GetBrighterColor(c); }

bool IsLightTheme(const vd::Rgb& text) { return 3 - CountAtMost(text, kDarkTextChannelMax) <= 1; }

void VD_DimColor(vd::Rgb& c, bool lightTheme, double factor)
{
    c = {DimChannel(c.r, lightTheme, factor), DimChannel(c.g, lightTheme, factor), DimChannel(c.b, lightTheme, factor)};
}

} // namespace korta_util
