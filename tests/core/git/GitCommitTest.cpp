// Commit, mark resolved and the staged files on real repositories, what the output pane is told, and the
// cache of earlier commit messages.
#include "git/CommitMessageCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

#include "support/GitTestRepo.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "support/ScopedEnv.h"

using vdtest::TestRepo;
namespace fs = std::filesystem;

namespace {

// The words a shell reads in the echoed command's first line, run in `folder`, where a glob would match files:
// each on a line of its own.
std::string ShellWords(const std::wstring& echoed, const fs::path& folder)
{
    const std::wstring prefix = L">> git ";
    EXPECT_EQ(echoed.rfind(prefix, 0), 0u) << vdgit::ToBytes(echoed);
    const std::wstring line = echoed.substr(prefix.size(), echoed.find(L'\n') - prefix.size());
    const vdgit::ProcessResult run =
        vdgit::RunProcess({"/bin/sh", "-c", "printf '%s\\n' " + vdgit::ToBytes(line)}, folder.string(), {});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

// Collects the texts posted for the output pane while it lives.
class OutputCapture {
public:
    OutputCapture()
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& message) {
            if (message.type != vdxWM_SET_OUTPUT_DATA)
                return;
            auto* params = static_cast<stPostMessageParams*>(message.record.GetData());
            const std::lock_guard<std::mutex> lock(m_lock);
            texts.push_back(reinterpret_cast<wxString*>(params->lParam)->ToStdWstring());
        });
    }
    ~OutputCapture() { vd::SetHeadlessReceiver({}); }
    std::vector<std::wstring> texts;

private:
    std::mutex m_lock;
};

// The identity the wrapper's own commits carry (the test home has no configuration).
struct Identity {
    vdtest::ScopedEnv an{"GIT_AUTHOR_NAME", "Tess Ter"}, ae{"GIT_AUTHOR_EMAIL", "t@example.org"},
        cn{"GIT_COMMITTER_NAME", "Tess Ter"}, ce{"GIT_COMMITTER_EMAIL", "t@example.org"};
};

// Both files conflicted by one merge of a branch "theirs" into main.
void ConflictBoth(TestRepo& r, const std::string& one, const std::string& two)
{
    const auto both = [&](const std::string& text) {
        r.Write(one, text);
        r.Write(two, text);
        r.Commit(text);
    };
    both("base\n");
    ASSERT_EQ(r.Git({"checkout", "-qb", "theirs"}), 0);
    both("theirs\n");
    ASSERT_EQ(r.Git({"checkout", "-q", "main"}), 0);
    both("ours\n");
    ASSERT_NE(r.Git({"merge", "-q", "theirs"}), 0);
}

TEST(GitCommit, ResolveThenCommitEverything)
{
    TestRepo r;
    Identity identity;
    r.Write("other.txt", "1\n");
    r.MakeConflict("sub/f \"x\".txt");
    r.Write("sub/f \"x\".txt", "merged\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    OutputCapture output;

    ASSERT_TRUE(r.wrapper.OnGitMarkResolved(r.Path("sub/f \"x\".txt")));
    EXPECT_EQ(r.Output({"diff", "--cached", "--name-only", "-z"}), std::string("sub/f \"x\".txt") + '\0');
    EXPECT_EQ(r.Output({"ls-files", "-u"}), ""); // no unmerged stages left
    CStringListW staged;
    EXPECT_EQ(r.wrapper.GetStagedFiles(staged, r.Root()), 2);
    EXPECT_EQ(staged, (CStringListW{L"sub/f \"x\".txt", L""}));

    r.Write("other.txt", "2\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    ASSERT_TRUE(r.wrapper.OnGitCommitMessage(r.Root(), L"Merge \"theirs\"\nsecond line\tend", true, false, L""));
    EXPECT_EQ(r.Output({"log", "-1", "--format=%s"}), "Merge 'theirs' second line end\n");
    EXPECT_EQ(r.Output({"status", "--porcelain"}), "");
    ASSERT_FALSE(output.texts.empty());
    EXPECT_EQ(output.texts.back().rfind(L">> git commit --all '--message=Merge '\\''theirs'\\'' second line end'\n", 0),
              0u)
        << output.texts.back();
    EXPECT_EQ(r.wrapper.GetStagedFiles(staged, r.Root()), 1);
}

