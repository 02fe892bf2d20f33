// The branch browser's requests in a real main frame on real repositories: the stop of the running search is
// waited for on the cancel worker, not on the window thread; a late report of the stopped search is dropped; of
// requests in quick succession the newest shows, and a branch not checked out leaves no temporary tree behind.
#include "GitFrameFixture.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <wx/filename.h>

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/ProgramGit.h"
#include "commands/CommandIds.h"
#include "git/GitListItem.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitTreeCtrl.h"
#include "foundation/threads/MainThreadCalls.h"
#include "support/GitRepo.h"
#include "support/InChildProcess.h"

namespace vdtest {
namespace {

class GitBranchRequests : public GitFrameTest {
protected:
    void SetUp() override
    {
        GitFrameTest::SetUp();
        // One repository on main with a branch "side" not checked out, another with files of its own.
        MakeRepository(one_, {"alpha.txt", "docs/guide.md"});
        ASSERT_EQ(Git(one_, {"checkout", "-qb", "side"}), 0);
        CommitFiles(one_, {{"side only.txt", "s\n"}}, "side");
        ASSERT_EQ(Git(one_, {"checkout", "-q", "main"}), 0);
        MakeRepository(two_, {"beta.txt", "src/main.cpp"});
        Command(ID_GIT_SHOW_BRANCHES);
        browser_ = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
        ASSERT_NE(browser_, nullptr);
    }
    void TearDown() override
    {
        if (browser_)
            PumpUntil([&] { return !browser_->IsScanningRunning(); });
        GitFrameTest::TearDown();
    }
    static void MakeRepository(const TempDir& dir, const std::vector<std::string>& files)
    {
        ASSERT_EQ(Git(dir, {"init", "-q", "-b", "main"}), 0);
        std::vector<std::pair<std::string, std::string>> named;
        for (const std::string& file : files)
            named.emplace_back(file, file + "\n");
        CommitFiles(dir, named, "files");
    }
    static std::wstring Root(const TempDir& dir) { return CGitWrapper::gitpath(dir.path().wstring()); }
    void Show(const TempDir& dir, const std::wstring& branch, bool active)
    {
        browser_->OnSetBranchBrowserPath(active ? CVD_BranchBrowserPane::kActiveBranch : 0, {Root(dir), branch});
    }
    // The names of the rows below the root and the branch caption.
    std::set<std::wstring> Names() const
    {
        std::set<std::wstring> names;
        stGitListItem row;
        for (int i = 2; browser_->GetBranchTree()->GetDrawingItem(i, row); ++i)
            names.insert(row.wsName_);
        return names;
    }
    bool Settled() const { return !browser_->IsScanningRunning() && !frame_->GitPanes().GitPanesScanning(); }

