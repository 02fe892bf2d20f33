// The program's diff and merge tool entries written into a test home's Git configuration: read back by
// git itself, the user's other entries unchanged byte for byte, and git starting the tool with its files.
#include <filesystem>

#include <gtest/gtest.h>

#include "git/Ini.h"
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
    EXPECT_NE(written.find("[diff]\n\trenames = copies\n\ttool = veldane\noldtool=sidebyside\n"), std::string::npos);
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

// The tool's entries go into the tool's own sections alone: git's sections for every tool stay as the user
// keeps them (or absent), and the merge tool's exit status is trusted.
TEST(GitToolEntries, GitsOwnSectionsStayTheUsers)
{
    const std::string rows[] = {
        "",
        "[mergetool]\n\tkeepBackup = true\n[difftool]\n\tprompt = yes\n",
        "[mergetool]\n\tkeepBackup\n",
    };
    for (const std::string& before : rows) {
        SCOPED_TRACE(before);
        TestRepo r;
        r.home.home().write(".gitconfig", before);
        const std::string backup = GitConfig(r, "mergetool.keepBackup", "--bool");
        const std::string prompt = GitConfig(r, "difftool.prompt", "--bool");
        r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
        r.wrapper.SetDiffMergeToolVD(L"~", false, true);
        r.wrapper.SetDiffMergeToolVD(L"~", false, false);
        EXPECT_EQ(GlobalConfig(r).substr(0, before.size()), before);
        EXPECT_EQ(GitConfig(r, "mergetool.keepBackup", "--bool"), backup);
        EXPECT_EQ(GitConfig(r, "difftool.prompt", "--bool"), prompt);
        EXPECT_EQ(GitConfig(r, "mergetool.veldane.trustExitCode", "--bool"), "true");
        EXPECT_EQ(GitConfig(r, "difftool.veldane.trustExitCode", "--bool"), "false");
    }
}

// Taking both tools down gives a file that held none of the program's entries back byte for byte, its last
// line with or without a terminator, blank lines at its end, a section the tool key went into, whether the entries
// came and went alone or with the program's switches.
TEST(GitToolEntries, TakenDownTheUsersFileComesBackByteForByte)
{
    struct File {
        std::string before;
        const char* lastKey; // the key of the last line, and its value
        const char* lastValue;
    };
    const File files[] = {
        {"[mergetool]\n\tprompt = false\n[user]\n\tname = Ann\n", "user.name", "Ann"},
        {kUserSections + kTail, "include.path", "~/.gitconfig.local"},
        {"[user]\n\tname = Ann", "user.name", "Ann"},
        {"[user]\n\tname = Ann\n\n", "user.name", "Ann"},
        {"[user]\r\n\tname = Ann\r\n\r\n", "user.name", "Ann"},
        {"[merge]\n\tconflictstyle = diff3\n[user]\n\tname = Ann\n", "user.name", "Ann"},
        {kUserSections + "[include]\n\tpath = ~/.gitconfig.local", "include.path", "~/.gitconfig.local"},
    };
    for (const auto& [before, lastKey, lastValue] : files) {
        for (const bool withSwitches : {false, true}) {
            SCOPED_TRACE(before + (withSwitches ? " (with switches)" : ""));
            TestRepo r;
            r.home.home().write(".gitconfig", before);
            r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
            if (withSwitches) {
                r.wrapper.m_bGitDefMerge = r.wrapper.m_bGitDefDiff = true;
                r.wrapper.SaveGitConfigOptions(false);
                ASSERT_EQ(GitConfig(r, "vd.defdiff"), "yes");
            } else {
                r.wrapper.SetDiffMergeToolVD(L"~", false, true);
                r.wrapper.SetDiffMergeToolVD(L"~", false, false);
            }
            ASSERT_EQ(GitConfig(r, "merge.tool"), "veldane");
            EXPECT_EQ(GitConfig(r, lastKey), lastValue) << "the last line is read as it was";
            if (withSwitches) {
                r.wrapper.SaveGitConfigOptions(true);
            } else {
                r.wrapper.RemDiffMergeToolVD(L"~", true);
                r.wrapper.RemDiffMergeToolVD(L"~", false);
            }
            EXPECT_EQ(GlobalConfig(r), before);
        }
    }
}

