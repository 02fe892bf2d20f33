// How the store puts its INI files on disk without ever leaving a half-written or missing file.
#include "config/ConfigFile.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/WholeFile.h"
#include "foundation/paths/NativePath.h"

#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vdconfig {

namespace {

// Backup names tried before the last one is reused; more stale backups than this is someone else's mess.
constexpr int kMaxBackupNames = 100;

std::function<void(const wxString&)>& BeforeReplaceHook()
{
    static std::function<void(const wxString&)> hook;
    return hook;
}

std::string Native(const wxString& path)
{
    return korta_util::PathToNative(path);
}

} // namespace

bool ReplaceFileContents(const wxString& path, const std::string& bytes, int& error)
{
    error = 0;
    // One byte more than the new text is read, so a longer file never compares equal.
    std::string held;
    if (korta_util::ReadFileBytes(path, held, bytes.size() + 1) && held == bytes)
        return true;
    // A configuration file kept as a link (a shared dotfiles folder) is rewritten where the link points.
    korta_util::AtomicFile out(path, true);
    // The read above leaves its own error behind when the file is missing.
    errno = 0;
    if (!out.Open() || !out.Write(bytes.data(), bytes.size())) {
        error = errno ? errno : EIO;
        return false;
    }
    if (BeforeReplaceHook())
        BeforeReplaceHook()(path);
    errno = 0;
    if (!out.Commit(-1, false)) {
        error = errno ? errno : EIO;
        return false;
    }
    return true;
}

wxString KeepBackupOf(const wxString& path)
{
    struct stat st {};
    if (::stat(Native(path).c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0))
        return {};
    wxString backup;
    for (int i = 1; i <= kMaxBackupNames; ++i) {
        backup = path + ".bak" + (i == 1 ? wxString() : wxString::Format("%d", i));
        struct stat other {};
        if (::lstat(Native(backup).c_str(), &other) != 0)
            break;
    }
    if (::rename(Native(path).c_str(), Native(backup).c_str()) == 0)
        return backup;
    // A backup keeps the file's permissions: a private configuration stays private.
    if (korta_util::CopyFileTo(path.wc_str(), backup.wc_str(), true))
        return backup;
    wxLogSysError("can't keep a backup copy of \"%s\"", path);
    return {};
}

bool CreateEmptyFile(const wxString& path)
{
    const int fd = ::open(Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void SetBeforeReplaceHook(std::function<void(const wxString& target)> hook)
{
    BeforeReplaceHook() = std::move(hook);
}

} // namespace vdconfig