    TempDir one_, two_;
    CVD_BranchBrowserPane* browser_ = nullptr;
};

const std::set<std::wstring> kOneRows{L"alpha.txt", L"docs"};
const std::set<std::wstring> kSideRows{L"alpha.txt", L"docs", L"side only.txt"};
const std::set<std::wstring> kTwoRows{L"beta.txt", L"src"};

TEST_F(GitBranchRequests, TheWindowThreadDoesNotWaitForTheStoppedSearchAndItsLateReportIsDropped)
{
    Show(one_, L"main", true);
    ASSERT_TRUE(PumpUntil([&] { return Settled() && Names() == kOneRows; })) << Names().size();

    // A worker of the shown search that has not seen the stop yet, released only when the test says so (or, should
    // the window thread wait for it, by the guard after a while, which the test then reports).
    CGitScanTarget& target = browser_->ScanTarget();
    target.UseThreadCounter(0);
    std::atomic<bool> released{false}, releasedByGuard{false};
    std::thread guard([&] {
        for (int i = 0; i < 100 && !released.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!released.exchange(true)) {
            releasedByGuard = true;
            target.UseThreadCounter(1);
        }
    });
    Show(two_, L"main", true);
    const bool waited = releasedByGuard.load();
    EXPECT_FALSE(waited) << "the window thread waited for the stopped search's worker";
    EXPECT_TRUE(browser_->IsScanningRunning());
    EXPECT_TRUE(frame_->GitPanes().GitPanesScanning()) << "the quit must wait while the request uses the pane";
    EXPECT_EQ(browser_->GetRecentPath(), Root(two_));

    if (!waited) {
        // What the stopped search still reports is not shown.
        stGitListItem late;
        late.wsName_ = L"late.txt";
        late.wsFullPath_ = Root(one_) + L"/late.txt";
        target.AddItem(late);
        // Nor a temporary repository it made: nobody would ever remove it.
        const std::filesystem::path made =
            std::filesystem::path(wxFileName::GetTempDir().ToStdString()) / "stopped-branch" / "one";
        std::filesystem::create_directories(made / "docs");
        target.SetBranchBrowserPath(vdgit::scan::kTempRepository | vdgit::scan::kFinishedTempRepository,
                                    {made.wstring(), L"side", L"", Root(one_)});
        Pump();
        EXPECT_EQ(Names().count(L"late.txt"), 0u);
        EXPECT_FALSE(std::filesystem::exists(made.parent_path())) << made;
        if (!released.exchange(true))
            target.UseThreadCounter(1);
    }
    guard.join();
    EXPECT_TRUE(PumpUntil([&] { return Settled() && Names() == kTwoRows; })) << Names().size();
}

TEST_F(GitBranchRequests, OfRequestsInQuickSuccessionTheNewestShowsAndNoTemporaryTreeStays)
{
    struct Step {
        const TempDir* dir;
        const wchar_t* branch;
        bool active;
        const std::set<std::wstring>* rows;
    };
    const std::vector<Step> steps{{&one_, L"main", true, &kOneRows},
                                  {&two_, L"main", true, &kTwoRows},
                                  {&one_, L"side", false, &kSideRows}};
    // What the temporary folder holds before any temporary repository is made.
    const auto entries = [] {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(wxFileName::GetTempDir().ToStdString()))
            found.insert(entry.path());
        return found;
    };
    const std::set<std::filesystem::path> before = entries();
    std::set<std::filesystem::path> temporaries;
    for (int round = 0; round < 12; ++round) {
        // Two requests handed over at once, then a third: only the third may show.
        for (int k = 0; k < 3; ++k) {
            const Step& step = steps[(round + k) % steps.size()];
            Show(*step.dir, step.branch, step.active);
        }
        const Step& last = steps[(round + 2) % steps.size()];
        ASSERT_TRUE(PumpUntil([&] { return Settled() && Names() == *last.rows; }))
            << "round " << round << ": " << Names().size() << " rows";
        Pump();
        EXPECT_EQ(Names(), *last.rows) << "round " << round << ": a stopped request's rows came late";
        EXPECT_EQ(browser_->GetActiveBranchName(), last.branch);
        if (!last.active) {
            EXPECT_NE(browser_->GetRecentPath(), Root(one_)) << "a temporary repository stands for the branch";
            temporaries.insert(std::filesystem::path(browser_->GetRecentPath()));
        }
    }
    ASSERT_FALSE(temporaries.empty());
    Show(two_, L"main", true);
    ASSERT_TRUE(PumpUntil([&] { return Settled() && Names() == kTwoRows; }));
    for (const std::filesystem::path& temporary : temporaries)
        EXPECT_FALSE(std::filesystem::exists(temporary)) << temporary;
    // Nor do those of requests stopped before they showed.
    EXPECT_EQ(entries(), before);
}

// A temporary repository reported for the pane but not yet shown when the exit begins is removed as the report is
// dropped: nobody would show it, nor remove it, later. In a process of its own, for the exit is for good.
TEST_F(GitBranchRequests, ATemporaryRepositoryStillQueuedAtTheExitIsRemoved)
{
    EXPECT_IN_CHILD_PROCESS({
        Show(one_, L"main", true); // a search whose reports the pane takes
        ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
        const std::filesystem::path made =
            std::filesystem::path(wxFileName::GetTempDir().ToStdString()) / "exit-branch" / "one";
        std::filesystem::create_directories(made / "docs");
        browser_->ScanTarget().SetBranchBrowserPath(vdgit::scan::kTempRepository | vdgit::scan::kFinishedTempRepository,
                                                    {made.wstring(), L"side", L"", Root(one_)});
        ASSERT_TRUE(std::filesystem::exists(made)) << "shown or removed before the exit";
        vd::StopMainThreadCalls();
        EXPECT_FALSE(std::filesystem::exists(made.parent_path())) << made;
    });
}

} // namespace
} // namespace vdtest
