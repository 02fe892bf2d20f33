// The private temporary folder of one run of the program.
#include "config/RunFolder.h"

#include "foundation/paths/NativePath.h"
#include "foundation/files/TempFiles.h"

#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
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

// The folders made and not yet removed, with the process that made them: a forked child that ends through
// exit must not take its parent's folders with it.
struct HeldFolders {
    std::mutex lock;
    std::set<std::string> paths;
    pid_t owner = 0;
};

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
    for (const std::string& path : held.paths)
        RemoveTree(path);
    held.paths.clear();
}

void Hold(const std::string& path)
{
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(RemoveHeldAtExit); });
    HeldFolders& held = Held();
    std::lock_guard<std::mutex> guard(held.lock);
    if (held.owner != ::getpid()) {
        held.paths.clear();
        held.owner = ::getpid();
    }
    held.paths.insert(path);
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
        if (MakeOwnFolder(base + id)) {
            Hold(korta_util::PathToNative(base + id));
            return base + id;
        }
    }
    const wxString made = korta_util::GetUniqueTempFolder(base.wc_str(), L"vdx-", nullptr);
    id = made.empty() ? wxString() : made.AfterLast('/');
    if (!made.empty())
        Hold(korta_util::PathToNative(made));
    return made;
}

void RemovePrivateRunFolder(const wxString& folder)
{
    if (folder.empty())
        return;
    const std::string path = korta_util::PathToNative(folder);
    HeldFolders& held = Held();
    std::lock_guard<std::mutex> guard(held.lock);
    // Only a folder this process made and still holds: never a path that merely looks like one.
    if (held.owner == ::getpid() && held.paths.erase(path) != 0)
        RemoveTree(path);
}

} // namespace vdconfig
