// The single-instance channel over a Unix socket: private folder, peer user checks, length-prefixed messages.
#include "app/InstanceChannel.h"
#include "app/NameTurn.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <system_error>

#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// Fixed for every build, so that all invocations of one user meet at one path.
constexpr const char* kServiceTag = "6F3C2A1E-8B4D-4E7F-9A21-5C0D3B7E9F12-VDX-";
// Bounds a hostile or broken peer cannot push the listener past.
constexpr std::uint32_t kMaxArgs = 4096;
constexpr std::uint32_t kMaxText = 64 * 1024;
constexpr std::size_t kMaxMessage = 4 * 1024 * 1024;

bool IsPrivateFolderOfUser(const wxString& sFolder)
{
    struct stat st {};
    if (sFolder.empty() || !wxIsAbsolutePath(sFolder) || ::lstat(sFolder.fn_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

void PutU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.ToUTF8();
    PutU32(out, static_cast<std::uint32_t>(utf8.length()));
    out.append(utf8.data(), utf8.length());
}

struct Reader {
    const std::string& bytes;
    std::size_t pos = 0;

    bool U32(std::uint32_t& v)
    {
        if (bytes.size() - pos < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
        pos += 4;
        return true;
    }
    bool Text(wxString& text)
    {
        std::uint32_t n = 0;
        if (!U32(n) || n > kMaxText || bytes.size() - pos < n)
            return false;
        text = wxString::FromUTF8(bytes.data() + pos, n);
        if (text.empty() && n > 0)
            return false; // not UTF-8
        pos += n;
        return true;
    }
};

bool PeerIsUs(int fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::getuid();
}

bool FillAddress(const char* path, sockaddr_un& addr)
{
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    if (!path || std::strlen(path) >= sizeof addr.sun_path)
        return false;
    std::strcpy(addr.sun_path, path);
    return true;
}

bool FillAddress(const wxString& sPath, sockaddr_un& addr)
{
    const wxCharBuffer path = sPath.fn_str();
    return FillAddress(path.data(), addr);
}

int ConnectTo(const wxString& sPath)
{
    sockaddr_un addr;
    if (!FillAddress(sPath, addr))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

using Clock = std::chrono::steady_clock;

enum class Listener { Live, Dead, Unknown };

// Whether anyone listens at the socket path, and which process when the system tells (0 otherwise). Never waits:
// a listener whose queue is full is busy, not dead. Only the system's word that nobody listens there counts as
// dead: a probe that could not be made (no descriptor or memory left) tells nothing, and a name is never taken on
// such a guess.
Listener Probe(const char* path, pid_t* holder = nullptr)
{
    if (holder)
        *holder = 0;
    sockaddr_un addr;
    if (!FillAddress(path, addr))
        return Listener::Unknown;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Listener::Unknown;
    Listener result = Listener::Unknown;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        result = Listener::Live;
        struct ucred cred {};
        socklen_t len = sizeof cred;
        if (holder && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0)
            *holder = cred.pid;
    } else if (errno == EAGAIN) {
        result = Listener::Live;
    } else if (errno == ECONNREFUSED || errno == ENOENT) {
        result = Listener::Dead;
    }
    ::close(fd);
    return result;
}

bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r > 0)
            return true;
        if (r < 0 && errno != EINTR)
            return false;
    }
}

bool WriteAll(int fd, const std::string& bytes, Clock::time_point deadline)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (!WaitFor(fd, POLLOUT, deadline))
            return false;
        const ssize_t w = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        done += static_cast<std::size_t>(w);
    }
    return true;
}

bool ReadExactly(int fd, char* buffer, std::size_t n, Clock::time_point deadline)
{
    std::size_t got = 0;
    while (got < n) {
        if (!WaitFor(fd, POLLIN, deadline))
            return false;
        const ssize_t r = ::recv(fd, buffer + got, n - got, 0);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

// A frame: its byte count, then the message.
bool ReadFrame(int fd, std::string& message, Clock::time_point deadline)
{
    char head[4];
    if (!ReadExactly(fd, head, 4, deadline))
        return false;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(head[i])) << (8 * i);
    if (n > kMaxMessage)
        return false;
    message.resize(n);
    return ReadExactly(fd, message.data(), n, deadline);
}

} // namespace

