// Reading and writing whole buffers through a file descriptor.
#include "foundation/files/FdWrite.h"

#include <unistd.h>

#include <cerrno>

namespace korta_util {
namespace {

// Runs one transfer step after another until n bytes moved; a step answers the count it moved, 0 at the end
// of the file, or below 0 with errno set. The count moved, or -1 on an error.
template <typename Step>
long long TransferAll(std::size_t n, Step step)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = step(done);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        done += static_cast<std::size_t>(r);
    }
    return static_cast<long long>(done);
}

} // namespace

bool WriteAllToFd(int fd, const void* data, std::size_t n)
{
    const char* p = static_cast<const char*>(data);
    return TransferAll(n, [&](std::size_t done) { return ::write(fd, p + done, n - done); }) ==
           static_cast<long long>(n);
}

bool PWriteAllToFd(int fd, const void* data, std::size_t n, std::uint64_t offset)
{
    const char* p = static_cast<const char*>(data);
    return TransferAll(n, [&](std::size_t done) {
               return ::pwrite(fd, p + done, n - done, static_cast<off_t>(offset + done));
           }) == static_cast<long long>(n);
}

long long ReadFullFromFd(int fd, void* data, std::size_t n)
{
    char* p = static_cast<char*>(data);
    return TransferAll(n, [&](std::size_t done) { return ::read(fd, p + done, n - done); });
}

long long PReadFullFromFd(int fd, void* data, std::size_t n, std::uint64_t offset)
{
    char* p = static_cast<char*>(data);
    return TransferAll(n, [&](std::size_t done) {
        return ::pread(fd, p + done, n - done, static_cast<off_t>(offset + done));
    });
}

} // namespace korta_util
