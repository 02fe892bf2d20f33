// The remote-file library's entry point. Class-wide: its temporary folder and the transfer library's global
// set-up. Per manager: the accounts, the registry of worker threads (one per account connection, within each
// account's connection limit), the fan-out of the workers' events to registered handlers, and the operations
// that queue one command on a worker.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include <wx/event.h>
#include <wx/string.h>

#include "foundation/services/MessageSink.h"
#include "net/FileItem.h"
#include "net/NetAccounts.h"
#include "net/NetEvents.h"
#include "net/NetUserData.h"
#include "net/NetWindows.h"
#include "net/RemotePathFormats.h"

class wxWindow;
class NetFileDialog;

namespace vd {
struct TransferModuleApi;
}

namespace korta {

class NetThreadFileBased;
using RegistrantUID = wxString;
using OperationUID = wxString;
using EventIdList = std::set<int>;

// flags: the transfer-queue dialog is never brought up by itself.
inline constexpr wxUint64 kNetNoQueueDialog = 1;

struct NET_MANAGER_PARAMS {
    wxString accountsStoreDescriptor;
    EventIdList idList;                  // the events the host wants
    wxEvtHandler* eventHandler = nullptr; // the host's, not owned
    wxWindow* mainWindow = nullptr;      // parent of prompts and of the transfer queue, not owned
    RemoteDialogDefaults dialogs;        // what the remote dialogs start from; ShutDown writes theirs back
    wxUint64 flags = 0;
};

// A long operation the manager started for a caller, until its result passes.
struct OperationStatusData {
    wxString threadId;
    AccountUID accountId;
    NetCommand command = IdleCmd;
};

class NetManager : public wxEvtHandler {
public:
    // Chooses the temporary folder: tempPath when it is a readable and writable folder, else a private folder
    // made for this process in the system's temporary folder (kept over a second call that finds it still there,
    // removed when a second call is given a usable one). The transfer library is left for TransferReady:
    // set up, it and its chain of libraries keep about 6 MB resident and cost several milliseconds, and most
    // runs reach no server. True.
    static bool ClassInit(const wxString& tempPath);
    // Sets the transfer library up for the process on the first call, loading it from its module; later calls
    // answer from that set-up. Any thread; callers wait while another sets it up. False when the module is
    // missing or stale or the set-up failed (kept in TransferProblem, which every failing request gives as its
    // reason; nothing is shown here): then no server can be reached. False after ClassCleanup.
    static bool TransferReady();
    // Why the transfer library cannot be used, for the messages of the requests that fail: the loader's text, a
    // stale module's versions, or a failed set-up. Empty while it is usable or not yet tried.
    static wxString TransferProblem();
    // The transfer module's table once TransferReady said true; null before and after.
    static const vd::TransferModuleApi* Transfer();
    // Tests point the first set-up at a module of their own (empty: the program's).
    static void UseTransferModuleForTests(const wxString& path);
    // Releases the transfer library at exit when it was set up, and closes it: from then on TransferReady is
    // false, so no worker left running sets it up again. The private folder the library made goes with its
    // contents. Called once the workers have stopped; true.
    static bool ClassCleanup();
    // The temporary folder, with one "/" appended when asked.
    static wxString GetTempPath(bool withSep);
    // Whether the temporary folder was made by the library itself: only then is it the library's to delete.
    static bool OwnsTempPath();

    // One message posted to the manager (by its workers and their protocols, or by a window): a protocol result
    // or progress, an account change (fromManager: the manager's own), a log line, a password request, or a
    // worker's start or end. The window side hands the manager's events here (net/ui/NetManagerEventBinding.h); the
    // record is freed after, but for a password request, which its worker owns. Main thread.
    void HandleMessage(wxEventType type, int id, vd::PostedRecord record, bool fromManager = false);

