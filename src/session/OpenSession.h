// What the main frame asks of an open compare session, whatever window shows it.
#pragma once

#include <wx/string.h>

class vdSessionSetup;
namespace vd {
struct TextSettingsChange;
struct FolderSettingsChange;
struct TableSettingsChange;
}

// The session frame implements this beside its window; the main frame finds it on each notebook page.
class vdOpenSession {
public:
    virtual ~vdOpenSession() = default;

    // The face through which a command line sets the session up; null for a session that has none.
    virtual vdSessionSetup* GetSessionSetup() = 0;
    virtual int GetCompareMode() const = 0;
    virtual int GetSessionId() const = 0;
    // False while the session record is not set up; such a session is passed over by most commands.
    virtual bool HasSessionDetails() const = 0;

    virtual wxString GetSessionTitle() const = 0;
    virtual void SetSessionTitle(const wxString& sTitle, bool bFromProperties) = 0;
    // The stored form of the session (fields joined by ";": UUID, name, type, paths...).
    virtual wxString GetSettings(bool bTestSnippets) = 0;
    virtual wxString GetSessionUUID() const = 0;
    virtual wxString GetSessionName() const = 0;
    virtual void UpdateSessionGUID(const wxString& sUUID) = 0;

    // Whether one of the panes' inputs names a path.
    virtual bool HasInputPaths() const = 0;
    // Archive sessions, review sessions outside Git and most Git sessions are not reopened at the next start.
    virtual bool IsReopenable() const = 0;
    // Pasted-text sessions are left out of the "Last Sessions" group.
    virtual bool IsSnippetsSession() const = 0;

    // The save prompts of the text (or Git) controller and of the table controller; false when the user
    // cancelled. Sessions without such a controller answer true. At the program's exit (bOnAppClosing) a file
    // answered No keeps its changes, as a later session's Cancel keeps the program open.
    virtual bool TryToSaveFiles(bool bOnAppClosing) = 0;
    virtual bool TryToSaveTables(bool bOnAppClosing) = 0;
    // Whether work still runs for the session; with bStop it is asked to stop, and with bCloseAppAfter
    // to close the application once it has stopped.
    virtual bool IsCompareRunning(bool bStop, bool bCloseAppAfter) = 0;
    // Loads the inputs again and compares them.
    virtual void OnRefresh() = 0;
    // The session's record was edited in place (session properties): the views follow its switches and
    // display settings. Loading and comparing again are left to OnRefresh.
    virtual void ApplyEditedTextSettings(const vd::TextSettingsChange& /*change*/) {}
    // The same for folder and table sessions: paths, filters and what the next compare must read again.
    virtual void ApplyEditedFolderSettings(const vd::FolderSettingsChange& /*change*/) {}
    virtual void ApplyEditedTableSettings(const vd::TableSettingsChange& /*change*/) {}
    // OK and Run in the session properties: compares again with the inputs the panes now name and writes
    // the summary to the Output pane.
    virtual void RunEditedSession() { OnRefresh(); }
    // Stores the paths of the panes in the history.
    virtual void WriteHistory(bool bDir) = 0;
    // Closes the session's files (with their prompts); false when the user refused.
    virtual bool CloseSessionAndFiles() = 0;
    // Files changed on disk: the session checks the times of its inputs and offers changed ones for reload.
    // While held (as it closes) the session is not asked; the other sessions still are.
    virtual bool CheckActiveSessionDates() { return false; }
    virtual void HoldChangeDetection(bool /*bHold*/) {}
    // Frees the session data; may run more than once.
    virtual void DeleteSessionData() = 0;

    // Status bar: whether a compare, load or scan runs, and the statistics text.
    virtual bool IsInProgress() const = 0;
    // Whether the status bar tells of work: the above, or a compare that runs without marking its session busy
    // (a binary one).
    virtual bool ShowsProgress() const { return IsInProgress(); }
    // Whether a compare runs or its result has not reached the window yet: work of the window thread that can
    // wait (the start's deferred controls) waits for it, so the result is not held behind that work.
    virtual bool IsResultPending() const { return IsInProgress(); }
    virtual wxString GetStatistics() const = 0;
    // The caret's line and column (from 1) while a word selection is active in a text or table pane; line 0 when
    // the caret stands on a filler row, which is no line of the file.
    virtual bool GetCaretPosition(long& nLine, long& nColumn) const = 0;
    // How the panes are shown: map kind and line terminators, offsets of the current difference, filters.
    virtual wxString GetViewStateText() const = 0;
    // Text, Git and table sessions: the result state bits of the controller; false while its data is not
    // all there.
    virtual bool GetStatusBarSet(unsigned& btSet) const = 0;
    // Binary and folder sessions: the result flags.
    virtual void GetCompareOutcome(bool& bCannotOpen, bool& bCompareNothing, bool& bSame) const = 0;
    virtual bool IsProgressAborted() const = 0;
    // Folder sessions: part of the result was listed and not compared, so no verdict covers it.
    virtual bool IsNotAllCompared() const { return false; }
    // Folder sessions: the note of how many rows the user hid, for the status bar; empty when none is.
    virtual wxString GetHiddenStatus() const { return wxString(); }
    // What the status bar's first field tells of the session while it is on top: a folder session's picked row
    // state, a text session's selection within one line; empty when it has none.
    virtual wxString GetPickedNote() const { return wxString(); }
    // The session's summary for the Output pane; empty when it has none.
    virtual wxString UpdateOutputWindow(int /*iErrorType*/) const { return wxString(); }

    // Set once the session is closed; other code stops touching it.
    int m_bSessionClosed = 0;
    // Sessions already handled by an application close are not asked again.
    bool m_bSessionProcessed = false;
    // The session has nothing to show in the output pane: it has shown no result since the pane was cleared.
    bool m_bIsOutputWndClear = true;
};

// Holds a session's change detection for a scope: while it is asked to save and closes its files.
class vdChangeDetectionHold {
public:
    explicit vdChangeDetectionHold(vdOpenSession& session) : session_(session) { session_.HoldChangeDetection(true); }
    ~vdChangeDetectionHold() { session_.HoldChangeDetection(false); }
    vdChangeDetectionHold(const vdChangeDetectionHold&) = delete;
    vdChangeDetectionHold& operator=(const vdChangeDetectionHold&) = delete;

private:
    vdOpenSession& session_;
};
