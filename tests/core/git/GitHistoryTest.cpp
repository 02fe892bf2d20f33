// Branches, branch files, a file's log and its copies at two revisions, from real repositories.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/CountedGit.h"
#include "support/GitTestRepo.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using vdtest::TestRepo;

namespace {

TEST(GitHistory, BranchesAsGitListsThem)
{
    TestRepo r;
    r.Write("a.txt", "a\n");
    r.Commit("one");
    ASSERT_EQ(r.Git({"branch", "dev"}), 0);
    CStringListW branches;
    EXPECT_EQ(r.wrapper.GitGetBranches(branches, r.Root(), true, false, false), 3);
    EXPECT_EQ(branches, (CStringListW{L"dev", L"main", L""}));
    r.wrapper.GitGetBranches(branches, r.Root(), true, false, true);
    EXPECT_EQ(branches, (CStringListW{L"dev", L"* main", L""}));
    // All branches whatever the remote switch says; none from inside the work tree.
    r.wrapper.GitGetBranches(branches, r.Root(), false, true, false);
    EXPECT_EQ(branches, (CStringListW{L"dev", L"main", L""}));
    fs::create_directories(r.dir / "sub");
    EXPECT_EQ(r.wrapper.GitGetBranches(branches, r.Path("sub"), true, false, false), 0);
    EXPECT_TRUE(branches.empty());
}

// The branch a repository is on while it has no commit (a new repository, an orphan branch), which git lists
// nowhere; none for a HEAD that names a commit, on a branch or detached, which one git run tells.
TEST(GitHistory, UnbornBranchIsNamedAndABornHeadCostsOneRun)
{
    struct Row {
        const char* name;
        std::vector<std::vector<std::string>> steps; // after a first commit on "main", unless empty
        std::wstring unborn;
        long runs;
    };
    const Row rows[] = {
        {"a new repository", {}, L"main", 2},
        {"on a branch", {{"status"}}, L"", 1},
        {"detached", {{"checkout", "-q", "--detach"}}, L"", 1},
        {"an orphan branch", {{"checkout", "-q", "--orphan", "fresh"}}, L"fresh", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestRepo r;
        if (!row.steps.empty()) {
            r.Write("a.txt", "a\n");
            r.Commit("one");
            for (const auto& step : row.steps)
                ASSERT_EQ(r.Git(step), 0);
        }
        const vdtest::CountedGit runs(r);
        EXPECT_EQ(r.wrapper.UnbornBranch(r.Root()), row.unborn);
        EXPECT_EQ(runs(), row.runs);
    }
    // Not a repository: no branch.
    vdtest::TempDir plain;
    TestRepo r;
    EXPECT_EQ(r.wrapper.UnbornBranch(TestRepo::Wide(plain.path().string())), L"");
}

TEST(GitHistory, BranchFilesKeepHostileNames)
{
    TestRepo r;
    const std::vector<std::string> names{"a b.txt", "q\"uote.txt", "new\nline.txt", "\xc3\xa9t\xc3\xa9.txt",
                                         "dir/-rf"};
    for (const std::string& n : names)
        r.Write(n, "x\n");
    r.Commit("files");
    CStringListW files;
    ASSERT_EQ(r.wrapper.GitGetBranchesFiles(files, r.Root(), L"main"), 6);
    CStringListW expected;
    for (const std::string& n : names)
        expected.push_back(TestRepo::Wide(n));
    std::sort(expected.begin(), expected.end());
    CStringListW got(files.begin(), files.end() - 1);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(files.back().empty());

    // A "branch" that is an option runs nothing.
    vdtest::TempDir elsewhere;
    const std::wstring trap = L"--output=" + TestRepo::Wide((elsewhere / "trap").string());
    EXPECT_EQ(r.wrapper.GitGetBranchesFiles(files, r.Root(), trap), 0);
    CStringListW log;
    EXPECT_EQ(r.wrapper.GetGitCommitsForFileAndBranch(r.Root(), L"a b.txt", trap, log), 0);
    EXPECT_FALSE(fs::exists(elsewhere / "trap"));
}

TEST(GitHistory, CommitLogFromRealOutput)
{
    TestRepo r;
    r.Write("-n1 odd name.txt", "1\n");
    r.Commit("first\tafter tab");
    r.Write("-n1 odd name.txt", "2\n");
    r.Commit("  * starred subject");
    ASSERT_EQ(r.Git({"-c", "user.name=J\xc3\xb8rn", "commit", "-q", "--allow-empty-message", "--allow-empty", "-m",
                     ""}),
              0);
    r.Write("-n1 odd name.txt", "3\n");
    ASSERT_EQ(r.Git({"-c", "user.name=J\xc3\xb8rn", "commit", "-qam", "third"}), 0);

    CStringListW lines;
    ASSERT_EQ(r.wrapper.GetGitCommitsForFileAndBranch(r.Root(), L"-n1 odd name.txt", L"main", lines), 4);
    std::vector<stCommitLogItem> log;
    CGitWrapper::ParseCommitLog(lines, log);
    ASSERT_EQ(log.size(), 3u); // the empty commit did not touch the file
    EXPECT_EQ(log[0].wsCommit_, L"third");
    EXPECT_EQ(log[0].wsCommitter_, L"J\u00f8rn");
    EXPECT_EQ(log[1].wsCommit_, L"starred subject");
    EXPECT_EQ(log[2].wsCommit_, L"first");
    EXPECT_EQ(log[2].wsCommitter_, L"Tess Ter");
    const std::string head = r.Output({"rev-parse", "HEAD"});
    EXPECT_EQ(log[0].wsFullHash_, TestRepo::Wide(head.substr(0, 40)));
    EXPECT_EQ(log[0].wsFullHash_.compare(0, log[0].wsHash_.size(), log[0].wsHash_), 0);
    EXPECT_EQ(log[0].wsDate_, TestRepo::Wide(r.Output({"log", "-1", "--format=%ct"}).substr(0, 10)));

    // A line with an empty subject, and lines that are not the format.
    std::vector<stCommitLogItem> more;
    CGitWrapper::ParseCommitLog({L"h\tab\t1\tn\t", L"", L"lonely"}, more);
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0].wsCommit_, L"");
    EXPECT_EQ(more[0].wsCommitter_, L"n");
    EXPECT_EQ(more[1].wsFullHash_, L"lonely");
}

