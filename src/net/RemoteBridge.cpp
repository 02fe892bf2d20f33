// The remote bridge: account workers made on demand, requests kept by operation id until their answer, the
// waiting of worker-thread requests, and the steps of an upload through a temporary name.
#include "net/RemoteBridge.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/thread.h>
#include <wx/uri.h>

#include "foundation/files/FetchedFolderMode.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/text/HexCodec.h"
#include "foundation/threads/MainThreadCalls.h"
#include "net/BatchDownloadFlags.h"
#include "net/FtpListingParser.h"
#include "net/NetManager.h"
#include "net/NetThreadFileBased.h"
#include "net/RemotePathHelpers.h"

namespace vd {

namespace {

// The checksum commands a features answer may name, with their bits.
constexpr struct {
    const char* word;
    int bit;
} kChecksumWords[] = {{"XCRC", 1}, {"XMD5", 2}, {"XSHA1", 4}, {"XSHA256", 8}};

std::atomic<RemoteBridge*> g_bridge{nullptr};

wxString NewOperationId() { return wxString(korta::GenerateUUID()); }

// The folder and the name of a remote file path.
void SplitRemote(const wxString& path, wxString& folder, wxString& name)
{
    const int slash = path.Find('/', true);
    folder = slash == wxNOT_FOUND ? wxString("/") : path.Left(static_cast<size_t>(slash) + 1);
    name = slash == wxNOT_FOUND ? path : path.Mid(static_cast<size_t>(slash) + 1);
}

// Where a URL's path lies in it, as written: the parser escapes the letters typed as text, which would then read
// as bytes the address gave. False for a URL without one.
bool AddressPathSpan(const wxString& url, size_t& begin, size_t& end)
{
    const size_t authority = url.find("://");
    if (authority == wxString::npos)
        return false;
    begin = korta_util::RemoteAuthorityEnd(url, authority + 3);
    if (begin >= url.length())
        return false;
    end = std::min(url.find_first_of("?#", begin), url.length());
    return true;
}

// The server path of an address that names a file; false, with error, for one that names none: without a path,
// a folder's, or one whose escapes hide a "/" or a NUL inside a name.
bool FilePathOf(const wxString& url, wxString& path, wxString& error)
{
    path = RemoteBridge::RemotePathOf(url);
    if (korta::EscapesHideSeparator(RemoteBridge::AddressPathOf(url))) {
        error = _("The address names no remote file: an escaped \"/\" or NUL cannot be part of a name.");
        return false;
    }
    if (!path.empty() && !path.EndsWith("/"))
        return true;
    error = _("The address names no remote file.");
    return false;
}

} // namespace

RemoteBridge::RemoteBridge(SettingsSource settings, AccountResolver resolver)
    : settings_(std::move(settings)), resolver_(std::move(resolver)), registrant_(NewOperationId())
{
    // Taken on the posting worker and handled on the main thread, in the order posted.
    route_ = std::make_unique<DirectRoute>(this, [this](PostedMessage&& message) {
        std::function<void()> handle;
        if (message.type == kortaEVT_NET_PASSWORD_EVENT) {
            auto* request = static_cast<korta::PasswordEventData*>(message.record.GetData());
            std::shared_ptr<SendTicket> ticket = std::move(message.ticket);
            // The question lives on the asking worker, which waits for the ticket; the hand-over has begun it
            // already, so it is only finished here: when the question has been answered, or when it is dropped
            // unasked (the bridge closing), since the worker can no longer call off a begun question and the
            // closing bridge waits for the worker.
            const std::shared_ptr<void> finish(nullptr, [ticket](void*) {
                if (ticket)
                    ticket->Finish();
            });
            handle = [this, request, finish] {
                if (request)
                    OnPasswordQuestion(*request);
            };
        } else if (message.type == kortaEVT_NET_PROTOCOL_EVENT) {
            std::shared_ptr<korta::NetEventData> data(
                dynamic_cast<korta::NetEventData*>(message.record.GetObject()));
            if (!data)
                return;
            message.record.Release();
            const int id = message.id;
            handle = [this, id, data] { OnProtocolAnswer(id, *data); };
        } else {
            return;
        }
        {
            const std::lock_guard<std::mutex> guard(queuedLock_);
            // A closing bridge answers nothing more: the message goes unhandled, its question with it.
            if (queueClosed_)
                return;
            queued_.push_back(std::move(handle));
        }
        vd::CallOnMainThread(*this, [this] { RunQueued(); });
    });
}

bool RemoteBridge::HasQueued() const
{
    const std::lock_guard<std::mutex> guard(queuedLock_);
    return !queued_.empty();
}

void RemoteBridge::RunQueued()
{
    for (;;) {
        std::function<void()> next;
        {
            const std::lock_guard<std::mutex> guard(queuedLock_);
            if (queued_.empty())
                return;
            next = std::move(queued_.front());
            queued_.pop_front();
        }
        next();
    }
}

RemoteBridge::~RemoteBridge()
{
    std::map<wxString, std::unique_ptr<korta::NetThreadFileBased>> workers;
    std::map<wxString, Pending> pending;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        closing_ = true;
        workers.swap(workers_);
        pending.swap(pending_);
    }
    for (auto& [id, worker] : workers)
        worker->Stop();
    // Questions not yet asked are dropped, which releases the workers waiting on them.
    std::deque<std::function<void()>> unasked;
    {
        const std::lock_guard<std::mutex> guard(queuedLock_);
        queueClosed_ = true;
        unasked.swap(queued_);
    }
    unasked.clear();
    for (auto& [id, worker] : workers)
        worker->Wait();
    route_.reset();
    // Nobody answers these any more: their waiters are told so rather than left asleep.
    Answer closed;
    closed.error = _("The remote request was ended with the program.");
    for (auto& [op, request] : pending)
        if (request.then)
            request.then(closed);
}

