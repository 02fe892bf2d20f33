// What the views are told about a merged block so that they can mark it.
#pragma once

#include <cstdint>
#include <vector>

// A destination range of an accept-all (exclusive bounds, as the blocks give them).
struct stMergedAcceptAllData {
    int iRealDstFrom_ = 0;
    int iRealDstTo_ = 0;
};

struct stMergedBlockMark {
    unsigned char btPair = 0;        // 1 the pair 1-2, 2 the pair 2-3
    int nFrom0 = 0, nFrom1 = 0;      // exclusive bounds of the block on the left and right side
    int nTo0 = 0, nTo1 = 0;
    bool bDirection = false;         // true: left to right
    bool bGitMergeMode = false;
    int iGitResultNum = 0;
    bool bGitMerged = false;
    std::uint64_t ullTimeId = 0;
    unsigned char btSource = 0, btDestination = 0; // tables
    std::vector<stMergedAcceptAllData> mergeAcceptAllData; // the ranges an accept-all replaced
};
