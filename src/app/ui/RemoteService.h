// The bridge through which sessions fetch and save remote files, installed while this object lives; it works on
// the accounts of the main window's remote-file manager, looked up at each request.
#pragma once

#include <functional>
#include <memory>

namespace vd {

class RemoteBridge;

class RemoteService {
public:
    RemoteService();
    ~RemoteService();
    RemoteService(const RemoteService&) = delete;
    RemoteService& operator=(const RemoteService&) = delete;

private:
    std::unique_ptr<RemoteBridge> bridge_;
};

// Runs the window loop until done() says so, every window closed to input meanwhile: a save's upload is
// waited for this way, with the window still drawn.
void WaitInWindowLoop(const std::function<bool()>& done);

} // namespace vd
