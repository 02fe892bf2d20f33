// The repository search on real trees made with the real git: which repositories a walk finds and which it
// never enters, what it reports around the walk, the list file it leaves, a stop, and a missing git.
#include "git/GitScanRepositories.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <thread>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "git/GitNamedRepository.h"
#include "git/GitProcess.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "support/ChildWork.h"
#include "support/GitScanRecorder.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;
using vdtest::ScanRecorder;

namespace {

int RunGit(const fs::path& folder, std::vector<std::string> args)
{
    std::vector<std::string> argv{"git", "-c", "user.name=Tess Ter", "-c", "user.email=t@example.org",
                                  "-c", "init.defaultBranch=main", "-c", "core.autocrlf=false"};
    argv.insert(argv.end(), args.begin(), args.end());
    return vdgit::RunProcess(argv, folder.string(), {}).exitCode;
}

// A repository with one committed file at the folder (made with its parents).
void MakeRepo(const fs::path& folder, const std::string& file = "f.txt")
{
    fs::create_directories(folder);
    ASSERT_EQ(RunGit(folder, {"init", "-q"}), 0);
    std::ofstream(folder / file) << "one\n";
    ASSERT_EQ(RunGit(folder, {"add", "-A"}), 0);
    ASSERT_EQ(RunGit(folder, {"commit", "-qm", "first"}), 0);
}

std::wstring W(const fs::path& p) { return vdgit::FromBytes(p.string()); }

class GitScan : public testing::Test {
protected:
    void SetUp() override
    {
        git.m_bGit = true;
        git.m_pExcludedFolders = &excluded;
    }

    // Runs a search of the folder with the flags on a worker and waits for it to end.
    void Scan(const std::wstring& folder, int flags, ScanRecorder& target)
    {
        auto* block = new stGitSearchThreadParams;
        block->searchParams_.wsRepostiory_ = folder;
        block->pAbortableWnd_ = &target;
        block->iScanFlags_ = flags;
        block->pGit_ = &git;
        ASSERT_TRUE(StartGitSearchWorker(kSearchRepositoriesThread, block));
        target.WaitForThreads();
    }

