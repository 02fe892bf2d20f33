// The status of real repositories: git's own output split into entries, the cache, and the status of
// paths with hostile names, renames, conflicts, submodules, a detached HEAD and a bare repository.
#include "git/GitStatusOutput.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CountedGit.h"
#include "support/GitTestRepo.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;
using vdtest::CountedGit;
using vdtest::TestRepo;

namespace {

// A repository with one entry of each kind, most of them with names that break naive parsers.
void MakeMixedRepository(const TestRepo& r)
{
    r.Write(".gitignore", "build/\n");
    r.Write("plain.txt", "one\n");
    r.Write("staged.txt", "one\n");
    r.Write("with space.txt", "one\n");
    r.Write("?? decoy", "moved\n"); // a name that reads like a status line
    r.Write("gone.txt", "one\n");
    r.Commit("base");
    r.Write("plain.txt", "two\n");
    r.Write("staged.txt", "two\n");
    EXPECT_EQ(r.Git({"add", "staged.txt"}), 0);
    EXPECT_EQ(r.Git({"mv", "?? decoy", "renamed name.txt"}), 0);
    fs::remove(r.dir / "gone.txt");
    r.Write("quote\"d.txt", "new\n");
    r.Write("new\nline.txt", "new\n");
    r.Write("na\xc3\xafve.txt", "new\n");
    EXPECT_EQ(r.Git({"add", "na\xc3\xafve.txt"}), 0);
    r.Write("build/out.o", "x");
}

TEST(GitStatus, RealOutputSplitsIntoEntries)
{
    TestRepo r;
    MakeMixedRepository(r);
    const std::string raw = r.Output({"status", "-z", "-b", "-unormal", "--ignored"});
    CStringListW lines = vdgit::ParseStatusOutput(raw);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], L"## main");
    std::sort(lines.begin() + 1, lines.end());
    const CStringListW expected{L" D gone.txt",         L" M plain.txt",  L"!! build/",
                                L"?? new\nline.txt",    L"?? quote\"d.txt", L"A  na\u00efve.txt",
                                L"M  staged.txt",       L"R  renamed name.txt"};
    EXPECT_EQ(CStringListW(lines.begin() + 1, lines.end()), expected);
}

TEST(GitStatus, PathsOfTheCacheKeepTheirKinds)
{
    TestRepo r;
    MakeMixedRepository(r);
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    const struct {
        const char* path;
        int kind;
    } rows[] = {
        {"plain.txt", GIT_STATUS_MODIFIED},        {"staged.txt", GIT_STATUS_MODIFIED},
        {"with space.txt", GIT_STATUS_UNCHANGED},  {"renamed name.txt", GIT_STATUS_MODIFIED},
        {"?? decoy", GIT_STATUS_UNCHANGED},        {"gone.txt", GIT_STATUS_DELETED},
        {"quote\"d.txt", GIT_STATUS_OTHER},        {"new\nline.txt", GIT_STATUS_OTHER},
        {"na\xc3\xafve.txt", GIT_STATUS_ADDED},    {"build/out.o", GIT_STATUS_IGNORED},
        {"build", GIT_STATUS_IGNORED},
    };
    for (const auto& row : rows) {
        tagStatusCode sc;
        std::wstring root, name;
        ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path(row.path), &sc, nullptr, &root, &name, false, false,
                                            false, false, true))
            << row.path;
        EXPECT_EQ(root, r.Root());
        EXPECT_EQ(name, TestRepo::Wide(row.path));
        EXPECT_EQ(vdgit::GitStatus(sc, false), row.kind) << row.path;
    }
    tagStatusCode whole;
    std::wstring branch;
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Root(), &whole, &branch, nullptr, nullptr, false, false, false,
                                        true, true));
    EXPECT_EQ(vdgit::GitStatus(whole, true), GIT_STATUS_MODIFIED);
    EXPECT_EQ(branch, L"main");
}

TEST(GitStatus, MergeConflictMarksTheRepository)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.MakeConflict("f.txt");
    r.Write("a.txt", "changed\n");

    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    tagStatusCode file;
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("f.txt"), &file, nullptr, nullptr, nullptr, false, false,
                                        false, false, true));
    EXPECT_EQ(vdgit::GitStatus(file, false), GIT_STATUS_CONFLICT);
    tagStatusCode whole;
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Root(), &whole, nullptr, nullptr, nullptr, false, false, false,
                                        true, true));
    EXPECT_EQ(whole.cRepStatus, 'U');
    EXPECT_EQ(vdgit::GitStatus(whole, true), GIT_STATUS_CONFLICT);
    EXPECT_EQ(vdgit::GitStatus(whole, false), GIT_STATUS_MODIFIED);
}

