// The themed check box and radio button: box, cross, circle and dot in the theme's colours, dimmed
// towards the panel while disabled (check box only), and the circle growing with the font.
#include <gtest/gtest.h>

#include "PaintProbe.h"
#include "TestThemeFrame.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/ToolkitThemeValues.h"

using namespace kortaThemes;

namespace {

// Draws check marks and radio circles into a PaintProbe with the static draw functions, and reads
// the label colours of live controls from their theme properties. SetUp gives the border, the
// field, the mark and the two label texts different colours, so a sampled value points to its
// theme entry. The draw functions return the rectangle they used, and the sample points are placed
// relative to it.
class ThemedChecks : public vdtest::TestThemeFrame {
protected:
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        WindowLayout& w = theme_->windowLayout_;
        w.buttonBorder.color_ = Color(200, 0, 0);
        w.inputFieldBackground.color_ = Color(255, 255, 255);
        w.inputFieldText.color_ = Color(0, 0, 255);
        w.dockablePanelText.color_ = Color(0, 100, 0);
        w.dialogText.color_ = Color(100, 0, 100);
    }
};

TEST_F(ThemedChecks, TheCheckmarkShowsBoxAndCrossByStateAndDimsWhenDisabled)
{
    const ThemePropertyCheckbox theme(0);
    const Color panel(0, 0, 0);
    struct Case {
        const char* name;
        kortaCheckBox::DRAW_STATE state;
        bool enabled;
        Color border, fill, cross;
    };
    // Equal to the probe's background, so expecting it means nothing was painted at that point.
    const Color none(9, 9, 9); // the probe's background
    // An unchecked box expects the fill colour at both cross points. Without the border the inside
    // stays unfilled too. Disabled gives 200 x 63 / 255 = 49 for the border and 255 x 63 / 255 =
    // 63 for the fill.
    const Case cases[] = {
        {"unchecked", kortaCheckBox::unchecked, true, Color(200, 0, 0), Color(255, 255, 255), Color(255, 255, 255)},
        {"checked", kortaCheckBox::checked, true, Color(200, 0, 0), Color(255, 255, 255), Color(0, 0, 255)},
        {"cross only", kortaCheckBox::checked_without_border, true, none, none, Color(0, 0, 255)},
        // Each channel (c x 63 + 0 x 192) / 255 on a black panel.
        {"disabled", kortaCheckBox::checked, false, Color(49, 0, 0), Color(63, 63, 63), Color(0, 0, 63)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxRect box;
        const vdtest::PaintProbe probe(wxSize(40, 25), wxColour(9, 9, 9), [&](wxDC& dc) {
            box = kortaCheckBox::DrawCheckmark(panel, dc, wxRect(2, 0, 40, 25), theme, c.state, c.enabled);
        });
        // Height 25 less 15 leaves 10 rows, 5 of them above; x stays at the given rectangle's left
        // edge, 2.
        EXPECT_EQ(box, wxRect(2, 5, 15, 15)) << "a 15-pixel square centred on the height";
        EXPECT_EQ(probe.At(box.x, box.y + 7), c.border);
        EXPECT_EQ(probe.At(box.x + 2, box.y + 7), c.fill) << "inside, off the cross";
        EXPECT_EQ(probe.At(box.x + 3, box.y + 3), c.cross) << "the cross starts 3 pixels in";
        EXPECT_EQ(probe.At(box.x + 7, box.y + 7), c.cross) << "the arms meet in the middle";
    }
}

TEST_F(ThemedChecks, TheLabelColourFollowsTheThemeIndexAndTheEnabledState)
{
    auto* panel = new kortaPanel(frame_);
    auto* onPane = new kortaCheckBox(panel, wxID_ANY, "&Pane");
    auto* onDialog = new kortaCheckBox(ThemePropertyCheckbox::PF_NONDOCKABLE, panel, wxID_ANY, "Dialog");
    auto* radio = new kortaRadioButton(ThemePropertyRadioButton::PF_NONDOCKABLE, panel, wxID_ANY, "Radio");
    EXPECT_EQ(onPane->GetName(), "check");
    EXPECT_EQ(radio->GetName(), "radioButton");
    // static_cast checks nothing at run time, so the type named must be the property the control
    // holds. Without an index the check box takes the dockable panel's text colour; PF_NONDOCKABLE
    // selects the dialog's.
    EXPECT_EQ(static_cast<ThemePropertyCheckbox&>(onPane->GetThemeProperty()).color.text, Color(0, 100, 0));
    EXPECT_EQ(static_cast<ThemePropertyCheckbox&>(onDialog->GetThemeProperty()).color.text, Color(100, 0, 100));
    EXPECT_EQ(static_cast<ThemePropertyRadioButton&>(radio->GetThemeProperty()).color.text, Color(100, 0, 100));

    theme_->windowLayout_.dockablePanelText.color_ = Color(1, 2, 3);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(static_cast<ThemePropertyCheckbox&>(onPane->GetThemeProperty()).color.text, Color(1, 2, 3))
        << "reloaded by the registry";
}

TEST_F(ThemedChecks, TheRadioCircleIsThreeSpacesWideAndHoldsTheDotWhenSelected)
{
    const ThemePropertyRadioButton theme(0);
    for (const int points : {9, 18}) {
        SCOPED_TRACE(points);
        wxRect circle;
        int space = 0;
        const vdtest::PaintProbe probe(wxSize(80, 60), wxColour(9, 9, 9), [&](wxDC& dc) {
            // Set before measuring, so that the space width and the circle come from the same
            // font.
            dc.SetFont(wxFont(wxFontInfo(points)));
            space = dc.GetTextExtent(" ").x;
            circle = kortaRadioButton::DrawRadioButton(dc, wxRect(0, 0, 80, 60), theme, true);
        });
        EXPECT_EQ(circle.width, 3 * space);
        // 29 is 59 / 2 rounded down, the middle row of 60. A space of 4 gives y = 29 - 6 = 23; a
        // space of 3 gives 9 / 2 = 4 and y = 25.
        EXPECT_EQ(circle.y, 29 - 3 * space / 2);
        const int cx = circle.x + circle.width / 2, cy = circle.y + circle.height / 2;
        EXPECT_EQ(probe.At(cx, cy), Color(0, 0, 255)) << "the dot";
        EXPECT_EQ(probe.At(cx, circle.y), Color(200, 0, 0)) << "the outline";
    }
}

} // namespace
