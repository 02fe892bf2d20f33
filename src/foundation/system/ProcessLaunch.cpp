// Launching other programs (argument vectors, never a shell), the activation hold, and small process helpers.
#include "foundation/system/ProcessLaunch.h"

#include "foundation/system/ChildSignals.h"
#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/PipeDrain.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <wx/cmdline.h>
#include <wx/intl.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "foundation/services/AppServices.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/system/SystemLookup.h"

// Declared by the toolkit's application header, which core code does not include; it lives in the base
// library and only asks the event loop, if any, to run its idle handlers.
void WXDLLIMPEXP_BASE wxWakeUpIdle();

namespace korta_util {

namespace {

// A waiting loop ticks once per this many calls.
constexpr int kTickEvery = 1000;
// Level of the activation hold taken while the desktop opens a file.
constexpr int kShellOpenHold = 2;

// Holds the main frame's activation check off while a launched program has the focus.
class ActivationHold {
public:
    // The string launcher's level rules.
    ActivationHold(int iLevel, bool bRelease) : level_(iLevel), release_(bRelease), levelled_(true)
    {
        if (auto* app = vd::GetAppServices()) {
            int cur = app->m_iDisableOnActivate.load();
            while ((cur == 0 || level_ >= cur) && !app->m_iDisableOnActivate.compare_exchange_weak(cur, level_)) {
            }
        }
    }
    // The other launchers: level 1, released unless a longer hold (2 and up) is in place.
    ActivationHold() : level_(1), release_(true), levelled_(false)
    {
        if (auto* app = vd::GetAppServices()) {
            int cur = app->m_iDisableOnActivate.load();
            while (cur <= 0 && !app->m_iDisableOnActivate.compare_exchange_weak(cur, 1)) {
            }
        }
    }
    ~ActivationHold()
    {
        auto* app = vd::GetAppServices();
        if (!app || !release_)
            return;
        int cur = app->m_iDisableOnActivate.load();
        if (levelled_) {
            while (level_ >= cur && !app->m_iDisableOnActivate.compare_exchange_weak(cur, 0)) {
            }
        } else {
            while (cur < 2 && !app->m_iDisableOnActivate.compare_exchange_weak(cur, 0)) {
            }
        }
    }
    ActivationHold(const ActivationHold&) = delete;
    ActivationHold& operator=(const ActivationHold&) = delete;

private:
    int level_;
    bool release_;
    bool levelled_;
};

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

// The toolkit's launch either inherits the process's environment or takes a whole one: while the program has
// variables of its own, it is given the whole one without them (in `storage`, with the caller's folder).
const wxExecuteEnv* WithoutOwnVariables(const wxExecuteEnv* env, wxExecuteEnv& storage)
{
    if (vd::OwnVariables().empty())
        return env;
    if (env)
        storage.cwd = env->cwd;
    if (env && !env->env.empty())
        storage.env = env->env;
    else
        wxGetEnvMap(&storage.env);
    for (const std::string& name : vd::OwnVariables())
        storage.env.erase(wxString::FromUTF8(name));
    return &storage;
}

// True when the program can be run: a path must name an executable file, a bare name one in a folder
// of PATH. The toolkit only learns of a failed start in the child, after it has answered with its id.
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

} // namespace

long RunAndCapture(const wxArrayString& argv, wxArrayString& output, wxArrayString* error, const wxExecuteEnv* env)
{
    if (argv.empty() || argv[0].empty())
        return -1;
    // Its child's end is signalled too, maybe beside another's: the toolkit's handler, if a launch installed it, is
    // to take the signals one thread at a time.
    vd::SerializeChildSignalHandler();
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    const std::string cwd = env ? PathToNative(env->cwd) : std::string();
    if (!cwd.empty())
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    NativeArgs args(argv);
    NativeArgs vars = EnvironmentOf(env);
    pid_t pid = -1;
    const int rc =
        ::posix_spawnp(&pid, args.pointers[0], &actions, nullptr, args.pointers.data(), vars.pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    std::string out, err;
    if (rc != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return -1;
    }
    vd::DrainPipes(outPipe[0], errPipe[0], out, err);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    AppendLines(out, output);
    if (error)
        AppendLines(err, *error);
    // A program ended by a signal did run: 128 and the signal, as a shell tells it, never the -1 of no start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

long VDxExecute(const wxString& command, int flags, wxProcess* process, const wxExecuteEnv* env,
                bool bEnableOnActivate, int iDisableMode)
{
    ActivationHold hold(iDisableMode, bEnableOnActivate);
    const wxArrayString words = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    if (words.empty() || !CanStart(words[0]))
        return NotStarted(flags);
    try {
        wxExecuteEnv storage;
        const long started = wxExecute(command, flags, process, WithoutOwnVariables(env, storage));
        vd::SerializeChildSignalHandler();
        return started;
    } catch (...) {
        return 0;
    }
}

long VDxExecute(const char* const* argv, int flags, wxProcess* process, const wxExecuteEnv* env)
{
    ActivationHold hold;
    if (!argv || !argv[0] || !CanStart(NativeToPath(argv[0])))
        return NotStarted(flags);
    try {
        wxExecuteEnv storage;
        const long started = wxExecute(argv, flags, process, WithoutOwnVariables(env, storage));
        vd::SerializeChildSignalHandler();
        return started;
    } catch (...) {
        return 0;
    }
}

long VDxExecute(const wchar_t* const* argv, int flags, wxProcess* process, const wxExecuteEnv* env)
{
    ActivationHold hold;
    if (!argv || !argv[0] || !CanStart(argv[0]))
        return NotStarted(flags);
    try {
        wxExecuteEnv storage;
        const long started = wxExecute(argv, flags, process, WithoutOwnVariables(env, storage));
        vd::SerializeChildSignalHandler();
        return started;
    } catch (...) {
        return 0;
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
        wxExecuteEnv storage;
        const long started = wxExecute(argv, wxEXEC_ASYNC, nullptr, WithoutOwnVariables(nullptr, storage));
        vd::SerializeChildSignalHandler();
        return started > 0;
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