wxString GetPrivateRuntimeFolder(wxString& sProblem)
{
    wxString runtime;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtime) && IsPrivateFolderOfUser(runtime))
        return runtime;
    const wxString folder = wxFileName::GetTempDir() + wxString::Format("/vdx-%lu", static_cast<unsigned long>(::getuid()));
    if (::mkdir(folder.fn_str(), 0700) != 0 && errno != EEXIST) {
        sProblem = wxString::Format("%s: %s", folder, wxString(std::strerror(errno)));
        return wxString();
    }
    // Someone else may have made the name first: it must be our own private folder, not a link.
    if (!IsPrivateFolderOfUser(folder)) {
        sProblem = folder + ": not a private folder of this user";
        return wxString();
    }
    return folder;
}

wxString GetIPCServiceName(const wxString& sLoginName)
{
    wxString problem;
    const wxString folder = GetPrivateRuntimeFolder(problem);
    return folder.empty() ? wxString() : folder + "/" + kServiceTag + sLoginName;
}

std::string EncodeInstanceRequest(const InstanceRequest& request)
{
    std::string out;
    PutText(out, kIPCTopic);
    PutText(out, request.sKind);
    PutText(out, request.sWorkingFolder);
    PutU32(out, static_cast<std::uint32_t>(request.args.size()));
    for (const wxString& a : request.args)
        PutText(out, a);
    return out;
}

bool DecodeInstanceRequest(const std::string& bytes, InstanceRequest& request)
{
    Reader r{bytes};
    wxString topic;
    std::uint32_t count = 0;
    if (!r.Text(topic) || topic != kIPCTopic || !r.Text(request.sKind) || !r.Text(request.sWorkingFolder) ||
        !r.U32(count) || count > kMaxArgs)
        return false;
    request.args.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        wxString a;
        if (!r.Text(a))
            return false;
        request.args.push_back(a);
    }
    return r.pos == bytes.size();
}

namespace {

enum class Heard { Byte, Closed, Silent };

Heard ReadByte(int fd, char& byte, Clock::time_point deadline)
{
    while (WaitFor(fd, POLLIN, deadline)) {
        const ssize_t r = ::recv(fd, &byte, 1, 0);
        if (r < 0 && errno == EINTR)
            continue;
        return r == 1 ? Heard::Byte : Heard::Closed;
    }
    return Heard::Silent;
}

} // namespace

bool SendToRunningInstance(const wxString& sGivenName, const InstanceRequest& request)
{
    // A string's narrow form is cached in it, unguarded: callers on several threads may pass one string, so
    // only this call's own copy is converted.
    const wxString sServiceName(sGivenName);
    const int fd = ConnectTo(sServiceName);
    if (fd < 0)
        return false;
    // Every sender queued before this one may take the listener its whole time-out.
    const auto turnDeadline =
        Clock::now() + std::chrono::seconds((kIPCListenBacklog + 1) * kIPCTimeoutSeconds + kIPCReplyMarginSeconds);
    bool handedOver = false;
    if (PeerIsUs(fd)) {
        const std::string message = EncodeInstanceRequest(request);
        std::string frame;
        PutU32(frame, static_cast<std::uint32_t>(message.size()));
        frame += message;
        if (WriteAll(fd, frame, turnDeadline)) {
            // The reply comes once the running instance has handled the request; a slow one is not waited for
            // and keeps the request. A refusal, or a listener that went away unanswered (a program closing with
            // the request still queued), leaves it to this invocation: otherwise its files would open nowhere.
            char reply = 0;
            Heard heard = ReadByte(fd, reply, turnDeadline);
            if (heard == Heard::Byte && reply == kIPCAccepted) {
                // Counted from here: the listener's own time-out starts once it has read the request.
                heard = ReadByte(fd, reply,
                                 Clock::now() + std::chrono::seconds(kIPCTimeoutSeconds + kIPCReplyMarginSeconds));
            }
            handedOver = heard == Heard::Silent || (heard == Heard::Byte && reply == 1);
        }
    }
    ::close(fd);
    return handedOver;
}

void HandOverGate::Give(std::function<void()> work)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_state == State::Open)
        m_post(std::move(work));
    else if (m_state == State::Parking)
        m_parked.push_back(std::move(work));
}

void HandOverGate::Open()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_state != State::Parking)
        return;
    m_state = State::Open;
    for (auto& work : m_parked)
        m_post(std::move(work));
    m_parked.clear();
}

void HandOverGate::Shut()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_state = State::Shut;
    m_parked.clear();
}

