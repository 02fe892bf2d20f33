// One branch of a branch list and the drawing bits of the Git trees (their rows are in GitVersionRecords.h).
#pragma once

#include <string>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/display/RectVdx.h"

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
