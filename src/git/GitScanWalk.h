// What the search workers share inside the Git area: the state a folder walk carries down, and the small
// steps every body takes (posts to the main frame, the forbidden-path test, the worker count).
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>

#include "foundation/services/CompareChecks.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitControlledPool.h"
#include "git/GitLists.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "foundation/threads/ThreadFailure.h"

class CGitWrapper;

struct CGitScanRepositories::Walk {
    Walk(CGitWrapper& g, CGitScanTarget* t) : git(g), target(t) {}
    CGitWrapper& git;
    CGitScanTarget* target;
    int flags = 0;
    CStringListW forbidden;
    std::wstring fileToCompare;
    CStringListW expanded;
    // The branch tree built off-screen, and the node the walk adds to now.
    korta_util::stBranchTreeSearchItem* tree = nullptr;
    korta_util::stBranchTreeSearchItem* node = nullptr;
    int treeSize = 0;
    bool sortByStatus = false;
    int showMode = 0;
    bool aborted = false;
    // Folders entered by this walk: a link back into one of them is not followed again.
    std::set<std::pair<dev_t, ino_t>> entered;
    // When the status pane was last told the folder being walked: a post a folder would cost more than the walk.
    std::chrono::steady_clock::time_point pathShown{};
    // A repository search's folders whose Git-controlled tests run beside the walk, with what their rows need,
    // oldest first (one record per folder the pool holds).
    struct Queued {
        std::wstring relative;      // the parent's, relative to the search root
        std::wstring name;
        int parentNumber = 0;
        int parentsCount = 0;
        std::shared_ptr<int> lastAdded; // the last row the parent folder added
    };
    std::deque<Queued> queued;
    std::unique_ptr<CGitControlledPool> pool;

    bool Has(int bit) const { return (flags & bit) != 0; }
    bool ABScanning() const { return Has(vdgit::scan::kABScanningOnly) || Has(vdgit::scan::kBranchSearch); }
    bool UpdateRepoThread() const
    {
        return Has(vdgit::scan::kBranchSearch) && Has(vdgit::scan::kUpdateRepoTree) &&
               !Has(vdgit::scan::kExpandBranchItems);
    }
    // Whether Git controls the path; in a temporary repository everything counts as controlled.
    bool Controlled(const std::wstring& path, tagStatusCode& sc, bool bFullScan)
    {
        if (Has(vdgit::scan::kTempRepository))
            return true;
        return CGitScanRepositories::GitControlled(git, target, path, &sc, Has(vdgit::scan::kIgnoreCached) ? 1 : 0,
                                                   bFullScan, nullptr, false) != 0;
    }
};

namespace vdgit::scanning {

inline bool HasMainFrame() { return korta_util::IsValidGUI(true); }

inline std::wstring LastComponent(std::wstring path)
{
    while (path.size() > 1 && path.back() == L'/')
        path.pop_back();
    const std::size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

inline void PostRefreshButton(bool bEnable)
{
    vd::PostToMainFrame(vdxWM_GIT_SET_REFRESH_BTN_STATE, vd::PostedRecord::Data(new stGitRefreshButtonState{bEnable}));
}

// A plain prefix test: an excluded "snap" also keeps "snapshots" beside it out.
inline bool StartsWithForbidden(const std::wstring& path, const CStringListW& forbidden)
{
    for (const std::wstring& f : forbidden)
        if (!f.empty() && korta_util::TestPaths(path.c_str(), f.c_str(), true) == 0)
            return true;
    return false;
}

inline int StatusNumber(const tagStatusCode& sc, bool bCheckRepStatus) { return vdgit::GitStatus(sc, bCheckRepStatus); }

// The overlay icon of a folder or file in a branch tree.
inline int OverlayOf(const tagStatusCode& sc, bool bFolder)
{
    return korta_util::GitIconToOvrlIcon(vdgit::GetGitItemIcon(StatusNumber(sc, false), bFolder, bFolder));
}

// Gives the starter's count on the target back once, on every way out of a body.
class CountedIn {
public:
    explicit CountedIn(CGitScanTarget* target) : target_(target) {}
    ~CountedIn()
    {
        if (target_)
            target_->UseThreadCounter(1);
    }
    CountedIn(const CountedIn&) = delete;
    CountedIn& operator=(const CountedIn&) = delete;

private:
    CGitScanTarget* target_;
};

// Tells a search's window that its work threw, naming what (when the window is still there).
void TellSearchFailed(CGitScanTarget* target, const std::string& failure);

// The common frame of the workers' bodies: the block taken over (and freed on every way out), the
// starter's count given back, and whether there is still a window to work for.
class WorkerFrame {
public:
    explicit WorkerFrame(void* pParams)
        : block(static_cast<stGitSearchThreadParams*>(pParams)),
          target_(block ? block->pAbortableWnd_ : nullptr),
          counted_(target_)
    {
    }
    // Runs the body's work in the frame: what it throws is told to the window while the worker still counts for it
    // (once counted out, the window may go), and the body ends.
    template <class Work>
    int Run(Work&& work) const
    {
        int result = 0;
        if (const std::optional<std::string> failure = vd::FailureOf("git search", [&] { result = work(); }))
            TellSearchFailed(target_, *failure);
        return result;
    }
    bool Ready() const
    {
        const CGitScanTarget* target = block ? block->pAbortableWnd_ : nullptr;
        return target && target->HasWindow() && !target->IsAborted() && block->pGit_;
    }
    CGitScanTarget* Target() const { return block->pAbortableWnd_; }

    std::unique_ptr<stGitSearchThreadParams> block;

private:
    CGitScanTarget* target_;
    CountedIn counted_;
};

} // namespace vdgit::scanning
