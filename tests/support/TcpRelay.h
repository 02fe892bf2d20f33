// A relay on 127.0.0.1 in front of a loopback server's port, for the faults a real server does not make on
// purpose: once the server has sent a given number of bytes towards the client, the relay either stops passing
// anything on with both connections left open (a stalled peer) or closes both (a connection dropped mid-way).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace vdtest {

class TcpRelay {
public:
    enum class Fault { Stall, Drop };
    TcpRelay(int serverPort, Fault fault, std::size_t afterBytes);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    // Where clients connect; 0 when the relay could not listen.
    int port() const { return port_; }
    // True once the server's bytes reached the limit and the fault was made.
    bool WaitUntilFaulted(std::chrono::seconds limit) const;

private:
    struct Pair {
        int client = -1;
        int server = -1;
    };
    void Run();
    // Passes what one side has to the other; false when that side closed or failed.
    bool Pass(Pair& pair, bool fromServer);
    void Close(Pair& pair);
    void MarkFaulted();

    const int serverPort_;
    const Fault fault_;
    const std::size_t afterBytes_;
    int port_ = 0;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::size_t fromServer_ = 0;
    std::vector<Pair> pairs_;
    mutable std::mutex lock_;
    mutable std::condition_variable faultedChanged_;
    bool faulted_ = false;
    std::thread thread_;
};

} // namespace vdtest
