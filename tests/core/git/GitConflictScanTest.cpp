// The conflict scan on real merges: every kind of unmerged entry git leaves is reported once with its folder
// relative to the scanned one, odd names whole, nested repositories and a mid-rebase one too, links not
// followed, and a stop ends the walk without its end report.
#include "git/GitConflictScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/files/WholeFile.h"
#include "git/GitText.h"
#include "support/GitScanRecorder.h"
#include "support/GitTestRepo.h"

namespace fs = std::filesystem;

namespace {

class ConflictRecorder : public vdtest::ScanRecorder {
public:
    void NavigateToFile(const std::wstring& path) override
    {
        std::lock_guard<std::mutex> lock(m_);
        opened.push_back(path);
    }
    std::vector<std::wstring> opened;
};

// git's own unmerged set of the repository, as full paths.
std::set<std::wstring> GitsUnmerged(const vdtest::TestRepo& repo, const fs::path& top)
{
    std::string out;
    EXPECT_EQ(vdtest::Git(top, {"diff", "--name-only", "-z", "--diff-filter=U"}, &out), 0);
    std::set<std::wstring> paths;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\0', start)) != std::string::npos; start = end + 1)
        paths.insert(vdtest::TestRepo::Wide((top / out.substr(start, end - start)).string()));
    (void)repo;
    return paths;
}

std::set<std::wstring> Scanned(const ConflictRecorder& recorder)
{
    const std::vector<std::wstring> paths = recorder.Paths();
    return {paths.begin(), paths.end()};
}

class ConflictScan : public testing::Test {
protected:
    int Scan(const std::wstring& folder, ConflictRecorder& recorder, const std::wstring& select = L"")
    {
        vdgit::ConflictWalk walk{repo_.wrapper, recorder, select};
        return vdgit::AddConflictFilesToList(walk, folder, 0, L"", true);
    }
    // One merge leaves every kind of text conflict: both changed, changed here and deleted there, added by both,
    // a binary file, names git must be given whole, and one file renamed to two names (its old name, deleted by
    // both, is in the conflict with no file left on disk).
    void MergeWithEveryKind()
    {
        repo_.Write("ren.txt", "renamed\nbase\n"); // its own text: no other file is taken for its rename
        const std::vector<std::string> names{"both.txt",    "gone.txt",          "bin.dat",
                                             "dir/a b.txt", "dir/-lead.txt",    "dir/deep/'q\"\xC3\xBC.txt"};
        for (const std::string& name : names)
            repo_.Write(name, "base\n");
        repo_.Write("bin.dat", std::string("\0\1\2base", 8));
        repo_.Write("clean.txt", "same\n");
        repo_.Commit("base");
        ASSERT_EQ(repo_.Git({"checkout", "-qb", "theirs"}), 0);
        for (const std::string& name : names)
            repo_.Write(name, "theirs\n");
        repo_.Write("bin.dat", std::string("\0\1\2theirs", 10));
        fs::remove(repo_.dir / "gone.txt");
        repo_.Write("added.txt", "theirs\n");
        ASSERT_EQ(repo_.Git({"mv", "ren.txt", "ren-theirs.txt"}), 0);
        repo_.Commit("theirs");
        ASSERT_EQ(repo_.Git({"checkout", "-q", "main"}), 0);
        for (const std::string& name : names)
            repo_.Write(name, "ours\n");
        repo_.Write("bin.dat", std::string("\0\1\2ours", 8));
        repo_.Write("added.txt", "ours\n");
        ASSERT_EQ(repo_.Git({"mv", "ren.txt", "ren-ours.txt"}), 0);
        repo_.Commit("ours");
        ASSERT_NE(repo_.Git({"merge", "-q", "theirs"}), 0);
    }
    vdtest::MainFramePosts posts_; // the Git core's answers need the main window
    vdtest::TestRepo repo_;
};

TEST_F(ConflictScan, EveryUnmergedEntryOfAMergeIsReportedOnceWithItsFolder)
{
    MergeWithEveryKind();
    ConflictRecorder recorder;
    const int found = Scan(repo_.Root(), recorder);
    const std::set<std::wstring> expected = GitsUnmerged(repo_, repo_.dir.path());
    ASSERT_EQ(expected.size(), 10u) << "both, gone, bin, added, the three odd names and the three of the rename";
    ASSERT_FALSE(fs::exists(repo_.dir / "ren.txt"));
    EXPECT_EQ(Scanned(recorder), expected);
    EXPECT_EQ(found, 10);
    EXPECT_EQ(recorder.items.size(), 10u) << "each once";
    EXPECT_EQ(recorder.clears, 1);
    EXPECT_EQ(recorder.finished, 1);
    for (const stGitListItem& item : recorder.items) {
        const std::wstring name = item.wsFullPath_.substr(item.wsFullPath_.rfind(L'/') + 1);
        EXPECT_EQ(item.wsName_, name);
        const std::wstring relative = item.wsFullPath_.substr(repo_.Root().size() + 1);
        const std::size_t slash = relative.rfind(L'/');
        EXPECT_EQ(item.wsRelativePath_, slash == std::wstring::npos ? L"" : relative.substr(0, slash))
            << item.wsFullPath_;
        EXPECT_EQ(item.iSelectThisPath_, 0);
    }

    // Resolved elsewhere: the next scan no longer lists it.
    ASSERT_EQ(repo_.Git({"add", "--", "dir/-lead.txt"}), 0);
    ConflictRecorder again;
    Scan(repo_.Root(), again);
    EXPECT_EQ(Scanned(again), GitsUnmerged(repo_, repo_.dir.path()));
    EXPECT_EQ(again.items.size(), 9u);

    // A folder below the root, answered from the status its root's scan read, lists only its own conflicts:
    // none of the absent ones outside it.
    ConflictRecorder below;
    Scan(repo_.Path("dir"), below);
    std::set<std::wstring> inDir;
    for (const std::wstring& path : GitsUnmerged(repo_, repo_.dir.path()))
        if (path.rfind(repo_.Path("dir/"), 0) == 0)
            inDir.insert(path);
    EXPECT_EQ(Scanned(below), inDir);
}

// A conflicted file whose folder has since become a file is absent all the same: listed, not lost.
TEST_F(ConflictScan, AConflictUnderAFolderNowAFileIsListed)
{
    MergeWithEveryKind();
    fs::remove_all(repo_.dir / "dir/deep");
    repo_.Write("dir/deep", "a file now\n");
    ConflictRecorder recorder;
    Scan(repo_.Root(), recorder);
    const std::set<std::wstring> expected = GitsUnmerged(repo_, repo_.dir.path());
    ASSERT_EQ(expected.count(repo_.Path("dir/deep/'q\"\xC3\xBC.txt")), 1u);
    EXPECT_EQ(Scanned(recorder), expected);
    EXPECT_EQ(recorder.items.size(), expected.size()) << "each once";
}

// Names that are not UTF-8 or hold a line feed, with git quoting names in its output and without: each is listed
// once, and its path reaches the file git left the conflict in.
TEST_F(ConflictScan, NamesThatAreNotUtf8OrHoldALineFeedReachTheirFiles)
{
    const std::vector<std::string> names{"bad\xFF.txt", "new\nline.txt", "dir/\xFE\xFF both.txt"};
    for (const char* quotePath : {"true", "false"}) {
        SCOPED_TRACE(std::string("core.quotePath ") + quotePath);
        vdtest::TestRepo repo;
        ASSERT_EQ(repo.Git({"config", "core.quotePath", quotePath}), 0);
        for (const char* side : {"base", "theirs", "ours"}) {
            if (std::string(side) == "ours") {
                ASSERT_EQ(repo.Git({"checkout", "-q", "main"}), 0);
            }
            for (const std::string& name : names)
                repo.Write(name, std::string(side) + "\n");
            repo.Commit(side);
            if (std::string(side) == "base") {
                ASSERT_EQ(repo.Git({"checkout", "-qb", "theirs"}), 0);
            }
        }
        ASSERT_NE(repo.Git({"merge", "-q", "theirs"}), 0);

        ConflictRecorder recorder;
        vdgit::ConflictWalk walk{repo.wrapper, recorder, L""};
        EXPECT_EQ(vdgit::AddConflictFilesToList(walk, repo.Root(), 0, L"", true), 3);
        const std::set<std::wstring> expected = GitsUnmerged(repo, repo.dir.path());
        ASSERT_EQ(expected.size(), 3u);
        EXPECT_EQ(Scanned(recorder), expected);
        for (const stGitListItem& item : recorder.items) {
            const std::string bytes = vdgit::ToBytes(item.wsFullPath_);
            EXPECT_TRUE(fs::is_regular_file(bytes)) << testing::PrintToString(bytes);
            // The program's own file reading, through the toolkit's names, opens the same file.
            std::string content;
            EXPECT_GT(korta_util::GetFileContent(wxString(item.wsFullPath_), content, 1 << 16), 0);
            EXPECT_NE(content.find("<<<<<<<"), std::string::npos) << testing::PrintToString(bytes);
            EXPECT_EQ(vdgit::ToBytes(item.wsName_), fs::path(bytes).filename().string());
        }
    }
}

TEST_F(ConflictScan, NestedRepositoriesAMidRebaseOneAndLinksThatLoopOrLeave)
{
    MergeWithEveryKind();
    // A repository inside the scanned one, stopped in a rebase on a conflict.
    vdtest::TempDir& outer = repo_.dir;
    const fs::path inner = outer / "nested";
    fs::create_directories(inner);
    const auto commit = [&](const std::string& text, const std::string& message) {
        outer.write("nested/r.txt", text);
        ASSERT_EQ(vdtest::Git(inner, {"add", "-A"}), 0);
        ASSERT_EQ(vdtest::Git(inner, {"commit", "-qm", message}), 0);
    };
    ASSERT_EQ(vdtest::Git(inner, {"init", "-q"}), 0);
    commit("base\n", "base");
    ASSERT_EQ(vdtest::Git(inner, {"checkout", "-qb", "theirs"}), 0);
    commit("theirs\n", "theirs");
    ASSERT_EQ(vdtest::Git(inner, {"checkout", "-q", "main"}), 0);
    commit("ours\n", "ours");
    ASSERT_NE(vdtest::Git(inner, {"rebase", "theirs"}), 0) << "the rebase stops on the conflict";
    // Links: one back up to the scanned folder, one out of it to a folder with a conflicted-looking name.
    fs::create_directory_symlink(outer.path(), outer / "loop");
    vdtest::TempDir elsewhere;
    elsewhere.write("both.txt", "x\n");
    fs::create_directory_symlink(elsewhere.path(), outer / "out");

    ConflictRecorder recorder;
    Scan(repo_.Root(), recorder);
    std::set<std::wstring> expected = GitsUnmerged(repo_, outer.path());
    const std::set<std::wstring> nested = GitsUnmerged(repo_, inner);
    ASSERT_EQ(nested.size(), 1u);
    expected.insert(nested.begin(), nested.end());
    EXPECT_EQ(Scanned(recorder), expected);
    EXPECT_EQ(recorder.items.size(), expected.size()) << "nothing twice through the loop";
}

TEST_F(ConflictScan, AGivenFileIsOpenedAndSelectedAndAStopEndsTheWalk)
{
    MergeWithEveryKind();
    const std::wstring file = repo_.Path("dir/a b.txt");
    {
        // A folder below a repository's root is answered from the status its root's scan read.
        ConflictRecorder root;
        Scan(repo_.Root(), root);
        ConflictRecorder recorder;
        recorder.UseThreadCounter(0);
        auto* params = new stGitSearchThreadParams;
        params->searchParams_.wsRepostiory_ = file;
        params->iScanFlags_ = vdgit::kConflictScanFileGiven;
        params->pAbortableWnd_ = &recorder;
        params->pGit_ = &repo_.wrapper;
        vdgit::StartSearchConflictsThreads(params);
        EXPECT_EQ(recorder.ThreadCount(), 0) << "the worker counts itself out";
        EXPECT_EQ(recorder.opened, std::vector<std::wstring>{file});
        int selected = 0;
        for (const stGitListItem& item : recorder.items) {
            selected += item.iSelectThisPath_;
            EXPECT_EQ(item.iSelectThisPath_ == 1, item.wsFullPath_ == file);
            EXPECT_EQ(item.wsRelativePath_.rfind(L"deep", 0) == 0 || item.wsRelativePath_.empty(), true)
                << "relative to the file's folder: " << item.wsRelativePath_;
        }
        EXPECT_EQ(selected, 1);
    }
    {
        ConflictRecorder stopped;
        stopped.SetAborted(true);
        EXPECT_EQ(Scan(repo_.Root(), stopped), 0);
        EXPECT_TRUE(stopped.items.empty());
        EXPECT_EQ(stopped.finished, 0) << "a stopped walk does not report its end";
    }
    {
        ConflictRecorder none;
        vdtest::TempDir plain;
        plain.write("a.txt", "x\n");
        EXPECT_EQ(Scan(vdtest::TestRepo::Wide(plain.path().string()), none), 0);
        EXPECT_EQ(none.clears, 1) << "a folder without conflicts still clears the list";
        EXPECT_EQ(none.finished, 1);
    }
}

// A linked work tree and a submodule keep their ".git" as a file: their conflicts are in their own status, found
// when the work tree is scanned itself and when the repository holding the submodule is.
TEST_F(ConflictScan, LinkedWorkTreesAndSubmodulesHaveConflictsOfTheirOwn)
{
    // Ours is committed in `tree` on its branch, theirs on "theirs" in `in` (the same work tree or another), and
    // the merge of theirs left in `tree`.
    const auto conflictIn = [](const fs::path& in, const fs::path& tree, const std::string& name) {
        std::ofstream(tree / name, std::ios::binary) << "ours\n";
        ASSERT_EQ(vdtest::Git(tree, {"commit", "-qam", "ours"}), 0);
        ASSERT_EQ(vdtest::Git(in, {"checkout", "-q", "theirs"}), 0);
        std::ofstream(in / name, std::ios::binary) << "theirs\n";
        ASSERT_EQ(vdtest::Git(in, {"commit", "-qam", "theirs"}), 0);
        if (in == tree) {
            ASSERT_EQ(vdtest::Git(tree, {"checkout", "-q", "main"}), 0);
        }
        ASSERT_NE(vdtest::Git(tree, {"merge", "-q", "theirs"}), 0);
    };
    {
        SCOPED_TRACE("a linked work tree");
        repo_.Write("w.txt", "base\n");
        repo_.Commit("base");
        ASSERT_EQ(repo_.Git({"branch", "theirs"}), 0);
        vdtest::TempDir other;
        const fs::path linked = other / "linked";
        ASSERT_EQ(repo_.Git({"worktree", "add", "-q", "-b", "side", linked.string()}), 0);
        conflictIn(repo_.dir.path(), linked, "w.txt");
        ConflictRecorder recorder;
        EXPECT_EQ(Scan(vdtest::TestRepo::Wide(linked.string()), recorder), 1);
        EXPECT_EQ(Scanned(recorder), GitsUnmerged(repo_, linked));
    }
    {
        SCOPED_TRACE("a submodule");
        vdtest::TestRepo inner;
        inner.Write("s.txt", "base\n");
        inner.Commit("base");
        ASSERT_EQ(inner.Git({"branch", "theirs"}), 0);
        vdtest::TestRepo outer;
        outer.Write("o.txt", "o\n");
        outer.Commit("base");
        ASSERT_EQ(outer.Git({"submodule", "add", "-q", inner.dir.path().string(), "sub"}), 0);
        outer.Commit("with submodule");
        const fs::path sub = outer.dir / "sub";
        ASSERT_EQ(vdtest::Git(sub, {"checkout", "-q", "main"}), 0);
        ASSERT_EQ(vdtest::Git(sub, {"branch", "-q", "--track", "theirs", "origin/theirs"}), 0);
        conflictIn(sub, sub, "s.txt");
        ConflictRecorder recorder;
        EXPECT_EQ(Scan(outer.Root(), recorder), 1);
        EXPECT_EQ(Scanned(recorder), GitsUnmerged(outer, sub));
    }
}

// A ".git" file that leads to no work tree's data makes no repository of its folder: the outer repository's
// conflicts in it are still listed.
TEST_F(ConflictScan, AGitFileLeadingToNoWorkTreeLeavesItsFolderToTheRepositoryAround)
{
    repo_.MakeConflict("dir/f.txt");
    vdtest::TestRepo bare(true);
    vdtest::TempDir headOnly; // looks like a repository's data, yet git finds none there
    headOnly.write("HEAD", "ref: refs/heads/main\n");
    const struct {
        const char* what;
        std::string gitFile;
    } rows[] = {
        {"a path to nowhere", "gitdir: /nowhere/at/all\n"},
        {"a removed submodule's, relative", "gitdir: ../.git/modules/dir\n"},
        {"a bare repository", "gitdir: " + bare.dir.path().string() + "\n"},
        {"data git cannot read", "gitdir: " + headOnly.path().string() + "\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        repo_.Write("dir/.git", row.gitFile);
        ConflictRecorder recorder;
        EXPECT_EQ(Scan(repo_.Root(), recorder), 1);
        EXPECT_EQ(Scanned(recorder), std::set<std::wstring>{repo_.Path("dir/f.txt")});
        ConflictRecorder inside;
        EXPECT_EQ(Scan(repo_.Path("dir"), inside), 1) << "the folder scanned itself";
    }
}

// Names that differ only in letter case are two files here: the one beside a conflicted file is merely
// modified, and only the conflicted one is listed.
TEST_F(ConflictScan, ANameDifferingOnlyInCaseFromAConflictedOneIsNotListed)
{
    repo_.Write("a.txt", "base\n");
    repo_.MakeConflict("A.txt");
    repo_.Write("a.txt", "changed\n");
    ConflictRecorder recorder;
    EXPECT_EQ(Scan(repo_.Root(), recorder), 1);
    EXPECT_EQ(Scanned(recorder), GitsUnmerged(repo_, repo_.dir.path()));
    EXPECT_EQ(Scanned(recorder), std::set<std::wstring>{repo_.Path("A.txt")});
}

} // namespace
