// The home folder, the program's per-user folder below it and the folders of the sibling products.
#include "foundation/files/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>
#include <wx/filename.h>
#include <wx/log.h>

#include "foundation/files/FileTests.h"
#include "foundation/paths/NativePath.h"

namespace korta_util {

namespace {

// HOME, or where it is unset, empty or relative the account's own home folder: a start without HOME (a service,
// `env -i`) would otherwise put the program's folders at the disk's root, and a relative one under whatever
// folder the program was started in, a different one at each start.
wxString HomeVariable()
{
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return NativeToPath(home);
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return NativeToPath(found->pw_dir);
    return wxString();
}

const wchar_t* ProductFolder(int iSpecialMode)
{
    switch (iSpecialMode) {
    case 1:
        return L".korta/hvx";
    case 2:
        return L".korta/pfx";
    case 3:
        return L".korta/mgx";
    default:
        return L".korta/vdx";
    }
}

// A missing folder is created with its parents; the outcome of that creation.
bool MakeFolderChain(const wxString& sFolder)
{
    wxLogNull quiet; // the caller decides what to tell the user
    return wxFileName::Mkdir(sFolder, 0777, wxPATH_MKDIR_FULL);
}

} // namespace

wxString PathBelowHome(const wxString& below)
{
    // wxFileName collapses the doubled separator a home of "/" or "/home/u/" leaves.
    wxFileName folder;
    folder.SetPath(HomeVariable() + "/" + below);
    return folder.GetPath(wxPATH_GET_VOLUME);
}

bool HasHomeFolder() { return !HomeVariable().empty(); }

wxString GetHomeDirectory(int iSpecialMode)
{
    if (iSpecialMode >= 0)
        return HasHomeFolder() ? PathBelowHome(ProductFolder(iSpecialMode)) : wxString();
    wxString home = HomeVariable();
    if (home.EndsWith("/"))
        home.RemoveLast();
    return home;
}

wxString GetVdxUserDirectoryPath(bool bAppendTrailingSlash)
{
    wxString path = PathBelowHome(".korta/vdx");
    if (bAppendTrailingSlash)
        path += "/";
    return path;
}

wxString GetCommonConfigDirectoryPath() { return PathBelowHome(".korta/common"); }

wxString ReplaceVDSysFile(const wxString& wsFileID) { return GetVdxUserDirectoryPath(true) + wsFileID; }

bool IsExistsVdxUserDirectory() { return PathExists(GetVdxUserDirectoryPath(false).wc_str()) != 0; }

bool vdxUserDirectoryIsEmpty()
{
    bool hasFiles = false, hasFolders = false;
    if (!VD_IsFolder(GetVdxUserDirectoryPath(false).wc_str(), &hasFiles, &hasFolders))
        return false;
    return !hasFiles && !hasFolders;
}

wxString GetCommandsXmlPath() { return GetVdxUserDirectoryPath(true) + "commands.xml"; }

wxString GetMenuConfigXmlPath() { return GetVdxUserDirectoryPath(true) + "MenuConfig.xml"; }

bool CreateVdxUserDirectory()
{
    bool result = false;
    const wxString base = PathBelowHome(".korta");
    if (!PathExists(base.wc_str()))
        result = MakeFolderChain(base);
    const wxString own = GetVdxUserDirectoryPath(false);
    if (!PathExists(own.wc_str()))
        result = MakeFolderChain(own);
    return result;
}

} // namespace korta_util
