// What the application object holds for everyone, as a plain object the core can reach without windows.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/encoding/EncodingList.h"

namespace korta_util {
class CVD_CPData;
}

#include "foundation/display/KortaDpi.h"

namespace vd {

class SessionContext;

// How the application shows and couples the views of text sessions.
struct stTextViewSettings {
    bool m_bShowAdditionalFrame = true; // the bottom line views under the panes
    bool m_bDiffIndicator = true;       // the difference-indicator column of the text lists
    bool m_bUseHSyncScroll = true;      // the pane bars scroll together
    bool m_bUseVSyncScroll = true;      // the panes scroll together vertically
    bool m_bUseBSyncScroll = true;      // the bottom bar scrolls with the pane bars
    bool m_bManualFileCompare = false;  // no compare starts by itself after a load
    bool m_bShowSplitButtons = true;    // merge buttons on the splitters between the panes
    bool m_bRescanOnRefresh = false;
    int m_nHSrollWidth = 15;            // pixels of a horizontal and of a vertical scroll bar
    int m_nVSrollWidth = 15;
    long m_lRelPaneHeight = 0;
};

// Per-session progress entry: the stop request and the count of running operations.
struct SessionProgress {
    int stopped = 0;
    std::int64_t counter = 0;
};

// The application's services. The application object owns one and installs it; without one
// installed, the free functions below answer as if no application existed.
class AppServices {
public:
    virtual ~AppServices() = default;

    // Per-session progress list (stop requests and running-operation counters); thread-safe.
    bool GetStoppedCounterData(int nSessionID, int* pbStopped, std::int64_t* pnCounter, bool* pbSessionAborted);
    void SetProgressCounterData(int nSessionID, int bIncrement);
    void SetProgressStopData(int nSessionID, int bSet);
    void RemoveProgressBySession(int nSessionID);
    // Stops the session on top as the stop command does; nothing when no session is on top. Without windows its
    // stop mark is set, which every worker of it looks at; the main frame's services stop it through the frame.
    virtual void OnStop();
    // An error given by number, as the earlier platform's message table named them: no such table is kept, so
    // nothing is shown and the answer is 0. Errors with a text go through the prompt.
    int ErrorMsg(unsigned long /*code*/) const { return 0; }

    // Application-wide state read by long operations on any thread.
    std::atomic<int> m_bAppAbortState{0};
    std::atomic<int> m_bAppSizeState{0};
    std::atomic<int> m_bStopPressed{0};
    int m_bForbidDetectFileOnChage = 0;
    int m_iCmdDebugFlag = 0;
    bool m_bAvoidDownload = false;
    bool m_RunCmdLineOpSilentlyAndQuit = false;
    // While start-up lasts, folder panes lay their columns out at the widths stored for them.
    bool m_bRestorColWidth = true;
    // The user's choices of saving results as Unicode text and of backing files up before they are overwritten:
    // taken from the settings at start-up, switched by their commands for the rest of the run. A report reads the
    // first while it is written on a worker.
    std::atomic<int> m_bSaveResInUnicode{1};
    int m_bBackupCopy = 1;
    // Further copies of settings, taken once at start-up (InitGlobalSettings) and read from here for the run.
    bool m_bFMSNoCompareOnLoad = false;  // folder sides are listed on load, not compared
    std::wstring m_sBackupPath;          // where backups go; beside the file when empty
    int m_bNavigateAfterStart = 0;       // move to the first difference after a compare
    int m_bNavigateAfterMerge = 0;       // move to the next difference after a merge
    unsigned m_uiShowCRCNSMsg = 0;       // show-or-answer values of two questions
    unsigned m_uiShowPromptBeforeEncrypt = 0;
    int m_iFTPExplorer = 0;
    int m_iShowFTPLog = 0;
    int m_iUseCRC = 0;
    std::wstring m_strFindHistory;
    bool m_bMarkMergedBlocks = true;
    int m_bDetectFileOnChange = 0;       // ask when a compared file changed on disk
    bool m_bManualFolderCompare = false; // no folder compare starts by itself after a load
    // The folder hide filter the show commands chose last: new folder sessions start with it, and the legend
    // shows it while no folder session is active.
    int m_giFilterDirHide = 0;
    // Which report layout the output format asks for: side by side, differences in context, or only differences.
    int m_bSBSResult = 0;
    int m_bDICResult = 0;
    int m_bOFOResult = 0;

    // Whether a status-bar gauge is wanted; guarded because the main frame toggles it.
    int ShowProgressCtrl() const;
    void SetShowProgressCtrl(int show);

    // The encodings list, filled once (command ids 19797 to 19999) on first use; returns its size.
    std::size_t GetAvailableEncodings();
    // Copies label, group and command id of the descriptor's code page from the list into it;
    // false when the code page is not in the list.
    bool GetCodePageName(korta_util::CVD_CPData& cpData);
    // A copy of the encodings list, for menus.
    std::vector<stEncodingData> GetEncodings();
    // The encoding the user chose by the menu command uiCmd: its code page and conversion type, with
    // detection off so that the file is read as chosen. The line terminators stay those found in the file.
    // False (and cpData unchanged) for a command not in the list.
    bool EncodingOfCommand(unsigned uiCmd, korta_util::CVD_CPData& cpData);

