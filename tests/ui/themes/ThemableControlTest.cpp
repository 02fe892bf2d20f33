// The registry of themed windows: every live one is reloaded for its index, applied and refreshed.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "themes/ThemeLibrary.h"
#include "TestThemeFrame.h"
#include "themes/ui/ThemableControl.h"

using namespace kortaThemes;

namespace {

// A colour set that records the indexes it was loaded with.
class RecordingProperty : public ThemeProperty {
public:
    void Load(int theme_index) override
    {
        loads.push_back(theme_index);
        background = GetWindowLayout().dockablePanelBackground.color_;
    }
    std::vector<int> loads;
    Color background;
};

class ThemedPanel : public wxPanel, public ThemableControl {
public:
    ThemedPanel(wxWindow* parent, int theme_index) : wxPanel(parent), ThemableControl(theme_index)
    {
        Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == this)
                NotifyDestroy();
            event.Skip();
        });
    }
    void ApplyTheme() override
    {
        ++applied;
        SetBackgroundColour(wxColour(theme_.background.r_, theme_.background.g_, theme_.background.b_));
    }
    ThemeProperty& GetThemeProperty() override { return theme_; }

    RecordingProperty theme_;
    int applied = 0;
};

// An art object: themed, but no window.
class ThemedArt : public ThemableControl {
public:
    ThemedArt() : ThemableControl(0) {}
    void ApplyTheme() override { ++applied; }
    ThemeProperty& GetThemeProperty() override { return dummy_; }
    DummyThemeProperty dummy_;
    int applied = 0;
};

using Registry = vdtest::TestThemeFrame;

TEST_F(Registry, ReloadsEachObjectForItsOwnIndexAndAppliesIt)
{
    ThemableControl::ApplyThemes(); // with nothing registered: nothing happens
    auto* three = new ThemedPanel(frame_, 3);
    auto* zero = new ThemedPanel(frame_, 0);
    zero->DisableTheming();
    ThemedArt art;
    theme_->windowLayout_.dockablePanelBackground.color_ = Color(20, 40, 60);

    ThemableControl::ApplyThemes();
    ThemableControl::ApplyThemes();
    EXPECT_EQ(three->theme_.loads, (std::vector<int>{3, 3}));
    EXPECT_EQ(zero->theme_.loads, (std::vector<int>{0, 0}));
    EXPECT_EQ(three->applied, 2);
    EXPECT_EQ(three->GetBackgroundColour(), wxColour(20, 40, 60));
    EXPECT_EQ(art.applied, 2);
}

TEST_F(Registry, DestroyedWindowsAreNotVisited)
{
    auto* gone = new ThemedPanel(frame_, 1);
    auto* kept = new ThemedPanel(frame_, 2);
    gone->Destroy(); // the destroy handler takes it out of the registry at once
    ThemableControl::ApplyThemes();
    EXPECT_EQ(kept->theme_.loads, std::vector<int>{2});
    {
        ThemedArt art;
    }
    ThemableControl::ApplyThemes(); // an art object gone with its owner is not visited either
    EXPECT_EQ(kept->applied, 2);
}

} // namespace
