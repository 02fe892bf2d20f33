// The Git options between the settings store and the user's Git configuration, and the first run.
#include <filesystem>

#include <gtest/gtest.h>

#include "git/GitProcess.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "git/Ini.h"
#include "support/ConfigHome.h"
#include "support/GitRepo.h"
#include "support/ScopedEnv.h"

namespace {

class GitOptions : public vdtest::ConfigHome {
protected:
    std::string GitConfig(const std::string& key)
    {
        std::string out = vdgit::RunProcess({"git", "config", "--global", "--get", key}, "", {}).out;
        if (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }
    std::string GlobalFile() { return vdtest::readBytes(home_ / ".gitconfig"); }
};

TEST_F(GitOptions, FirstRunIsDueOnceWhenGitIsFound)
{
    home_.write(".gitconfig", "[user]\n\tname = Ann Example\n\temail = ann@example.org\n");
    CGitWrapper git;
    git.LoadGitOptions(true);
    EXPECT_EQ(git.GitFolder(), L"/usr/bin");
    EXPECT_TRUE(git.m_bGitFirstDetect);
    EXPECT_EQ(git.m_sGitName, L"Ann Example");
    EXPECT_EQ(git.m_sGitEmail, L"ann@example.org");
    ASSERT_FALSE(Config().FoundGitPaths().empty());
    EXPECT_FALSE(git.PrepareFirstGitRun(false)); // no windows: nothing asked
    ASSERT_TRUE(git.PrepareFirstGitRun(true));
    EXPECT_FALSE(git.PrepareFirstGitRun(true)); // once per run
    EXPECT_FALSE(Config().GitPathFirstRun());

    Restart();
    CGitWrapper later;
    later.LoadGitOptions(true);
    EXPECT_FALSE(later.m_bGitFirstDetect);
    EXPECT_TRUE(later.GitFolder().empty()); // not searched again
}

TEST_F(GitOptions, YesWritesTheIdentityAndTheToolEntries)
{
    CGitWrapper git;
    git.m_sProgramPath = L"/usr/bin/vdx";
    git.LoadGitOptions(true);
    ASSERT_TRUE(git.PrepareFirstGitRun(true));
    EXPECT_TRUE(git.m_sGitName.empty()); // nothing configured to detect
    std::wstring report;
    bool existing = true;
    git.FinishFirstGitRun(true, L"New \"Name\"", L"-new@example.org", true, true, report, existing);
    EXPECT_FALSE(existing);
    EXPECT_TRUE(git.m_bGit);
    EXPECT_TRUE(git.m_bRunInitialScanning);
    EXPECT_EQ(GitConfig("user.name"), "New \"Name\"");
    EXPECT_EQ(GitConfig("user.email"), "-new@example.org");
    EXPECT_EQ(GitConfig("diff.tool"), "veldane");
    EXPECT_EQ(GitConfig("merge.tool"), "veldane");
    EXPECT_EQ(GitConfig("vd.defdiff"), "yes");
    EXPECT_EQ(GitConfig("vd.defdiffmerge"), "yes");

    vdConfig& stored = Restart();
    EXPECT_TRUE(stored.Git());
    EXPECT_EQ(stored.GitName(), L"New \"Name\"");
    CGitWrapper again;
    again.m_sProgramPath = L"/usr/bin/vdx";
    again.LoadGitOptions(true);
    EXPECT_TRUE(again.m_bGitDefMerge && again.m_bGitDefDiff);
    EXPECT_EQ(again.m_bNewGitDefDiffMergeDetectionLogic, 1);

    // Yes with the detected name kept: nothing rewritten, an existing user.
    again.FinishFirstGitRun(true, again.m_sGitName, L"", false, false, report, existing);
    EXPECT_TRUE(existing);
    EXPECT_EQ(GitConfig("diff.tool"), ""); // both tools switched off: entries taken down
    EXPECT_EQ(GitConfig("vd.defdiff"), "");
    EXPECT_EQ(GitConfig("user.name"), "New \"Name\"");
}

// No, whatever the tool boxes say, writes no Git configuration: none is made where there was none.
TEST_F(GitOptions, NoLeavesGitOffAndGitsConfigurationAlone)
{
    CGitWrapper git;
    git.m_sProgramPath = L"/usr/bin/vdx";
    std::wstring report;
    bool existing = true;
    git.FinishFirstGitRun(false, L"ignored", L"", true, true, report, existing);
    EXPECT_FALSE(git.m_bGit);
    EXPECT_FALSE(existing);
    EXPECT_FALSE(std::filesystem::exists(home_ / ".gitconfig"));
    EXPECT_FALSE(Config().GitDefDiff());
    EXPECT_FALSE(Config().GitDefMerge());
}

// A No on a configuration of the user's own leaves it byte for byte, whatever the boxes say: at the answer, when
// the program ends and at the next start. The tool options follow the entries an earlier install left there, tool
// by tool; the identity typed is never written. Entries made by hand, a "VD" key the tool has changed since, and
// an earlier install's command at another path are not "corrected" either.
TEST_F(GitOptions, NoKeepsTheUsersConfigurationAndAnEarlierInstallsEntries)
{
    const std::string user = "[user]\n\tname = Ann Example\n";
    struct Row {
        const char* name;
        bool earlierDiff, earlierMerge; // the tools entered for the program, as the store is to keep them
        bool diffBox, mergeBox;
        const char* file = nullptr; // the whole file instead of the earlier install's entries
    };
    const Row rows[] = {
        {"both entered, both boxes ticked", true, true, true, true},
        {"both entered, the merge box cleared", true, true, true, false},
        {"both entered, both boxes cleared", true, true, false, false},
        {"the diff tool entered alone, both boxes ticked", true, false, true, true},
        {"none entered, both boxes ticked", false, false, true, true},
        {"the program entered by hand", false, true, true, true,
         "[merge]\n\ttool = veldane\n[mergetool \"veldane\"]\n\tcmd = /my/wrap \"$MERGED\"\n"},
        {"the diff tool changed since", false, false, true, true, "[diff]\n\ttool = meld\n[VD]\n\tdefdiff = yes\n"},
        {"an earlier install at another path", false, true, true, true,
         "[merge]\n\ttool = veldane\n[mergetool \"veldane\"]\n\tcmd = '/opt/old/vdx' -gitm \"$LOCAL\" \"$REMOTE\" "
         "\"$BASE\" \"$MERGED\"\n\tkeepBackup = false\n\ttrustExitCode = true\n\tprompt = false\n[VD]\n"
         "\tdefdiffmerge = yes\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A home of the row's own: a fresh store and Git configuration.
        vdtest::TempDir home;
        vdtest::ScopedEnv homeEnv("HOME", home.path().string());
        vdConfig::Cleanup();
        vdConfig::SetupPaths("", "");
        const auto globalFile = [&] { return vdtest::readBytes(home / ".gitconfig"); };
        home.write(".gitconfig", row.file ? row.file : user);
        if (!row.file) {
            CGitWrapper earlier;
            earlier.m_sProgramPath = L"/usr/bin/vdx";
            earlier.m_bGitDefDiff = row.earlierDiff;
            earlier.m_bGitDefMerge = row.earlierMerge;
            earlier.SaveGitConfigOptions(false);
        }
        const std::string before = globalFile();
        CGitWrapper git;
        git.m_sProgramPath = L"/usr/bin/vdx";
        git.LoadGitOptions(true);
        std::wstring report;
        bool existing = true;
        git.FinishFirstGitRun(false, L"Typed Name", L"typed@example.org", row.diffBox, row.mergeBox, report,
                              existing);
        EXPECT_FALSE(git.m_bGit);
        EXPECT_FALSE(existing);
        EXPECT_TRUE(report.empty());
        EXPECT_EQ(globalFile(), before);
        git.SaveGitStoreOptions(true); // the program's exit
        EXPECT_EQ(globalFile(), before);
        vdConfig& stored = Restart();
        EXPECT_FALSE(stored.Git());
        EXPECT_EQ(stored.GitDefDiff(), row.earlierDiff);
        EXPECT_EQ(stored.GitDefMerge(), row.earlierMerge);
        CGitWrapper next;
        next.m_sProgramPath = L"/usr/bin/vdx";
        next.LoadGitOptions(true);
        next.SaveGitStoreOptions(true); // and its exit
        EXPECT_EQ(globalFile(), before);
        vdConfig::Cleanup(); // while the row's home is there
    }
}

TEST_F(GitOptions, ReviewModeIsStoredAtOnce)
{
    CGitWrapper git;
    git.LoadGitOptions(false);
    ASSERT_TRUE(git.m_bGitReviewMode);
    git.ChangeGitReviewMode();
    EXPECT_FALSE(git.m_bGitReviewMode);
    EXPECT_FALSE(Restart().GitReviewMode());
}

TEST_F(GitOptions, GlobalSwitchesAndTheOneAutomaticWrite)
{
    home_.write(".gitconfig", "[VD]\n\tdefdiffmerge = YES\n\tdefdiff = No\n");
    Config().SetGitDefDiff(true);
    Config().SetGit(true);
    Config().SetGitPath(L"/usr/bin");
    CGitWrapper git;
    git.m_sProgramPath = L"/usr/bin/vdx";
    git.LoadGitOptions(false); // without windows: no automatic write
    EXPECT_TRUE(git.m_bGitDefMerge);
    EXPECT_FALSE(git.m_bGitDefDiff);
    EXPECT_EQ(git.m_bNewGitDefDiffMergeDetectionLogic, 1);
    EXPECT_EQ(GitConfig("merge.tool"), "");
    git.LoadGitOptions(true);
    EXPECT_EQ(GitConfig("merge.tool"), "veldane");
    EXPECT_TRUE(Config().GitGlobalConfigInit());
    vdgit::RunProcess({"git", "config", "--global", "--unset", "merge.tool"}, "", {});
    git.LoadGitOptions(true); // once per user
    EXPECT_EQ(GitConfig("merge.tool"), "");
    const std::string before = GlobalFile();
    git.SaveGitOptions(false);
    EXPECT_EQ(GlobalFile(), before);
}

// An earlier version's merge tool entry did not trust the tool's exit status, so git staged a file saved with its
// conflicts left. The program's own entries are brought up to date at the next save of the options, however the
// tool was detected; the user's other entries, the command included, stay as they are.
TEST_F(GitOptions, AnEarlierVersionsToolEntryIsCorrectedAtTheNextSave)
{
    // Stands in for the program: saves the merged file with its conflicts left and says the merge was not made.
    vdtest::TempDir bin;
    bin.write("tool", "#!/bin/sh\ncat \"$5\" > \"$5.saved\" && mv \"$5.saved\" \"$5\"\n"
                      "touch -d \"@$(($(date +%s) + 60))\" \"$5\"\nexit 1\n");
    std::filesystem::permissions(bin / "tool", std::filesystem::perms::owner_all);
    CGitWrapper git;
    git.m_sProgramPath = vdgit::FromBytes((bin / "tool").string());
    const std::string cmd = "\tcmd = " + vdgit::QuoteConfigValue(vdgit::ToBytes(git.GitToolCommand(true))) + "\n";
    const std::string user = "[user]\n\tname = Ann Example\n[merge]\n\ttool = veldane\n";
    home_.write(".gitconfig", user + "[mergetool \"veldane\"]\n\tkeepBackup = false\n\ttrustExitCode = false\n"
                                     "\tprompt = false\n" + cmd + "[VD]\n\tdefdiffmerge = yes\n");
    const std::string command = GitConfig("mergetool.veldane.cmd");

    git.LoadGitOptions(false);
    ASSERT_TRUE(git.m_bGitDefMerge);
    ASSERT_EQ(git.m_bNewGitDefDiffMergeDetectionLogic, 1);
    git.SaveGitConfigOptions(false);
    EXPECT_EQ(GitConfig("mergetool.veldane.trustExitCode"), "true");
    EXPECT_EQ(GitConfig("mergetool.veldane.cmd"), command);
    EXPECT_EQ(GlobalFile().substr(0, user.size()), user);
    EXPECT_EQ(GitConfig("vd.defdiffmerge"), "yes");
    // Up to date now: a further save writes nothing.
    const std::string saved = GlobalFile();
    git.SaveGitConfigOptions(false);
    EXPECT_EQ(GlobalFile(), saved);

    vdtest::TempDir repo;
    const vdtest::GitConflict conflict = vdtest::MakeGitConflict(repo, "base\n", "ours\n", "theirs\n");
    std::string said;
    EXPECT_NE(vdtest::Git(repo, {"mergetool"}, &said), 0) << said;
    EXPECT_EQ(vdtest::readBytes(repo / "f.txt"), conflict.file);
    std::string unmerged;
    vdtest::Git(repo, {"diff", "--name-only", "--diff-filter=U"}, &unmerged);
    EXPECT_EQ(unmerged, "f.txt\n") << "git staged a file with its conflicts left";
}

// An earlier install's entries, detected from the program's switches, name a program moved or gone since: the next
// save points git at the program that saves, its switches kept, and every other line keeps its bytes. A command
// that starts this program already keeps the switches it has.
TEST_F(GitOptions, AToolEntryFromAnEarlierInstallNamesTheProgramThatSaves)
{
    vdtest::TempDir bin;
    const std::filesystem::path record = bin / "args";
    bin.write("vdx", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.string() + "'\n");
    std::filesystem::permissions(bin / "vdx", std::filesystem::perms::owner_all);
    CGitWrapper git;
    git.m_sProgramPath = vdgit::FromBytes((bin / "vdx").string());
    const std::string command = vdgit::ToBytes(git.GitToolCommand(false));
    const std::string mine = command.substr(0, command.find(" -gitdt")); // the program, quoted
    const std::string head = "[user]\n\tname = Ann Example\n[merge]\n\ttool = veldane\n[mergetool \"veldane\"]\n"
                             "\tkeepBackup = false\n\ttrustExitCode = true\n\tprompt = false\n";
    const std::string middle = "[diff]\n\ttool = veldane\n[difftool \"veldane\"]\n\tkeepBackup = false\n"
                               "\ttrustExitCode = false\n\tprompt = false\n";
    const std::string tail = "[VD]\n\tdefdiffmerge = yes\n\tdefdiff = yes\n";
    const std::string kept = "\tcmd = \"" + mine + " -gitm \\\"$MERGED\\\" -title1 Mine\"\n";
    home_.write(".gitconfig", head + kept + middle +
                                  "\tcmd = \"'/opt/old place/vdx' -gitdt \\\"$LOCAL\\\" \\\"$REMOTE\\\"\"\n" + tail);
    ASSERT_EQ(GitConfig("mergetool.veldane.cmd"), mine + " -gitm \"$MERGED\" -title1 Mine");

    git.LoadGitOptions(false);
    ASSERT_TRUE(git.m_bGitDefMerge && git.m_bGitDefDiff);
    ASSERT_EQ(git.m_bNewGitDefDiffMergeDetectionLogic, 1);
    git.SaveGitConfigOptions(false);
    const std::string moved = mine + " -gitdt \"$LOCAL\" \"$REMOTE\""; // the switches kept
    EXPECT_EQ(GitConfig("difftool.veldane.cmd"), moved);
    EXPECT_EQ(GlobalFile(), head + kept + middle + "\tcmd = " + vdgit::QuoteConfigValue(moved) + "\n" + tail);

    vdtest::TempDir repo;
    ASSERT_EQ(vdtest::Git(repo, {"init", "-q"}), 0);
    vdtest::CommitFiles(repo, {{"f.txt", "one\n"}}, "one");
    repo.write("f.txt", "two\n");
    ASSERT_EQ(vdtest::Git(repo, {"difftool", "-y", "--", "f.txt"}), 0);
    EXPECT_EQ(vdtest::readBytes(record).substr(0, 7), "-gitdt\n") << "git started the program that saved";
}

// A command that starts a program still there is the user's, however it names it: only a first word naming a
// program gone is replaced, the rest of the line kept; the saves of two installs do not take the entry in turns.
TEST_F(GitOptions, AToolCommandStartingAProgramStillThereIsKept)
{
    vdtest::TempDir bin;
    for (const char* name : {"vdx", "wrap", "other vdx"}) {
        bin.write(name, "#!/bin/sh\n");
        std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
    }
    vdtest::ScopedEnv path("PATH", bin.path().string() + ":/usr/bin:/bin");
    const std::string dir = bin.path().string();
    CGitWrapper git;
    git.m_sProgramPath = vdgit::FromBytes((bin / "vdx").string());
    const std::string mine = "'" + dir + "/vdx'";
    struct Row {
        const char* name;
        std::string cmd, after; // after: empty when the command stays
    };
    const Row rows[] = {
        {"a wrapper of the user's", "'" + dir + "/wrap' \"$MERGED\"", ""},
        {"found through PATH", "vdx -gitdt \"$LOCAL\" \"$REMOTE\" -title1 Mine", ""},
        {"in double quotes", "\"" + dir + "/vdx\" -gitdt \"$LOCAL\"", ""},
        {"another install", "'" + dir + "/other vdx' -gitdt \"$LOCAL\"", ""},
        {"one the shell expands", "$HOME/gone/vdx -gitdt", ""},
        {"after an assignment", "LANG=C vdx-gone -gitdt", ""},
        {"after a shell command", "cd /opt/gone && vdx-gone -gitdt", ""},
        {"a path gone", "/opt/gone/vdx -gitdt \"$LOCAL\" -title1 Mine", mine + " -gitdt \"$LOCAL\" -title1 Mine"},
        {"quoted and gone", "'/opt/old place/vdx'  -gitdt", mine + "  -gitdt"},
        {"a name on no PATH folder", "vdx-gone -gitdt \"$LOCAL\"", mine + " -gitdt \"$LOCAL\""},
        {"none at all", "", vdgit::ToBytes(git.GitToolCommand(false))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        home_.write(".gitconfig", "[diff]\n\ttool = veldane\n[difftool \"veldane\"]\n\tkeepBackup = false\n"
                                  "\ttrustExitCode = false\n\tprompt = false\n\tcmd = " +
                                      vdgit::QuoteConfigValue(row.cmd) + "\n[VD]\n\tdefdiff = yes\n");
        const std::string before = GlobalFile();
        git.LoadGitOptions(false);
        ASSERT_TRUE(git.m_bGitDefDiff);
        git.SaveGitConfigOptions(false);
        if (row.after.empty())
            EXPECT_EQ(GlobalFile(), before);
        else
            EXPECT_EQ(GitConfig("difftool.veldane.cmd"), row.after);
    }
}

} // namespace
