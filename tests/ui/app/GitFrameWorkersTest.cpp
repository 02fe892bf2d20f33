// The main frame's Git workers in a real frame on real repositories: a close while the panes scan stops their
// searches off the window thread and then closes, with no worker left; the program coming to the front reads the
// active repository's branches again; a file of the branch browser opens in the sibling editor or the file manager,
// as the working tree has it or, for a branch not checked out, as the branch has it.
#include "GitFrameFixture.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <string>
#include <sstream>
#include <thread>
#include <vector>

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/ProgramGit.h"
#include "commands/CommandIds.h"
#include "git/GitListItem.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ui/GitListSelectedItem.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "git/ui/GitTreeCtrl.h"
#include "support/GitRepo.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"

namespace vdtest {
namespace {

class GitFrameWorkers : public GitFrameTest {
protected:
    void SetUp() override
    {
        GitFrameTest::SetUp();
        ASSERT_EQ(Git(repo_, {"init", "-q", "-b", "main"}), 0);
        CommitFiles(repo_, {{"a.txt", "a\n"}}, "a");
        Command(ID_GIT_SHOW_REPOS);
        repositories_ = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
        conflicts_ = dynamic_cast<CVD_WS_GitConflictsPane*>(frame_->GitPanes().GetGitConflictsPane());
        ASSERT_NE(repositories_, nullptr);
        ASSERT_NE(conflicts_, nullptr);
    }
    void TearDown() override
    {
        if (frame_)
            PumpUntil([&] { return !frame_->GitPanes().IsGitOnActivateRunning(); });
        GitFrameTest::TearDown();
    }
    std::vector<std::wstring> LocalBranches() const
    {
        std::vector<std::wstring> names;
        for (const stBranchTreeItem& branch : repositories_->GetRepositoriesList()
                                                  ->SelectedArea()
                                                  .Branches(CVDGitListSelectedItem::kLocalBranches)
                                                  .vAddedBranches_)
            names.push_back(branch.wsName_);
        return names;
    }

