// The program's one Git core: the user's Git options, the known repositories and the excluded folders live
// in it for the whole run. The application fills it at start-up and the main frame saves it when it closes;
// workers that only run git ready cores of their own (ReadyGit).
#pragma once

#include <future>
#include <string>

#include <wx/string.h>

class CGitWrapper;

CGitWrapper& ProgramGit();

// Begins looking the program up on the search path, on a thread of its own: the look-up runs other programs and
// waits for them, which the window thread need not do.
std::future<wxString> BeginProgramLookup();
// The program as Git's diff and merge tool entries are to name it: the one the look-up found on the search path,
// else the running executable (an empty name would make every tool run Git starts fail). Looks up here when
// `lookup` was never begun.
std::wstring ProgramToolPath(std::future<wxString>& lookup);
