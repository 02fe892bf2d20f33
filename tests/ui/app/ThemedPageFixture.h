// A page the program shows in the current theme's colours, read from what the display shows: its ground at a
// blank point and its text's contrast on that ground.
#pragma once

#include <algorithm>
#include <string>

#include <wx/image.h>
#include <wx/utils.h>

#include "SessionPageFixture.h"
#include "foundation/display/ColourMath.h"
#include "foundation/ui/ToolkitColours.h"
#include "support/ScreenPixels.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace vdtest {

class ThemedPageTest : public SessionPageTest {
protected:
    // The ground a page takes in the current theme: the sessions' panel's.
    static wxColour PageGround()
    {
        const kortaThemes::ThemePropertyPanel panel(kortaThemes::ThemePropertyPanel::DEFAULT);
        return kortaThemes::wxCol(panel.color.background);
    }
    // Waits until the display shows the ground at the blank point; the last picture taken stays in `screen`.
    testing::AssertionResult ShowsGroundAt(const wxPoint& blank, const wxColour& ground, wxImage& screen)
    {
        const bool grounded = PumpUntil([&] {
            wxMilliSleep(50);
            screen = ShownScreen((dir_.path() / "screen.png").string());
            return screen.IsOk() && PixelAt(screen, blank) == ground;
        });
        if (grounded)
            return testing::AssertionSuccess();
        if (!screen.IsOk())
            return testing::AssertionFailure() << "no picture of the display";
        return testing::AssertionFailure() << "the page shows " << PixelAt(screen, blank).GetAsString(wxC2S_HTML_SYNTAX)
                                           << " where the theme's ground is " << ground.GetAsString(wxC2S_HTML_SYNTAX);
    }
    // The contrast of the area's strongest pixel on the ground: its text's, where the area holds text.
    static double StrongestContrast(const wxImage& screen, const wxRect& area, const wxColour& ground)
    {
        double best = 1;
        for (int y = area.y; y < std::min(area.GetBottom() + 1, screen.GetHeight()); ++y)
            for (int x = area.x; x < std::min(area.GetRight() + 1, screen.GetWidth()); ++x)
                best = std::max(best, vd::ContrastRatio(vd::ToRgb(PixelAt(screen, {x, y})), vd::ToRgb(ground)));
        return best;
    }
};

} // namespace vdtest
