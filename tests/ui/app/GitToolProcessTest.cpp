// Real git, configured through the difftool and mergetool entries the program writes, starts the program
// itself: it runs as its own instance beside a running one, with the arguments the entries promise, and git
// goes on when its window is closed. Driven by keys and clicks as a user would, the merge tool's session
// resolves conflicts by their check boxes and hands its saved file back to git. A merge whose result file is
// missing gets the file created.
#include <algorithm>
#include <csignal>
#include <fstream>
#include <mutex>
#include <string>
#include <sstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "app/InstanceChannel.h"
#include "config/Config.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "textview/GitArea.h"
#include "widgets/ui/BmpProvider.h"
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
              return true;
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
    // What a git command line printed.
    std::string GitOutput(const std::string& line)
    {
        EXPECT_EQ(Git(line + " > '" + (io_ / "git.txt").string() + "'"), 0) << line;
        return readBytes(io_ / "git.txt");
    }
    // The program's own tool entries in the user's global configuration, as its Git options write them.
    void WriteToolEntries()
    {
        ScopedEnv home("HOME", home_.home.path().string());
        CGitWrapper git;
        git.m_sProgramPath = vdgit::FromBytes(ProgramPath());
        git.SetDiffMergeToolVD(L"~", false, true);
        git.SetDiffMergeToolVD(L"~", false, false);
        // With the program's own record that it is git's tools, which each of its runs honours when it ends.
        git.SaveGitGlobOpt(L"VD", L"defdiffmerge", L"yes", false);
        git.SaveGitGlobOpt(L"VD", L"defdiff", L"yes", false);
        ASSERT_EQ(Git("git config --global merge.tool && git config --global diff.tool"), 0);
    }
    // A test that stops half way leaves neither its program nor its shell line running for the next one.
    ~GitToolProcess() override
    {
        for (const pid_t pid : programs_)
            if (IsProgram(pid))
                ::kill(pid, SIGKILL);
        for (const pid_t pid : shells_)
            Stop(pid);
    }
    static bool IsProgram(pid_t pid)
    {
        const std::vector<std::string> args = CommandLineOf(pid);
        return !args.empty() && args[0] == ProgramPath();
    }
    // Starts the shell line, waits for the window of a program it started (not one left from before) and gives
    // the program's process; 0 when none came.
    pid_t StartAndWaitForWindow(const std::string& line, pid_t& shell)
    {
        std::vector<pid_t> before;
        for (const pid_t pid : ProcessesWithWindows())
            if (IsProgram(pid))
                before.push_back(pid);
        shell = StartShell(line, repo_.path(), env_, io_ / "tool.out", io_ / "tool.err");
        shells_.push_back(shell);
        for (int i = 0; i < 600; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (const pid_t pid : ProcessesWithWindows())
                if (IsProgram(pid) && std::find(before.begin(), before.end(), pid) == before.end()) {
                    programs_.push_back(pid);
                    return pid;
                }
        }
        return 0;
    }
    // The exit status of the shell line once the program ended; both stopped when they did not end.
    int Finish(pid_t program, pid_t shell)
    {
        const std::optional<int> status = WaitFor(shell, std::chrono::seconds(60));
        if (!status) {
            Stop(program);
            Stop(shell);
        }
        shells_.erase(std::remove(shells_.begin(), shells_.end(), shell), shells_.end());
        return status.value_or(-1);
    }
    // Closes the program's window; the exit status of the shell line after it.
    int CloseAndFinish(pid_t program, pid_t shell)
    {
        EXPECT_TRUE(CloseWindowsOf(program));
        return Finish(program, shell);
    }
    // "file.txt" changed by both branches in two places, and by each alone between them; merged, git leaves
    // two conflicts and the two one-sided changes merged. The file as git left it.
    std::string MergeWithTwoConflicts()
    {
        std::string base;
        for (int n = 1; n <= 12; ++n)
            base += "line " + std::to_string(n) + "\n";
        const auto changed = [&](std::initializer_list<std::pair<int, const char*>> lines) {
            std::string text = base;
            for (const auto& [n, to] : lines) {
                const std::string from = "line " + std::to_string(n) + "\n";
                text.replace(text.find(from), from.size(), to);
            }
            return text;
        };
        repo_.write("file.txt", base);
        EXPECT_EQ(Git("git commit -qam 'twelve lines'"), 0);
        EXPECT_EQ(Git("git checkout -qb other"), 0);
        repo_.write("file.txt", changed({{2, "two theirs\n"}, {7, "seven theirs\n"}, {10, "ten theirs\nmore\n"}}));
        EXPECT_EQ(Git("git commit -qam theirs && git checkout -q main"), 0);
        repo_.write("file.txt", changed({{2, "two ours\n"}, {5, "five ours\n"}, {10, "ten ours\n"}}));
        EXPECT_EQ(Git("git commit -qam ours"), 0);
        EXPECT_NE(Git("git merge -q other"), 0);
        return readBytes(repo_ / "file.txt");
    }
    // The unticked check boxes the program's window shows, pane 1's (left) before pane 2's, each pane's from
    // the top; waits until there are that many and they stay where they are for `looks` looks in a row, 50 ms
    // apart (after the start-up compare the session closes its path boxes and lays the panes out again, later
    // under load, and a click must land where a box is).
    std::vector<std::pair<int, int>> UntickedBoxes(pid_t program, std::size_t count, int looks = 2)
    {
        std::vector<std::pair<int, int>> boxes, last;
        for (int i = 0, same = 0; i < 400; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            boxes = FindPicture(program, untickedBox_);
            std::sort(boxes.begin(), boxes.end());
            same = boxes.size() == count && boxes == last ? same + 1 : 0;
            if (same + 1 >= looks)
                break;
            last = boxes;
        }
        return boxes;
    }
    // Waits until the program has used no processor time for a third of a second (its start-up compares done).
    static bool WaitUntilIdle(pid_t program)
    {
        const auto used = [program]() -> long long {
            std::ifstream in("/proc/" + std::to_string(program) + "/stat");
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::istringstream fields(text.substr(text.rfind(')') + 2)); // the name may hold blanks
            std::string field;
            long long ticks = 0;
            for (int i = 3; i <= 15 && fields >> field; ++i)
                if (i == 14 || i == 15)
                    ticks += std::stoll(field); // user and system time
            return ticks;
        };
        long long last = used();
        for (int quiet = 0, i = 0; i < 300; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const long long now = used();
            quiet = now - last <= 1 ? quiet + 1 : 0;
            last = now;
            if (quiet >= 7)
                return true;
        }
        return false;
    }
    // Saves with the keys and answers the save's question Yes, as a user does: the question's default is
    // Cancel, and Yes lies two buttons back from it.
    void SaveAndConfirm(pid_t program)
    {
        ASSERT_TRUE(PressKey(program, "ctrl+s"));
        bool asked = false;
        for (int i = 0; i < 400 && !asked; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            asked = ShownWindowsOf(program) == 2;
        }
        ASSERT_TRUE(asked) << "the save asks first";
        for (const char* key : {"shift+Tab", "shift+Tab", "space"})
            ASSERT_TRUE(PressKey(program, key));
    }
    static ScreenPicture UntickedBoxPicture()
    {
        vdBmpProvider::Init(100);
        wxBitmap bitmap;
        bitmap.CopyFromIcon(vdBmpProvider::GetGitIcon(VDBMP_ID_GIT_UNCHECKED_GRAY, sizeTypeGit16));
        vdBmpProvider::DeInit();
        ScreenPicture picture;
        if (!bitmap.IsOk())
            return picture;
        const wxImage image = bitmap.ConvertToImage();
        picture.width = image.GetWidth();
        picture.height = image.GetHeight();
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                picture.rgb.push_back(static_cast<unsigned long>(image.GetRed(x, y)) << 16 |
                                      static_cast<unsigned long>(image.GetGreen(x, y)) << 8 | image.GetBlue(x, y));
                picture.opaque.push_back(image.HasAlpha() ? image.GetAlpha(x, y) == 255
                                                          : !image.HasMask() || !image.IsTransparent(x, y));
            }
        return picture;
    }

    int HandedOver()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return handedOver_;
    }

    std::vector<pid_t> programs_, shells_;
    SingleInstanceHome home_;
    TempDir repo_, io_;
    ProcessEnv env_;
    std::mutex lock_;
    int handedOver_ = 0;
    InstanceChannelServer running_;
    const ScreenPicture untickedBox_ = UntickedBoxPicture();
};

