// Launching other programs (argument vectors, never a shell), the activation hold, and small process helpers.
#include "foundation/system/ProcessLaunch.h"

#include "foundation/system/ChildSignals.h"
#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/PipeDrain.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <mutex>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <wx/cmdline.h>
#include <wx/intl.h>
#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "foundation/services/ActivationHold.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/system/SystemLookup.h"
#include "foundation/threads/MainThreadCalls.h"

// Declared by the toolkit's application header, which core code does not include; it lives in the base
// library and only asks the event loop, if any, to run its idle handlers.
void WXDLLIMPEXP_BASE wxWakeUpIdle();

namespace korta_util {

namespace {

// A waiting loop ticks once per this many calls.
constexpr int kTickEvery = 1000;
// Level of the activation hold taken while the desktop opens a file.
constexpr int kShellOpenHold = 2;

void AppendLines(const std::string& bytes, wxArrayString& lines)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool complete = end != std::string::npos;
        if (!complete)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.Add(NativeToPath(line));
        start = complete ? end + 1 : end;
    }
}

struct NativeArgs {
    std::vector<std::string> storage;
    std::vector<char*> pointers;

    explicit NativeArgs(std::vector<std::string> words) : storage(std::move(words))
    {
        for (std::string& s : storage)
            pointers.push_back(s.data());
        pointers.push_back(nullptr);
    }
    explicit NativeArgs(const wxArrayString& args) : NativeArgs(Natives(args)) {}

    static std::vector<std::string> Natives(const wxArrayString& args)
    {
        std::vector<std::string> words;
        for (const wxString& a : args)
            words.push_back(PathToNative(a));
        return words;
    }
};

// A whole environment the caller gave replaces the process's; either way the program's own variables stay behind.
NativeArgs EnvironmentOf(const wxExecuteEnv* env)
{
    if (!env || env->env.empty())
        return NativeArgs(vd::ChildEnvironment());
    wxArrayString vars;
    for (const auto& kv : env->env)
        if (!vd::IsOwnVariable(kv.first.utf8_string()))
            vars.Add(kv.first + "=" + kv.second);
    return NativeArgs(vars);
}

// True when the program can be run: a path must name an executable file, a bare name one in a folder
// of PATH. Asked before any launch, so that every launcher refuses the same programs.
bool CanStart(const wxString& program)
{
    const std::string native = PathToNative(program);
    if (native.empty())
        return false;
    if (native.find('/') == std::string::npos)
        return !korta::ProgramOnPath(program).empty();
    struct stat st {};
    return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(native.c_str(), X_OK) == 0;
}

long NotStarted(int flags) { return (flags & wxEXEC_SYNC) ? -1 : 0; }

// Where the child's standard streams go: a descriptor of ours, or -1 to leave the stream as the program's.
struct ChildStreams {
    bool inputFromNull = false;
    int in = -1;
    int out = -1;
    int err = -1;
};

