// Real git, configured with the program's difftool and mergetool command lines, starts the program itself:
// it runs as its own instance beside a running one, with the arguments the command lines promise, and git
// goes on when its window is closed. A merge whose result file is missing gets the file created.
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "app/InstanceChannel.h"
#include "support/TempDir.h"
#include "ProcessWindows.h"
#include "ProgramProcesses.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// The arguments a running process was started with.
std::vector<std::string> CommandLineOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(in, arg, '\0'))
        args.push_back(arg);
    return args;
}

class GitToolProcess : public testing::Test {
protected:
    GitToolProcess()
        : running_([this](const InstanceRequest&) {
              std::lock_guard<std::mutex> hold(lock_);
              ++handedOver_;
          })
    {
        env_ = home_.Env();
        env_["GIT_CONFIG_NOSYSTEM"] = "1";
        // A running instance listens: the tool's compare must not end up there.
        EXPECT_TRUE(running_.Create(home_.Service()));
        EXPECT_EQ(Git("git init -q -b main . && git config user.email t@e && git config user.name T"), 0);
        repo_.write("file.txt", "base\n");
        EXPECT_EQ(Git("git add file.txt && git commit -qm base"), 0);
    }
    int Git(const std::string& line)
    {
        const pid_t pid = StartShell(line, repo_.path(), env_, io_ / "git.out", io_ / "git.err");
        const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
        if (!status)
            Stop(pid);
        return status.value_or(-1);
    }
    // Configures the tool; the arguments go to git as the command's text.
    void Tool(const std::string& kind, const std::string& args)
    {
        std::ofstream script(io_ / "set.sh");
        script << "git config " << kind << ".veldane.cmd '" << ProgramPath() << " " << args << "'\n";
        script.close();
        ASSERT_EQ(Git("sh '" + (io_ / "set.sh").string() + "'"), 0);
    }
    // Starts the shell line, waits for the program's window and gives the program's process; 0 when none came.
    pid_t StartAndWaitForWindow(const std::string& line, pid_t& shell)
    {
        shell = StartShell(line, repo_.path(), env_, io_ / "tool.out", io_ / "tool.err");
        for (int i = 0; i < 600; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (const pid_t pid : ProcessesWithWindows()) {
                const std::vector<std::string> args = CommandLineOf(pid);
                if (!args.empty() && args[0] == ProgramPath())
                    return pid;
            }
        }
        return 0;
    }
    // Closes the program's window; the exit status of the shell line after it.
    int CloseAndFinish(pid_t program, pid_t shell)
    {
        EXPECT_TRUE(CloseWindowsOf(program));
        const std::optional<int> status = WaitFor(shell, std::chrono::seconds(60));
        if (!status) {
            Stop(program);
            Stop(shell);
        }
        return status.value_or(-1);
    }
    int HandedOver()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return handedOver_;
    }

    SingleInstanceHome home_;
    TempDir repo_, io_;
    ProcessEnv env_;
    std::mutex lock_;
    int handedOver_ = 0;
    InstanceChannelServer running_;
};

TEST_F(GitToolProcess, DifftoolStartsTheProgramOnTheVersionAndTheWorkingFile)
{
    Tool("difftool", "-gitdt \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" -title2 \"REMOTE\"");
    repo_.write("file.txt", "changed\n");
    pid_t shell = 0;
    const pid_t program = StartAndWaitForWindow("git difftool -y --tool=veldane", shell);
    ASSERT_NE(program, 0) << readBytes(io_ / "tool.err");
    const std::vector<std::string> args = CommandLineOf(program);
    ASSERT_EQ(args.size(), 10u);
    EXPECT_EQ(args[1], "-gitdt");
    EXPECT_EQ(readBytes(repo_.path() / args[2]), "base\n"); // git's copy of the committed version
    EXPECT_EQ(fs::weakly_canonical(repo_.path() / args[3]), fs::weakly_canonical(repo_ / "file.txt"));
    EXPECT_EQ(args[4], args[5]); // git names the document itself as base and result
    EXPECT_EQ(std::vector<std::string>(args.begin() + 6, args.end()),
              (std::vector<std::string>{"-title1", "LOCAL", "-title2", "REMOTE"}));
    EXPECT_EQ(CloseAndFinish(program, shell), 0) << readBytes(io_ / "tool.err");
    EXPECT_EQ(HandedOver(), 0) << "the compare went to the running instance";
}

TEST_F(GitToolProcess, MergetoolStartsTheProgramOnTheThreeVersionsAndTheResult)
{
    Tool("mergetool", "-gitm \"$LOCAL\" \"$REMOTE\" \"$BASE\" \"$MERGED\" -title1 \"LOCAL\" -title2 \"REMOTE\"");
    ASSERT_EQ(Git("git config mergetool.veldane.trustExitCode true"), 0);
    ASSERT_EQ(Git("git checkout -qb other && echo theirs > file.txt && git commit -qam theirs && "
                  "git checkout -q main && echo ours > file.txt && git commit -qam ours"),
              0);
    EXPECT_NE(Git("git merge -q other"), 0); // a conflict
    pid_t shell = 0;
    const pid_t program = StartAndWaitForWindow("git mergetool -y --tool=veldane", shell);
    ASSERT_NE(program, 0) << readBytes(io_ / "tool.err");
    const std::vector<std::string> args = CommandLineOf(program);
    ASSERT_EQ(args.size(), 10u);
    EXPECT_EQ(args[1], "-gitm");
    EXPECT_EQ(readBytes(repo_.path() / args[2]), "ours\n");
    EXPECT_EQ(readBytes(repo_.path() / args[3]), "theirs\n");
    EXPECT_EQ(readBytes(repo_.path() / args[4]), "base\n");
    EXPECT_EQ(fs::weakly_canonical(repo_.path() / args[5]), fs::weakly_canonical(repo_ / "file.txt"));
    const std::string conflicted = readBytes(repo_ / "file.txt");
    // Closed without a save the merge failed: git hears so and leaves the file unresolved, as git wrote it.
    EXPECT_NE(CloseAndFinish(program, shell), 0) << readBytes(io_ / "tool.err");
    const std::string said = readBytes(io_ / "tool.out") + readBytes(io_ / "tool.err");
    EXPECT_NE(said.find("merge of file.txt failed"), std::string::npos) << said;
    EXPECT_EQ(HandedOver(), 0) << "the merge went to the running instance";
    EXPECT_EQ(readBytes(repo_ / "file.txt"), conflicted);
    EXPECT_EQ(Git("git diff --name-only --diff-filter=U | grep -q file.txt"), 0);
}

TEST_F(GitToolProcess, AMissingMergeResultIsCreatedEmpty)
{
    repo_.write("ours.txt", "ours\n");
    repo_.write("theirs.txt", "theirs\n");
    repo_.write("base.txt", "base\n");
    pid_t shell = 0;
    const pid_t program = StartAndWaitForWindow(
        ProgramPath() + " -gitm ours.txt theirs.txt base.txt 'new result.txt' -title1 LOCAL -title2 REMOTE", shell);
    ASSERT_NE(program, 0) << readBytes(io_ / "tool.err");
    EXPECT_TRUE(fs::is_regular_file(repo_ / "new result.txt"));
    EXPECT_EQ(fs::file_size(repo_ / "new result.txt"), 0u);
    EXPECT_EQ(CloseAndFinish(program, shell), 1) << "closed unsaved: the merge was not made";
    EXPECT_EQ(HandedOver(), 0);
}

} // namespace
} // namespace vdtest
