// The excluded-folders dialog worked by its buttons: the default folder once, duplicates refused ignoring case,
// the selection after a removal, OK enabled by a change and applying the list to the Git core, Cancel nothing.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/button.h>
#include <wx/listbox.h>

#include "git/GitWrapper.h"
#include "git/ui/GitExcludeFoldersDlg.h"
#include "support/ControlInput.h"
#include "support/GitScanRecorder.h"
#include "support/RecordingPrompt.h"
#include "support/RunModalScript.h"

namespace {

using Dlg = CVDGitExcludeFoldersDlg;

std::vector<std::wstring> Rows(const Dlg& dlg)
{
    std::vector<std::wstring> rows;
    for (unsigned i = 0; i < dlg.GetList()->GetCount(); ++i)
        rows.push_back(dlg.GetList()->GetString(i).ToStdWstring());
    return rows;
}

bool Enabled(const Dlg& dlg, int id) { return dlg.FindWindow(id)->IsEnabled(); }

void Select(Dlg& dlg, int row)
{
    dlg.GetList()->SetSelection(row);
    wxCommandEvent change(wxEVT_LISTBOX, Dlg::kListId);
    change.SetEventObject(dlg.GetList());
    change.SetInt(row);
    dlg.GetEventHandler()->ProcessEvent(change);
}

TEST(GitExcludeFoldersDlg, TheDefaultFolderComesOnceAndDuplicatesAreRefusedIgnoringCase)
{
    vdtest::RecordingPrompt prompt;
    const vdxStringList given{"/home/u/x"};
    Dlg dlg(&given, nullptr, nullptr);
    EXPECT_EQ(Rows(dlg), std::vector<std::wstring>{L"/home/u/x"});
    EXPECT_FALSE(Enabled(dlg, Dlg::kOkId)) << "nothing changed yet";
    EXPECT_FALSE(Enabled(dlg, Dlg::kRemoveFolderId)) << "nothing selected";

    const std::wstring home = wxString::FromUTF8(std::getenv("HOME")).ToStdWstring();
    const std::wstring shared = (home.back() == L'/' ? home : home + L"/") + L".local/share";
    vdtest::ClickButton(&dlg, Dlg::kAddDefaultId);
    vdtest::ClickButton(&dlg, Dlg::kAddDefaultId);
    EXPECT_EQ(Rows(dlg), (std::vector<std::wstring>{L"/home/u/x", shared}));
    EXPECT_EQ(prompt.asked, 0) << "a default already listed is passed over silently";
    EXPECT_TRUE(Enabled(dlg, Dlg::kOkId));

    EXPECT_FALSE(dlg.AddExcludedPath(L"/Home/U/X", true));
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message, L"Duplicate folder path. Please add another path");
    EXPECT_TRUE(dlg.AddExcludedPath(L"/home/u/x/", true)) << "only equal paths are duplicates";
    EXPECT_FALSE(dlg.AddExcludedPath(L"", true));
    EXPECT_EQ(Rows(dlg).size(), 3u);
}

TEST(GitExcludeFoldersDlg, ARemovalSelectsTheRowBeforeOrFromTheFirstTheLast)
{
    const vdxStringList given{"/a", "/b", "/c"};
    Dlg dlg(&given, nullptr, nullptr);
    Select(dlg, 0);
    EXPECT_TRUE(Enabled(dlg, Dlg::kRemoveFolderId));
    vdtest::ClickButton(&dlg, Dlg::kRemoveFolderId);
    EXPECT_EQ(Rows(dlg), (std::vector<std::wstring>{L"/b", L"/c"}));
    EXPECT_EQ(dlg.GetList()->GetSelection(), 1) << "the new last row";
    vdtest::ClickButton(&dlg, Dlg::kRemoveFolderId);
    EXPECT_EQ(dlg.GetList()->GetSelection(), 0) << "the row before";
    vdtest::ClickButton(&dlg, Dlg::kRemoveFolderId);
    EXPECT_TRUE(Rows(dlg).empty());
    EXPECT_EQ(dlg.GetList()->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(Enabled(dlg, Dlg::kRemoveFolderId));
    EXPECT_TRUE(Enabled(dlg, Dlg::kOkId));
}

// OK hands a changed list to the Git core, which makes it the live list and stores it; an add and a removal of
// the same folder still count as a change. Cancel applies nothing.
TEST(GitExcludeFoldersDlg, OkAppliesAChangedListAndCancelNothing)
{
    vdtest::MainFramePosts posts; // the list is applied only while the main window exists
    CGitWrapper git;
    vdxStringList live{"/old", "/kept"};
    std::vector<vdxStringList> stored;
    git.m_pExcludedFolders = &live;
    git.m_storeExcludedFolders = [&](const vdxStringList& list) { stored.push_back(list); };

    {
        Dlg dlg(&live, &git, nullptr);
        const int answer = vdtest::RunModalScript<Dlg>(dlg, [](Dlg& d) {
            Select(d, 0);
            vdtest::ClickButton(&d, Dlg::kRemoveFolderId);
            vdtest::ClickButton(&d, Dlg::kCancelId);
        });
        EXPECT_EQ(answer, Dlg::kResultCancel);
        EXPECT_EQ(live, (vdxStringList{"/old", "/kept"}));
        EXPECT_TRUE(stored.empty());
    }
    {
        Dlg dlg(&live, &git, nullptr);
        const int answer = vdtest::RunModalScript<Dlg>(dlg, [](Dlg& d) {
            Select(d, 0);
            vdtest::ClickButton(&d, Dlg::kRemoveFolderId); // "/old" goes
            vdtest::ClickButton(&d, Dlg::kOkId);
        });
        EXPECT_EQ(answer, Dlg::kResultOk);
        EXPECT_EQ(live, vdxStringList{"/kept"});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0], live);
    }
    {
        // Added and taken away again: still a change, the same list applied and stored once more.
        Dlg dlg(&live, &git, nullptr);
        vdtest::RunModalScript<Dlg>(dlg, [](Dlg& d) {
            vdtest::ClickButton(&d, Dlg::kAddDefaultId);
            Select(d, 1);
            vdtest::ClickButton(&d, Dlg::kRemoveFolderId);
            EXPECT_TRUE(d.FindWindow(Dlg::kOkId)->IsEnabled());
            vdtest::ClickButton(&d, Dlg::kOkId);
        });
        EXPECT_EQ(stored.size(), 2u);
        EXPECT_EQ(live, vdxStringList{"/kept"});
    }
}

} // namespace