wxString RemoteBridge::AccountFor(const wxString& accountId, const wxString& url) const
{
    if (!accountId.empty())
        return accountId;
    return resolver_ ? resolver_(url) : wxString();
}

wxString RemoteBridge::RemotePathOf(const wxString& url) { return korta::UnescapeRemotePath(AddressPathOf(url)); }

wxString RemoteBridge::AddressPathOf(const wxString& url)
{
    size_t begin = 0, end = 0;
    if (!AddressPathSpan(url, begin, end))
        return wxString();
    // A folder side names an entry listed in bytes that are not UTF-8 by those bytes kept (U+DC00 plus the byte,
    // as a folder scan reads a local name): in an address each is that byte escaped.
    wxString path;
    for (const wxUniChar c : url.Mid(begin, end - begin)) {
        const wxUint32 code = c.GetValue();
        if (code >= 0xDC80 && code <= 0xDCFF)
            path += wxString::Format("%%%02X", static_cast<unsigned>(code - 0xDC00));
        else
            path += c;
    }
    return path;
}

wxString RemoteBridge::RemoteFolderOf(const wxString& url)
{
    wxString folder = RemotePathOf(url);
    while (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    return folder.empty() ? wxString("/") : folder;
}

korta::NetThreadFileBased* RemoteBridge::WorkerFor(const wxString& accountId, wxString& error)
{
    if (auto it = workers_.find(accountId); it != workers_.end())
        return it->second.get();
    korta::ConnectionSettings settings;
    if (accountId.empty() || !settings_ || !settings_(accountId, settings)) {
        error = _("No remote account serves this address.");
        return nullptr;
    }
    std::unique_ptr<korta::NetThreadFileBased> worker(korta::ThreadFactory(settings, this));
    if (!worker || worker->Run() != wxTHREAD_NO_ERROR) {
        error = _("The remote account's worker could not be started.");
        return nullptr;
    }
    return (workers_[accountId] = std::move(worker)).get();
}

bool RemoteBridge::Submit(int session, const wxString& accountId, korta::NetCommand command, const Queue& queue,
                          Then then, wxString& error, wxString* operationOut)
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (closing_) {
        error = _("The remote request was ended with the program.");
        return false;
    }
    if (!korta::NetManager::TransferReady()) {
        error = FailedRequestReason();
        return false;
    }
    korta::NetThreadFileBased* worker = WorkerFor(accountId, error);
    if (!worker)
        return false;
    const wxString operation = NewOperationId();
    pending_[operation] = Pending{session, accountId, korta::NetCmdToNetId(command), std::move(then)};
    if (!queue(*worker, registrant_, operation)) {
        pending_.erase(operation);
        error = _("The remote request could not be queued.");
        return false;
    }
    if (operationOut)
        *operationOut = operation;
    return true;
}

