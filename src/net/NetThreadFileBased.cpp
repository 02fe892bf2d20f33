// The worker of one account connection: its queue, its loop, aborts, and the execution of each command.
#include "net/NetThreadFileBased.h"

#include <memory>
#include <optional>
#include <string>

#include <wx/intl.h>

#include "foundation/services/MessageSink.h"
#include "foundation/threads/ThreadFailure.h"
#include "net/NetProtocolCurl.h"
#include "net/ServerPath.h"

namespace korta {

namespace {

// Transfers, which may hold the connection for long.
bool IsLongCommand(NetCommand command)
{
    switch (command) {
    case FolderDownloadCmd:
    case FolderUploadCmd:
    case FileDownloadCmd:
    case FileUploadCmd:
    case BatchDownloadCmd:
    case BatchUploadCmd:
    case BatchDeleteCmd: return true;
    default: return false;
    }
}

// Commands that apply an account's settings, which no one starts as an operation.
bool IsSettingsCommand(NetCommand command) { return command == SetAccountCmd || command == SetAccountSettingCmd; }

// Commands whose stop a user could want: not the worker's own housekeeping, nor a disconnect, which an abort
// would only cut short.
bool IsAbortable(NetCommand command)
{
    return command != IdleCmd && command != ExitCmd && command != CloseCmd && !IsSettingsCommand(command);
}

} // namespace

NetThreadFileBased::NetThreadFileBased(const ConnectionSettings& settings, wxEvtHandler* eventHandler)
    : kortaRegisteredThread(eventHandler, -1, wxTHREAD_JOINABLE),
      protocol_(ProtocolFactory(settings, eventHandler)),
      eventHandler_(eventHandler),
      accountId_(settings.accountId)
{
    // A worker's caller can answer a password question, so the protocol may ask one.
    if (auto* curl = dynamic_cast<NetProtocolCurl*>(protocol_.get()))
        curl->SetMayAskUser(true);
    Create();
}

NetThreadFileBased::~NetThreadFileBased() = default;

std::unique_ptr<NET_THREAD_FILE_COMMAND_PARAMS> NetThreadFileBased::Record(NetCommand command,
                                                                           const RegistrantUID& registrantId,
                                                                           const OperationUID& operationId) const
{
    auto params = std::make_unique<NET_THREAD_FILE_COMMAND_PARAMS>();
    params->command = command;
    params->registrantId = registrantId;
    params->operationId = operationId;
    params->accountId = accountId_;
    params->threadId = GetUUID();
    return params;
}

bool NetThreadFileBased::Queue(std::unique_ptr<NET_THREAD_FILE_COMMAND_PARAMS> params)
{
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (stopping_)
            return false;
        commandQueue_.push_back(std::move(params));
    }
    queued_.notify_one();
    return true;
}

bool NetThreadFileBased::ConnectStart(const RegistrantUID& registrantId, const OperationUID& operationId)
{
    return Queue(Record(ConnectCmd, registrantId, operationId));
}

bool NetThreadFileBased::CloseStart(const RegistrantUID& registrantId, const OperationUID& operationId)
{
    return Queue(Record(CloseCmd, registrantId, operationId));
}

bool NetThreadFileBased::StatusStart(const RegistrantUID& registrantId, const OperationUID& operationId)
{
    return Queue(Record(StatusCmd, registrantId, operationId));
}

bool NetThreadFileBased::CheckFeaturesStart(const RegistrantUID& registrantId, const OperationUID& operationId)
{
    return Queue(Record(FeatureCmd, registrantId, operationId));
}

