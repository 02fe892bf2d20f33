// What engine code needs of the compare session it works for, without depending on its window.
#pragma once

#include <optional>
#include <string>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/LineCompareOptions.h"
#include "foundation/compare/TextIgnoreOptions.h"

class wxEvtHandler;

namespace vd {

// The session frame implements this; tests and headless runs use BasicSessionContext.
class SessionContext {
public:
    virtual ~SessionContext() = default;

    // Compare mode (1 folder ... 9 Git), or -1 while the session has no data.
    virtual int GetCompareMode() const = 0;
    // The session record's id, 0 when there is none.
    virtual int GetSessionId() const = 0;
    // Whether the session has its record (its details) yet.
    virtual bool HasSessionDetails() const { return GetCompareMode() != -1; }
    // Git sessions: in Git mode (the flag narrows it as the session's Git caption flags do; 0 any Git
    // session), a compare of two versions, a single-file Git compare.
    virtual bool IsGitMode(int /*flag*/) const { return GetCompareMode() == VD_MODE_GIT; }
    virtual bool IsGitVersionMode() const { return false; }
    virtual bool IsSingleFileGitMode() const { return false; }
    // A folder session whose synchronisation is running; its progress goes to the sync view.
    virtual bool IsFolderSyncRunning() const { return false; }
    // The session's abort state (0 or 1), passed to every progress call.
    virtual int SessionAbortState() const = 0;

    virtual bool ForbidAnyProgresses() const { return false; }
    virtual int DisProgressForLTMS() const { return 0; }
    // Set to 1 when a shown progress starts in this session and to 0 when it ends.
    virtual void SetProgressTemp(int) {}
    // Light text mode: large files are not mapped whole.
    virtual bool TextLite() const { return false; }
    // Records a temporary file to be deleted when the session closes.
    virtual void RegisterTempFile(const std::wstring& path) = 0;
    // The handler of the session's window, which receives its worker completions; null without one.
    virtual wxEvtHandler* SessionEventHandler() const { return nullptr; }
    // Busy (1) or normal (0) cursor for the session's window; nothing without a window.
    virtual void SendCursorStateEvt(int) {}
    // Called as (0, 1, 1, 0) when a compared file is opened: stores the dates of the session's input
    // files; 0 when the session has no data, else 1. Without a window there is nothing to store.
    virtual int DateFilesOnRefresh(int /*bDirModes*/, int /*bOpen*/, int /*bRefresh*/, int /*bForceToUpdate*/)
    {
        return 0;
    }
    // Creates an empty temporary file ("VDX-" and six characters, in the temporary folder) and hands
    // back its name; with bStoreName it is recorded for deletion when the session closes.
    virtual bool CreateEmptyTempFile(std::wstring& fileName, int bStoreName);

    // Text compares. The session's ignore options, or null while the session has no details.
    virtual const stTMSIgnoreOptions* GetTMSIgnoreOptions() const { return nullptr; }
    // The 1-based line aligned by hand in pane 0 (left), 1 (central) or 2 (right); 0 or less when none.
    virtual int GetTextAligned(int /*pane*/) const { return 0; }
    // Column ranges: whether any are switched on, and whether they exclude a 0-based byte column.
    virtual int IsTextCompareIgnore() const { return 0; }
    virtual bool GetTextCompareIgnoreLite(int /*pos*/) const { return false; }
    // The same for every column at once, as a compare takes it.
    virtual stColumnsLeftOut GetColumnsLeftOut() const { return {}; }
    // The session's own pairing limit for changed blocks; negative when the session has none.
    virtual int GetDiffBlockSizeInFile() const { return -1; }
    // The configured part size, in characters, in which paired lines are measured; none where the session
    // reads no configuration (the engines then keep their own).
    virtual std::optional<int> GetDiffBlockSizeInLine() const { return std::nullopt; }
    // Changed lines are compared character by character at once instead of word by word first.
    virtual bool UseByteToByteForHighlighting() const { return false; }
    // Relation lines are shown (aligned rows are then drawn without placeholders).
    virtual bool RelationLinesMode() const { return false; }
    // Whether the session's file 1, 2 or 3 is set.
    virtual int IsFileNameSet(int /*file*/) const { return 0; }
    // Set while the session closes or swaps its results; line-table queries then answer nothing.
    virtual bool InCriticalSection() const { return false; }
    // Raised by line tables while they replace their rows or working copy; a flag, not a lock.
    virtual void SetCriticalSection(bool /*raised*/) {}
};

// Everything a line compare reads of the session, read now; defaults without a session.
stLineCompareOptions LineCompareOptionsOf(const SessionContext* session);

} // namespace vd