// Starts the program with the C library's spawn, which runs nothing but system calls between its fork and the
// exec: this program is threaded, and a child that allocated or changed its environment there (as the toolkit's
// launch does) could wait forever on a lock another thread held at the fork. The environment and folder are made
// before it. 0 and the id, or the error number.
int Spawn(const NativeArgs& args, const NativeArgs& vars, const std::string& cwd, const ChildStreams& streams,
          bool newSession, pid_t& pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (streams.inputFromNull)
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const int targets[] = {0, 1, 2};
    const int sources[] = {streams.in, streams.out, streams.err};
    for (int i = 0; i < 3; ++i)
        if (sources[i] >= 0)
            posix_spawn_file_actions_adddup2(&actions, sources[i], targets[i]);
    // The toolkit's files are opened without close-on-exec; a child must not hold them (nor our pipes' ends).
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!cwd.empty())
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (newSession)
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const int rc = ::posix_spawnp(&pid, args.pointers[0], &actions, &attributes, args.pointers.data(),
                                  vars.pointers.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

// The launchers' form: the environment and folder the caller's toolkit record gives.
int Spawn(const NativeArgs& args, const wxExecuteEnv* env, const ChildStreams& streams, bool newSession, pid_t& pid)
{
    return Spawn(args, EnvironmentOf(env), env ? PathToNative(env->cwd) : std::string(), streams, newSession, pid);
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

// The exit code as the toolkit tells it: a signed byte, and minus the signal for a program ended by one.
int ToolkitExitCode(int status)
{
    if (status < 0)
        return -1;
    if (WIFEXITED(status))
        return static_cast<signed char>(WEXITSTATUS(status));
    return WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
}

void CloseAll(std::initializer_list<int> fds)
{
    for (int fd : fds)
        if (fd >= 0)
            ::close(fd);
}

// The read end of a child's pipe: whether input is there is asked of the pipe, so that asking never blocks.
class PipeInput : public wxFileInputStream {
public:
    explicit PipeInput(int fd) : wxFileInputStream(fd) {}
    bool CanRead() const override
    {
        // An emptied pipe whose writer has gone tells only a hang-up: the read then gives the end of it.
        pollfd p{m_file->fd(), POLLIN, 0};
        return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
    }
};

// The write end of a child's input, which never blocks: a full pipe is a short write for the caller to retry,
// not the error the toolkit's file would log.
class PipeOutput : public wxFileOutputStream {
public:
    explicit PipeOutput(int fd) : wxFileOutputStream(fd) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        ssize_t n;
        while ((n = ::write(m_file->fd(), buffer, size)) < 0 && errno == EINTR) {
        }
        m_lasterror = n >= 0 || errno == EAGAIN || errno == EWOULDBLOCK ? wxSTREAM_NO_ERROR : wxSTREAM_WRITE_ERROR;
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
};

// The process object's priority (0 to 100, 50 the default) as a nice value, set on the started child. Only a
// lower priority can be taken without privileges; a refused higher one leaves the child as it is.
void ApplyPriority(pid_t pid, const wxProcess* process)
{
    if (!process || process->GetPriority() == wxPRIORITY_DEFAULT)
        return;
    const int nice = std::clamp((50 - static_cast<int>(process->GetPriority())) * 2 / 5, -20, 19);
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(pid), nice);
}

// Where the ends of children are queued for the main thread's event loop. Not the process object itself: its
// OnTerminate may delete it, which it must not do inside its own event. Never destroyed, so a waiter that posts
// while the program exits meets a live handler.
wxEvtHandler& EndNotices()
{
    static wxEvtHandler* handler = new wxEvtHandler;
    return *handler;
}

// Waits until the child has ended without reaping it: until the main thread reaps it, its id cannot be given to
// another program that the process object's owner would then kill or ask about.
void WaitForEndUnreaped(pid_t pid)
{
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
}

// Watches the child on a thread of its own and, on the main thread, reaps it and tells its end to the process
// object, as the toolkit's launch did from its child-signal handler. False when no thread could be made.
bool WatchForEnd(pid_t pid, wxProcess* process)
{
    try {
        std::thread([pid, process] {
            if (!process) {
                WaitFor(pid);
                return;
            }
            WaitForEndUnreaped(pid);
            // Once the exit has begun nobody is left to tell, and nobody to hand the child's id on: it is reaped
            // wherever the notice goes.
            vd::CallOnMainThread(
                EndNotices(),
                [pid, process] {
                    const int code = ToolkitExitCode(WaitFor(pid));
                    process->OnTerminate(static_cast<int>(pid), code);
                },
                [pid] { WaitFor(pid); });
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// The one launch behind the launchers that take flags and a process object. Asynchronous: the id, and the end
// told to `process` (its streams set when it asked for redirection); synchronous: waits, without events, and
// answers the exit code.
long Launch(const NativeArgs& args, int flags, wxProcess* process, const wxExecuteEnv* env)
{
    const bool sync = (flags & wxEXEC_SYNC) != 0;
    // Redirected output is for the caller to read as it comes; a synchronous run would fill the pipe unread.
    const bool redirect = process && process->IsRedirected() && !sync;
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    if (redirect && (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)) {
        CloseAll({in[0], in[1], out[0], out[1], err[0], err[1]});
        return NotStarted(flags);
    }
    vd::SerializeChildSignalHandler();
    pid_t pid = -1;
    int rc =
        Spawn(args, env, ChildStreams{false, in[0], out[1], err[1]}, (flags & wxEXEC_MAKE_GROUP_LEADER) != 0, pid);
    CloseAll({in[0], out[1], err[1]});
    // An asynchronous child nobody watches would never be told ended: better not started at all.
    if (rc == 0 && !sync && !WatchForEnd(pid, process)) {
        ::kill(pid, SIGKILL);
        WaitFor(pid);
        rc = ECHILD;
    }
    if (rc != 0) {
        CloseAll({in[1], out[0], err[0]});
        return NotStarted(flags);
    }
    ApplyPriority(pid, process);
    if (process)
        process->SetPid(pid);
    if (redirect) {
        // A child that does not read its input never blocks a writer here.
        ::fcntl(in[1], F_SETFL, ::fcntl(in[1], F_GETFL) | O_NONBLOCK);
        process->SetPipeStreams(new PipeInput(out[0]), new PipeOutput(in[1]), new PipeInput(err[0]));
    }
    if (sync)
        return ToolkitExitCode(WaitFor(pid));
    return pid;
}

std::vector<std::string> Words(const char* const* argv)
{
    std::vector<std::string> words;
    for (; *argv; ++argv)
        words.emplace_back(*argv);
    return words;
}

std::vector<std::string> Words(const wchar_t* const* argv)
{
    std::vector<std::string> words;
    for (; *argv; ++argv)
        words.push_back(PathToNative(wxString(*argv)));
    return words;
}

} // namespace

CapturedRun RunAndCaptureBytes(const std::vector<std::string>& argv, const std::string& folder,
                               const std::vector<std::string>& environment)
{
    CapturedRun run;
    if (argv.empty() || argv[0].empty())
        return run;
    // Its child's end is signalled too, maybe beside another's: the toolkit's handler, if a launch installed it, is
    // to take the signals one thread at a time.
    vd::SerializeChildSignalHandler();
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return run;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        CloseAll({outPipe[0], outPipe[1]});
        return run;
    }
    pid_t pid = -1;
    // A folder the child cannot enter fails the start as a missing program does.
    const int rc = Spawn(NativeArgs(argv), NativeArgs(environment), folder,
                         ChildStreams{true, -1, outPipe[1], errPipe[1]}, false, pid);
    CloseAll({outPipe[1], errPipe[1]});
    if (rc != 0) {
        CloseAll({outPipe[0], errPipe[0]});
        return run;
    }
    vd::DrainPipes(outPipe[0], errPipe[0], run.out, run.err);
    CloseAll({outPipe[0], errPipe[0]});
    // A child reaped elsewhere reads as ended well, as it always has.
    const int status = std::max(WaitFor(pid), 0);
    run.started = true;
    // A program ended by a signal did run: 128 and the signal, as a shell tells it, never the -1 of no start.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return run;
}

long RunAndCapture(const wxArrayString& argv, wxArrayString& output, wxArrayString* error, const wxExecuteEnv* env)
{
    const CapturedRun run = RunAndCaptureBytes(NativeArgs::Natives(argv), env ? PathToNative(env->cwd) : std::string(),
                                               EnvironmentOf(env).storage);
    if (!run.started)
        return -1;
    AppendLines(run.out, output);
    if (error)
        AppendLines(run.err, *error);
    return run.exitCode;
}

long VDxExecute(const wxString& command, int flags, wxProcess* process, const wxExecuteEnv* env,
                bool bEnableOnActivate, int iDisableMode)
{
    ActivationHold hold(iDisableMode, bEnableOnActivate);
    const wxArrayString words = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    if (words.empty() || !CanStart(words[0]))
        return NotStarted(flags);
    try {
        return Launch(NativeArgs(words), flags, process, env);
    } catch (...) {
        return NotStarted(flags);
    }
}

long VDxExecute(const char* const* argv, int flags, wxProcess* process, const wxExecuteEnv* env)
{
    ActivationHold hold;
    if (!argv || !argv[0] || !CanStart(NativeToPath(argv[0])))
        return NotStarted(flags);
    try {
        return Launch(NativeArgs(Words(argv)), flags, process, env);
    } catch (...) {
        return NotStarted(flags);
    }
}

long VDxExecute(const wchar_t* const* argv, int flags, wxProcess* process, const wxExecuteEnv* env)
{
    ActivationHold hold;
    if (!argv || !argv[0] || !CanStart(argv[0]))
        return NotStarted(flags);
    try {
        return Launch(NativeArgs(Words(argv)), flags, process, env);
    } catch (...) {
        return NotStarted(flags);
    }
}

long VDxExecute(const wxArrayString& argv, wxArrayString& output, wxArrayString& error, int /*flags*/,
                const wxExecuteEnv* env)
{
    ActivationHold hold;
    try {
        return RunAndCapture(argv, output, &error, env);
    } catch (...) {
        return 0;
    }
}

long VDxExecute(const wxArrayString& argv, wxArrayString& output, int /*flags*/, const wxExecuteEnv* env)
{
    ActivationHold hold;
    try {
        return RunAndCapture(argv, output, nullptr, env);
    } catch (...) {
        return 0;
    }
}

long VDxExecute(const wxString& command, wxArrayString& output, int flags, const wxExecuteEnv* env)
{
    // The toolkit's own splitting of a command text, run through the capture that works on any thread.
    return VDxExecute(wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX), output, flags, env);
}

long VDxExecute(const wxString& command, wxArrayString& output, wxArrayString& error, int flags,
                const wxExecuteEnv* env)
{
    return VDxExecute(wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX), output, error, flags,
                      env);
}

bool StartDesktopOpener(const wxString& target)
{
    if (target.empty() || !CanStart("xdg-open"))
        return false;
    ActivationHold hold(kShellOpenHold, true);
    // The opener takes no "--": a relative name that starts with "-" is written so that it cannot be
    // read as an option.
    const wxString argument = (target[0] == '-' ? "./" : "") + target;
    const std::string native = PathToNative(argument);
    const char* argv[] = {"xdg-open", native.c_str(), nullptr};
    try {
        return Launch(NativeArgs(Words(argv)), wxEXEC_ASYNC, nullptr, nullptr) > 0;
    } catch (...) {
        return false;
    }
}

bool ShellExecute(wxWindow*, const wchar_t* pwcszOpenMode, const wchar_t* pwcszPath, const wchar_t*,
                  const wchar_t*, int)
{
    if (!pwcszOpenMode || !*pwcszOpenMode || !pwcszPath || !*pwcszPath)
        return false;
    // Whether the desktop could open the path is not the caller's to know.
    StartDesktopOpener(pwcszPath);
    return true;
}

CVDxPrcessInWhile::CVDxPrcessInWhile(const wchar_t* pwcszDescription)
    : m_wsDescription(pwcszDescription ? pwcszDescription : L"")
{
}

bool CVDxPrcessInWhile::ProcessInWhile(bool bAllowWakeUpIdle, bool bAllowMilliSleep, bool /*bWakeUpMainThread*/)
{
    if (bAllowMilliSleep)
        wxMilliSleep(1);
    if (bAllowWakeUpIdle)
        wxWakeUpIdle();
    if (m_iCounter >= kTickEvery) {
        m_iCounter = 0;
        return true;
    }
    ++m_iCounter;
    return false;
}

bool SetEnvironmentVariable(const wchar_t* lpName, const wchar_t* lpValue)
{
    if (!lpName || !*lpName || !lpValue)
        return false;
    wxSetEnv(lpName, lpValue);
    return true;
}

unsigned long GetEnvironmentVariable(const wchar_t* lpName, wchar_t* lpBuffer, unsigned long nSize)
{
    if (!lpName || !*lpName || !lpBuffer || nSize == 0)
        return 0;
    wxString value;
    if (!wxGetEnv(lpName, &value))
        return 0;
    const std::size_t n = std::min<std::size_t>(value.length(), nSize - 1);
    for (std::size_t i = 0; i < n; ++i)
        lpBuffer[i] = static_cast<wchar_t>(value[i].GetValue());
    lpBuffer[n] = 0;
    return static_cast<unsigned long>(n);
}

unsigned long long GetTickCount64() { return static_cast<unsigned long long>(wxGetLocalTimeMillis().GetValue()); }

unsigned long GetTickCount() { return static_cast<unsigned long>(GetTickCount64()); }

void ShowNIMessage(const wxChar* pwcsMessage)
{
    if (!pwcsMessage)
        return;
    const wxString text = wxString(_("Implement me ")) + pwcsMessage;
    vd::GetPrompt().MessageBox(text.ToStdWstring(), wxString(_("Veldane")).ToStdWstring(), wxOK | wxCENTRE);
}

} // namespace korta_util
