// The faked branch file tree: folders and empty files created below one root, never outside it.
#include "git/FakedFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"

namespace korta_util {

namespace {

// A real folder (a link to one does not count: it could lead anywhere).
bool IsRealFolder(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeEmptyFile(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || ::unlink(path.c_str()) != 0)
            return false; // a folder, link or device of that name stays as it is
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

int CFakedFileSystem::AddFile(const wxString& sRelativePath)
{
    if (sRelativePath.empty() || m_sMainPath.empty() || !IsSafeRelativeName(sRelativePath))
        return 0;
    return ParsePath(sRelativePath, "");
}

int CFakedFileSystem::ParsePath(const wxString& sCurrentPath, const wxString& sRelativePath)
{
    const wxString relative = sRelativePath.empty() ? sRelativePath : AddRemoveSlashes(sRelativePath, 1, 0);
    const int slash = sCurrentPath.Find('/');
    if (slash == wxNOT_FOUND) {
        const wxString target = m_sMainPath + relative + sCurrentPath;
        if (sCurrentPath.empty() || !IsSafeRelativeName(sCurrentPath) || !IsPathUnder(m_sMainPath, target))
            return 0;
        return MakeEmptyFile(PathToNative(target)) ? 1 : 0;
    }
    if (slash == static_cast<int>(sCurrentPath.length()) - 1)
        return 1;
    const wxString component = sCurrentPath.Left(slash);
    const wxString folder = m_sMainPath + relative + component;
    if (component.empty() || !IsSafeRelativeName(component) || !IsPathUnder(m_sMainPath, folder))
        return 0;
    const std::string native = PathToNative(folder);
    if (!IsRealFolder(native) && (::mkdir(native.c_str(), 0777) != 0 || !IsRealFolder(native)))
        return 0;
    return ParsePath(sCurrentPath.Mid(slash + 1), relative + component);
}

} // namespace korta_util
