// The single-instance channel: a private Unix socket that carries a new invocation's request to the running one.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <wx/string.h>

// Topic every message opens with; a peer naming another topic is refused.
inline constexpr const char* kIPCTopic = "IPC_VDX_TOPIC";
// Message kinds: a command line, and a request for one new session.
inline constexpr const char* kIPCCopyData = "CopyData";
inline constexpr const char* kIPCAddSession = "AddSession";
// How long a new invocation waits for the running one to connect and to finish handling the request.
inline constexpr int kIPCTimeoutSeconds = 5;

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

// Sends the request to the instance listening at the path and waits (up to the time-out) until it was
// handled. False when nobody listens there, the listener runs as another user, or it refused the request or
// went away without answering; a listener that does not answer within the time-out counts as having it.
bool SendToRunningInstance(const wxString& sServiceName, const InstanceRequest& request);

// The listening end. Requests are handled one at a time on the listener's thread by the handler, which
// returns once the request has taken effect; only then is the sender released.
class InstanceChannelServer {
public:
    // True when the request was taken; false tells the sender to start on its own.
    using Handler = std::function<bool(const InstanceRequest&)>;

    // A handler that returns nothing takes every request.
    template <class F>
    explicit InstanceChannelServer(F handler) : m_handler(TakingHandler(std::move(handler)))
    {
    }
    ~InstanceChannelServer();
    InstanceChannelServer(const InstanceChannelServer&) = delete;
    InstanceChannelServer& operator=(const InstanceChannelServer&) = delete;

    // Listens at the path, replacing a socket file nobody answers at (or that an older instance of
    // this user holds). False when the path is taken by something else or cannot be bound.
    bool Create(const wxString& sServiceName);
    // Stops listening and removes the socket file if it is still ours.
    void Close();
    bool IsListening() const { return m_listenFd >= 0; }

private:
    template <class F>
    static Handler TakingHandler(F handler)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const InstanceRequest&>>)
            return [h = std::move(handler)](const InstanceRequest& r) mutable {
                h(r);
                return true;
            };
        else
            return Handler(std::move(handler));
    }
    void Run();
    void Serve(int fd);

    Handler m_handler;
    wxString m_sPath;
    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    std::thread m_thread;
};
