// Opening files for reading and the system's reason when they do not open.
#include "foundation/files/OpenForReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <wx/intl.h>

#include "foundation/text/SystemError.h"

namespace korta_util {

int OpenForReading(const wxString& sPath, int& error)
{
    error = 0;
    const int fd = ::open(sPath.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = sPath.empty() ? ENOENT : errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (S_ISDIR(st.st_mode))
        error = EISDIR;
    if (error != 0) {
        ::close(fd);
        return -1;
    }
    // Reads that follow wait for their data as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int OpenRegularFile(const std::string& sNative)
{
    // Some devices act on being opened (a tape rewinds): what is not a plain file is not opened at all. The
    // check after the open covers a name replaced in between.
    struct stat before {};
    if (::stat(sNative.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        errno = S_ISDIR(before.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    struct stat st {};
    const int fd = OpenListedRegularFile(sNative, st);
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int OpenListedRegularFile(const std::string& sNative, struct stat& st)
{
    const int fd = ::open(sNative.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    const bool seen = ::fstat(fd, &st) == 0;
    if (!seen || !S_ISREG(st.st_mode)) {
        const int error = !seen ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

wxString NotARegularFile() { return _("not a regular file"); }

wxString WhyUnreadable(const wxString& sPath)
{
    const int fd = OpenRegularFile(std::string(sPath.fn_str()));
    if (fd >= 0) {
        ::close(fd);
        return wxString();
    }
    const int error = errno;
    return error == EINVAL ? NotARegularFile() : SystemErrorText(error);
}

} // namespace korta_util
