// Running git and other children: argument vectors that reach the child whole, folders and variables
// given to the child only, both outputs drained, and the run rules of the Git front end.
#include "git/GitArguments.h"
#include "git/GitText.h"
#include "foundation/paths/NativePath.h"
#include "foundation/system/OwnEnvironment.h"
#include "git/GitProcess.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/GitTestRepo.h"
#include "support/InChildProcess.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using vdtest::TestRepo;

namespace {

TEST(GitProcess, ArgumentsReachTheChildWhole)
{
    const std::vector<std::string> hostile{"a b", "'q'", "\"d\"", "$(touch x)", "`id`", "new\nline", "-rf", "\\"};
    std::vector<std::string> argv{"printf", "%s\\0"};
    argv.insert(argv.end(), hostile.begin(), hostile.end());
    vdtest::TempDir dir;
    const vdgit::ProcessResult run = vdgit::RunProcess(argv, dir.path().string(), {});
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0);
    std::string expected;
    for (const std::string& a : hostile)
        expected += a + '\0';
    EXPECT_EQ(run.out, expected);
    EXPECT_FALSE(fs::exists(dir / "x")); // no shell read the text
}

TEST(GitProcess, FolderAndVariablesAreTheChildsAlone)
{
    vdtest::TempDir dir;
    const std::string before = fs::current_path().string();
    const vdgit::ProcessResult run =
        vdgit::RunProcess({"sh", "-c", "pwd; printf %s \"$VD_PROBE\""}, dir.path().string(), {{"VD_PROBE", "set"}});
    EXPECT_EQ(run.out, fs::canonical(dir.path()).string() + "\nset");
    EXPECT_EQ(fs::current_path().string(), before);
    EXPECT_EQ(std::getenv("VD_PROBE"), nullptr);
}

// A variable the program set for itself is not git's, nor is it where the caller names it; the user's own is.
TEST(GitProcess, TheProgramsOwnVariablesStayBehindTheUsersGoAlong)
{
    const std::string line = "printf '%s,%s' \"${VD_OWN_SETTING-unset}\" \"${VD_PROBE-unset}\"";
    EXPECT_IN_CHILD_PROCESS({
        vdtest::ScopedEnv mine("VD_OWN_SETTING", std::nullopt);
        vd::SetForThisProcessOnly("VD_OWN_SETTING", "program's");
        EXPECT_EQ(vdgit::RunProcess({"sh", "-c", line}, "", {{"VD_PROBE", "set"}}).out, "unset,set");
        EXPECT_EQ(vdgit::RunProcess({"sh", "-c", line}, "", {{"VD_OWN_SETTING", "caller's"}}).out, "caller's,unset")
            << "a value the caller gives the child is the child's";
    });
    EXPECT_IN_CHILD_PROCESS({
        vdtest::ScopedEnv users("VD_OWN_SETTING", "user's");
        vd::SetForThisProcessOnly("VD_OWN_SETTING", "program's");
        EXPECT_EQ(vdgit::RunProcess({"sh", "-c", line}, "", {}).out, "user's,unset");
    });
}

