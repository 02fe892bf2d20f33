// The options dialog as the main frame opens it: at the page asked for, made once and kept, modeless; Git's request
// opens its page; OK and Apply write the settings and the open sessions take them, Cancel writes nothing.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/listbook.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "support/ControlInput.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "DefaultsOnlyAnswer.h"

namespace vdtest {
namespace {

class MainFrameOptionsDialog : public SessionPageTest {
protected:
    DefaultsOnlyAnswer defaultsOnly_;
    void SetUp() override
    {
        config_->SetShowLineNumbers(true);
        config_->SetTabStopValue(4);
        StartFrame();
        vdSessionPage* page = nullptr;
        ASSERT_NE(OpenCompared({Write("a.txt", "same\nleft\n"), Write("b.txt", "same\nright\n")}, page), nullptr);
        session_ = page->GetSessionFrame();
    }
    void PostGitSettings(bool withParameters)
    {
        wxCommandEvent event(vdxWM_GIT_SHOW_GIT_SETTINGS);
        if (withParameters)
            event.SetClientData(new stPostMessageParams());
        frame_->GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    Configuration* Dialog() const { return frame_->Settings().GetPreferencesDialog(); }
    void Click(int id)
    {
        ClickButton(Dialog(), id);
        Pump();
    }
    // Turns a check box of the dialog as a click does.
    void Tick(const wxString& label, bool value)
    {
        auto* box = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowByLabel(label, Dialog()));
        ASSERT_NE(box, nullptr) << label;
        SetChecked(box, value);
    }
    static int ActivationLevel() { return vd::GetAppServices()->m_iDisableOnActivate.load(); }

    vdConfig* config_ = vdConfig::Instance();
    vdMDIChildFrame* session_ = nullptr;
};

TEST_F(MainFrameOptionsDialog, OpensAtTheAskedPageOnceAndGitsRequestOpensTheGitPage)
{
    config_->SetnLastActiveCfgPage(Configuration::kPageDisplay);
    Command(ID_EDIT_PREFERENCES);
    Configuration* first = Dialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(first->IsModal());
    EXPECT_EQ(first->GetTitle(), "Preferences");
    EXPECT_EQ(first->GetId(), 11000);
    EXPECT_EQ(first->m_pParentSession, session_);
    EXPECT_EQ(first->GetCurrentPage(), Configuration::kPageDisplay) << "the page shown last";
    EXPECT_FALSE(first->IsApplyEnabled()) << "loading the pages changes nothing";
    EXPECT_GT(ActivationLevel(), 0) << "no file-change checks while the dialog is up";

    // A request without its parameter block is not Git's: nothing opens.
    Click(wxID_CANCEL);
    ASSERT_FALSE(first->IsShown());
    PostGitSettings(false);
    EXPECT_FALSE(first->IsShown());

    PostGitSettings(true);
    EXPECT_EQ(Dialog(), first) << "the kept dialog is shown again";
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(first->m_nPageIndex, Configuration::kPageGitIntegration);
    EXPECT_EQ(first->GetCurrentPage(), Configuration::kPageGitIntegration);

    // The page asked for stays the frame's: the menu opens it again, and it is not remembered as the user's.
    Click(wxID_CANCEL);
    Command(ID_EDIT_PREFERENCES);
    EXPECT_EQ(Dialog(), first);
    EXPECT_EQ(first->GetCurrentPage(), Configuration::kPageGitIntegration);
    Click(wxID_CANCEL);
    EXPECT_EQ(config_->nLastActiveCfgPage(), Configuration::kPageDisplay);
}

TEST_F(MainFrameOptionsDialog, ApplyAndOkWriteTheSettingsAndTheOpenSessionsTakeThemCancelWritesNothing)
{
    config_->SetnLastActiveCfgPage(Configuration::kPageDisplay);
    Command(ID_EDIT_PREFERENCES);
    ASSERT_NE(Dialog(), nullptr);
    TakeScreenshot("options-display");

    Tick(_("Show line &numbers"), false);
    EXPECT_TRUE(Dialog()->IsApplyEnabled()) << "a change enables Apply";
    Click(wxID_CANCEL);
    EXPECT_TRUE(config_->ShowLineNumbers()) << "Cancel wrote nothing";
    EXPECT_EQ(session_->GetSessionDetails()->m_bShowLineNumTXT, 1);

    // Reopened, the pages show the stored settings again.
    Command(ID_EDIT_PREFERENCES);
    EXPECT_FALSE(Dialog()->IsApplyEnabled());
    Tick(_("Show line &numbers"), false);
    Click(wxID_APPLY);
    EXPECT_FALSE(config_->ShowLineNumbers());
    EXPECT_EQ(session_->GetSessionDetails()->m_bShowLineNumTXT, 0) << "the open session took it";
    EXPECT_FALSE(Dialog()->IsApplyEnabled());
    EXPECT_TRUE(Dialog()->IsShown()) << "Apply keeps the dialog open";

    Tick(_("Show &tabs/spaces"), true);
    Click(wxID_OK);
    EXPECT_TRUE(config_->ShowTabs());
    EXPECT_EQ(session_->GetSessionDetails()->m_bShowTabs, 1);
    EXPECT_FALSE(Dialog()->IsShown()) << "OK closes";
    EXPECT_TRUE(PumpUntil([] { return ActivationLevel() <= 0; })) << "file-change checks run again";
}

TEST_F(MainFrameOptionsDialog, ATabStopBelowOneIsRefusedAndNothingIsWritten)
{
    Command(ID_EDIT_PREFERENCES);
    ASSERT_NE(Dialog(), nullptr);
    // The field stands after its label.
    wxWindow* label = wxWindow::FindWindowByLabel(_("Tab stop &value:"), Dialog());
    ASSERT_NE(label, nullptr);
    auto* tabStop = dynamic_cast<wxTextCtrl*>(label->GetNextSibling());
    ASSERT_NE(tabStop, nullptr);
    Tick(_("Show line &numbers"), false);
    for (const int button : {wxID_APPLY, wxID_OK}) {
        SCOPED_TRACE(button);
        tabStop->SetValue("0");
        RecordingPrompt told(wxID_OK);
        Click(button);
        EXPECT_EQ(told.asked, 1);
        EXPECT_EQ(told.message, L"Tab stop value should be greater than 0.");
        EXPECT_TRUE(Dialog()->IsShown());
        EXPECT_TRUE(config_->ShowLineNumbers()) << "nothing was written";
        EXPECT_EQ(config_->TabStopValue(), 4);
    }
    // An empty field passes and keeps the stored tab stop.
    tabStop->SetValue("");
    RecordingPrompt none(wxID_OK);
    Click(wxID_OK);
    EXPECT_EQ(none.asked, 0);
    EXPECT_FALSE(config_->ShowLineNumbers());
    EXPECT_EQ(config_->TabStopValue(), 4);
}

// Whether the row of session tabs stands above the pages (else below them).
bool TabsAtTheTop(wxAuiNotebook* sessions)
{
    for (wxWindow* child : sessions->GetChildren())
        if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child); tabs && tabs->IsShown())
            return tabs->GetPosition().y < sessions->GetClientSize().y / 2;
    ADD_FAILURE() << "no row of tabs";
    return false;
}

