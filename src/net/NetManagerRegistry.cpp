// The manager's life: construction, start-up and shut-down, and the registry of worker threads with each
// account's connection limit.
#include "net/NetManager.h"

#include <algorithm>

#include "foundation/text/HexCodec.h"
#include "net/NetThreadFileBased.h"
#include "net/accounts/AccountConnection.h"

namespace korta {

// The lock is the account store's own recursive mutex, so one lock covers both the accounts and
// the thread registry, and the methods here can call each other while holding it.
NetManager::NetManager(const NET_MANAGER_PARAMS& params)
    : accounts_(params.accountsStoreDescriptor),
      pathFormats_(accounts_),
      criticalSection_(accounts_.Mutex()),
      defaultParams_(params),
      registrantId_(GenerateUUID()),
      internalIdList_{kortaID_NET_ACCOUNTS_ALL, kortaID_NET_PROTOCOL_ALL},
      useQueueDialog_((params.flags & kNetNoQueueDialog) == 0)
{
    // The host given in the parameters joins the external registrants under a fresh id, with its
    // id list deciding which events reach it.
    RegisterForEvents(params.eventHandler, params.idList);
    // A list replaced through SetAccountList is the manager's own change: its windows hear of it, its hosts not.
    accounts_.SetEventSink([this](std::unique_ptr<AccountEventData> data) { HandleAccountEvent(*data, true); });
}

// Ownership of the workers moves to a local map under the lock, but they are stopped and joined
// after it is released: a worker that needs the lock on its way out could otherwise never finish,
// and Wait would block forever.
NetManager::~NetManager()
{
    // A worker waiting for a password answer is released by the queued request's end, not by its handling.
    DeletePendingEvents();
    std::map<wxString, std::unique_ptr<NetThreadFileBased>> left;
    {
        const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
        left.swap(threads_);
        registeredActiveConnections_.clear();
        registeredThreads_.clear();
    }
    // Every worker is told to stop before the first is waited for, so they wind down side by side
    // and not one after another.
    for (auto& [id, thread] : left)
        thread->Stop();
    for (auto& [id, thread] : left)
        thread->Wait();
    // The sink captures this manager, so it is taken out before the members go.
    accounts_.SetEventSink(nullptr);
}

// Loads the accounts once. A failed load leaves started_ false, so the next call tries again.
bool NetManager::StartUp()
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    if (started_)
        return true;
    started_ = accounts_.LoadAccounts();
    return started_;
}

// Saves the accounts and asks the workers to stop without waiting for them; IsShutdownComplete
// tells when the last has gone. A second call returns true and saves nothing again.
bool NetManager::ShutDown()
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    if (stopped_)
        return true;
    accounts_.SaveAccounts();
    for (auto& [account, threads] : registeredActiveConnections_)
        for (auto& [id, thread] : threads)
            thread->Stop();
    stopped_ = true;
    return true;
}

// Asks only the workers still listed under an account. One that UnregisterThread has let go no
// longer counts here, though IsShutdownComplete still counts it until its exit notice is handled.
bool NetManager::IsBusy() const
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    for (const auto& [account, threads] : registeredActiveConnections_)
        for (const auto& [id, thread] : threads)
            if (thread->IsBusy())
                return true;
    return false;
}

// Before destruction, a worker leaves threads_ only through OnThreadExit, so exit notices must
// keep being handled while a host polls this.
bool NetManager::IsShutdownComplete() const
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    // Stopped workers that are still ending count too: they may post to the manager until their exit notice.
    return threads_.empty();
}

NET_MANAGER_PARAMS NetManager::GetDefaultParams() const
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    return defaultParams_;
}

void NetManager::RememberDialogState(const RemoteDialogDefaults& dialogs)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    defaultParams_.dialogs = dialogs;
}

// Looking up an unknown account adds an empty entry for it and gives 0. Workers already let go are
// not counted, even while they are still ending.
int NetManager::GetActiveConnectionsForAccount(const AccountUID& accountId)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    return static_cast<int>(registeredActiveConnections_[accountId].size());
}

// Expects the caller to hold the lock and to have checked that the account exists, as
// GetRegisteredThread does: an account that is not AccountFTP is dereferenced for its type.
NetThreadFileBased* NetManager::NewThread(const AccountUID& accountId)
{
    const std::unique_ptr<Account> account = accounts_.GetAccount(accountId);
    ConnectionSettings settings;
    if (const auto* ftp = dynamic_cast<const AccountFTP*>(account.get()))
        settings = ConnectionSettingsFor(*ftp);
    else {
        settings.accountId = accountId;
        settings.accountType = account->GetAccountType();
    }
    std::unique_ptr<NetThreadFileBased> thread(ThreadFactory(settings, this));
    // A worker that cannot run is freed by the unique_ptr here and enters neither map.
    if (!thread || thread->Run() != wxTHREAD_NO_ERROR)
        return nullptr;
    NetThreadFileBased* made = thread.get();
    // The account's map holds a plain pointer for lookup and counting, while threads_ owns the
    // worker. That lets an account drop a worker that is still ending.
    registeredActiveConnections_[accountId][made->GetUUID()] = made;
    threads_[made->GetUUID()] = std::move(thread);
    return made;
}

