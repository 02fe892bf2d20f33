// vdFolderView: the remote sides of a folder session. What a compare by checksums asks from its worker (each
// remote server's checksum commands, the user's word to go on without them), the remote data a merge or delete
// run reads, and the remote paths it listed for deletion.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include <wx/intl.h>

#include "config/Config.h"
#include "folders/DirModes.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/MessageBox.h"
#include "net/RemoteOperations.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/folder/FolderOpFrameHost.h"

void vdFolderView::GetFTPCRCMode(int iSide, const wxString& sPath, const wxString& sAccountId, int& iMask,
                                 bool bRemote)
{
    if (!bRemote || iSide < 1 || iSide > 3)
        return;
    iMask = vd::GetRemoteOperations().ChecksumMask(sAccountId, sPath);
}

bool vdFolderView::ContinueWithoutRemoteChecksums(const wxString& sNotice)
{
    // The box and the setting it updates belong to the window thread.
    return vd::OnMainThread([&] {
        vd::AppServices* app = vd::GetAppServices();
        unsigned unsavedValue = 1;
        unsigned& saved = app ? app->m_uiShowCRCNSMsg : unsavedValue;
        bool aux = false;
        const int answer = vd::GetPrompt().MessageBoxRemembered(
            sNotice.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_WARNING,
            {stMessageBoxBtnData(kMsgIdAbort, true)}, saved, std::wstring(), aux);
        if (app)
            vdConfig::Instance()->SetShowCRCNSMsg(static_cast<int>(saved));
        // OK is the only other answer: Abort and the close box come back as Cancel.
        return answer == wxID_CANCEL ? 0 : 1;
    }) != 0;
}

void vdFolderView::SetRemoteChecksumHooks(CDirModes& dm)
{
    dm.m_remoteChecksumHooks.mask = [this](int side, const wxString& path) {
        int mask = -1;
        const wxString account = Record() ? wxString(Record()->m_stFTPData[side - 1]._sAccountIDFTP)
                                                   : wxString();
        GetFTPCRCMode(side, path, account, mask, true);
        return mask;
    };
    dm.m_remoteChecksumHooks.goOn = [this](const wxString& notice) { return ContinueWithoutRemoteChecksums(notice); };
    dm.m_remoteChecksumHooks.confirm = [this](int confirmed) {
        if (Record())
            Record()->SetCRCConfirmed(confirmed, -1);
    };
}

void vdFolderView::AddFTPFileDeleted(int iFrame, wxString sPath)
{
    if (iFrame < 1 || iFrame > 3 || sPath.empty())
        return;
    if (sPath.EndsWith("/"))
        sPath.RemoveLast();
    std::lock_guard<std::mutex> lock(m_ftpDeletedLock);
    m_ftpDeleted[iFrame - 1].push_back(sPath);
}

bool vdFolderView::IsFTPFileDeleted(int iFrame, const wxString& sPath)
{
    if (iFrame < 1 || iFrame > 3)
        return false;
    wxString path = sPath;
    if (path.EndsWith("/"))
        path.RemoveLast();
    std::lock_guard<std::mutex> lock(m_ftpDeletedLock);
    const std::vector<wxString>& list = m_ftpDeleted[iFrame - 1];
    return std::find(list.begin(), list.end(), path) != list.end();
}

void vdFolderView::TakeRemoteSides(vdFolderOpFrameHost& host)
{
    host.m_remotePane = [this](int pane, vdRemotePaneData& data) {
        if (!Record() || pane < 1 || pane > 3)
            return false;
        const stVDFTPData& ftp = Record()->m_stFTPData[pane - 1];
        data.sAccountID = ftp._sAccountIDFTP;
        data.sLocalDir = ftp._sLocalFTPDir;
        data.sRemoteDir = ftp._sRemoteFTPDir;
        data.sRemoteFile = ftp._sRemoteFTPFile;
        return true;
    };
    host.m_onRemoteDeleted = [this](int pane, const wxString& path) { AddFTPFileDeleted(pane, path); };
}
