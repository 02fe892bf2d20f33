// A process that has used up every file descriptor it may open, for as long as this is held.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace vdtest {

// Lowers the process's limit on open descriptors to a few above those open now and opens the rest, so that the
// next socket, pipe or file opened on any thread fails with EMFILE; both are given back when this goes.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft()
    {
        if (::getrlimit(RLIMIT_NOFILE, &m_limit) != 0)
            return;
        // The lowest free descriptor is what the next open gets; a limit a little above it leaves few to fill.
        const int lowest = ::fcntl(0, F_DUPFD_CLOEXEC, 0);
        if (lowest < 0)
            return;
        ::close(lowest);
        rlimit lowered = m_limit;
        lowered.rlim_cur = std::min<rlim_t>(m_limit.rlim_cur, static_cast<rlim_t>(lowest) + 16);
        if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
            return;
        m_lowered = true;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_taken.push_back(fd);
    }
    ~NoDescriptorsLeft()
    {
        for (const int fd : m_taken)
            ::close(fd);
        if (m_lowered)
            ::setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;

    // Whether every descriptor is taken now.
    bool Full() const
    {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return m_lowered && fd < 0;
    }

private:
    rlimit m_limit{};
    bool m_lowered = false;
    std::vector<int> m_taken;
};

} // namespace vdtest
