#include "support/HangReport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace vdtest {
namespace {

// The debugger attaches to this process and writes every thread's stack to standard error.
void PrintStacks()
{
    const std::string pid = std::to_string(::getpid());
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        const char* argv[] = {"gdb", "-p", pid.c_str(), "-batch", "-nx",
                              // The thread library's helper can stall on a process full of sanitizer threads.
                              "-ex", "set libthread-db-search-path /nonexistent", "-ex", "thread apply all bt 40",
                              nullptr};
        ::execvp(argv[0], const_cast<char* const*>(argv));
        // Nothing but plain system calls in a child forked from threads: another thread may hold stdio's lock.
        static constexpr char kNoDebugger[] = "hang report: gdb is not installed\n";
        (void)!::write(STDERR_FILENO, kNoDebugger, sizeof kNoDebugger - 1);
        ::_exit(127);
    }
    if (child > 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
}

} // namespace

void StartHangReport(std::chrono::seconds guard)
{
    std::thread([guard] {
        std::this_thread::sleep_for(guard);
        std::fprintf(stderr, "hang report: the test still runs after %lld s; its threads:\n",
                     static_cast<long long>(guard.count()));
        std::fflush(stderr);
        PrintStacks();
        std::abort();
    }).detach();
}

} // namespace vdtest
