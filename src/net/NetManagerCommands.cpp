// The manager's operations: each takes a worker of the account under the operation's own registrant key and
// queues one command on it; the long ones are recorded until their result passes, for aborts and queries.
#include "net/NetManager.h"

#include "net/NetThreadFileBased.h"
#include "net/RemotePathHelpers.h"

namespace korta {

namespace {

// The one item a folder or file operation works on.
FileItem OneItem(const AccountUID& accountId, const wxString& folder, const wxString& name,
                 const wxString& remotePath, bool dir, const wxString& localPath)
{
    // The names cross over here: the item's remotePath receives the parent folder, while the whole
    // path given by the caller goes to fullRemoteFilePath. Callers pass a folder and name that
    // SplitRemotePath cut from that same whole path, so the three agree. Fields not set here keep
    // FileItem's defaults.
    FileItem item;
    item.accountId = accountId;
    item.name = name;
    item.remotePath = folder;
    item.fullRemoteFilePath = remotePath;
    item.dir = dir;
    item.type = dir ? FileItemType::Directory : FileItemType::File;
    item.localPath = localPath;
    return item;
}

} // namespace

// Clearing threadId means the request names no worker already held, so GetRegisteredThread picks
// one by the account's connection limit. It comes back naming the chosen worker, which Record
// needs. The key is plain concatenation: registrant "M" and operation "7" give "M7".
// AbortOperation and IsOperationRunning build the same key to find the worker again, so all three
// must change together.
NetThreadFileBased* NetManager::OperationThread(const AccountUID& accountId, const OperationUID& operationId,
                                                wxString& threadId)
{
    threadId.clear();
    return GetRegisteredThread(accountId, registrantId_ + operationId, threadId, true);
}

// On false, serverType keeps the value the caller gave it.
bool NetManager::AccountServerType(const AccountUID& accountId, ServerType& serverType) const
{
    const std::unique_ptr<Account> account = accounts_.GetAccount(accountId);
    if (!account)
        return false;
    serverType = account->GetServerType();
    return true;
}

// Fails only for an unknown account, and then leaves folder and name untouched. Callers run it
// before asking for a worker, so a wrong account id ends the operation with no connection taken.
bool NetManager::SplitRemotePath(const AccountUID& accountId, const wxString& remotePath, wxString& folder,
                                 wxString& name) const
{
    ServerType serverType = ServerTypeAuto;
    if (!AccountServerType(accountId, serverType))
        return false;
    bool whole = false;
    // The namespace is spelled out because the class has its own SplitFTPPath, which would hide
    // the free function inside a member. The last output is required by the call but not used
    // here.
    korta::SplitFTPPath(remotePath, serverType, folder, name, whole);
    return true;
}

void NetManager::Record(const OperationUID& operationId, const wxString& threadId, const AccountUID& accountId,
                        NetCommand command)
{
    // A second record under the same operation id replaces the first, so ids must be unique among
    // the operations still recorded. The caller holds the lock.
    registeredThreadOperations_[operationId] = OperationStatusData{threadId, accountId, command};
}

// The worker's call takes the remote path first, the reverse of this method's order. Both are
// wxString, so a swap would still compile. The operation is not recorded, so AbortOperation finds
// nothing under its id.
bool NetManager::SaveFile(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                          const OperationUID& operationId, const NET_USER_DATA& userData)
{
    // The mutex is recursive, so a method called from here on the same thread may lock it again
    // without blocking. The other operations rely on this too.
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    // A null worker stops the expression before the start call, so false covers both no worker and
    // a command the worker did not accept.
    return thread && thread->FileUploadStart(remotePath, localPath, registrantId_, operationId, userData);
}

// The download command wants folder and name apart, hence the split, which depends on the
// account's server syntax. Unlike DownloadFile, this queues a single-file command and leaves no
// record.
bool NetManager::OpenFile(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                          const OperationUID& operationId, const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString folder, name;
    if (!SplitRemotePath(accountId, remotePath, folder, name))
        return false;
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    return thread && thread->FileDownloadStart(folder, name, localPath, registrantId_, operationId, userData);
}

// The recursive argument is unnamed and has no influence on the command queued.
bool NetManager::ListDirectory(const wxString& remotePath, const AccountUID& accountId, bool, int crc, int integrity,
                               const OperationUID& operationId, const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    return thread && thread->ListStart(remotePath, wxString(), wxString(), registrantId_, operationId, false, crc,
                                       integrity, userData);
}

bool NetManager::UploadDirectoryItems(const wxString& localPath, const wxString& remotePath,
                                      const FileItemList& itemList, const AccountUID& accountId, bool,
                                      const OperationUID& operationId, const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    return thread && thread->BatchUploadStart(remotePath, localPath, itemList, registrantId_, operationId, userData);
}

bool NetManager::DownloadDirectoryItems(const wxString& localPath, const wxString& remotePath,
                                        const FileItemList& itemList, const AccountUID& accountId, bool recursive,
                                        const OperationUID& operationId, const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    return thread && thread->BatchDownloadStart(remotePath, localPath, itemList, recursive, registrantId_,
                                                operationId, userData);
}

// Takes no lock of its own, since UploadDirectoryItems does. The empty list tells the worker of no
// particular items, only the two folders.
bool NetManager::UploadDirectory(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                                 const OperationUID& operationId, const NET_USER_DATA& userData)
{
    return UploadDirectoryItems(localPath, remotePath, FileItemList(), accountId, true, operationId, userData);
}

bool NetManager::DeleteItems(const wxString& remotePath, const FileItemList& itemList, const AccountUID& accountId,
                             bool recursive, const OperationUID& operationId, const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    if (!thread || !thread->BatchDeleteStart(remotePath, itemList, recursive, registrantId_, operationId, userData))
        return false;
    // Recorded only once the command is accepted, so a failed start leaves no entry behind. The
    // lock is held from the start call to this line, so an AbortOperation from another thread
    // cannot slip in between and miss the operation.
    Record(operationId, threadId, accountId, BatchDeleteCmd);
    return true;
}

bool NetManager::DeleteDirectory(const wxString& remotePath, const AccountUID& accountId, bool recursive,
                                 const OperationUID& operationId, const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString folder, name;
    if (!SplitRemotePath(accountId, remotePath, folder, name))
        return false;
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    // The directory becomes a one-item batch: the worker is given the parent folder as its base
    // and the directory itself as the item to delete. It has no local side, hence the empty local
    // path.
    const FileItemList items{OneItem(accountId, folder, name, remotePath, true, wxString())};
    if (!thread || !thread->BatchDeleteStart(folder, items, recursive, registrantId_, operationId, userData))
        return false;
    Record(operationId, threadId, accountId, BatchDeleteCmd);
    return true;
}

bool NetManager::DownloadDirectory(const wxString& localPath, const wxString& remotePath,
                                   const AccountUID& accountId, bool recursive, const OperationUID& operationId,
                                   const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString folder, name;
    if (!SplitRemotePath(accountId, remotePath, folder, name))
        return false;
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    const FileItemList items{OneItem(accountId, folder, name, remotePath, true, localPath)};
    if (!thread ||
        !thread->BatchDownloadStart(folder, localPath, items, recursive, registrantId_, operationId, userData))
        return false;
    Record(operationId, threadId, accountId, BatchDownloadCmd);
    return true;
}

// Uses the same batch command as DownloadDirectory, with the item marked as a file and recursion
// off. Being recorded, it can be aborted and queried by its operation id.
bool NetManager::DownloadFile(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                              const OperationUID& operationId, const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString folder, name;
    if (!SplitRemotePath(accountId, remotePath, folder, name))
        return false;
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    const FileItemList items{OneItem(accountId, folder, name, remotePath, false, localPath)};
    if (!thread || !thread->BatchDownloadStart(folder, localPath, items, false, registrantId_, operationId, userData))
        return false;
    Record(operationId, threadId, accountId, BatchDownloadCmd);
    return true;
}

bool NetManager::DeleteFile(const wxString& remotePath, const AccountUID& accountId, const OperationUID& operationId,
                            const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    return thread && thread->FileDeleteStart(remotePath, registrantId_, operationId, userData);
}

bool NetManager::RenameFile(const wxString& remotePathOld, const wxString& remotePathNew,
                            const AccountUID& accountId, const OperationUID& operationId,
                            const NET_USER_DATA& userData)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    return thread && thread->RenameStart(remotePathOld, remotePathNew, registrantId_, operationId, userData);
}

