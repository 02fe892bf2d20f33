// The first-run dialog on a real window: labels that say whether the identity was detected, fields
// trimmed as typed, the answer codes, and the first run that asks through it.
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
    EXPECT_EQ(mail->GetValue(), L"ann@example.org");
    EXPECT_EQ(dialog.m_szEmail, L"ann@example.org");
    EXPECT_EQ(mailLabel->GetLabelText(), L"\nEnter your email:"); // typed, not detected

    auto* name = Child<wxTextCtrl>(&dialog, CGitDetected::kUserNameId);
    name->SetValue(L"");
    EXPECT_EQ(nameLabel->GetLabelText(), L"\nEnter your user name:");
    name->SetValue(L"Bo");
    EXPECT_EQ(nameLabel->GetLabelText(), L"\nEnter your user name:");

    vdtest::ModalClicks yes(CGitDetected::kYesId);
    EXPECT_EQ(dialog.ShowModal(), CGitDetected::kResultYes);
}

class FirstRun : public vdtest::ConfigHome {};

TEST_F(FirstRun, NoLeavesGitOffButEntersTheTools)
{
    CGitWrapper git;
    git.m_sProgramPath = L"/usr/bin/vdx";
    git.LoadGitOptions(true);
    ASSERT_TRUE(git.m_bGitFirstDetect);
    bool existing = true;
    {
        vdtest::ModalClicks no(CGitDetected::kNoId);
        ASSERT_TRUE(OnFirstGitRun(git, nullptr, true, existing));
        EXPECT_EQ(no.shown, 1);
    }
    EXPECT_FALSE(git.m_bGit);
    EXPECT_FALSE(existing);
    std::string tool = vdgit::RunProcess({"git", "config", "--global", "--get", "merge.tool"}, "", {}).out;
    EXPECT_EQ(tool, "veldane\n");
    EXPECT_FALSE(OnFirstGitRun(git, nullptr, true, existing)); // asked once
}

} // namespace
