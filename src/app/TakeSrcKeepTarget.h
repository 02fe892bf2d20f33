// Resolving a Git conflict file to one side without showing it: worker type 16 sets a windowless Git session
// up from a command line, has its compare job write the kept side over the conflicted file, and tells the Git
// conflicts pane which file it resolved.
#pragma once

#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/string.h>

#include "foundation/compare/GitModeBits.h"
#include "git/ResolvedGitFile.h"

// The block a starter hands the worker; the body frees it on every path.
struct stTakeSrcKeepTargetThreadData {
    stTakeSrcKeepTargetThreadData() = default;
    stTakeSrcKeepTargetThreadData(std::vector<wxString> commandLine, int iGitSpecialCompareMode, std::wstring wsGUID,
                                  bool tellPane);
    void CopySrcData(const stTakeSrcKeepTargetThreadData& other) { *this = other; }
    void ResetData() { *this = stTakeSrcKeepTargetThreadData(); }

    // The Git session's command line as the program's own arguments, one word each: never a text parsed again.
    std::vector<wxString> sCommandLine_;
    int iGitSpecialCompareMode_ = 0; // VD_GIT_PANE_KEEP_LOCAL or VD_GIT_PANE_KEEP_REMOTE
    std::wstring wsGUID_;
    // Whether the Git conflicts pane asked. The worker tells the main frame, which hands the file to the pane it
    // still has: the pane may be gone by the worker's end (the program closed meanwhile).
    bool bTellPane_ = false;
};

// The conflicts pane is told of the resolved file (the record's Git path 6) with a stResolvedGitFile, through the
// main frame.

// The body: 0 always; the pane hears of the file only when its kept side was written.
int TakeSrcKeepTargetThread(void* pThreadParams);
// Starts a worker of type 16 on the block, which it then owns; a request that keeps neither side starts none.
// False, with the block freed, when no worker runs.
bool StartTakeSrcKeepTarget(stTakeSrcKeepTargetThreadData* pData);
// Whether a started worker has not finished yet.
bool IsTakeSrcKeepTargetRunning();