    // Registers the host's handler for its events. Main thread.
    explicit NetManager(const NET_MANAGER_PARAMS& params);
    // Stops and waits for any worker left, so none outlives the manager it posts to.
    ~NetManager() override;
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // Loads the accounts once; false, to be tried again, when the store cannot be read.
    bool StartUp();
    // Saves the accounts and stops every worker; only the first call acts. True.
    bool ShutDown();
    bool IsBusy() const;
    // The worker the registrant holds under threadId still runs a command, one stopped by Abort included until
    // it has ended. False while it holds none.
    bool HeldThreadBusy(const AccountUID& accountId, const RegistrantUID& registrantId, const wxString& threadId);
    // Every worker has ended (the host may finish closing).
    bool IsShutdownComplete() const;
    int GetActiveConnectionsForAccount(const AccountUID& accountId);
    RegistrantUID GetRegistrantId() const { return registrantId_; }
    NET_MANAGER_PARAMS GetDefaultParams() const;
    // What the closed Open dialog and browser leave for the next ones of this manager (and the host's options).
    void RememberDialogState(const RemoteDialogDefaults& dialogs);
    // The ids the library's own windows register with.
    const EventIdList& GetInternalIdList() const { return internalIdList_; }

    // Each call is an entry of its own; the same handler may hold several.
    void RegisterForEvents(wxEvtHandler* handler, const EventIdList& eventIdList);
    // The library's windows, one entry per registrant id.
    void RegisterForEvents(const RegistrantUID& registrantId, wxEvtHandler* handler, const EventIdList& eventIdList);
    void UnregisterForEvents(wxEvtHandler* handler);
    void UnregisterForEvents(const RegistrantUID& registrantId, wxEvtHandler* handler);
    // The handler registered under a registrant id (a window of the library's); null for an unknown id.
    wxEvtHandler* RegistrantHandler(const RegistrantUID& registrantId) const;

    // Asks the user for a password or pass phrase a worker lacks; the empty text cancels. Without one every
    // request is cancelled. Main thread.
    using PasswordPrompt = std::function<wxString(wxWindow* parent, const PasswordEventData& request)>;
    void SetPasswordPrompt(PasswordPrompt prompt);
    // The window library, when there is one (not owned).
    void SetWindows(NetWindows* windows);

