// The View menu's pane switches: a docked pane the user closed comes back from the menu, and each item is checked
// exactly while its pane is on screen.
#include "MainFrameFixture.h"
#include "commands/CommandIds.h"

namespace vdtest {
namespace {

class DockedPanes : public MainFrameTest {
protected:
    bool Checked(int id)
    {
        wxUpdateUIEvent event(id);
        frame_->GetEventHandler()->ProcessEvent(event);
        EXPECT_TRUE(event.GetSetChecked()) << id;
        return event.GetChecked();
    }
    bool Shown(const char* name) { return frame_->GetAuiManager()->GetPane(name).IsShown(); }
    // Closes the pane as its caption's close button does.
    void CloseByButton(const char* name)
    {
        wxAuiManager* aui = frame_->GetAuiManager();
        wxAuiManagerEvent event(wxEVT_AUI_PANE_CLOSE);
        event.SetManager(aui);
        event.SetPane(&aui->GetPane(name));
        frame_->GetEventHandler()->ProcessEvent(event);
        if (!event.GetVeto())
            aui->ClosePane(aui->GetPane(name));
        aui->Update();
        Pump();
    }
};

TEST_F(DockedPanes, AClosedPaneComesBackFromTheViewMenuAndItsItemFollowsIt)
{
    StartFrame();
    struct Case {
        int id;
        const char* name;
    } cases[] = {
        {ID_VIEW_OUTPUT_WINDOW, "Output Window"},
        {ID_VIEW_WORKSPACE_MANAGER, "Places & Sessions"},
        {ID_VIEW_PREVIEW_FILE, "File Preview"},
    };
    wxMenuBar* bar = frame_->GetMenuBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(bar->FindItem(c.id), nullptr) << "the View menu offers it";
        ASSERT_TRUE(Shown(c.name));
        EXPECT_TRUE(frame_->IsVDDockWndVisible(c.name));
        EXPECT_TRUE(Checked(c.id));

        CloseByButton(c.name);
        EXPECT_FALSE(Shown(c.name));
        EXPECT_FALSE(frame_->IsVDDockWndVisible(c.name));
        EXPECT_FALSE(Checked(c.id));

        Command(c.id, 1);
        EXPECT_TRUE(Shown(c.name));
        EXPECT_TRUE(Checked(c.id));
        EXPECT_TRUE(frame_->GetAuiManager()->GetPane(c.name).IsDocked());
        EXPECT_TRUE(frame_->GetAuiManager()->GetPane(c.name).window->IsShownOnScreen());

        Command(c.id, 0);
        EXPECT_FALSE(Shown(c.name));
        EXPECT_FALSE(Checked(c.id));
        Command(c.id, 1);
    }
    EXPECT_FALSE(frame_->IsVDDockWndVisible("Repositories")) << "a hidden pane";
    EXPECT_FALSE(frame_->IsVDDockWndVisible("No such pane"));
    EXPECT_FALSE(frame_->EditMainOnBarCheck(wxString(), false, true));
    EXPECT_TRUE(frame_->EditMainOnBarCheck("No such pane", false, true));
}

TEST_F(DockedPanes, TheOutputPaneKeepsItsStateAsTheAlwaysDisplaySetting)
{
    StartFrame();
    vdConfig* config = vdConfig::Instance();
    config->SetAlwaysDisplayOutputWindow(true);
    Command(ID_VIEW_OUTPUT_WINDOW, 0);
    EXPECT_FALSE(config->AlwaysDisplayOutputWindow());
    Command(ID_VIEW_OUTPUT_WINDOW, 1);
    EXPECT_TRUE(config->AlwaysDisplayOutputWindow());
    // Another pane leaves the setting alone.
    Command(ID_VIEW_PREVIEW_FILE, 0);
    EXPECT_TRUE(config->AlwaysDisplayOutputWindow());
}

TEST_F(DockedPanes, TheLegendSwitchesFlipThePaneWhateverTheirCheck)
{
    StartFrame();
    ASSERT_TRUE(Shown("Legend & Filters"));
    // The toolbar's switch and the menu's share the pane; each flips it.
    Command(ID_VIEW_LEGEND_AND_FILTERS_TB, 1);
    EXPECT_FALSE(Shown("Legend & Filters"));
    EXPECT_FALSE(Checked(ID_VIEW_LEGEND_AND_FILTERS));
    EXPECT_FALSE(Checked(ID_VIEW_LEGEND_AND_FILTERS_TB));
    Command(ID_VIEW_LEGEND_AND_FILTERS, 0);
    EXPECT_TRUE(Shown("Legend & Filters"));
    EXPECT_TRUE(Checked(ID_VIEW_LEGEND_AND_FILTERS));
}

} // namespace
} // namespace vdtest