TEST(GitCommit, CommitOfOneFileAndRefusals)
{
    TestRepo r;
    Identity identity;
    // A name a shell would split, glob, expand or end a quote in.
    const std::string b = "-b (1) it's $HOME *.txt";
    r.Write("a.txt", "1\n");
    r.Write(b, "1\n");
    r.Commit("one");
    r.Write("a.txt", "2\n");
    r.Write(b, "2\n");
    ASSERT_EQ(r.Git({"add", "-A"}), 0);
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    OutputCapture output;
    ASSERT_TRUE(r.wrapper.OnGitCommitMessage(r.Path(b), L"only b", false, false, L""));
    EXPECT_EQ(r.Output({"-c", "core.quotePath=false", "show", "--name-only", "--format=", "HEAD"}), b + "\n");
    EXPECT_EQ(r.Output({"status", "--porcelain"}), "M  a.txt\n");
    // The echoed command line names the file as the user knows it, in a form a shell takes as it stands.
    ASSERT_FALSE(output.texts.empty());
    EXPECT_EQ(ShellWords(output.texts.back(), r.dir.path()), "commit\n--message=only b\n--\n" + b + "\n");
    EXPECT_EQ(output.texts.back().find(L"literal"), std::wstring::npos) << vdgit::ToBytes(output.texts.back());

    EXPECT_FALSE(r.wrapper.OnGitCommitMessage(r.Path("a.txt"), L" \n\t", false, false, L""));
    EXPECT_FALSE(r.wrapper.OnGitCommitMessage(L"/not/a/repository/x", L"m", true, false, L""));
    r.wrapper.m_bGit = false;
    EXPECT_FALSE(r.wrapper.OnGitCommitMessage(r.Path("a.txt"), L"m", false, false, L""));
    EXPECT_FALSE(r.wrapper.OnGitMarkResolved(r.Path("a.txt")));
    r.wrapper.m_bGit = true;
    // A failing commit tells git's errors.
    ASSERT_EQ(r.Git({"commit", "-qm", "rest"}), 0);
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    EXPECT_FALSE(r.wrapper.OnGitCommitMessage(r.Root(), L"nothing to commit", true, false, L""));
    ASSERT_FALSE(output.texts.empty());
    EXPECT_NE(output.texts.back().find(L"--message=nothing to commit"), std::wstring::npos);
}

