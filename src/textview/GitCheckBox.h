// The check box beside a Git conflict block in panes 1 and 2: which block it stands for and whether its side is
// in the merged text.
#pragma once

#include <cstdint>

struct stGitCheckBoxData {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0; // the box in the list's client coordinates
    unsigned int uiResultNum_ = 0;                         // the block's result number
    bool bMerged_ = false;                                 // the pane's side of the block is in the merged text
    unsigned long long ullTimeId_ = 0;                     // the block's Git time id
    int iActiveVirtualLine_ = -1;                          // the row the box was drawn at
};
