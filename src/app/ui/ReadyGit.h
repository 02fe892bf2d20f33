// A Git core readied from the settings for one task of the main frame.
#pragma once

#include <string>

class CGitWrapper;

// Readies a Git core with git's folder as the settings have it now (they may change while the program runs) and
// sees that git runs; false with the reason (when asked for) when it does not. A fresh core each time: no status
// cached from an earlier run can name the file's repository wrongly. A read-only query (`bQueryOnly`) runs with
// Git integration off too: git may start the program as its tool without it.
bool ReadyGit(CGitWrapper& git, std::wstring* pReason, bool bQueryOnly = false);
