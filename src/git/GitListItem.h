// One row of the Git lists and trees, and one branch of a branch list.
#pragma once

#include <string>

#include "foundation/display/RectVdx.h"

struct stGitListItem {
    std::wstring wsName_;         // display name, the sort key of the trees
    std::wstring wsRelativePath_;
    std::wstring wsFullPath_;     // the parent search key and the sort key of the flat lists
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

struct stBranchTreeItem {
    bool bActive_ = false;
    bool bCheckedOut_ = false;
    bool bSelected_ = false;
    std::wstring wsName_;
    RECT_VDX rctText_{};
};

namespace vd::gitdraw {
inline constexpr int kFolder = 0x40;      // the item is a folder
inline constexpr int kHasChildren = 0x80; // the item has child entries
inline constexpr int kHasNext = 0x100;    // a following sibling: the tree line continues below
} // namespace vd::gitdraw