// A superproject with a.txt committed and `inner` (holding i.txt) added as its submodule `name`.
void WithSubmodule(TestRepo& r, TestRepo& inner, const std::string& name)
{
    inner.Write("i.txt", "i\n");
    inner.Commit("inner");
    r.Write("a.txt", "a\n");
    r.Commit("one");
    ASSERT_EQ(r.Git({"submodule", "add", "-q", inner.dir.path().string(), name}), 0);
    r.Commit("with submodule");
}

TEST(GitStatus, DetachedHeadSubmoduleAndBareRepository)
{
    TestRepo inner;
    TestRepo r;
    WithSubmodule(r, inner, "sub module");
    ASSERT_EQ(r.Git({"checkout", "-q", "--detach"}), 0);
    r.Write("sub module/i.txt", "changed\n");

    // The submodule's ".git" is a file: a work tree of its own, but not a repository root here.
    EXPECT_TRUE(r.wrapper.GitIsRepository(r.Root(), nullptr));
    EXPECT_FALSE(r.wrapper.GitIsRepository(r.Path("sub module"), nullptr));
    // Yet git works there as in any work tree.
    EXPECT_TRUE(r.wrapper.GitIsWorkTreeTop(r.Path("sub module")));
    EXPECT_TRUE(r.wrapper.GitIsWorkTreeTop(r.Root()));
    EXPECT_FALSE(r.wrapper.GitIsWorkTreeTop(r.Path("a.txt")));
    r.wrapper.supGit = {r.Path("sub module")};
    EXPECT_FALSE(r.wrapper.GitIsWorkTreeTop(r.Path("sub module"))) << "an excluded folder";
    r.wrapper.supGit.clear();
    // A file in the submodule is the submodule's, though no status of either is read yet; the submodule's own
    // status is read for it, and answers for the file from then on.
    tagStatusCode sc;
    std::wstring top, name;
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("sub module/i.txt"), &sc, nullptr, &top, nullptr, true,
                                        false, false, false, false));
    EXPECT_EQ(top, r.Path("sub module"));
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("sub module/i.txt"), &sc, nullptr, &top, &name, false,
                                        false, false, false, true));
    EXPECT_EQ(top, r.Path("sub module"));
    EXPECT_EQ(name, L"i.txt");
    EXPECT_EQ(vdgit::GitStatus(sc, false), GIT_STATUS_MODIFIED);
    // The submodule's folder has its own branch; the superproject's head is detached.
    std::wstring branch;
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("sub module"), &sc, &branch, nullptr, nullptr, true, false,
                                        false, false, false));
    EXPECT_EQ(branch, L"main...origin/main");
    EXPECT_EQ(vdgit::GitStatus(sc, false), GIT_STATUS_MODIFIED);
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Root(), &sc, &branch, nullptr, nullptr, true, false, false, false,
                                        false));
    EXPECT_EQ(branch, L"HEAD (no branch)");

    TestRepo bare(true);
    EXPECT_FALSE(bare.wrapper.GitIsRepository(bare.Root(), nullptr));
    EXPECT_FALSE(bare.wrapper.GitIsWorkTreeTop(bare.Root()));
    EXPECT_FALSE(bare.wrapper.GitControlled(nullptr, bare.Root(), &sc, nullptr, nullptr, nullptr, true, false, false,
                                            false, false));
}

// With the superproject's status cached and the submodule's not, a file in the submodule is still the
// submodule's: its status is read for it, and a lookup in the cache alone does not answer from the superproject.
TEST(GitStatus, AFileInAnUncachedSubmoduleIsNotAnsweredFromTheSuperproject)
{
    TestRepo inner;
    TestRepo r;
    WithSubmodule(r, inner, "sub");
    r.Write("sub/i.txt", "changed\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);

    tagStatusCode sc;
    std::wstring top, name;
    EXPECT_FALSE(r.wrapper.GitControlled(nullptr, r.Path("sub/i.txt"), &sc, nullptr, &top, &name, false, false, false,
                                         false, true));
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("sub/i.txt"), &sc, nullptr, &top, &name, false, false, false,
                                        false, false));
    EXPECT_EQ(top, r.Path("sub"));
    EXPECT_EQ(name, L"i.txt");
    EXPECT_EQ(vdgit::GitStatus(sc, false), GIT_STATUS_MODIFIED);
    // Once read, the submodule's own entry answers from the cache.
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("sub/i.txt"), &sc, nullptr, &top, &name, false, false, false,
                                        false, true));
    EXPECT_EQ(top, r.Path("sub"));
    // The superproject's own files are still its own.
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("a.txt"), &sc, nullptr, &top, &name, false, false, false,
                                        false, true));
    EXPECT_EQ(top, r.Root());
    EXPECT_EQ(name, L"a.txt");
}

