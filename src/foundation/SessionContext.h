// What engine code needs of the compare session it works for, without depending on its window.
#pragma once

#include <string>

namespace vd {

// The session frame implements this; tests and headless runs use BasicSessionContext.
class SessionContext {
public:
    virtual ~SessionContext() = default;

    // Compare mode (1 folder ... 9 Git), or -1 while the session has no data.
    virtual int GetCompareMode() const = 0;
    // The session record's id, 0 when there is none.
    virtual int GetSessionId() const = 0;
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
};

} // namespace vd
