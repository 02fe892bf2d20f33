// Work trees whose repository data lies elsewhere: a linked work tree, data moved out by init, and a work tree
// that only git's variables tie to its data, as git hands them to the tools it starts or a user sets them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "git/GitNamedRepository.h"
#include "git/GitStatusCode.h"
#include "git/GitWrapper.h"
#include "support/CountedGit.h"
#include "support/GitRepo.h"
#include "support/GitTestRepo.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;
using vdtest::Git;
using vdtest::TestRepo;

namespace {

// The repository-bound variables and the working folder git starts its diff tool with, in `tree`, git run with
// `options` ahead of its command.
vdgit::StartEnvironment ToolStartOf(const fs::path& tree, const std::vector<std::string>& options)
{
    const vdtest::TempDir kept;
    const std::string log = (kept / "start").string();
    const std::string record = "pwd > '" + log + "'; env | grep '^GIT_' >> '" + log + "'";
    std::vector<std::string> args = options;
    args.insert(args.end(), {"-c", "difftool.rec.cmd=" + record, "difftool", "-y", "-t", "rec"});
    EXPECT_EQ(Git(tree, args), 0);
    vdgit::StartEnvironment start;
    std::ifstream in(log);
    std::getline(in, start.folder);
    const std::vector<std::string>& bound = vdgit::RepositoryBoundVariables();
    for (std::string line; std::getline(in, line);) {
        const std::string name = line.substr(0, line.find('='));
        if (std::find(bound.begin(), bound.end(), name) != bound.end())
            start.variables.emplace_back(name, line.substr(name.size() + 1));
    }
    EXPECT_TRUE(start.NamesRepository()) << "git names its repository to its tools";
    return start;
}

// Commits same.txt and changed.txt in the work tree, git run there with `options`; then changes one and adds an
// untracked file.
void FillWorkTree(const fs::path& tree, const std::vector<std::string>& options)
{
    const auto git = [&](std::vector<std::string> args) {
        args.insert(args.begin(), options.begin(), options.end());
        return Git(tree, args);
    };
    std::ofstream(tree / "same.txt") << "s\n";
    std::ofstream(tree / "changed.txt") << "1\n";
    ASSERT_EQ(git({"add", "-A"}), 0);
    ASSERT_EQ(git({"commit", "-qm", "one"}), 0);
    std::ofstream(tree / "changed.txt") << "2\n";
    std::ofstream(tree / "new.txt") << "n\n";
}

// A work tree at root/tree, with a folder "sub", whose data git keeps at root/data.git (nothing in the tree leads to
// it), filled as FillWorkTree fills it.
void MakeWorkTreeWithDataApart(const fs::path& root)
{
    const fs::path tree = root / "tree", data = root / "data.git";
    fs::create_directories(tree / "sub");
    ASSERT_EQ(Git(root, {"--git-dir=" + data.string(), "--work-tree=" + tree.string(), "init", "-q"}), 0);
    FillWorkTree(tree, {"--git-dir=" + data.string()});
}

// The status the wrapper gives each file of the work tree once it has read the tree's, its top the tree itself,
// or "none".
std::string StatusOf(CGitWrapper& git, const fs::path& tree)
{
    tagStatusCode whole;
    git.GitControlled(nullptr, TestRepo::Wide(tree.string()), &whole, nullptr, nullptr, nullptr, false, false, false,
                      false, false);
    std::string kinds;
    for (const char* file : {"same.txt", "changed.txt", "new.txt"}) {
        tagStatusCode sc;
        std::wstring top;
        const bool known = git.GitControlled(nullptr, TestRepo::Wide((tree / file).string()), &sc, nullptr, &top,
                                             nullptr, false, false, false, false, true);
        kinds += std::string(file) + "=";
        if (!known || !fs::equivalent(vdgit::ToBytes(top), tree))
            kinds += "none ";
        else
            kinds += std::to_string(vdgit::GitStatus(sc, false)) + " ";
    }
    return kinds;
}

std::string Expected()
{
    return "same.txt=" + std::to_string(GIT_STATUS_UNCHANGED) + " changed.txt=" + std::to_string(GIT_STATUS_MODIFIED) +
           " new.txt=" + std::to_string(GIT_STATUS_OTHER) + " ";
}

// Each shape of work tree, as git's diff tool is started in it and as the program is started by hand in it: the
// status git shows, checked against git's own first.
TEST(GitSeparateData, EachWorkTreeGetsTheStatusGitShowsForIt)
{
    const vdtest::TempHome home;
    const vdtest::TempDir root;
    const fs::path main = root / "main", tree = root / "tree", data = root / "data.git";
    struct Row {
        const char* name;
        std::vector<std::string> init;    // run in the parent of the work tree
        std::vector<std::string> options; // git's options for each command in the work tree
    };
    const std::string treeArg = tree.string(), dataArg = data.string();
    const Row rows[] = {
        {"a linked work tree", {"-C", main.string(), "worktree", "add", "-q", treeArg}, {}},
        {"data moved out by init", {"init", "-q", "--separate-git-dir=" + dataArg, treeArg}, {}},
        {"data and tree named to git", {"--git-dir=" + dataArg, "--work-tree=" + treeArg, "init", "-q"},
         {"--git-dir=" + dataArg, "--work-tree=" + treeArg}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(main);
        fs::remove_all(tree);
        fs::remove_all(data);
        fs::create_directories(main);
        fs::create_directories(tree);
        ASSERT_EQ(Git(main, {"init", "-q"}), 0);
        std::ofstream(main / "m.txt") << "m\n";
        ASSERT_EQ(Git(main, {"add", "-A"}), 0);
        ASSERT_EQ(Git(main, {"commit", "-qm", "main"}), 0);
        ASSERT_EQ(Git(root.path(), row.init), 0);
        FillWorkTree(tree, row.options);
        std::vector<std::string> status = row.options;
        status.insert(status.end(), {"status", "--porcelain"});
        std::string shown;
        ASSERT_EQ(Git(tree, status, &shown), 0);
        ASSERT_EQ(shown, " M changed.txt\n?? new.txt\n") << "git's own status";

        CGitWrapper fromTool;
        fromTool.m_bGit = true;
        fromTool.SetStartEnvironment(ToolStartOf(tree, row.options));
        EXPECT_EQ(StatusOf(fromTool, tree), Expected()) << "started by git's diff tool";

        CGitWrapper byHand;
        byHand.m_bGit = true;
        byHand.SetStartEnvironment({});
        EXPECT_EQ(StatusOf(byHand, tree),
                  row.options.empty() ? Expected() : "same.txt=none changed.txt=none new.txt=none ")
            << "started by hand, no variable names the data: only a .git leads to it";
    }
}

// A user's own GIT_DIR with the work tree in the data's configuration, the program started in a folder below the
// top: git reads the work tree from the configuration, and so does the program. The named data answers for its
// work tree alone: another repository, and one nested in the work tree, are read from their own folders.
TEST(GitSeparateData, AUsersGitDirNamesOneWorkTreeAlone)
{
    const vdtest::TempHome home;
    const vdtest::TempDir root;
    const fs::path tree = root / "tree", data = root / "data.git";
    MakeWorkTreeWithDataApart(root.path());
    std::string configured;
    ASSERT_EQ(Git(root.path(), {"--git-dir=" + data.string(), "config", "core.worktree"}, &configured), 0);
    ASSERT_EQ(configured, tree.string() + "\n") << "init keeps the work tree in the configuration";
    const fs::path nested = tree / "nested";
    fs::create_directories(nested);
    ASSERT_EQ(Git(nested, {"init", "-q"}), 0);
    std::ofstream(nested / "inner.txt") << "i\n";
    TestRepo other;
    other.Write("o.txt", "o\n");

    CGitWrapper git;
    git.m_bGit = true;
    git.SetStartEnvironment({{{"GIT_DIR", "../../data.git"}}, (tree / "sub").string()});
    EXPECT_EQ(StatusOf(git, tree), Expected());
    for (const auto& [file, top] : {std::pair{nested / "inner.txt", nested}, {other.dir / "o.txt", other.dir.path()}}) {
        SCOPED_TRACE(file.string());
        tagStatusCode sc;
        std::wstring found;
        ASSERT_TRUE(git.GitControlled(nullptr, TestRepo::Wide(top.string()), &sc, nullptr, &found, nullptr, false,
                                      false, false, false, false));
        ASSERT_TRUE(git.GitControlled(nullptr, TestRepo::Wide(file.string()), &sc, nullptr, &found, nullptr, false,
                                      false, false, false, true));
        EXPECT_EQ(found, TestRepo::Wide(top.string()));
        EXPECT_EQ(vdgit::GitStatus(sc, false), GIT_STATUS_OTHER);
    }
}

// Which folders take the named repository's variables, walked as git walks: up the folder itself, links resolved,
// to the first folder git works in. A link inside the work tree to another repository is that repository's; an
// empty or stale ".git" git passes over is no repository of its own. A relative index file is git's at the top.
TEST(GitSeparateData, TheNamedVariablesReachAsFarAsGitWalks)
{
    const vdtest::TempHome home;
    const vdtest::TempDir root;
    const fs::path tree = root / "tree", data = root / "data.git", other = root / "other";
    fs::create_directories(tree / "sub");
    ASSERT_EQ(Git(root.path(), {"--git-dir=" + data.string(), "--work-tree=" + tree.string(), "init", "-q"}), 0);
    fs::create_directories(other / "deep");
    ASSERT_EQ(Git(other, {"init", "-q"}), 0);
    fs::create_directory_symlink(other / "deep", tree / "linked");
    fs::create_directories(tree / "empty" / ".git");
    fs::create_directories(tree / "stale" / ".git");
    std::ofstream(tree / "stale" / ".git" / "HEAD") << "ref: refs/heads/main\n";
    fs::create_directories(tree / "gitfile");
    std::ofstream(tree / "gitfile" / ".git") << "gitdir: ../../gone\n";
    fs::create_directories(tree / "nested");
    ASSERT_EQ(Git(tree / "nested", {"init", "-q"}), 0);

    const vdgit::StartEnvironment start{{{"GIT_DIR", "../../data.git"}, {"GIT_INDEX_FILE", "myidx"}},
                                        (tree / "sub").string()};
    const vdgit::NamedRepository named = vdgit::ResolveNamedRepository(start, "git", {});
    ASSERT_FALSE(named.top.empty());
    const auto value = [&](const std::string& name) {
        for (const auto& [n, v] : named.variables)
            if (n == name)
                return v;
        return std::string();
    };
    std::string gitsTop;
    ASSERT_EQ(Git(tree / "sub", {"--git-dir=" + data.string(), "rev-parse", "--show-toplevel"}, &gitsTop), 0);
    EXPECT_EQ(fs::path(value("GIT_INDEX_FILE")), fs::path(gitsTop.substr(0, gitsTop.size() - 1)) / "myidx")
        << "git reads a relative index file at the work tree's top";

    const struct {
        const char* folder;
        bool named;
    } rows[] = {
        {"sub", true},        {"empty", true},   {"stale", true},   {"gitfile", true},
        {"linked", false},    {"nested", false}, {"", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.folder);
        const fs::path folder = *row.folder ? tree / row.folder : tree;
        EXPECT_EQ(vdgit::NamedRepositoryVariablesFor(named, TestRepo::Wide(folder.string())).empty(), !row.named);
    }
}

// Resolving the named repository runs git: a lookup of the cache alone never does it, and reads no repository
// until a run has. The look-up runs as every other git run does, and one that failed, git not there, is tried
// again once git's folder is set.
TEST(GitSeparateData, OnlyARunResolvesTheNamedRepository)
{
    const vdtest::TempHome home;
    const vdtest::TempDir root;
    const fs::path tree = root / "tree", bin = root / "bin", log = root / "runs";
    MakeWorkTreeWithDataApart(root.path());
    fs::create_directories(bin);
    const vdtest::ProgramRun found = vdtest::RunProgram(root.path(), {"sh", "-c", "command -v git"});
    ASSERT_EQ(found.exitCode, 0);
    std::string real = found.out;
    real.erase(real.find_last_not_of('\n') + 1);
    // A git that notes the home each run is given.
    std::ofstream(bin / "git") << "#!/bin/sh\nprintf '%s\\n' \"$HOME\" >> '" << log.string() << "'\nexec '" << real
                               << "' \"$@\"\n";
    fs::permissions(bin / "git", fs::perms::owner_all);

    CGitWrapper git;
    git.m_bGit = true;
    git.m_sGitSSHPath = TestRepo::Wide((root / "keys").string());
    git.SetGitFolder(TestRepo::Wide((root / "nowhere").string()), nullptr);
    git.SetStartEnvironment({{{"GIT_DIR", "../../data.git"}}, (tree / "sub").string()});
    EXPECT_TRUE(git.EnvironmentRepository().top.empty()) << "no git to ask";

    git.SetGitFolder(TestRepo::Wide(bin.string()), nullptr);
    tagStatusCode sc;
    EXPECT_FALSE(git.GitControlled(nullptr, TestRepo::Wide((tree / "same.txt").string()), &sc, nullptr, nullptr,
                                   nullptr, false, false, false, false, true));
    EXPECT_FALSE(fs::exists(log)) << "a cached-only lookup starts no git";
    EXPECT_TRUE(git.EnvironmentRepository(false).top.empty()) << "unresolved, none is read";

    EXPECT_EQ(StatusOf(git, tree), Expected()) << "a run resolves it, git's folder now set";
    std::ifstream runs(log);
    std::string first;
    ASSERT_TRUE(std::getline(runs, first));
    EXPECT_EQ(first, (root / "keys").string()) << "the look-up gets the home every run gets";
}

// Workers that need the named repository at once (a conflict scan's threads, the search pool) resolve it once
// between them, each waiting for that answer: none runs in the work tree as if no repository were named, and git
// is asked once.
TEST(GitSeparateData, WorkersStartingTogetherResolveTheNamedRepositoryOnce)
{
    const vdtest::TempHome home;
    const vdtest::TempDir root;
    const fs::path tree = root / "tree";
    MakeWorkTreeWithDataApart(root.path());

    CGitWrapper git;
    git.m_bGit = true;
    const vdtest::CountedGit runs(git);
    git.SetStartEnvironment({{{"GIT_DIR", "../../data.git"}}, (tree / "sub").string()});
    constexpr int kWorkers = 8;
    std::latch start(kWorkers);
    std::vector<std::wstring> tops(kWorkers);
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i)
        workers.emplace_back([&, i] {
            start.arrive_and_wait();
            git.InvokeGit(tops[i], {L"rev-parse", L"--show-toplevel"}, TestRepo::Wide((tree / "sub").string()),
                          false, nullptr, false, false, nullptr, nullptr);
        });
    for (std::thread& t : workers)
        t.join();
    for (const std::wstring& top : tops)
        EXPECT_EQ(top, TestRepo::Wide(tree.string()));
    EXPECT_EQ(runs.Of("--absolute-git-dir"), 1);
    EXPECT_EQ(StatusOf(git, tree), Expected());
}

} // namespace
