// Paths as the command line names them: made absolute, and told apart as text or not.
#pragma once

#include <wx/string.h>

// The argument as an absolute path with "." and ".." collapsed against sWorkingFolder. "~" and "$VAR"
// stay as written: Git and scripts pass real names, and a folder may be called "$HOME". Remote
// addresses and the empty-file placeholder come back unchanged.
wxString MakeAbsoluteCmdPath(const wxString& sArg, const wxString& sWorkingFolder);
// Whether an existing file reads as text: a Unicode byte-order mark, or no zero bytes in its head.
bool IsTextFileForCmdLine(const wxString& sPath);
