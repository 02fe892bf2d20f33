// Writing a whole buffer to a file descriptor.
#include "foundation/files/FdWrite.h"

#include <unistd.h>

#include <cerrno>

namespace korta_util {

bool WriteAllToFd(int fd, const void* data, std::size_t n)
{
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

} // namespace korta_util
