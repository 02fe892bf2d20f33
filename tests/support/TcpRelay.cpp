// The relay's loop: one thread polls the listener, a wake pipe and every connection pair.
#include "support/TcpRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace vdtest {

namespace {

// Returns a connected descriptor that the caller must close, or -1 with nothing left open.
int ConnectToLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Binding with port 0 lets the kernel pick a free one, which getsockname reads back into port_.
// The thread starts last, so Run finds the listener and the pipe ready; after a failed step no
// thread runs.
TcpRelay::TcpRelay(int serverPort, Fault fault, std::size_t afterBytes)
    : serverPort_(serverPort), fault_(fault), afterBytes_(afterBytes)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0)
        return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
}

TcpRelay::~TcpRelay()
{
    // The byte in the pipe ends a poll that has no timeout. The join must come before the closing
    // below, because Run uses the same pairs and descriptors.
    if (thread_.joinable()) {
        const char stop = 's';
        (void)!::write(wake_[1], &stop, 1);
        thread_.join();
    }
    for (Pair& pair : pairs_)
        Close(pair);
    for (int fd : {listener_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

bool TcpRelay::WaitUntilFaulted(std::chrono::seconds limit) const
{
    // The predicate is checked before waiting, so a fault that came earlier returns true at once;
    // false means the limit passed.
    std::unique_lock<std::mutex> lock(lock_);
    return faultedChanged_.wait_for(lock, limit, [this] { return faulted_; });
}

void TcpRelay::MarkFaulted()
{
    {
        const std::lock_guard<std::mutex> lock(lock_);
        faulted_ = true;
    }
    faultedChanged_.notify_all();
}

void TcpRelay::Close(Pair& pair)
{
    // The -1 makes a second Close harmless and marks the pair for removal in Run.
    for (int* fd : {&pair.client, &pair.server})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

bool TcpRelay::Pass(Pair& pair, bool fromServer)
{
    char buffer[64 * 1024];
    std::size_t room = sizeof buffer;
    // The read stops exactly at the limit: with afterBytes_ 100000, a full first read of 65536
    // leaves room for 34464. Run calls this only while some allowance is left, since a read of 0
    // bytes would look like a closed connection.
    if (fromServer)
        room = std::min(room, afterBytes_ - fromServer_);
    const ssize_t got = ::read(fromServer ? pair.server : pair.client, buffer, room);
    if (got <= 0)
        return false;
    const int to = fromServer ? pair.client : pair.server;
    for (ssize_t sent = 0; sent < got;) {
        const ssize_t n = ::write(to, buffer + sent, static_cast<std::size_t>(got - sent));
        if (n <= 0)
            return false;
        sent += n;
    }
    // One count serves all connections together, and bytes from clients do not add to it.
    if (fromServer)
        fromServer_ += static_cast<std::size_t>(got);
    return true;
}

void TcpRelay::Run()
{
    for (;;) {
        const bool faulted = fromServer_ >= afterBytes_;
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        // A stalled relay reads nothing more: both peers wait on a connection that stays open.
        if (!faulted)
            for (const Pair& pair : pairs_) {
                fds.push_back({pair.client, POLLIN, 0});
                fds.push_back({pair.server, POLLIN, 0});
            }
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents)
            return;
        if (fds[1].revents & POLLIN) {
            Pair pair;
            pair.client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            // After a drop the server stays out of reach, as a peer that went away does.
            const bool reachable = !(faulted && fault_ == Fault::Drop);
            pair.server = pair.client >= 0 && reachable ? ConnectToLoopback(serverPort_) : -1;
            if (pair.server >= 0)
                pairs_.push_back(pair);
            else
                Close(pair);
        }
        // Entries 2 and 3 belong to pair 0, 4 and 5 to pair 1, the odd one being the server. A
        // pair accepted in this round sits past the polled ones and waits for the next poll.
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            Pair& pair = pairs_[(i - 2) / 2];
            if (pair.client >= 0 && fromServer_ < afterBytes_ && !Pass(pair, i % 2 == 1))
                Close(pair);
        }
        // Erasing only after the loop keeps the indexes above matched to their pairs.
        pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.client < 0; }),
                     pairs_.end());
        // Since faulted dates from the start of the round, this runs only in the round that
        // reaches the limit, after the last allowed bytes were passed on.
        if (!faulted && fromServer_ >= afterBytes_) {
            if (fault_ == Fault::Drop)
                for (Pair& pair : pairs_)
                    Close(pair);
            MarkFaulted();
        }
    }
}

} // namespace vdtest
