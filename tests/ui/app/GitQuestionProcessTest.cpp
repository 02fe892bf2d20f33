// The first-run Git question as a new user meets it: the program started in a fresh home on a display without
// a window manager, whatever the start shows beneath the question. Nothing but the program keeps the question
// above its main window there, and a question hidden under it takes every key, so the program looks hung.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "ProcessWindows.h"
#include "ProgramProcesses.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

const std::string kQuestion = "Enable Git integration?";

bool Within(std::chrono::milliseconds limit, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

bool QuestionShown(pid_t pid) { return ShownWindowPlace(pid, kQuestion).width > 0; }

TEST(GitQuestionProcess, StaysAboveTheStartsResultAndNoByItsKeyWritesNoGitSettings)
{
    struct Opening {
        const char* what;
        std::vector<std::string> args;
    };
    // Each start's session takes the focus into the main window once its result shows, after the question came.
    const Opening starts[] = {{"two text files", {"a.txt", "b.txt"}}, {"two folders", {"left", "right"}}};
    for (const Opening& start : starts) {
        SCOPED_TRACE(start.what);
        SingleInstanceHome h;
        h.home.write(".korta/vdx/vdx.conf", SettingsText(false, false));
        TempDir work;
        work.write("a.txt", "one\ntwo\nthree\n");
        work.write("b.txt", "one\nTWO\nthree\n");
        work.write("left/sub/f.txt", "left\n");
        work.write("right/sub/f.txt", "right\n");
        work.write("left/only.txt", "only\n");
        ProcessEnv env = h.Env();
        env["XDG_CONFIG_HOME"] = (h.home.path() / ".config").string();
        TempDir io;
        const pid_t pid = Start(start.args, work.path(), env, io / "out", io / "err");
        const bool asked = Within(std::chrono::seconds(60), [&] { return QuestionShown(pid); });
        if (!asked)
            Stop(pid);
        ASSERT_TRUE(asked) << "git is on this machine's path and the home is fresh\n" << readBytes(io / "err");

        // Watched long enough for the compare of a few lines to have shown its result under the question. The
        // focus request raises the main window before the question can come back: a moment it may be covered,
        // not for good. How long that moment lasts is the machine's load, not the program's: the question must be
        // back on top once the result has shown.
        std::string cover;
        const auto questionOnTop = [&] {
            const std::vector<std::string> titles = ShownTitlesOf(pid);
            if (!titles.empty() && titles.back() != kQuestion) {
                cover = titles.back();
                return false;
            }
            return true;
        };
        std::this_thread::sleep_for(std::chrono::seconds(4));
        EXPECT_TRUE(Within(std::chrono::seconds(20), questionOnTop))
            << "the window \"" << cover << "\" lies over the question";

        // The question must still be there for its key; when it is not, what the program shows and says tells why.
        if (!QuestionShown(pid)) {
            std::string shown;
            for (const std::string& title : ShownTitlesOf(pid))
                shown += " \"" + title + "\"";
            const std::optional<int> ended = WaitFor(pid, std::chrono::milliseconds(0));
            if (!ended)
                Stop(pid);
            FAIL() << "the question went before its key; shown:" << (shown.empty() ? " nothing" : shown)
                   << (ended ? "; the program ended with " + std::to_string(*ended) : "; the program still ran")
                   << "\n" << readBytes(io / "err");
        }
        ASSERT_TRUE(PressKey(pid, "alt+n"));
        const bool answered = Within(std::chrono::seconds(20), [&] { return !QuestionShown(pid); });
        EXPECT_TRUE(answered) << "No by its key closes the question";
        EXPECT_FALSE(fs::exists(h.home.path() / ".gitconfig"));
        EXPECT_FALSE(fs::exists(h.home.path() / ".config/git/config"));

        // The main window answers again: asked to close, the program ends well.
        ASSERT_TRUE(CloseWindowsOf(pid));
        const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
        if (!status)
            Stop(pid);
        EXPECT_EQ(status, std::optional<int>(0)) << readBytes(io / "err");

        // Nor does the options save at the exit write any of git's settings after that No.
        EXPECT_FALSE(fs::exists(h.home.path() / ".gitconfig"));
        EXPECT_FALSE(fs::exists(h.home.path() / ".config/git/config"));
    }
}

// A start that sets a damaged settings file aside tells so, and with the file's Git settings gone it asks the Git
// question as well: one after the other, the notice first (it tells why the question comes again). The notice
// had come up over the question, both waiting for a key.
TEST(GitQuestionProcess, ASettingsResetNoticeComesBeforeTheQuestionNotOverIt)
{
    SingleInstanceHome h;
    h.home.write(".korta/vdx/vdx.conf", std::string("garbage\0\xff[[[\n", 14));
    ProcessEnv env = h.Env();
    env["XDG_CONFIG_HOME"] = (h.home.path() / ".config").string();
    TempDir work, io;
    const pid_t pid = Start({}, work.path(), env, io / "out", io / "err");
    // A failed check leaves no program behind; one that ended is waited for below.
    struct Ender {
        pid_t pid;
        bool ended = false;
        ~Ender()
        {
            if (!ended)
                Stop(pid);
        }
    } ender{pid};
    // Whatever comes up first over the main window, once both were due.
    std::vector<std::string> titles;
    const bool shown = Within(std::chrono::seconds(60), [&] {
        titles = ShownTitlesOf(pid);
        return titles.size() >= 2;
    });
    ASSERT_TRUE(shown) << readBytes(io / "err");
    ASSERT_NE(titles.back(), kQuestion) << "the question came before the notice";
    // The notice alone for a while: the question does not come up beside it.
    EXPECT_FALSE(Within(std::chrono::seconds(2), [&] { return QuestionShown(pid); }))
        << "the question came up while the notice was shown";
    const std::string notice = titles.back();
    ASSERT_TRUE(PressKey(pid, "Return"));
    EXPECT_TRUE(Within(std::chrono::seconds(20), [&] { return QuestionShown(pid); })) << "the question follows";
    EXPECT_EQ(ShownWindowPlace(pid, notice).width, 0) << "the notice went with its key";
    ASSERT_TRUE(PressKey(pid, "alt+n"));
    EXPECT_TRUE(Within(std::chrono::seconds(20), [&] { return !QuestionShown(pid); }));
    ASSERT_TRUE(CloseWindowsOf(pid));
    const std::optional<int> status = WaitFor(pid, std::chrono::seconds(60));
    ender.ended = status.has_value();
    EXPECT_EQ(status, std::optional<int>(0)) << readBytes(io / "err");
}

} // namespace
} // namespace vdtest
