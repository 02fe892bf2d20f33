// The private temporary folder of one run of the program.
#include "config/RunFolder.h"

#include "foundation/paths/NativePath.h"
#include "foundation/files/TempFiles.h"

#include <wx/filename.h>

#include <dirent.h>
#include <pthread.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace vdconfig {

namespace {

// Names tried from the id source before falling back to a numbered name; a clash twice in a row is
// already practically impossible for UUIDs.
constexpr int kMaxIdAttempts = 8;

bool UsableFolder(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), R_OK | W_OK | X_OK) == 0;
}

// mkdir fails when anything already exists there, so the folder is ours alone.
bool MakeOwnFolder(const wxString& folder)
{
    const std::string path = korta_util::PathToNative(folder);
    if (::mkdir(path.c_str(), 0700) != 0)
        return false;
    if (UsableFolder(path))
        return true;
    ::rmdir(path.c_str());
    return false;
}

// The folders made and not yet removed, each with the open owner mark whose lock says the folder is in use, and the
// process that made them: a forked child that ends through exit must not take its parent's folders with it.
struct HeldFolders {
    std::mutex lock;
    std::map<std::string, int> paths;
    pid_t owner = 0;
};

// Marks a folder as this process's run folder: a file only the folder's maker creates, locked for as long as the
// process lives. The kernel drops the lock however the process ends, so a folder whose mark can be locked by
// someone else has lost its owner. Answers the mark's descriptor, -1 when it could not be made.
int PlaceOwnerMark(const std::string& folder)
{
    // Locked under another name first: a sweep of another instance must never see the mark unlocked.
    const std::string unlocked = folder + "/" + kRunFolderMark + ".new";
    const std::string mark = folder + "/" + kRunFolderMark;
    const int fd = ::open(unlocked.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(unlocked.c_str(), mark.c_str()) != 0) {
        ::close(fd);
        return -1;
    }
    // For people looking at the folder; the lock, not the number, decides.
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, pid.data(), pid.size());
    return fd;
}

// Never destroyed, so that the exit handler finds it whatever order the statics go in.
HeldFolders& Held()
{
    static HeldFolders* held = new HeldFolders;
    return *held;
}

void RemoveTree(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void RemoveHeldAtExit()
{
    HeldFolders& held = Held();
    std::lock_guard<std::mutex> guard(held.lock);
    if (held.owner != ::getpid())
        return;
    for (const auto& [path, fd] : held.paths) {
        RemoveTree(path);
        ::close(fd);
    }
    held.paths.clear();
}

void Hold(const std::string& path, int markFd)
{
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(RemoveHeldAtExit); });
    HeldFolders& held = Held();
    std::lock_guard<std::mutex> guard(held.lock);
    if (held.owner != ::getpid()) {
        // The parent's marks stay open in a forked child until it ends or starts a program: its folders are still
        // in use.
        held.paths.clear();
        held.owner = ::getpid();
    }
    held.paths[path] = markFd;
}

// Marks a folder just made as ours and holds the mark; false (the folder removed) when the mark cannot be placed.
bool MarkAndHold(const wxString& folder)
{
    const std::string path = korta_util::PathToNative(folder);
    const int fd = PlaceOwnerMark(path);
    if (fd < 0) {
        RemoveTree(path);
        return false;
    }
    Hold(path, fd);
    return true;
}

// Makes the folder at path and marks it as ours; false (nothing left behind) when either fails.
bool MakeMarkedFolder(const wxString& folder) { return MakeOwnFolder(folder) && MarkAndHold(folder); }

// True when the entry name of root is a run folder of this user whose owner process has ended. Nothing is
// followed: the folder must be a real folder of ours, its mark a real file of ours, and the mark's lock free.
bool IsAbandonedRunFolder(int rootFd, const char* name)
{
    const int dirFd = ::openat(rootFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    struct stat st {};
    bool abandoned = false;
    if (::fstat(dirFd, &st) == 0 && st.st_uid == ::geteuid()) {
        const int markFd = ::openat(dirFd, kRunFolderMark, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat mark {};
        if (markFd >= 0 && ::fstat(markFd, &mark) == 0 && S_ISREG(mark.st_mode) && mark.st_uid == ::geteuid())
            abandoned = ::flock(markFd, LOCK_EX | LOCK_NB) == 0;
        if (markFd >= 0)
            ::close(markFd);
    }
    ::close(dirFd);
    return abandoned;
}

} // namespace

wxString CreatePrivateRunFolder(const wxString& tempRoot, const std::function<wxString()>& newId, wxString& id)
{
    id.clear();
    // The temporary root is the system's: never made here, only used.
    if (tempRoot.empty() || !wxFileName::DirExists(tempRoot))
        return {};
    const wxString base = tempRoot.EndsWith("/") ? tempRoot : tempRoot + "/";
    for (int attempt = 0; attempt < kMaxIdAttempts; ++attempt) {
        id = newId ? newId() : wxString();
        if (id.empty() || id.Contains("/") || id == "." || id == "..")
            break;
        if (MakeMarkedFolder(base + id))
            return base + id;
    }
    const wxString made = korta_util::GetUniqueTempFolder(base.wc_str(), L"vdx-", nullptr);
    if (!made.empty() && MarkAndHold(made)) {
        id = made.AfterLast('/');
        return made;
    }
    id.clear();
    return {};
}

void RemovePrivateRunFolder(const wxString& folder)
{
    if (folder.empty())
        return;
    const std::string path = korta_util::PathToNative(folder);
    HeldFolders& held = Held();
    std::lock_guard<std::mutex> guard(held.lock);
    // Only a folder this process made and still holds: never a path that merely looks like one.
    if (held.owner != ::getpid())
        return;
    const auto found = held.paths.find(path);
    if (found == held.paths.end())
        return;
    RemoveTree(path);
    ::close(found->second);
    held.paths.erase(found);
}

int RemoveAbandonedRunFolders(const wxString& tempRoot)
{
    if (tempRoot.empty())
        return 0;
    const std::string root = korta_util::PathToNative(tempRoot);
    const int rootFd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return 0;
    DIR* dir = ::fdopendir(::dup(rootFd));
    int removed = 0;
    while (dir) {
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !IsAbandonedRunFolder(rootFd, name.c_str()))
            continue;
        RemoveTree(root + "/" + name);
        ++removed;
    }
    if (dir)
        ::closedir(dir);
    ::close(rootFd);
    return removed;
}

AbandonedRunFolderSweep::AbandonedRunFolderSweep(const wxString& tempRoot)
    : m_removed(std::async(std::launch::async, [root = wxString(tempRoot.wc_str())] {
          pthread_setname_np(pthread_self(), "run-sweep");
          return RemoveAbandonedRunFolders(root);
      }))
{
}

int AbandonedRunFolderSweep::Wait() { return m_removed.valid() ? m_removed.get() : 0; }

} // namespace vdconfig
