// The worker of one account connection: it owns the connection's protocol and runs the commands queued on it one
// after another on its own thread, posting each command's result; it sleeps on a condition while the queue is empty.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include <wx/arrstr.h>

#include "foundation/threads/RegisteredThread.h"
#include "net/ConnectionSettings.h"
#include "net/NetProtocol.h"
#include "net/NetUserData.h"

namespace korta {

// One queued command and what it works on.
struct NET_THREAD_FILE_COMMAND_PARAMS {
    RegistrantUID registrantId;
    wxString accountId;
    ThreadUID threadId;
    OperationUID operationId;
    NetCommand command = IdleCmd;
    ConnectionSettings settings; // SetAccountCmd
    std::pair<wxString, wxString> accountSetting; // SetAccountSettingCmd: key and value
    wxString remotePath;
    wxString name;               // the entry inside remotePath, or a folder or file name of a command
    wxString newName;            // the new name of a rename
    wxString filter;
    wxString fullLocalFilePath;
    wxString fullRemoteFilePath;
    FileItemList itemList;
    bool home = false;
    bool recursive = false;
    bool dirOnly = false;
    bool checkOnly = false;      // BatchUploadCmd: only find what the upload would write over
    int iGetCRC = 0;
    int iIntegrity = 0;
    wxUint64 flags = 0;
    wxArrayString matchFileSpec;
    wxArrayString ignoreFileSpec;
    // The escaped path of the address the request came from, whose bytes name its file (NameByAddress).
    wxString address;
    NET_USER_DATA userData; // comes back unchanged in the result
};

class NetThreadFileBased : public kortaRegisteredThread {
public:
    // Makes the connection's protocol (none for the kinds no protocol serves: their commands fail). The thread
    // runs once Run() is called; the owner stops it with Stop() and then Wait().
    NetThreadFileBased(const ConnectionSettings& settings, wxEvtHandler* eventHandler);
    ~NetThreadFileBased() override;