bool AwaitHandedOverWork(const std::function<void(std::function<void()>)>& post, std::function<bool()> work,
                         const std::function<bool()>& closing, std::chrono::milliseconds timeout)
{
    // Short enough that a program closing meanwhile answers at once and its exit is not held up.
    constexpr auto kSlice = std::chrono::milliseconds(50);
    if (closing())
        return false;
    struct Claim {
        std::atomic<bool> taken{false};
        std::promise<bool> outcome;
        std::function<bool()> work;

        void Attempt()
        {
            if (!taken.exchange(true))
                outcome.set_value(work());
            // else refused meanwhile
        }
    };
    auto claim = std::make_shared<Claim>();
    claim->work = std::move(work);
    std::future<bool> outcome = claim->outcome.get_future();
    post([claim] { claim->Attempt(); });
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (outcome.wait_for(std::clamp(left, std::chrono::milliseconds(0), kSlice)) == std::future_status::ready)
            return outcome.get();
        if (closing() && !claim->taken.exchange(true))
            return false;
        if (Clock::now() >= deadline)
            return true;
    }
}

// Events in the socket's folder that tell of the name's removal (or of the folder's own, after which it tells
// nothing more); no descriptor when the system gives no watch.
class InstanceNameWatch {
public:
    explicit InstanceNameWatch(const wxString& sPath)
    {
        const wxFileName file(sPath);
        m_name = file.GetFullName().utf8_string();
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, file.GetPath().fn_str(),
                                             IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~InstanceNameWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    InstanceNameWatch(const InstanceNameWatch&) = delete;
    InstanceNameWatch& operator=(const InstanceNameWatch&) = delete;

    int Fd() const { return m_fd; }
    // Reads the pending events; true when one concerns the name, or events were lost.
    bool TakeEvents() const
    {
        alignas(inotify_event) char buffer[4096];
        bool concerns = false;
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return concerns;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF)) ||
                    (event->len > 0 && m_name == event->name))
                    concerns = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    std::string m_name;
    int m_fd = -1;
};

InstanceChannelServer::InstanceChannelServer(Handler handler) : m_handler(std::move(handler)) {}

InstanceChannelServer::~InstanceChannelServer() { Close(); }

namespace {

// The process that holds the name now, when it is another: readable once that process has ended.
class HolderWatch {
public:
    HolderWatch() = default;
    ~HolderWatch() { Follow(0); }
    HolderWatch(const HolderWatch&) = delete;
    HolderWatch& operator=(const HolderWatch&) = delete;

    int Fd() const { return m_fd; }
    // Watches the process (0: none, or this process, whose listeners end by their Close).
    void Follow(pid_t pid)
    {
        if (pid == m_pid && m_fd >= 0)
            return;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_pid = pid;
#ifdef SYS_pidfd_open
        if (pid > 0 && pid != ::getpid())
            m_fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
    }

private:
    pid_t m_pid = 0;
    int m_fd = -1;
};

// Binds and listens at the path, replacing a stale socket of ours there (and a live one when asked); -1 when the
// name is kept by a live listener or by something that is not our socket, or cannot be bound. `bound` receives
// what the socket file is, to tell later whether the name is still this listener's.
int ClaimName(const wxString& sPath, InstanceChannelServer::LiveName live, struct stat& bound)
{
    sockaddr_un addr;
    if (!FillAddress(sPath, addr))
        return -1;
    // Made before the name is looked at: a process out of descriptors must not remove the name it cannot bind.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const NameTurn turn(sPath);
    struct stat st {};
    if (::lstat(addr.sun_path, &st) == 0) {
        // Only a socket of our own is replaced: a stale one, or a live one this instance was asked to take over.
        const bool replace = S_ISSOCK(st.st_mode) && st.st_uid == ::getuid() &&
                             (live == InstanceChannelServer::LiveName::TakeOver || Probe(addr.sun_path) == Listener::Dead);
        if (!replace || ::unlink(addr.sun_path) != 0) {
            ::close(fd);
            return -1;
        }
    }
    // The folder is private already; the socket is made the user's alone as well. Not through the umask, which
    // is the whole process's and may be changed here off the main thread.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::chmod(addr.sun_path, 0600) != 0 ||
        ::listen(fd, kIPCListenBacklog) != 0 || ::lstat(addr.sun_path, &bound) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool InstanceChannelServer::Create(const wxString& sGivenName, LiveName live)
{
    const wxString sServiceName(sGivenName); // converted here only: see SendToRunningInstance
    Close();
    // Watched from before the name is bound: a newer instance that takes it over at once is seen doing so.
    auto watch = std::make_unique<InstanceNameWatch>(sServiceName);
    struct stat bound {};
    const int fd = ClaimName(sServiceName, live, bound);
    if (fd < 0)
        return false;
    if (::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    m_sPath = sServiceName;
    m_boundFile = {bound.st_dev, bound.st_ino};
    m_nameWatch = std::move(watch);
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        Close(); // no listener: the program runs as if it were the first
        return false;
    }
    return true;
}

pid_t InstanceChannelServer::ReclaimLostName()
{
    struct stat st {};
    const wxCharBuffer path = m_sPath.fn_str();
    if (::lstat(path.data(), &st) == 0) {
        if (std::make_pair(st.st_dev, st.st_ino) == m_boundFile)
            return 0; // still ours
        if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid())
            return 0; // not ours to touch
        pid_t holder = 0;
        if (Probe(path.data(), &holder) != Listener::Dead)
            return holder; // a newer instance has it, or nobody can tell now
    }
    struct stat bound {};
    const int fd = ClaimName(m_sPath, LiveName::Keep, bound);
    if (fd < 0) {
        // Kept: most often a newer instance bound the name while this one waited for its turn.
        pid_t holder = 0;
        return Probe(path.data(), &holder) == Listener::Live ? holder : 0;
    }
    // Senders still queued on the old socket were let in before it lost its name: they are served first.
    TakeQueued(m_listenFd, true);
    ::close(m_listenFd);
    m_listenFd = fd;
    m_boundFile = {bound.st_dev, bound.st_ino};
    return 0;
}

void InstanceChannelServer::TakeQueued(int listenFd, bool bServe)
{
    for (int i = 0; i <= kIPCListenBacklog; ++i) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN))
            return;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        if (bServe)
            Serve(fd);
        ::close(fd);
    }
}