bool RemoteBridge::Wait(int session, const wxString& accountId, korta::NetCommand command, const Queue& queue,
                        Answer& answer, const std::atomic<bool>* stop)
{
    if (wxThread::IsMain()) {
        answer.error = _("A remote request cannot wait on the main thread.");
        return false;
    }
    struct State {
        std::mutex lock;
        std::condition_variable answered;
        bool done = false;
        Answer answer;
    };
    auto state = std::make_shared<State>();
    const std::shared_ptr<std::mutex> turnLock = turn_;
    const std::lock_guard<std::mutex> turn(*turnLock);
    wxString operation;
    const bool queued = Submit(
        session, accountId, command, queue,
        [state](Answer a) {
            {
                const std::lock_guard<std::mutex> guard(state->lock);
                state->answer = std::move(a);
                state->done = true;
            }
            state->answered.notify_all();
        },
        answer.error, &operation);
    if (!queued)
        return false;
    std::unique_lock<std::mutex> guard(state->lock);
    // A stop is looked at this often while the answer is awaited.
    constexpr auto kStopPoll = std::chrono::milliseconds(50);
    while (!state->answered.wait_for(guard, kStopPoll, [&] { return state->done; }))
        if (stop && stop->load()) {
            guard.unlock();
            AbortOperation(operation);
            answer.error = _("The remote request was aborted.");
            return false;
        }
    answer = std::move(state->answer);
    return answer.success;
}

void RemoteBridge::AbortOperation(const wxString& operation)
{
    const std::lock_guard<std::mutex> guard(lock_);
    auto it = pending_.find(operation);
    if (it == pending_.end())
        return;
    if (auto worker = workers_.find(it->second.accountId); worker != workers_.end())
        worker->second->Abort(operation);
    pending_.erase(it);
}

void RemoteBridge::OnProtocolAnswer(int id, korta::NetEventData& event)
{
    korta::NetEventData* data = &event;
    if (id == korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN || id == korta::kortaID_NET_PROTOCOL_PROGRESS_END)
        return;
    // A progress notice ends a request only when it tells that the request was dropped from its queue.
    const bool dropped = id == korta::kortaID_NET_PROTOCOL_PROGRESS;
    if (dropped && (data->success_ || data->totalBytes_ != 0 || data->currentBytes_ != 0))
        return;
    Then then;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        auto it = pending_.find(data->operationId_);
        // Only the command's own result ends it (or its drop): a connection made on the way tells of itself too.
        if (it == pending_.end() || data->registrantId_ != registrant_ || (!dropped && id != it->second.answerId))
            return;
        then = std::move(it->second.then);
        pending_.erase(it);
    }
    Answer answer;
    answer.success = data->success_ && !dropped;
    answer.error = dropped ? wxString(_("The remote request was aborted.")) : data->error_;
    answer.localFilePath = data->localFilePath_;
    answer.fetchedAddress = data->fetchedAddress_;
    answer.items = std::move(data->fileItemList_);
    answer.features = std::move(data->features_);
    if (then)
        then(std::move(answer));
}

void RemoteBridge::OnPasswordQuestion(korta::PasswordEventData& request)
{
    request.password = asker_ ? asker_(request) : wxString();
    request.success = !request.password.empty();
}

bool RemoteBridge::AbortSession(int session)
{
    std::vector<Then> ended;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->second.session != session) {
                ++it;
                continue;
            }
            if (auto worker = workers_.find(it->second.accountId); worker != workers_.end())
                worker->second->Abort(it->first);
            // Ended here, not when the worker's answer is handled: the thread that aborts may be the one that
            // would handle it, waiting for the waiter to end.
            ended.push_back(std::move(it->second.then));
            it = pending_.erase(it);
        }
    }
    Answer aborted;
    aborted.error = _("The remote request was aborted.");
    for (Then& then : ended)
        if (then)
            then(aborted);
    return !ended.empty();
}

std::size_t RemoteBridge::InFlight(int session) const
{
    const std::lock_guard<std::mutex> guard(lock_);
    std::size_t count = 0;
    for (const auto& [operation, request] : pending_)
        count += request.session == session ? 1 : 0;
    return count;
}