// A ".git" file makes its folder a work tree only when it leads to a work tree's data: read relative to the
// folder, as a submodule writes it, and never to nothing, a file or a bare repository.
TEST(GitStatus, AGitFileMakesAWorkTreeOnlyWhenItLeadsToOne)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    TestRepo bare(true);
    const struct {
        std::string gitFile;
        bool workTree;
    } rows[] = {
        {"gitdir: ../.git\n", true},
        {"gitdir: " + (r.dir / ".git").string() + "\r\n", true},
        {"gitdir: /nowhere/at/all\n", false},
        {"gitdir: ../.git/modules/d\n", false},
        {"gitdir: " + (r.dir / "a.txt").string() + "\n", false},
        {"gitdir: " + bare.dir.path().string() + "\n", false},
        {"gitdir: " + bare.dir.path().string(), false},
    };
    for (const auto& row : rows) {
        r.Write("d/.git", row.gitFile);
        EXPECT_EQ(r.wrapper.GitIsWorkTreeTop(r.Path("d")), row.workTree) << row.gitFile;
    }
}

// A bare repository's configuration is read as git reads it, however it is written; each row is checked against
// git's own answer first, so the table holds what git does.
TEST(GitStatus, ABareRepositoryIsKnownHoweverItsConfigurationIsWritten)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    TestRepo bare(true);
    const struct {
        const char* config;
        bool bare;
    } rows[] = {
        {"[core]\n\tbare = true\n", true},
        {"[core] bare = true\n", true},
        {"[core]\n\tbare = true # set by hand\n", true},
        {"[core]\n\tbare = true;no blank before\n", true},
        {"[core]\n\tbare = \"true\"\n", true},
        {"[CORE]\n\tBare = Yes\n", true},
        {"[core]\n\tbare\n", true},
        {"[core]\n\tbare = 2\n", true},
        {"[core]\n\tbare = false\n\tbare = true\n", true},
        {"[core]\n\tbare = true\n\tbare = false\n", false},
        {"[core]\n\tbare = \"false\" # quoted\n", false},
        {"[core]\n\t# bare = true\n", false},
        {"[core \"x\"]\n\tbare = true\n", false},
        {"[other]\n\tbare = true\n", false},
        {"[core]\n\tbareness = true\n", false},
        {"[core]\n\tbare =\n", false},
        {"[core]\n\tbare = tr\\\nue\n", true},
        {"[core]\n\tbare = \"tr\\\r\nue\"\n", true},
        {"[core]\n\tbare = false # \\\n\tbare = true\n", true},
        {"[core]\n\tbare = 1k\n", true},
        {"[core]\n\tbare = 2M\n", true},
        {"[core]\n\tbare = 0g\n", false},
        {"[core]\n\teditor = vi \\\n\tbare = true\n", false},
        {"[other]\n\tx = a \\\n[core]\n\tbare = true\n", false},
        {"[core]\n\teditor = \"vi # \\\n\tbare = true\"\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.config);
        bare.Write("config", std::string("[core]\n\trepositoryformatversion = 0\n") + row.config);
        std::string answer;
        ASSERT_EQ(vdtest::Git(r.dir, {"--git-dir=" + bare.dir.path().string(), "rev-parse", "--is-bare-repository"},
                              &answer),
                  0);
        ASSERT_EQ(answer, row.bare ? "true\n" : "false\n") << "the row disagrees with git";
        r.Write("d/.git", "gitdir: " + bare.dir.path().string() + "\n");
        EXPECT_EQ(r.wrapper.GitIsWorkTreeTop(r.Path("d")), !row.bare);
    }
}

