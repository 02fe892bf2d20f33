// After the options changed a session default, the question applies it to the active session, to every open one,
// or to the defaults only; it starts at the last choice and offers only what the open sessions allow.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "SessionPageFixture.h"
#include "app/ui/UpdateActiveSession.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "sessionframe/ui/GoButton.h"
#include "support/ControlInput.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"

namespace vdtest {
namespace {

enum class Choice { kActive, kAll, kDefaultsOnly };

class ApplyDefaultsToSessions : public SessionPageTest {
protected:
    void SetUp() override
    {
        vdConfig::Instance()->SetDiffBlockSizeInFile(20);
        StartFrame();
    }
    vdMDIChildFrame* OpenSession(const std::string& name)
    {
        vdSessionPage* page = nullptr;
        EXPECT_NE(OpenCompared({Write(name + "-a.txt", "same\nleft\n"), Write(name + "-b.txt", "same\nright\n")}, page),
                  nullptr);
        return page ? page->GetSessionFrame() : nullptr;
    }
    // Types a new number of lines for logical line matching into the options and presses OK; the question, when
    // it comes, is looked at and answered with the choice.
    void ChangeLineMatching(const wxString& value, Choice choice)
    {
        asked_ = 0;
        ModalAnswers answer(wxID_OK, [&](wxDialog* shown) {
            auto* question = dynamic_cast<vdxUpdateActiveSession*>(shown);
            ASSERT_NE(question, nullptr);
            ++asked_;
            EXPECT_TRUE(question->m_rdbNoSession->GetValue()) << "it starts at the defaults only";
            activeOffered_ = question->m_rdbYesActiveSession->IsEnabled();
            allOffered_ = question->m_rdbYesAllActiveSession->IsEnabled();
            wxRadioButton* pick = choice == Choice::kActive ? question->m_rdbYesActiveSession
                                  : choice == Choice::kAll  ? question->m_rdbYesAllActiveSession
                                                            : question->m_rdbNoSession;
            pick->SetValue(true);
            ClickButton(question, wxID_OK);
        });
        Command(ID_EDIT_PREFERENCES);
        Configuration* options = frame_->Settings().GetPreferencesDialog();
        ASSERT_NE(options, nullptr);
        SetChecked(options->m_checkLCS, true);
        options->m_editLCS->SetValue(value);
        ClickButton(options, wxID_OK);
        Pump();
    }

