// An advisory lock on a file, held for the life of the object.
#pragma once

#include <wx/string.h>

// Takes an exclusive record lock on the whole file (created 0644 when missing). Without waiting, a lock
// held by another process throws the C string "NoLock"; so does an open failure. Waiting, it blocks until
// granted, or holds nothing when the file cannot be opened.
class kortaLockFile {
public:
    kortaLockFile(const wxString& sFile, bool bWait);
    ~kortaLockFile();
    kortaLockFile(const kortaLockFile&) = delete;
    kortaLockFile& operator=(const kortaLockFile&) = delete;

    // True while the lock is held.
    bool IsLocked() const { return fd_ >= 0; }

    int fd_ = -1;
};
