// The program's one Git core: the user's Git options, the known repositories and the excluded folders live
// in it for the whole run. The application fills it at start-up and the main frame saves it when it closes;
// workers that only run git ready cores of their own (ReadyGit).
#pragma once

class CGitWrapper;

CGitWrapper& ProgramGit();
