// The rights of the folders a folder copy made, given through a handle of the very folder made.
#include "folders/FolderOpRights.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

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

void MakeFoldersLike(const std::string& source, const std::string& target)
{
    const auto parent = [](const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
    };
    const auto name = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
    // Upwards from the file's own folder, as long as the target has none there.
    std::vector<std::pair<std::string, std::string>> missing;
    std::string from = parent(source), to = parent(target);
    struct stat st {};
    while (!to.empty() && ::lstat(to.c_str(), &st) != 0 && errno == ENOENT) {
        missing.emplace_back(from, to);
        from = parent(from);
        to = parent(to);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const auto& [sourceFolder, folder] = *it;
        mode_t mode = 0755;
        if (!sourceFolder.empty() && name(sourceFolder) == name(folder) && ::stat(sourceFolder.c_str(), &st) == 0 &&
            S_ISDIR(st.st_mode))
            mode = (st.st_mode & 01777) | S_IRWXU; // a shared folder's sticky bit keeps others' files theirs
        if (::mkdir(folder.c_str(), mode) != 0 && errno != EEXIST)
            return; // the copy below it names what failed
    }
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
