// The bridge between compare sessions and the remote accounts' workers. A compare worker hands one request at a
// time to an account's worker and sleeps until the main thread has taken the answer; a save made from a window
// starts its upload and hears the end on the main thread. Every request is kept under its session, so closing a
// session can abort what it still waits for.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <wx/event.h>
#include <wx/string.h>

#include "foundation/services/MessageSink.h"
#include "net/ConnectionSettings.h"
#include "net/NetEvents.h"
#include "net/RemoteOperations.h"

namespace korta {
class NetThreadFileBased;
}

namespace vd {

class RemoteBridge final : public wxEvtHandler, public RemoteOperations {
public:
    // The connection settings of an account id; false for an id that names no reachable account.
    using SettingsSource = std::function<bool(const wxString& accountId, korta::ConnectionSettings& settings)>;
    // The account a URL means when a request names none; empty when none fits.
    using AccountResolver = std::function<wxString(const wxString& url)>;
    // Answers a worker's password or pass-phrase question on the main thread; empty: cancelled.
    using PasswordAsker = std::function<wxString(const korta::PasswordEventData& request)>;
    // The end of a request started from a window, on the main thread.
    using Done = std::function<void(bool ok, const wxString& error)>;

    RemoteBridge(SettingsSource settings, AccountResolver resolver);
    ~RemoteBridge() override;
    RemoteBridge(const RemoteBridge&) = delete;
    RemoteBridge& operator=(const RemoteBridge&) = delete;

    void SetPasswordAsker(PasswordAsker asker) { asker_ = std::move(asker); }

    // The account id for a request: the given one, else the resolver's for the URL.
    wxString AccountFor(const wxString& accountId, const wxString& url) const;
    // The remote path a URL names, escapes decoded (bytes that are not UTF-8 read as a listing reads them); empty
    // for a URL without one.
    static wxString RemotePathOf(const wxString& url);
    // The same path as the URL writes it, escapes and letters as typed: a request for the file sends the bytes its
    // escapes give (NameByAddress).
    static wxString AddressPathOf(const wxString& url);
    // The remote folder a URL names: its path without "/" at the end, "/" for the server's top.
    static wxString RemoteFolderOf(const wxString& url);

    // Worker threads only (false on the main thread: its answer could never be taken). Each waits for its answer.
    // The file at url into localFile; an empty localFile becomes a new file in the library's temporary folder
    // named after the remote one. On failure nothing is left at localFile and error says why.
    // A set `stop` ends the wait. A set `fetchedUrl` gets the address of the file fetched: url, or when the server
    // had the file only in bytes its listing told, url with those bytes escaped, for the saves and fetches after.
    bool FetchFile(int session, const wxString& accountId, const wxString& url, wxString& localFile,
                   wxString& error, const std::atomic<bool>* stop = nullptr, wxString* fetchedUrl = nullptr);
    // The local file over the remote one at url: sent under a temporary name beside it, then renamed over it,
    // so a transfer cut short leaves the old file whole.
    bool UploadFile(int session, const wxString& accountId, const wxString& url, const wxString& localFile,
                    wxString& error);

    // The remote file at url given the new name in its folder; the name must not hold "/" and goes in UTF-8. A
    // file of that name already there is the server's to refuse or replace: callers look first. A new name that
    // leaves the file's bytes as they were renames nothing and fails.
    bool RenameFile(int session, const wxString& accountId, const wxString& url, const wxString& newName,
                    wxString& error);

    // Main thread: the same upload, not waiting; done is called on the main thread. False when it could not be
    // started (then done is not called).
    bool StartUpload(int session, const wxString& accountId, const wxString& url, const wxString& localFile,
                     Done done, wxString& error);

    // Main thread: runs the window loop until done() is true, the windows closed to input meanwhile. Installed
    // by the window side; without one a window's upload cannot be waited for.
    using WindowWait = std::function<void(const std::function<bool()>& done)>;
    void SetWindowWait(WindowWait wait) { windowWait_ = std::move(wait); }
    // Main thread: a save's upload, the windows kept drawn but closed to input until it ended.
    bool UploadFromWindow(int session, const wxString& accountId, const wxString& url, const wxString& localFile,
                          wxString& error);