TEST(GitProcess, BothOutputsDrainedAndFailuresTold)
{
    // Far more than a pipe holds, on both outputs at once: a reader of one alone would stall the child.
    const vdgit::ProcessResult big = vdgit::RunProcess(
        {"sh", "-c", "head -c 3000000 /dev/zero; head -c 2000000 /dev/zero >&2; exit 3"}, "", {});
    EXPECT_EQ(big.out.size(), 3000000u);
    EXPECT_EQ(big.err.size(), 2000000u);
    EXPECT_EQ(big.exitCode, 3);
    // Each output keeps its own bytes, interleaved as they may be written; a signal's end is 128 and the signal.
    const vdgit::ProcessResult mixed =
        vdgit::RunProcess({"sh", "-c", "printf 'o1\\0'; printf e1 >&2; printf o2; printf 'e2\\r\\n' >&2; kill -9 $$"},
                          "", {});
    EXPECT_TRUE(mixed.started);
    EXPECT_EQ(mixed.out, std::string("o1\0o2", 5));
    EXPECT_EQ(mixed.err, "e1e2\r\n");
    EXPECT_EQ(mixed.exitCode, 128 + 9);

    for (const std::vector<std::string>& missing :
         {std::vector<std::string>{"/nonexistent/program"}, {"vd-no-such-program-on-path"}, {""}, {}}) {
        const vdgit::ProcessResult run = vdgit::RunProcess(missing, "", {});
        EXPECT_FALSE(run.started) << ::testing::PrintToString(missing);
        EXPECT_EQ(run.exitCode, -1);
    }
    EXPECT_FALSE(vdgit::RunProcess({"true"}, "/nonexistent/folder", {}).started);
    EXPECT_EQ(vdgit::SplitLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
}

// A descriptor the program holds without close-on-exec (the toolkit opens its files so) never reaches git: git
// would keep the file open, and its own children after it.
TEST(GitProcess, ChildrenHoldNoneOfTheProgramsDescriptors)
{
    vdtest::TempDir dir;
    const int held = ::open((dir.path() / "held").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(held, 3);
    const vdgit::ProcessResult run = vdgit::RunProcess({"sh", "-c", "ls /proc/$$/fd"}, "", {});
    ::close(held);
    const std::vector<std::string> fds = vdgit::SplitLines(run.out);
    EXPECT_NE(std::find(fds.begin(), fds.end(), "1"), fds.end()) << "the listing is the child's descriptors";
    EXPECT_TRUE(std::find(fds.begin(), fds.end(), std::to_string(held)) == fds.end())
        << "descriptor " << held << " reached the child: " << run.out;
}

TEST(GitArguments, RevisionsAndPathsCannotBecomeOptions)
{
    for (const wchar_t* good : {L"main", L"HEAD~2", L":0", L"origin/main", L"a1b2c3d", L"v1.0^{}"})
        EXPECT_TRUE(vdgit::IsSafeRevision(good)) << good;
    for (const wchar_t* bad : {L"", L"-n1", L"--output=/tmp/x", L"a b", L"a\nb", L"a\tb", L"\x7f"})
        EXPECT_FALSE(vdgit::IsSafeRevision(bad));
    EXPECT_TRUE(vdgit::IsSafeRepoPath(L"-rf"));
    EXPECT_FALSE(vdgit::IsSafeRepoPath(L""));
    EXPECT_FALSE(vdgit::IsSafeRepoPath(std::wstring(L"a\0b", 3)));
    EXPECT_FALSE(vdgit::EncodeArguments({std::wstring(1, static_cast<wchar_t>(0xD800))}).has_value());
}

// The literal prefix gives way to an inherited GIT_LITERAL_PATHSPECS that git reads as true, or git would
// take the prefix as part of the file's name.
TEST(GitArguments, LiteralPrefixGivesWayToInheritedLiteralSetting)
{
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false}, {"", false}, {"0", false}, {"false", false}, {"no", false}, {"off", false},
        {"1", true}, {"true", true}, {"YES", true}, {"On", true}};
    for (const auto& [value, literal] : cases) {
        SCOPED_TRACE(value.value_or("(unset)"));
        const vdtest::ScopedEnv env("GIT_LITERAL_PATHSPECS", value);
        EXPECT_EQ(vdgit::LiteralPathspec(L"*.txt"), literal ? L"*.txt" : L":(literal)*.txt");
    }
}

// Names that are no UTF-8 reach the program from the command line and dialogs through the file-name converter:
// git and the file calls beside it must get the name's own bytes, not the name with those bytes dropped.
TEST(GitArguments, NamesThatAreNoUtf8ReachGitAsTheirBytes)
{
    korta_util::UseBytewiseFileNames();
    for (const std::string bytes : {"r\xFF", "a\xFF.txt", "\xC3\xA9t\xE2\x82/x", "\xED\xA0\x80", "\xC3\xA9"}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::wstring wide = korta_util::NativeToPath(bytes).ToStdWstring();
        EXPECT_EQ(vdgit::ToBytes(wide), bytes);
        const auto encoded = vdgit::EncodeArguments({L"log", L"--", wide});
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(*encoded, (std::vector<std::string>{"log", "--", bytes}));
    }
}

