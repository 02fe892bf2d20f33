// The first-run dialog on a real window: labels that say whether the identity was detected, fields
// trimmed as typed, the answer codes, and the first run that asks through it.
#include <filesystem>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "git/GitProcess.h"
#include "git/GitWrapper.h"
#include "git/ui/GitDetected.h"
#include "support/ConfigHome.h"
#include "support/ModalClicks.h"
#include "support/ModalScript.h"
#include "support/ScopedEnv.h"
#include "widgets/ui/BmpProvider.h"

namespace {

template <typename T>
T* Child(wxWindow* dialog, int id)
{
    return dynamic_cast<T*>(dialog->FindWindow(id));
}

TEST(GitDetected, LabelsFollowWhatWasDetectedAndFieldsAreTrimmed)
{
    // The program's pictures, as its start-up loads them.
    struct Pictures {
        Pictures() { vdBmpProvider::Init(100); }
        ~Pictures() { vdBmpProvider::DeInit(); }
    } pictures;
    CGitDetected dialog(nullptr, CGitDetected::kDialogId, L"Enable Git integration?");
    dialog.m_szUsername = L"Ann Example";
    dialog.InitDialog();
    auto* nameLabel = Child<wxStaticText>(&dialog, CGitDetected::kUserNameLabelId);
    auto* mailLabel = Child<wxStaticText>(&dialog, CGitDetected::kEmailLabelId);
    EXPECT_EQ(nameLabel->GetLabelText(), L"Detected user name:");
    EXPECT_EQ(mailLabel->GetLabelText(), L"\nEnter your email:");
    EXPECT_EQ(Child<wxTextCtrl>(&dialog, CGitDetected::kUserNameId)->GetValue(), L"Ann Example");
    EXPECT_TRUE(Child<wxCheckBox>(&dialog, CGitDetected::kDiffToolId)->GetValue());
    // The Git picture stands left of the question and the fields.
    auto* icon = Child<wxStaticBitmap>(&dialog, CGitDetected::kIconId);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->GetBitmap().IsOk());
    EXPECT_EQ(icon->GetBitmap().GetSize(), wxSize(32, 32));
    dialog.Layout();
    EXPECT_LT(icon->GetRect().GetRight(), nameLabel->GetPosition().x);

    auto* mail = Child<wxTextCtrl>(&dialog, CGitDetected::kEmailId);
    mail->SetValue(L"  ann@example.org  ");
    EXPECT_EQ(dialog.m_szEmail, L"ann@example.org");
    EXPECT_EQ(mail->GetValue(), L"ann@example.org  ") << "blanks in front go at once, those behind at the answer";
    EXPECT_EQ(mailLabel->GetLabelText(), L"\nEnter your email:"); // typed, not detected

    auto* name = Child<wxTextCtrl>(&dialog, CGitDetected::kUserNameId);
    name->SetValue(L"");
    EXPECT_EQ(nameLabel->GetLabelText(), L"\nEnter your user name:");
    name->SetValue(L"Bo");
    EXPECT_EQ(nameLabel->GetLabelText(), L"\nEnter your user name:");

    vdtest::ModalClicks yes(CGitDetected::kYesId);
    EXPECT_EQ(dialog.ShowModal(), CGitDetected::kResultYes);
    EXPECT_EQ(mail->GetValue(), L"ann@example.org");
}

// Typed a key at a time, as a user does: the blank between two words is the field's until the next word comes.
void TypeInto(wxTextCtrl* field, const wxString& text)
{
    for (const wxUniChar c : text)
        field->WriteText(wxString(c));
}

// A click on one of the question's buttons, as the user's.
void Press(wxDialog* dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog->FindWindow(id));
    dialog->GetEventHandler()->ProcessEvent(click);
}

TEST(GitDetected, ANameTypedKeyByKeyKeepsTheBlanksBetweenItsWords)
{
    CGitDetected dialog(nullptr, CGitDetected::kDialogId, L"Enable Git integration?");
    dialog.InitDialog();
    auto* name = Child<wxTextCtrl>(&dialog, CGitDetected::kUserNameId);
    TypeInto(name, L" Test User ");
    EXPECT_EQ(dialog.m_szUsername, L"Test User");
    TypeInto(Child<wxTextCtrl>(&dialog, CGitDetected::kEmailId), L"test@example.org");
    EXPECT_EQ(dialog.m_szEmail, L"test@example.org");
    vdtest::ModalClicks yes(CGitDetected::kYesId);
    EXPECT_EQ(dialog.ShowModal(), CGitDetected::kResultYes);
    EXPECT_EQ(name->GetValue(), L"Test User");
}

class FirstRun : public vdtest::ConfigHome {
protected:
    FirstRun() : noSystem_("GIT_CONFIG_NOSYSTEM", "1") { git_.m_sProgramPath = L"/usr/bin/vdx"; }

    std::filesystem::path GitConfig() const { return home_.path() / ".gitconfig"; }
    std::string Global(const char* key)
    {
        return vdgit::RunProcess({"git", "config", "--global", "--get", key}, "", {}).out;
    }

    vdtest::ScopedEnv noSystem_;
    CGitWrapper git_;
};

