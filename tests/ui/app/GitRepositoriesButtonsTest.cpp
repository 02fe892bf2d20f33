// The repositories pane's own buttons in a real main frame on real repositories: Add searches the folder picked in
// the desktop's chooser, Refresh drops a repository whose folder has gone and finds the rest again; with Git off
// both are disabled.
#include "GitFrameFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/dirdlg.h>

#include "commands/CommandIds.h"
#include "git/GitScanWalk.h"
#include "git/ui/GitPanes.h"
#include "git/GitWrapper.h"
#include "support/GitRepo.h"
#include "support/ModalScript.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "widgets/ui/VDStatic.h"

namespace vdtest {
namespace {

class GitRepositoriesButtons : public GitFrameTest {
protected:
    void SetUp() override
    {
        GitFrameTest::SetUp();
        pane_ = ShownRepositoriesPane();
        ASSERT_NE(pane_, nullptr);
    }
    void TearDown() override
    {
        if (pane_)
            PumpUntil([&] { return !pane_->IsScanningRunning(); });
        GitFrameTest::TearDown();
    }
    void Press(int id)
    {
        wxWindow* button = pane_->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsShownOnScreen()) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    bool Enabled(int id)
    {
        wxWindow* button = pane_->FindWindow(id);
        button->UpdateWindowUI();
        return button->IsEnabled();
    }
    bool Lists(const std::vector<std::wstring>& paths)
    {
        return PumpUntil([&] { return !pane_->IsScanningRunning() && pane_->GetRepositoryPaths() == paths; });
    }
    std::string Shown() const
    {
        std::string shown;
        for (const std::wstring& path : pane_->GetRepositoryPaths())
            shown += wxString(path).ToStdString() + "\n";
        return shown;
    }
    // Presses Add and picks the folder in the desktop's chooser.
    void AddFolder(const std::filesystem::path& folder)
    {
        ModalScript pick([&](wxDialog* dialog) {
            GtkFileChooser* widget = GTK_FILE_CHOOSER(dialog->GetHandle());
            gtk_file_chooser_select_filename(widget, folder.c_str());
            PumpUntil([&] {
                gchar* picked = gtk_file_chooser_get_filename(widget);
                const bool done = picked && folder == picked;
                g_free(picked);
                if (!done)
                    gtk_file_chooser_select_filename(widget, folder.c_str());
                return done;
            });
            gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_ACCEPT);
        });
        Press(CVD_WS_GitRepositoriesPane::kAddButtonId);
        EXPECT_EQ(pick.shown, 1);
    }

    CVD_WS_GitRepositoriesPane* pane_ = nullptr;
};

TEST_F(GitRepositoriesButtons, AddSearchesThePickedFolderAndRefreshDropsAGoneRepository)
{
    // Below the home, which is where the refresh searches.
    const std::filesystem::path work = std::filesystem::path(std::getenv("HOME")) / "work";
    for (const char* name : {"alpha", "beta/inner"}) {
        std::filesystem::create_directories(work / name);
        ASSERT_EQ(Git(work / name, {"init", "-q", "-b", "main"}), 0);
        CommitFiles(work / name, {{"f.txt", "f\n"}}, "f");
    }
    std::filesystem::create_directories(work / "plain");
    const std::wstring alpha = (work / "alpha").wstring(), beta = (work / "beta/inner").wstring();

    ModalScript pick([&](wxDialog* dialog) {
        auto* chooser = wxDynamicCast(dialog, wxDirDialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->GetMessage(), "Open folder with repositories");
        GtkFileChooser* widget = GTK_FILE_CHOOSER(dialog->GetHandle());
        gtk_file_chooser_select_filename(widget, work.c_str());
        PumpUntil([&] {
            gchar* picked = gtk_file_chooser_get_filename(widget);
            const bool done = picked && work == picked;
            g_free(picked);
            // A selection asked for while the chooser still loads its folder can be dropped: ask again.
            if (!done)
                gtk_file_chooser_select_filename(widget, work.c_str());
            return done;
        });
        gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_ACCEPT);
    });
    Press(CVD_WS_GitRepositoriesPane::kAddButtonId);
    EXPECT_EQ(pick.shown, 1);
    EXPECT_TRUE(Lists({alpha, beta})) << pane_->GetRepositoryPaths().size();
    EXPECT_EQ(vdConfig::Instance()->InitPathGitRepo(), wxString(work.wstring())) << "the chooser opens there next";