    int asked_ = 0;
    bool activeOffered_ = false;
    bool allOffered_ = false;
};

TEST_F(ApplyDefaultsToSessions, TheChoicesFollowTheOpenSessions)
{
    ChangeLineMatching("5", Choice::kDefaultsOnly);
    EXPECT_EQ(asked_, 1);
    EXPECT_FALSE(activeOffered_) << "no session open";
    EXPECT_FALSE(allOffered_);

    vdMDIChildFrame* first = OpenSession("one");
    ASSERT_NE(first, nullptr);
    ChangeLineMatching("6", Choice::kDefaultsOnly);
    EXPECT_TRUE(activeOffered_);
    EXPECT_FALSE(allOffered_) << "one session open";
    EXPECT_EQ(first->GetSessionDetails()->m_iDiffBlockSizeInFile, 5) << "the defaults only: the session kept its own";

    ASSERT_NE(OpenSession("two"), nullptr);
    ChangeLineMatching("7", Choice::kDefaultsOnly);
    EXPECT_TRUE(activeOffered_);
    EXPECT_TRUE(allOffered_);

    // A change that is no session default asks nothing.
    Command(ID_EDIT_PREFERENCES);
    ModalAnswers none(wxID_OK);
    SetChecked(frame_->Settings().GetPreferencesDialog()->itemCheckEnableStripes,
               !frame_->Settings().GetPreferencesDialog()->itemCheckEnableStripes->GetValue());
    ClickButton(frame_->Settings().GetPreferencesDialog(), wxID_OK);
    EXPECT_EQ(none.shown, 0);
}

TEST_F(ApplyDefaultsToSessions, TheActiveSessionOrEveryOpenOneTakesTheDefaults)
{
    vdMDIChildFrame* first = OpenSession("one");
    vdMDIChildFrame* second = OpenSession("two");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(frame_->GetActiveSessionFrame(), second);

    ChangeLineMatching("6", Choice::kActive);
    EXPECT_EQ(second->GetSessionDetails()->m_iDiffBlockSizeInFile, 6);
    EXPECT_EQ(first->GetSessionDetails()->m_iDiffBlockSizeInFile, 20) << "only the active session";

    ChangeLineMatching("8", Choice::kAll);
    EXPECT_EQ(second->GetSessionDetails()->m_iDiffBlockSizeInFile, 8);
    EXPECT_EQ(first->GetSessionDetails()->m_iDiffBlockSizeInFile, 8);
    EXPECT_EQ(vdConfig::Instance()->DiffBlockSizeInFile(), 8);
}

// Applied to all open sessions, the new defaults are compared again in each: none is left showing a result of the
// old ones. The second files changed on disk since the first compare show that each was read and compared anew.
TEST_F(ApplyDefaultsToSessions, EveryOpenSessionIsComparedAgainWithTheNewDefaults)
{
    std::vector<vdMDIChildFrame*> sessions;
    for (const char* name : {"one", "two", "three"})
        sessions.push_back(OpenSession(name));
    for (vdMDIChildFrame* s : sessions)
        ASSERT_NE(s, nullptr);
    for (const char* name : {"one", "two", "three"})
        Write(std::string(name) + "-b.txt", "same\nchanged\n");
    ChangeLineMatching("9", Choice::kAll);
    EXPECT_EQ(asked_, 1);
    for (vdMDIChildFrame* s : sessions) {
        EXPECT_EQ(s->GetSessionDetails()->m_iDiffBlockSizeInFile, 9);
        EXPECT_TRUE(PumpUntil([s] { return !s->IsCompareRunning() && Held(s, 2, 1) == "changed"; }))
            << "still shows " << Held(s, 2, 1);
    }
}

// A session whose compare still runs when the defaults are applied to every open one keeps running on the
// window's own state: it ends with the files' rows shown and takes the new defaults. Busy then, it is left to its
// go button, which compares it again with them (its second file, changed on disk since, is shown as it now is);
// the idle one beside it is compared again at once.
TEST_F(ApplyDefaultsToSessions, ABusySessionEndsItsCompareAndIsComparedAgain)
{
    vdMDIChildFrame* idle = OpenSession("idle");
    ASSERT_NE(idle, nullptr);
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += "line " + std::to_string(i % 977) + "\n";
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({Write("busy-a.txt", "same\nleft\n" + big), Write("busy-b.txt", "same\nright\n" + big)},
                           page),
              nullptr);
    vdMDIChildFrame* busy = page->GetSessionFrame();
    Write("idle-b.txt", "same\nchanged\n");
    bool busyWhenAnswered = false;
    ModalAnswers answer(wxID_OK, [&](wxDialog* shown) {
        auto* question = dynamic_cast<vdxUpdateActiveSession*>(shown);
        ASSERT_NE(question, nullptr);
        busyWhenAnswered = busy->IsCompareRunning();
        question->m_rdbYesAllActiveSession->SetValue(true);
        ClickButton(question, wxID_OK);
    });
    Command(ID_EDIT_PREFERENCES);
    Configuration* options = frame_->Settings().GetPreferencesDialog();
    ASSERT_NE(options, nullptr);
    SetChecked(options->m_checkLCS, true);
    options->m_editLCS->SetValue("9");
    // The compare starts with the options filled in, so that it still runs when they are written.
    page->OnRefresh();
    ClickButton(options, wxID_OK);
    ASSERT_EQ(answer.shown, 1);
    ASSERT_TRUE(busyWhenAnswered) << "the compare ended before the answer: the case tests nothing";
    ASSERT_TRUE(WaitForCompare(busy));
    EXPECT_EQ(busy->GetSessionDetails()->m_iDiffBlockSizeInFile, 9);
    EXPECT_EQ(Held(busy, 1, 1), "left");
    EXPECT_EQ(Held(busy, 2, 1), "right");
    EXPECT_EQ(Held(busy, 2, 2), "line 0");
    EXPECT_EQ(idle->GetSessionDetails()->m_iDiffBlockSizeInFile, 9);
    EXPECT_TRUE(PumpUntil([idle] { return !idle->IsCompareRunning() && Held(idle, 2, 1) == "changed"; }))
        << "the idle session still shows " << Held(idle, 2, 1);
    // The busy session's request to compare again was queued before the idle one's, so it has been handled by
    // now, whether it found the session still busy or started another compare.
    ASSERT_TRUE(PumpUntil([busy] { return !busy->IsCompareRunning(); }));
    EXPECT_NE(busy->m_iGoButtonState & (VD_GO_READY | VD_GO_REFRESH), 0) << "state " << busy->m_iGoButtonState;
    wxAuiToolBar* go = busy->TextView().m_toolbarGoButtonTMS1;
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->FindTool(kGoToolId), nullptr);
    EXPECT_EQ(go->FindTool(kGoToolId)->GetState() & wxAUI_BUTTON_STATE_DISABLED, 0) << "the go tool is disabled";