bool NetThreadFileBased::ListStart(const wxString& remotePath, const wxString& pathName, const wxString& filter,
                                   const RegistrantUID& registrantId, const OperationUID& operationId, bool home,
                                   int iGetCRC, int iIntegrity, const NET_USER_DATA& userData,
                                   const wxString& address)
{
    auto params = Record(ListCmd, registrantId, operationId);
    params->address = address;
    params->remotePath = remotePath;
    params->name = pathName;
    params->filter = filter;
    params->home = home;
    params->iGetCRC = iGetCRC;
    params->iIntegrity = iIntegrity;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::FileDownloadStart(const wxString& remotePath, const wxString& fileName,
                                           const wxString& fullLocalFilePath, const RegistrantUID& registrantId,
                                           const OperationUID& operationId, const NET_USER_DATA& userData,
                                           const wxString& address)
{
    auto params = Record(FileDownloadCmd, registrantId, operationId);
    params->address = address;
    params->remotePath = remotePath;
    params->name = fileName;
    params->fullLocalFilePath = fullLocalFilePath;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::FileUploadStart(const wxString& fullRemoteFilePath, const wxString& fullLocalFilePath,
                                         const RegistrantUID& registrantId, const OperationUID& operationId,
                                         const NET_USER_DATA& userData, const wxString& address)
{
    auto params = Record(FileUploadCmd, registrantId, operationId);
    params->address = address;
    params->fullRemoteFilePath = fullRemoteFilePath;
    params->fullLocalFilePath = fullLocalFilePath;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::FileCreateStart(const wxString& name, const RegistrantUID& registrantId,
                                         const OperationUID& operationId, const wxString& address)
{
    auto params = Record(FileCreateCmd, registrantId, operationId);
    params->address = address;
    params->name = name;
    return Queue(std::move(params));
}

bool NetThreadFileBased::FileDeleteStart(const wxString& name, const RegistrantUID& registrantId,
                                         const OperationUID& operationId, const NET_USER_DATA& userData)
{
    auto params = Record(FileDeleteCmd, registrantId, operationId);
    params->name = name;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::FolderCreateStart(const wxString& path, const RegistrantUID& registrantId,
                                           const OperationUID& operationId, const wxString& address)
{
    auto params = Record(FolderCreateCmd, registrantId, operationId);
    params->address = address;
    params->name = path;
    return Queue(std::move(params));
}

bool NetThreadFileBased::RenameStart(const wxString& oldPath, const wxString& newPath,
                                     const RegistrantUID& registrantId, const OperationUID& operationId,
                                     const NET_USER_DATA& userData, const wxString& address)
{
    auto params = Record(RenameCmd, registrantId, operationId);
    params->address = address;
    params->name = oldPath;
    params->newName = newPath;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::FolderDownloadStart(const wxString& fullRemotePath, const wxString& fullLocalPath,
                                             const RegistrantUID& registrantId, const OperationUID& operationId,
                                             const NET_USER_DATA& userData)
{
    auto params = Record(FolderDownloadCmd, registrantId, operationId);
    params->remotePath = fullRemotePath;
    params->fullLocalFilePath = fullLocalPath;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::FolderUploadStart(const wxString& fullRemotePath, const wxString& fullLocalPath,
                                           const RegistrantUID& registrantId, const OperationUID& operationId)
{
    auto params = Record(FolderUploadCmd, registrantId, operationId);
    params->remotePath = fullRemotePath;
    params->fullLocalFilePath = fullLocalPath;
    return Queue(std::move(params));
}

bool NetThreadFileBased::ChangePermissionsStart(const wxString& fullRemotePath, const NET_PERMISSIONS&,
                                                const RegistrantUID& registrantId, const OperationUID& operationId)
{
    auto params = Record(ChangePermissionsCmd, registrantId, operationId);
    params->remotePath = fullRemotePath;
    return Queue(std::move(params));
}

bool NetThreadFileBased::LinkOpenStart(const wxString& remotePath, const wxString& linkName,
                                       const wxString& fullLocalFilePath, bool dirOnly,
                                       const RegistrantUID& registrantId, const OperationUID& operationId)
{
    auto params = Record(LinkOpenCmd, registrantId, operationId);
    params->remotePath = remotePath;
    params->name = linkName;
    params->fullLocalFilePath = fullLocalFilePath;
    params->dirOnly = dirOnly;
    return Queue(std::move(params));
}

bool NetThreadFileBased::BatchDownloadStart(const wxString& remotePath, const wxString& localPath,
                                            const FileItemList& items, wxUint64 flags, bool recursive,
                                            const wxArrayString& matchFileSpec, const wxArrayString& ignoreFileSpec,
                                            int crcIntegrity, const RegistrantUID& registrantId,
                                            const OperationUID& operationId, const wxString& address)
{
    auto params = Record(BatchDownloadCmd, registrantId, operationId);
    params->address = address;
    params->remotePath = remotePath;
    params->fullLocalFilePath = localPath;
    params->itemList = items;
    params->flags = flags;
    params->recursive = recursive;
    params->matchFileSpec = matchFileSpec;
    params->ignoreFileSpec = ignoreFileSpec;
    params->iIntegrity = crcIntegrity;
    return Queue(std::move(params));
}

bool NetThreadFileBased::BatchDownloadStart(const wxString& remotePath, const wxString& localPath,
                                            const FileItemList& items, bool recursive,
                                            const RegistrantUID& registrantId, const OperationUID& operationId,
                                            const NET_USER_DATA& userData)
{
    auto params = Record(BatchDownloadCmd, registrantId, operationId);
    params->remotePath = remotePath;
    params->fullLocalFilePath = localPath;
    params->itemList = items;
    params->recursive = recursive;
    params->flags = userData.Flags;
    params->matchFileSpec = userData.matchFileSpec;
    params->ignoreFileSpec = userData.ignoreFileSpec;
    params->iIntegrity = userData.crcIntegrity;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::BatchUploadStart(const wxString& remotePath, const wxString& localPath,
                                          const FileItemList& items, const RegistrantUID& registrantId,
                                          const OperationUID& operationId, const NET_USER_DATA& userData,
                                          const wxString& address)
{
    auto params = Record(BatchUploadCmd, registrantId, operationId);
    params->address = address;
    params->remotePath = remotePath;
    params->fullLocalFilePath = localPath;
    params->itemList = items;
    params->userData = userData;
    return Queue(std::move(params));
}

bool NetThreadFileBased::BatchUploadReplacesStart(const wxString& remotePath, const wxString& localPath,
                                                  const FileItemList& items, const RegistrantUID& registrantId,
                                                  const OperationUID& operationId, const wxString& address)
{
    auto params = Record(BatchUploadCmd, registrantId, operationId);
    params->address = address;
    params->remotePath = remotePath;
    params->fullLocalFilePath = localPath;
    params->itemList = items;
    params->checkOnly = true;
    return Queue(std::move(params));
}

bool NetThreadFileBased::BatchDeleteStart(const wxString& remotePath, const FileItemList& items, bool recursive,
                                          const RegistrantUID& registrantId, const OperationUID& operationId,
                                          const NET_USER_DATA& userData, const wxString& address)
{
    auto params = Record(BatchDeleteCmd, registrantId, operationId);
    params->address = address;
    params->remotePath = remotePath;
    params->itemList = items;
    params->recursive = recursive;
    params->userData = userData;
    return Queue(std::move(params));
}

void NetThreadFileBased::SetAccountData(const ConnectionSettings& settings)
{
    auto params = Record(SetAccountCmd, wxString(), wxString());
    params->settings = settings;
    Queue(std::move(params));
}

void NetThreadFileBased::SetAccountSetting(const wxString& key, const wxString& value)
{
    auto params = Record(SetAccountSettingCmd, wxString(), wxString());
    params->accountSetting = {key, value};
    Queue(std::move(params));
}

void NetThreadFileBased::Stop()
{
    {
        const std::lock_guard<std::mutex> guard(lock_);
        commandQueue_.clear();
        commandQueue_.push_back(Record(ExitCmd, wxString(), wxString()));
        stopping_ = true;
        if (protocol_)
            protocol_->Abort();
    }
    queued_.notify_one();
}

void NetThreadFileBased::AbortAll()
{
    const std::lock_guard<std::mutex> guard(lock_);
    commandQueue_.clear();
    if (protocol_)
        protocol_->Abort();
    runningAborted_ = busy_;
}

void NetThreadFileBased::Abort(const OperationUID& operationId)
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (protocol_ && busy_ && protocol_->GetOperationId() == operationId) {
        protocol_->Abort(); // the running command tells its own end
        runningAborted_ = true;
        return;
    }
    for (auto it = commandQueue_.begin(); it != commandQueue_.end(); ++it) {
        if ((*it)->operationId != operationId)
            continue;
        auto* data = new NetEventData;
        data->accountId_ = accountId_;
        data->registrantId_ = (*it)->registrantId;
        data->operationId_ = operationId;
        data->threadId_ = GetUUID();
        vd::PostToHandler(eventHandler_, kortaEVT_NET_PROTOCOL_EVENT, kortaID_NET_PROTOCOL_PROGRESS,
                          vd::PostedRecord::Object(data));
        commandQueue_.erase(it);
        return;
    }
}

bool NetThreadFileBased::IsBusy() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return busy_;
}

bool NetThreadFileBased::HasOperationToAbort() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    for (const auto& params : commandQueue_)
        if (IsAbortable(params->command))
            return true;
    return busy_ && !runningAborted_ && IsAbortable(running_);
}

bool NetThreadFileBased::IsExecutingLongCommand() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return longCommand_;
}

bool NetThreadFileBased::IsOperationRunning(const OperationUID& operationId) const
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (protocol_ && protocol_->GetOperationId() == operationId)
        return true;
    for (const auto& params : commandQueue_)
        if (params->operationId == operationId)
            return true;
    return false;
}

size_t NetThreadFileBased::GetCommandQueueLength() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return commandQueue_.size();
}

wxThread::ExitCode NetThreadFileBased::Entry()
{
    kortaRegisteredThread::Entry();
    for (;;) {
        std::unique_ptr<NET_THREAD_FILE_COMMAND_PARAMS> params;
        {
            std::unique_lock<std::mutex> guard(lock_);
            // Idle workers sleep until a command comes.
            queued_.wait(guard, [this] { return !commandQueue_.empty(); });
            params = std::move(commandQueue_.front());
            commandQueue_.pop_front();
            if (params->command == ExitCmd)
                return nullptr;
            busy_ = params->command != IdleCmd;
            longCommand_ = IsLongCommand(params->command);
            running_ = params->command;
            runningAborted_ = false;
            // Under the lock: Abort compares the running operation's id.
            if (protocol_ && busy_ && !IsSettingsCommand(params->command)) {
                protocol_->SetOperationIds(params->registrantId, GetUUID(), params->operationId);
                protocol_->ClearAbort();
                protocol_->ClearCanceled();
            }
        }
        if (params->command == SetAccountCmd) {
            if (protocol_)
                protocol_->SetAccountData(params->settings);
        } else if (params->command == SetAccountSettingCmd) {
            if (protocol_)
                protocol_->SetAccountSetting(params->accountSetting.first, params->accountSetting.second);
        } else if (params->command != IdleCmd)
            ExecuteCommand(*params);
        const std::lock_guard<std::mutex> guard(lock_);
        busy_ = false;
        longCommand_ = false;
        running_ = IdleCmd;
    }
}

bool NetThreadFileBased::RunOperation(NET_THREAD_FILE_COMMAND_PARAMS& p)
{
    NetProtocolFileBased& protocol = *protocol_;
    // The address's bytes hold for this command alone: the next may name a file that reads alike by a listing.
    const AddressedNaming addressed(protocol, p.address);
    switch (p.command) {
    case ConnectCmd: return protocol.ConnectStart(p.filter);
    case CloseCmd: return protocol.CloseStart();
    case StatusCmd: return protocol.StatusStart();
    case FeatureCmd: return protocol.CheckFeaturesStart();
    case FolderDownloadCmd: return protocol.FolderDownloadStart(p.remotePath, p.fullLocalFilePath);
    case FolderUploadCmd: return protocol.FolderUploadStart(p.remotePath, p.fullLocalFilePath);
    case FileDownloadCmd: return protocol.FileDownloadStart(p.remotePath, p.name, p.fullLocalFilePath, nullptr);
    // The remote Save As writes over the file the user chose: a cut-short upload must not cost it.
    case FileUploadCmd: return protocol.FileReplaceStart(p.fullRemoteFilePath, p.fullLocalFilePath);
    case FileDeleteCmd: return protocol.FileDeleteStart(p.name);
    case FileCreateCmd: return protocol.FileCreateStart(p.name);
    case RenameCmd: return protocol.RenameStart(p.name, p.newName);
    case FolderDeleteCmd: return protocol.FolderDeleteStart(p.name);
    case FolderCreateCmd: return protocol.FolderCreateStart(p.name);
    case ChangePermissionsCmd: {
        NET_PERMISSIONS permissions;
        return protocol.ChangePermissionsStart(p.remotePath, permissions);
    }
    case ListCmd: {
        const bool listed = protocol.ListStart(p.remotePath, p.name, p.filter, p.home);
        if (listed && p.iGetCRC >= 1)
            protocol.ListCRCStart(p.remotePath, p.iGetCRC, p.iIntegrity);
        return listed;
    }
    case LinkOpenCmd: return protocol.LinkOpenStart(p.remotePath, p.name, p.fullLocalFilePath, p.dirOnly);
    case BatchDownloadCmd:
        return protocol.BatchDownloadStart(p.remotePath, p.fullLocalFilePath, p.itemList, p.flags, p.recursive,
                                           p.matchFileSpec, p.ignoreFileSpec, p.iIntegrity);
    case BatchUploadCmd:
        return p.checkOnly ? protocol.BatchUploadReplacesStart(p.remotePath, p.fullLocalFilePath, p.itemList)
                           : protocol.BatchUploadStart(p.remotePath, p.fullLocalFilePath, p.itemList);
    case BatchDeleteCmd: return protocol.BatchDeleteStart(p.remotePath, p.itemList, p.recursive);
    default: return false; // a checksum of its own is asked through a listing or a batch
    }
}

void NetThreadFileBased::RunAndDescribe(NET_THREAD_FILE_COMMAND_PARAMS& params, NetEventData& data)
{
    data.success_ = RunOperation(params);
    data.iIntegrity_ = params.iIntegrity;
    data.error_ = protocol_->GetErrorString();
    if (data.success_)
        data.errorBuffer_ = protocol_->GetErrorBuffer();
    data.fileItemList_ = protocol_->GetFileItemList();
    data.remotePath_ = protocol_->GetRemotePath();
    data.remoteFilePath_ = protocol_->GetRemoteFilePath();
    data.localPath_ = protocol_->GetLocalPath();
    data.localFilePath_ = protocol_->GetLocalFilePath();
    data.name_ = protocol_->GetName();
    data.url_ = protocol_->GetUrl();
    data.fetchedAddress_ = protocol_->GetFetchedAddress();
    data.listedFolderAddress_ = protocol_->ListedFolderAddress();
    data.fileItemType_ = protocol_->GetLinkType();
    data.canceled_ = protocol_->GetCanceled();
    data.features_ = protocol_->GetFeatures();
}

void NetThreadFileBased::ExecuteCommand(NET_THREAD_FILE_COMMAND_PARAMS& params)
{
    auto data = std::make_unique<NetEventData>();
    data->accountId_ = accountId_;
    data->registrantId_ = params.registrantId;
    data->operationId_ = params.operationId;
    data->threadId_ = GetUUID();
    data->command_ = params.command;
    data->iIntegrity_ = params.iIntegrity;
    if (!protocol_) {
        data->error_ = _("This kind of account cannot be reached.");
    } else if (std::optional<std::string> failure =
                   vd::FailureOf("remote worker", [&] { RunAndDescribe(params, *data); })) {
        // The caller waits for this command's result: it fails, naming why, and the worker goes on to the next.
        data->success_ = false;
        data->error_ = _("The operation stopped on an internal error: ") + wxString::FromUTF8(*failure);
    }
    data->userData_ = params.userData;
    // A one-item batch names its item, for the callers that asked for one file or folder.
    if (params.itemList.size() == 1) {
        const FileItem& item = params.itemList.front();
        data->sVDXDirLocalPath_ = FixTrailingCharacter("/", params.fullLocalFilePath) + item.name;
        data->sVDXDirRemotePath_ = item.fullRemoteFilePath;
    }
    // A connection's result is its start folder's listing.
    const int id = params.command == ConnectCmd ? kortaID_NET_PROTOCOL_LIST : NetCmdToNetId(params.command);
    vd::PostToHandler(eventHandler_, kortaEVT_NET_PROTOCOL_EVENT, id, vd::PostedRecord::Object(data.release()));
}

NetThreadFileBased* ThreadFactory(const ConnectionSettings& settings, wxEvtHandler* eventHandler)
{
    return new NetThreadFileBased(settings, eventHandler);
}

} // namespace korta
