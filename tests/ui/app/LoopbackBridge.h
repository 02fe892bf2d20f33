// The remote bridge of a window test, installed while this object lives: it reaches one loopback server, under
// the account id "ACC" whatever the address, with the server's own login; the server may stop before it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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
             ca = server.ca.string(), protocol, knownHosts](const wxString& id, korta::ConnectionSettings& s) {
                s.accountId = id;
                s.protocol = protocol;
                s.accountType = protocol == korta::ProtocolTypeSFTP ? korta::AccountTypeSFTP
                                : protocol == korta::ProtocolTypeFTP ? korta::AccountTypeFTP
                                                                     : korta::AccountTypeFTPS;
                s.trustedCAFile = ca; // the test CA signed the FTPS server's certificate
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

// A window test's folder on a loopback server of its own (its temporary folders go with the test), reached
// through a LoopbackBridge: the server, the bridge and the folder, named by the addresses the sessions open.
class LoopbackRemoteFolder {
public:
    // `folder` is a path below the server's top; problem() tells when the server did not start; the folder is made
    // when `create` says so.
    LoopbackRemoteFolder(const ServerCase& c, const std::filesystem::path& knownHosts, const std::string& folder,
                         bool create = true)
        : protocol_(c.protocol), server_(std::make_unique<LoopbackServer>(c.kind))
    {
        if (!server_->problem().empty())
            return;
        bridge_ = std::make_unique<LoopbackBridge>(*server_, protocol_, knownHosts);
        folder_ = server_->root / folder;
        below_ = folder;
        port_ = server_->port;
        if (create)
            std::filesystem::create_directories(folder_);
    }
    ~LoopbackRemoteFolder()
    {
        bridge_.reset();
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        server_.reset();
    }
    LoopbackRemoteFolder(const LoopbackRemoteFolder&) = delete;
    LoopbackRemoteFolder& operator=(const LoopbackRemoteFolder&) = delete;

    std::string problem() const { return server_ ? server_->problem() : std::string(); }
    // The server itself, for an account of the program's own on it; only while problem() is empty.
    const LoopbackServer& Server() const { return *server_; }
    // The address of a file (or with "", of the folder itself, ending in "/") on the server.
    std::string Url(const std::string& name = "") const
    {
        const char* scheme = protocol_ == korta::ProtocolTypeSFTP ? "sftp" : "ftp";
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/" + below_ + "/" + name;
    }
    const std::filesystem::path& Path() const { return folder_; }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // A file's bytes on the server, "(none)" when it has none of that name.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(folder_ / name, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("(none)");
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Uploads into the folder refused (the server may read it and its files and no more), and allowed again: a
    // file it may still write would take an upload over it in place.
    void ForbidWrites(bool bForbid = true) const
    {
        using std::filesystem::perms;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.is_regular_file())
                std::filesystem::permissions(entry.path(), bForbid ? perms::owner_read
                                                                   : perms::owner_read | perms::owner_write);
        std::filesystem::permissions(folder_, bForbid ? perms::owner_read | perms::owner_exec : perms::owner_all);
    }
    // The server gone, while the bridge still names it.
    void StopServer() { server_.reset(); }

private:
    korta::ProtocolType protocol_;
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<LoopbackBridge> bridge_;
    std::filesystem::path folder_;
    std::string below_; // the folder's path below the server's top
    int port_ = 0;
};

} // namespace vdtest
