// The main frame's remote operations as compare sessions call them from their workers: what a server offers, one
// batch upload or deletion of a pane's items, and the fetch of one remote item. Each call returns once the remote
// side has answered. Until a remote-file service is installed every request fails: no server can be reached.
#pragma once

#include <atomic>
#include <functional>

#include <wx/string.h>

#include "net/FileItem.h"

namespace vd {

// What a remote folder fetch brings back besides the listing.
struct RemoteFolderRequest {
    // Empty: the folder is only listed. Else its files are downloaded below it, under their paths in the folder.
    wxString localFolder;
    // Every depth, or the folder's own entries only.
    bool recursive = true;
    // The checksum each listed file is given by the server (1 XCRC, 2 XMD5, 4 XSHA1, 8 XSHA256); 0 for none.
    int integrity = 0;
    // Set when the fetch is to end: the request in flight is aborted.
    const std::atomic<bool>* stop = nullptr;
    // When set, a listing of every depth without checksums hands each folder's entries to it as that folder is
    // listed (the top folder's first) and leaves the fetch's entries empty: a large tree is never held whole
    // as items, only as whatever the caller keeps of them.
    std::function<void(FileItemList& folderEntries)> onFolderListed;
};

class RemoteOperations {
public:
    // Batch modes of FileSave.
    static constexpr int kUpload = 5;
    static constexpr int kDelete = 6;
    // Fetch modes of FileOpen.
    static constexpr int kFetchFile = 0;
    static constexpr int kFetchFolder = 1;

    virtual ~RemoteOperations() = default;
    // The checksum commands the server of the remote path offers (1 XCRC, 2 XMD5, 4 XSHA1, 8 XSHA256); 0 when it
    // offers none or cannot be asked.
    virtual int ChecksumMask(const wxString& accountId, const wxString& path) = 0;
    // One batch request for pane 1..3: kUpload sends the listed items from localFolder into remoteFolder, kDelete
    // removes them from remoteFolder (folders with everything below them). True when it was carried out. Each
    // item's success then says whether the server took it.
    virtual bool FileSave(int pane, const wxString& accountId, const wxString& remoteFolder,
                          const wxString& localFolder, int mode, FileItemList& items) = 0;
    // Fetches the remote file or folder at address into localTarget (a folder: a new temporary folder when
    // empty), a folder's entries filtered as the session filters them; fetchedPath is where the item now lies.
    // True when fetched.
    virtual bool FileOpen(const wxString& accountId, const wxString& address, int mode, const wxString& localTarget,
                          const wxString& ignoreFilter, const wxString& matchFilter, wxString& fetchedPath) = 0;
    // Lists (and with a local folder, downloads) the remote folder at url for a session's compare: entries are
    // its files and folders at the depths asked for, each with remotePath the server folder holding it and
    // fullRemoteFilePath its own server path. False, with error saying why, when the folder or a folder below
    // it could not be listed or a file not downloaded: a part of a folder is never given as the whole.
    virtual bool FetchFolder(int session, const wxString& accountId, const wxString& url,
                             const RemoteFolderRequest& request, FileItemList& entries, wxString& error);
    // Ends every request the session has in flight, its waiters told they were aborted; false when it had none.
    virtual bool AbortSession(int /*session*/) { return false; }
};

// The installed operations, or those that fail every request while none is installed or the transfer library
// cannot be set up (it is set up here, at the first request that has operations to go to).
RemoteOperations& GetRemoteOperations();
// Why a request the operations failed was not carried out, for the user: why the transfer library cannot be used
// when that is the cause, else that the server could not be reached.
wxString FailedRequestReason();
// Installs (or with null removes) the operations; the caller keeps ownership.
void InstallRemoteOperations(RemoteOperations* operations);

} // namespace vd
