// The remote side of the folder operation executor: remote names of pane paths, the per-pane lists of items to
// upload or delete on a server, the fetch of a remote source for a copy, and the one batch request per pane that
// brings a server in line at the end of a run. Requests go through the main frame's remote operations.
#include <algorithm>

#include <wx/intl.h>

#include "folders/FolderOpExecutor.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FetchedFolderMode.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "model/CompareModes.h"
#include "net/RemoteOperations.h"

namespace {

wxString WithSlash(const wxString& s) { return s.empty() || s.EndsWith("/") ? s : s + "/"; }

wxString WithoutLeadingSlash(const wxString& s) { return s.StartsWith("/") ? s.Mid(1) : s; }

bool IsAddress(const wxString& s) { return korta_util::IsFTPFile(s.wc_str(), nullptr); }

// Splits a path below a pane's mirror folder (a remote address by its last "//"). A local path needs a mirror
// folder: below an empty one every path would split.
bool SplitBelowMirror(const wxString& sPath, const wxString& sMirror, wxString& sSub, wxString& sName)
{
    if (!IsAddress(sPath) && sMirror.empty())
        return false;
    wxString longPath = sPath, shortPath = sMirror;
    return korta_util::GetPathAndNameFromFTPLocal(longPath, shortPath, sSub, sName, true);
}

// A name an item is listed under goes to a server as a path below its remote folder: it must stay below it.
bool IsSafeItemName(const wxString& sName)
{
    wxString name = sName;
    if (name.EndsWith("/"))
        name.RemoveLast();
    return !name.empty() && korta_util::IsSafeRelativeName(name);
}

korta::FileItem UploadItem(const wxString& sName, const wxString& sRemoteDir, const wxString& sLocalDir,
                           const wxString& sAccount, bool bFolder)
{
    korta::FileItem item;
    item.name = sName;
    item.remotePath = sRemoteDir;
    item.localPath = sLocalDir;
    item.accountId = sAccount;
    item.dir = bFolder;
    return item;
}

} // namespace

bool CDirMergeD3M::GetNoDownloadMode() const
{
    return m_pParentSession && (m_pParentSession->UsesConfirmedChecksums() || m_pParentSession->NoDownloadMode());
}

bool CDirMergeD3M::RemoteContextOf(int pane, wxString& sAccount, wxString& sRemoteDir, wxString& sLocalDir,
                                   bool bFileAsFolder) const
{
    vdRemotePaneData data;
    if (!m_pParentSession || !m_pParentSession->RemotePaneData(pane, data))
        return false;
    sAccount = data.sAccountID;
    sRemoteDir = WithSlash(data.sRemoteDir.empty() && bFileAsFolder ? data.sRemoteFile : data.sRemoteDir);
    sLocalDir = WithSlash(data.sLocalDir);
    return true;
}

void CDirMergeD3M::TakeRemoteContext()
{
    // The pair's mirror folders and accounts, unless the caller gave them.
    const int panes[2] = {m_nLeft + 1, m_nRight + 1};
    wxString* mirrors[2] = {&m_sLocalFTP1, &m_sLocalFTP2};
    wxString* accounts[2] = {&m_sFTPAccount1, &m_sFTPAccount2};
    for (int i = 0; i < 2; ++i) {
        vdRemotePaneData data;
        if (!m_pParentSession || !m_pParentSession->IsRemotePane(panes[i]) ||
            !m_pParentSession->RemotePaneData(panes[i], data))
            continue;
        if (mirrors[i]->empty())
            *mirrors[i] = data.sLocalDir;
        if (accounts[i]->empty())
            *accounts[i] = data.sAccountID;
    }
}

wxString CDirMergeD3M::LocalRootOf(int pane) const
{
    const wxString& root = m_sRoots[vd::ZeroBasedOf(pane)];
    // An archive's own file is no folder to write into: merges into it write into its merge folder.
    if (m_pParentSession && korta_util::IsArchive(m_pParentSession->ArchiveType(pane)))
        return m_pParentSession->ArchiveMergeFolder(pane);
    if (!IsAddress(root))
        return root;
    vdRemotePaneData data;
    return m_pParentSession && m_pParentSession->RemotePaneData(pane, data) ? data.sLocalDir : wxString();
}

