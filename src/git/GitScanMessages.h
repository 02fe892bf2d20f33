// The flags of the repository and branch searches, their parameter blocks, and the records their
// posts to the main frame carry (each freed by whoever handles the post).
#pragma once

#include <string>

#include "foundation/text/StringList.h"
#include "git/GitListItem.h"
#include "git/GitStatusCode.h"

class CGitWrapper;
class CGitScanTarget;

namespace vdgit::scan {
inline constexpr int kSelectThisPath = 0x1;     // a single path: its repository's row is selected
inline constexpr int kABScanningOnly = 0x2;     // an address bar asks: continue its set-up afterwards
inline constexpr int kAddThisPath = 0x4;        // a single path the user adds to the repositories list
inline constexpr int kUpdateHiddenPaths = 0x8;  // the folder field holds paths to restore, one a line
inline constexpr int kPostUpdate = 0x10;        // at the end ask the main frame to refresh the pane
inline constexpr int kIgnoreCached = 0x20;      // fresh Git states, not the status cache
inline constexpr int kJustCopySavedList = 0x40; // the saved repositories only, no walk
inline constexpr int kBranchSearch = 0x200;     // the branch browser's tree of one repository
inline constexpr int kExpandBranchItems = 0x400;
inline constexpr int kTempRepository = 0x800;   // every entry counts as controlled, no Git state shown
inline constexpr int kConflictRepository = 0x1000;
inline constexpr int kSortByStatus = 0x2000;
inline constexpr int kUpdateRepoTree = 0x4000;  // a branch tree refreshed off-screen and sent whole
inline constexpr int kAddRemovableDrives = 0x8000;
inline constexpr int kRemRemovableDrives = 0x10000;
inline constexpr int kAddMountedDrives = 0x20000;
inline constexpr int kRemMountedDrives = 0x40000;
inline constexpr int kShowMode = 0x80000;
inline constexpr int kFinishedTempRepository = 0x100000;
inline constexpr int kNoAutoScan = 0x400000;    // with kUpdateHiddenPaths: a path in no repository is dropped
// The cancel request that stops the repositories search.
inline constexpr int kCancelSearchRequest = 0x8008;
} // namespace vdgit::scan

// The parameter block of the search workers; the worker owns it and frees it on every way out.
struct stGitSearchThreadParams {
    stGitSearchData searchParams_;
    CGitScanTarget* pAbortableWnd_ = nullptr; // not owned
    int iScanFlags_ = 0;
    CStringListW vwsExpanedList_; // relative paths of the branch tree nodes to come out expanded
    CGitWrapper* pGit_ = nullptr; // not owned
};

// A Git-controlled test off the main thread: the request, and the answer posted back.
struct stGitControlledThread {
    std::wstring wsPath_;
    int iResponseId_ = 0;
    int bIgnoreCache_ = 1;
    bool bFullScan_ = true;
    // The repository is looked for above the path when no search has read it yet (a session's file).
    bool bScanBack_ = false;
    tagStatusCode sc_;
    int iSessionId_ = 0;
    int iResult_ = 0;
    bool bAux1_ = false;
    std::wstring wsAux1_;
    std::wstring wsAux2_;
    CGitWrapper* pGit_ = nullptr; // not owned
};

// vdxWM_GIT_UPDATE_REPOSITORIES: scan these paths (one a line) with these flags.
struct stGitUpdateRepositories {
    int iScanFlags_ = 0;
    std::wstring wsPaths_;
};

// vdxWM_GIT_ADD_DATA_TO_REP_LIST: a repository for the repositories list (iMode 3: added by the user). Bit 1 of
// iMode marks the list loaded, bit 2 saves it; an item without a path adds nothing, so iMode 2 alone saves.
struct stGitRepListAdd {
    int iMode_ = 0;
    stGitListItem item_;
};

// vdxWM_GIT_SET_REFRESH_BTN_STATE and vdxEVT_SET_PANE_TEXT_EVENT.
struct stGitRefreshButtonState {
    bool bEnable_ = false;
};
struct stGitPaneText {
    std::wstring wsText_;
};