bool RemoteBridge::FetchFile(int session, const wxString& accountId, const wxString& url, wxString& localFile,
                             wxString& error, const std::atomic<bool>* stop, wxString* fetchedUrl)
{
    const wxString account = AccountFor(accountId, url);
    wxString path;
    if (!FilePathOf(url, path, error))
        return false;
    wxString folder, name;
    SplitRemote(path, folder, name);
    const wxString target = localFile;
    Answer answer;
    const bool ok = Wait(session, account, korta::FileDownloadCmd, [&](korta::NetThreadFileBased& w, const wxString& r, const wxString& o) {
        return w.FileDownloadStart(folder, name, target, r, o, korta::NET_USER_DATA_DEFAULT, AddressPathOf(url));
    }, answer, stop);
    error = answer.error;
    if (ok)
        localFile = answer.localFilePath.empty() ? target : answer.localFilePath;
    size_t begin = 0, end = 0;
    if (ok && fetchedUrl)
        *fetchedUrl = answer.fetchedAddress.empty() || !AddressPathSpan(url, begin, end)
                          ? url
                          : url.Left(begin) + answer.fetchedAddress + url.Mid(end);
    return ok;
}

bool RemoteBridge::StartUpload(int session, const wxString& accountId, const wxString& url,
                               const wxString& localFile, Done done, wxString& error)
{
    const wxString account = AccountFor(accountId, url);
    wxString target;
    if (!FilePathOf(url, target, error))
        return false;
    // The worker's upload over a file sends it under a temporary name and renames it in, so a transfer cut short
    // leaves the server's file as it was.
    return Submit(
        session, account, korta::FileUploadCmd,
        [target, localFile, address = AddressPathOf(url)](korta::NetThreadFileBased& w, const wxString& r,
                                                           const wxString& o) {
            return w.FileUploadStart(target, localFile, r, o, korta::NET_USER_DATA_DEFAULT, address);
        },
        [done](const Answer& sent) { done(sent.success, sent.success ? wxString() : sent.error); }, error);
}

bool RemoteBridge::RenameFile(int session, const wxString& accountId, const wxString& url, const wxString& newName,
                              wxString& error)
{
    wxString path;
    if (!FilePathOf(url, path, error))
        return false;
    wxString folder, name;
    SplitRemote(path, folder, name);
    if (!korta::IsPlainName(newName, true)) {
        error = _("The new name is no plain name.");
        return false;
    }
    const wxString target = folder + newName;
    Answer answer;
    const bool ok = Wait(session, AccountFor(accountId, url), korta::RenameCmd,
                         [&](korta::NetThreadFileBased& w, const wxString& r, const wxString& o) {
                             return w.RenameStart(path, target, r, o, korta::NET_USER_DATA_DEFAULT,
                                                  AddressPathOf(url));
                         },
                         answer);
    error = answer.error;
    return ok;
}

bool RemoteBridge::UploadFile(int session, const wxString& accountId, const wxString& url,
                              const wxString& localFile, wxString& error)
{
    if (wxThread::IsMain()) {
        error = _("A remote request cannot wait on the main thread.");
        return false;
    }
    struct State {
        std::mutex lock;
        std::condition_variable ended;
        bool done = false, ok = false;
        wxString error;
    };
    auto state = std::make_shared<State>();
    const std::shared_ptr<std::mutex> turnLock = turn_;
    const std::lock_guard<std::mutex> turn(*turnLock);
    const bool started = StartUpload(
        session, accountId, url, localFile,
        [state](bool ok, const wxString& why) {
            {
                const std::lock_guard<std::mutex> guard(state->lock);
                state->ok = ok;
                state->error = why;
                state->done = true;
            }
            state->ended.notify_all();
        },
        error);
    if (!started)
        return false;
    std::unique_lock<std::mutex> guard(state->lock);
    state->ended.wait(guard, [&] { return state->done; });
    error = state->error;
    return state->ok;
}

bool RemoteBridge::UploadFromWindow(int session, const wxString& accountId, const wxString& url,
                                    const wxString& localFile, wxString& error)
{
    if (!windowWait_) {
        error = _("An upload cannot be waited for without windows.");
        return false;
    }
    // Shared with the answer, which may come after a wait the program's end cut short.
    struct State {
        bool ended = false, ok = false;
        wxString error;
    };
    auto state = std::make_shared<State>();
    if (!StartUpload(session, accountId, url, localFile,
                     [state](bool good, const wxString& why) {
                         state->ended = true;
                         state->ok = good;
                         state->error = why;
                     },
                     error))
        return false;
    windowWait_([state] { return state->ended; });
    if (!state->ended) {
        error = _("The upload did not end.");
        return false;
    }
    error = state->error;
    return state->ok;
}