    // Operations that queue one command on a worker of the account; false, with nothing queued, when no worker
    // can be had. The result comes as an event with the operation id.
    bool SaveFile(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                  const OperationUID& operationId, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool OpenFile(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                  const OperationUID& operationId, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool ListDirectory(const wxString& remotePath, const AccountUID& accountId, bool recursive, int crc,
                       int integrity, const OperationUID& operationId,
                       const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool UploadDirectoryItems(const wxString& localPath, const wxString& remotePath, const FileItemList& itemList,
                              const AccountUID& accountId, bool recursive, const OperationUID& operationId,
                              const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool DownloadDirectoryItems(const wxString& localPath, const wxString& remotePath, const FileItemList& itemList,
                                const AccountUID& accountId, bool recursive, const OperationUID& operationId,
                                const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool UploadDirectory(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                         const OperationUID& operationId, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool DeleteItems(const wxString& remotePath, const FileItemList& itemList, const AccountUID& accountId,
                     bool recursive, const OperationUID& operationId,
                     const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool DeleteDirectory(const wxString& remotePath, const AccountUID& accountId, bool recursive,
                         const OperationUID& operationId, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool DownloadDirectory(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                           bool recursive, const OperationUID& operationId,
                           const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool DownloadFile(const wxString& localPath, const wxString& remotePath, const AccountUID& accountId,
                      const OperationUID& operationId, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool DeleteFile(const wxString& remotePath, const AccountUID& accountId, const OperationUID& operationId,
                    const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool RenameFile(const wxString& remotePathOld, const wxString& remotePathNew, const AccountUID& accountId,
                    const OperationUID& operationId, const NET_USER_DATA& userData = NET_USER_DATA_DEFAULT);
    bool CheckFeatures(const AccountUID& accountId, const OperationUID& operationId);
    // Stops the recorded operation's running command or drops it from its worker's queue.
    void AbortOperation(const OperationUID& operationId);
    bool IsOperationRunning(const OperationUID& operationId);

    // The accounts and the remote path forms, under the manager's lock.
    NetAccounts& Accounts() { return accounts_; }
    const RemotePathFormats& PathFormats() const { return pathFormats_; }
    bool LoadAccounts() { return accounts_.LoadAccounts(); }
    bool SaveAccounts(wxString* failure = nullptr) { return accounts_.SaveAccounts(failure); }
    void RequestSaveAccounts() { accounts_.RequestSaveAccounts(); }
    wxString SaveAppliedAccounts() { return accounts_.SaveAppliedAccounts(); }
    wxString GetAccountStoreDescriptor() const { return accounts_.GetAccountStoreDescriptor(); }
    bool ChangeAccountStore(const wxString& descriptor) { return accounts_.ChangeAccountStore(descriptor); }
    void GetAccountsMatchingURL(const wxString& url, NetAccounts::AccountPairs& matches) const
    {
        accounts_.GetAccountsMatchingURL(url, matches);
    }
    AccountUID GetAccountIdFromURL(const wxString& url) const { return accounts_.GetAccountIdFromURL(url); }
    bool GetMatchingAccountID(const wxString& accountName, wxString& accountId) const
    {
        return accounts_.GetMatchingAccountID(accountName, accountId);
    }
    wxString BuildURL(const AccountUID& accountId, const wxString& remotePath, bool isFolder) const
    {
        return accounts_.BuildURL(accountId, remotePath, isFolder);
    }
    wxString GetAccountName(const AccountUID& accountId) const { return accounts_.GetAccountName(accountId); }
    bool ParseRemotePathFormat(const wxString& text, RemotePathComponents& components) const
    {
        return pathFormats_.ParseRemotePathFormat(text, components);
    }
    bool ConvertFTPPathFormat(const wxString& text, RemotePathFormat target, const wxString& localPath,
                              wxString& out) const
    {
        return pathFormats_.ConvertFTPPathFormat(text, target, localPath, out);
    }
    void SplitFTPPath(const AccountUID& accountId, const wxString& fullPath, wxString& folder, wxString& name) const
    {
        pathFormats_.SplitFTPPath(accountId, fullPath, folder, name);
    }
    bool ParsePathToDirs(const AccountUID& accountId, const wxString& remotePath, wxArrayString& dirs) const
    {
        return pathFormats_.ParsePathToDirs(accountId, remotePath, dirs);
    }
    wxString BuildRIZOREvoPath(const AccountUID& accountId, const wxString& url) const
    {
        return pathFormats_.BuildRIZOREvoPath(accountId, url);
    }
    // The remote windows, through the window library once it is set; without one nothing is shown (false).
    bool ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params)
    {
        return windows_ && windows_->ShowNetOpenDialog(parent, params);
    }
    bool ShowNetSaveAsDialog(wxWindow* parent, const wxString& localPath, const wxString& remoteFolder,
                             const wxString& fileName, const AccountUID& accountId,
                             const NET_SHOW_FILEDLG_PARAMS& params)
    {
        return windows_ && windows_->ShowNetSaveAsDialog(parent, localPath, remoteFolder, fileName, accountId, params);
    }
    bool ShowNetBrowserDialog(wxWindow* parent, const AccountUID& accountId, const wxString& initialPath,
                              bool connect)
    {
        return windows_ && windows_->ShowNetBrowserDialog(parent, accountId, initialPath, connect);
    }
    bool ShowNetAccountManager(wxWindow* parent, const AccountUID& accountId, bool modal)
    {
        return windows_ && windows_->ShowNetAccountManager(parent, accountId, modal);
    }
    bool ShowNetRemoteQueueDialog(wxWindow* parent)
    {
        return windows_ && windows_->ShowNetRemoteQueueDialog(parent);
    }
    void SetPathOpenContainingFolder(const AccountUID& accountId, const wxString& remotePath)
    {
        if (windows_)
            windows_->SetPathOpenContainingFolder(accountId, remotePath);
    }
    wxString GetModalAccountID() const { return windows_ ? windows_->GetModalAccountID() : wxString(); }
    wxString GetModalRemotePath() const { return windows_ ? windows_->GetModalRemotePath() : wxString(); }

    AccountList GetAccountList() const { return accounts_.GetAccountList(); }
    // Replaces the list and tells the library's windows (not the hosts, whose change it is).
    void SetAccountList(const AccountList& list) { accounts_.SetAccountList(list); }

private:
    friend class NetStupidLegacyHack;
    // The remote file dialog holds a worker of its own for the account it shows.
    friend class ::NetFileDialog;
    using ThreadMap = std::map<wxString, NetThreadFileBased*>;
    using RegisteredEventHandlerMap = std::map<RegistrantUID, std::pair<wxEvtHandler*, EventIdList>>;

    // A worker for the registrant: the one its thread id names while that is not busy with a transfer (or
    // whenever create is false), else a new one within the account's connection limit, else the first idle or
    // the first of the account's workers. Null when the account is unknown or may have no connection.
    NetThreadFileBased* GetRegisteredThread(const AccountUID& accountId, const RegistrantUID& registrantId,
                                            wxString& threadId, bool create);
    // The worker the registrant holds under threadId, never another one taken while it runs a transfer: what
    // the registrant's Abort stops. Null while an id is empty or the worker is no longer the registrant's.
    NetThreadFileBased* HeldThread(const AccountUID& accountId, const RegistrantUID& registrantId,
                                   const wxString& threadId);
    // The last registrant to let go of a worker stops it.
    void UnregisterThread(const AccountUID& accountId, const RegistrantUID& registrantId, const wxString& threadId);
    NetThreadFileBased* NewThread(const AccountUID& accountId);
    // The worker for one of the manager's own operations, under the operation's registrant key.
    NetThreadFileBased* OperationThread(const AccountUID& accountId, const OperationUID& operationId,
                                        wxString& threadId);
    // The account's server syntax; false for an unknown account.
    bool AccountServerType(const AccountUID& accountId, ServerType& serverType) const;
    // The folder and last name of a remote path as the account's server writes paths; false for no account.
    bool SplitRemotePath(const AccountUID& accountId, const wxString& remotePath, wxString& folder,
                         wxString& name) const;
    void Record(const OperationUID& operationId, const wxString& threadId, const AccountUID& accountId,
                NetCommand command);

    // Each reads the record of its message; HandleMessage frees it after. A protocol event's record goes on
    // to the last registrant told of it.
    void OnProtocolEvent(int id, vd::PostedRecord record);
    void OnAccountEvent(const vd::PostedRecord& record, bool fromManager);
    void OnLoggingEvent(int id, const vd::PostedRecord& record);
    void OnPasswordEvent(const vd::PostedRecord& record);
    void OnThreadExit(const vd::PostedRecord& record);
    // What an account event does, wherever it came from; the hosts are told only of changes not the manager's.
    void HandleAccountEvent(const AccountEventData& data, bool fromManager);

    // The workers' progress and log notices reach the window thread in bursts; ended after the workers.
    vd::NoticeBatching noticeBatching_{this};
    NetAccounts accounts_;
    RemotePathFormats pathFormats_;
    std::recursive_mutex& criticalSection_;
    std::map<AccountUID, ThreadMap> registeredActiveConnections_;
    std::map<wxString, std::set<RegistrantUID>> registeredThreads_;
    // Every worker not yet ended, stopped ones included, until its exit notice.
    std::map<wxString, std::unique_ptr<NetThreadFileBased>> threads_;
    RegisteredEventHandlerMap registeredExternalNotifyMap_;
    RegisteredEventHandlerMap registeredInternalNotifyMap_;
    std::map<OperationUID, OperationStatusData> registeredThreadOperations_;
    NET_MANAGER_PARAMS defaultParams_;
    RegistrantUID registrantId_;
    EventIdList internalIdList_;
    PasswordPrompt passwordPrompt_;
    NetWindows* windows_ = nullptr;
    bool started_ = false;
    bool stopped_ = false;
    bool useQueueDialog_ = true;
};

// Gives the main window and the duplicate finder, which derive from it, the manager's registry and account list.
class NetStupidLegacyHack {
public:
    virtual ~NetStupidLegacyHack() = default;

protected:
    NetThreadFileBased* GetRegisteredThread(NetManager* netManager, const AccountUID& accountId,
                                            const RegistrantUID& registrantId, wxString& threadId, bool create)
    {
        return netManager->GetRegisteredThread(accountId, registrantId, threadId, create);
    }
    NetThreadFileBased* HeldRegisteredThread(NetManager* netManager, const AccountUID& accountId,
                                             const RegistrantUID& registrantId, const wxString& threadId)
    {
        return netManager ? netManager->HeldThread(accountId, registrantId, threadId) : nullptr;
    }
    void UnregisterThread(NetManager* netManager, const AccountUID& accountId, const RegistrantUID& registrantId,
                          const wxString& threadId)
    {
        netManager->UnregisterThread(accountId, registrantId, threadId);
    }
    AccountList GetAccountList(NetManager* netManager) { return netManager->GetAccountList(); }
    void SetAccountList(NetManager* netManager, const AccountList& list) { netManager->SetAccountList(list); }
};

// Drops the thread id from every account's connections.
void RemoveThread(const wxString& uuid, std::map<AccountUID, std::map<wxString, NetThreadFileBased*>>& connections);

} // namespace korta
