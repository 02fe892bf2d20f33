// The check box beside a Git conflict block in panes 1 and 2: which block it stands for and whether its side is
// in the merged text.
#pragma once

#include "foundation/display/RectVdx.h"

struct stGitCheckBoxData {
    tagRECTVDX rctBorders_;            // the box in the list's client coordinates, every edge inside it
    unsigned int uiResultNum_ = 0;     // the block's result number
    bool bMerged_ = false;             // the pane's side of the block is in the merged text
    unsigned long long ullTimeId_ = 0; // the block's Git time id
    int iActiveVirtualLine_ = -1;      // the row the box was drawn at

    void ResetData() { *this = stGitCheckBoxData(); }
    void CopySrcData(const stGitCheckBoxData& src) { *this = src; }
    // Whether the point lies in the box, its edges included.
    bool Contains(long long x, long long y) const
    {
        return x >= rctBorders_.left && x <= rctBorders_.right && y >= rctBorders_.top && y <= rctBorders_.bottom;
    }
};