bool CDirMergeD3M::IsRemoteCopy(int iFrameFrom, int iFTPTo, const wxString& sFrom, const wxString& sTo) const
{
    auto remote = [this](int pane) { return m_pParentSession && pane >= 1 && m_pParentSession->IsRemotePane(pane); };
    return iFTPTo >= 1 || remote(iFrameFrom) || IsAddress(sFrom) || IsAddress(sTo);
}

void CDirMergeD3M::GetFTPRemoteDirName(int iFTP, const wxString& sFullLocalPath, wxString& sFullRemotePath) const
{
    vdRemotePaneData data;
    if (!m_pParentSession || !m_pParentSession->RemotePaneData(iFTP >= 1 && iFTP <= 3 ? iFTP : 1, data))
        return;
    sFullRemotePath.clear();
    if (iFTP < 1 || iFTP > 3)
        return;
    wxString sub, name;
    if (!SplitBelowMirror(sFullLocalPath, WithSlash(data.sLocalDir), sub, name))
        return;
    if (GetNoDownloadMode()) {
        sFullRemotePath = sub + (sub.empty() ? "" : "/") + name;
        return;
    }
    wxString text = WithSlash(data.sRemoteDir) + WithoutLeadingSlash(sub);
    if (!text.EndsWith("/"))
        text += "/";
    sFullRemotePath = text + WithoutLeadingSlash(name);
}

void CDirMergeD3M::AddFTPItemToList(FileItemList* pItem_list, korta::FileItem& FtpItem)
{
    if (!pItem_list)
        return;
    // A run lists thousands of items into one list: each is looked up in the list's index, which is built again
    // whenever the list changed behind it.
    ListIndex& index = m_listIndex[pItem_list];
    if (index.size != pItem_list->size()) {
        index.keys.clear();
        for (const korta::FileItem& item : *pItem_list)
            index.keys.insert((item.remotePath + '\n' + item.name).ToStdWstring());
        index.size = pItem_list->size();
    }
    if (!index.keys.insert((FtpItem.remotePath + '\n' + FtpItem.name).ToStdWstring()).second)
        return;
    FtpItem.type = FtpItem.dir ? korta::FileItemType::Directory : korta::FileItemType::File;
    pItem_list->push_back(FtpItem);
    index.size = pItem_list->size();
}

bool CDirMergeD3M::DeleteFTPItem(bool bFolder, const wxString& sDeleteTo, FileItemList* pItem_list, int iFTPTo)
{
    bool named = false;
    ListForDeletion(bFolder, sDeleteTo, pItem_list, iFTPTo, named);
    return named;
}

bool CDirMergeD3M::ListForDeletion(bool bFolder, const wxString& sDeleteTo, FileItemList* pItem_list, int iFTPTo,
                                   bool& bNamed)
{
    bNamed = false;
    wxString account, remoteDir, localDir;
    if (!pItem_list || iFTPTo < 1 || iFTPTo > 3 || !RemoteContextOf(iFTPTo, account, remoteDir, localDir, true))
        return false;
    wxString sub, name;
    if (!SplitBelowMirror(sDeleteTo, localDir, sub, name))
        return false;
    const wxString leaf = WithoutLeadingSlash(name);
    korta::FileItem item;
    if (IsAddress(sDeleteTo)) {
        const wxString address = sub + (sub.empty() ? "" : "//") + leaf;
        // Only an address below the pane's remote folder is named relative to it.
        if (address.length() > remoteDir.length() && address.StartsWith(remoteDir)) {
            item.name = address.Mid(remoteDir.length());
            bNamed = true;
        } else {
            item.remotePath = remoteDir;
        }
    } else {
        wxString folder = sub;
        folder.Replace("\\", "/");
        folder = WithoutLeadingSlash(folder);
        item.name = (folder.empty() ? wxString() : folder + "/") + leaf;
    }
    // An empty or climbing name would make the server delete the remote folder itself or something beside it.
    if (!IsSafeItemName(item.name)) {
        bNamed = false;
        AddError(wxString::Format(_("Cannot delete %s on the server: it lies outside the remote folder"), sDeleteTo));
        return false;
    }
    item.accountId = account;
    item.dir = bFolder;
    AddFTPItemToList(pItem_list, item);
    m_pParentSession->AddFTPFileDeleted(iFTPTo, sDeleteTo);
    return true;
}

