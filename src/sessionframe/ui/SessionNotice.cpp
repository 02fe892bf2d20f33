// The notice's red chosen against the ground it stands on.
#include "sessionframe/ui/SessionNotice.h"

#include <cmath>

#include "foundation/display/ColourMath.h"
#include "foundation/ui/ToolkitColours.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

double Contrast(const wxColour& a, const wxColour& b) { return vd::ContrastRatio(vd::ToRgb(a), vd::ToRgb(b)); }

} // namespace

vdSessionNotice::vdSessionNotice(wxWindow* parent)
    : wxStaticText(parent, wxID_ANY, wxString()), kortaThemes::ThemableControl(0)
{
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) { NotifyDestroyOf(this, event); });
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
    const wxColour end = vd::RelativeLuminance(vd::ToRgb(ground)) < kCrossover ? *wxWHITE : *wxBLACK;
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
