// The home folder, the program's per-user folder below it and the folders of the sibling products.
#pragma once

#include <wx/string.h>

namespace korta_util {

// $HOME/.korta/vdx in folder form (doubled separators collapsed, no trailing one); with
// bAppendTrailingSlash a "/" is appended.
wxString GetVdxUserDirectoryPath(bool bAppendTrailingSlash);
// $HOME/.korta/common: the settings shared with the sibling products.
wxString GetCommonConfigDirectoryPath();
// The folder `below` (such as ".korta/vdx") under the home folder, always absolute: a home at the disk's root,
// or none at all, puts it below the root, never below the working folder.
wxString PathBelowHome(const wxString& below);
// False only when neither HOME nor the account names a home folder; the disk's root is one.
bool HasHomeFolder();
// The per-user copy of a file the program ships: the per-user folder, "/" and the file's id.
wxString ReplaceVDSysFile(const wxString& wsFileID);
bool IsExistsVdxUserDirectory();
// The key mapping and the menu definition of the user: "commands.xml" and "MenuConfig.xml" in the per-user folder.
wxString GetCommandsXmlPath();
wxString GetMenuConfigXmlPath();
// False when the folder is missing; true when it holds nothing, hidden entries included.
bool vdxUserDirectoryIsEmpty();
// Creates $HOME/.korta and $HOME/.korta/vdx where missing; true when the last creation needed
// succeeded, false when one failed or nothing had to be made.
bool CreateVdxUserDirectory();
// $HOME without one trailing "/" ("" for a home at the root); with iSpecialMode 0 or more (and a home
// folder, the root included) the product's folder below it: 1 "/.korta/hvx", 2 "/.korta/pfx", 3 "/.korta/mgx", any other "/.korta/vdx".
wxString GetHomeDirectory(int iSpecialMode);

} // namespace korta_util