void InstanceChannelServer::Close()
{
    if (m_listenFd < 0)
        return;
    const char wake = 1;
    [[maybe_unused]] const ssize_t w = ::write(m_wakePipe[1], &wake, 1);
    if (m_thread.joinable())
        m_thread.join();
    m_nameWatch.reset();
    // Senders still waiting for their turn are let go, so that they start on their own at once.
    TakeQueued(m_listenFd, false);
    ::close(m_listenFd);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
    m_listenFd = -1;
    m_wakePipe[0] = m_wakePipe[1] = -1;
    // A newer instance may have taken the name over (or be binding it now); its socket is left alone.
    const NameTurn turn(m_sPath);
    struct stat st {};
    const wxCharBuffer path = m_sPath.fn_str();
    if (::lstat(path.data(), &st) == 0 && S_ISSOCK(st.st_mode) && Probe(path.data()) == Listener::Dead)
        ::unlink(path.data());
}

void InstanceChannelServer::Run()
{
    // A newer instance that took the name over may end (removing it) or be killed (leaving it dead); this one,
    // still running, then takes the name back, so that later starts reach it. Idle, it is woken by what tells of
    // that: the name's removal from its folder, or the end of the process that holds it. The clock only backs
    // those up (a process that cannot be watched, a pid that was reused); without a folder watch it keeps the
    // name in view on its own.
    constexpr int kBackupCheckMillis = 60 * 1000;
    constexpr int kUnwatchedCheckMillis = 1000;
    const InstanceNameWatch& watch = *m_nameWatch;
    HolderWatch holder;
    for (;;) {
        pollfd fds[4] = {{m_listenFd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}, {watch.Fd(), POLLIN, 0},
                         {holder.Fd(), POLLIN, 0}};
        const int ready = ::poll(fds, 4, watch.Fd() >= 0 ? kBackupCheckMillis : kUnwatchedCheckMillis);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        const bool nameEvent = fds[2].revents && watch.TakeEvents();
        const bool holderEnded = fds[3].revents != 0;
        if (holderEnded)
            holder.Follow(0); // a process that has ended stays readable: a pid now live again is another one
        if (ready == 0 || nameEvent || holderEnded) {
            holder.Follow(ReclaimLostName());
            continue;
        }
        if (!(fds[0].revents & POLLIN))
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        Serve(fd);
        ::close(fd);
    }
}

void InstanceChannelServer::Serve(int fd)
{
    if (!PeerIsUs(fd))
        return;
    // The sender's wait for the answer starts now, not when it wrote its request into the queue.
    if (!WriteAll(fd, std::string(1, kIPCAccepted), Clock::now() + std::chrono::seconds(kIPCTimeoutSeconds)))
        return;
    const auto deadline = Clock::now() + std::chrono::seconds(kIPCTimeoutSeconds);
    std::string message;
    InstanceRequest request;
    if (!ReadFrame(fd, message, deadline) || !DecodeInstanceRequest(message, request))
        return;
    if (request.sKind != kIPCCopyData && request.sKind != kIPCAddSession)
        return;
    const char reply = m_handler(request) ? 1 : 0;
    WriteAll(fd, std::string(1, reply), Clock::now() + std::chrono::seconds(kIPCTimeoutSeconds));
}