NetThreadFileBased* NetManager::HeldThread(const AccountUID& accountId, const RegistrantUID& registrantId,
                                           const wxString& threadId)
{
    if (accountId.empty() || threadId.empty())
        return nullptr;
    // GetRegisteredThread takes the id by reference to hand back a new one, so it gets a copy;
    // with create false it starts nothing.
    wxString held = threadId;
    return GetRegisteredThread(accountId, registrantId, held, false);
}

bool NetManager::HeldThreadBusy(const AccountUID& accountId, const RegistrantUID& registrantId,
                                const wxString& threadId)
{
    // Held across the lookup and the question, so that the worker cannot be removed between them.
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const NetThreadFileBased* thread = HeldThread(accountId, registrantId, threadId);
    return thread && thread->IsBusy();
}

// Gives back the worker the registrant already holds, or, when create is set, a new or shared one.
// threadId is overwritten only when such a worker is assigned; a null result leaves it as it was.
NetThreadFileBased* NetManager::GetRegisteredThread(const AccountUID& accountId, const RegistrantUID& registrantId,
                                                    wxString& threadId, bool create)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const auto held = registeredThreads_.find(threadId);
    if (!threadId.empty() && held != registeredThreads_.end() && held->second.count(registrantId)) {
        ThreadMap& threads = registeredActiveConnections_[accountId];
        const auto found = threads.find(threadId);
        // A caller about to queue a command is steered away from a worker in a long command, while
        // a plain lookup still finds it. The registrant's hold on that worker remains.
        if (found != threads.end() && (!create || !found->second->IsExecutingLongCommand()))
            return found->second;
    }
    // After shut-down no worker starts: the host waits for the last one to end.
    if (!create || stopped_)
        return nullptr;
    const std::unique_ptr<Account> account = accounts_.GetAccount(accountId);
    if (!account)
        return nullptr;
    NetThreadFileBased* thread = nullptr;
    // With a limit of 2 and one worker listed, 1 < 2 starts a second. With two listed, the first
    // idle one is shared, or the first in id order when both are busy.
    if (GetActiveConnectionsForAccount(accountId) < account->GetConnectionLimit()) {
        thread = NewThread(accountId);
    } else {
        const ThreadMap& threads = registeredActiveConnections_[accountId];
        // Reached with no workers when the limit is 0 or less; begin() below needs at least one
        // entry.
        if (threads.empty())
            return nullptr;
        const auto idle = std::find_if(threads.begin(), threads.end(),
                                       [](const auto& entry) { return !entry.second->IsBusy(); });
        thread = idle != threads.end() ? idle->second : threads.begin()->second;
    }
    if (!thread)
        return nullptr;
    // A registrant given a busy worker holds it too: else the worker's last other registrant would stop it,
    // dropping the command this one queues behind the running one.
    threadId = thread->GetUUID();
    registeredThreads_[threadId].insert(registrantId);
    return thread;
}

// Drops one registrant's hold, and stops the worker when that was the last. Its place under the
// connection limit is free at once, but the object stays in threads_ until OnThreadExit joins it.
// An unknown worker or registrant changes nothing.
void NetManager::UnregisterThread(const AccountUID& accountId, const RegistrantUID& registrantId,
                                  const wxString& threadId)
{
    const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
    const auto held = registeredThreads_.find(threadId);
    if (threadId.empty() || held == registeredThreads_.end() || !held->second.erase(registrantId))
        return;
    if (!held->second.empty())
        return;
    registeredThreads_.erase(held);
    const auto account = registeredActiveConnections_.find(accountId);
    if (account != registeredActiveConnections_.end()) {
        const auto thread = account->second.find(threadId);
        if (thread != account->second.end())
            thread->second->Stop();
    }
    // Comes after Stop, because the pointer needed for that call is found through this map.
    RemoveThread(threadId, registeredActiveConnections_);
}

void NetManager::OnThreadExit(const vd::PostedRecord& record)
{
    const auto* notice = dynamic_cast<const THREAD_EVENT*>(record.GetObject());
    if (!notice)
        return;
    // Declared outside the locked block so that the join and the destruction both happen after the
    // lock is released.
    std::unique_ptr<NetThreadFileBased> ended;
    {
        const std::lock_guard<std::recursive_mutex> lock(criticalSection_);
        // A worker can end while registrants still hold it, so both registries are cleared here
        // too. A repeated notice finds nothing in threads_ and returns.
        RemoveThread(notice->uuid_, registeredActiveConnections_);
        registeredThreads_.erase(notice->uuid_);
        const auto found = threads_.find(notice->uuid_);
        if (found == threads_.end())
            return;
        ended = std::move(found->second);
        threads_.erase(found);
    }
    // Its loop has ended: the join is immediate.
    ended->Wait();
}

// Searches every account because only the worker's id is needed. It drops pointers and frees
// nothing; an account left without workers keeps its empty entry.
void RemoveThread(const wxString& uuid, std::map<AccountUID, std::map<wxString, NetThreadFileBased*>>& connections)
{
    for (auto& [account, threads] : connections)
        threads.erase(uuid);
}

} // namespace korta
