// Work run in a child process, as the unprivileged user nobody for checks that root's rights would pass over.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace vdtest {

// The user and group the work runs as when the tests run as root.
inline constexpr unsigned kNobodyId = 65534;
// The exit code of a child that could not become nobody, apart from the codes a test's work answers with.
inline constexpr int kNotNobody = 99;
// A child still running after this long is ended, so a work that hangs fails its test instead of stopping the run.
inline constexpr unsigned kChildSeconds = 60;

// Runs `work` in a forked child and gives the child's exit code: the work's answer, or -1 when the child did not
// exit (it was killed, or ran out of time). The child leaves by _exit, so nothing of the parent's state is torn
// down twice.
inline int ExitCodeInChild(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        ::alarm(kChildSeconds);
        ::_exit(work());
    }
    int status = 0;
    pid_t waited = 0;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// As ExitCodeInChild, the child running as nobody, with no group of root's left, when the test runs as root:
// kNotNobody when it could not.
inline int ExitCodeAsNobody(const std::function<int()>& work)
{
    return ExitCodeInChild([&] {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobodyId, kNobodyId, kNobodyId) != 0 ||
                                 ::setresuid(kNobodyId, kNobodyId, kNobodyId) != 0))
            return kNotNobody;
        return work();
    });
}

} // namespace vdtest
