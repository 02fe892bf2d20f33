// Starting a test's work in a fresh copy of the test program, and running it there.
#include "support/ChildWork.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

extern char** environ;

namespace vdtest {
namespace {

// The variables by which a test program tells the copy of itself it starts which work to run, and as whom.
constexpr const char* kWorkVariable = "VD_TEST_CHILD_WORK";
constexpr const char* kAsNobodyVariable = "VD_TEST_CHILD_AS_NOBODY";
// The byte by which a work tells it is under way.
constexpr char kStartedByte = 'S';
// The child's own alarm ends it first; this only keeps the test from waiting on a grandchild that holds the
// child's output open.
constexpr auto kOutputWait = std::chrono::seconds(kChildSeconds + 30);

std::map<std::string, ChildWork::Function>& Works()
{
    static std::map<std::string, ChildWork::Function> works;
    return works;
}

bool BecomeNobody()
{
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setresgid(kNobodyId, kNobodyId, kNobodyId) == 0 &&
                                ::setresuid(kNobodyId, kNobodyId, kNobodyId) == 0);
}

// This process's environment with the child's request in place of any request it was itself started with.
std::vector<std::string> ChildEnvironment(const ChildWork& work, bool asNobody)
{
    std::vector<std::string> vars;
    for (char** v = environ; *v; ++v) {
        const std::string entry(*v);
        const std::string name = entry.substr(0, entry.find('='));
        if (name != kWorkVariable && name != kAsNobodyVariable)
            vars.push_back(entry);
    }
    vars.push_back(std::string(kWorkVariable) + "=" + work.Name());
    if (asNobody)
        vars.push_back(std::string(kAsNobodyVariable) + "=1");
    return vars;
}

std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads the child's output until it closes or the wait runs out.
void ReadUntilClosed(int fd, std::string& output)
{
    const auto until = std::chrono::steady_clock::now() + kOutputWait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return;
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

ChildWork::ChildWork(const char* name, Function function) : m_name(name)
{
    if (!Works().emplace(name, function).second) {
        std::fprintf(stderr, "child work %s is defined twice\n", name);
        std::abort();
    }
}

RunningChild::RunningChild(const ChildWork& work, const ChildArgs& args, bool asNobody)
{
    // The program's own file, whatever its name: posix_spawn reads the link in the new process, still a copy
    // of this one.
    static constexpr const char kSelf[] = "/proc/self/exe";
    std::vector<std::string> argv{kSelf};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = ChildEnvironment(work, asNobody);
    std::vector<char*> argPointers = Pointers(argv), envPointers = Pointers(envp);
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, kSelf, &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    m_input = in[1];
    m_output = out[0];
    if (spawned != 0) {
        CloseInput();
        CloseOutput();
        return;
    }
    m_pid = child;
}

RunningChild::~RunningChild()
{
    if (m_pid > 0)
        Kill();
    CloseInput();
    CloseOutput();
}

bool RunningChild::ReadByte(char& byte)
{
    for (;;) {
        const ssize_t got = m_output >= 0 ? ::read(m_output, &byte, 1) : 0;
        if (got < 0 && errno == EINTR)
            continue;
        return got == 1;
    }
}

std::string RunningChild::ReadAll()
{
    CloseInput();
    std::string output;
    if (m_output >= 0)
        ReadUntilClosed(m_output, output);
    CloseOutput();
    return output;
}

bool RunningChild::WriteByte(char byte)
{
    if (m_input < 0)
        return false;
    // A child that has ended fails the write rather than ending the test program by SIGPIPE: the signal is held
    // back on this thread and taken off again.
    sigset_t brokenPipe, before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    ssize_t put = 0;
    do
        put = ::write(m_input, &byte, 1);
    while (put < 0 && errno == EINTR);
    if (put < 0 && errno == EPIPE) {
        const timespec none{0, 0};
        ::sigtimedwait(&brokenPipe, nullptr, &none);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return put == 1;
}

bool RunningChild::WaitForStart()
{
    char byte = 0;
    return ReadByte(byte) && byte == kStartedByte;
}

int RunningChild::Wait()
{
    // A child that waits on its input for more is told there is none.
    CloseInput();
    if (m_pid <= 0)
        return -1;
    int status = 0;
    pid_t waited = 0;
    do
        waited = ::waitpid(m_pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    const bool ours = waited == m_pid;
    m_pid = -1;
    if (!ours || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool RunningChild::Kill()
{
    if (m_pid <= 0)
        return false;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    pid_t waited = 0;
    do
        waited = ::waitpid(m_pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    const bool killed = waited == m_pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    m_pid = -1;
    return killed;
}

void RunningChild::CloseInput()
{
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
}

void RunningChild::CloseOutput()
{
    if (m_output >= 0)
        ::close(m_output);
    m_output = -1;
}

namespace {

int ExitCodeOf(RunningChild&& child, std::string* output)
{
    const std::string said = child.ReadAll();
    if (output)
        *output = said;
    return child.Wait();
}

} // namespace

int ExitCodeInChild(const ChildWork& work, const ChildArgs& args, std::string* output)
{
    return ExitCodeOf(RunningChild(work, args), output);
}

int ExitCodeAsNobody(const ChildWork& work, const ChildArgs& args, std::string* output)
{
    return ExitCodeOf(RunningChild(work, args, true), output);
}

bool TellStarted() { return ::write(STDOUT_FILENO, &kStartedByte, 1) == 1; }

const char* ChildWorkAsked() { return std::getenv(kWorkVariable); }

void RunChildWork(const char* name, int argc, char** argv)
{
    ::alarm(kChildSeconds);
    const bool asNobody = std::getenv(kAsNobodyVariable) != nullptr;
    const std::string asked(name);
    // The programs the work starts are no children of this kind.
    ::unsetenv(kWorkVariable);
    ::unsetenv(kAsNobodyVariable);
    const auto found = Works().find(asked);
    if (found == Works().end()) {
        std::fprintf(stderr, "no child work named %s in this program\n", asked.c_str());
        std::_Exit(kNoSuchWork);
    }
    if (asNobody && !BecomeNobody())
        std::_Exit(kNotNobody);
    const int code = found->second(ChildArgs(argv + 1, argv + argc));
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace vdtest
