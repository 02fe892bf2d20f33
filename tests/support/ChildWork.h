// Work a test runs in a child process of its own, started afresh (the test program run again for that work alone,
// before any thread), optionally as the unprivileged user nobody for checks that root's rights would pass over.
//
// Not a fork of the test process: a fork of a process with threads keeps whatever lock another thread held at
// that moment (the sanitizer allocator's, its thread registry's, stdio's) locked for good in the child, whose next
// allocation or thread start may then wait forever.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vdtest {

// The user and group the work runs as when the tests run as root.
inline constexpr unsigned kNobodyId = 65534;
// The exit code of a child that could not become nobody, apart from the codes a test's work answers with.
inline constexpr int kNotNobody = 99;
// The exit code of a child asked for a work its program does not hold.
inline constexpr int kNoSuchWork = 98;
// A child still running after this long is ended, so a work that hangs fails its test instead of stopping the run.
inline constexpr unsigned kChildSeconds = 60;

// What a work is given: the strings its test passed (paths, a case's index), as the child's own copies.
using ChildArgs = std::vector<std::string>;

// A work, defined at namespace scope with VD_CHILD_WORK so that the child finds it by its name.
class ChildWork {
public:
    using Function = int (*)(const ChildArgs&);
    ChildWork(const char* name, Function function);

    const char* Name() const { return m_name; }

private:
    const char* m_name;
};

// A child running a work while the test goes on: the test reads what the child writes to its standard output and
// writes to its standard input, and may end it at any moment. A child still running when this goes is killed.
class RunningChild {
public:
    RunningChild(const ChildWork& work, const ChildArgs& args = {}, bool asNobody = false);
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    // One byte the child wrote, waiting for it; false once the child's output is closed.
    bool ReadByte(char& byte);
    // All the child writes until its output closes, its input closed first (the wait is bounded beyond the child's
    // own limit).
    std::string ReadAll();
    bool WriteByte(char byte);
    // Waits until the work tells it is under way (TellStarted): false when it ended first.
    bool WaitForStart();
    // Waits for the child's end: its exit code, or -1 when it did not exit (killed, out of time, never started).
    int Wait();
    // Ends the child at once with SIGKILL and waits for it: true when that is how it ended.
    bool Kill();

private:
    void CloseInput();
    void CloseOutput();

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
};

// Runs `work` with `args` in a child and gives the child's exit code: the work's answer, or -1 when the child did
// not exit (it was killed, or ran out of time) or could not be started. What the child writes to its standard
// output is kept in `output` when one is given; its standard input is empty.
int ExitCodeInChild(const ChildWork& work, const ChildArgs& args = {}, std::string* output = nullptr);

// As ExitCodeInChild, the child running as nobody, with no group of root's left, when the test runs as root:
// kNotNobody when it could not.
int ExitCodeAsNobody(const ChildWork& work, const ChildArgs& args = {}, std::string* output = nullptr);

// In a work: tells the test that the work is under way, so that what the test does next (a kill at a random
// moment) falls within the work rather than within the child's start.
bool TellStarted();

// For the test program's main, first of all: the name of the work this process was started for, or null.
const char* ChildWorkAsked();

// Runs the asked work and leaves with its answer. Exit handlers are skipped, as in any child that is not the run:
// their leak check would count what the work left for the process's end.
[[noreturn]] void RunChildWork(const char* name, int argc, char** argv);

} // namespace vdtest

// Defines a work named `name`; its body sees the strings it was given as `args`.
#define VD_CHILD_WORK(name)                                                                                        \
    int name##Body(const vdtest::ChildArgs& args);                                                                 \
    const vdtest::ChildWork name(#name, &name##Body);                                                              \
    int name##Body([[maybe_unused]] const vdtest::ChildArgs& args)
