// The program's one Git core: the user's Git options, the known repositories and the excluded folders live
// in it for the whole run. The application fills it at start-up and the main frame saves it when it closes;
// workers that only run git ready cores of their own (ReadyGit).
#pragma once

#include <string>

class CGitWrapper;

CGitWrapper& ProgramGit();

// The program as Git's diff and merge tool entries are to name it: the one on the search path, else the running
// executable (an empty name would make every tool run Git starts fail).
std::wstring ProgramToolPath();
