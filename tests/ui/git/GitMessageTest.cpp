// The commit message dialog on a real window: the cached messages offered, the buttons following the
// message, the cache cleared and extended, and a commit made through it in a real repository.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "support/GitTestRepo.h"
#include "git/CommitMessageCache.h"
#include "git/ui/GitMessage.h"
#include "support/ModalClicks.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

// Null comes back both when no window has the id and when the one found is of another type, so a
// test that can't rely on the control has to check before using it.
template <typename T>
T* Child(wxWindow* dialog, int id)
{
    return dynamic_cast<T*>(dialog->FindWindow(id));
}

// SetSelection alone sends no event, so the choice event is built and processed by hand, with the
// index in its int as a real pick would carry it.
void Choose(wxWindow* dialog, int index)
{
    auto* choice = Child<wxChoice>(dialog, CGitMessage::kChoiceId);
    choice->SetSelection(index);
    wxCommandEvent picked(wxEVT_CHOICE, CGitMessage::kChoiceId);
    picked.SetEventObject(choice);
    picked.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(picked);
}

TEST(GitMessage, CachedMessagesAndTheButtonsThatFollowTheMessage)
{
    vdtest::TempDir dir;
    const std::wstring cache = vdtest::TestRepo::Wide((dir / "Veldane.gcm").string());
    // The file is read again for each append, so the list passed in already holds the messages
    // written before it.
    for (const wchar_t* m : {L"one", L"two", L"three"})
        vdgit::AppendCommitMessage(cache, m, vdgit::ReadCommitMessages(cache));
    CGitMessage dialog({L"/r"}, nullptr, CGitMessage::kDialogId, L"Git Commit Message", wxDefaultPosition,
                       wxSize(400, 300), wxCAPTION | wxRESIZE_BORDER, cache);
    auto* choice = Child<wxChoice>(&dialog, CGitMessage::kChoiceId);
    ASSERT_NE(choice, nullptr);
    // Three cached messages, then the empty item at 3 and the clearing item at 4.
    ASSERT_EQ(choice->GetCount(), 5u);
    EXPECT_EQ(choice->GetString(0), L"one");
    EXPECT_EQ(choice->GetString(2), L"three");
    EXPECT_EQ(choice->GetString(3), L"");
    EXPECT_EQ(choice->GetString(4), L"Clear commit cache...");
    auto* commit = Child<wxButton>(&dialog, CGitMessage::kCommitId);
    EXPECT_FALSE(commit->IsEnabled());

    Choose(&dialog, 1);
    EXPECT_EQ(Child<wxTextCtrl>(&dialog, CGitMessage::kMessageId)->GetValue(), L"two");
    EXPECT_TRUE(commit->IsEnabled());
    EXPECT_TRUE(Child<wxCheckBox>(&dialog, CGitMessage::kStageAllId)->IsEnabled());
    Choose(&dialog, 3); // the empty item empties the message
    EXPECT_TRUE(dialog.m_szMessage.empty());
    EXPECT_FALSE(commit->IsEnabled());
    // Clearing takes the two extra items out along with the messages, so the count drops from 5 to
    // 0, and the file itself is deleted.
    Choose(&dialog, 4);
    EXPECT_EQ(choice->GetCount(), 0u);
    EXPECT_FALSE(fs::exists(dir / "Veldane.gcm"));
}

TEST(GitMessage, EmptyCacheOffersNothing)
{
    vdtest::TempDir dir;
    // Nothing was written to this path, and without cached messages the empty and clearing items
    // are left out too: 0 items, not 2.
    CGitMessage dialog({L"/r"}, nullptr, CGitMessage::kDialogId, L"m", wxDefaultPosition, wxSize(400, 300),
                       wxCAPTION, vdtest::TestRepo::Wide((dir / "none.gcm").string()));
    EXPECT_EQ(Child<wxChoice>(&dialog, CGitMessage::kChoiceId)->GetCount(), 0u);
    vdtest::ModalClicks cancel(CGitMessage::kCancelId);
    EXPECT_EQ(dialog.ShowModal(), CGitMessage::kResultCancel);
}

TEST(GitMessage, CommitThroughTheDialog)
{
    vdtest::TestRepo r;
    // Git takes these variables before any configured identity, so the commit doesn't depend on
    // the user's configuration.
    const vdtest::ScopedEnv an("GIT_AUTHOR_NAME", "Tess Ter"), ae("GIT_AUTHOR_EMAIL", "t@example.org"),
        cn("GIT_COMMITTER_NAME", "Tess Ter"), ce("GIT_COMMITTER_EMAIL", "t@example.org");
    r.Write("a.txt", "1\n");
    r.Commit("one");
    r.Write("a.txt", "2\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    fs::create_directories(fs::path(vdgit::ToBytes(vdgit::CommitMessageCachePath())).parent_path());
    {
        // The inner block ends this clicker before the one that cancels is set up below.
        vdtest::ModalClicks commit(CGitMessage::kCommitId, [](wxDialog* dialog) {
            Child<wxTextCtrl>(dialog, CGitMessage::kMessageId)->SetValue(L"Fix \"it\"\nfor good");
        });
        ASSERT_TRUE(OnGitCommit(r.wrapper, r.Root(), true, L"", nullptr));
        EXPECT_EQ(commit.shown, 1);
    }
    // Double quotes become single ones. Git's %s joins the lines of a subject with blanks anyway,
    // so it is the cache check that shows the line break replaced.
    EXPECT_EQ(r.Output({"log", "-1", "--format=%s"}), "Fix 'it' for good\n");
    EXPECT_EQ(vdgit::ReadCommitMessages(vdgit::CommitMessageCachePath()), (CStringListW{L"Fix 'it' for good"}));

    vdtest::ModalClicks cancel(CGitMessage::kCancelId);
    // A cancelled dialog and a switched-off integration both give false.
    EXPECT_FALSE(OnGitCommit(r.wrapper, r.Root(), true, L"", nullptr));
    r.wrapper.m_bGit = false;
    EXPECT_FALSE(OnGitCommit(r.wrapper, r.Root(), true, L"", nullptr));
}

} // namespace