    bool ConnectStart(const RegistrantUID& registrantId, const OperationUID& operationId);
    bool CloseStart(const RegistrantUID& registrantId, const OperationUID& operationId);
    bool StatusStart(const RegistrantUID& registrantId, const OperationUID& operationId);
    bool CheckFeaturesStart(const RegistrantUID& registrantId, const OperationUID& operationId);
    bool ListStart(const wxString& remotePath, const wxString& pathName, const wxString& filter,
                   const RegistrantUID& registrantId, const OperationUID& operationId, bool home = false,
                   int iGetCRC = 0, int iIntegrity = 0, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT,
                   const wxString& address = {});
    bool FileDownloadStart(const wxString& remotePath, const wxString& fileName, const wxString& fullLocalFilePath,
                           const RegistrantUID& registrantId, const OperationUID& operationId,
                           const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT, const wxString& address = {});
    bool FileUploadStart(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                         const RegistrantUID& registrantId, const OperationUID& operationId,
                         const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT, const wxString& address = {});
    bool FileCreateStart(const wxString& name, const RegistrantUID& registrantId, const OperationUID& operationId,
                         const wxString& address = {});
    bool FileDeleteStart(const wxString& name, const RegistrantUID& registrantId, const OperationUID& operationId,
                         const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool FolderCreateStart(const wxString& path, const RegistrantUID& registrantId, const OperationUID& operationId,
                           const wxString& address = {});
    bool RenameStart(const wxString& oldPath, const wxString& newPath, const RegistrantUID& registrantId,
                     const OperationUID& operationId, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT,
                     const wxString& address = {});
    // address, on the three above and the two creations: the escaped path of the URL the request names its file
    // by, or for a creation the folder it makes the new entry in.
    // These three only set the connection up: nothing is sent or changed.
    bool FolderDownloadStart(const wxString& fullRemotePath, const wxString& fullLocalPath,
                             const RegistrantUID& registrantId, const OperationUID& operationId,
                             const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool FolderUploadStart(const wxString& fullRemotePath, const wxString& fullLocalPath,
                           const RegistrantUID& registrantId, const OperationUID& operationId);
    bool ChangePermissionsStart(const wxString& fullRemotePath, const NET_PERMISSIONS& permissions,
                                const RegistrantUID& registrantId, const OperationUID& operationId);
    bool LinkOpenStart(const wxString& remotePath, const wxString& linkName, const wxString& fullLocalFilePath,
                       bool dirOnly, const RegistrantUID& registrantId, const OperationUID& operationId);
    bool BatchDownloadStart(const wxString& remotePath, const wxString& localPath, const FileItemList& items,
                            wxUint64 flags, bool recursive, const wxArrayString& matchFileSpec,
                            const wxArrayString& ignoreFileSpec, int crcIntegrity,
                            const RegistrantUID& registrantId, const OperationUID& operationId,
                            const wxString& address = {});
    // The flags, name patterns and checksum setting taken from the caller's data.
    bool BatchDownloadStart(const wxString& remotePath, const wxString& localPath, const FileItemList& items,
                            bool recursive, const RegistrantUID& registrantId, const OperationUID& operationId,
                            const NET_USER_DATA& userData);
    bool BatchUploadStart(const wxString& remotePath, const wxString& localPath, const FileItemList& items,
                          const RegistrantUID& registrantId, const OperationUID& operationId,
                          const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT, const wxString& address = {});
    // Finds on the server what that upload would write over, sending nothing; the batch upload's result tells it
    // (NetProtocolCurl::BatchUploadReplacesStart).
    bool BatchUploadReplacesStart(const wxString& remotePath, const wxString& localPath, const FileItemList& items,
                                  const RegistrantUID& registrantId, const OperationUID& operationId,
                                  const wxString& address = {});
    bool BatchDeleteStart(const wxString& remotePath, const FileItemList& items, bool recursive,
                          const RegistrantUID& registrantId, const OperationUID& operationId,
                          const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT, const wxString& address = {});
    // address, on ListStart and the batches: the escaped path of the URL their folder is named by; a batch's
    // items a listing gave go by their own (FileItem::address).
    // New settings for the connection, taken in queue order.
    void SetAccountData(const ConnectionSettings& settings);
    // One changed account setting, taken in queue order like the commands around it.
    void SetAccountSetting(const wxString& key, const wxString& value);

    // Any thread. Drops everything queued and ends the thread after the running command.
    void Stop();
    // Stops the running command of that operation, or else drops the oldest queued one with a failed progress
    // notice.
    void Abort(const OperationUID& operationId);
    // Drops every queued command and stops the running one.
    void AbortAll();
    bool IsBusy() const;
    // Whether a queued or running command is work a user may be asked to abort; a disconnect, a settings change
    // and a running command already told to stop are not. A window closed twice fast, its worker still busy with
    // the first close's disconnect or with the end of the operation that close aborted, has nothing to ask about.
    bool HasOperationToAbort() const;
    // The running command is a transfer: a caller that needs its connection soon is given another one.
    bool IsExecutingLongCommand() const;
    bool IsOperationRunning(const OperationUID& operationId) const;
    size_t GetCommandQueueLength() const;
    NetProtocolFileBased* GetProtocol() const { return protocol_.get(); }

protected:
    ExitCode Entry() override;
    void ExecuteCommand(NET_THREAD_FILE_COMMAND_PARAMS& params);
    // Runs the command on the protocol and fills its result from what the protocol was left with.
    void RunAndDescribe(NET_THREAD_FILE_COMMAND_PARAMS& params, NetEventData& data);

private:
    bool Queue(std::unique_ptr<NET_THREAD_FILE_COMMAND_PARAMS> params);
    std::unique_ptr<NET_THREAD_FILE_COMMAND_PARAMS> Record(NetCommand command, const RegistrantUID& registrantId,
                                                           const OperationUID& operationId) const;
    bool RunOperation(NET_THREAD_FILE_COMMAND_PARAMS& params);

    std::unique_ptr<NetProtocolFileBased> protocol_;
    wxEvtHandler* eventHandler_;
    wxString accountId_;
    mutable std::mutex lock_;
    std::condition_variable queued_;
    std::deque<std::unique_ptr<NET_THREAD_FILE_COMMAND_PARAMS>> commandQueue_;
    bool busy_ = false;
    NetCommand running_ = IdleCmd;
    bool runningAborted_ = false; // the running command was told to stop: only its end is still to come
    bool longCommand_ = false;
    bool stopping_ = false;
};

// The worker for an account of any kind (those without a protocol fail their commands); owned by the caller.
NetThreadFileBased* ThreadFactory(const ConnectionSettings& settings, wxEvtHandler* eventHandler);

} // namespace korta
