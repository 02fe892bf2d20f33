// The single-instance channel: a private Unix socket that carries a new invocation's request to the running one.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <wx/string.h>

// Topic every message opens with; a peer naming another topic is refused.
inline constexpr const char* kIPCTopic = "IPC_VDX_TOPIC";
// Message kinds: a command line, and a request for one new session.
inline constexpr const char* kIPCCopyData = "CopyData";
inline constexpr const char* kIPCAddSession = "AddSession";
// How long the running instance waits for a request to take effect before it answers all the same.
inline constexpr int kIPCTimeoutSeconds = 5;
// What a new invocation waits for the answer beyond that, so that the running one always speaks first: a request
// it refuses at its time-out is then opened by the sender, never dropped by both.
inline constexpr int kIPCReplyMarginSeconds = 2;
// Connections the listener keeps queued while it serves one; each queued sender waits its turn.
inline constexpr int kIPCListenBacklog = 8;
// The listener's first byte on a connection: it has begun to serve it. Its answer follows, 1 taken or 0 refused.
inline constexpr char kIPCAccepted = 2;

// One request: its kind, the sender's working folder and its arguments (program name left out).
struct InstanceRequest {
    wxString sKind;
    wxString sWorkingFolder;
    std::vector<wxString> args;
};

// A folder only this user can enter: $XDG_RUNTIME_DIR when it is private and ours, else
// <temporary folder>/vdx-<uid>, created 0700 and checked (a folder, not a link, ours, private).
// Empty when neither can be had; sProblem then says why.
wxString GetPrivateRuntimeFolder(wxString& sProblem);
// The socket path in that folder, for the given login name; empty when there is no private folder.
wxString GetIPCServiceName(const wxString& sLoginName);

// Message bytes of a request, and the request read back; false for a malformed or oversized message.
std::string EncodeInstanceRequest(const InstanceRequest& request);
bool DecodeInstanceRequest(const std::string& bytes, InstanceRequest& request);

// Sends the request to the instance listening at the path, waits for its turn (the listener serves one sender at a
// time) and then (up to the time-out and its margin) until it was handled. False when nobody listens there, the
// listener runs as another user, or it refused the request or went away without answering; a listener that does
// not answer within that time counts as having it.
bool SendToRunningInstance(const wxString& sServiceName, const InstanceRequest& request);

// Work handed to the main thread before the program has a window for it is parked here, never posted again and
// again: the toolkit's pending-work pass runs until nothing is left, so work that re-posts itself would spin under
// a start-up dialog and never let it be dismissed. Thread-safe.
class HandOverGate {
public:
    using Post = std::function<void(std::function<void()>)>;
    explicit HandOverGate(Post post) : m_post(std::move(post)) {}

    // Posts the work once the program can take it and parks it until then; work given after Shut is dropped.
    void Give(std::function<void()> work);
    // The window is there: parked work is posted in the order it came, and later work goes straight on.
    void Open();
    // The program closes: parked and later work is dropped (whoever waits for it refuses it).
    void Shut();

private:
    enum class State { Parking, Open, Shut };
    Post m_post;
    std::mutex m_lock;
    State m_state = State::Parking;
    std::vector<std::function<void()>> m_parked;
};

// Hands work to the thread that runs it (post) and waits for its outcome, looking in short slices whether the
// program is closing. Exactly one side settles the request: the work, when it starts first, returns whether it was
// taken; else a program seen closing refuses it at once (the work then never runs, or does nothing when it does); a
// live one that has not got to it within the time-out keeps it, and the work runs later.
bool AwaitHandedOverWork(const std::function<void(std::function<void()>)>& post, std::function<bool()> work,
                         const std::function<bool()>& closing, std::chrono::milliseconds timeout);

class InstanceNameWatch;

// The listening end. Requests are handled one at a time on the listener's thread by the handler, which
// returns once the request has taken effect; only then is the sender released.
class InstanceChannelServer {
public:
    // True when the request was taken; false tells the sender to start on its own.
    using Handler = std::function<bool(const InstanceRequest&)>;

    explicit InstanceChannelServer(Handler handler);
    ~InstanceChannelServer();
    InstanceChannelServer(const InstanceChannelServer&) = delete;
    InstanceChannelServer& operator=(const InstanceChannelServer&) = delete;

    // What Create does with a socket at the path that an instance of this user still listens on.
    enum class LiveName { Keep, TakeOver };
    // Listens at the path, replacing a socket file nobody answers at; a live one is kept (Create fails) or taken
    // over, as asked. False when the path is taken by something else or cannot be bound. Starts that look at
    // the path at once take turns, so that two never both find it free and both bind.
    bool Create(const wxString& sServiceName, LiveName live = LiveName::Keep);
    // Stops listening and removes the socket file if it is still ours.
    void Close();
    bool IsListening() const { return m_listenFd >= 0; }

private:
    void Run();
    void Serve(int fd);
    // On the listener's thread: binds the name again when it went or was left dead by a newer instance. Gives the
    // process of the other instance that holds it live (0 when none, or when that cannot be told).
    pid_t ReclaimLostName();
    // Accepts the connections queued at the socket, serving them or letting them go unanswered.
    void TakeQueued(int listenFd, bool bServe);

    Handler m_handler;
    wxString m_sPath;
    // Replaced by the listener's thread when it binds the name again.
    std::atomic<int> m_listenFd{-1};
    // The socket file this listener bound (device, inode): the name is still its own while the path is that file.
    std::pair<dev_t, ino_t> m_boundFile{};
    int m_wakePipe[2] = {-1, -1};
    // Tells the listener's thread of changes to the name.
    std::unique_ptr<InstanceNameWatch> m_nameWatch;
    std::thread m_thread;
};
