// How the store puts its INI files on disk without ever leaving a half-written or missing file.
#include "config/ConfigFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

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
    return std::string(path.fn_str());
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t NewFileMode(const std::string& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a folder that cannot be synced only loses that guarantee.
void SyncFolderOf(const std::string& target)
{
    const std::string folder = Native(wxFileName(wxString(target.c_str(), wxConvFile)).GetPath());
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool ReplaceFileContents(const wxString& path, const std::string& bytes)
{
    const std::string target = Native(path);
    std::vector<char> temp(target.begin(), target.end());
    const std::string suffix = ".tmp-XXXXXX";
    temp.insert(temp.end(), suffix.begin(), suffix.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        wxLogSysError("can't create a temporary file beside \"%s\"", path);
        return false;
    }
    const wxString tempPath(temp.data(), wxConvFile);
    const bool written = ::fchmod(fd, NewFileMode(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        wxLogSysError("can't write \"%s\"", tempPath);
        ::unlink(temp.data());
        return false;
    }
    if (BeforeReplaceHook())
        BeforeReplaceHook()(tempPath);
    if (::rename(temp.data(), target.c_str()) != 0) {
        wxLogSysError("can't replace \"%s\"", path);
        ::unlink(temp.data());
        return false;
    }
    SyncFolderOf(target);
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
    if (wxCopyFile(path, backup, true))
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

void SetBeforeReplaceHook(std::function<void(const wxString& tempPath)> hook)
{
    BeforeReplaceHook() = std::move(hook);
}

} // namespace vdconfig
