// The rights of the folders a folder copy made, given through a handle of the very folder made.
#include "folders/FolderOpRights.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <wx/intl.h>

#include "foundation/text/SystemError.h"

namespace vd::folderop {

namespace {

// The folder itself, never what a link in its place leads to.
int OpenOwnFolder(const std::string& folder)
{
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

bool NoteMadeFolder(const std::string& folder, mode_t sourceMode, vdMadeFolder& out)
{
    const int fd = OpenOwnFolder(folder);
    if (fd < 0)
        return false;
    struct stat made {};
    const bool known = ::fstat(fd, &made) == 0;
    ::close(fd);
    if (!known)
        return false;
    const mode_t now = made.st_mode & 07777;
    const mode_t mode = (now & sourceMode & 07777) | (now & S_ISGID);
    if (mode == now)
        return false;
    out = {folder, mode, made.st_dev, made.st_ino};
    return true;
}

bool GiveMadeFolderRights(const vdMadeFolder& made, wxString& reason)
{
    const int fd = OpenOwnFolder(made.folder);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        reason = ::lstat(made.folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? _("a link took its place")
                                                                               : korta_util::SystemErrorText(err);
        return false;
    }
    struct stat now {};
    bool given = false;
    if (::fstat(fd, &now) != 0)
        reason = korta_util::SystemErrorText(errno);
    else if (now.st_dev != made.dev || now.st_ino != made.ino)
        reason = _("another folder took its place");
    else if (::fchmod(fd, made.mode) != 0)
        reason = korta_util::SystemErrorText(errno);
    else
        given = true;
    ::close(fd);
    return given;
}

} // namespace vd::folderop