TEST_F(MainFrameOptionsDialog, TheSessionTabsMoveAtOnceToWhereTheLayoutPageSaysAtEveryWrite)
{
    wxAuiNotebook* sessions = frame_->GetNotebook();
    ASSERT_TRUE(config_->ShowSessionstabOnTheTop());
    ASSERT_TRUE(TabsAtTheTop(sessions));
    Command(ID_EDIT_PREFERENCES);
    Tick(_("Show session tabs at the top"), false);
    Click(wxID_APPLY);
    EXPECT_FALSE(config_->ShowSessionstabOnTheTop());
    EXPECT_TRUE(sessions->HasFlag(wxAUI_NB_BOTTOM));
    EXPECT_FALSE(TabsAtTheTop(sessions)) << "moved by the Apply itself";

    Tick(_("Show session tabs at the top"), true);
    Click(wxID_OK);
    EXPECT_FALSE(sessions->HasFlag(wxAUI_NB_BOTTOM));
    EXPECT_TRUE(TabsAtTheTop(sessions));

    // A write that leaves the page alone places them too: tabs moved meanwhile go back where the page says.
    sessions->SetWindowStyleFlag((sessions->GetWindowStyleFlag() & ~static_cast<long>(wxAUI_NB_TOP)) |
                                 wxAUI_NB_BOTTOM);
    Pump();
    ASSERT_FALSE(TabsAtTheTop(sessions));
    Command(ID_EDIT_PREFERENCES);
    Tick(_("Show line &numbers"), false);
    Click(wxID_OK);
    EXPECT_TRUE(TabsAtTheTop(sessions));
    TakeScreenshot("options-session-tabs");
}

} // namespace
} // namespace vdtest