    TempDir repo_;
    CVD_WS_GitRepositoriesPane* repositories_ = nullptr;
    CVD_WS_GitConflictsPane* conflicts_ = nullptr;
};

// A search worker of a pane as the real ones behave: counted in, it leaves only once it sees the stop.
class StubbornWorker {
public:
    explicit StubbornWorker(CGitScanTarget& target) : target_(target)
    {
        target_.UseThreadCounter(0);
        thread_ = std::thread([this] {
            while (!target_.IsAborted() && !quit_)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sawStop_ = target_.IsAborted();
            target_.UseThreadCounter(1);
        });
    }
    ~StubbornWorker()
    {
        quit_ = true;
        thread_.join();
    }
    bool SawStop() const { return sawStop_; }

private:
    CGitScanTarget& target_;
    std::atomic<bool> quit_{false}, sawStop_{false};
    std::thread thread_;
};

TEST_F(GitFrameWorkers, AClosureWhileBothPanesScanStopsThemAndThenClosesWithNoWorkerLeft)
{
    {
        StubbornWorker repositorySearch(repositories_->ScanTarget());
        StubbornWorker conflictScan(conflicts_->ScanTarget());
        ASSERT_TRUE(frame_->GitPanes().GitPanesScanning());
        frame_->Close(false);
        // The close is refused at first: the window thread stays free while the searches stop.
        ASSERT_EQ(VeldaneXFrame::Existing(), frame_);
        EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
        frame_ = nullptr;
        EXPECT_TRUE(repositorySearch.SawStop());
        EXPECT_TRUE(conflictScan.SawStop());
    }
    EXPECT_FALSE(IsGitPaneClosingRunning());
}

TEST_F(GitFrameWorkers, ComingToTheFrontReadsTheActiveRepositorysBranchesAgainOnlyWithGitOn)
{
    stGitListItem item;
    item.wsName_ = L"repo";
    item.wsFullPath_ = CGitWrapper::gitpath(repo_.path().wstring());
    item.iRepositoryIconNum_ = 6;
    repositories_->AddOrUpdateRepository(item);
    ASSERT_TRUE(PumpUntil([&] { return LocalBranches() == std::vector<std::wstring>{L"main"}; }));

    // A branch made in a terminal meanwhile: off Git, an activation changes nothing.
    ASSERT_EQ(Git(repo_, {"branch", "fresh"}), 0);
    const auto activate = [&] {
        wxActivateEvent event(wxEVT_ACTIVATE, true, frame_->GetId());
        event.SetEventObject(frame_);
        frame_->ProcessWindowEvent(event);
    };
    ProgramGit().m_bGit = false;
    activate();
    EXPECT_FALSE(frame_->GitPanes().IsGitOnActivateRunning());
    ProgramGit().m_bGit = true;

    // Two activations in a row start one refresh.
    activate();
    EXPECT_TRUE(frame_->GitPanes().IsGitOnActivateRunning());
    activate();
    EXPECT_TRUE(PumpUntil([&] { return LocalBranches() == std::vector<std::wstring>{L"fresh", L"main"}; }));
    EXPECT_TRUE(PumpUntil([&] { return !frame_->GitPanes().IsGitOnActivateRunning(); }));
}

TEST_F(GitFrameWorkers, ABranchFileOpensInTheEditorOrFileManagerAsItsBranchHasIt)
{
    // A file with blanks and quotes on main, and one only on a branch not checked out.
    const std::string odd = "it's \"a b\".txt";
    CommitFiles(repo_, {{odd, "odd\n"}}, "odd");
    ASSERT_EQ(Git(repo_, {"checkout", "-qb", "side"}), 0);
    CommitFiles(repo_, {{"side only.txt", "on side\n"}}, "side");
    ASSERT_EQ(Git(repo_, {"checkout", "-q", "main"}), 0);

    // Stand-ins for the editor and the file manager write down the arguments they were given, one a line.
    TempDir bin;
    const std::filesystem::path told = bin / "told";
    for (const char* program : {"hvx", "xdg-open"}) {
        bin.write(program, std::string("#!/bin/sh\n{ echo ") + program + "; for a in \"$@\"; do echo \"$a\"; done; } > '" +
                               told.string() + ".tmp' && mv '" + told.string() + ".tmp' '" + told.string() + "'\n");
        std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
    }
    const std::string withBin = bin.path().string() + ":" + std::getenv("PATH");
    const ScopedEnv path("PATH", withBin);

    Command(ID_GIT_SHOW_BRANCHES);
    auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(browser, nullptr);
    CVD_GitTreeCtrl* tree = browser->GetBranchTree();
    const std::wstring root = CGitWrapper::gitpath(repo_.path().wstring());
    const auto show = [&](const std::wstring& branch, bool active, const std::string& file) {
        browser->OnSetBranchBrowserPath(active ? CVD_BranchBrowserPane::kActiveBranch : 0, {root, branch});
        ASSERT_TRUE(PumpUntil([&] {
            return !browser->IsScanningRunning() && tree->FindItem(wxString::FromUTF8(file).wc_str(), false) >= 2;
        }));
    };
    // The file's menu, then one of its commands.
    const auto choose = [&](const std::string& file, int command) {
        std::filesystem::remove(told);
        const int row = tree->FindItem(wxString::FromUTF8(file).wc_str(), false);
        const int height = static_cast<int>(tree->RowHeight());
        const int y = (row - tree->GetScrollPos(wxVERTICAL)) * height + height / 2;
        const std::unique_ptr<wxMenu> menu = tree->MakeContextMenu({60, y});
        EXPECT_TRUE(menu && menu->FindItem(CVD_GitTreeCtrl::ID_GIT_OPEN_IN_EXPLORER)) << file;
        wxCommandEvent event(wxEVT_MENU, command);
        event.SetEventObject(tree);
        tree->ProcessWindowEvent(event);
    };
    // What the stand-in was told.
    const auto openIn = [&](const std::string& file, int command) {
        choose(file, command);
        std::vector<std::string> lines;
        if (!PumpUntil([&] { return std::filesystem::exists(told); }))
            return lines;
        std::istringstream text(readBytes(told));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    };
    const std::string folder = wxString(root).utf8_string();

    show(L"main", true, odd);
    EXPECT_EQ(openIn(odd, CVD_GitTreeCtrl::ID_GIT_OPEN_IN_HV),
              (std::vector<std::string>{"hvx", folder + "/" + odd, "-ff"}));
    EXPECT_EQ(openIn(odd, CVD_GitTreeCtrl::ID_GIT_OPEN_IN_EXPLORER), (std::vector<std::string>{"xdg-open", folder}));

    // Not in the working tree: the branch's version, written out by git.
    show(L"side", false, "side only.txt");
    const std::vector<std::string> version = openIn("side only.txt", CVD_GitTreeCtrl::ID_GIT_OPEN_IN_HV);
    ASSERT_EQ(version.size(), 3u);
    EXPECT_NE(version[1], folder + "/side only.txt");
    EXPECT_EQ(readBytes(version[1]), "on side\n");
    EXPECT_EQ(version[2], "-ff");

    // Without the editor: its notice, and nothing started.
    std::filesystem::remove(bin / "hvx");
    RecordingPrompt prompt;
    show(L"main", true, odd);
    choose(odd, CVD_GitTreeCtrl::ID_GIT_OPEN_IN_HV);
    EXPECT_TRUE(PumpUntil([&] { return prompt.asked == 1; }));
    EXPECT_EQ(prompt.message, L"Harvik is not installed");
    EXPECT_FALSE(std::filesystem::exists(told));
}

} // namespace
} // namespace vdtest