    // Any thread: asks the workers to abort every request the session has in flight and ends their waits at once;
    // false when it had none.
    bool AbortSession(int session) override;
    // How many requests the session has in flight.
    std::size_t InFlight(int session) const;
    // Whether workers' posts wait for the main thread's RunQueued.
    bool HasQueued() const;

    // The session-free operations the folder side calls.
    int ChecksumMask(const wxString& accountId, const wxString& path) override;
    bool FileSave(int pane, const wxString& accountId, const wxString& remoteFolder, const wxString& localFolder,
                  int mode, FileItemList& items) override;
    bool FileOpen(const wxString& accountId, const wxString& address, int mode, const wxString& localTarget,
                  const wxString& ignoreFilter, const wxString& matchFilter, wxString& fetchedPath) override;
    // Worker threads only; waits for each of its requests.
    bool FetchFolder(int session, const wxString& accountId, const wxString& url, const RemoteFolderRequest& request,
                     FileItemList& entries, wxString& error) override;

    // Main thread: handles the workers' posts queued so far. The window loop calls it by itself; a program
    // without one calls it in its own loop.
    void RunQueued();

    // The main thread's handling of a worker's result and of its password question.
    void OnProtocolAnswer(int id, korta::NetEventData& data);
    void OnPasswordQuestion(korta::PasswordEventData& request);

private:
    // What one command's answer brings back.
    struct Answer {
        bool success = false;
        wxString error;
        wxString localFilePath;
        wxString fetchedAddress;
        FileItemList items;
        std::list<wxString> features;
    };
    using Queue = std::function<bool(korta::NetThreadFileBased& worker, const wxString& registrant,
                                     const wxString& operation)>;
    // Takes the answer by value: the waiter's hand-over moves it rather than copying a large listing.
    using Then = std::function<void(Answer answer)>;
    struct Pending {
        int session = 0;
        wxString accountId;
        int answerId = 0; // the event id of the command's result
        Then then;
    };

    // Queues one command on the account's worker (made on first use); then runs on the main thread.
    bool Submit(int session, const wxString& accountId, korta::NetCommand command, const Queue& queue, Then then,
                wxString& error, wxString* operationOut = nullptr);
    // Submits and waits; worker threads only. A stop set meanwhile aborts the request and ends the wait.
    bool Wait(int session, const wxString& accountId, korta::NetCommand command, const Queue& queue,
              Answer& answer, const std::atomic<bool>* stop = nullptr);
    // One listing of a folder by its server path in the bytes its address (an escaped path) gives, waited for.
    bool ListFolder(int session, const wxString& accountId, const wxString& folder, const wxString& address,
                    const std::atomic<bool>* stop, Answer& answer);
    // The folders below a listed top folder, one listing each, every folder's entries handed to the request's
    // onFolderListed as they come; false, with error, when any could not be listed.
    bool WalkFolders(int session, const wxString& accountId, const wxString& top, const wxString& topAddress,
                     FileItemList topEntries, const RemoteFolderRequest& request, wxString& error);
    // Drops one request in flight and asks its worker to abort it; its waiter is not told.
    void AbortOperation(const wxString& operation);
    korta::NetThreadFileBased* WorkerFor(const wxString& accountId, wxString& error);

    SettingsSource settings_;
    AccountResolver resolver_;
    PasswordAsker asker_;
    WindowWait windowWait_;
    const wxString registrant_;
    mutable std::mutex lock_;
    std::map<wxString, std::unique_ptr<korta::NetThreadFileBased>> workers_;
    std::map<wxString, Pending> pending_;
    // One worker request at a time across all sessions; shared with the waiters, whom the bridge's end wakes.
    std::shared_ptr<std::mutex> turn_ = std::make_shared<std::mutex>();
    bool closing_ = false;
    // The workers' posts, taken as they come and kept for the main thread.
    mutable std::mutex queuedLock_;
    std::deque<std::function<void()>> queued_;
    bool queueClosed_ = false;
    std::unique_ptr<DirectRoute> route_;
};

} // namespace vd

namespace vd {

// The program's bridge, or null before one is installed (and in programs that reach no server).
RemoteBridge* InstalledRemoteBridge();
// Installs (or with null removes) the bridge, which also serves the folder side's remote operations; the caller
// keeps ownership.
void InstallRemoteBridge(RemoteBridge* bridge);

} // namespace vd
