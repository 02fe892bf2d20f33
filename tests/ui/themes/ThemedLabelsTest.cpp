// The themed label and group box: text colour by theme index and enabled state, re-applied on every
// Enable call, and the colour walk passing over a group box.
#include <gtest/gtest.h>

#include "TestThemeFrame.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/ToolkitThemeValues.h"

using namespace kortaThemes;

namespace {

// The black panel keeps the dimming sums short: the ground adds nothing, so a channel of 255
// becomes 63. Pane text is white and dialog text blue, so a label's colour shows which of the two
// entries it took.
class ThemedLabels : public vdtest::TestThemeFrame {
protected:
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        theme_->windowLayout_.dockablePanelBackground.color_ = Color(0, 0, 0);
        theme_->windowLayout_.dockablePanelText.color_ = Color(255, 255, 255);
        theme_->windowLayout_.dialogText.color_ = Color(0, 0, 200);
    }
};

TEST_F(ThemedLabels, ALabelDimsAtOnceWhenDisabledAndRecoversWhenEnabled)
{
    auto* panel = new kortaPanel(frame_);
    auto* label = new kortaStaticText(panel, wxID_ANY, "Label");
    EXPECT_EQ(label->GetName(), "staticText");
    EXPECT_EQ(label->GetForegroundColour(), wxColour(255, 255, 255));
    // Disable and Enable return true only when the state really changes; the last check relies on
    // that.
    EXPECT_TRUE(label->Disable());
    EXPECT_EQ(label->GetForegroundColour(), wxColour(63, 63, 63)) << "255 x 63 / 255 on a black panel";
    EXPECT_TRUE(label->Enable());
    EXPECT_EQ(label->GetForegroundColour(), wxColour(255, 255, 255));

    // Red stands for a colour set from outside. Enable must put the theme's colour back even when
    // it reports no change, so the recolouring cannot depend on its return value.
    label->SetForegroundColour(*wxRED);
    EXPECT_FALSE(label->Enable(true)) << "no change of state";
    EXPECT_EQ(label->GetForegroundColour(), wxColour(255, 255, 255)) << "but the colour is applied again";
}

TEST_F(ThemedLabels, TheThemeIndexPicksDialogOrPaneText)
{
    struct Case {
        const char* name;
        wxWindow* window;
        wxColour text;
    };
    auto* panel = new kortaPanel(frame_);
    // The numbers do not mean the same for both classes: index 2 is dialog text for a label but
    // pane text for a group box.
    const Case cases[] = {
        {"label 0", new kortaStaticText(0, panel, wxID_ANY, "a"), wxColour(255, 255, 255)},
        {"label 1", new kortaStaticText(1, panel, wxID_ANY, "b"), wxColour(0, 0, 200)},
        {"label 2", new kortaStaticText(2, panel, wxID_ANY, "c"), wxColour(0, 0, 200)},
        {"box 1", new kortaStaticBox(1, panel, wxID_ANY, "d"), wxColour(0, 0, 200)},
        {"box 2", new kortaStaticBox(2, panel, wxID_ANY, "e"), wxColour(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.window->GetForegroundColour(), c.text) << c.name;

    theme_->windowLayout_.dialogText.color_ = Color(0, 120, 0);
    // Controls hold the colour they were last given, so an edit to the theme shows only after this
    // call.
    ThemableControl::ApplyThemes();
    EXPECT_EQ(cases[1].window->GetForegroundColour(), wxColour(0, 120, 0)) << "a theme change recolours";
}

TEST_F(ThemedLabels, AGroupBoxIsLookedThroughForTheBackground)
{
    auto* panel = new kortaPanel(frame_);
    auto* box = new kortaStaticBox(panel, wxID_ANY, "Group");
    EXPECT_EQ(box->GetName(), "groupBox");
    // Red differs from the panel's black, so the result tells whether the walk stopped at the box
    // or went on to the panel.
    box->SetBackgroundColour(*wxRED);
    auto* inside = new kortaButton(box, wxID_ANY, "in");
    EXPECT_EQ(wxGetParentPanelBgColor(inside), wxColour(0, 0, 0)) << "the panel's, not the box's";
    EXPECT_TRUE(box->Disable());
    // The box's own text also dims toward the panel. Blended with the box's red, the first channel
    // would stay at 255.
    EXPECT_EQ(box->GetForegroundColour(), wxColour(63, 63, 63));
}

} // namespace
