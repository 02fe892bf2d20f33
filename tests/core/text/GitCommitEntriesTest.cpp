// The branch and commit lists of a version session's pane bars: which entries the commit combo shows in which
// order, which one a pane starts on, and how git's branch lines become names.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <wx/string.h>

#include "support/GitRepo.h"
#include "support/TempHome.h"
#include "text/GitCommitEntries.h"

namespace {

stCommitLogItem Commit(const std::wstring& hash, const std::wstring& subject)
{
    stCommitLogItem c;
    c.wsFullHash_ = hash + L"0000000000000000000000000000000000";
    c.wsHash_ = hash;
    c.wsCommitter_ = L"Ann Archer";
    c.wsDate_ = L"1700000000";
    c.wsCommit_ = subject;
    return c;
}

// One letter per entry: W working tree, I staged, T branch tip, - separator, C older commit.
std::string Kinds(const vd::GitCommitEntries& e)
{
    std::string kinds;
    for (const vd::GitCommitEntry& entry : e.entries) {
        if (entry.separator)
            kinds += '-';
        else if (entry.record.bWorkingTree_)
            kinds += entry.text == L"Working tree" ? 'W' : 'I';
        else
            kinds += entry.text.rfind(L"Branch tip : ", 0) == 0 ? 'T' : 'C';
    }
    return kinds;
}

TEST(GitCommitEntries, TheCurrentBranchOffersTheWorkingTreeAndStagedVersionAboveItsCommits)
{
    const std::vector<stCommitLogItem> three = {Commit(L"aaa1111", L"third"), Commit(L"bbb2222", L"second"),
                                                Commit(L"ccc3333", L"first")};
    struct Case {
        const char* name;
        std::size_t commits;
        bool current, staged;
        int pane;
        std::string kinds;
        char preferred; // the kind of the entry the pane starts on; 0 for the first entry
    };
    const Case cases[] = {
        {"current branch, pane 1", 3, true, false, 1, "WT-CC", 'T'},
        {"current branch, pane 2", 3, true, false, 2, "WT-CC", 'W'},
        {"staged file, pane 1", 3, true, true, 1, "WIT-CC", 'T'},
        {"staged file, pane 2", 3, true, true, 2, "WIT-CC", 'W'},
        {"another branch", 3, false, true, 2, "T-CC", 0},
        {"a single commit has no separator", 1, false, false, 1, "T", 0},
        {"no commits, no entries", 0, true, true, 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<stCommitLogItem> commits(three.begin(), three.begin() + static_cast<long>(c.commits));
        const vd::GitCommitEntries e = vd::MakeCommitEntries(commits, c.current, c.staged, c.pane, 12);
        EXPECT_EQ(Kinds(e), c.kinds);
        if (c.preferred == 0) {
            EXPECT_EQ(e.preferred, L"");
            continue;
        }
        std::size_t at = 0;
        while (at < e.entries.size() && e.entries[at].text != e.preferred)
            ++at;
        ASSERT_LT(at, e.entries.size());
        EXPECT_EQ(c.kinds[at], c.preferred);
    }
}

TEST(GitCommitEntries, EachEntryTellsItsCommitAndKeepsItsRecord)
{
    const std::vector<stCommitLogItem> commits = {Commit(L"aaa1111", L"third"), Commit(L"bbb2222", L"second")};
    const vd::GitCommitEntries e = vd::MakeCommitEntries(commits, false, false, 1, 7);
    ASSERT_EQ(e.entries.size(), 3u);
    const std::wstring& tip = e.entries[0].text;
    EXPECT_EQ(tip.rfind(L"Branch tip : aaa1111 - ", 0), 0u) << tip;
    EXPECT_NE(tip.find(L" - Ann Archer - third"), std::wstring::npos) << tip;
    EXPECT_EQ(e.entries[0].record.wsFullHash_, commits[0].wsFullHash_);
    // The separator cannot stand for a commit: its record names no commit git knows.
    EXPECT_EQ(e.entries[1].text, std::wstring(7, L'-'));
    EXPECT_EQ(e.entries[1].record.wsFullHash_, e.entries[1].text);
    EXPECT_FALSE(e.entries[1].record.bWorkingTree_);
    EXPECT_EQ(e.entries[2].text.rfind(L"bbb2222 - ", 0), 0u) << e.entries[2].text;
    EXPECT_EQ(e.entries[2].record.wsCommit_, L"second");
    // The stand-ins carry their own text as the revision the version worker names.
    const vd::GitCommitEntries current = vd::MakeCommitEntries(commits, true, true, 2, 7);
    EXPECT_EQ(current.entries[0].record.wsFullHash_, L"Working tree");
    EXPECT_EQ(current.entries[1].record.wsFullHash_, L"Index/staged");
}

TEST(GitCommitEntries, BranchLinesGiveNamesAndTheMarkedOneIsCurrent)
{
    std::wstring active = L"old";
    const std::vector<std::wstring> names =
        vd::BranchNames({L"  feature/x", L"* main", L"", L"  remotes/origin/main", L"   "}, active);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"feature/x", L"main", L"remotes/origin/main"}));
    EXPECT_EQ(active, L"main");
    // Without a marked line the current branch found before stays.
    std::wstring kept = L"main";
    EXPECT_EQ(vd::BranchNames({L"  dev"}, kept), std::vector<std::wstring>{L"dev"});
    EXPECT_EQ(kept, L"main");
    // The mark alone is taken off, whatever the name starts with; the checked-out state that is no branch, as git
    // describes it in any language, is HEAD, and only on the marked line.
    const struct {
        std::wstring line;
        std::vector<std::wstring> names;
        std::wstring active;
    } cases[] = {
        {L"* +fix", {L"+fix"}, L"+fix"},
        {L"+ +fix", {L"+fix"}, L"old"},
        {L"  *star", {L"*star"}, L"old"},
        {L"* (HEAD detached at 1a2b3c4)", {L"HEAD"}, L"HEAD"},
        {L"* \uff08\u5934\u6307\u9488\u5728 1a2b3c4 \u5206\u79bb\uff09", {L"HEAD"}, L"HEAD"},
        {L"* \uff08\u982d\u6307\u6a19\u5728 1a2b3c4 \u5206\u96e2\uff09", {L"HEAD"}, L"HEAD"},
        {L"  (HEAD detached at 1a2b3c4)", {}, L"old"},
        {L"  \uff08\u5934\u6307\u9488\u5728 1a2b3c4 \u5206\u79bb\uff09", {}, L"old"},
    };
    for (const auto& c : cases) {
        std::wstring current = L"old";
        EXPECT_EQ(vd::BranchNames({c.line}, current), c.names) << wxString(c.line).utf8_string();
        EXPECT_EQ(current, c.active) << wxString(c.line).utf8_string();
    }
    // A pane shows the names as listed: each is the revision git is given, a description stands for HEAD.
    for (const auto& [shown, revision] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"+fix", L"+fix"}, {L"main", L"main"}, {L"(no branch, rebasing main)", L"HEAD"},
             {L"\uff08\u5934\u6307\u9488\u5728 1a2b3c4 \u5206\u79bb\uff09", L"HEAD"}, {L"", L""}})
        EXPECT_EQ(vd::RevisionOfCheckedOutBranch(shown), revision) << wxString(shown).utf8_string();
}

