// Real git configured with the program's difftool and mergetool command lines starts it with the
// arguments those command lines promise, and the session set up from them is the expected Git session.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestDirs.h"

namespace {

using vdtest::TempDir;

const std::string kProbe = vdtest::BinaryDir() + "/tests/vd_cmdline_probe";

// Runs a shell line in the folder; its exit status.
int Shell(const std::filesystem::path& dir, const std::string& line)
{
    const std::string cmd = "cd '" + dir.string() + "' && " + line + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

// The probe's report: "key value" lines of the last run.
std::map<std::string, std::string> Report(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::map<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        const auto space = line.find(' ');
        out[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return out;
}

class GitTool : public ::testing::Test {
protected:
    GitTool()
        : home_("HOME", home.path().string()), out_("VD_PROBE_OUT", (home / "report.txt").string()),
          system_("GIT_CONFIG_NOSYSTEM", std::string("1"))
    {
        EXPECT_EQ(Shell(repo.path(), "git init -q -b main . && git config user.email t@e && git config user.name T"), 0);
        repo.write("file.txt", "base\n");
        EXPECT_EQ(Shell(repo.path(), "git add file.txt && git commit -qm base"), 0);
    }
    void Tool(const std::string& kind, const std::string& args)
    {
        const std::string cmd = kProbe + " " + args;
        std::ofstream script(home / "set.sh");
        script << "git config " << kind << ".veldane.cmd '" << cmd << "'\n";
        script.close();
        ASSERT_EQ(Shell(repo.path(), "sh '" + (home / "set.sh").string() + "'"), 0);
    }

    TempDir home;
    TempDir repo;
    vdtest::ScopedEnv home_, out_, system_;
};

// The titles name the document ($MERGED) whatever git hands over as the committed side: for a changed file a
// copy under the document's own name, for a file the index adds the null device, which the session replaces by
// an empty file of a name of its own; a title taken from that side would lose the document's name.
TEST_F(GitTool, DifftoolStartsAFourFileDiffSession)
{
    Tool("difftool", "-gitdt \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" -title2 \"REMOTE\"");
    struct Row {
        const char* name;
        const char* file;   // the document
        const char* change; // the shell line that changes it
        const char* run;    // the difftool's arguments
        const char* alias1;
    };
    const Row rows[] = {
        {"changed", "file.txt", "echo changed > file.txt", "", "LOCAL; file.txt"},
        {"added", "added.txt", "echo new > added.txt && git add added.txt", "--cached", "added.txt (added)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(home / "report.txt");
        ASSERT_EQ(Shell(repo.path(), row.change), 0);
        ASSERT_EQ(Shell(repo.path(), std::string("git difftool -y --tool=veldane ") + row.run), 0);
        auto r = Report(home / "report.txt");
        EXPECT_EQ(r["mode"], "9");
        EXPECT_EQ(r["new"], "1");
        const std::string working = (repo / row.file).string();
        EXPECT_EQ(r["file2"], working);
        EXPECT_EQ(r["git2"], working);
        EXPECT_EQ(r["git3"], "");      // the diff tool has no base in the compare
        EXPECT_EQ(r["git5"], working); // Git names the document itself as base and result
        EXPECT_EQ(r["git6"], working);
        EXPECT_EQ(r["diffmode"], "1");
        EXPECT_EQ(r["gitflags"], "1");
        EXPECT_EQ(r["alias1"], row.alias1);
        EXPECT_EQ(r["alias2"], std::string("REMOTE; ") + row.file);
        EXPECT_EQ(r["args"].substr(0, 9), "[-gitdt] ");
        std::filesystem::remove(r["git4"]);
        std::filesystem::remove(r["git1"]); // the session's stand-in for the null device (git's copy is gone)
    }
}

// A file renamed: git names its old path as $MERGED, and each side's title names the path that side has, whether
// the new version is git's copy (between commits, the index) or the working file, and whether it has an extension.
TEST_F(GitTool, DifftoolTitlesARenamedFileByEachSidesPath)
{
    Tool("difftool", "-gitdt \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" -title2 \"REMOTE\"");
    ASSERT_EQ(Shell(repo.path(), "seq 1 40 > old.txt && git add old.txt && git commit -qm old && git mv old.txt "
                                 "NEW && echo 41 >> NEW && git commit -qam renamed && git mv NEW "
                                 "newer.txt && echo 42 >> newer.txt"),
              0);
    struct Row {
        const char* run;
        const char* alias1;
        const char* alias2;
    };
    const Row rows[] = {
        {"-M HEAD~1 HEAD", "LOCAL; old.txt", "REMOTE; NEW"},
        {"-M --cached", "LOCAL", "REMOTE; newer.txt"},
        {"-M HEAD~1", "LOCAL; old.txt", "REMOTE; newer.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.run);
        std::filesystem::remove(home / "report.txt");
        ASSERT_EQ(Shell(repo.path(), std::string("git difftool -y --tool=veldane ") + row.run), 0);
        auto r = Report(home / "report.txt");
        EXPECT_EQ(r["alias1"], row.alias1);
        EXPECT_EQ(r["alias2"], row.alias2);
    }
}

TEST_F(GitTool, AliasAfterASemicolonNamesThePane)
{
    Tool("difftool", "-gitdt \"$LOCAL\" \"$REMOTE;Working tree\" \"$BASE\" \"$MERGED\"");
    repo.write("file.txt", "changed\n");
    ASSERT_EQ(Shell(repo.path(), "git difftool -y --tool=veldane"), 0);
    auto r = Report(home / "report.txt");
    EXPECT_EQ(r["file2"], (repo / "file.txt").string());
    EXPECT_EQ(r["alias2"], "Working tree");
    std::filesystem::remove(r["git4"]);
}

TEST_F(GitTool, MergetoolStartsAFourFileMergeSession)
{
    Tool("mergetool", "-gitm \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" -title2 \"REMOTE\"");
    ASSERT_EQ(Shell(repo.path(), "git config mergetool.veldane.trustExitCode true"), 0);
    ASSERT_EQ(Shell(repo.path(), "git checkout -qb other && echo theirs > file.txt && git commit -qam theirs && "
                               "git checkout -q main && echo ours > file.txt && git commit -qam ours"),
              0);
    EXPECT_NE(Shell(repo.path(), "git merge -q other"), 0); // a conflict
    ASSERT_EQ(Shell(repo.path(), "git mergetool -y --tool=veldane"), 0);
    auto r = Report(home / "report.txt");
    const std::string merged = (repo / "file.txt").string();
    EXPECT_EQ(r["mode"], "9");
    EXPECT_EQ(r["new"], "1");
    // git's merged file holds its conflicts: the session resolves those, and does not merge the versions again.
    EXPECT_EQ(r["file3"], merged);
    EXPECT_EQ(r["git6"], merged);
    EXPECT_EQ(r["file1"], "");
    EXPECT_EQ(r["git3"], "");
    EXPECT_NE(r["git5"], "");
    EXPECT_EQ(r["diffmode"], "0");
    EXPECT_EQ(r["gitflags"], "0");
    // git's copies of the two versions are "file_LOCAL_<n>.txt" and "file_REMOTE_<n>.txt": each title names the
    // document they are versions of.
    EXPECT_EQ(r["alias1"], "LOCAL; file.txt");
    EXPECT_EQ(r["alias2"], "REMOTE; file.txt");
}

} // namespace