// A file's name is taken as that name, never as a pattern: marking "*.txt" resolved stages that file alone, and
// another conflicted file stays unmerged; its recent commit is its own.
TEST(GitCommit, NamesWithPatternCharactersNameOneFile)
{
    TestRepo r;
    Identity identity;
    ConflictBoth(r, "*.txt", "b.txt");
    ASSERT_EQ(r.Output({"diff", "--name-only", "--diff-filter=U"}), "*.txt\nb.txt\n");
    r.Write("*.txt", "merged\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    ASSERT_TRUE(r.wrapper.OnGitMarkResolved(r.Path("*.txt")));
    EXPECT_EQ(r.Output({"diff", "--name-only", "--diff-filter=U"}), "b.txt\n");
    std::wstring reason;
    EXPECT_FALSE(r.wrapper.CompleteMerge(r.Root(), reason)) << "b.txt still has its conflict";

    // The recent commit of "*.txt" is its own, not the later one of another text file.
    TestRepo s;
    s.Write("*.txt", "1\n");
    s.Commit("star");
    const std::string star = s.Output({"rev-parse", "HEAD"}).substr(0, 40);
    s.Write("a.txt", "1\n");
    s.Commit("later");
    std::wstring recent;
    bool uncommitted = true;
    EXPECT_EQ(s.wrapper.FindRecentCommitAndUncommitted(s.Root(), s.Path("*.txt"), recent, uncommitted, false), 0);
    EXPECT_EQ(recent, TestRepo::Wide(star));
    EXPECT_FALSE(uncommitted);
}

// The user's hooks read patterns as git reads them for the user: a pre-commit hook that refuses conflict
// markers in the staged '*.txt' files still finds them when the program commits, one file or all.
TEST(GitCommit, HooksStillMatchPatterns)
{
    TestRepo r;
    Identity identity;
    r.Write("sub/a.txt", "1\n");
    r.Commit("one");
    const fs::path hook = r.dir.write(".git/hooks/pre-commit",
                                      "#!/bin/sh\n"
                                      "for f in $(git diff --cached --name-only -- '*.txt'); do\n"
                                      "  grep -q '^<<<<<<< ' \"$f\" && { echo \"$f: conflict markers\" >&2; exit 1; }\n"
                                      "done\n"
                                      "exit 0\n");
    fs::permissions(hook, fs::perms::owner_all, fs::perm_options::add);
    const std::string head = r.Output({"rev-parse", "HEAD"});
    r.Write("sub/a.txt", "<<<<<<< ours\n2\n=======\n3\n>>>>>>> theirs\n");
    ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
    OutputCapture output;

    EXPECT_FALSE(r.wrapper.OnGitCommitMessage(r.Path("sub/a.txt"), L"one file", false, false, L""));
    ASSERT_FALSE(output.texts.empty());
    EXPECT_NE(output.texts.back().find(L"sub/a.txt: conflict markers"), std::wstring::npos) << output.texts.back();
    EXPECT_FALSE(r.wrapper.OnGitCommitMessage(r.Root(), L"all", true, false, L""));
    EXPECT_EQ(r.Output({"rev-parse", "HEAD"}), head);

    r.Write("sub/a.txt", "2\n");
    EXPECT_TRUE(r.wrapper.OnGitCommitMessage(r.Path("sub/a.txt"), L"clean", false, false, L""));
    EXPECT_EQ(r.Output({"log", "-1", "--format=%s"}), "clean\n");
}

// Pathspec settings of the user's environment (case-blind, glob, literal) leave every call that names a file working:
// mark resolved, the merge's completion, the commit of one file, its log and status.
TEST(GitCommit, UsersPathspecSettingsStillRun)
{
    for (const char* setting : {"GIT_ICASE_PATHSPECS", "GIT_GLOB_PATHSPECS", "GIT_LITERAL_PATHSPECS"}) {
        SCOPED_TRACE(setting);
        TestRepo r;
        Identity identity;
        const vdtest::ScopedEnv env(setting, "1");
        r.MakeConflict("a.txt");
        r.Write("a.txt", "merged\n");
        ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
        ASSERT_TRUE(r.wrapper.OnGitMarkResolved(r.Path("a.txt")));
        EXPECT_EQ(r.Output({"ls-files", "-u"}), "");
        std::wstring reason;
        ASSERT_TRUE(r.wrapper.CompleteMerge(r.Root(), reason)) << reason;

        r.Write("a.txt", "later\n");
        r.Write("b.txt", "staged, not committed\n");
        ASSERT_EQ(r.Git({"add", "b.txt"}), 0);
        ASSERT_TRUE(r.wrapper.OnGitCommitMessage(r.Path("a.txt"), L"later", false, false, L""));
        EXPECT_EQ(r.Output({"show", "--name-only", "--format=%s", "HEAD"}), "later\n\na.txt\n");
        CStringListW lines;
        ASSERT_GT(r.wrapper.GetGitCommitsForFileAndBranch(r.Root(), L"a.txt", L"main", lines), 0);
        std::vector<stCommitLogItem> log;
        CGitWrapper::ParseCommitLog(lines, log);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].wsCommit_, L"later");

        r.Write("a.txt", "changed again\n");
        std::wstring recent;
        bool uncommitted = false;
        EXPECT_EQ(r.wrapper.FindRecentCommitAndUncommitted(r.Root(), r.Path("a.txt"), recent, uncommitted, false), 0);
        EXPECT_EQ(recent, TestRepo::Wide(r.Output({"rev-parse", "HEAD"}).substr(0, 40)));
        EXPECT_TRUE(uncommitted);
    }
}

