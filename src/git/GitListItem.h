// One row of the Git lists and trees, and one branch of a branch list.
#pragma once

#include <string>

#include "foundation/display/RectVdx.h"

struct stGitListItem {
    std::wstring wsName_;         // display name, the sort key of the trees
    std::wstring wsRelativePath_;
    std::wstring wsFullPath_;     // the parent search key and the sort key of the flat lists
    std::wstring wsFileToCompareVersions_; // the file whose versions are compared, on its own item
    std::wstring wsSelectedActiveBranch_;  // the branch an address bar shows for the repository
    std::wstring wsIconExt_;               // the extension a file's picture is chosen by
    int iSelectThisPath_ = 0;              // 1: the repository's row is to be selected
    int iIconType_ = 0;           // Git status image number
    int iRepositoryIconNum_ = 0;  // repository state
    bool bUpdated_ = false;
    int iDrawingState_ = 0;       // bits of vd::gitdraw
    int iParentNumber_ = -1;
    int iParentsCount_ = 0;
    int iPreviousNumber_ = -1;
    int iItemNum_ = 0;
    bool bSuper_ = false;         // the first folder child of its node; never a sort position
};

// One request of the repository and branch searches and the address-bar workers.
struct stGitSearchData {
    std::wstring wsRepostiory_; // the folder to scan, or with the restore flag paths one a line
    std::wstring wsFilePath_;
    std::wstring wsBranch1_;
    std::wstring wsBranch2_;
    std::wstring wsCommit1_;    // a path to navigate to once a tree is built
    int iStatusIcon_ = -1;
    int iSessionIdToUse_ = -1;
    bool bRefreshMode_ = false;
};

struct stBranchTreeItem {
    bool bActive_ = false;
    bool bCheckedOut_ = false;
    bool bSelected_ = false;
    std::wstring wsName_;
    RECT_VDX rctText_{};
};

namespace vd::gitdraw {
inline constexpr int kCaption = 0x20;     // the branch caption, second in a tree list
inline constexpr int kFolder = 0x40;      // the item is a folder
inline constexpr int kHasChildren = 0x80; // the item has child entries
inline constexpr int kHasNext = 0x100;    // a following sibling: the tree line continues below
} // namespace vd::gitdraw