    std::filesystem::remove_all(work / "beta");
    Press(CVD_WS_GitRepositoriesPane::kRefreshButtonId);
    EXPECT_TRUE(Lists({alpha})) << pane_->GetRepositoryPaths().size();

    // While a search runs (as it tells the main frame) the refresh waits; the add does not.
    const auto tell = [&](bool enable) {
        vdgit::scanning::PostRefreshButton(enable);
        Pump();
    };
    tell(false);
    EXPECT_FALSE(Enabled(CVD_WS_GitRepositoriesPane::kRefreshButtonId));
    EXPECT_TRUE(Enabled(CVD_WS_GitRepositoriesPane::kAddButtonId));
    tell(true);
    EXPECT_TRUE(Enabled(CVD_WS_GitRepositoriesPane::kRefreshButtonId));
    vdConfig::Instance()->SetGit(false);
    EXPECT_FALSE(Enabled(CVD_WS_GitRepositoriesPane::kAddButtonId));
    EXPECT_FALSE(Enabled(CVD_WS_GitRepositoriesPane::kRefreshButtonId));
}

// Adding a folder only adds: the repositories listed before stay, whichever of them is selected.
TEST_F(GitRepositoriesButtons, AddKeepsTheRepositoriesListedBefore)
{
    const std::filesystem::path work = std::filesystem::path(std::getenv("HOME")) / "work";
    for (const char* name : {"one/alpha", "one/gamma", "two/beta"}) {
        std::filesystem::create_directories(work / name);
        ASSERT_EQ(Git(work / name, {"init", "-q", "-b", "main"}), 0);
    }
    const std::wstring alpha = (work / "one/alpha").wstring(), gamma = (work / "one/gamma").wstring(),
                       beta = (work / "two/beta").wstring();

    AddFolder(work / "one");
    ASSERT_TRUE(Lists({alpha, gamma})) << pane_->GetRepositoryPaths().size();
    AddFolder(work / "two");
    EXPECT_TRUE(Lists({alpha, beta, gamma})) << Shown();
    // A folder with nothing new in it changes nothing.
    AddFolder(work / "two");
    EXPECT_TRUE(Lists({alpha, beta, gamma})) << Shown();
}

// A refresh that cannot run says why, once, and ends its pass: the label stops telling of a search and the
// repositories listed before stay.
TEST_F(GitRepositoriesButtons, ARefreshWithoutGitSaysSoOnceAndEndsItsPass)
{
    const std::filesystem::path work = std::filesystem::path(std::getenv("HOME")) / "work";
    std::filesystem::create_directories(work / "alpha");
    ASSERT_EQ(Git(work / "alpha", {"init", "-q", "-b", "main"}), 0);
    AddFolder(work);
    const std::vector<std::wstring> listed{(work / "alpha").wstring()};
    ASSERT_TRUE(Lists(listed)) << Shown();

    // A core of its own, which looks git up afresh on a search path without it.
    TempDir emptyBin;
    const ScopedEnv noGit("PATH", emptyBin.path().string());
    CGitWrapper withoutGit;
    withoutGit.m_bGit = true;
    pane_->SetGitCore(&withoutGit);
    RecordingPrompt prompt;
    Press(CVD_WS_GitRepositoriesPane::kRefreshButtonId);
    EXPECT_TRUE(PumpUntil([&] { return !prompt.messages.empty() && !pane_->IsScanningRunning(); }));
    Pump();
    EXPECT_EQ(prompt.messages, std::vector<std::wstring>{L"Git was not found."});
    EXPECT_EQ(pane_->GetRepositoryPaths(), listed);
    EXPECT_EQ(pane_->GetCountLabel()->GetLabelText(), "1 Git repositories found on system");
    pane_->SetGitCore(&ProgramGit());
}

} // namespace
} // namespace vdtest