    vdtest::TempHome home;
    vdtest::MainFramePosts posts;
    vdtest::TempDir tree;
    vdxStringList excluded;
    CGitWrapper git;
};

TEST_F(GitScan, FindsTheRepositoriesOfATreeAndEntersNoneOfThem)
{
    const fs::path root = tree.path();
    MakeRepo(root / "a" / "r1");
    std::ofstream(root / "a" / "r1" / ".gitignore") << "build/\n";
    MakeRepo(root / "a" / "r1" / "build" / "in-ignored"); // inside r1, which the walk does not enter
    MakeRepo(root / "a" / "r1" / "sub" / "nested");        // the same
    MakeRepo(root / "b" / "c" / "r2");
    MakeRepo(root / ".hidden" / "r3");                     // hidden folders are walked
    MakeRepo(root / "ex" / "r4");                          // excluded
    MakeRepo(root / "exit" / "r5");                        // "ex" is a plain prefix of "exit": excluded too
    fs::create_directories(root / "bare.git");
    ASSERT_EQ(RunGit(root / "bare.git", {"init", "-q", "--bare"}), 0); // no work tree: no repository row
    fs::create_directory_symlink(root, root / "b" / "loop");          // leads back to the top
    excluded.push_back(wxString(W(root / "ex")));

    ScanRecorder target;
    Scan(W(root), 0, target);

    const std::vector<std::wstring> expected{W(root / ".hidden" / "r3"), W(root / "a" / "r1"),
                                             W(root / "b" / "c" / "r2")};
    EXPECT_EQ(target.Paths(), expected);
    EXPECT_EQ(target.clears, 1);
    EXPECT_EQ(target.finished, 1);
    // Each found repository also goes to the main frame's repositories list; the refresh button is
    // disabled for the start and enabled again before the walk.
    EXPECT_EQ(posts.repListAdds.size(), 3u);
    EXPECT_EQ(posts.Count(vdxWM_GIT_SET_REFRESH_BTN_STATE), 2);
    EXPECT_EQ(target.ThreadCount(), 0);
}

// A ".git" file makes a work tree as much as a ".git" folder does: a linked work tree's, a repository's whose data
// is kept elsewhere, a submodule's. Each shows with its own status; a ".git" file that leads nowhere is a plain
// folder, walked. A folder passed over as a repository by name is passed over whatever its ".git" is.
TEST_F(GitScan, WorkTreesWhoseGitIsAFileAreFoundWithTheirOwnStatus)
{
    const fs::path root = tree.path();
    MakeRepo(root / "main");
    ASSERT_EQ(RunGit(root / "main", {"worktree", "add", "-q", "-b", "side", (root / "linked").string()}), 0);
    std::ofstream(root / "linked" / "f.txt") << "changed in the linked tree only\n";
    fs::create_directories(root / "separate");
    fs::create_directories(root / "store"); // the data's folder, walked as a plain one
    ASSERT_EQ(RunGit(root / "separate", {"init", "-q", "--separate-git-dir", (root / "store" / "data").string()}), 0);
    std::ofstream(root / "separate" / "g.txt") << "one\n";
    ASSERT_EQ(RunGit(root / "separate", {"add", "-A"}), 0);
    ASSERT_EQ(RunGit(root / "separate", {"commit", "-qm", "first"}), 0);
    fs::create_directories(root / "stale");
    std::ofstream(root / "stale" / ".git") << "gitdir: " << (root / "gone").string() << "\n";
    MakeRepo(root / "stale" / "inner");
    ASSERT_TRUE(fs::is_regular_file(root / "linked" / ".git"));
    ASSERT_TRUE(fs::is_regular_file(root / "separate" / ".git"));

    {
        git.supGit.push_back(W(root / "linked"));
        ScanRecorder target;
        Scan(W(root), 0, target);
        const std::vector<std::wstring> expected{W(root / "main"), W(root / "separate"), W(root / "stale" / "inner")};
        EXPECT_EQ(target.Paths(), expected);
        git.supGit.clear();
    }
    {
        ScanRecorder target;
        Scan(W(root), 0, target);
        const std::vector<std::wstring> expected{W(root / "linked"), W(root / "main"), W(root / "separate"),
                                                 W(root / "stale" / "inner")};
        ASSERT_EQ(target.Paths(), expected);
        EXPECT_EQ(target.items[0].iRepositoryIconNum_, 7); // the linked tree's own change
        EXPECT_EQ(target.items[1].iRepositoryIconNum_, 6); // not the main tree's
        EXPECT_EQ(target.items[2].iRepositoryIconNum_, 6);
        EXPECT_EQ(target.items[3].iRepositoryIconNum_, 6);
    }

    // A submodule, found by a search of the folder that holds it, with its status apart from its superproject's.
    MakeRepo(root / "lib");
    MakeRepo(root / "super");
    ASSERT_EQ(RunGit(root / "super", {"-c", "protocol.file.allow=always", "submodule", "add", "-q",
                                      (root / "lib").string(), "sub"}),
              0);
    ASSERT_TRUE(fs::is_regular_file(root / "super" / "sub" / ".git"));
    std::ofstream(root / "super" / "sub" / "f.txt") << "changed in the submodule\n";
    ScanRecorder target;
    Scan(W(root / "super"), 0, target);
    ASSERT_EQ(target.Paths(), std::vector<std::wstring>{W(root / "super" / "sub")});
    EXPECT_EQ(target.items[0].iRepositoryIconNum_, 7);
}

// The work tree git's variables name has no ".git" to be found by: the search passes it over whether or not a run
// resolved it before, and whether or not some folder is passed over by name.
TEST_F(GitScan, TheWorkTreeTheEnvironmentNamesIsFoundByNoSkipListNorEarlierRun)
{
    const fs::path root = tree.path();
    const vdtest::TempDir apart;
    const fs::path named = root / "named", data = apart / "data.git";
    MakeRepo(root / "main");
    fs::create_directories(named);
    ASSERT_EQ(RunGit(named, {"--git-dir=" + data.string(), "--work-tree=" + named.string(), "init", "-q"}), 0);
    std::ofstream(named / "f.txt") << "one\n";
    ASSERT_EQ(RunGit(named, {"--git-dir=" + data.string(), "add", "-A"}), 0);
    ASSERT_EQ(RunGit(named, {"--git-dir=" + data.string(), "commit", "-qm", "first"}), 0);
    git.SetStartEnvironment({{{"GIT_DIR", data.string()}}, named.string()});

    const std::vector<std::wstring> expected{W(root / "main")};
    for (const bool resolved : {false, true}) {
        if (resolved) {
            ASSERT_TRUE(fs::equivalent(vdgit::ToBytes(git.EnvironmentRepository().top), named));
        }
        for (const bool skipping : {false, true}) {
            SCOPED_TRACE(std::string(resolved ? "resolved" : "unresolved") + (skipping ? ", a skip list" : ""));
            git.supGit.clear();
            if (skipping)
                git.supGit.push_back(W(root / "elsewhere"));
            ScanRecorder target;
            Scan(W(root), 0, target);
            EXPECT_EQ(target.Paths(), expected);
        }
    }
}

TEST_F(GitScan, ManyRepositoriesComeInWalkOrderAndAFolderGitRefusesIsWalked)
{
    // Enough repositories that their tests overlap; a ".git" folder git does not take is a plain folder, and
    // the repositories below it are found too.
    const fs::path root = tree.path();
    std::vector<std::wstring> expected;
    for (int area = 0; area < 3; ++area)
        for (int n = 0; n < 8; ++n) {
            const fs::path folder = root / ("area " + std::to_string(area)) / ("place " + std::to_string(n));
            if (area == 1 && n == 3) {
                fs::create_directories(folder / ".git"); // empty: no repository
                MakeRepo(folder / "inner");
                expected.push_back(W(folder / "inner"));
                continue;
            }
            if (n % 2 == 0) {
                MakeRepo(folder);
                expected.push_back(W(folder));
            } else {
                fs::create_directories(folder / "plain");
            }
        }

    ScanRecorder target;
    Scan(W(root), 0, target);

    EXPECT_EQ(target.Paths(), expected);
    EXPECT_EQ(target.finished, 1);
    EXPECT_EQ(posts.repListAdds.size(), expected.size());
    for (const stGitListItem& item : target.items)
        EXPECT_EQ(item.iRepositoryIconNum_, 6) << vdgit::ToBytes(item.wsFullPath_); // each clean
}

TEST_F(GitScan, RepositoryIconsTellChangesAndConflicts)
{
    const fs::path root = tree.path();
    MakeRepo(root / "clean");
    MakeRepo(root / "changed");
    std::ofstream(root / "changed" / "f.txt") << "two\n";
    // A rebase stopped on a conflict: the repository is listed with the conflicts icon.
    MakeRepo(root / "rebasing");
    const fs::path r = root / "rebasing";
    ASSERT_EQ(RunGit(r, {"checkout", "-qb", "side"}), 0);
    std::ofstream(r / "f.txt") << "side\n";
    ASSERT_EQ(RunGit(r, {"commit", "-qam", "side"}), 0);
    ASSERT_EQ(RunGit(r, {"checkout", "-q", "main"}), 0);
    std::ofstream(r / "f.txt") << "main\n";
    ASSERT_EQ(RunGit(r, {"commit", "-qam", "main"}), 0);
    ASSERT_NE(RunGit(r, {"rebase", "side"}), 0);
    ASSERT_TRUE(fs::exists(r / ".git" / "rebase-merge") || fs::exists(r / ".git" / "rebase-apply"));

    ScanRecorder target;
    Scan(W(root), 0, target);
    ASSERT_EQ(target.items.size(), 3u);
    EXPECT_EQ(target.items[0].iRepositoryIconNum_, 7); // changed
    EXPECT_EQ(target.items[1].iRepositoryIconNum_, 6); // clean
    EXPECT_EQ(target.items[2].iRepositoryIconNum_, 8); // rebasing
    // The scan left the rebase as it was.
    EXPECT_TRUE(fs::exists(r / ".git" / "rebase-merge") || fs::exists(r / ".git" / "rebase-apply"));
}

// The search of a tree (args: its folder) by a user other than its owner; the paths found are written out, a line
// each.
VD_CHILD_WORK(SearchTreeWithLockedFolder)
{
    ::setenv("GIT_CONFIG_COUNT", "1", 1);
    ::setenv("GIT_CONFIG_KEY_0", "safe.directory", 1);
    ::setenv("GIT_CONFIG_VALUE_0", "*", 1);
    vdtest::MainFramePosts posts;
    vdxStringList excluded;
    CGitWrapper git;
    git.m_bGit = true;
    git.m_pExcludedFolders = &excluded;
    ScanRecorder target;
    auto* block = new stGitSearchThreadParams;
    block->searchParams_.wsRepostiory_ = W(args.at(0));
    block->pAbortableWnd_ = &target;
    block->pGit_ = &git;
    target.UseThreadCounter(0);
    CGitScanRepositories::StartSearchRepositoriesThread(block);
    for (const std::wstring& p : target.Paths())
        std::cout << vdgit::ToBytes(p) << "\n";
    return 0;
}

// A named pipe by one of git's names is no repository and is never opened to read: opened, it would wait for a
// writer, and the search with it. Should the search wait all the same, the test writes to the pipes so that it
// ends, failed.
TEST_F(GitScan, ANamedPipeByAGitNameIsPassedOverWithoutWaiting)
{
    const fs::path root = tree.path();
    MakeRepo(root / "main");
    fs::create_directories(root / "piped");
    // Repository data but for one file git reads as it starts.
    for (const char* folder : {"shared", "configured"}) {
        fs::create_directories(root / folder / ".git" / "objects");
        fs::create_directories(root / folder / ".git" / "refs");
        std::ofstream(root / folder / ".git" / "HEAD") << "ref: refs/heads/main\n";
    }
    const std::vector<fs::path> pipes{root / "piped" / ".git", root / "shared" / ".git" / "commondir",
                                      root / "configured" / ".git" / "config"};
    for (const fs::path& pipe : pipes)
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;

    ScanRecorder target;
    std::atomic<bool> done{false};
    std::thread search([&] {
        Scan(W(root), 0, target);
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool waited = !done;
    for (int round = 0; round < 500 && !done; ++round) {
        // A reader waiting in its open lets a writer's open through; the writer's close gives it the file's end.
        for (const fs::path& pipe : pipes)
            if (const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
                ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!done) {
        search.detach(); // stuck elsewhere: leaving it is all a test can do
        FAIL() << "the search did not end";
    }
    search.join();
    EXPECT_FALSE(waited) << "the search waited on a named pipe";
    EXPECT_EQ(target.Paths(), std::vector<std::wstring>{W(root / "main")});
}

// A folder only its owner may read, made by the test's own user; under root the walk runs in a child
// that gives up root first, since root reads every folder.
TEST_F(GitScan, AnUnreadableFolderContributesNothingAndTheWalkGoesOn)
{
    const fs::path root = tree.path();
    MakeRepo(root / "a" / "r1");
    MakeRepo(root / "locked" / "hidden-repo");
    MakeRepo(root / "z" / "r2");
    ASSERT_EQ(::chmod((root / "locked").c_str(), 0), 0);
    std::vector<std::wstring> found;
    if (::geteuid() != 0) {
        ScanRecorder target;
        Scan(W(root), 0, target);
        found = target.Paths();
    } else {
        // The child reaches the tree and git's home as "nobody", and git takes the repositories of another user.
        for (const fs::path& start : {root, home.home().path()})
            for (fs::path p = start; p != p.root_path(); p = p.parent_path())
                fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        std::string out;
        const int code = vdtest::ExitCodeAsNobody(SearchTreeWithLockedFolder, {root.string()}, &out);
        ASSERT_EQ(code, 0) << vdtest::kNotNobody << ": not run as nobody";
        for (const std::string& line : vdgit::SplitLines(out))
            found.push_back(vdgit::FromBytes(line));
    }
    ::chmod((root / "locked").c_str(), 0755);
    const std::vector<std::wstring> expected{W(root / "a" / "r1"), W(root / "z" / "r2")};
    EXPECT_EQ(found, expected);
}

TEST_F(GitScan, AHomeScanWritesTheListFileAndTheNextStartReadsItBack)
{
    // Without a folder the search walks the home folder; the trash folder "snap" in it never.
    const fs::path homeDir = home.home().path();
    fs::create_directories(homeDir / ".korta" / "vdx"); // made at the program's start
    MakeRepo(homeDir / "work" / "Proj");
    MakeRepo(homeDir / "snap" / "app");
    // The main frame's handler puts each reported repository into the known list, and saves it when asked.
    vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
        if (m.type != vdxWM_GIT_ADD_DATA_TO_REP_LIST)
            return;
        const auto* report = static_cast<stGitRepListAdd*>(m.record.GetData());
        git.m_gitRepositories.TakeReported(report->iMode_, report->item_);
    });
    ScanRecorder target;
    Scan(L"", 0, target);
    EXPECT_EQ(target.Paths(), std::vector<std::wstring>{W(homeDir / "work" / "Proj")});

    const std::string stored = vdtest::readBytes(vdgit::ToBytes(CGitRepositoriesList::ListFilePath()));
    const std::wstring line = L"0?06?" + W(homeDir / "work" / "Proj") + L"\n";
    ASSERT_EQ(stored.size(), line.size() * 4);
    for (std::size_t i = 0; i < line.size(); ++i)
        EXPECT_EQ(stored.substr(i * 4, 4), std::string({static_cast<char>(line[i] & 0xFF),
                                                         static_cast<char>((line[i] >> 8) & 0xFF), 0, 0}));

    // The next start: a fresh list loads what the file holds, and the next home scan sends it first.
    CGitWrapper next;
    next.m_bGit = true;
    ScanRecorder loader;
    next.m_gitRepositories.LoadList(true, &loader, false, nullptr, nullptr);
    mapRepositories loaded;
    next.m_gitRepositories.CopyList(loaded);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.begin()->second.wsFullPath_, W(homeDir / "work" / "Proj"));
    EXPECT_EQ(loaded.begin()->second.iRepositoryIconNum_, 6);
    EXPECT_TRUE(next.m_gitRepositories.m_bLoaded);
}

TEST_F(GitScan, SavedRepositoriesComeFirstAndGetTheirIconsFromGit)
{
    const fs::path homeDir = home.home().path();
    fs::create_directories(homeDir / ".korta" / "vdx");
    MakeRepo(tree.path() / "saved");
    std::ofstream(tree.path() / "saved" / "f.txt") << "changed\n";
    MakeRepo(tree.path() / "walked" / "found");
    stGitListItem saved;
    saved.wsFullPath_ = W(tree.path() / "saved");
    saved.iRepositoryIconNum_ = 6;
    git.m_gitRepositories.AddItem(saved);

    ScanRecorder target;
    Scan(W(tree.path() / "walked"), 0, target);
    // The saved one is sent as stored, then again with the icon its changes give; the walk comes after.
    EXPECT_EQ(target.Paths(), (std::vector<std::wstring>{W(tree.path() / "saved"), W(tree.path() / "saved"),
                                                         W(tree.path() / "walked" / "found")}));
    ASSERT_EQ(target.items.size(), 3u);
    EXPECT_EQ(target.items[0].iRepositoryIconNum_, 6);
    EXPECT_EQ(target.items[1].iRepositoryIconNum_, 7);
    mapRepositories after;
    git.m_gitRepositories.CopyList(after);
    EXPECT_EQ(after.begin()->second.iRepositoryIconNum_, 7);

    // A refresh of the loaded list asks git again for every entry.
    std::ofstream(tree.path() / "saved" / "f.txt") << "one\n";
    git.m_gitRepositories.LoadList(true, &target, true, nullptr, nullptr);
    git.m_gitRepositories.CopyList(after);
    EXPECT_EQ(after.begin()->second.iRepositoryIconNum_, 6);
}

TEST_F(GitScan, ASinglePathAddsItsRepositoryAndWalksNothing)
{
    const fs::path root = tree.path();
    MakeRepo(root / "r1");
    MakeRepo(root / "r1" / "deeper" / "r2");
    ScanRecorder target;
    Scan(W(root / "r1" / "f.txt"), vdgit::scan::kAddThisPath, target);
    ASSERT_EQ(target.Paths(), std::vector<std::wstring>{W(root / "r1")});
    EXPECT_EQ(target.items[0].wsFileToCompareVersions_, W(root / "r1" / "f.txt"));
    ASSERT_EQ(posts.repListAdds.size(), 1u);
    EXPECT_EQ(posts.repListAdds[0].iMode_, 3);
    EXPECT_EQ(posts.repListAdds[0].item_.iDrawingState_ & CGitRepositoriesList::kManuallyAdded, 1);
    EXPECT_EQ(target.clears, 0);
    EXPECT_EQ(target.finished, 0);

    // A path in no repository with "select this path" is not walked: nothing is reported.
    ScanRecorder outside;
    fs::create_directories(root / "plain" / "r3-parent");
    MakeRepo(root / "plain" / "r3-parent" / "r3");
    Scan(W(root / "plain"), vdgit::scan::kSelectThisPath, outside);
    EXPECT_TRUE(outside.items.empty());
}

TEST_F(GitScan, AScanWritesNothingIntoTheRepositoriesItReads)
{
    // A file touched but unchanged: a status that may take the index lock rewrites the index to refresh it,
    // which makes the user's own git commands fail with a lock held by the scan.
    const fs::path r = tree.path() / "r1";
    MakeRepo(r);
    const fs::path index = r / ".git" / "index";
    const std::string before = vdtest::readBytes(index);
    const auto stamp = fs::last_write_time(index);
    fs::last_write_time(r / "f.txt", fs::last_write_time(r / "f.txt") + std::chrono::hours(1));
    ScanRecorder target;
    Scan(W(tree.path()), vdgit::scan::kIgnoreCached, target);
    ASSERT_EQ(target.Paths(), std::vector<std::wstring>{W(r)});
    EXPECT_EQ(vdtest::readBytes(index), before);
    EXPECT_EQ(fs::last_write_time(index), stamp);
}

TEST_F(GitScan, RestoredPathsAreTriedAsRepositoriesFirst)
{
    const fs::path root = tree.path();
    MakeRepo(root / "r1");
    MakeRepo(root / "free" / "r2");
    ScanRecorder target;
    const std::wstring restore = W(root / "r1" / "f.txt") + L"\n" + W(root / "free");
    Scan(restore, vdgit::scan::kUpdateHiddenPaths | vdgit::scan::kNoAutoScan, target);
    EXPECT_EQ(target.Paths(), std::vector<std::wstring>{W(root / "r1")}); // "free" lies in no repository: dropped
    ScanRecorder walked;
    Scan(restore, vdgit::scan::kUpdateHiddenPaths, walked);
    EXPECT_EQ(walked.Paths(), (std::vector<std::wstring>{W(root / "r1"), W(root / "free" / "r2")}));
}

// A target whose window answers slowly, so that the stop arrives while the walk still runs.
class SlowTarget : public vdtest::ScanRecorder {
public:
    int AddItem(const stGitListItem& item) override
    {
        const int n = ScanRecorder::AddItem(item);
        if (n == 1) {
            std::unique_lock<std::mutex> lock(gate);
            firstSent = true;
            cv.notify_all();
            cv.wait(lock, [this] { return IsAborted(); });
        }
        return n;
    }
    std::mutex gate;
    std::condition_variable cv;
    bool firstSent = false;
};

TEST_F(GitScan, AStopEndsTheSearchAndItsThreadsWithoutACompletion)
{
    const fs::path root = tree.path();
    for (const char* name : {"a", "b", "c"})
        MakeRepo(root / name);
    SlowTarget target;
    git.m_pRepositoriesTarget = &target;
    auto* block = new stGitSearchThreadParams;
    block->searchParams_.wsRepostiory_ = W(root);
    block->pAbortableWnd_ = &target;
    block->pGit_ = &git;
    ASSERT_TRUE(StartGitSearchWorker(kSearchRepositoriesThread, block));
    {
        std::unique_lock<std::mutex> lock(target.gate);
        target.cv.wait(lock, [&] { return target.firstSent; });
    }
    EXPECT_EQ(target.ThreadCount(), 1);
    git.StartStopGitRepAutoScan(0, vdgit::scan::kAddMountedDrives); // the flags play no part in a stop
    // The stop runs on a thread of its own; the walk, held in its first report, lets go once it is asked.
    while (!target.IsAborted())
        std::this_thread::yield();
    {
        std::lock_guard<std::mutex> lock(target.gate);
        target.cv.notify_all();
    }
    target.WaitForThreads();
    EXPECT_EQ(target.Paths(), std::vector<std::wstring>{W(root / "a")});
    EXPECT_EQ(target.finished, 0);
    EXPECT_EQ(posts.Count(vdxWM_GIT_UPDATE_REP_COMBOBOXES), 0);

    // Modes other than 0 and 1 do nothing; mode 1 starts a search of the pane.
    git.StartStopGitRepAutoScan(2, 0);
    git.StartStopGitRepAutoScan(-1, 0);
    EXPECT_EQ(target.ThreadCount(), 0);
}

TEST_F(GitScan, WithoutGitTheSearchSaysSoAndWritesNothing)
{
    const fs::path root = tree.path();
    MakeRepo(root / "r1");
    vdtest::TempDir emptyBin;
    const vdtest::ScopedEnv noGit("PATH", emptyBin.path().string());
    ScanRecorder target;
    Scan(L"", 0, target); // a home scan, which would store the list
    EXPECT_EQ(target.failures, std::vector<std::wstring>{L"Git was not found."});
    EXPECT_TRUE(target.items.empty());
    EXPECT_EQ(target.clears, 0);
    EXPECT_FALSE(fs::exists(vdgit::ToBytes(CGitRepositoriesList::ListFilePath())));
    EXPECT_EQ(posts.Count(vdxWM_GIT_SET_REFRESH_BTN_STATE), 2); // disabled, then enabled again
}

// A search whose work throws (here the window's list refusing an item) tells the window why, once, gives the refresh
// back and lets the window go.
TEST_F(GitScan, ASearchWhoseWorkThrowsTellsWhyAndCountsItselfOut)
{
    const fs::path root = tree.path();
    MakeRepo(root / "r1");
    struct RefusingList : ScanRecorder {
        int AddItem(const stGitListItem&) override { throw std::length_error("list full"); }
    } target;
    Scan(W(root), 0, target);
    EXPECT_EQ(target.failures,
              std::vector<std::wstring>{L"The search stopped on an internal error: std::length_error: list full"});
    EXPECT_EQ(target.finished, 0);
    EXPECT_EQ(target.ThreadCount(), 0);
    EXPECT_EQ(posts.Count(vdxWM_GIT_SET_REFRESH_BTN_STATE), 2); // disabled, then enabled again
}

TEST_F(GitScan, AHomeUnderAnExcludedFolderIsNotWalked)
{
    MakeRepo(home.home().path() / "r1");
    excluded.push_back(wxString(W(home.home().path().parent_path())));
    ScanRecorder target;
    Scan(L"", 0, target);
    EXPECT_TRUE(target.items.empty());
    EXPECT_EQ(target.clears, 0);
    EXPECT_EQ(target.finished, 0);
    EXPECT_EQ(posts.Count(vdxWM_GIT_SET_REFRESH_BTN_STATE), 2);
}

TEST_F(GitScan, TheGitControlledAnswerComesBackWithTheRequestsMarks)
{
    MakeRepo(tree.path() / "r1");
    stGitControlledThread request;
    request.wsPath_ = W(tree.path() / "r1");
    request.iResponseId_ = 32769;
    request.iSessionId_ = 12;
    request.wsAux1_ = L"one";
    request.wsAux2_ = L"two";
    request.bAux1_ = true;
    auto* copy = new stGitControlledThread(request);
    copy->pGit_ = &git;
    CGitScanRepositories::GitControlledThread(copy);
    ASSERT_EQ(posts.controlled.size(), 1u);
    const stGitControlledThread& answer = posts.controlled[0];
    EXPECT_EQ(answer.iResult_, 1);
    EXPECT_EQ(answer.iResponseId_, 32769);
    EXPECT_EQ(answer.iSessionId_, 12);
    EXPECT_EQ(answer.wsAux1_, L"one");
    EXPECT_EQ(answer.wsAux2_, L"two");
    EXPECT_TRUE(answer.bAux1_);

    copy = new stGitControlledThread(request);
    copy->pGit_ = &git;
    copy->wsPath_ = W(tree.path());
    CGitScanRepositories::GitControlledThread(copy);
    ASSERT_EQ(posts.controlled.size(), 2u);
    EXPECT_EQ(posts.controlled[1].iResult_, 0);
}

} // namespace