// A ".git" folder git passes over (empty, or missing what a repository holds) makes no repository: a file under
// it keeps the status of the repository around it, where that repository's lines were filed under the folder.
TEST(GitStatus, AHalfMadeGitFolderIsNoRepository)
{
    TestRepo r;
    r.Write("n/x.txt", "one\n");
    r.Commit("one");
    r.Write("n/x.txt", "two\n");
    const struct {
        const char* name;
        std::vector<std::string> dirs;
        const char* head; // HEAD's text; none: no HEAD file
    } rows[] = {
        {"empty", {}, nullptr},
        {"HEAD alone", {}, "ref: refs/heads/main\n"},
        {"no refs", {"objects"}, "ref: refs/heads/main\n"},
        {"no objects", {"refs"}, "ref: refs/heads/main\n"},
        {"HEAD a folder", {"HEAD", "objects", "refs"}, nullptr},
        {"HEAD no reference", {"objects", "refs"}, "ref: heads/main\n"},
        {"HEAD no hash", {"objects", "refs"}, "1234abcd\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(r.dir / "n/.git");
        fs::create_directories(r.dir / "n/.git");
        for (const std::string& d : row.dirs)
            fs::create_directories(r.dir / "n/.git" / d);
        if (row.head)
            r.Write("n/.git/HEAD", row.head);
        std::string gitsTop;
        ASSERT_EQ(vdtest::Git(r.dir / "n", {"rev-parse", "--show-toplevel"}, &gitsTop), 0);
        ASSERT_EQ(gitsTop, r.dir.path().string() + "\n") << "the row disagrees with git";
        EXPECT_FALSE(r.wrapper.GitIsRepository(r.Path("n"), nullptr));
        EXPECT_FALSE(r.wrapper.GitIsWorkTreeTop(r.Path("n")));

        CGitWrapper git;
        git.m_bGit = true;
        ASSERT_EQ(git.InvokeGitStatus(r.Root(), nullptr), 1);
        tagStatusCode sc;
        std::wstring top, name;
        ASSERT_TRUE(git.GitControlled(nullptr, r.Path("n/x.txt"), &sc, nullptr, &top, &name, false, false, false,
                                      false, false));
        EXPECT_EQ(top, r.Root());
        EXPECT_EQ(name, L"n/x.txt");
        EXPECT_EQ(vdgit::GitStatus(sc, false), GIT_STATUS_MODIFIED);
    }
    // What git needs makes one: the folder is then a work tree of its own.
    fs::remove_all(r.dir / "n/.git");
    ASSERT_EQ(vdtest::Git(r.dir / "n", {"init", "-q"}), 0);
    EXPECT_TRUE(r.wrapper.GitIsRepository(r.Path("n"), nullptr));
}

// A HEAD that is a symbolic link is taken as git takes it: by the link's own text, which must lead under
// "refs/", whether or not it leads anywhere yet; a link elsewhere is refused whatever it leads to.
TEST(GitStatus, AHeadLinkIsTakenByItsTextAsGitTakesIt)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    r.Write("outside/HEAD", "ref: refs/heads/main\n");
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> setUp; // git runs in "n" after its init
        std::string link;               // HEAD's new link text; empty: as git made it
        bool repository;
    } rows[] = {
        {"a branch not made yet", {}, "", true},
        {"a branch whose reference is packed",
         {{"commit", "-q", "--allow-empty", "-m", "x"}, {"pack-refs", "--all"}},
         "",
         true},
        {"a link outside refs/ to a good HEAD", {}, (r.dir / "outside/HEAD").string(), false},
        {"a relative link outside refs/ to a good HEAD", {}, "../../outside/HEAD", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(r.dir / "n");
        fs::create_directories(r.dir / "n");
        ASSERT_EQ(vdtest::Git(r.dir / "n", {"-c", "core.preferSymlinkRefs=true", "init", "-q"}), 0);
        ASSERT_TRUE(fs::is_symlink(r.dir / "n/.git/HEAD"));
        for (const auto& args : row.setUp)
            ASSERT_EQ(vdtest::Git(r.dir / "n", args), 0) << args[0];
        if (!row.link.empty()) {
            fs::remove(r.dir / "n/.git/HEAD");
            fs::create_symlink(row.link, r.dir / "n/.git/HEAD");
        }
        std::string gitsTop;
        ASSERT_EQ(vdtest::Git(r.dir / "n", {"rev-parse", "--show-toplevel"}, &gitsTop), 0);
        ASSERT_EQ(gitsTop, (row.repository ? (r.dir / "n").string() : r.dir.path().string()) + "\n")
            << "the row disagrees with git";
        EXPECT_EQ(r.wrapper.GitIsRepository(r.Path("n"), nullptr), row.repository);
        EXPECT_EQ(r.wrapper.GitIsWorkTreeTop(r.Path("n")), row.repository);
    }
}

