// Reading a child's output and error pipes at once, in large pieces, until both have ended.
#include "foundation/system/PipeDrain.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace vd {

namespace {

// Read in large pieces: a status of a big repository prints megabytes.
constexpr std::size_t kReadChunk = 64 * 1024;

} // namespace

void DrainPipes(int outFd, int errFd, std::string& out, std::string& err)
{
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open = 2;
    std::vector<char> buffer(kReadChunk);
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace vd
