// The remote bridge of a window test, installed while this object lives: it reaches one loopback server, under
// the account id "ACC" whatever the address, with the server's own login; the server may stop before it.
#pragma once

#include <filesystem>
#include <memory>

#include "app/ui/RemoteService.h"
#include "net/NetProtocolCurl.h"
#include "net/RemoteBridge.h"
#include "support/LoopbackServer.h"

namespace vdtest {

// A kind of loopback server and the protocol a window test reaches it with.
struct ServerCase {
    const char* name;
    LoopbackServer::Kind kind;
    korta::ProtocolType protocol;
};

class LoopbackBridge {
public:
    LoopbackBridge(const LoopbackServer& server, korta::ProtocolType protocol, const std::filesystem::path& knownHosts)
    {
        korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
        bridge_ = std::make_unique<vd::RemoteBridge>(
            [port = server.port, user = wxString::FromUTF8(server.user), password = wxString::FromUTF8(server.password),
             protocol, knownHosts](const wxString& id, korta::ConnectionSettings& s) {
                s.accountId = id;
                s.protocol = protocol;
                s.accountType = protocol == korta::ProtocolTypeSFTP ? korta::AccountTypeSFTP : korta::AccountTypeFTP;
                s.host = "127.0.0.1";
                s.port = port;
                s.user = user;
                s.password = password;
                s.knownHostsFile = knownHosts.string();
                s.connectTimeout = s.responseTimeout = s.stallTimeout = 20;
                return true;
            },
            [](const wxString&) { return wxString("ACC"); });
        bridge_->SetWindowWait(&vd::WaitInWindowLoop);
        vd::InstallRemoteBridge(bridge_.get());
    }
    ~LoopbackBridge()
    {
        vd::InstallRemoteBridge(nullptr);
        bridge_.reset();
        korta::SetHostKeyQuestion(nullptr);
    }
    LoopbackBridge(const LoopbackBridge&) = delete;
    LoopbackBridge& operator=(const LoopbackBridge&) = delete;
    vd::RemoteBridge& Bridge() { return *bridge_; }

private:
    std::unique_ptr<vd::RemoteBridge> bridge_;
};

} // namespace vdtest
