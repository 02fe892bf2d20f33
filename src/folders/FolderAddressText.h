// The texts a folder pane's address bar shows and loads: the path shown in its combo, and the folder one level up.
#pragma once

#include <wx/string.h>

namespace vd {

// The path as a folder pane's combo shows it. A remote path, an existing folder and an existing archive file
// ("zip", "tar.gz", "tgz", "tar", "gz", "bz2", "rar", "jar", any case) lose their repeated "/"; another existing
// file stays as it is; a path under which nothing exists loses one trailing "/". Empty stays empty.
wxString FolderComboText(const wxString& sPath);

// Whether two texts name the same folder: compared as the combo shows them, without their trailing "/".
bool IsSameFolderText(const wxString& sFirst, const wxString& sSecond);

// The folder one level above the pane's text, with a trailing "/", or empty when there is none to load: the text
// has no parent, or (for a local path) the parent is not a readable folder. A remote parent is not looked at.
wxString ParentFolderText(const wxString& sPath);

} // namespace vd
