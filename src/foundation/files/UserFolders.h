// The home folder, the program's per-user folder below it and the folders of the sibling products.
#pragma once

#include <wx/string.h>

namespace korta_util {

// $HOME/.korta/vdx in folder form (doubled separators collapsed, no trailing one); with
// bAppendTrailingSlash a "/" is appended.
wxString GetVdxUserDirectoryPath(bool bAppendTrailingSlash);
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
// $HOME without one trailing "/"; with iSpecialMode 0 or more (and a home folder) the product's
// folder below it: 1 "/.korta/hvx", 2 "/.korta/pfx", 3 "/.korta/mgx", any other "/.korta/vdx".
wxString GetHomeDirectory(int iSpecialMode);

} // namespace korta_util
