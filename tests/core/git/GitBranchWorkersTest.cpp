// The address bar's file list and the temporary repository of a branch, on real repositories, and the
// branch tree's search of one repository.
#include "git/GitScanRepositories.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "git/GitBranchesList.h"
#include "support/GitScanRecorder.h"
#include "support/GitTestRepo.h"

namespace fs = std::filesystem;
using vdtest::TestRepo;

namespace {

class GitBranchWorkers : public testing::Test {
protected:
    // Runs one worker of the kind with the request on a thread and waits for it.
    void Run(int kind, const stGitSearchData& search, int flags, vdtest::ScanRecorder& target,
             const CStringListW& expanded = {})
    {
        auto* block = new stGitSearchThreadParams;
        block->searchParams_ = search;
        block->pAbortableWnd_ = &target;
        block->iScanFlags_ = flags;
        block->vwsExpanedList_ = expanded;
        block->pGit_ = &r.wrapper;
        ASSERT_TRUE(StartGitSearchWorker(kind, block));
        target.WaitForThreads();
    }
    TestRepo r;
    vdtest::MainFramePosts posts;
};

TEST_F(GitBranchWorkers, TheFileListHoldsTheGitFilesInPathOrder)
{
    r.Write("b.txt", "b\n");
    r.Write("dir/a.txt", "a\n");
    r.Commit("files");
    stGitSearchData search;
    search.wsRepostiory_ = r.Root();
    search.wsFilePath_ = r.Path("b.txt");
    vdtest::ScanRecorder target;
    Run(kUpdateGitFileComboThread, search, 0, target);
    ASSERT_EQ(target.fileLists, 1);
    ASSERT_EQ(target.files.size(), 3u);
    EXPECT_EQ(target.files[0].wsFullPath_, L"");
    EXPECT_EQ(target.files[0].wsRelativePath_, r.Path("b.txt"));
    EXPECT_EQ(target.files[1].wsRelativePath_, L"b.txt");
    EXPECT_EQ(target.files[1].wsFileToCompareVersions_, r.Path("b.txt"));
    EXPECT_EQ(target.files[2].wsRelativePath_, L"dir/a.txt");
    EXPECT_EQ(target.ThreadCount(), 0);

    // In refresh mode no file carries the compared file; the first item still does.
    search.bRefreshMode_ = true;
    vdtest::ScanRecorder refresh;
    Run(kUpdateGitFileComboThread, search, 0, refresh);
    ASSERT_EQ(refresh.files.size(), 3u);
    EXPECT_EQ(refresh.files[0].wsRelativePath_, r.Path("b.txt"));
    EXPECT_TRUE(refresh.files[1].wsFileToCompareVersions_.empty());

    // A folder git does not control gives no list at all.
    vdtest::TempDir plain;
    search.wsRepostiory_ = TestRepo::Wide(plain.path().string());
    vdtest::ScanRecorder none;
    Run(kUpdateGitFileComboThread, search, 0, none);
    EXPECT_EQ(none.fileLists, 0);
}

// Only files the repository's revisions hold are offered: not an untracked file, nor one in an untracked folder,
// nor the files of a submodule or of a repository nested inside; a tracked file changed, added or staged is.
TEST_F(GitBranchWorkers, TheFileListOffersOnlyWhatTheRevisionsHold)
{
    TestRepo module;
    module.Write("inner.txt", "module\n");
    module.Commit("module");
    r.Write("kept.txt", "kept\n");
    r.Write("changed.txt", "one\n");
    r.Commit("files");
    ASSERT_EQ(r.Git({"-c", "protocol.file.allow=always", "submodule", "-q", "add",
                     fs::path(module.Root()).string(), "sub"}),
              0);
    r.Commit("submodule");
    ASSERT_EQ(r.Git({"init", "-q", "nested"}), 0);
    r.Write("nested/own.txt", "own\n");
    r.Write("changed.txt", "two\n");
    r.Write("staged.txt", "staged\n");
    ASSERT_EQ(r.Git({"add", "staged.txt"}), 0);
    r.Write("new.txt", "untracked\n");
    r.Write("fresh/n.txt", "untracked folder\n");
    stGitSearchData search;
    search.wsRepostiory_ = r.Root();
    vdtest::ScanRecorder target;
    Run(kUpdateGitFileComboThread, search, 0, target);
    ASSERT_EQ(target.fileLists, 1);
    std::vector<std::wstring> offered;
    for (std::size_t i = 1; i < target.files.size(); ++i)
        offered.push_back(target.files[i].wsRelativePath_);
    EXPECT_EQ(offered, (std::vector<std::wstring>{L".gitmodules", L"changed.txt", L"kept.txt", L"staged.txt"}));
}

TEST_F(GitBranchWorkers, ABranchNotCheckedOutBecomesATreeOfEmptyFiles)
{
    r.Write("keep.txt", "main\n");
    r.Commit("main");
    ASSERT_EQ(r.Git({"checkout", "-qb", "other"}), 0);
    r.Write("docs/Read.md", "x\n");
    r.Write("docs/read.md", "y\n"); // the same name but for case: one file, the later one
    r.Commit("other");
    ASSERT_EQ(r.Git({"checkout", "-q", "main"}), 0);

    stGitSearchData search;
    search.wsFilePath_ = r.Root();
    search.wsBranch1_ = L"other";
    search.wsCommit1_ = L"docs";
    vdtest::ScanRecorder target;
    Run(kCreateNonActiveBranchThread, search, vdgit::scan::kBranchSearch, target);
    ASSERT_EQ(target.branchPaths.size(), 4u);
    EXPECT_EQ(target.branchFlags, vdgit::scan::kBranchSearch | vdgit::scan::kTempRepository |
                                      vdgit::scan::kFinishedTempRepository);
    const fs::path temp = vdgit::ToBytes(target.branchPaths[0]);
    EXPECT_EQ(temp.filename(), fs::path(vdgit::ToBytes(r.Root())).filename()); // named after the repository
    EXPECT_EQ(target.branchPaths[1], L"other");
    EXPECT_EQ(target.branchPaths[2], L"docs");
    EXPECT_EQ(target.branchPaths[3], r.Root());
    EXPECT_EQ(vdtest::Tree(temp), (std::vector<std::string>{"docs", "docs/read.md", "keep.txt"}));
    EXPECT_EQ(fs::file_size(temp / "keep.txt"), 0u);
    EXPECT_EQ(r.Output({"status", "--porcelain"}), ""); // nothing checked out, nothing changed

    // The branch tree that shows it removes it, and the folder made for it, when it leaves it.
    CGitBranchesList model(r.wrapper);
    stGitListItem root;
    root.wsFullPath_ = target.branchPaths[0];
    root.iDrawingState_ = 0x293;
    model.AddItem(root, false, true);
    model.ResetList(target.branchPaths[0].c_str()); // kept: it is the one shown
    EXPECT_TRUE(fs::exists(temp));
    model.AddItem(root, false, true);
    model.ResetList(nullptr);
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_FALSE(fs::exists(temp.parent_path()));
    EXPECT_TRUE(fs::exists(temp.parent_path().parent_path()));

    // A branch without files (or that does not exist) makes no folder and posts nothing.
    const auto before = vdtest::Tree(temp.parent_path().parent_path());
    search.wsBranch1_ = L"no-such-branch";
    vdtest::ScanRecorder nothing;
    Run(kCreateNonActiveBranchThread, search, 0, nothing);
    EXPECT_TRUE(nothing.branchPaths.empty());
    EXPECT_EQ(vdtest::Tree(temp.parent_path().parent_path()), before);
    EXPECT_EQ(nothing.ThreadCount(), 0);
}

// A repository without a commit yet has no branch git lists: the repositories pane hands the search no name. The
// caption still names the branch the repository is on, upstream or not, and says why it holds nothing; the files
// show as they are.
TEST_F(GitBranchWorkers, ABranchWithoutACommitIsNamedAndSaysSo)
{
    r.Write("staged.txt", "1\n");
    ASSERT_EQ(r.Git({"add", "staged.txt"}), 0);
    std::string head = r.Output({"symbolic-ref", "--short", "HEAD"});
    head.pop_back();
    stGitSearchData search;
    search.wsRepostiory_ = r.Root();
    vdtest::ScanRecorder target;
    Run(kSearchRepositoriesThread, search, vdgit::scan::kBranchSearch, target);
    ASSERT_GE(target.items.size(), 3u);
    EXPECT_EQ(target.items[1].wsFullPath_, L" Branch: ");
    EXPECT_EQ(target.items[1].wsName_, TestRepo::Wide(head) + L" (no commits yet)");
    EXPECT_EQ(target.items[2].wsFullPath_, r.Path("staged.txt"));

    // The branch of a clone of an empty repository has an upstream that is gone; the caption names the branch alone.
    ASSERT_EQ(r.Git({"remote", "add", "origin", "/nowhere"}), 0);
    ASSERT_EQ(r.Git({"config", "branch." + head + ".remote", "origin"}), 0);
    ASSERT_EQ(r.Git({"config", "branch." + head + ".merge", "refs/heads/" + head}), 0);
    ASSERT_NE(r.Output({"status", "-sb"}).find("...origin/" + head), std::string::npos);
    vdtest::ScanRecorder upstream;
    Run(kSearchRepositoriesThread, search, vdgit::scan::kBranchSearch | vdgit::scan::kIgnoreCached, upstream);
    ASSERT_GE(upstream.items.size(), 2u);
    EXPECT_EQ(upstream.items[1].wsName_, TestRepo::Wide(head) + L" (no commits yet)");

    // Once there is a commit, the caption is the branch's name alone.
    r.Commit("first");
    search.wsBranch1_ = TestRepo::Wide(head);
    vdtest::ScanRecorder later;
    Run(kSearchRepositoriesThread, search, vdgit::scan::kBranchSearch | vdgit::scan::kIgnoreCached, later);
    ASSERT_GE(later.items.size(), 2u);
    EXPECT_EQ(later.items[1].wsName_, TestRepo::Wide(head));
}

TEST_F(GitBranchWorkers, ABranchSearchBuildsTheRootCaptionAndTheExpandedFolders)
{
    r.Write("a/one.txt", "1\n");
    r.Write("a/deep/two.txt", "2\n");
    r.Write("b/three.txt", "3\n");
    r.Write("top.txt", "t\n");
    r.Commit("tree");
    r.Write("top.txt", "changed\n");
    stGitSearchData search;
    search.wsRepostiory_ = r.Root();
    search.wsBranch1_ = L"main";
    search.wsCommit1_ = r.Path("a/one.txt");
    vdtest::ScanRecorder target;
    Run(kSearchRepositoriesThread, search, vdgit::scan::kBranchSearch, target, {L"a"});
    // Nothing of the ".git" folder is listed.
    std::vector<std::wstring> expected{r.Root(), L" Branch: ", r.Path("a"), r.Path("a/deep"), r.Path("a/one.txt"),
                                       r.Path("b"), r.Path("top.txt")};
    EXPECT_EQ(target.Paths(), expected);
    ASSERT_EQ(target.items.size(), expected.size());
    EXPECT_EQ(target.items[0].iDrawingState_, 0x93);
    EXPECT_EQ(target.items[1].wsName_, L"main");
    EXPECT_EQ(target.items[1].iRepositoryIconNum_, 7); // the repository has a change
    EXPECT_TRUE(target.items[2].iDrawingState_ & 0x2);  // "a" was asked for expanded
    EXPECT_FALSE(target.items[5].iDrawingState_ & 0x2);
    EXPECT_EQ(target.items[6].iRepositoryIconNum_, 3); // top.txt: modified
    EXPECT_EQ(target.items[4].iRepositoryIconNum_, 0); // one.txt: unchanged
    EXPECT_EQ(target.finished, 1);
    EXPECT_EQ(posts.Count(vdxWM_GIT_SET_REFRESH_BTN_STATE), 0); // a branch search leaves the button alone

    // A refresh in place builds the same tree off-screen and hands it over whole.
    vdtest::ScanRecorder refresh;
    Run(kSearchRepositoriesThread, search, vdgit::scan::kBranchSearch | vdgit::scan::kUpdateRepoTree, refresh,
        {L"a"});
    EXPECT_TRUE(refresh.items.empty());
    std::vector<std::wstring> replaced;
    for (const stGitListItem& item : refresh.replaced)
        replaced.push_back(item.wsFullPath_);
    EXPECT_EQ(replaced, expected);
    ASSERT_EQ(refresh.replaced.size(), expected.size());
    EXPECT_EQ(refresh.replaced[4].iParentNumber_, 2); // one.txt below "a"
    EXPECT_EQ(refresh.replaced[3].iParentNumber_, 2);

    // Expanding one folder collects its children into one list for the window.
    search.wsRepostiory_ = r.Path("a");
    vdtest::ScanRecorder expand;
    Run(kSearchRepositoriesThread, search, vdgit::scan::kBranchSearch | vdgit::scan::kExpandBranchItems, expand);
    EXPECT_TRUE(expand.items.empty());
    EXPECT_EQ(expand.expandedFolder, r.Path("a"));
    std::vector<std::wstring> children;
    for (const stGitListItem& item : expand.expandedItems)
        children.push_back(item.wsFullPath_);
    EXPECT_EQ(children, (std::vector<std::wstring>{r.Path("a/deep"), r.Path("a/one.txt")}));

    // A folder git does not control ends the branch search with its completion alone.
    vdtest::TempDir plain;
    search.wsRepostiory_ = TestRepo::Wide(plain.path().string());
    vdtest::ScanRecorder none;
    Run(kSearchRepositoriesThread, search, vdgit::scan::kBranchSearch, none);
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(none.finished, 1);
}

} // namespace