// A No, with both tool boxes left as they come (ticked), leaves a home without a Git configuration without
// one, at the answer and when the program ends.
TEST_F(FirstRun, NoLeavesGitOffAndTheUsersGitConfigurationUntouched)
{
    git_.LoadGitOptions(true);
    ASSERT_TRUE(git_.m_bGitFirstDetect);
    bool existing = true;
    {
        vdtest::ModalScript no([](wxDialog* dialog) {
            EXPECT_TRUE(Child<wxCheckBox>(dialog, CGitDetected::kDiffToolId)->GetValue());
            EXPECT_TRUE(Child<wxCheckBox>(dialog, CGitDetected::kMergeToolId)->GetValue());
            Press(dialog, CGitDetected::kNoId);
        });
        ASSERT_TRUE(OnFirstGitRun(git_, nullptr, true, existing));
        EXPECT_EQ(no.shown, 1);
    }
    EXPECT_FALSE(git_.m_bGit);
    EXPECT_FALSE(existing);
    EXPECT_FALSE(std::filesystem::exists(GitConfig()));
    git_.SaveGitStoreOptions(true); // the program's exit
    EXPECT_FALSE(std::filesystem::exists(GitConfig()));
    EXPECT_FALSE(OnFirstGitRun(git_, nullptr, true, existing)); // asked once

    // Nor does the next start write anything, now that the question was answered.
    CGitWrapper next;
    next.m_sProgramPath = L"/usr/bin/vdx";
    next.LoadGitOptions(true);
    next.SaveGitStoreOptions(true); // and its exit
    EXPECT_FALSE(next.m_bGitFirstDetect);
    EXPECT_FALSE(std::filesystem::exists(GitConfig()));
}

// A No with the merge box cleared and another name typed, on a configuration that holds an earlier install's
// entries: the integration stays off and the configuration keeps its bytes, at the answer, when the program ends
// and at the next start; the tool options say the entries are there, so no save takes them out.
TEST_F(FirstRun, NoKeepsAnEarlierInstallsEntriesByteForByte)
{
    home_.write(".gitconfig", "[user]\n\tname = Ann Example\n");
    {
        CGitWrapper earlier;
        earlier.m_sProgramPath = git_.m_sProgramPath;
        earlier.m_bGitDefMerge = earlier.m_bGitDefDiff = true;
        earlier.SaveGitConfigOptions(false);
    }
    const std::string before = vdtest::readBytes(GitConfig());
    ASSERT_NE(before.find("[mergetool \"veldane\"]"), std::string::npos) << before;
    git_.LoadGitOptions(true);
    ASSERT_TRUE(git_.m_bGitFirstDetect);
    bool existing = true;
    {
        vdtest::ModalScript no([](wxDialog* dialog) {
            auto* merge = Child<wxCheckBox>(dialog, CGitDetected::kMergeToolId);
            merge->SetValue(false);
            wxCommandEvent untick(wxEVT_CHECKBOX, CGitDetected::kMergeToolId);
            untick.SetEventObject(merge);
            dialog->GetEventHandler()->ProcessEvent(untick);
            Child<wxTextCtrl>(dialog, CGitDetected::kUserNameId)->SetValue(L"Bo New");
            Press(dialog, CGitDetected::kNoId);
        });
        ASSERT_TRUE(OnFirstGitRun(git_, nullptr, true, existing));
        EXPECT_EQ(no.shown, 1);
    }
    EXPECT_FALSE(git_.m_bGit);
    EXPECT_TRUE(git_.m_bGitDefMerge);
    EXPECT_TRUE(git_.m_bGitDefDiff);
    EXPECT_EQ(vdtest::readBytes(GitConfig()), before);
    git_.SaveGitStoreOptions(true); // the program's exit
    EXPECT_EQ(vdtest::readBytes(GitConfig()), before);

    CGitWrapper next;
    next.m_sProgramPath = git_.m_sProgramPath;
    next.LoadGitOptions(true);
    next.SaveGitStoreOptions(true); // and its exit
    EXPECT_FALSE(next.m_bGitFirstDetect);
    EXPECT_EQ(vdtest::readBytes(GitConfig()), before);
}

// A Yes with a name typed into the empty field gives git that name whole, and enters the program as git's tools.
TEST_F(FirstRun, YesGivesGitTheNameAsTypedAndEntersTheTools)
{
    git_.LoadGitOptions(true);
    ASSERT_TRUE(git_.m_bGitFirstDetect);
    bool existing = true;
    vdtest::ModalScript yes([](wxDialog* dialog) {
        TypeInto(Child<wxTextCtrl>(dialog, CGitDetected::kUserNameId), L"Test User");
        TypeInto(Child<wxTextCtrl>(dialog, CGitDetected::kEmailId), L"test@example.org");
        Press(dialog, CGitDetected::kYesId);
    });
    ASSERT_TRUE(OnFirstGitRun(git_, nullptr, true, existing));
    EXPECT_TRUE(git_.m_bGit);
    EXPECT_FALSE(existing);
    EXPECT_EQ(Global("user.name"), "Test User\n");
    EXPECT_EQ(Global("user.email"), "test@example.org\n");
    EXPECT_EQ(git_.m_sGitName, L"Test User");
    EXPECT_EQ(Global("merge.tool"), "veldane\n");
    EXPECT_EQ(Global("diff.tool"), "veldane\n");
}

} // namespace