bool NetManager::CheckFeatures(const AccountUID& accountId, const OperationUID& operationId)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxString threadId;
    NetThreadFileBased* thread = OperationThread(accountId, operationId, threadId);
    // Here the worker receives the combined key as the registrant, where the other operations pass
    // registrantId_ alone.
    return thread && thread->CheckFeaturesStart(registrantId_ + operationId, operationId);
}

void NetManager::AbortOperation(const OperationUID& operationId)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const auto record = registeredThreadOperations_.find(operationId);
    if (record == registeredThreadOperations_.end())
        return;
    // A copy, because GetRegisteredThread may write to the id it is given and the record must keep
    // its own.
    wxString threadId = record->second.threadId;
    if (NetThreadFileBased* thread =
            GetRegisteredThread(record->second.accountId, registrantId_ + operationId, threadId, false))
        thread->Abort(operationId);
}

// A record alone is not enough, as the command may still be waiting or already over, so the worker
// is asked as well. Operations that are never recorded, such as DeleteFile or RenameFile, give
// false even while they run.
bool NetManager::IsOperationRunning(const OperationUID& operationId)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const auto record = registeredThreadOperations_.find(operationId);
    if (record == registeredThreadOperations_.end())
        return false;
    wxString threadId = record->second.threadId;
    NetThreadFileBased* thread =
        GetRegisteredThread(record->second.accountId, registrantId_ + operationId, threadId, false);
    return thread && thread->IsOperationRunning(operationId);
}

} // namespace korta