// git's own branch listing of repositories in the states users meet: every name the combo gets is one git takes
// back as a revision, and the current one is what the working tree stands on.
TEST(GitCommitEntries, RealBranchListingsGiveNamesGitTakesBack)
{
    using vdtest::Git;
    struct Case {
        const char* what;
        std::function<void(const vdtest::TempDir& up, const vdtest::TempDir& repo)> make;
        std::vector<std::wstring> names;
        std::wstring active;
    };
    const auto commit = [](const vdtest::TempDir& dir, const std::string& file, const std::string& text) {
        dir.write(file, text);
        EXPECT_EQ(Git(dir, {"add", "-A"}), 0);
        EXPECT_EQ(Git(dir, {"commit", "-qm", file}), 0);
    };
    const auto plain = [&](const vdtest::TempDir& repo) {
        EXPECT_EQ(Git(repo, {"init", "-q"}), 0);
        commit(repo, "a.txt", "a\n");
    };
    const std::vector<Case> cases{
        {"names with quotes and non-ASCII letters",
         [&](const vdtest::TempDir&, const vdtest::TempDir& repo) {
             plain(repo);
             EXPECT_EQ(Git(repo, {"branch", "it's\"q\""}), 0);
             EXPECT_EQ(Git(repo, {"branch", "f\xc3\xa9" "ature/\xc3\xb8"}), 0);
         },
         {L"f\u00e9ature/\u00f8", L"it's\"q\"", L"main"}, L"main"},
        {"a clone: the remote's HEAD is a symbolic reference",
         [&](const vdtest::TempDir& up, const vdtest::TempDir& repo) {
             plain(up);
             EXPECT_EQ(Git(up, {"branch", "dev"}), 0);
             EXPECT_EQ(Git(repo.path().parent_path(), {"clone", "-q", up.path().string(), repo.path().string()}),
                       0);
         },
         {L"main", L"remotes/origin/HEAD", L"remotes/origin/dev", L"remotes/origin/main"}, L"main"},
        {"a branch checked out in another work tree",
         [&](const vdtest::TempDir& up, const vdtest::TempDir& repo) {
             plain(repo);
             EXPECT_EQ(Git(repo, {"worktree", "add", "-q", (up / "side").string(), "-b", "side"}), 0);
         },
         {L"main", L"side"}, L"main"},
        {"a detached HEAD",
         [&](const vdtest::TempDir&, const vdtest::TempDir& repo) {
             plain(repo);
             commit(repo, "b.txt", "b\n");
             EXPECT_EQ(Git(repo, {"checkout", "-q", "HEAD~1"}), 0);
         },
         {L"HEAD", L"main"}, L"HEAD"},
        {"a rebase stopped at a conflict",
         [&](const vdtest::TempDir&, const vdtest::TempDir& repo) {
             plain(repo);
             EXPECT_EQ(Git(repo, {"checkout", "-qb", "topic"}), 0);
             commit(repo, "a.txt", "topic\n");
             EXPECT_EQ(Git(repo, {"checkout", "-q", "main"}), 0);
             commit(repo, "a.txt", "main\n");
             EXPECT_NE(Git(repo, {"rebase", "-q", "topic"}), 0);
         },
         {L"HEAD", L"main", L"topic"}, L"HEAD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vdtest::TempHome home;
        vdtest::TempDir up, repo;
        c.make(up, repo);
        std::string out;
        ASSERT_EQ(Git(repo, {"branch", "-a"}, &out), 0);
        std::vector<std::wstring> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(wxString::FromUTF8(line).ToStdWstring());
        std::wstring active = L"before";
        EXPECT_EQ(vd::BranchNames(lines, active), c.names) << out;
        EXPECT_EQ(active, c.active) << out;
        for (const std::wstring& name : c.names)
            EXPECT_EQ(Git(repo, {"rev-parse", "-q", "--verify", "--end-of-options",
                                 std::string(wxString(name).utf8_str())}),
                      0)
                << "git does not know " << wxString(name).utf8_str();
    }
}

TEST(GitCommitEntries, RepositoryPathsCompareAsOneFileWhateverTheirSeparators)
{
    EXPECT_TRUE(vd::SameRepositoryPath(L"dir/f.txt", L"./dir/f.txt"));
    EXPECT_TRUE(vd::SameRepositoryPath(L"dir\\f.txt", L"dir/f.txt"));
    EXPECT_FALSE(vd::SameRepositoryPath(L"dir/f.txt", L"dir/F.txt"));
    EXPECT_FALSE(vd::SameRepositoryPath(L"", L""));
}

} // namespace