// A nested repository whose status git refuses (here its index is broken) leaves the outer answer standing, and
// git is not asked again for each file under it until the outer status is read again.
TEST(GitStatus, ARepositoryWhoseStatusFailsIsAskedOncePerPass)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    ASSERT_EQ(r.Git({"init", "-q", "n"}), 0);
    r.Write("n/x.txt", "x\n");
    r.Write("n/y.txt", "y\n");
    r.Write("n/.git/index", "junk");
    ASSERT_NE(vdtest::Git(r.dir / "n", {"status"}), 0);
    const CountedGit runs(r);
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    ASSERT_EQ(runs(), 1);
    for (const char* file : {"n/x.txt", "n/y.txt", "n/x.txt"}) {
        SCOPED_TRACE(file);
        for (const bool cachedOnly : {false, true}) {
            tagStatusCode sc;
            std::wstring top;
            ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path(file), &sc, nullptr, &top, nullptr, false, false,
                                                false, false, cachedOnly));
            EXPECT_EQ(top, r.Root());
        }
    }
    EXPECT_EQ(runs(), 2) << "the nested repository's status is asked for once";
    // The outer status read again starts a new pass: the nested one is asked once more.
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    tagStatusCode sc;
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("n/x.txt"), &sc, nullptr, nullptr, nullptr, false, false,
                                        false, false, false));
    EXPECT_EQ(runs(), 4);
}

// A nested repository mended while the program runs answers for its files on the first refresh: a refresh
// asks git again, whatever the last pass refused.
TEST(GitStatus, ARepositoryMendedMeanwhileAnswersOnTheFirstRefresh)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    ASSERT_EQ(r.Git({"init", "-q", "n"}), 0);
    r.Write("n/x.txt", "x\n");
    r.Write("n/.git/index", "junk");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    tagStatusCode sc;
    std::wstring top, name;
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("n/x.txt"), &sc, nullptr, &top, &name, false, false, false,
                                        false, false));
    ASSERT_EQ(top, r.Root()) << "a refused status leaves the outer answer";
    fs::remove(r.dir / "n/.git/index");
    ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("n/x.txt"), &sc, nullptr, &top, &name, false, false, true,
                                        false, false));
    EXPECT_EQ(top, r.Path("n"));
    EXPECT_EQ(name, L"x.txt");
}

// A refresh of a file in a nested repository reads that repository's status once, and the outer one's only when
// the nested one could not answer.
TEST(GitStatus, ARefreshInANestedRepositoryReadsEachStatusOnce)
{
    struct Row {
        const char* name;
        bool broken;
        long runs;
        const char* top;
    };
    for (const Row& row : {Row{"a healthy nested repository", false, 1, "n"},
                           Row{"a nested repository git refuses", true, 2, ""}}) {
        SCOPED_TRACE(row.name);
        TestRepo r;
        r.Write("a.txt", "a\n");
        r.Commit("one");
        ASSERT_EQ(r.Git({"init", "-q", "n"}), 0);
        r.Write("n/x.txt", "x\n");
        if (row.broken)
            r.Write("n/.git/index", "junk");
        ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
        const CountedGit runs(r);
        tagStatusCode sc;
        std::wstring top;
        ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("n/x.txt"), &sc, nullptr, &top, nullptr, false, false,
                                            true, false, false));
        EXPECT_EQ(top, *row.top ? r.Path(row.top) : r.Root());
        EXPECT_EQ(runs(), row.runs);
    }
}

// Git hands the tools it starts its repository (GIT_DIR and the like) in their environment. The program tells each
// repository by its own folder, and git run there reads that repository, not the one those variables name.
TEST(GitStatus, EachRepositoryIsReadFromItsOwnFolderWhateverGitsVariablesName)
{
    TestRepo other;
    other.Write("o.txt", "o\n");
    other.Commit("other");
    TestRepo r;
    r.Write("same.txt", "s\n");
    r.Write("changed.txt", "1\n");
    r.Commit("one");
    r.Write("changed.txt", "2\n");
    r.Write("o.txt", "untracked here\n");
    const std::string data = (other.dir / ".git").string();
    const vdtest::ScopedEnv dir("GIT_DIR", data), tree("GIT_WORK_TREE", other.dir.path().string()),
        objects("GIT_OBJECT_DIRECTORY", data + "/objects"), index("GIT_INDEX_FILE", data + "/index");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    for (const auto& [file, kind] : {std::pair{"same.txt", GIT_STATUS_UNCHANGED}, {"changed.txt", GIT_STATUS_MODIFIED},
                                     {"o.txt", GIT_STATUS_OTHER}}) {
        SCOPED_TRACE(file);
        tagStatusCode sc;
        std::wstring top;
        ASSERT_TRUE(r.wrapper.GitControlled(nullptr, r.Path(file), &sc, nullptr, &top, nullptr, false, false, false,
                                            false, true));
        EXPECT_EQ(top, r.Root());
        EXPECT_EQ(vdgit::GitStatus(sc, false), kind);
    }
}

