// A conflict a real git merge left, resolved and then committed in a real main frame: the repositories pane's row
// and the branch browser's tree follow each step (conflicted, changed, clean) without a refresh by hand, and a
// repository the pane does not list stays unlisted.
#include "GitFrameFixture.h"

#include <algorithm>
#include <string>

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/ProgramGit.h"
#include "app/ui/ReadyGit.h"
#include "commands/CommandIds.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "git/ui/GitRepositoriesPane.h"
#include "git/ui/GitTreeCtrl.h"
#include "git/ui/GitTreeRows.h"
#include "support/GitRepo.h"
#include "support/ScopedEnv.h"

namespace vdtest {
namespace {

// A repository's states as its row shows them.
namespace rowstate {
constexpr int kClean = 6;
constexpr int kChanged = 7;
constexpr int kConflicts = 8;
} // namespace rowstate

class GitAfterMerge : public GitFrameTest {
protected:
    void SetUp() override
    {
        GitFrameTest::SetUp();
        MakeGitConflict(repo_, "one\ntwo\n", "one\nours\n", "one\ntheirs\n");
        Command(ID_GIT_SHOW_BRANCHES);
        browser_ = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
        repositories_ = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
        ASSERT_NE(browser_, nullptr);
        ASSERT_NE(repositories_, nullptr);
        root_ = CGitWrapper::gitpath(repo_.path().wstring());
    }
    void TearDown() override
    {
        PumpUntil([] { return !IsGitAfterMergeUpdateRunning(); });
        GitFrameTest::TearDown();
    }
    // The branch browser shows main; a refresh of it lists the repository in the repositories pane.
    void ShowMain()
    {
        browser_->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch | CVD_BranchBrowserPane::kRefresh,
                                         {root_, L"main"});
        ASSERT_TRUE(PumpUntil([&] { return !browser_->IsScanningRunning() && FileOverlay() >= 0; }));
    }
    int RowState() const
    {
        stGitListItem row;
        for (int i = 0; repositories_->GetRepositoriesList()->GetItem(i, row); ++i)
            if (row.wsFullPath_ == root_)
                return row.iRepositoryIconNum_;
        return -1;
    }
    // The overlay of f.txt's row in the tree, -1 without one.
    int FileOverlay() const
    {
        CVD_GitTreeCtrl* tree = browser_->GetBranchTree();
        stGitListItem row;
        const int at = tree->FindItem(L"f.txt", false);
        return at >= 0 && tree->GetDrawingItem(at, row) ? row.iRepositoryIconNum_ : -1;
    }
    bool Settled() const { return !IsGitAfterMergeUpdateRunning() && !browser_->IsScanningRunning(); }

    TempDir repo_;
    std::wstring root_;
    CVD_BranchBrowserPane* browser_ = nullptr;
    CVD_WS_GitRepositoriesPane* repositories_ = nullptr;
};

TEST_F(GitAfterMerge, AResolvedConflictAndTheMergeCommitShowInTheRepositoryRowAndTheBranchTree)
{
    ShowMain();
    ASSERT_TRUE(PumpUntil([&] { return RowState() == rowstate::kConflicts; })) << RowState();
    EXPECT_EQ(FileOverlay(), vdgit::tree::kOverlayConflict);

    // Resolved as a save of the merged text stages it; the merged text is neither side, so the index changes.
    repo_.write("f.txt", "one\nours and theirs\n");
    const std::wstring file = root_ + L"/f.txt";
    std::wstring reason;
    ASSERT_TRUE(services_.MarkGitFileResolved(file, false, &reason)) << wxString(reason);
    EXPECT_TRUE(PumpUntil([&] { return RowState() == rowstate::kChanged && Settled(); })) << RowState();
    EXPECT_TRUE(PumpUntil([&] { return FileOverlay() >= 0 && FileOverlay() != vdgit::tree::kOverlayConflict; }))
        << FileOverlay();

    // Complete merge commits with the message asked for.
    const ScopedEnv an{"GIT_AUTHOR_NAME", "Tess Ter"}, ae{"GIT_AUTHOR_EMAIL", "t@example.org"},
        cn{"GIT_COMMITTER_NAME", "Tess Ter"}, ce{"GIT_COMMITTER_EMAIL", "t@example.org"};
    CGitWrapper git;
    ASSERT_TRUE(ReadyGit(git, nullptr, true));
    ASSERT_EQ(git.InvokeGitStatus(root_, nullptr), 1);
    ASSERT_TRUE(git.OnGitCommitMessage(root_, L"merge theirs", true, false, file));
    EXPECT_TRUE(PumpUntil([&] { return RowState() == rowstate::kClean && Settled(); })) << RowState();
    std::string parents;
    ASSERT_EQ(Git(repo_, {"rev-list", "--parents", "-n1", "HEAD"}, &parents), 0);
    EXPECT_EQ(std::count(parents.begin(), parents.end(), ' '), 2) << "a merge commit: " << parents;
}

TEST_F(GitAfterMerge, ARepositoryThePaneDoesNotListStaysUnlistedAndGitOffStartsNothing)
{
    // Not shown in the branch browser and not listed: the resolve changes no pane.
    repo_.write("f.txt", "one\ntheirs\n");
    ASSERT_TRUE(services_.MarkGitFileResolved(root_ + L"/f.txt", false, nullptr));
    Pump(); // the worker starts
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }));
    Pump(); // and its answer is shown
    EXPECT_EQ(RowState(), -1);
    EXPECT_EQ(repositories_->GetRepositoriesList()->RowsCount(), 0);

    vdConfig::Instance()->SetGit(false);
    frame_->GitPanes().StartGitUpdateRepositoryAfterMergeThread(root_ + L"/f.txt");
    EXPECT_FALSE(IsGitAfterMergeUpdateRunning());
}

} // namespace
} // namespace vdtest