int RemoteBridge::ChecksumMask(const wxString& accountId, const wxString& path)
{
    Answer answer;
    if (!Wait(0, AccountFor(accountId, path), korta::FeatureCmd, [](korta::NetThreadFileBased& w, const wxString& r,
                                                 const wxString& o) { return w.CheckFeaturesStart(r, o); },
              answer))
        return 0;
    int mask = 0;
    for (const wxString& line : answer.features)
        for (const auto& checksum : kChecksumWords)
            if (line.Contains(checksum.word))
                mask |= checksum.bit;
    return mask;
}

bool RemoteBridge::FileSave(int, const wxString& accountId, const wxString& remoteFolder,
                            const wxString& localFolder, int mode, FileItemList& items)
{
    if (mode != kUpload && mode != kDelete)
        return false;
    // The folder side names its remote folders by address; the server is asked by path, in the bytes the
    // folder's address gives.
    const auto serverPath = [](const wxString& path) {
        return korta_util::IsFTPFile(path.wc_str(), nullptr) ? RemotePathOf(path) : path;
    };
    const wxString folder = serverPath(remoteFolder);
    const wxString address =
        korta_util::IsFTPFile(remoteFolder.wc_str(), nullptr) ? AddressPathOf(remoteFolder) : wxString();
    FileItemList sent = items;
    for (korta::FileItem& item : sent)
        item.remotePath = serverPath(item.remotePath);
    Answer answer;
    if (!Wait(0, AccountFor(accountId, remoteFolder), mode == kUpload ? korta::BatchUploadCmd : korta::BatchDeleteCmd,
              [&](korta::NetThreadFileBased& w, const wxString& r, const wxString& o) {
                  return mode == kUpload
                             ? w.BatchUploadStart(folder, localFolder, sent, r, o, korta::NET_USER_DATA_DEFAULT, address)
                             : w.BatchDeleteStart(folder, sent, true, r, o, korta::NET_USER_DATA_DEFAULT, address);
              },
              answer))
        return false;
    // A batch goes on past an item the server refused: that one is not done, and neither is the batch. A folder
    // an upload only makes on its way may be there already. The answer holds the items in the order sent.
    bool all = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].success = i < answer.items.size() && answer.items[i].success;
        all = all && (items[i].success || items[i].bTryToCreate);
    }
    return all;
}

bool RemoteBridge::FileOpen(const wxString& accountId, const wxString& address, int mode,
                            const wxString& localTarget, const wxString&, const wxString&, wxString& fetchedPath)
{
    // Whole folders are not fetched through here yet.
    if (mode != kFetchFile)
        return false;
    wxString local = localTarget, error;
    if (!FetchFile(0, accountId, address, local, error))
        return false;
    fetchedPath = local;
    return true;
}

namespace {

bool IsFolderEntry(const korta::FileItem& item)
{
    return item.type == korta::FileItemType::Directory || item.type == korta::FileItemType::LinkDirectory;
}

bool IsFileEntry(const korta::FileItem& item)
{
    return item.type == korta::FileItemType::File || item.type == korta::FileItemType::LinkFile;
}

wxString ChildPath(const wxString& folder, const wxString& name)
{
    return (folder.EndsWith("/") ? folder : folder + "/") + name;
}

} // namespace

bool RemoteBridge::ListFolder(int session, const wxString& accountId, const wxString& folder,
                              const wxString& address, const std::atomic<bool>* stop, Answer& answer)
{
    return Wait(session, accountId, korta::ListCmd,
                [&](korta::NetThreadFileBased& w, const wxString& r, const wxString& o) {
                    return w.ListStart(folder, wxString(), wxString(), r, o, false, 0, 0,
                                       korta::NET_USER_DATA_DEFAULT, address);
                },
                answer, stop);
}