// With the user's case-blind path setting, a file's name still names that file alone: marking b.txt resolved
// leaves B.TXT in conflict, a commit of a.txt leaves the staged A.TXT, and c.txt's recent commit is its own.
TEST(GitCommit, ACaseBlindSettingStillNamesOneFile)
{
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, const char*>> settings;
    };
    const Row rows[] = {
        {"no setting", {}},
        {"case-blind", {{"GIT_ICASE_PATHSPECS", "1"}}},
        {"case-blind as git's yes", {{"GIT_ICASE_PATHSPECS", "Yes"}}},
        {"case-blind and literal", {{"GIT_ICASE_PATHSPECS", "1"}, {"GIT_LITERAL_PATHSPECS", "1"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestRepo r;
        Identity identity;
        std::vector<std::unique_ptr<vdtest::ScopedEnv>> env;
        for (const auto& [name, value] : row.settings)
            env.push_back(std::make_unique<vdtest::ScopedEnv>(name, value));
        ConflictBoth(r, "b.txt", "B.TXT");
        r.Write("b.txt", "merged\n");
        ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
        ASSERT_TRUE(r.wrapper.OnGitMarkResolved(r.Path("b.txt")));
        EXPECT_EQ(r.Output({"-c", "core.quotePath=false", "ls-files", "-u", "--format=%(path)"}),
                  "B.TXT\nB.TXT\nB.TXT\n");

        TestRepo s;
        s.Write("a.txt", "1\n");
        s.Write("c.txt", "1\n");
        s.Commit("one");
        const std::string one = s.Output({"rev-parse", "HEAD"}).substr(0, 40);
        s.Write("C.TXT", "later\n");
        s.Commit("later");
        s.Write("a.txt", "2\n");
        s.Write("A.TXT", "staged\n");
        ASSERT_EQ(s.Git({"add", "-A"}), 0);
        ASSERT_EQ(s.wrapper.InvokeGitStatus(s.Root(), nullptr), 1);
        ASSERT_TRUE(s.wrapper.OnGitCommitMessage(s.Path("a.txt"), L"only a", false, false, L""));
        EXPECT_EQ(s.Output({"show", "--name-only", "--format=", "HEAD"}), "a.txt\n");
        EXPECT_EQ(s.Output({"status", "--porcelain"}), "A  A.TXT\n");
        std::wstring recent;
        bool uncommitted = true;
        EXPECT_EQ(s.wrapper.FindRecentCommitAndUncommitted(s.Root(), s.Path("c.txt"), recent, uncommitted, false), 0);
        EXPECT_EQ(recent, TestRepo::Wide(one));
        EXPECT_FALSE(uncommitted);
    }
}

// A commit's hooks inherit its environment: they see the user's case-blind setting as it is, unless the commit
// could not name its file alone under it (an A.TXT beside a.txt), where paths match in their own case for all.
TEST(GitCommit, ACommitsHooksSeeTheUsersCaseBlindSetting)
{
    Identity identity;
    vdtest::ScopedEnv caseBlind("GIT_ICASE_PATHSPECS", "1");
    const struct {
        const char* name;
        const char* twin; // another file the case-blind path would name, staged too
        const char* hookSees;
        const char* left;
    } rows[] = {
        {"no other-case file", nullptr, "1", "M  c.txt\n"},
        {"A.TXT beside a.txt", "A.TXT", "0", "A  A.TXT\nM  c.txt\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestRepo r;
        r.Write("a.txt", "1\n");
        r.Write("c.txt", "1\n");
        r.Commit("one");
        vdtest::TempDir seen;
        r.Write(".git/hooks/pre-commit",
                "#!/bin/sh\nprintf '%s' \"$GIT_ICASE_PATHSPECS\" > \"" + (seen / "setting").string() + "\"\n");
        fs::permissions(r.dir / ".git/hooks/pre-commit", fs::perms::owner_all);
        r.Write("a.txt", "2\n");
        r.Write("c.txt", "2\n");
        if (row.twin)
            r.Write(row.twin, "staged\n");
        ASSERT_EQ(r.Git({"add", "-A"}), 0);
        ASSERT_EQ(r.wrapper.InvokeGitStatus(r.Root(), nullptr), 1);
        ASSERT_TRUE(r.wrapper.OnGitCommitMessage(r.Path("a.txt"), L"only a", false, false, L""));
        EXPECT_EQ(r.Output({"show", "--name-only", "--format=", "HEAD"}), "a.txt\n");
        EXPECT_EQ(r.Output({"status", "--porcelain"}), row.left);
        std::ifstream in(seen / "setting", std::ios::binary);
        ASSERT_TRUE(in.is_open()) << "the hook ran";
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), row.hookSees);
    }
}

TEST(CommitMessageCache, SingleLinesOldestFirstNoTwins)
{
    vdtest::TempDir dir;
    const std::wstring path = TestRepo::Wide((dir / "Veldane.gcm").string());
    EXPECT_TRUE(vdgit::ReadCommitMessages(path).empty());
    EXPECT_TRUE(vdgit::AppendCommitMessage(path, L"first \"one\"\nline", {}));
    EXPECT_TRUE(vdgit::AppendCommitMessage(path, L"second \u00e9", vdgit::ReadCommitMessages(path)));
    EXPECT_FALSE(vdgit::AppendCommitMessage(path, L"SECOND \u00c9", vdgit::ReadCommitMessages(path)));
    EXPECT_FALSE(vdgit::AppendCommitMessage(path, L"", {}));
    EXPECT_EQ(vdgit::ReadCommitMessages(path), (CStringListW{L"first 'one' line", L"second \u00e9"}));
    const std::string bytes = vdtest::readBytes(dir / "Veldane.gcm");
    EXPECT_EQ(bytes.size(), (16 + 1 + 8) * 4u); // 4-byte units, one line feed between, none after
    EXPECT_TRUE(vdgit::ClearCommitMessages(path));
    EXPECT_TRUE(vdgit::AppendCommitMessage(path, L"again", {}));
    EXPECT_EQ(vdtest::readBytes(dir / "Veldane.gcm").size(), 5 * 4u);

    // Carriage returns and empty lines are read past; a last partial unit is not read.
    std::u32string units = U"a\r\n\nb\n";
    std::string raw(reinterpret_cast<const char*>(units.data()), units.size() * 4);
    raw += "xy";
    dir.write("raw.gcm", raw);
    EXPECT_EQ(vdgit::ReadCommitMessages(TestRepo::Wide((dir / "raw.gcm").string())), (CStringListW{L"a", L"b"}));
}

} // namespace
