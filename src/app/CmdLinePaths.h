// Paths as the command line names them: made absolute, and told apart as text or not.
#pragma once

#include <vector>

#include <wx/string.h>

class CFileExtensions;

// The argument as an absolute path with "." and ".." collapsed against sWorkingFolder. "~" and "$VAR"
// stay as written: Git and scripts pass real names, and a folder may be called "$HOME". Remote
// addresses and the empty-file placeholder come back unchanged.
wxString MakeAbsoluteCmdPath(const wxString& sArg, const wxString& sWorkingFolder);
// Whether a named file compares as text. The extension list decides where it can (a document is a zip or a PDF
// by its bytes, yet opens as its converted text); where it cannot, or without a list, the file's head does. A
// name that does not exist, or a file that cannot be read, counts as text: the text compare tells the user why.
bool IsTextInput(const wxString& sPath, CFileExtensions* pExtensions);
// The files Git hands its diff and merge tools ("-gitdt L R B M", "-gitdttemp L R B M", "-gitm L R B M", "-gitc FILE",
// "-gitcng FILE", "-gitdiff FILE" or "--git-mode FILE") are often relative to the work tree's top: one whose name
// starts with "-" is written "./" and the name, the same file, so that the switch parser reads it as a file and not
// as switches. A word that is one of the switches (an option with its value after "=" too) stays one unless a file
// or folder of that name is there; in the command Git runs for its tools (four files, then -title1 VALUE -title2
// VALUE) all four are files. Nothing from a "--" on is touched.
void KeepGitToolFilesAsFiles(std::vector<wxString>& args);
