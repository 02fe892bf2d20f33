// The notice's red chosen against the ground it stands on.
#include "session/ui/SessionNotice.h"

#include <algorithm>
#include <cmath>

#include "themes/ui/ToolkitThemeValues.h"

namespace {

// Relative luminance of a screen colour (sRGB channels made linear, weighted as the eye sees them).
double Luminance(const wxColour& c)
{
    auto linear = [](unsigned char channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
}

double Contrast(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

vdSessionNotice::vdSessionNotice(wxWindow* parent) : kortaThemes::kortaStaticText(parent, wxID_ANY, wxString())
{
    ApplyTheme();
}

void vdSessionNotice::ApplyTheme()
{
    SetForegroundColour(TextColourOn(kortaThemes::wxGetParentPanelBgColor(this)));
    Refresh();
}

wxColour vdSessionNotice::TextColourOn(const wxColour& ground)
{
    // A red moved towards white on dark grounds and towards black on light ones, just far enough to read: the
    // common measure asks for a contrast of 4.5 to 1, which white or black always reach on the side they are on.
    constexpr double kReadable = 4.5;
    constexpr double kCrossover = 0.18; // the ground luminance at which white and black stand out alike
    const wxColour red(220, 0, 0);
    const wxColour end = Luminance(ground) < kCrossover ? *wxWHITE : *wxBLACK;
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        auto mix = [t](unsigned char a, unsigned char b) {
            return static_cast<unsigned char>(std::lround(a + (b - a) * t));
        };
        const wxColour c(mix(red.Red(), end.Red()), mix(red.Green(), end.Green()), mix(red.Blue(), end.Blue()));
        if (Contrast(c, ground) >= kReadable)
            return c;
    }
    return end;
}
