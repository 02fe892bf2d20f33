// Colour calculations on plain RGB values: darker, brighter, light tests, dimming, contrast, folder-compare text
// colours.
#pragma once

namespace vd {

// An opaque colour, 8 bits per channel; the window side converts it to and from the toolkit's colour.
struct Rgb {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// How far two colours stand apart for the eye, from 1 (the same) to 21 (black on white): the ratio of their
// relative luminances, each plus 0.05, the lighter over the darker. Text reads well from 4.5 up.
double ContrastRatio(const Rgb& a, const Rgb& b);
// The relative luminance of a screen colour: 0 for black to 1 for white.
double RelativeLuminance(const Rgb& c);

// The folder-compare colours of a theme's compare colour set, as plain values.
struct FolderCompareColours {
    Rgb matchTextBg;
    Rgb matchTextFg;
    Rgb newerText;
    Rgb olderText;
    Rgb stcdColor;
    Rgb differenceText;
    Rgb existingText;
};

// The colours used while no theme library provides its own (a light theme).
const FolderCompareColours& DefaultFolderCompareColours();

// Text colour of a folder-compare entry by its per-side status: the window-text colour without a
// theme's colours; dimmed towards the background when `dim` is set.
Rgb FmsTextRgb(unsigned char status, bool dim, const FolderCompareColours* colours, Rgb windowText);

} // namespace vd

namespace korta_util {

vd::Rgb GetDarkerColor(const vd::Rgb& colour);
vd::Rgb GetBrighterColor(const vd::Rgb& colour);
// One shade step away from the colour in the direction that shows: darker for a light colour, brighter for a
// dark one (darkening a dark colour leaves it next to black, where marks of it cannot be seen).
vd::Rgb GetContrastingShade(const vd::Rgb& colour);
// True when at most one channel is 125 or less.
bool IsLightColor(const vd::Rgb& colour);
// Given a theme's text colour: true when at most one channel is above 100 (dark text, light theme).
bool IsLightTheme(const vd::Rgb& textColour);
// Moves the colour towards white (light theme) or black (dark theme) by the factor, in place.
void VD_DimColor(vd::Rgb& colour, bool lightTheme, double factor);

} // namespace korta_util