bool RemoteBridge::WalkFolders(int session, const wxString& accountId, const wxString& top,
                               const wxString& topAddress, FileItemList topEntries,
                               const RemoteFolderRequest& request, wxString& error)
{
    // One listing per folder, each handed on and dropped before the next is asked for; each asked for in the
    // bytes its listing gave it, or else by those its parent was named by.
    std::vector<std::pair<wxString, wxString>> waiting;
    const auto handOn = [&](const wxString& folder, const wxString& address, FileItemList& listed) {
        FileItemList kept;
        kept.reserve(listed.size());
        for (korta::FileItem& item : listed) {
            if (!IsFolderEntry(item) && !IsFileEntry(item))
                continue;
            item.remotePath = folder;
            item.fullRemoteFilePath = ChildPath(folder, item.name);
            if (IsFolderEntry(item)) {
                item.type = korta::FileItemType::Directory;
                item.success = true;
                // A name that would lead out of the folder is not walked into.
                if (!korta::IsSafeMirrorName(std::string(item.name.utf8_str()))) {
                    error = wxString::Format(_("The remote folder %s could not be listed."), item.fullRemoteFilePath);
                    return false;
                }
                waiting.emplace_back(item.fullRemoteFilePath, item.address.empty() ? address : item.address);
            }
            kept.push_back(std::move(item));
        }
        request.onFolderListed(kept);
        return true;
    };
    if (!handOn(top, topAddress, topEntries))
        return false;
    while (!waiting.empty()) {
        const auto [folder, address] = std::move(waiting.back());
        waiting.pop_back();
        if (request.stop && request.stop->load()) {
            error = _("The remote request was aborted.");
            return false;
        }
        Answer listed;
        if (!ListFolder(session, accountId, folder, address, request.stop, listed)) {
            error = request.stop && request.stop->load()
                        ? listed.error
                        : wxString::Format(_("The remote folder %s could not be listed."), folder);
            return false;
        }
        if (!handOn(folder, address, listed.items))
            return false;
    }
    return true;
}

bool RemoteBridge::FetchFolder(int session, const wxString& accountId, const wxString& url,
                               const RemoteFolderRequest& request, FileItemList& entries, wxString& error)
{
    entries.clear();
    const wxString account = AccountFor(accountId, url);
    const wxString folder = RemoteFolderOf(url);
    // The folder goes by the bytes its address gives, its entries by those their listings gave them.
    const wxString address = AddressPathOf(url);
    Answer top;
    if (!ListFolder(session, account, folder, address, request.stop, top)) {
        error = top.error;
        return false;
    }
    const bool listOnly = request.localFolder.empty();
    if (listOnly && request.integrity == 0 && request.recursive && request.onFolderListed)
        return WalkFolders(session, account, folder, address, std::move(top.items), request, error);
    // The folder's own entries; its folders are walked by the batch only when every depth is asked for.
    FileItemList walked, kept;
    for (korta::FileItem& item : top.items) {
        if (!IsFolderEntry(item) && !IsFileEntry(item))
            continue;
        item.remotePath = folder;
        item.fullRemoteFilePath = ChildPath(folder, item.name);
        if (IsFolderEntry(item) && !request.recursive) {
            item.type = korta::FileItemType::Directory;
            item.success = true;
            if (!request.localFolder.empty())
                wxFileName::Mkdir(ChildPath(request.localFolder, item.name),
                                  static_cast<int>(vd::FetchedFolderMode(item.permissions)), wxPATH_MKDIR_FULL);
            kept.push_back(std::move(item));
        } else {
            walked.push_back(std::move(item));
        }
    }
    if (listOnly && request.integrity == 0 && !request.recursive) {
        entries = std::move(kept);
        for (korta::FileItem& item : walked)
            entries.push_back(std::move(item));
        return true;
    }
    wxUint64 flags = korta::kBatchRecordSubfolders | (listOnly ? korta::kBatchRecordOnly : korta::kBatchMakeFolders);
    if (request.integrity != 0)
        flags |= korta::kBatchChecksums;
    Answer batch;
    if (!walked.empty() &&
        !Wait(session, account, korta::BatchDownloadCmd,
              [&](korta::NetThreadFileBased& w, const wxString& r, const wxString& o) {
                  return w.BatchDownloadStart(folder, request.localFolder, walked, flags, request.recursive,
                                              wxArrayString(), wxArrayString(), request.integrity, r, o, address);
              },
              batch, request.stop)) {
        error = batch.error;
        return false;
    }
    // Every entry must be there whole: a folder that was not listed, or a file that did not arrive, fails it.
    for (const korta::FileItem& item : batch.items)
        if (!item.success) {
            error = wxString::Format(IsFolderEntry(item) ? _("The remote folder %s could not be listed.")
                                                         : _("The remote file %s could not be fetched."),
                                     item.fullRemoteFilePath.empty() ? item.name : item.fullRemoteFilePath);
            return false;
        }
    entries = std::move(batch.items);
    entries.insert(entries.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
    return true;
}

RemoteBridge* InstalledRemoteBridge() { return g_bridge.load(); }

void InstallRemoteBridge(RemoteBridge* bridge)
{
    g_bridge.store(bridge);
    InstallRemoteOperations(bridge);
}

} // namespace vd
