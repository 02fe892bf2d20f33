// The program's remote side: the stored accounts, and the bridge through which sessions fetch and save remote
// files, installed while this object lives.
#pragma once

#include <functional>
#include <memory>

class vdConfig;

namespace korta {
class NetAccounts;
}

namespace vd {

class RemoteBridge;

class RemoteService {
public:
    explicit RemoteService(const vdConfig& config);
    ~RemoteService();
    RemoteService(const RemoteService&) = delete;
    RemoteService& operator=(const RemoteService&) = delete;

    korta::NetAccounts& Accounts() { return *accounts_; }

private:
    std::unique_ptr<korta::NetAccounts> accounts_;
    std::unique_ptr<RemoteBridge> bridge_;
};

// Runs the window loop until done() says so, every window closed to input meanwhile: a save's upload is
// waited for this way, with the window still drawn.
void WaitInWindowLoop(const std::function<bool()>& done);

} // namespace vd
