// Each docked side pane of the main frame, in the dark default theme and a light one: docked, pinned into the side
// bar of its edge, slid out of it by the mouse resting on its tab, and docked again by the pin of its panel.
#include "SessionPageFixture.h"

#include <wx/uiaction.h>

#include "commands/CommandIds.h"
#include "support/Screenshot.h"
#include "widgets/ui/AutoHideBar.h"
#include "widgets/ui/AutoHidePanel.h"

namespace vdtest {
namespace {

class DockedPanesRound : public SessionPageTest {
protected:
    bool Checked(int id)
    {
        wxUpdateUIEvent event(id);
        frame_->GetEventHandler()->ProcessEvent(event);
        return event.GetChecked();
    }
    // Docks every side pane, then takes each through its side bar and back.
    void RoundOfEachPane(const std::string& theme)
    {
        vdxAuiManager* aui = frame_->GetAuiManager();
        // Docked, as a stored layout may have them.
        DockSidePanes();
        aui->SetAutoHide("File Preview", false);
        aui->GetPane("File Preview").Show();
        aui->Update();
        Pump();
        wxUIActionSimulator mouse;
        const auto clickAt = [&](wxWindow* w, const wxPoint& p) {
            mouse.MouseMove(w->ClientToScreen(p));
            Pump();
            mouse.MouseClick();
            Pump();
        };
        for (const auto& [name, command] : {std::pair{"Places & Sessions", ID_VIEW_WORKSPACE_MANAGER},
                                            std::pair{"Output Window", ID_VIEW_OUTPUT_WINDOW},
                                            std::pair{"File Preview", ID_VIEW_PREVIEW_FILE},
                                            std::pair{"Legend & Filters", ID_VIEW_LEGEND_AND_FILTERS}}) {
            SCOPED_TRACE(name);
            wxWindow* window = aui->GetPane(name).window;
            ASSERT_FALSE(vdxAuiManager::IsAutoHide(aui->GetPane(name)));
            ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
            EXPECT_TRUE(Checked(command));
            const wxSize docked = window->GetSize();

            // The caption's pin puts it into the side bar of its edge.
            wxAuiManagerEvent pin(wxEVT_AUI_PANE_BUTTON);
            pin.SetManager(aui);
            pin.SetPane(&aui->GetPane(name));
            pin.SetButton(wxAUI_BUTTON_PIN);
            aui->ProcessEvent(pin);
            Pump();
            ASSERT_TRUE(vdxAuiManager::IsAutoHide(aui->GetPane(name)));
            EXPECT_FALSE(window->IsShown());
            wxAutoHideBar* bar = aui->GetAutoHideBar(aui->GetPane(name).dock_direction);
            ASSERT_NE(bar, nullptr);
            ASSERT_TRUE(PumpUntil([&] { return !bar->GetTabRect(name).IsEmpty() && bar->IsShownOnScreen(); }));

            // The mouse on its tab slides it out in its panel.
            const wxRect tab = bar->GetTabRect(name);
            mouse.MouseMove(bar->ClientToScreen(tab.GetPosition() + wxSize(tab.width / 2, tab.height / 2)));
            ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
            wxAutoHidePanel* panel = aui->GetAutoHidePanel(name);
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->IsShownOnScreen());
            ASSERT_TRUE(PumpUntil([&] { return !panel->GetPinButtonRect().IsEmpty(); }));
            EXPECT_FALSE(Checked(command)) << "still in its side bar";
            TakeScreenshot(std::string("panes-") + theme + "-" + name);

            // Its panel's pin docks it again, at the size it had.
            const wxRect pinRect = panel->GetPinButtonRect();
            clickAt(panel, pinRect.GetPosition() + wxSize(pinRect.width / 2, pinRect.height / 2));
            ASSERT_TRUE(PumpUntil([&] { return !vdxAuiManager::IsAutoHide(aui->GetPane(name)); }));
            EXPECT_EQ(aui->GetAutoHidePanel(name), nullptr);
            EXPECT_EQ(window->GetParent(), static_cast<wxWindow*>(frame_));
            ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
            EXPECT_TRUE(Checked(command));
            const bool across = aui->GetPane(name).dock_direction == wxAUI_DOCK_LEFT ||
                                aui->GetPane(name).dock_direction == wxAUI_DOCK_RIGHT;
            EXPECT_EQ(across ? window->GetSize().x : window->GetSize().y, across ? docked.x : docked.y);
        }
    }
};

TEST_F(DockedPanesRound, EachSidePaneIsPinnedIntoItsBarSlidOutByTheMouseAndDockedAgainByItsPanelsPin)
{
    TempDir dir;
    StartFrame();
    ASSERT_TRUE(RunCommandLine({dir.write("a.txt", "alpha\nbeta\n").string(), dir.write("b.txt", "alpha\nBETA\n").string()}));
    Pump();
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SCOPED_TRACE(theme);
        SwitchTheme(theme);
        RoundOfEachPane(theme);
    }
}

} // namespace
} // namespace vdtest