TEST(GitStatus, CachedOnlyLookupsRunNoGit)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    tagStatusCode sc;
    // Nothing cached: no run, even walking up.
    EXPECT_FALSE(r.wrapper.GitControlled(nullptr, r.Path("a.txt"), &sc, nullptr, nullptr, nullptr, true, false,
                                         false, false, true));
    EXPECT_FALSE(r.wrapper.gitcachefind(r.Root(), nullptr, nullptr, nullptr, true));
    EXPECT_EQ(r.wrapper.GetOpenFileGitStatus(r.Path("a.txt")), -1);
    // Walking up from the file runs the status once and finds it.
    EXPECT_TRUE(r.wrapper.GitControlled(nullptr, r.Path("a.txt"), &sc, nullptr, nullptr, nullptr, true, false, false,
                                        false, false));
    EXPECT_EQ(r.wrapper.GetOpenFileGitStatus(r.Path("a.txt")), 65);
    r.wrapper.m_bGit = false;
    EXPECT_FALSE(r.wrapper.GitControlled(nullptr, r.Path("a.txt"), &sc, nullptr, nullptr, nullptr, true, false,
                                         false, false, true));
}

TEST(GitStatus, AnAbortedRunKeepsTheOldEntry)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    const std::atomic<bool> aborted{true};
    EXPECT_EQ(r.wrapper.InvokeGitStatus(r.Root(), &aborted), 0);
    EXPECT_FALSE(r.wrapper.gitcachefind(r.Root(), nullptr, nullptr, nullptr, true));
}

TEST(GitStatus, CanonicalPathsAndCacheKeys)
{
    const struct {
        const wchar_t* in;
        const wchar_t* out;
    } paths[] = {{L"C:\\src\\repo\\", L"C:/src/repo"},      {L"/home/u/repo/.", L"/home/u/repo"},
                 {L"/home/u/repo/sub/..", L"/home/u/repo"}, {L"/home/u/notes.", L"/home/u/notes."},
                 {L"/", L""},                                {L"/a/./b", L"/a/./b"}};
    for (const auto& p : paths)
        EXPECT_EQ(CGitWrapper::gitpath(p.in), p.out) << p.in;

    // Two nested repositories: the longest cached root that contains the path wins.
    TestRepo outer;
    outer.Write("f", "x");
    outer.Commit("outer");
    fs::create_directories(outer.dir / "b");
    ASSERT_EQ(vdgit::RunProcess({"git", "init", "-q"}, (outer.dir / "b").string(), {}).exitCode, 0);
    ASSERT_EQ(outer.wrapper.InvokeGitStatus1({outer.Root(), outer.Path("b")}, nullptr), 2);
    std::wstring root, left;
    ASSERT_TRUE(outer.wrapper.gitcachefind(outer.Path("b/c.txt"), nullptr, &root, &left, false));
    EXPECT_EQ(root, outer.Path("b"));
    EXPECT_EQ(left, L"c.txt");
    ASSERT_TRUE(outer.wrapper.gitcachefind(outer.Path("bc.txt"), nullptr, &root, &left, false));
    EXPECT_EQ(root, outer.Root());
    EXPECT_EQ(left, L"bc.txt");
    EXPECT_FALSE(outer.wrapper.gitcachefind(L"/elsewhere/x", nullptr, &root, &left, false));
    EXPECT_TRUE(root.empty() && left.empty());
    // Exact mode ignores case; prefix mode does not.
    std::wstring upper = outer.Root();
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    EXPECT_TRUE(outer.wrapper.gitcachefind(upper, nullptr, &root, nullptr, false));
    EXPECT_FALSE(outer.wrapper.gitcachefind(upper + L"/F", nullptr, &root, &left, false));
}

} // namespace
