// Starting other programs on found files: the editors they open in, and the launch itself.
#pragma once

#include <wx/string.h>

class wxProcess;

// Editors a found file opens in when the desktop knows no program for it, in the order tried.
inline const char* const kFoundFileEditors[] = {"hvx", "gedit", "kedit", "KWrite"};

// Whether the program lies in /usr/bin or /usr/local/bin.
bool FoundFileProgramInstalled(const wxString& name);
// Starts the program with the path as its one argument, never through a shell; process, when given, hears
// of its end.
bool LaunchOnFoundFile(const wxString& program, const wxString& path, wxProcess* process = nullptr);