// The copies of a file at two revisions are all a compare of them puts into the temporary folder: once the
// session that showed them deletes the two names it was given, nothing of them is left, and a pair that could
// not be made leaves nothing either.
TEST(GitHistory, CopiesLeaveNothingBesideThemselves)
{
    TestRepo r;
    r.Write("f.txt", "one\n");
    r.Commit("one");
    r.Write("f.txt", "two\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1); // as a repository scan leaves it
    vdtest::TempDir tmp;
    const vdtest::ScopedEnv tmpEnv("TMPDIR", tmp.path().string());
    const std::wstring file = r.Path("f.txt");
    auto left = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(tmp.path()))
            names.push_back(entry.path().filename().string());
        return names;
    };
    for (int run = 0; run < 3; ++run) {
        std::wstring one, two;
        ASSERT_EQ(r.wrapper.GetGitDiffForFilesAndCommit(r.Root(), file, L"HEAD", GitWorkingTreeRevision(), one, two, -1,
                                                        false, false, false),
                  0);
        EXPECT_EQ(vdtest::readBytes(vdgit::ToBytes(one)), "one\n");
        EXPECT_EQ(vdtest::readBytes(vdgit::ToBytes(two)), "two\n");
        EXPECT_TRUE(one.ends_with(L".txt") && two.ends_with(L".txt"));
        EXPECT_EQ(left().size(), 2u);
        fs::remove(vdgit::ToBytes(one));
        fs::remove(vdgit::ToBytes(two));
        EXPECT_EQ(left(), std::vector<std::string>{}) << "run " << run;
    }
    std::wstring one, two;
    EXPECT_EQ(r.wrapper.GetGitDiffForFilesAndCommit(r.Root(), file, L"HEAD", L"no-such-branch", one, two, -1, false,
                                                    false, false),
              -1);
    EXPECT_EQ(left(), std::vector<std::string>{});
}

