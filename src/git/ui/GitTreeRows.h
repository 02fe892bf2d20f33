// What a row of the branch browser's tree is, by its drawing bits and overlay.
#pragma once

#include "foundation/compare/GitVersionRecords.h"
#include "git/GitBranchesList.h"

namespace vdgit::tree {

inline constexpr int kSelected = 0x4;
inline constexpr int kRoot = 0x10;
inline constexpr int kFolder = vd::gitdraw::kFolder;
// Rows 0 and 1 are the repository root and the branch caption; the branch's folders and files follow.
inline constexpr int kFirstTreeRow = 2;
inline constexpr int kOverlayConflict = 1;

inline bool IsFileRow(const stGitListItem& row)
{
    return !(row.iDrawingState_ & (CGitBranchesList::kCaption | kFolder | kRoot));
}

inline bool IsFolderRow(const stGitListItem& row)
{
    return !(row.iDrawingState_ & CGitBranchesList::kCaption) && (row.iDrawingState_ & (kFolder | kRoot));
}

inline bool IsConflictRow(const stGitListItem& row)
{
    return IsFileRow(row) && row.iRepositoryIconNum_ == kOverlayConflict;
}

} // namespace vdgit::tree
