// The places and saved sessions pane: its notebook is made when first shown or asked for, from what the settings
// hold, and a close before then stores what they held.
#include <wx/aui/auibook.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "folders/ui/PlacesPanel.h"
#include "net/ui/NetTreeControl.h"
#include "sessionframe/ui/SessionTreeCtrl.h"
#include "widgets/ui/DeferredPane.h"

namespace vdtest {
namespace {

const wxString kStoredGroup = "Work^kept;Kept;3;/tmp/a;/tmp/b;";

class WorkspacePaneTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        vdConfig* config = vdConfig::Instance();
        config->SetSessionProperty(wxArrayString(1, &kStoredGroup));
        // The second page, the saved sessions, was the one shown last.
        config->SetActiveWorkPanel(1);
        config->SetExpPath(wxString(home_.home().path().string()));
        config->SetReloadPreviouslySession(false);
    }
    vdDeferredPane* StandIn() const
    {
        return dynamic_cast<vdDeferredPane*>(frame_->GetAuiManager()->GetPane("Places & Sessions").window);
    }
    // What the notebook shows once made: its page, the stored sessions, the places folder and the remote tree.
    void ExpectStoredContents()
    {
        wxAuiNotebook* workspace = frame_->DockedPanes().GetWorkspaceNotebook();
        ASSERT_NE(workspace, nullptr);
        ASSERT_EQ(workspace->GetPageCount(), 3u);
        EXPECT_EQ(workspace->GetPageText(0), "Places");
        EXPECT_EQ(workspace->GetPageText(1), "Session");
        EXPECT_EQ(workspace->GetPageText(2), "Remote");
        EXPECT_NE(dynamic_cast<NetTreeControl*>(workspace->GetPage(2)), nullptr);
        EXPECT_EQ(workspace->GetSelection(), 1);
        EXPECT_EQ(workspace->GetPage(1), frame_->DockedPanes().GetSessionTree());
        EXPECT_EQ(frame_->DockedPanes().GetSessionTree()->GetSessionListStringArray(), wxArrayString(1, &kStoredGroup));
        ASSERT_NE(frame_->DockedPanes().GetPlacesPanel(), nullptr);
        EXPECT_EQ(frame_->DockedPanes().GetPlacesPanel()->GetPath(), vdConfig::Instance()->ExpPath());
    }
};

TEST_F(WorkspacePaneTest, AskedForFromItsSideBarItHoldsTheStoredPageSessionsAndPlaces)
{
    StartFrame();
    ASSERT_NE(StandIn(), nullptr);
    ExpectStoredContents();
    EXPECT_TRUE(StandIn()->HasContents());
    EXPECT_EQ(frame_->DockedPanes().GetWorkspaceNotebook()->GetParent(), StandIn());
}

TEST_F(WorkspacePaneTest, WithTheRemoteFeaturesLockedThereIsNoRemotePage)
{
    vdConfig::Instance()->SetLockFTP(true);
    StartFrame();
    wxAuiNotebook* workspace = frame_->DockedPanes().GetWorkspaceNotebook();
    vdConfig::Instance()->SetLockFTP(false);
    ASSERT_NE(workspace, nullptr);
    ASSERT_EQ(workspace->GetPageCount(), 2u);
    EXPECT_EQ(workspace->GetPageText(1), "Session");
}

TEST_F(WorkspacePaneTest, ThePlacesTreesTimeLeavesAnUnopenedPaneAloneAndItsMakingBringsTheTree)
{
    StartFrame();
    TestSessionFrame* session = Open(VD_MODE_TEXT);
    ASSERT_NE(session, nullptr);
    session->SetFocus();
    Pump();
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    // The places tree waits 150 ms after the start's first idle time.
    for (int i = 0; i < 3; ++i) {
        wxMilliSleep(200);
        Pump();
    }
    // Made then, the notebook would select its page and take the keys from the session.
    EXPECT_FALSE(frame_->DockedPanes().HasWorkspaceNotebook());
    EXPECT_EQ(wxWindow::FindFocus(), focus);
    vdPlacesPanel* places = frame_->DockedPanes().GetPlacesPanel();
    ASSERT_NE(places, nullptr);
    EXPECT_TRUE(places->HasTree()) << "its time has come, so it comes with the notebook";
}

TEST_F(WorkspacePaneTest, AClosedFrameStoresWhatTheSettingsHeldWhetherOrNotThePaneWasMade)
{
    const wxString places = wxString(home_.home().path().string());
    StartFrame();
    frame_->Close(false);
    ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    frame_ = nullptr;
    vdConfig* config = vdConfig::Instance();
    EXPECT_EQ(config->SessionProperty(), wxArrayString(1, &kStoredGroup));
    EXPECT_EQ(config->ActiveWorkPanel(), 1);
    EXPECT_EQ(config->ExpPath(), places);
}

TEST_F(WorkspacePaneTest, ALayoutThatDocksItHasItMadeAndShownForTheFirstPaint)
{
    StartFrame();
    DockSidePanes();
    const wxString layout = frame_->GetAuiManager()->SavePerspective();
    DestroyFrame();
    vdConfig::Instance()->SetframesPerNew(layout);

    StartFrame();
    vdDeferredPane* standIn = StandIn();
    ASSERT_NE(standIn, nullptr);
    EXPECT_TRUE(standIn->HasContents());
    EXPECT_TRUE(frame_->DockedPanes().HasWorkspaceNotebook());
    wxAuiNotebook* workspace = frame_->DockedPanes().GetWorkspaceNotebook();
    EXPECT_TRUE(workspace->IsShownOnScreen());
    EXPECT_EQ(workspace->GetSize(), standIn->GetClientSize()) << "the notebook fills its pane";
    ExpectStoredContents();
}

} // namespace
} // namespace vdtest
