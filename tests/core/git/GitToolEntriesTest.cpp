// The program's diff and merge tool entries written into a test home's Git configuration: read back by
// git itself, the user's other entries unchanged byte for byte, and git starting the tool with its files.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/GitTestRepo.h"

namespace fs = std::filesystem;
using vdtest::TestRepo;

namespace {

// A configuration as users keep them: comments, tabs, inline comments, a flag, repeated keys, includes.
const std::string kUserSections = "# my settings\n"
                                  "[user]\n\tname = Ann Example\n\temail = ann@example.org\n"
                                  "[core]\n\teditor = vim   ; the one true editor\n\tfsmonitor\n"
                                  "[alias]\n\tlg = log --graph \"--format=%h %s\"\n"
                                  "[remote \"origin\"]\n\turl = /srv/r.git\n"
                                  "\tfetch = +refs/heads/*:refs/remotes/origin/*\n\tfetch = +refs/tags/*:refs/tags/*\n";
const std::string kDiffSection = "[diff]\n\trenames = copies\n\ttool = sidebyside\n";
const std::string kTail = "[include]\n\tpath = ~/.gitconfig.local\n";

std::string GlobalConfig(const TestRepo& r)
{
    return vdtest::readBytes(r.home.home() / ".gitconfig");
}

std::string GitConfig(const TestRepo& r, const std::string& key, const char* type = "--no-type")
{
    std::string out;
    r.Git({"config", "--global", type, "--get", key}, &out);
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

TEST(GitToolEntries, WrittenReadBackAndRemovedLeavingTheRestAlone)
{
    TestRepo r;
    const std::string original = kUserSections + kDiffSection + kTail;
    r.home.home().write(".gitconfig", original);
    r.wrapper.m_sProgramPath = L"/opt/my tools/it's vdx";

    r.wrapper.SetDiffMergeToolVD(L"~", false, false);
    const std::string written = GlobalConfig(r);
    EXPECT_EQ(GitConfig(r, "diff.tool"), "veldane");
    EXPECT_EQ(GitConfig(r, "diff.oldtool"), "sidebyside");
    EXPECT_EQ(GitConfig(r, "diff.renames"), "copies");
    EXPECT_EQ(GitConfig(r, "difftool.veldane.prompt"), "false");
    EXPECT_EQ(GitConfig(r, "difftool.veldane.keepBackup"), "false");
    EXPECT_EQ(GitConfig(r, "difftool.veldane.cmd"),
              "'/opt/my tools/it'\\''s vdx' -gitdt \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" "
              "-title2 \"REMOTE\"");
    // Everything before the tool's section is the user's text; the include still comes after it.
    EXPECT_EQ(written.substr(0, kUserSections.size()), kUserSections);
    EXPECT_NE(written.find("\n" + kTail), std::string::npos);
    EXPECT_NE(written.find("[diff]\n\trenames = copies\ntool=veldane\noldtool=sidebyside\n"), std::string::npos);
    EXPECT_EQ(GitConfig(r, "user.name"), "Ann Example");
    EXPECT_EQ(GitConfig(r, "core.fsmonitor", "--bool"), "true");

    // A second time finds nothing to change: the file is not written again.
    const auto stamp = fs::last_write_time(r.home.home() / ".gitconfig");
    r.wrapper.SetDiffMergeToolVD(L"~", false, false);
    EXPECT_EQ(GlobalConfig(r), written);
    EXPECT_EQ(fs::last_write_time(r.home.home() / ".gitconfig"), stamp);
    EXPECT_EQ(r.wrapper.IsGitDiffMergeSet(L"~", false), 1);
    EXPECT_EQ(r.wrapper.IsGitDiffMergeSet(L"~", true), 0);
    r.wrapper.SetDiffMergeToolVD(L"~", true, true);
    EXPECT_EQ(GitConfig(r, "merge.tool"), "veldane"); // no merge tool before: set
    r.wrapper.SetDiffMergeToolVD(L"~", true, false);
    EXPECT_EQ(GitConfig(r, "diff.oldtool"), "sidebyside"); // only if not set: untouched

    EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", true), 1);
    EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", false), 1);
    const std::string removed = GlobalConfig(r);
    EXPECT_EQ(GitConfig(r, "diff.tool"), "sidebyside");
    EXPECT_EQ(GitConfig(r, "diff.oldtool"), "");
    EXPECT_EQ(removed.find("veldane"), std::string::npos);
    EXPECT_EQ(removed.find("[merge]"), std::string::npos); // emptied, so gone
    EXPECT_EQ(removed.substr(0, kUserSections.size()), kUserSections);
    EXPECT_NE(removed.find("\n" + kTail), std::string::npos);
}

TEST(GitToolEntries, TheCleanUpRemovesOnlyEntriesWhoseOptionIsOff)
{
    TestRepo r;
    r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
    r.wrapper.SetDiffMergeToolVD(L"~", false, false);
    r.wrapper.SetDiffMergeToolVD(L"~", false, true);
    const std::string both = GlobalConfig(r);

    r.wrapper.m_bGitUseGlobalConfig = 0; // not the program's to change
    r.wrapper.UpdateRepositories();
    EXPECT_EQ(GlobalConfig(r), both);
    r.wrapper.m_bGitUseGlobalConfig = 1;
    r.wrapper.m_bGitDefDiff = r.wrapper.m_bGitDefMerge = true;
    r.wrapper.UpdateRepositories();
    EXPECT_EQ(GlobalConfig(r), both);

    r.wrapper.m_bGitDefMerge = false;
    r.wrapper.UpdateRepositories();
    EXPECT_EQ(GitConfig(r, "merge.tool"), "");
    EXPECT_EQ(GitConfig(r, "diff.tool"), "veldane");
}

// git takes the tool's choices from its own sections: no ".orig" backup of a merge, no question before a diff,
// the merge tool's exit status trusted. A key the user set stays as the user set it, for every tool, and taking
// the tool down takes back only the keys the program added.
TEST(GitToolEntries, GitHearsTheToolsChoicesWithoutLosingTheUsersOwn)
{
    struct Row {
        const char* name;
        std::string before;           // the user's own lines
        const char* backup, *prompt;  // what git reads with the tool set, then after it is taken down
        const char* backupAfter, *promptAfter;
    };
    const Row rows[] = {
        {"nothing set", "", "false", "false", "", ""},
        {"the user's own opposite choices", "[mergetool]\n\tkeepBackup = true\n[difftool]\n\tprompt = yes\n", "true",
         "true", "true", "true"},
        {"the user's own same choices", "[mergetool]\n\tkeepBackup = false\n[difftool]\n\tprompt = false\n", "false",
         "false", "false", "false"},
        {"a bare key, which git reads as true", "[mergetool]\n\tkeepBackup\n", "true", "false", "true", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestRepo r;
        r.home.home().write(".gitconfig", row.before);
        r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
        r.wrapper.SetDiffMergeToolVD(L"~", false, true);
        r.wrapper.SetDiffMergeToolVD(L"~", false, false);
        EXPECT_EQ(GitConfig(r, "mergetool.keepBackup", "--bool"), row.backup);
        EXPECT_EQ(GitConfig(r, "difftool.prompt", "--bool"), row.prompt);
        EXPECT_EQ(GitConfig(r, "mergetool.veldane.trustExitCode", "--bool"), "true");
        EXPECT_EQ(GitConfig(r, "difftool.veldane.trustExitCode", "--bool"), "false");
        // Written once: a second time changes nothing.
        const std::string written = GlobalConfig(r);
        r.wrapper.SetDiffMergeToolVD(L"~", false, true);
        r.wrapper.SetDiffMergeToolVD(L"~", false, false);
        EXPECT_EQ(GlobalConfig(r), written);

        EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", true), 1);
        EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", false), 1);
        EXPECT_EQ(GitConfig(r, "mergetool.keepBackup", "--bool"), row.backupAfter);
        EXPECT_EQ(GitConfig(r, "difftool.prompt", "--bool"), row.promptAfter);
        if (row.before.empty()) {
            EXPECT_EQ(GlobalConfig(r), "") << "nothing of the program's is left";
        }
    }
}

TEST(GitToolEntries, MissingConfigurationAndRepositoryFiles)
{
    TestRepo r;
    r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
    EXPECT_EQ(r.wrapper.SaveGitGlobOpt(L"VD", L"defdiff", L"", true), 1);
    EXPECT_FALSE(fs::exists(r.home.home() / ".gitconfig"));
    r.wrapper.SetDiffMergeToolVD(L"~", false, false);
    EXPECT_EQ(GlobalConfig(r), "[diff]\ntool=veldane\n\n[difftool \"veldane\"]\nkeepBackup=false\ntrustExitCode=false\n"
                               "prompt=false\ncmd=\"'/usr/bin/vdx' -gitdt \\\"$LOCAL\\\" \\\"$REMOTE\\\" \\\"$BASE\\\" "
                               "\\\"$MERGED\\\" -title1 \\\"LOCAL\\\" -title2 \\\"REMOTE\\\"\"\n"
                               "addedKey=difftool.prompt\n\n[difftool]\nprompt=false\n");
    // A repository's own file, named with trailing slashes; a folder without ".git" is left alone.
    r.wrapper.SetDiffMergeToolVD(r.Root() + L"//", false, true);
    std::string local;
    r.Git({"config", "--local", "--get", "merge.tool"}, &local);
    EXPECT_EQ(local, "veldane\n");
    vdtest::TempDir plain;
    r.wrapper.SetDiffMergeToolVD(TestRepo::Wide(plain.path().string()), false, true);
    EXPECT_TRUE(vdtest::Tree(plain.path()).empty());
    EXPECT_EQ(r.wrapper.IsGitDiffMergeSet(TestRepo::Wide(plain.path().string()), true), 0);

    // The program's own switches: "yes" while on, the key gone when off.
    r.wrapper.m_bGitDefDiff = true;
    r.wrapper.SaveGitConfigOptions(false);
    EXPECT_EQ(GitConfig(r, "vd.defdiff"), "yes");
    EXPECT_EQ(r.wrapper.LoadGitGlobOpt(L"VD", L"defdiff"), L"yes");
    r.wrapper.SaveGitConfigOptions(true);
    EXPECT_FALSE(r.wrapper.m_bGitDefDiff);
    EXPECT_EQ(GitConfig(r, "vd.defdiff"), "");
    EXPECT_EQ(GitConfig(r, "diff.tool"), "");
}

TEST(GitToolEntries, GitStartsTheToolWithEachFileWhole)
{
    TestRepo r;
    r.Write("a b \"c\".txt", "one\n");
    r.Commit("one");
    r.Write("a b \"c\".txt", "two\n");
    vdtest::TempDir bin;
    const fs::path tool = bin / "stand in's tool";
    const fs::path record = bin / "args";
    bin.write("stand in's tool", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.string() +
                                     "'\n");
    fs::permissions(tool, fs::perms::owner_all);
    r.wrapper.m_sProgramPath = TestRepo::Wide(tool.string());
    r.wrapper.SetDiffMergeToolVD(L"~", false, false);

    // git asks nothing before it starts the tool (a question would go unanswered here, and the tool unstarted).
    ASSERT_EQ(r.Git({"difftool", "--", "a b \"c\".txt"}), 0);
    const std::string args = vdtest::readBytes(record);
    std::vector<std::string> lines;
    for (std::size_t at = 0, nl; (nl = args.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(args.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 9u) << args;
    EXPECT_EQ(lines[0], "-gitdt");
    EXPECT_EQ(lines[2], "a b \"c\".txt"); // the work tree's file as git names it
    EXPECT_EQ(lines[4], "a b \"c\".txt");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
              (std::vector<std::string>{"-title1", "LOCAL", "-title2", "REMOTE"}));
}

} // namespace
