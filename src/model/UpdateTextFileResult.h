// A range of lines of one table to refresh or re-compare.
#pragma once

#include <vector>

struct stUpdateTextFileResult {
    long lFrom_ = 0;
    long lTo_ = 0;
    int iCompareMode_ = 0;
    bool bInited_ = false;
    unsigned char ucFileNum_ = 0;
};
using vUpdateTextFileResult = std::vector<stUpdateTextFileResult>;