// A shell reads each word back as the text it was made of, in a folder where a glob would match; plain words
// stay as they are, and a leading '=' (a program's path in some shells) is quoted.
TEST(GitArguments, ShellWordsReadBackAsTheirText)
{
    vdtest::TempDir folder;
    folder.write("a.txt", "");
    const struct {
        const wchar_t* text;
        bool quoted;
    } rows[] = {
        {L"commit", false},      {L"--opt=v", false},        {L"\u00e9t\u00e9.txt", false},
        {L"--message=fix it", true}, {L"*.txt", true},       {L"it's", true},
        {L"$HOME", true},        {L"a;b|c&d", true},         {L"~", true},
        {L"=ls", true},          {L"", true},                {L"'", true},
        {L"a\nb", true},         {L"back\\slash", true},
    };
    for (const auto& row : rows) {
        const std::wstring word = vdgit::ShellWord(row.text);
        SCOPED_TRACE(vdgit::ToBytes(word));
        EXPECT_EQ(word != row.text, row.quoted);
        const vdgit::ProcessResult run =
            vdgit::RunProcess({"/bin/sh", "-c", "printf '%s|' " + vdgit::ToBytes(word)}, folder.path().string(), {});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, vdgit::ToBytes(row.text) + "|");
    }
}

TEST(InvokeGitRun, OutputErrorsAndRunFolder)
{
    TestRepo r;
    r.Write("sub/f.txt", "x\n");
    r.Commit("one");
    CGitWrapper& git = r.wrapper;

    std::wstring out = L"kept\n", error;
    EXPECT_EQ(git.InvokeGit(out, {}, r.Root(), false, &error, true, false, nullptr, nullptr), 0);
    EXPECT_EQ(out, L"kept\n");

    // A file names its folder; a ".GIT" folder the one above.
    ASSERT_EQ(git.InvokeGit(out, {L"rev-parse", L"--show-prefix"}, r.Path("sub/f.txt"), true, &error, true, false,
                            nullptr, nullptr),
              1);
    EXPECT_EQ(out, L"kept\nsub/\n");
    out.clear();
    fs::rename(r.dir / ".git", r.dir / ".GIT");
    ASSERT_EQ(git.InvokeGit(out, {L"--git-dir=.GIT", L"rev-parse", L"--show-prefix"}, r.Path(".GIT"), true, &error,
                            false, false, nullptr, nullptr),
              1);
    EXPECT_EQ(out, L"");
    fs::rename(r.dir / ".GIT", r.dir / ".git");

    // A failure that printed nothing: success with the errors as output when allowed.
    out.clear();
    EXPECT_EQ(git.InvokeGit(out, {L"rev-parse", L"--verify", L"nosuch"}, r.Root(), false, &error, true, true,
                            nullptr, nullptr),
              1);
    EXPECT_NE(out.find(L"fatal"), std::wstring::npos);
    EXPECT_TRUE(error.empty());
    // A failure that printed output stays a failure; the errors go to their own list.
    out = L"before";
    std::wstring errors;
    EXPECT_EQ(git.InvokeGit(out, {L"rev-parse", L"HEAD", L"nosuch"}, r.Root(), false, &error, true, true,
                            &errors, nullptr),
              0);
    EXPECT_EQ(out, L"before");
    EXPECT_NE(errors.find(L"nosuch"), std::wstring::npos);
    EXPECT_FALSE(error.empty());
    // A folder that cannot be entered runs nothing.
    EXPECT_EQ(git.InvokeGit(out, {L"status"}, r.Path("missing"), false, &error, true, false, nullptr, nullptr), 0);
    // The bytes form leaves the lines alone.
    std::string bytes;
    ASSERT_EQ(git.InvokeGit(out, {L"show", L"HEAD:sub/f.txt"}, r.Root(), false, nullptr, false, false, nullptr,
                            &bytes),
              1);
    EXPECT_EQ(bytes, "x\n");
    EXPECT_EQ(out, L"before");
}

