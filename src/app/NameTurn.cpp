// The socket name's turn: a lock file that also names its holder, so that a stopped holder is not waited for.
#include "app/NameTurn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Whether the process that wrote its id into the lock file is stopped (by a signal or a tracer). A file with no
// id, or an id of a process that is gone or runs, tells nothing: the turn is then waited for as usual.
bool HolderIsStopped(int fd)
{
    char digits[16] = {};
    const ssize_t n = ::pread(fd, digits, sizeof digits - 1, 0);
    if (n <= 0)
        return false;
    const long pid = std::strtol(digits, nullptr, 10);
    if (pid <= 0 || pid == ::getpid())
        return false;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    FILE* stat = std::fopen(path, "re");
    if (!stat)
        return false;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // "pid (name) state ...": the name may hold spaces and parentheses, the state follows the last ')'.
    const std::string text = read ? line : "";
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size())
        return false;
    const char state = text[close + 2];
    return state == 'T' || state == 't';
}

} // namespace

NameTurn::NameTurn(const wxString& sSocketPath)
{
    m_fd = ::open((sSocketPath + ".lock").fn_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return;
    // Long enough for a holder slowed down by a busy machine; a holder that runs is never gone without sooner.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= giveUp || HolderIsStopped(m_fd)) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string id = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size()))
        return; // the turn is held all the same; waiters only cannot tell whether this process is stopped
}

NameTurn::~NameTurn()
{
    if (m_fd < 0)
        return;
    // The id goes before the lock: an id in the file is the holder's, or a holder's that ended holding it.
    [[maybe_unused]] const int cleared = ::ftruncate(m_fd, 0);
    ::close(m_fd); // releases the lock
}
