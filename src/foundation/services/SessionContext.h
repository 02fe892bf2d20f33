// What engine code needs of the compare session it works for, without depending on its window.
#pragma once

#include <optional>
#include <string>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/CompareSettings.h"
#include "foundation/services/EngineServices.h"

class wxEvtHandler;

namespace vd {

// The session frame implements this, and tests with their own; a compare without a window gives the engines
// none (no progress, no stop) and its settings as FixedCompareSettings.
class SessionContext : public CompareSettings, public ScratchFileMaker, public StopSignal {
public:
    // The session record's id, 0 when there is none.
    virtual int GetSessionId() const = 0;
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
    // Records a temporary file to be deleted when the session closes.
    virtual void RegisterTempFile(const std::wstring& path) = 0;
    // The handler of the session's window, which receives its worker completions; null without one.
    virtual wxEvtHandler* SessionEventHandler() const { return nullptr; }
    // The session's compare worker ended by an exception (why names it): the compare ends as a failed one, told to
    // the user by its completion; called on the worker, before the completion is posted.
    virtual void CompareWorkerFailed(const std::wstring& /*why*/) {}
    // Busy (1) or normal (0) cursor for the session's window; nothing without a window.
    virtual void SendCursorStateEvt(int) {}
    // With bOpen set, stores the dates of all the session's input files; 0 when the session has no data,
    // else 1. Without a window there is nothing to store.
    virtual int DateFilesOnRefresh(int /*bDirModes*/, int /*bOpen*/, int /*bRefresh*/, int /*bForceToUpdate*/)
    {
        return 0;
    }
    // Whether the session may write over the file at path: false when another program changed that input since
    // the session read it and the user did not choose to write over it. Without a session nothing was read.
    virtual bool MayWriteOverInput(const std::wstring& /*path*/) { return true; }
    // The session read or wrote the file at path itself: when it is an input's, its time now is the one a later
    // check compares with, and a save question about it left unanswered is settled. Other inputs keep theirs.
    virtual void RecordInputTime(const std::wstring& /*path*/) {}
    // A command that may write several inputs runs between these two (SaveCommand holds them; commands nest): an
    // input read again in place of one of its writes is not written by a later one, and the compare after the
    // reload starts once the outermost command is over, not inside a later question of the same command.
    virtual void BeginSaveCommand() {}
    virtual void EndSaveCommand() {}
    // Makes the backup of a file about to be overwritten, as the application's backup settings say: 1 done
    // or not wanted, 0 failed (the user was told). A saver stops on 0, so the file keeps its old bytes.
    // Without a session there are no backup settings, and so no backup is wanted.
    virtual int CreateBackUp(const wchar_t* /*path*/) { return 1; }
    // Creates an empty temporary file ("VDX-" and six characters, in the temporary folder) and hands
    // back its name; with bStoreName it is recorded for deletion when the session closes.
    virtual bool CreateEmptyTempFile(std::wstring& fileName, int bStoreName);

    // Scratch files are the session's temporary files that the engine deletes itself.
    bool MakeScratchFile(std::wstring& fileName) final { return CreateEmptyTempFile(fileName, 0); }
    int StopState() const final { return SessionAbortState(); }
};

// Holds a session's save command open for as long as it lives; without a session there is nothing to hold.
class SaveCommand {
public:
    explicit SaveCommand(SessionContext* session) : m_session(session)
    {
        if (m_session)
            m_session->BeginSaveCommand();
    }
    ~SaveCommand()
    {
        if (m_session)
            m_session->EndSaveCommand();
    }
    SaveCommand(const SaveCommand&) = delete;
    SaveCommand& operator=(const SaveCommand&) = delete;

private:
    SessionContext* m_session;
};

// Progress records start from the session's id and abort state; work without a session (null) shows none and is
// stopped by nothing of a session's.
inline int ProgressIdOf(const SessionContext* session) { return session ? session->GetSessionId() : -1; }
inline int AbortStateOf(const SessionContext* session) { return session ? session->SessionAbortState() : 0; }
inline bool ProgressForbidden(const SessionContext* session) { return !session || session->ForbidAnyProgresses(); }
// Whether the engines' long steps show their progress in the session.
inline bool EngineProgressShown(const SessionContext* session) { return session && !session->DisProgressForLTMS(); }

// An empty temporary file as CreateEmptyTempFile makes one, recorded nowhere: the caller deletes it.
bool MakeEmptyTempFile(std::wstring& fileName);

} // namespace vd
