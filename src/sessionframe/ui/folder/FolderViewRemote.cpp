// vdFolderView: the remote sides of a folder session. What a compare by checksums asks from its worker (each
// remote server's checksum commands, the user's word to go on without them), the fetch of a remote side folder
// into a local folder of the session, the remote data a merge or delete run reads, and the remote paths it
// listed for deletion.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "config/Config.h"
#include "folders/DirModes.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FetchedFolderMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/text/HexCodec.h"
#include "net/RemoteBridge.h"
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
        const wxString account =
            Record() ? wxString(Record()->m_stFTPData[vd::ZeroBasedOf(side)]._sAccountIDFTP) : wxString();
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
    m_ftpDeleted[vd::ZeroBasedOf(iFrame)].push_back(sPath);
}

bool vdFolderView::IsFTPFileDeleted(int iFrame, const wxString& sPath)
{
    if (iFrame < 1 || iFrame > 3)
        return false;
    wxString path = sPath;
    if (path.EndsWith("/"))
        path.RemoveLast();
    std::lock_guard<std::mutex> lock(m_ftpDeletedLock);
    const std::vector<wxString>& list = m_ftpDeleted[vd::ZeroBasedOf(iFrame)];
    return std::find(list.begin(), list.end(), path) != list.end();
}

void vdFolderView::TakeRemoteSides(vdFolderOpFrameHost& host)
{
    host.m_remotePane = [this](int pane, vdRemotePaneData& data) {
        if (!Record() || pane < 1 || pane > 3)
            return false;
        const stVDFTPData& ftp = Record()->m_stFTPData[vd::ZeroBasedOf(pane)];
        data.sAccountID = ftp._sAccountIDFTP;
        data.sLocalDir = ftp._sLocalFTPDir;
        data.sRemoteDir = ftp._sRemoteFTPDir;
        data.sRemoteFile = ftp._sRemoteFTPFile;
        return true;
    };
    host.m_onRemoteDeleted = [this](int pane, const wxString& path) { AddFTPFileDeleted(pane, path); };
}

namespace {

// A new empty folder of the user's alone in the system's temporary folder, "/" at its end; empty when none can
// be made. Others on this machine may not look into what the server gave.
wxString NewSideFolder()
{
    wxString folder = wxFileName::GetTempDir() + "/" + wxString(korta::GenerateUUID()) + "/";
    return wxFileName::Mkdir(folder, S_IRWXU) ? folder : wxString();
}

// The name a downloaded side folder is compared under: the remote folder's own, or the server's for its top.
wxString SideFolderName(const wxString& url)
{
    const wxString folder = vd::RemoteBridge::RemoteFolderOf(url);
    const wxString name = folder.AfterLast('/');
    return name.empty() || !korta_util::IsSafeRelativeName(name) ? wxString("top") : name;
}

} // namespace

void vdFolderView::SetRemoteSideHooks(CDirModes& dm)
{
    dm.m_remoteSideFetch = [this](int side, vdRemoteSideFetch& fetch) { return FetchRemoteSide(side, fetch); };
    if (Record())
        dm.m_iRemoteSession = Record()->GetSessionID();
    // The product's own box, as the checksum notice before it in the same compare.
    dm.m_onRemoteSideFailed = [](const wxString& reason) {
        vd::GetPrompt().MessageBoxWithButtons(reason.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR,
                                              {});
    };
}

bool vdFolderView::FetchRemoteSide(int iSide, vdRemoteSideFetch& fetch)
{
    vdSessionDetails* d = Record();
    if (!d || iSide < 1 || iSide > 3)
        return false;
    const auto slot = static_cast<std::size_t>(vd::ZeroBasedOf(iSide));
    stVDFTPData& ftp = d->m_stFTPData[slot];
    vd::RemoteBridge* bridge = vd::InstalledRemoteBridge();
    const wxString account = bridge ? bridge->AccountFor(ftp._sAccountIDFTP, fetch.url) : wxString(ftp._sAccountIDFTP);
    // What the fetch before brought goes first: nothing of it is compared as the server's folder now.
    DeleteTmpFTPFiles(static_cast<unsigned char>(iSide), false);
    ftp._sLocalFTPDir.clear();
    const wxString folder = NewSideFolder();
    if (folder.empty()) {
        fetch.error = _("Cannot create temporary files for the comparison.");
        return false;
    }
    m_remoteSideFolders[slot] = folder;
    // A listed side's folder stays empty for the files a copy fetches later; a downloaded one holds the tree.
    const wxString local = fetch.listOnly ? folder : folder + SideFolderName(fetch.url) + "/";
    if (!fetch.listOnly) {
        wxFileName::Mkdir(local, static_cast<int>(vd::FetchedFolderMode(0)), wxPATH_MKDIR_FULL);
        fetch.request.localFolder = local;
    }
    if (!vd::GetRemoteOperations().FetchFolder(d->GetSessionID(), account, fetch.url, fetch.request, fetch.entries,
                                               fetch.error)) {
        DeleteTmpFTPFiles(static_cast<unsigned char>(iSide), false);
        return false;
    }
    // The record is kept and shown: a password typed into the address stays out of it.
    const wxString url = korta_util::RemovePasswordFromRemotePath(fetch.url);
    ftp._sAccountIDFTP = account.ToStdWstring();
    ftp._sRemoteFTPDir = (url.EndsWith("/") ? url : url + "/").ToStdWstring();
    ftp._sRemoteFTPFile = url.ToStdWstring();
    ftp._sLocalFTPDir = local.ToStdWstring();
    d->m_bFTPFile[slot] = 1;
    return true;
}

bool vdFolderView::DeleteTmpFTPFiles(unsigned char btFrame, bool bAll)
{
    bool ok = true;
    for (std::size_t slot = 0; slot < m_remoteSideFolders.size(); ++slot) {
        const std::size_t side = btFrame == 2 ? 1 : btFrame == 3 ? 2 : 0;
        if (!bAll && slot != side)
            continue;
        wxString& folder = m_remoteSideFolders[slot];
        if (folder.empty())
            continue;
        if (wxDirExists(folder) && !wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE))
            ok = false;
        folder.clear();
    }
    return ok;
}