bool CDirMergeD3M::ListForUpload(bool bFolder, const wxString& sMirrorPath, FileItemList* pItem_list, int iFTPTo)
{
    wxString account, remoteDir, localDir;
    // An upload is sent from the mirror: a path that is still a remote address has nothing there to send.
    if (!pItem_list || IsAddress(sMirrorPath) || !RemoteContextOf(iFTPTo, account, remoteDir, localDir, false))
        return false;
    wxString sub, name;
    if (!SplitBelowMirror(sMirrorPath, localDir, sub, name))
        return false;
    const wxString leaf = WithoutLeadingSlash(name);
    wxString itemName = leaf;
    if (!sub.empty()) {
        sub.Replace("\\", "/");
        sub = WithoutLeadingSlash(sub);
        // Every folder on the way is made first, outermost first.
        wxString way;
        for (const wxString& part : wxSplit(sub, '/', '\0')) {
            if (part.empty())
                continue;
            way += (way.empty() ? "" : "/") + part;
            korta::FileItem folder = UploadItem(way, remoteDir, localDir, account, true);
            folder.bTryToCreate = true;
            if (IsSafeItemName(folder.name))
                AddFTPItemToList(pItem_list, folder);
        }
        itemName = way + "/" + leaf;
    } else if (remoteDir.length() > 1 && remoteDir.EndsWith("/")) {
        remoteDir.RemoveLast();
    }
    if (!IsSafeItemName(itemName)) {
        AddError(wxString::Format(_("Cannot send %s to the server: it lies outside the remote folder"), sMirrorPath));
        return false;
    }
    korta::FileItem item = UploadItem(itemName, remoteDir, localDir, account, bFolder);
    AddFTPItemToList(pItem_list, item);
    return true;
}

bool CDirMergeD3M::MergeFTPItem(bool bFolder, wxString& sFrom, wxString& sTo, wxString sLocalFTPFrom,
                                wxString sLocalFTPTo, const wxString& sAccountFrom, wxString& sNewUndoName,
                                int iFrameFrom, FileItemList* pItem_list, int iFTPTo, const wxString&,
                                const wxString&)
{
    m_bRemoteCopyFailed = false;
    m_bUploadListed = false;
    vdRemotePaneData data;
    if ((iFTPTo >= 0 && !pItem_list) || !m_pParentSession || !m_pParentSession->RemotePaneData(1, data))
        return false;
    const bool noDownload = GetNoDownloadMode();
    const bool fromRemote = IsAddress(sFrom), toRemote = IsAddress(sTo);
    sFrom.Replace("/\\", "/");
    sTo.Replace("/\\", "/");
    if (fromRemote) {
        sFrom.Replace("\\", "/");
        sNewUndoName = sFrom;
    }
    if (toRemote)
        sTo.Replace("\\", "/");
    const wxString prepared = sFrom;
    auto fail = [this](const wxString& text) {
        AddError(text);
        m_bRemoteCopyFailed = true;
        return true;
    };
    if (noDownload && (fromRemote || toRemote)) {
        if (fromRemote) {
            wxString mirror = sLocalFTPFrom;
            m_sFetchFailure.clear();
            const wxString fetched =
                GetFTPMergeName(sFrom.wc_str(), mirror, sAccountFrom, bFolder, 0, wxString(),
                                toRemote ? wxString() : sTo, !toRemote, wxString());
            // A source that did not arrive is not copied, whatever the destination.
            if (fetched.empty() && !m_sFetchFailure.empty())
                return fail(wxString::Format(_("Cannot copy %s: it could not be fetched from the server (%s)"),
                                             prepared, m_sFetchFailure));
            if (fetched.empty())
                return fail(wxString::Format(_("Cannot copy %s: it could not be fetched from the server"), prepared));
            if (!toRemote) {
                sFrom = prepared;
                return true; // the item now lies at sTo
            }
            sFrom = fetched;
        }
        wxString mirror = sLocalFTPTo;
        GetFTPMergeName(sTo.wc_str(), mirror, wxString(), bFolder, iFrameFrom, prepared, wxString(), false,
                        wxString());
        if (mirror.empty() || sLocalFTPTo.empty())
            return fail(wxString::Format(_("Cannot copy %s to %s: the remote folder has no local mirror"), prepared,
                                         sTo));
        sTo = mirror;
        sNewUndoName = mirror;
    }
    if (iFTPTo >= 1 && iFTPTo <= 3)
        m_bUploadListed = ListForUpload(bFolder, sNewUndoName, pItem_list, iFTPTo);
    return false;
}