    // Put in place by a rename, as editors save; written only now, so what the first compare read is known.
    std::filesystem::rename(Write("busy-new.txt", "same\nchanged\n" + big), dir_ / "busy-b.txt");
    wxCommandEvent click(wxEVT_TOOL, kGoToolId);
    click.SetEventObject(go);
    go->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(PumpUntil([busy] { return !busy->IsCompareRunning() && Held(busy, 2, 1) == "changed"; }))
        << "still shows " << Held(busy, 2, 1);
    EXPECT_EQ(busy->GetSessionDetails()->m_iDiffBlockSizeInFile, 9);
    EXPECT_EQ(Held(busy, 1, 1), "left");
}

// Applying the defaults to a session with a merge not yet saved reads its files again only as the user answers
// the save question: Cancel keeps the merge in the pane (and its undo) and the file as it was; only No gives it up.
TEST_F(ApplyDefaultsToSessions, AnUnsavedMergeIsKeptUnlessTheUserGivesItUp)
{
    struct Case {
        const char* name;
        int answer;
        const char* shown;
        const char* onDisk;
    } cases[] = {
        {"cancel", wxID_CANCEL, "left", "same\nright\n"},
        {"give up", wxID_NO, "right", "same\nright\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdSessionPage* page = nullptr;
        CTextModes* tm = OpenCompared({Write(std::string(c.name) + "-a.txt", "same\nleft\n"),
                                       Write(std::string(c.name) + "-b.txt", "same\nright\n")},
                                      page);
        ASSERT_NE(tm, nullptr);
        vdMDIChildFrame* s = page->GetSessionFrame();
        MergeFirst(*tm, 1, true);
        ASSERT_EQ(Held(s, 2, 1), "left") << "the merge is shown";
        RecordingPrompt save(c.answer);
        ChangeLineMatching(c.answer == wxID_CANCEL ? "11" : "12", Choice::kAll);
        ASSERT_TRUE(PumpUntil([&] { return save.asked > 0; })) << "the unsaved merge was not asked about";
        EXPECT_TRUE(PumpUntil([s] { return !s->IsCompareRunning() && !s->IsInProgress(); }));
        Pump();
        EXPECT_EQ(Held(s, 2, 1), c.shown);
        EXPECT_EQ(readBytes(dir_ / (std::string(c.name) + "-b.txt")), c.onDisk);
        if (c.answer == wxID_CANCEL) {
            EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the merge can still be undone";
        }
    }
}

} // namespace
} // namespace vdtest
