// Starting a test's work in a fresh copy of the test program, and running it there.
#include "support/ChildWork.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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
void ReadAll(int fd, std::string& output)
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

int WaitForExit(pid_t child)
{
    int status = 0;
    pid_t waited = 0;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int RunInChild(const ChildWork& work, const ChildArgs& args, bool asNobody, std::string* output)
{
    // The program's own file, whatever its name: posix_spawn reads the link in the new process, still a copy
    // of this one.
    static constexpr const char kSelf[] = "/proc/self/exe";
    std::vector<std::string> argv{kSelf};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = ChildEnvironment(work, asNobody);
    std::vector<char*> argPointers = Pointers(argv), envPointers = Pointers(envp);

    int out[2] = {-1, -1};
    if (output && ::pipe2(out, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, kSelf, &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        ::close(out[1]);
        if (spawned == 0)
            ReadAll(out[0], *output);
        ::close(out[0]);
    }
    if (spawned != 0)
        return -1;
    return WaitForExit(child);
}

} // namespace

ChildWork::ChildWork(const char* name, Function function) : m_name(name)
{
    if (!Works().emplace(name, function).second) {
        std::fprintf(stderr, "child work %s is defined twice\n", name);
        std::abort();
    }
}

int ExitCodeInChild(const ChildWork& work, const ChildArgs& args, std::string* output)
{
    return RunInChild(work, args, false, output);
}

int ExitCodeAsNobody(const ChildWork& work, const ChildArgs& args, std::string* output)
{
    return RunInChild(work, args, true, output);
}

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