wxString CDirMergeD3M::GetFTPMergeName(const wchar_t* ptcszPath, wxString& sLocalFTPPath, const wxString& sAccountId,
                                       bool bDir, int iFrameFrom, wxString sPathFrom, wxString sDirectDownloadTo,
                                       bool bFromFTP, const wxString&)
{
    if (!ptcszPath || !m_pParentSession)
        return wxString();
    vdRemotePaneData data;
    const bool record = m_pParentSession->RemotePaneData(1, data);
    wxString relative;
    if (iFrameFrom >= 1 && iFrameFrom <= 3 && !sPathFrom.empty() && record)
        korta_util::GetRelativePath(m_pParentSession->InputFileName(iFrameFrom), sPathFrom, relative);
    const wxString address = korta_util::UpdateFTPPath(ptcszPath, &sLocalFTPPath, relative, bFromFTP, bDir, wxString());
    if (address.empty() || iFrameFrom != 0)
        return wxString();
    wxString target = sLocalFTPPath;
    if (!sDirectDownloadTo.empty()) {
        // A fetch straight into a pane lands inside its compared folder or not at all.
        if (PaneOfPath(sDirectDownloadTo) == 0)
            return wxString();
        target = sDirectDownloadTo;
        // The server's folders above the file are not listed here: the folders made for it take what a fetch
        // gives a folder whose rights are not known.
        korta_util::make_redir(target.wc_str(), vd::FetchedFolderMode(0));
    }
    if (target.empty())
        return wxString();
    wxString ignore, match;
    if (bDir && record &&
        (!m_pParentSession->InputFileName(1).empty() || !m_pParentSession->InputFileName(2).empty())) {
        ignore = m_pParentSession->IgnoreFilter();
        match = m_pParentSession->MatchFilter();
    }
    wxString fetched;
    const int mode = bDir ? vd::RemoteOperations::kFetchFolder : vd::RemoteOperations::kFetchFile;
    if (!vd::GetRemoteOperations().FileOpen(sAccountId, address, mode, target, ignore, match, fetched)) {
        m_sFetchFailure = vd::FailedRequestReason();
        return wxString();
    }
    return bDir ? fetched : target;
}

bool CDirMergeD3M::UploadListToFTP(FileItemList* pItem_list, int iFTPTo, bool bMerge)
{
    m_listIndex.erase(pItem_list); // a list is sent once, at its run's end
    if (!pItem_list || pItem_list->empty() || iFTPTo < 1 || iFTPTo > 3 || !m_pParentSession)
        return true;
    vdRemotePaneData data;
    if (!m_pParentSession->RemotePaneData(iFTPTo, data))
        return true;
    // Only the items the server did not take are told: the others are there.
    auto unsent = [&](const wxString& why) {
        for (const korta::FileItem& item : *pItem_list)
            if (!item.bTryToCreate && !item.success)
                AddError(wxString::Format(bMerge ? _("Not written to the server: %s (%s)")
                                                 : _("Not deleted on the server: %s (%s)"),
                                          item.name, why));
        return false;
    };
    // A list nobody can send leaves the server as it was: that is told, never taken as done.
    if (data.sAccountID.empty())
        return unsent(_("no remote account"));
    wxString remote = WithSlash(data.sRemoteDir.empty() ? data.sRemoteFile : data.sRemoteDir);
    if (remote.Left(remote.length() - 1) == "//\\")
        remote = "/";
    remote = WithSlash(remote);
    remote.Replace("\\", "/");
    wxString local = WithSlash(data.sLocalDir);
    local.Replace("\\", "/");
    for (korta::FileItem& item : *pItem_list)
        item.success = false;
    if (vd::GetRemoteOperations().FileSave(iFTPTo, data.sAccountID, remote, local,
                                           bMerge ? vd::RemoteOperations::kUpload : vd::RemoteOperations::kDelete,
                                           *pItem_list))
        return true;
    // Some taken and some not: the server was reached and refused the others.
    const bool someTaken = std::any_of(pItem_list->begin(), pItem_list->end(),
                                       [](const korta::FileItem& item) { return item.success && !item.bTryToCreate; });
    return unsent(someTaken ? _("the server refused it") : vd::FailedRequestReason());
}
