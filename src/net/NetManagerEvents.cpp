// The manager's registrants and the fan-out of the workers' events: protocol results and progress, account
// changes, the transfer log and password requests.
#include "net/NetManager.h"

#include <utility>
#include <vector>

#include "foundation/services/MessageSink.h"
#include "foundation/text/HexCodec.h"
#include "net/NetThreadFileBased.h"
#include "net/accounts/AccountConnection.h"

namespace korta {

namespace {

bool IsProgress(int id)
{
    return id == kortaID_NET_PROTOCOL_PROGRESS || id == kortaID_NET_PROTOCOL_PROGRESS_BEGIN ||
           id == kortaID_NET_PROTOCOL_PROGRESS_END;
}

// The event a worker posts when the command ends.
bool IsResult(int id, NetCommand command)
{
    return command != IdleCmd && id == (command == ConnectCmd ? kortaID_NET_PROTOCOL_LIST : NetCmdToNetId(command));
}

// A registrant wants an id when its set names the id or the id's group.
bool Wants(const EventIdList& ids, int id, int group) { return ids.count(id) != 0 || ids.count(group) != 0; }

// The manager's own operations give their hosts the id of what the host asked for.
int HostId(int id)
{
    switch (id) {
    case kortaID_NET_PROTOCOL_FILE_UPLOAD: return kortaID_NET_PROTOCOL_FILE_SAVE;
    case kortaID_NET_PROTOCOL_FILE_DOWNLOAD: return kortaID_NET_PROTOCOL_FILE_OPEN;
    case kortaID_NET_PROTOCOL_REMOTE_CRC: return kortaID_NET_PROTOCOL_REMOTE_CRC_OPEN;
    default: return id;
    }
}

std::unique_ptr<AccountEventData> CopyOf(const AccountEventData& data)
{
    auto copy = std::make_unique<AccountEventData>(data.GetEventId());
    copy->SetAccountId(data.GetAccountId());
    copy->SetKey(data.GetKey());
    copy->SetValue(data.GetValue());
    copy->SetAccountList(data.GetAccountList());
    return copy;
}

} // namespace

void NetManager::RegisterForEvents(wxEvtHandler* handler, const EventIdList& eventIdList)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    registeredExternalNotifyMap_[GenerateUUID()] = {handler, eventIdList};
}

void NetManager::RegisterForEvents(const RegistrantUID& registrantId, wxEvtHandler* handler,
                                   const EventIdList& eventIdList)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    registeredInternalNotifyMap_[registrantId] = {handler, eventIdList};
}

void NetManager::UnregisterForEvents(wxEvtHandler* handler)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    std::erase_if(registeredExternalNotifyMap_, [handler](const auto& entry) { return entry.second.first == handler; });
}

void NetManager::UnregisterForEvents(const RegistrantUID& registrantId, wxEvtHandler*)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    registeredInternalNotifyMap_.erase(registrantId);
}

wxEvtHandler* NetManager::RegistrantHandler(const RegistrantUID& registrantId) const
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const auto found = registeredInternalNotifyMap_.find(registrantId);
    return found == registeredInternalNotifyMap_.end() ? nullptr : found->second.first;
}

void NetManager::SetPasswordPrompt(PasswordPrompt prompt)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    passwordPrompt_ = std::move(prompt);
}

void NetManager::SetWindows(NetWindows* windows)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    windows_ = windows;
}

void NetManager::HandleMessage(wxEventType type, int id, vd::PostedRecord record, bool fromManager)
{
    if (type == kortaEVT_NET_PROTOCOL_EVENT)
        OnProtocolEvent(id, std::move(record));
    else if (type == kortaEVT_NET_ACCOUNT_EVENT)
        OnAccountEvent(record, fromManager);
    else if (type == kortaEVT_NET_LOGGING_EVENT)
        OnLoggingEvent(id, record);
    else if (type == kortaEVT_NET_PASSWORD_EVENT)
        OnPasswordEvent(record);
    else if (type == kortaEVT_THREAD_EVENT && id == kortaID_THREAD_EXIT_EVENT)
        OnThreadExit(record);
}