// Files kept by hand: blank lines inside the sections we write, a section under several headers, headers in
// other spellings. Git reads the program's entries from them, no section is added where git already has one,
// everything else keeps its bytes, and taking the tool down gives the file back.
TEST(GitToolEntries, HandKeptFilesAreSetWhereGitReads)
{
    const std::string cmd = "'/usr/bin/vdx' -gitdt \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" "
                            "-title2 \"REMOTE\"";
    const std::string quoted = vdgit::QuoteConfigValue(cmd);
    const std::string section = "[difftool \"veldane\"]\nkeepBackup=false\ntrustExitCode=false\nprompt=false\ncmd=" +
                                quoted + "\n";
    struct Row {
        const char* name;
        std::string before;
        std::string after;
        const char* restoredTool; // what diff.tool reads once the tool is taken down
        const char* restored;     // the file then, when not as it was
        const char* otherCmd;     // another tool's command git still reads (difftool.Veldane.cmd), or none
    };
    const Row rows[] = {
        {"blank lines inside the diff section",
         "[user]\n\tname = Ann\n\n\t# work\n\temail = a@b\n\n[diff]\n\trenames = true\n\n\ttool = sidebyside\n\n"
         "[core]\n\teditor = vi\n",
         "[user]\n\tname = Ann\n\n\t# work\n\temail = a@b\n\n[diff]\n\trenames = true\n\n\ttool = veldane\n"
         "oldtool=sidebyside\n\n[core]\n\teditor = vi\n\n" + section,
         "sidebyside", nullptr, nullptr},
        {"the diff section under three headers",
         "[diff]\n\ttool = first\n[Diff]\n\trenames = true\n[user]\n\tname = Ann\n[DIFF]\n\ttool = mytool\n",
         "[diff]\n\ttool = first\n[Diff]\n\trenames = true\n[user]\n\tname = Ann\n[DIFF]\n\ttool = veldane\n"
         "oldtool=mytool\n\n" + section,
         "mytool", nullptr, nullptr},
        {"the tool's section in other spellings, twice",
         "[diff]\n\ttool = veldane\n[DiffTool.Veldane]\n\tcmd = /gone/vdx -gitdt\n\n[difftool\t\"veldane\"]\n"
         "\tprompt = true\n",
         "[diff]\n\ttool = veldane\n[DiffTool.Veldane]\n\tcmd = " + quoted + "\n\n[difftool\t\"veldane\"]\n"
         "\tprompt = false\nkeepBackup=false\ntrustExitCode=false\n",
         "", "", nullptr}, // every entry was ours
        {"a subsection in another case is another tool", "[difftool \"Veldane\"]\n\tcmd = mine\n",
         "[difftool \"Veldane\"]\n\tcmd = mine\n\n[diff]\ntool=veldane\n\n" + section, "",
         nullptr, "mine"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestRepo r;
        r.home.home().write(".gitconfig", row.before);
        r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
        r.wrapper.SetDiffMergeToolVD(L"~", false, false);
        EXPECT_EQ(GlobalConfig(r), row.after);
        EXPECT_EQ(GitConfig(r, "diff.tool"), "veldane");
        std::string all;
        r.Git({"config", "--global", "--get-all", "difftool.veldane.cmd"}, &all);
        EXPECT_EQ(all, cmd + "\n") << "one command, ours";
        EXPECT_EQ(GitConfig(r, "difftool.veldane.prompt", "--bool"), "false");
        if (row.otherCmd) {
            EXPECT_EQ(GitConfig(r, "difftool.Veldane.cmd"), row.otherCmd);
        }

        EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", false), 1);
        EXPECT_EQ(GitConfig(r, "diff.tool"), row.restoredTool);
        EXPECT_EQ(GitConfig(r, "difftool.veldane.cmd"), "");
        EXPECT_EQ(GlobalConfig(r), row.restored ? std::string(row.restored) : row.before)
            << "taken down, the file comes back but for our own entries";
    }
}

// Shapes git reads that a line-by-line reading gets wrong: a value wrapped over two lines, a key on its header's
// line, what follows a value. Git reads our entries with no error, and taking them down gives the bytes back.
TEST(GitToolEntries, WrappedValuesAndKeysOnHeaderLinesComeBack)
{
    struct Row {
        const char* name;
        std::string before;
        const char* tool;  // what diff.tool reads before and after
        std::string after; // the file once taken down: what it was, but a wrapped value we set comes back unwrapped
    };
    const Row rows[] = {
        {"a wrapped diff tool", "[diff]\n\ttool = mi\\\nne\n", "mine", "[diff]\n\ttool = mine\n"},
        {"our command wrapped", "[difftool \"veldane\"]\n\tcmd = /x \\\n\t  --y\n", "", ""},
        {"a key on the header's line", "[diff] tool = mine\n", "mine", "[diff] tool = mine\n"},
        {"a comment after the value", "[diff]\n\ttool = mine ; my tool\n", "mine", "[diff]\n\ttool = mine ; my tool\n"},
        {"blanks after the value", "[diff]\n\ttool = mine   \n[core]\n\teditor = vi\n", "mine",
         "[diff]\n\ttool = mine   \n[core]\n\teditor = vi\n"},
        {"no final newline", "[diff]\n\ttool = mine", "mine", "[diff]\n\ttool = mine"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestRepo r;
        r.home.home().write(".gitconfig", row.before);
        EXPECT_EQ(GitConfig(r, "diff.tool"), row.tool) << "the fixture reads as meant";
        r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
        r.wrapper.SetDiffMergeToolVD(L"~", false, false);
        std::string listed;
        EXPECT_EQ(r.Git({"config", "--global", "--list"}, &listed), 0) << GlobalConfig(r);
        EXPECT_EQ(listed.find("diff.ne"), std::string::npos) << listed;
        EXPECT_EQ(GitConfig(r, "diff.tool"), "veldane");
        EXPECT_EQ(GitConfig(r, "difftool.veldane.cmd").rfind("'/usr/bin/vdx'", 0), 0u) << GlobalConfig(r);
        EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", false), 1);
        EXPECT_EQ(GitConfig(r, "diff.tool"), row.tool);
        EXPECT_EQ(GlobalConfig(r), row.after);
    }
}

// A tool the user chose after ours was set is left chosen when ours is taken down.
TEST(GitToolEntries, RemovalLeavesAToolChosenSince)
{
    TestRepo r;
    r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
    r.wrapper.SetDiffMergeToolVD(L"~", false, false);
    ASSERT_EQ(r.Git({"config", "--global", "diff.tool", "other"}), 0);
    EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", false), 1);
    EXPECT_EQ(GitConfig(r, "diff.tool"), "other");
    EXPECT_EQ(GitConfig(r, "difftool.veldane.cmd"), "");
}

// Sections git appended itself, with no empty line before them, are taken down leaving the line before them
// ended as git left it.
TEST(GitToolEntries, SectionsGitAppendedLeaveTheLineBeforeThemEnded)
{
    TestRepo r;
    r.home.home().write(".gitconfig", "[user]\n\tname = Ann");
    r.wrapper.m_sProgramPath = L"/usr/bin/vdx";
    ASSERT_EQ(r.Git({"config", "--global", "diff.tool", "veldane"}), 0);
    ASSERT_EQ(r.Git({"config", "--global", "difftool.veldane.cmd", "vdx"}), 0);
    const std::string byGit = GlobalConfig(r);
    ASSERT_EQ(byGit.rfind("[user]\n\tname = Ann\n[diff]\n", 0), 0u) << byGit;
    EXPECT_EQ(r.wrapper.RemDiffMergeToolVD(L"~", false), 1);
    EXPECT_EQ(GlobalConfig(r), "[user]\n\tname = Ann\n");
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
                               "\\\"$MERGED\\\" -title1 \\\"LOCAL\\\" -title2 \\\"REMOTE\\\"\"\n");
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

    // git asks before each file unless told not to; -y answers as a user would.
    ASSERT_EQ(r.Git({"difftool", "-y", "--", "a b \"c\".txt"}), 0);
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
