// Temporary files of the program: the start-up sweep that spares running instances, and deletion without a shell.
#pragma once

#include <wx/string.h>

namespace vd {
class AppServices;
}

// Held for the life of an instance: a shared lock on a per-user lock file that tells later instances
// this one still runs. On taking it, it learns whether any other instance was running.
class RunningInstanceMark {
public:
    explicit RunningInstanceMark(const wxString& sLockFile);
    ~RunningInstanceMark();
    RunningInstanceMark(const RunningInstanceMark&) = delete;
    RunningInstanceMark& operator=(const RunningInstanceMark&) = delete;

    // True when no other instance held the mark when this one took it (and the lock file could be used).
    bool WasAlone() const { return m_bAlone; }

private:
    int m_fd = -1;
    bool m_bAlone = false;
};

// Removes leftover "VDX-*" files directly in the folder, but only when no other instance runs
// (bAlone), since those files may be theirs. HTML files are removed only on the first sweep of a run
// (bAppInit, cleared once a sweep found files). The result of the last removal; false when none.
bool ClearTempFiles(const wxString& sTempFolder, bool bAlone, bool& bAppInit);
// Removes a folder and everything in it, never through a shell and never following links; true.
bool VDDeleteFolder(const wxString& sFolder);
// Deletes the paths queued for deletion by a session (by every session for a negative id): files, and
// folders with what they hold. A path that could not be removed stays queued for its session; a negative id
// empties the queue all the same. At exit this removes what no closing session took.
void VDDeleteAllFilesToDelete(vd::AppServices& app, int iSessionId);
// Creates or truncates a file to 0 bytes (0666 before the creation mask); false when it cannot.
bool CreateEmptyFile(const wxString& sName);
// Where an archive is moved before it is rewritten: "<name>.Bak.<ext>" beside it, or in sBackupFolder
// when one is configured. Double extensions of compressed tar archives are kept whole.
wxString ArchiveBackupName(const wxString& sArchivePath, const wxString& sBackupFolder);
// Deletes the archive (bDelete), or moves it to sBackUpPath: a copy that never replaces a file there, with the
// archive's permission bits, then the archive removed. True when done or when no archive is named; a copy that
// fails leaves the archive where it was.
bool MoveArchive(bool bDelete, const wxString& sArchivePath, const wxString& sBackUpPath);
// Moves an archive aside before it is rewritten, to its backup name (a file of that name is deleted first).
// sZipBackUp receives the backup path, emptied when the move failed; the flag tells whether a backup exists.
bool CreateZipBackUp(const wxString& sZipPath, const wxString& sBackupFolder, wxString& sZipBackUp,
                     bool& bIsArchiveBkUpCreated);
