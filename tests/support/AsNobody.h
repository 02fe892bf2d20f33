// Work run as the unprivileged user nobody in a child process, for checks that root's rights would pass over.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace vdtest {

// The user and group the work runs as when the tests run as root.
inline constexpr unsigned kNobodyId = 65534;

// Runs `work` in a forked child, as nobody when the test runs as root, and gives the child's exit code: the
// work's answer, 10 when the user could not be changed, -1 when the child did not exit. The child leaves by
// _exit, so nothing of the parent's state is torn down twice.
inline int ExitCodeAsNobody(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setresgid(kNobodyId, kNobodyId, kNobodyId) != 0 || ::setresuid(kNobodyId, kNobodyId, kNobodyId) != 0))
            ::_exit(10);
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace vdtest
