// A folder session page whose second side is a folder on a real FTP or SFTP server of its own, with the
// helpers that write the server's files and compare the local side against it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <wx/radiobut.h>

#include "FolderSessionPageFixture.h"
#include "LoopbackBridge.h"
#include "commands/CommandIds.h"
#include "folders/DirModes.h"
#include "folders/FolderSettings.h"
#include "folders/ui/FolderDeletePrompt.h"
#include "foundation/services/AppServices.h"
#include "net/NetManager.h"
#include "session/SessionDetails.h"
#include "support/ControlInput.h"
#include "support/ModalScript.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {

namespace fs = std::filesystem;

class FolderRemoteServer : public FolderSessionPage, public testing::WithParamInterface<ServerCase> {
protected:
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        remote_ = std::make_unique<LoopbackRemoteFolder>(GetParam(), dir_.path() / "known_hosts", "remote", false);
        ASSERT_TRUE(remote_->problem().empty()) << remote_->problem();
        folder_ = remote_->Path();
    }
    void TearDown() override
    {
        DestroyFrame();
        remote_.reset();
        if (vd::AppServices* app = vd::GetAppServices(); app)
            app->m_bAvoidDownload = false;
    }
    std::string Url() const { return remote_->Url(); }
    // The server's folder as a tree the test writes, all of it at one time, as the local side's.
    void OnServer(const std::vector<std::pair<std::string, std::string>>& files)
    {
        for (const auto& [path, bytes] : files)
            remote_->Write(path, bytes);
        SameTimes(folder_, kWhen);
    }
    // A session of the local folder `a` beside a local placeholder, whose second pane then takes the remote
    // folder; null when the compare did not show rows.
    vdMDIChildFrame* CompareWithRemote(const std::string& a, int method)
    {
        SameTimes(a, kWhen);
        vdMDIChildFrame* f = Open({"-r", a, Tree("placeholder", {{"p.txt", "p"}})});
        if (!f)
            return nullptr;
        f->GetSessionDetails()->SetFMSCompareMethod(method);
        return CompareAgain(*f) ? f : nullptr;
    }
    bool CompareAgain(vdMDIChildFrame& f)
    {
        const wxString url = wxString::FromUTF8(Url());
        f.View<vdFolderView>().PathBox(2)->SetWindowText(url, url, true);
        f.m_bComparisonCompleted = false;
        return f.View<vdFolderView>().CompareFolders(0) && WaitShown(f);
    }
    // A session of the local folder `a` compared one level deep by size and date, its second side the remote
    // folder's download; null when that compare did not show rows.
    vdMDIChildFrame* CompareTopWithDownload(const std::string& a)
    {
        vdMDIChildFrame* f = Open({a, Tree("placeholder", {{"p.txt", "p"}})});
        if (!f || f->GetSessionDetails()->GetRecursy(-1) != 0)
            return nullptr;
        f->GetSessionDetails()->SetFMSCompareMethod(kFMSBasic);
        return CompareAgain(*f) && f->GetSessionDetails()->GetDirModes()->IsRemoteSide(2) ? f : nullptr;
    }
    static bool Shows(vdMDIChildFrame& f, int pane, const std::string& name)
    {
        return Row(f.View<vdFolderView>().FolderTree(pane), name).IsOk();
    }
    std::string ServerFile(const std::string& path) const { return remote_->Read(path); }
    // A time of a whole minute inside the last half year, which the servers' listings show to the minute.
    const std::time_t kWhen = (std::time(nullptr) - 3600) / 60 * 60;
    std::unique_ptr<LoopbackRemoteFolder> remote_;
    fs::path folder_;
};

// Each server kind the sessions meet, named for the test names.
inline const ServerCase kFolderServers[] = {{"ftp", LoopbackServer::Kind::Ftp, korta::ProtocolTypeFTP},
                                            {"sftp", LoopbackServer::Kind::SftpPassword, korta::ProtocolTypeSFTP}};
inline std::string FolderServerName(const testing::TestParamInfo<ServerCase>& info) { return info.param.name; }

} // namespace vdtest
