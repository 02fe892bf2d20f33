// Launching other programs (argument vectors, never a shell), the activation hold, and small process helpers.
#pragma once

#include <string>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/utils.h>

class wxProcess;
class wxWindow;

namespace korta_util {

// The launcher family. Each raises the main frame's activation hold (AppServices::m_iDisableOnActivate)
// for the launch. Asynchronous: the process id, 0 when it could not start, and the end told to the process object
// on the main thread (OnTerminate) until the exit begins (vd::StopMainThreadCalls), after which it is reaped
// and told to nobody; synchronous: waits without handling events and answers the exit code, -1 when
// it could not start. A process object's redirection (asynchronous runs) and lower priority are honoured.
//
// A command given as one text is split by the toolkit (double quotes group), never by a shell. Where an
// argument comes from outside (a path, a name), use an argument-vector form: it reaches the child whole.
long VDxExecute(const wxString& command, int flags, wxProcess* process, const wxExecuteEnv* env,
                bool bEnableOnActivate, int iDisableMode);
long VDxExecute(const char* const* argv, int flags, wxProcess* process, const wxExecuteEnv* env);
long VDxExecute(const wchar_t* const* argv, int flags, wxProcess* process, const wxExecuteEnv* env);
long VDxExecute(const wxString& command, wxArrayString& output, int flags, const wxExecuteEnv* env);
long VDxExecute(const wxString& command, wxArrayString& output, wxArrayString& error, int flags,
                const wxExecuteEnv* env);
// Captured launches from an argument vector (argv[0] is the program, searched on PATH).
long VDxExecute(const wxArrayString& argv, wxArrayString& output, int flags, const wxExecuteEnv* env);
long VDxExecute(const wxArrayString& argv, wxArrayString& output, wxArrayString& error, int flags,
                const wxExecuteEnv* env);

// Runs the argument vector synchronously and collects its standard output and error as lines, without
// the activation hold. The exit code (128 and the signal for one ended by a signal), or -1 when the program could
// not be started. Safe on any thread.
long RunAndCapture(const wxArrayString& argv, wxArrayString& output, wxArrayString* error,
                   const wxExecuteEnv* env);

// What a captured run printed, byte for byte, and how it ended.
struct CapturedRun {
    bool started = false; // false: the program could not be started (exitCode is then -1)
    int exitCode = -1;    // the child's exit status; 128 + the signal when a signal ended it
    std::string out;      // standard output
    std::string err;      // standard error
};

// RunAndCapture for callers that keep the bytes: argv[0] a path or a name searched on PATH, in `folder` (empty:
// the program's own working folder, never changed), with `environment` ("NAME=value" entries) as the child's
// whole environment.
CapturedRun RunAndCaptureBytes(const std::vector<std::string>& argv, const std::string& folder,
                               const std::vector<std::string>& environment);

// Starts the desktop's opener (xdg-open) asynchronously on target, a path or an address, as its one argument and
// without the program's own variables. False when the opener is not there to start; whether it then opens the
// target is not known.
bool StartDesktopOpener(const wxString& target);
// Opens the path with the desktop's default application (xdg-open, the path as its one argument).
bool ShellExecute(wxWindow* pWnd, const wchar_t* pwcszOpenMode, const wchar_t* pwcszPath,
                  const wchar_t* lpParameters, const wchar_t* lpDirectory, int nShowCmd);

// Held on the stack of a waiting loop: sleeps, wakes idle processing, and ticks every 1001st call.
class CVDxPrcessInWhile {
public:
    explicit CVDxPrcessInWhile(const wchar_t* pwcszDescription);
    bool ProcessInWhile(bool bAllowWakeUpIdle, bool bAllowMilliSleep, bool bWakeUpMainThread);

    int m_iCounter = 0;
    wxString m_wsDescription;
};

bool SetEnvironmentVariable(const wchar_t* lpName, const wchar_t* lpValue);
unsigned long GetEnvironmentVariable(const wchar_t* lpName, wchar_t* lpBuffer, unsigned long nSize);
unsigned long long GetTickCount64();
unsigned long GetTickCount();
// Raises the window (window side, foundation/ui).
void KORTA_BringToFront(wxWindow* pWnd, bool bLeaveTopMost, bool bAppOnly, bool bSwitchToWnd, bool bMinimized);
// The notice of a feature this platform lacks, through the prompt.
void ShowNIMessage(const wxChar* pwcsMessage);

} // namespace korta_util
