// The program's one Git core: the user's Git options, the known repositories and the excluded folders live
// in it for the whole run. The application fills it at start-up and the main frame saves it when it closes;
// workers that only run git ready cores of their own (ReadyGit).
#pragma once

#include <future>
#include <string>

#include <wx/string.h>

class CGitWrapper;

CGitWrapper& ProgramGit();

// While it lives, the start's look-up of the program on the search path, begun on a thread of its own (it runs
// other programs and waits for them, which the window thread need not do). Every part of the start that asks
// where the search path finds the program takes its one answer, so `which` runs once for them all.
class ProgramLookup {
public:
    ProgramLookup();
    ~ProgramLookup();
    ProgramLookup(const ProgramLookup&) = delete;
    ProgramLookup& operator=(const ProgramLookup&) = delete;
};

// Where the search path finds the program: the answer of the living look-up (waited for), else looked up here.
wxString ProgramOnSearchPath();
// The program as Git's diff and merge tool entries are to name it: the one on the search path, else the running
// executable (an empty name would make every tool run Git starts fail).
std::wstring ProgramToolPath();
