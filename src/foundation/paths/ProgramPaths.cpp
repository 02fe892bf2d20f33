// The program's temporary and shared data folders, with a private built-in temporary folder, and its own folder.
#include "foundation/paths/ProgramPaths.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

#include "foundation/paths/NativePath.h"

namespace vd {

namespace {

std::atomic<ProgramPaths*> g_paths{nullptr};
ProgramPaths g_builtIn;

// The folder <prefix>/top/sub for a program in <prefix>/<its folder>; not IsOk() when the program's folder is
// unknown.
wxFileName BesideProgram(const wxString& top, const wxString& sub)
{
    const wxString bin = korta::GetAppPath(false);
    if (bin.empty())
        return wxFileName();
    wxFileName folder = wxFileName::DirName(bin);
    folder.RemoveLastDir();
    folder.AppendDir(top);
    folder.AppendDir(sub);
    return folder;
}

// One private folder per user in the system's temporary folder; when the fixed name is taken by
// something that is not ours, a fresh random one is made instead.
wxString BuiltInTempFolder()
{
    static std::once_flag once;
    static wxString folder;
    std::call_once(once, [] {
        const wxString system = wxFileName::GetTempDir();
        const wxString fixed = system + wxString::Format("/vdx-%lu", static_cast<unsigned long>(::geteuid()));
        if (EnsurePrivateFolder(fixed)) {
            folder = fixed;
            return;
        }
        std::string pattern = korta_util::PathToNative(fixed) + "-XXXXXX";
        if (::mkdtemp(pattern.data()))
            folder = korta_util::NativeToPath(pattern);
    });
    return folder;
}

} // namespace

wxString ProgramPaths::TempPath(bool withSep) const { return FolderWithSep(BuiltInTempFolder(), withSep); }

wxString ProgramPaths::SharePath(bool withSep) const
{
    // Installed layout: <prefix>/bin/vdx and <prefix>/share/veldane.
    const wxFileName share = BesideProgram("share", "veldane");
    return share.IsOk() ? FolderWithSep(share.GetPath(), withSep) : wxString();
}

ProgramPaths& GetProgramPaths()
{
    ProgramPaths* p = g_paths.load();
    return p ? *p : g_builtIn;
}

void InstallProgramPaths(ProgramPaths* paths) { g_paths.store(paths); }

wxString FolderWithSep(const wxString& folder, bool withSep)
{
    if (!withSep || folder.empty())
        return folder;
    return folder + "/";
}

bool EnsurePrivateFolder(const wxString& sFolder)
{
    const std::string native = korta_util::PathToNative(sFolder);
    if (native.empty())
        return false;
    if (::mkdir(native.c_str(), 0700) == 0)
        return true;
    struct stat st {};
    if (::lstat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.c_str(), 0700) != 0)
        return false;
    return true;
}

wxString ModulePath(const wxString& fileName)
{
    wxFileName path = BesideProgram("lib", "vdx");
    if (!path.IsOk())
        return wxString();
    path.SetFullName(fileName);
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return path.GetFullPath();
}

} // namespace vd

namespace korta {

namespace {

// The link target is read into a buffer of this size; a longer target comes back cut.
constexpr std::size_t kExeLinkBuffer = 4096;

} // namespace

wxString GetAppPath(bool withSep)
{
    char buffer[kExeLinkBuffer + 1] = {0};
    const ssize_t n = ::readlink("/proc/self/exe", buffer, kExeLinkBuffer);
    if (n < 0)
        return wxString();
    const wxString exe = korta_util::NativeToPath(std::string(buffer, static_cast<std::size_t>(n)));
    wxFileName fn(exe);
    return withSep ? fn.GetPathWithSep() : fn.GetPath();
}

} // namespace korta
