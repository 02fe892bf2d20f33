// Reading and writing a file descriptor at an offset.
#include "foundation/files/FdAt.h"

#include <unistd.h>

#include <cerrno>

namespace korta_util {

// Loops over pwrite and pread until the whole range is moved, carrying on after short transfers
// and signals; the descriptor's own position never moves.
bool WriteAllAt(int fd, const void* data, std::size_t n, std::uint64_t offset)
{
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::pwrite(fd, p, n, static_cast<off_t>(offset));
        if (w < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, as retrying without progress could loop forever.
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
        offset += static_cast<std::uint64_t>(w);
    }
    return true;
}

std::size_t ReadUpToAt(int fd, void* data, std::size_t n, std::uint64_t offset)
{
    auto* p = static_cast<char*>(data);
    std::size_t got = 0;
    // Asking 100 bytes at offset 950 of a 1000-byte file gets 50, then 0, and returns 50.
    while (got < n) {
        const ssize_t r = ::pread(fd, p + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

} // namespace korta_util