TEST_F(GitToolProcess, DifftoolStartsTheProgramOnTheVersionAndTheWorkingFile)
{
    WriteToolEntries();
    repo_.write("file.txt", "changed\n");
    pid_t shell = 0;
    // git asks before each diff unless told not to (it reads no prompt key of the tool's own section).
    const pid_t program = StartAndWaitForWindow("git difftool -y", shell);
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
    EXPECT_EQ(readBytes(repo_ / "file.txt"), "changed\n") << "a diff saves nothing over the working file";
    // The tool's run has ended: later invocations still reach the instance that was running before it.
    EXPECT_TRUE(SendToRunningInstance(home_.Service(), InstanceRequest{kIPCCopyData, repo_.path().string(), {}}));
    EXPECT_EQ(HandedOver(), 1);
}

TEST_F(GitToolProcess, MergetoolStartsTheProgramOnTheThreeVersionsAndTheResult)
{
    WriteToolEntries();
    ASSERT_EQ(Git("git checkout -qb other && echo theirs > file.txt && git commit -qam theirs && "
                  "git checkout -q main && echo ours > file.txt && git commit -qam ours"),
              0);
    EXPECT_NE(Git("git merge -q other"), 0); // a conflict
    pid_t shell = 0;
    const pid_t program = StartAndWaitForWindow("git mergetool", shell);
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

// Merged by itself, the file keeps what git merged; a save with nothing taken gives git's file back byte for
// byte, its labels and markers with it. Its conflicts are still there: git hears the merge was not made, does
// not stage the file, and puts its own conflicted file back (no backup left beside it).
TEST_F(GitToolProcess, AMergeToolSaveWithNothingTakenGivesGitsFileBackByteForByte)
{
    WriteToolEntries();
    const std::string conflicted = MergeWithTwoConflicts();
    ASSERT_NE(conflicted.find("<<<<<<< HEAD\n"), std::string::npos);
    ASSERT_NE(conflicted.find(">>>>>>> other\n"), std::string::npos);
    pid_t shell = 0;
    const pid_t program = StartAndWaitForWindow("git mergetool", shell);
    ASSERT_NE(program, 0) << readBytes(io_ / "tool.err");
    ASSERT_EQ(UntickedBoxes(program, 4).size(), 4u) << "one box a conflict in each of the two panes";
    SaveAndConfirm(program);
    EXPECT_NE(Finish(program, shell), 0) << readBytes(io_ / "tool.out") << readBytes(io_ / "tool.err");
    EXPECT_EQ(readBytes(repo_ / "file.txt"), conflicted);
    EXPECT_EQ(GitOutput("git diff --name-only --diff-filter=U"), "file.txt\n") << "git staged the markers";
    EXPECT_FALSE(fs::exists(repo_ / "file.txt.orig"));
}

// In each conflict style git writes, a save with nothing taken gives git's file back byte for byte, the base
// parts of the three-part styles with it. Git trusting the tool's exit status hears that conflicts are left:
// the merge failed, and the file stays unresolved.
class GitToolConflictStyle : public GitToolProcess, public testing::WithParamInterface<const char*> {
protected:
    // The merge of two conflicts in the style, its file as git wrote it.
    std::string ConflictsInStyle()
    {
        WriteToolEntries();
        EXPECT_EQ(Git(std::string("git config merge.conflictStyle ") + GetParam()), 0);
        const std::string conflicted = MergeWithTwoConflicts();
        EXPECT_EQ(conflicted.find("\n||||||| ") != std::string::npos, std::string(GetParam()) != "merge")
            << conflicted;
        return conflicted;
    }
    // git's merge tool run, saved with nothing taken; the exit status of git's command.
    int SaveUntouched()
    {
        pid_t shell = 0;
        const pid_t program = StartAndWaitForWindow("git mergetool", shell);
        EXPECT_NE(program, 0) << readBytes(io_ / "tool.err");
        if (program == 0)
            return -1;
        EXPECT_EQ(UntickedBoxes(program, 4).size(), 4u);
        SaveAndConfirm(program);
        return Finish(program, shell);
    }
};

TEST_P(GitToolConflictStyle, AnUntouchedSaveGivesGitsFileBackByteForByte)
{
    const std::string conflicted = ConflictsInStyle();
    SaveUntouched();
    EXPECT_EQ(readBytes(repo_ / "file.txt"), conflicted);
}

TEST_P(GitToolConflictStyle, ASaveWithConflictsLeftLeavesTheFileUnresolvedForGitTrustingTheExitStatus)
{
    // The entries have git trust the exit status, not take the newer file as resolved.
    const std::string conflicted = ConflictsInStyle();
    EXPECT_NE(SaveUntouched(), 0);
    const std::string said = readBytes(io_ / "tool.out") + readBytes(io_ / "tool.err");
    EXPECT_NE(said.find("merge of file.txt failed"), std::string::npos) << said;
    EXPECT_EQ(GitOutput("git diff --name-only --diff-filter=U"), "file.txt\n") << "still unresolved";
    EXPECT_EQ(readBytes(repo_ / "file.txt"), conflicted);
}

INSTANTIATE_TEST_SUITE_P(Styles, GitToolConflictStyle, testing::Values("merge", "diff3", "zdiff3"));

// Ticking a side's box takes it; the saved merge holds the sides taken and what git merged by itself, the
// program ends, and git takes the file as resolved.
TEST_F(GitToolProcess, AMergeToolSessionResolvesTheConflictsTickedAndGitStagesTheResult)
{
    WriteToolEntries();
    const std::string conflicted = MergeWithTwoConflicts();
    pid_t shell = 0;
    const pid_t program = StartAndWaitForWindow("git mergetool", shell);
    ASSERT_NE(program, 0) << readBytes(io_ / "tool.err");
    // A box takes no click while the session still compares: the click waits until the program is idle and
    // the boxes have stood still for a second.
    ASSERT_TRUE(WaitUntilIdle(program));
    std::vector<std::pair<int, int>> boxes = UntickedBoxes(program, 4, 20);
    ASSERT_EQ(boxes.size(), 4u);
    const int half = vd::kGitBoxSize / 2;
    ClickAt(boxes[0].first + half, boxes[0].second + half); // ours, the first conflict
    boxes = UntickedBoxes(program, 3);
    ASSERT_EQ(boxes.size(), 3u) << "the box clicked is ticked now";
    ClickAt(boxes[2].first + half, boxes[2].second + half); // theirs, the second conflict
    ASSERT_EQ(UntickedBoxes(program, 2).size(), 2u);
    SaveAndConfirm(program);
    EXPECT_EQ(Finish(program, shell), 0) << readBytes(io_ / "tool.out") << readBytes(io_ / "tool.err");
    std::string expected;
    for (int n = 1; n <= 12; ++n)
        expected += n == 2    ? "two ours\n"
                    : n == 5  ? "five ours\n"
                    : n == 7  ? "seven theirs\n"
                    : n == 10 ? "ten theirs\nmore\n"
                              : "line " + std::to_string(n) + "\n";
    EXPECT_EQ(readBytes(repo_ / "file.txt"), expected);
    EXPECT_EQ(GitOutput("git diff --name-only --diff-filter=U"), "") << "no conflict left";
    EXPECT_EQ(GitOutput("git diff --cached --name-status"), "M\tfile.txt\n") << "resolved and staged";
    EXPECT_EQ(readBytes(repo_ / "file.txt.orig"), conflicted) << "git keeps its conflicted file as a backup";
}

// A run git starts is not the user's own: the sessions the user's last run left to reopen, and the
// "Last Sessions" group of the saved sessions, are there as they were after the diff tool, the merge tool (closed
// and saved) and a conflicted file's run.
TEST_F(GitToolProcess, ARunGitStartsLeavesTheUsersLastSessions)
{
    WriteToolEntries();
    io_.write("mine/left.txt", "left\n");
    io_.write("mine/right.txt", "right\n");
    const std::string own = "mine;Mine;3;" + (io_ / "mine/left.txt").string() + ";" +
                            (io_ / "mine/right.txt").string() + ";";
    const wxArrayString reopen(1, std::vector<wxString>{wxString::FromUTF8(own)}.data());
    const wxArrayString tree(1, std::vector<wxString>{wxString::FromUTF8("Last Sessions^" + own)}.data());
    ScopedEnv home("HOME", home_.home.path().string());
    ScopedEnv tmp("TMPDIR", home_.tmp.path().string());
    vdConfig::SetupPaths("", "");
    vdConfig::Instance()->SetOpenFiles(reopen);
    vdConfig::Instance()->SetSessionProperty(tree);
    vdConfig::Cleanup();
    const auto closedRun = [&](const std::string& line) {
        pid_t shell = 0;
        const pid_t program = StartAndWaitForWindow(line, shell);
        ASSERT_NE(program, 0) << readBytes(io_ / "tool.err");
        ASSERT_TRUE(WaitUntilIdle(program));
        CloseAndFinish(program, shell);
    };
    const auto expectKept = [&](const char* run) {
        vdConfig::SetupPaths("", "");
        EXPECT_EQ(vdConfig::Instance()->OpenFiles(), reopen) << run;
        EXPECT_EQ(vdConfig::Instance()->SessionProperty(), tree) << run;
        vdConfig::Cleanup();
    };
    repo_.write("file.txt", "changed\n");
    closedRun("git difftool -y");
    expectKept("the diff tool");
    ASSERT_EQ(Git("git commit -qam changed"), 0);
    MergeWithTwoConflicts();
    closedRun("git mergetool");
    expectKept("the merge tool");
    {
        pid_t shell = 0;
        const pid_t program = StartAndWaitForWindow("git mergetool", shell);
        ASSERT_NE(program, 0) << readBytes(io_ / "tool.err");
        // A program that uses no processor time may only be waiting on the display: the save key comes once the
        // compare's boxes are shown and stand still, or it can go unheard.
        ASSERT_TRUE(WaitUntilIdle(program));
        ASSERT_EQ(UntickedBoxes(program, 4).size(), 4u);
        SaveAndConfirm(program);
        Finish(program, shell);
    }
    expectKept("the merge tool, saved");
    // A conflicted file's run hands over to a running instance like any other: with none, it is the program's own.
    running_.Close();
    closedRun(ProgramPath() + " -gitc file.txt");
    expectKept("a conflicted file");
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
