// A remote-file manager on the window side with one account on a loopback server of its own, the manager's
// controls in a frame, and what the manager hands its host kept for the checks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <wx/frame.h>
#include <wx/sizer.h>

#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "net/NetManager.h"
#include "net/NetProtocolCurl.h"
#include "net/accounts/Account.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetManagerEventBinding.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace vdtest {

struct RemoteCase {
    const char* name;
    LoopbackServer::Kind kind;
    bool sftp;
};

inline std::string CaseName(const testing::TestParamInfo<RemoteCase>& info) { return info.param.name; }

class RemoteWindowFixture : public testing::TestWithParam<RemoteCase> {
protected:
    static constexpr const char* kAccount = "ACC";

    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        server_ = std::make_unique<LoopbackServer>(GetParam().kind);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        host_.Bind(wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_PROTOCOL_EVENT), [this](wxCommandEvent& event) {
            const std::unique_ptr<wxClientData> data(event.GetClientObject());
            event.SetClientObject(nullptr);
            if (const auto* result = dynamic_cast<const korta::NetEventData*>(data.get()))
                if (event.GetId() == korta::kortaID_NET_PROTOCOL_FILE_OPEN)
                    opened_.push_back(*result);
        });
        korta::NET_MANAGER_PARAMS params;
        params.accountsStoreDescriptor = wxString("file://") + (local_.path() / "accounts.ini").string();
        params.eventHandler = &host_;
        params.idList = {korta::kortaID_NET_PROTOCOL_FILE_OPEN};
        params.flags = korta::kNetNoQueueDialog;
        manager_ = std::make_unique<korta::NetManager>(params);
        korta::BindNetManagerEvents(*manager_);
        korta::AccountList list;
        list.Insert(Account(kAccount, "Loopback", server_->port));
        manager_->SetAccountList(list);
        frame_ = new wxFrame(nullptr, wxID_ANY, "remote", wxDefaultPosition, wxSize(700, 500));
        controls_ = std::make_unique<korta::NetControlsHost>(*manager_, nullptr);
    }
    void TearDown() override
    {
        if (frame_)
            frame_->Destroy();
        frame_ = nullptr;
        PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(5));
        controls_.reset();
        if (manager_) {
            manager_->ShutDown();
            PumpUntil([this] { return manager_->IsShutdownComplete(); });
        }
        manager_.reset();
        vd::InstallMessageSink(nullptr);
        korta::SetHostKeyQuestion(nullptr);
        server_.reset();
    }

    korta::AccountData Account(const wxString& id, const wxString& name, int port, const wxString& displayType = "0")
    {
        namespace k = korta::keys;
        return {{k::kAccountId, id},
                {k::kAccountName, name},
                {k::kAccountType, GetParam().sftp ? "AccountTypeSFTP" : "AccountTypeFTP"},
                {k::kProtocol, GetParam().sftp ? "SFTP" : "FTP"},
                {k::kServerAddress, "127.0.0.1"},
                {k::kPort, wxString::Format("%d", port)},
                {k::kUserName, wxString::FromUTF8(server_->user)},
                {k::kPassword, wxString::FromUTF8(server_->password)},
                {k::kNoPassword, "false"},
                {k::kDisplayType, displayType}};
    }
    // Puts the files on the server under its root, each path with its bytes.
    void OnServer(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [path, bytes] : files) {
            std::filesystem::create_directories((server_->root / path).parent_path());
            if (path.back() != '/')
                std::ofstream(server_->root / path, std::ios::binary) << bytes;
        }
    }
    void Place(wxWindow* window)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(window, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        frame_->Show();
        frame_->Layout();
    }

    std::unique_ptr<LoopbackServer> server_;
    TempDir local_;
    wxEvtHandler host_;
    std::vector<korta::NetEventData> opened_;
    std::unique_ptr<korta::NetManager> manager_;
    std::unique_ptr<korta::NetControlsHost> controls_;
    wxFrame* frame_ = nullptr;
};

inline const RemoteCase kRemoteCases[] = {{"Ftp", LoopbackServer::Kind::Ftp, false},
                                          {"Sftp", LoopbackServer::Kind::SftpPassword, true}};

} // namespace vdtest
