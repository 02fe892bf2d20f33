// The page an empty compare pane shows, inviting the user to drop a file or folder on it.
#pragma once

#include <wx/string.h>

namespace korta_util {

// 1 and the page's URL (data folder, "DropHere/", the page, the language query) for a pane id of the
// compare mode; 0 for a mode or pane without one, or, with bCheckPath, when the page file is missing.
int GetDropHerePath(wxString& sURL, int nID, int iStartUpMode, bool bAddFilePrefix, bool bCheckPath);

} // namespace korta_util