    // The session on top in the main frame, null when none. The window side sets it on the main
    // thread and clears it before that session closes; workers use it only inside
    // WithActiveSession, so it cannot close while they read it.
    void SetActiveSession(SessionContext* session);
    // Runs f with the session on top (null when none), holding it on top meanwhile.
    void WithActiveSession(const std::function<void(SessionContext*)>& f) const;
    // The id of the session on top, 0 when none.
    int ActiveSessionId() const;

    // The application's own folder (the start folder of file dialogs and Git files); set at start-up.
    std::wstring m_szAppDir;

    stTextViewSettings m_textView;

    // Whether the application's main frame exists; the window side sets it while the frame lives.
    std::atomic<bool> m_bHasMainWindow{false};

    // Set on the main thread once the user has asked to close the main window; worker completions
    // are then not reported.
    std::atomic<bool> m_bWinCloseClicked{false};
    // Ends the Git branch browser's session-loading state when a binary compare ends with no
    // session to report to; nothing without that pane.
    virtual void ResetLoaingSession() {}
    // How many compare sessions the main frame has open; 0 without windows.
    virtual int OpenSessionCount() const { return 0; }
    // Stages the merged file of a Git conflict so that git counts it resolved, and tells the conflicts pane (when the
    // session came from it) and the repository views. False when it was not staged, with the reason in *pReason:
    // no main frame, Git integration off, or git missing or refusing. Only the main frame's services run git.
    virtual bool MarkGitFileResolved(const std::wstring& /*path*/, bool /*bStartedFromPane*/, std::wstring* /*pReason*/)
    {
        return false;
    }
    // Whether git can stage the file: git found and the file inside a work tree; else false with the reason, so
    // that a save promising a stage writes nothing. True without windows, where nothing is staged.
    virtual bool CanStageGitFile(const std::wstring& /*path*/, std::wstring* /*pReason*/) { return true; }
    // Marks the conflicts pane's row of the conflicted file as open in a merge session (bOpened), or no longer;
    // nothing without the main frame.
    virtual void SetGitConflictItemMergeOpened(const std::wstring& /*path*/, bool /*bOpened*/) {}

    // The user-interface scale record (awareness and factors) read by the scaling helpers.
    CKORTADPI m_KortaDpi;

    // The main frame's activation hold counter: while above 0 the frame's activation handler skips
    // its file-change check. Written from any thread, read on the main thread.
    std::atomic<int> m_iDisableOnActivate{0};
    // The frame's rule for a requested level: taken when the limit is at least the current level
    // or the current level is 0; otherwise the higher level another user set stays.
    void SetDisableOnActivate(int level, int limit);
    // Delivers a level request to the main thread, there taken after delayMs milliseconds (a later request
    // replaces one still waiting); without windows it is applied at once.
    virtual void PostSetDisableOnActivate(int level, int limit, int /*delayMs*/ = 0)
    {
        SetDisableOnActivate(level, limit);
    }

    // Hands a temporary file to the session that deletes it when it closes (nothing for an empty name).
    // The window side forwards it to the session frame; the core keeps it per session.
    virtual void SendFileNameToDelete(const wchar_t* pwcsName, int nSessionID);
    // The files handed over for a session (every session's for a negative id) and not yet taken, removed
    // from the list. A path is queued once: handed over again, by any session, it stays with the session
    // that queued it first.
    std::vector<std::wstring> TakeFilesToDelete(int nSessionID);
    // The number of paths queued and not yet taken.
    int GetFilesToDeleteSize();

    // Hides the main frame's progress gauge (on the main thread) when it exists; nothing without windows.
    virtual void HideProgressGauge() {}
    // Gives the application's main window its default cursor again (on the main thread) when it
    // exists; nothing without windows.
    virtual void RestoreMainWindowCursor() {}

private:
    // Recursive: what runs inside WithActiveSession may ask for the session on top again.
    mutable std::recursive_mutex activeLock_;
    SessionContext* activeSession_ = nullptr;
    mutable std::mutex progressLock_;
    std::map<int, SessionProgress> m_lstProgresses;
    std::mutex filesToDeleteLock_;
    std::map<int, std::vector<std::wstring>> m_mapFilesToDelete;
    mutable std::mutex showProgressLock_;
    int m_bShowProgressCtrl = 1;
    std::mutex encodingsLock_;
    std::vector<stEncodingData> m_vEncodings;
};

// The installed services, or null when there is no application object.
AppServices* GetAppServices();
// Installs (or with null removes) the services; the caller keeps ownership.
void InstallAppServices(AppServices* services);
// The installed services' text view settings, or the defaults without an application object.
const stTextViewSettings& TextViewSettings();

} // namespace vd