TEST(GitHistory, RecentCommitAndCopiesAtTwoRevisions)
{
    TestRepo r;
    r.Write("sub/report.txt", "committed\r\n");
    r.Commit("one");
    r.Write("sub/report.txt", "staged\n");
    ASSERT_EQ(r.Git({"add", "sub/report.txt"}), 0);
    r.Write("sub/report.txt", "on disk\n");
    r.Write("never.txt", "x");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1); // as a repository scan leaves it
    const std::wstring file = r.Path("sub/report.txt");

    std::wstring recent;
    bool uncommitted = false;
    EXPECT_EQ(r.wrapper.FindRecentCommitAndUncommitted(r.Root(), file, recent, uncommitted, true), 0);
    EXPECT_EQ(recent, TestRepo::Wide(r.Output({"rev-parse", "HEAD"}).substr(0, 40)));
    EXPECT_TRUE(uncommitted);
    EXPECT_EQ(r.wrapper.FindRecentCommitAndUncommitted(r.Root(), r.Path("never.txt"), recent, uncommitted, false),
              -1);

    std::wstring one, two;
    ASSERT_EQ(r.wrapper.GetGitDiffForFilesAndCommit(r.Root(), file, GitIndexRevision(), GitWorkingTreeRevision(), one,
                                                    two, -1, false, false, false),
              0);
    EXPECT_EQ(vdtest::readBytes(vdgit::ToBytes(one)), "staged\n");
    EXPECT_EQ(vdtest::readBytes(vdgit::ToBytes(two)), "on disk\n");
    EXPECT_NE(one.find(L"VDX-"), std::wstring::npos);
    EXPECT_TRUE(one.ends_with(L".txt"));

    // Review mode shows the newest commit's bytes as they are; unique folders keep the file's name.
    ASSERT_EQ(r.wrapper.GetGitDiffForFilesAndCommit(r.Root(), file, L"main", L"HEAD", one, two, -1, true, false,
                                                    true),
              0);
    EXPECT_EQ(vdtest::readBytes(vdgit::ToBytes(one)), "committed\r\n");
    EXPECT_TRUE(one.ends_with(L"/report.txt") && two.ends_with(L"/report.txt"));
    EXPECT_NE(one, two);

    ASSERT_EQ(r.wrapper.GetGitDiffForFilesAndCommit(r.Root(), file, L"HEAD", L"HEAD", one, two, -1, false, true,
                                                    false),
              0);
    EXPECT_TRUE(fs::exists(vdgit::ToBytes(one)));
    EXPECT_TRUE(two.empty());

    // A revision that does not hold the file leaves no half-made pair behind.
    r.Write("late.txt", "late\n");
    r.Commit("late");
    ASSERT_EQ(r.Git({"tag", "first", "HEAD~1"}), 0);
    EXPECT_EQ(r.wrapper.GetGitDiffForFilesAndCommit(r.Root(), r.Path("late.txt"), L"HEAD", L"first", one, two, -1,
                                                    false, false, false),
              -1);
    EXPECT_TRUE(one.empty() && two.empty());
    EXPECT_EQ(r.wrapper.GetGitDiffForFilesAndCommit(r.Root(), file, L"--output=x", L"HEAD", one, two, -1, false,
                                                    false, false),
              -1);
    EXPECT_FALSE(fs::exists(r.dir / "x"));

    // One version alone, also of a file the working tree no longer has; none of a path outside the repository.
    ASSERT_EQ(r.Git({"rm", "-q", "late.txt"}), 0);
    r.Commit("gone");
    std::wstring version;
    ASSERT_EQ(r.wrapper.GetGitFileAtCommit(r.Root(), r.Path("late.txt"), L"HEAD~1", version), 0);
    EXPECT_EQ(vdtest::readBytes(vdgit::ToBytes(version)), "late\n");
    EXPECT_TRUE(version.ends_with(L"/late.txt"));
    EXPECT_EQ(r.wrapper.GetGitFileAtCommit(r.Root(), r.Path("late.txt"), L"HEAD", version), -1);
    EXPECT_TRUE(version.empty());
    EXPECT_EQ(r.wrapper.GetGitFileAtCommit(r.Root(), L"/etc/hostname", L"HEAD~1", version), -1);
    EXPECT_EQ(r.wrapper.GetGitFileAtCommit(r.Root(), r.Path("late.txt"), L"--output=y", version), -1);
    EXPECT_FALSE(fs::exists(r.dir / "y"));
}

} // namespace