void NetManager::OnProtocolEvent(int id, vd::PostedRecord record)
{
    const auto* data = dynamic_cast<const NetEventData*>(record.GetObject());
    if (!data)
        return;
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const bool ours = !data->registrantId_.empty() && data->registrantId_ == registrantId_;
    if (ours && IsProgress(id) && useQueueDialog_ && windows_)
        windows_->ShowNetRemoteQueueDialog(defaultParams_.mainWindow);
    if (ours && !IsProgress(id)) {
        const auto operation = registeredThreadOperations_.find(data->operationId_);
        if (operation != registeredThreadOperations_.end() && operation->second.command == data->command_)
            registeredThreadOperations_.erase(operation);
        // The operation's result (not a connection notice on its way): its worker is let go even when no
        // host listens, so it is not kept connected for nobody.
        if (IsResult(id, data->command_))
            UnregisterThread(data->accountId_, registrantId_ + data->operationId_, data->threadId_);
    }
    // Who is told, in order, and under which id: the hosts, then the window that started the operation.
    std::vector<std::pair<wxEvtHandler*, int>> told;
    const int hostId = ours ? HostId(id) : id;
    for (const auto& [registrant, entry] : registeredExternalNotifyMap_)
        if (entry.first && Wants(entry.second, hostId, kortaID_NET_PROTOCOL_ALL))
            told.emplace_back(entry.first, hostId);
    if (!ours && !data->registrantId_.empty()) {
        const auto window = registeredInternalNotifyMap_.find(data->registrantId_);
        if (window != registeredInternalNotifyMap_.end() && window->second.first &&
            Wants(window->second.second, id, kortaID_NET_PROTOCOL_ALL))
            told.emplace_back(window->second.first, id);
    }
    if (told.empty())
        return;
    // Queued, so no registrant code runs inside the fan-out; each registrant owns and frees what it gets. The
    // last one gets the worker's record itself: a copy for every notice of a busy batch cost the window thread
    // more than the notices' own work.
    for (std::size_t k = 0; k + 1 < told.size(); ++k)
        vd::PostToHandler(told[k].first, kortaEVT_NET_PROTOCOL_EVENT, told[k].second,
                          vd::PostedRecord::Object(new NetEventData(*data)));
    vd::PostToHandler(told.back().first, kortaEVT_NET_PROTOCOL_EVENT, told.back().second, std::move(record));
}

void NetManager::HandleAccountEvent(const AccountEventData& data, bool fromManager)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const int id = data.GetEventId();
    if (id == kortaID_NET_ACCOUNTS_CHANGED) {
        const AccountList list = data.GetAccountList();
        if (!fromManager)
            accounts_.SetAccountListQuietly(list);
        // Only the accounts marked changed reach their running workers; the others keep their settings.
        for (const wxString& changed : list.GetModifiedList()) {
            const auto threads = registeredActiveConnections_.find(changed);
            const std::unique_ptr<Account> account(list.GetAccount(changed));
            const auto* ftp = dynamic_cast<const AccountFTP*>(account.get());
            if (threads == registeredActiveConnections_.end() || !ftp)
                continue;
            for (auto& [threadId, thread] : threads->second)
                thread->SetAccountData(ConnectionSettingsFor(*ftp));
        }
    } else if (id == kortaID_NET_ACCOUNTS_SETTING_CHANGED) {
        accounts_.ApplySettingChange(data.GetAccountId(), data.GetKey(), data.GetValue());
        // The account's running workers take the change after what they were asked before it.
        const auto threads = registeredActiveConnections_.find(data.GetAccountId());
        if (threads != registeredActiveConnections_.end())
            for (auto& [threadId, thread] : threads->second)
                thread->SetAccountSetting(data.GetKey(), data.GetValue());
    }
    const auto forward = [&](const RegisteredEventHandlerMap& map) {
        for (const auto& [registrant, entry] : map)
            if (entry.first && Wants(entry.second, id, kortaID_NET_ACCOUNTS_ALL))
                vd::PostToHandler(entry.first, kortaEVT_NET_ACCOUNT_EVENT, id,
                                  vd::PostedRecord::Object(CopyOf(data).release()));
    };
    forward(registeredInternalNotifyMap_);
    if (!fromManager)
        forward(registeredExternalNotifyMap_);
}

void NetManager::OnAccountEvent(const vd::PostedRecord& record, bool fromManager)
{
    if (const auto* data = dynamic_cast<const AccountEventData*>(record.GetObject()))
        HandleAccountEvent(*data, fromManager);
}

void NetManager::OnLoggingEvent(int id, const vd::PostedRecord& record)
{
    const auto* data = dynamic_cast<const LoggingEventData*>(record.GetObject());
    if (!data)
        return;
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const auto forward = [&](wxEvtHandler* handler) {
        if (handler)
            vd::PostToHandler(handler, kortaEVT_NET_LOGGING_EVENT, id,
                              vd::PostedRecord::Object(new LoggingEventData(*data)));
    };
    for (const auto& [registrant, entry] : registeredExternalNotifyMap_)
        if (Wants(entry.second, id, kortaID_NET_LOGGING_ALL))
            forward(entry.first);
    if (data->GetUUID().empty())
        return;
    const auto window = registeredInternalNotifyMap_.find(data->GetUUID());
    if (window != registeredInternalNotifyMap_.end() && Wants(window->second.second, id, kortaID_NET_LOGGING_ALL))
        forward(window->second.first);
}

void NetManager::OnPasswordEvent(const vd::PostedRecord& record)
{
    // The request belongs to the waiting worker, which its ticket releases once this handler returns.
    auto* request = static_cast<PasswordEventData*>(record.GetData());
    if (!request)
        return;
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    wxWindow* parent = request->registrantId == registrantId_ ? defaultParams_.mainWindow : nullptr;
    request->password = passwordPrompt_ ? passwordPrompt_(parent, *request) : wxString();
}

} // namespace korta