TEST(InvokeGitRun, GitsFolderAndToolsBesideIt)
{
    vdtest::TempHome home;
    vdtest::TempDir bin;
    ASSERT_EQ(::symlink("/usr/bin/git", (bin / "git").c_str()), 0);
    bin.write("tool", "#!/bin/sh\nprintf '%s|' \"$@\"; printf '%s' \"$HOME\"\n");
    fs::permissions(bin / "tool", fs::perms::owner_all);
    CGitWrapper git;
    git.SetGitFolder(TestRepo::Wide(bin.path().string()) + L"/", nullptr);
    EXPECT_EQ(git.GetGitFullPath(false, L"git"), TestRepo::Wide((bin / "git").string()));
    EXPECT_EQ(git.GetGitFullPath(false, L"tool"), TestRepo::Wide((bin / "tool").string()));
    EXPECT_EQ(git.GetGitFullPath(false, L"absent"), TestRepo::Wide(bin.path().string()) + L"/");
    git.m_sGitSSHPath = L"/ssh/home/";
    std::wstring out;
    ASSERT_EQ(git.InvokeGitTool(out, L"tool", {L"a b", L"-c"}, L"", nullptr), 1);
    EXPECT_EQ(out, L"a b|-c|/ssh/home/\n");

    CGitWrapper unset;
    EXPECT_EQ(unset.GetGitFullPath(false, L"git"), L"git");
    EXPECT_EQ(unset.GetGitFullPath(false, L"ssh-keyscan"), L"");
}

// A conflict scan's status thread and its walk both run git through one wrapper that has not looked git up yet:
// one look-up fills git's folder and the list of those found, never two at once into the same list.
TEST(InvokeGitRun, GitIsLookedUpOnceWhenThreadsAskAtOnce)
{
    vdtest::TempDir bin;
    ASSERT_EQ(::symlink("/usr/bin/git", (bin / "git").c_str()), 0);
    vdtest::ScopedEnv path("PATH", bin.path().string());
    constexpr int kThreads = 8;
    for (int round = 0; round < 20; ++round) {
        CGitWrapper git;
        std::vector<std::wstring> seen(kThreads);
        std::atomic<int> ready{0};
        std::vector<std::thread> askers;
        for (int i = 0; i < kThreads; ++i)
            askers.emplace_back([&, i] {
                ready.fetch_add(1);
                while (ready.load() < kThreads) {
                }
                seen[i] = git.GetGitFullPath(true, L"git");
            });
        for (std::thread& t : askers)
            t.join();
        for (const std::wstring& s : seen)
            EXPECT_EQ(s, TestRepo::Wide((bin / "git").string()));
        EXPECT_EQ(git.FoundGitFolders(), std::vector<std::wstring>{TestRepo::Wide(bin.path().string())})
            << "round " << round;
    }
}

// The options dialog sets git's folder on the main thread while workers run git, each looking git up when no
// folder is set: every run gets one whole folder, the one set or the one found, never one torn by the other.
TEST(InvokeGitRun, TheOptionsSetGitsFolderWhileWorkersLookItUp)
{
    vdtest::TempDir found, chosen;
    for (const vdtest::TempDir* bin : {&found, &chosen})
        ASSERT_EQ(::symlink("/usr/bin/git", (*bin / "git").c_str()), 0);
    vdtest::ScopedEnv path("PATH", found.path().string());
    const std::wstring chosenFolder = TestRepo::Wide(chosen.path().string());
    const std::set<std::wstring> whole{TestRepo::Wide((found / "git").string()), chosenFolder + L"/git"};
    CGitWrapper git;
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    std::vector<std::set<std::wstring>> seen(4);
    for (std::set<std::wstring>& mine : seen)
        workers.emplace_back([&] {
            while (!done.load())
                mine.insert(git.GetGitFullPath(true, L"git"));
        });
    const std::vector<std::wstring> none;
    for (int i = 0; i < 2000; ++i)
        git.SetGitFolder(i % 2 ? chosenFolder : std::wstring(), &none);
    done = true;
    for (std::thread& t : workers)
        t.join();
    for (const std::set<std::wstring>& mine : seen)
        for (const std::wstring& answer : mine)
            EXPECT_TRUE(whole.count(answer)) << vdgit::ToBytes(answer);
}

} // namespace
