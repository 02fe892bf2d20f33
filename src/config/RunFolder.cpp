// The private temporary folder of one run of the program.
#include "config/RunFolder.h"

#include "foundation/paths/NativePath.h"
#include "foundation/files/TempFiles.h"

#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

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
        if (MakeOwnFolder(base + id))
            return base + id;
    }
    const wxString made = korta_util::GetUniqueTempFolder(base.wc_str(), L"vdx-", nullptr);
    id = made.empty() ? wxString() : made.AfterLast('/');
    return made;
}

} // namespace vdconfig
