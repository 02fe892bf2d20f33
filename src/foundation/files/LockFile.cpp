// An advisory lock on a file, held for the life of the object.
#include "foundation/files/LockFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "foundation/paths/NativePath.h"

namespace {

struct flock WholeFileLock(short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however long the file grows
    lock.l_pid = ::getpid();
    return lock;
}

} // namespace

kortaLockFile::kortaLockFile(const wxString& sFile, bool bWait)
{
    const int fd = ::open(korta_util::PathToNative(sFile).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (bWait)
            return;
        throw "NoLock";
    }
    struct flock lock = WholeFileLock(F_WRLCK);
    int rc;
    do {
        rc = ::fcntl(fd, bWait ? F_SETLKW : F_SETLK, &lock);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        if (bWait)
            return;
        throw "NoLock";
    }
    fd_ = fd;
}

kortaLockFile::~kortaLockFile()
{
    if (fd_ < 0)
        return;
    struct flock lock = WholeFileLock(F_UNLCK);
    ::fcntl(fd_, F_SETLK, &lock);
    ::close(fd_);
}
