// The themed control and panel bases: colours by theme index and two-step creation, registry membership
// through their own destroy events only, and the themed scroll bars' colours and hover flags.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "TestThemeFrame.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaControl.h"
#include "themes/ui/KortaTabArt.h"
#include "themes/ui/KortaToolBarArt.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/ToolkitThemeValues.h"

using namespace kortaThemes;

namespace {

class KortaBases : public vdtest::TestThemeFrame {
protected:
    KortaBases() : TestThemeFrame(true) {}
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        theme_->windowLayout_.dockablePanelBackground.color_ = Color(10, 20, 30);
        theme_->compare_.textCompare.matchText.bg_ = Color(40, 50, 60);
    }
};

TEST_F(KortaBases, TwoStepCreationTakesItsThemeIndexForGood)
{
    auto* control = new kortaControl();
    ASSERT_TRUE(control->Create(ThemePropertyControl::VD_TEXT_COMPARE, frame_, wxID_ANY));
    EXPECT_EQ(control->GetThemeIndex(), 2);
    EXPECT_EQ(control->GetBackgroundColour(), wxColour(40, 50, 60)) << "the text-compare match background";
    EXPECT_EQ(control->GetName(), "control");

    theme_->compare_.textCompare.matchText.bg_ = Color(70, 80, 90);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(control->GetBackgroundColour(), wxColour(70, 80, 90)) << "reloaded for index 2 again";

    auto* plain = new kortaControl(frame_, wxID_ANY);
    EXPECT_EQ(plain->GetBackgroundColour(), wxColour(10, 20, 30)) << "index 0: the dockable-window background";
}

TEST_F(KortaBases, APanelLeavesTheRegistryOnlyByItsOwnDestroyEvent)
{
    auto* panel = new kortaPanel();
    ASSERT_TRUE(panel->Create(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "pane"));
    EXPECT_EQ(panel->GetThemeIndex(), 0);
    EXPECT_EQ(panel->GetName(), "pane");
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(10, 20, 30));

    auto* other = new wxWindow(frame_, wxID_ANY);
    wxWindowDestroyEvent aboutOther(other);
    EXPECT_FALSE(panel->GetEventHandler()->ProcessEvent(aboutOther)) << "skipped for others to see";
    theme_->windowLayout_.dockablePanelBackground.color_ = Color(1, 2, 3);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(1, 2, 3)) << "still registered";

    auto* indexed = new kortaPanel(ThemePropertyPanel::VD_TEXT_COMPARE, frame_);
    EXPECT_EQ(indexed->GetBackgroundColour(), wxColour(40, 50, 60));
    EXPECT_EQ(indexed->GetPanelTheme().color.background, Color(40, 50, 60));

    panel->Destroy();
    indexed->Destroy();
    ThemableControl::ApplyThemes(); // visits neither: under the address checker a stale entry would fail here
    EXPECT_EQ(other->GetBackgroundColour().IsOk(), true);
}

TEST_F(KortaBases, ThemedScrollBarsTakeTheThemesColoursAndFollowThePointer)
{
    theme_->windowLayout_.scrollBarKnob.color_ = Color(200, 0, 0);
    auto* control = new kortaControl(0, frame_, wxID_ANY, wxPoint(0, 0), wxSize(300, 200), wxVSCROLL | wxHSCROLL);
    control->SetScrollbar(wxVERTICAL, 0, 10, 100);
    control->SetScrollbar(wxHORIZONTAL, 0, 10, 100);
    const ThemedScrollbars& bars = control->GetThemedScrollbars();
    ASSERT_TRUE(bars.IsEnabled());
    EXPECT_EQ(bars.trough, Color(10, 20, 30)) << "the control's own background";
    const ThemePropertyScrollBar knob(0);
    EXPECT_EQ(bars.thumb, Color(200, 0, 0));
    EXPECT_EQ(bars.thumb, knob.color.knob.normal);
    EXPECT_EQ(bars.thumbHovered, knob.color.knob.highlighted);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return control->IsShownOnScreen(); }));

    // The vertical bar runs down the right edge, outside the client area.
    const wxSize client = control->GetClientSize();
    wxUIActionSimulator mouse;
    mouse.MouseMove(control->ClientToScreen(wxPoint(client.x + 4, client.y / 2)));
    EXPECT_TRUE(vdtest::PumpUntil([&] { return bars.hoverVertical; }));
    EXPECT_FALSE(bars.hoverHorizontal);
    mouse.MouseMove(control->ClientToScreen(wxPoint(client.x / 2, client.y / 2)));
    EXPECT_TRUE(vdtest::PumpUntil([&] { return !bars.hoverVertical; }));
    mouse.MouseMove(control->ClientToScreen(wxPoint(client.x / 2, client.y + 4)));
    EXPECT_TRUE(vdtest::PumpUntil([&] { return bars.hoverHorizontal; }));
    vdtest::TakeScreenshot("themed-scrollbars");
}

TEST_F(KortaBases, AThemedWindowDeletedOutrightLeavesTheRegistryWithoutTouchingItsDeadParts)
{
    // A notebook deletes its pages with delete, not Destroy: the toolkit's destroy event then comes from the
    // window base's destructor, after the themed parts are gone.
    const std::function<wxWindow*()> makers[] = {
        [this] { return new kortaPanel(frame_); },
        [this] { return new kortaControl(frame_, wxID_ANY); },
        [this] { return new kortaAuiNotebook(0, frame_); },
        [this] { return new kortaAuiToolBar(frame_); },
    };
    for (const auto& make : makers) {
        wxWindow* window = make();
        const wxString name = window->GetClassInfo()->GetClassName();
        auto* themed = dynamic_cast<ThemableControl*>(window);
        ASSERT_NE(themed, nullptr) << name;
        delete window;
        const std::vector<ThemableControl*> left = ThemableControl::Registered();
        EXPECT_EQ(std::count(left.begin(), left.end(), themed), 0) << name;
    }
    ThemableControl::ApplyThemes();
}

// The toolkit's bar repaints at once on each resize, and on GTK that draws every dirty part of its window: a
// session's set-up resizes its address bars at each layout and painted its panes each time.
TEST_F(KortaBases, AResizedToolBarLeavesTheWindowsRepaintToTheNextFrame)
{
    auto* neighbour = new wxWindow(frame_, wxID_ANY, wxPoint(0, 40), wxSize(200, 100));
    int paints = 0;
    neighbour->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(neighbour);
        ++paints;
    });
    auto* bar = new kortaAuiToolBar(frame_);
    bar->AddTool(1, "tool", wxBitmap(16, 16));
    bar->Realize();
    bar->SetSize(0, 0, 200, 30);
    ASSERT_TRUE(vdtest::PumpUntil([&] { return paints > 0; }));
    neighbour->Refresh();
    const int before = paints;
    bar->SetSize(0, 0, 300, 30);
    EXPECT_EQ(paints, before) << "the resize painted the window's dirty parts at once";
    EXPECT_TRUE(vdtest::PumpUntil([&] { return paints > before; })) << "the repaint comes with the next frame";
}

} // namespace
