// The worker's run of a folder merge, delete or synchronisation, which ends as failed, naming why, when it throws.
#pragma once

#include <string>

#include <wx/string.h>

class CDirMergeD3M;

namespace vd {

enum class FolderOpKind { Merge, Synchronise, Delete };

struct FolderOpOutcome {
    int result = 0;   // the run's own answer; 0 for one that threw
    int bUpdated = 1; // the rows were brought up to date while it went
    // What the run threw ("std::bad_alloc: ..."), told to the user once; empty when it ended by itself.
    std::wstring failure;
};

// Runs `run` on the calling worker; a synchronisation writes its summary into sSyncSummary.
FolderOpOutcome RunFolderOp(CDirMergeD3M& run, FolderOpKind kind, wxString& sSyncSummary);

// The user's text for a run that threw.
wxString FolderOpFailureText(const std::wstring& failure);

} // namespace vd
