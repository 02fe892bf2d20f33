// Commands that reach the application object: kept while there is no main frame, then run by the frame (which
// comes up when it was hidden); the options dialog they open stores what was chosen only on OK; the delayed step of
// start-up offers the new-session choice and starts the Git panes.
#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include "app/ui/MainFrameStartPage.h"
#include "app/ui/MainFrameSettings.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameGitPanes.h"
#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessages.h"
#include "git/ui/GitPanes.h"
#include "support/ControlInput.h"
#include "support/ModalAnswers.h"
#include "app/ui/AppCommands.h"
#include "commands/CommandIds.h"

namespace vdtest {
namespace {

class AppCommands : public MainFrameTest {};

TEST_F(AppCommands, WithoutAMainFrameNothingIsDone)
{
    wxCommandEvent command(wxEVT_MENU, ID_SESSION_NEW_SESSION_FOLDER);
    EXPECT_FALSE(ForwardSessionCommand(nullptr, command));
    ModalAnswers answers(wxID_OK);
    EXPECT_FALSE(ForwardPreferences(nullptr));
    EXPECT_EQ(answers.shown, 0);
    EXPECT_EQ(VeldaneXFrame::Existing(), nullptr);
}

TEST_F(AppCommands, TheMainFrameOpensTheSessionAndIsShown)
{
    StartFrame();
    frame_->Hide();
    Pump();
    const struct {
        int id;
        int mode;
    } rows[] = {
        {ID_SESSION_NEW_SESSION_FOLDER, 1},
        {ID_SESSION_NEW_SESSION_TABLE, 8},
        {KORTA_NEW_GITMODE_C, 9},
    };
    int pages = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        wxCommandEvent command(wxEVT_MENU, row.id);
        ASSERT_TRUE(ForwardSessionCommand(frame_, command));
        Pump();
        ASSERT_EQ(frame_->GetSessionsCount(), ++pages);
        EXPECT_EQ(Session(pages - 1)->GetCompareMode(), row.mode);
        EXPECT_TRUE(frame_->IsShown());
        EXPECT_EQ(wxTheApp->GetTopWindow(), frame_);
        frame_->Hide();
    }
    // An id of no session command of its own opens a text session.
    wxCommandEvent other(wxEVT_MENU, ID_SESSION_RENAME_SESSION);
    frame_->SessionNotebook().RunSessionCommand(other);
    Pump();
    ASSERT_EQ(frame_->GetSessionsCount(), ++pages);
    EXPECT_EQ(Session(pages - 1)->GetCompareMode(), 3);
    EXPECT_TRUE(MainFrameSessionNotebook::IsSessionCommand(ID_SESSION_DEFINE_SESSION_TABLE_MODE));
    EXPECT_FALSE(MainFrameSessionNotebook::IsSessionCommand(ID_SESSION_RENAME_SESSION));
}

TEST_F(AppCommands, TheOptionsShowTheStoreAndOnlyOKWritesItAndTheApplicationsCopies)
{
    StartFrame();
    vdConfig& c = *vdConfig::Instance();
    c.SetMoveToFirstDiffAfterCompare(false);
    c.SetManualFolderCompare(false);
    c.SetLoadFileBeforeCompare(true);
    c.SetBrowseFolderPathToUse(1);
    services_.m_bNavigateAfterStart = 0;
    services_.m_bFMSNoCompareOnLoad = true;
    // The dialog is modeless and kept: each opening shows it again with the store's values.
    const auto change = [this] {
        Configuration* options = frame_->Settings().GetPreferencesDialog();
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(options->IsShown());
        // What the store holds is what the dialog shows.
        EXPECT_FALSE(options->itemCheckMoveToFirstDiffAfterComp->GetValue());
        EXPECT_EQ(options->itemRadioBrowseSetting->GetSelection(), 1);
        auto* load = dynamic_cast<wxCheckBox*>(options->FindWindow(Configuration::kLoadBeforeCompareId));
        ASSERT_NE(load, nullptr);
        EXPECT_TRUE(load->GetValue());
        SetChecked(options->itemCheckMoveToFirstDiffAfterComp, true);
        SetChecked(options->m_chkManualFolderCompare, true);
        Choose(options->itemRadioBrowseSetting, 0);
        SetChecked(load, false);
    };
    const auto close = [this](int button) {
        ClickButton(frame_->Settings().GetPreferencesDialog(), button);
        Pump();
        EXPECT_FALSE(frame_->Settings().GetPreferencesDialog()->IsShown());
    };
    ASSERT_TRUE(ForwardPreferences(frame_));
    Pump();
    change();
    close(wxID_CANCEL);
    EXPECT_FALSE(c.MoveToFirstDiffAfterCompare()) << "Cancel stores nothing";
    EXPECT_EQ(services_.m_bNavigateAfterStart, 0);

    wxCommandEvent preferences(wxEVT_MENU, ID_EDIT_PREFERENCES);
    frame_->GetEventHandler()->ProcessEvent(preferences);
    Pump();
    EXPECT_TRUE(frame_->Settings().GetPreferencesDialog()->IsShown()) << "the frame's own command opens the dialog too";
    change();
    close(wxID_OK);
    EXPECT_TRUE(c.MoveToFirstDiffAfterCompare());
    EXPECT_TRUE(c.ManualFolderCompare());
    EXPECT_EQ(c.BrowseFolderPathToUse(), 0);
    EXPECT_FALSE(c.LoadFileBeforeCompare());
    EXPECT_EQ(services_.m_bNavigateAfterStart, 1);
    EXPECT_TRUE(services_.m_bManualFolderCompare);
    EXPECT_FALSE(services_.m_bFMSNoCompareOnLoad);
}

TEST_F(AppCommands, TheDelayedStartUpStepOffersANewSessionAndStartsTheGitPanes)
{
    frame_ = VeldaneXFrame::GetInstance();
    frame_->Show();
    frame_->SetAppStarted();
    Pump();
    ASSERT_FALSE(frame_->StartPage().IsNewSessionOptionShown());
    ASSERT_NE(frame_->GitPanes().GetGitRepositoriesPane(), nullptr);
    // Without a record, and without a main frame, the step does nothing (and frees what it was given).
    wxCommandEvent bare(vdxEVT_GIT_DELAYED_INIT);
    HandleGitDelayedInit(frame_, bare);
    wxCommandEvent orphan(vdxEVT_GIT_DELAYED_INIT);
    orphan.SetClientData(new stPostMessageParams{0, 0});
    HandleGitDelayedInit(nullptr, orphan);
    EXPECT_FALSE(frame_->StartPage().IsNewSessionOptionShown());
    EXPECT_FALSE(frame_->GitPanes().GetGitRepositoriesPane()->IsDelayInited());

    // Posted to the frame as start-up does; the test program is not the application, so its handler stands on the
    // frame.
    frame_->GetEventHandler()->Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_GIT_DELAYED_INIT),
                                    [this](wxCommandEvent& e) { HandleGitDelayedInit(frame_, e); });
    ASSERT_TRUE(korta_util::PostMessage(frame_, vdxEVT_GIT_DELAYED_INIT, 0, 0));
    Pump();
    EXPECT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
    for (CVD_GitPane* pane :
         {frame_->GitPanes().GetGitRepositoriesPane(), frame_->GitPanes().GetGitBranchBrowserPane(), frame_->GitPanes().GetGitConflictsPane()}) {
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(pane->IsDelayInited());
    }
}

} // namespace
} // namespace vdtest
