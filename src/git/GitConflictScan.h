// The conflicts pane's scan: a walk of a folder tree that reports every file Git holds in a merge conflict.
#pragma once

#include <set>
#include <string>
#include <utility>

#include <sys/types.h>

class CGitScanTarget;
class CGitWrapper;

// The worker kind of the conflict scan in the generic thread table.
inline constexpr int kSearchConflictsThread = 12;

namespace vdgit {

// Scan flag: the path may name a file, whose folder is scanned and which is opened and selected.
inline constexpr int kConflictScanFileGiven = 0x1;

// Kind 12: the scan of one folder (a heap stGitSearchThreadParams, freed here).
int StartSearchConflictsThreads(void* pParams);

// The walk below one folder; the number of conflicts reported so far. The first call clears the target's
// list and reports the end of the scan unless it was stopped; folders reached again through a link are
// entered once.
struct ConflictWalk {
    CGitWrapper& git;
    CGitScanTarget& target;
    std::wstring pathToSelect;
    bool aborted = false;
    std::set<std::pair<dev_t, ino_t>> entered;
};
int AddConflictFilesToList(ConflictWalk& walk, const std::wstring& sParentPath, int iLastAddedItem,
                           const std::wstring& sRelativePath, bool bFirstCall);

// Registers the kind's body; once per process.
void RegisterConflictScanThread();

} // namespace vdgit
