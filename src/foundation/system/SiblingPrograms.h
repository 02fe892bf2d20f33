// Full paths of outside programs through `which`, and whether the sibling products are installed.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "foundation/text/StringList.h"

namespace korta_util {

// The full path of a program: the first line `which` prints for it (run from PATH, then from its
// fixed place). With a list, every printed path at which a file exists is added once, and the
// result is the list's first entry.
wxString VD_Which(const wxString& file, CStringListW* pFoundPathsList);
// The `which` executable from its fixed places, or empty.
wxString VD_GetWhich();
// The first entry that names an existing file, or empty.
wxString VD_FindFileInArray(const wxArrayString& files);
// The folder of `git` (whatever name is asked: callers want git's folder); with a list, the folder of
// every git found.
wxString FindExePath(const wxString& sExeName, int bPathOnly, wxArrayString* pFoundPathsList);
// The program's own executable as `which` finds "vdx" (not its folder); withSep appends "/", otherwise
// one trailing "/" goes.
wxString GetAppPath(bool withSep, bool bRemoveName);
wxString GetThrdPartyAppPath(wxString wsAppName, bool bRar);
bool IsHarvikAvaliable(wxString& exePathOut);
// Found by `which`, or the launcher inside the shared data folder.
bool IsVeldaneAvaliable(wxString& exePathOut);
// The same when where `which` finds the program is known already (empty: nowhere).
bool IsVeldaneAvaliable(wxString& exePathOut, const wxString& onSearchPath);
bool IsCorvathAvaliable(wxString& exePathOut);
bool IsMossgardAvaliable(wxString& exePathOut);

} // namespace korta_util
