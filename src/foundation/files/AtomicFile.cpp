// A file written beside its target and put in its place by one rename, so readers never see half of it.
#include "foundation/files/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/FdWrite.h"
#include "foundation/files/ProcessUmask.h"
#include "foundation/paths/NativePath.h"

namespace korta_util {

std::string NativeFolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NativeNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string HiddenPatternBeside(const std::string& target, const std::string& tail, std::size_t longestName)
{
    const std::size_t room = longestName > 1 + tail.size() ? longestName - 1 - tail.size() : 1;
    return NativeFolderOf(target) + "/." + NativeNameOf(target).substr(0, room) + tail;
}

std::string HiddenPatternBeside(const std::string& target, const std::string& tail)
{
    // Some file systems hold shorter names than the system's limit; where the folder cannot be asked (or sets
    // no limit), the system's limit it is.
    const long limit = ::pathconf(NativeFolderOf(target).c_str(), _PC_NAME_MAX);
    return HiddenPatternBeside(target, tail, limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX);
}

AtomicFile::AtomicFile(const wxString& sTarget, bool bFollowLink) : target_(PathToNative(sTarget))
{
    struct stat st {};
    if (bFollowLink && ::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(target_.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
    }
}

AtomicFile::~AtomicFile()
{
    // Discarding a failed write keeps the error that failed it, for the caller to tell.
    const int error = errno;
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !temp_.empty())
        ::unlink(temp_.c_str());
    errno = error;
}

bool AtomicFile::Open()
{
    if (target_.empty() || fd_ >= 0) {
        errno = EINVAL;
        return false;
    }
    // Only a regular file can be replaced by another: a device, pipe or folder must stay what it is.
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    std::string pattern = HiddenPatternBeside(target_, ".XXXXXX");
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    fd_ = fd;
    temp_ = pattern;
    return true;
}

bool AtomicFile::Write(const void* pData, std::size_t nSize)
{
    return fd_ >= 0 && WriteAllToFd(fd_, pData, nSize);
}

bool AtomicFile::Commit(int mode, bool bNoReplace)
{
    if (fd_ < 0)
        return false;
    if (mode < 0) {
        struct stat st {};
        mode = ::stat(target_.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777)
                                                 : static_cast<int>(0666 & ~vd::ProcessUmask());
    }
    const bool written = ::fchmod(fd_, static_cast<mode_t>(mode)) == 0 && ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!written || !closed)
        return false;
    int renamed = bNoReplace ? ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE)
                             : ::rename(temp_.c_str(), target_.c_str());
    if (renamed != 0 && bNoReplace && errno == EINVAL) {
        // A file system without the no-replace rename: a hard link fails just the same on an existing name.
        renamed = ::link(temp_.c_str(), target_.c_str());
        if (renamed == 0)
            ::unlink(temp_.c_str());
    }
    if (renamed != 0)
        return false;
    committed_ = true;
    return true;
}

} // namespace korta_util
