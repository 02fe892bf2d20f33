// After the options changed a session default, the question applies it to the active session, to every open one,
// or to the defaults only; it starts at the last choice and offers only what the open sessions allow.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "SessionPageFixture.h"
#include "app/ui/UpdateActiveSession.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "support/ControlInput.h"
#include "support/ModalAnswers.h"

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
        Configuration* options = frame_->GetPreferencesDialog();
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
    SetChecked(frame_->GetPreferencesDialog()->itemCheckEnableStripes,
               !frame_->GetPreferencesDialog()->itemCheckEnableStripes->GetValue());
    ClickButton(frame_->GetPreferencesDialog(), wxID_OK);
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

} // namespace
} // namespace vdtest
