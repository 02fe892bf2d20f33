// The conflicts pane's scan: a walk of a folder tree that reports every file Git holds in a merge conflict.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
    ConflictWalk(CGitWrapper& git, CGitScanTarget& target, std::wstring pathToSelect)
        : git(git), target(target), pathToSelect(std::move(pathToSelect))
    {
    }

    CGitWrapper& git;
    CGitScanTarget& target;
    std::wstring pathToSelect;
    bool aborted = false;
    std::set<std::pair<dev_t, ino_t>> entered;

    // The repository a folder lies in: its root and the paths its status names at all, as bytes, each with the
    // two status letters of its first entry. A file it does not name is unchanged; a named one's letters tell
    // whether it is in a conflict, without a search of the whole status for each file.
    struct Repository {
        struct Hash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
        };
        std::string root;
        std::unordered_map<std::string, std::string, Hash, std::equal_to<>> named;
    };
    std::shared_ptr<const Repository> repository;

    // The files of the scanned repository met while its status is still being read (its repository stands for
    // it meanwhile): they are looked at once the status is there.
    struct Deferred {
        std::wstring folder, relative;
        std::string name;
    };
    std::shared_ptr<const Repository> statusPending;
    std::vector<Deferred> deferred;
};
int AddConflictFilesToList(ConflictWalk& walk, const std::wstring& sParentPath, int iLastAddedItem,
                           const std::wstring& sRelativePath, bool bFirstCall);

// Registers the kind's body; once per process.
void RegisterConflictScanThread();

} // namespace vdgit
