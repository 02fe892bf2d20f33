// A session's compare and ignore column ranges as per-column lists, and the test whether a column takes part.
#pragma once

#include <cstdint>

// One side's per-column list: byte C is 1 when the 0-based column C lies in one of the ranges. The
// array holds one byte more than its size, and that byte is 0. The session record fills and owns it.
struct stTextCompIgnor {
    unsigned char* pbtPositionsList = nullptr;
    std::uint64_t dwPositionsListSize = 0; // 0: no list
};
using TextCompIgnor = stTextCompIgnor;

// A text session's column ranges: four compare and four ignore ranges (1-based, inclusive, 0 when not
// set) and the lists built from them.
struct stCompareIgnoreRanges {
    int nC_From1 = 0, nC_To1 = 0, nC_From2 = 0, nC_To2 = 0, nC_From3 = 0, nC_To3 = 0, nC_From4 = 0, nC_To4 = 0;
    int nI_From1 = 0, nI_To1 = 0, nI_From2 = 0, nI_To2 = 0, nI_From3 = 0, nI_To3 = 0, nI_From4 = 0, nI_To4 = 0;
    int nSwitchTextCompareIgnore = 0; // bit value 1: compare only the listed columns; 2: ignore the listed ones
    stTextCompIgnor TC_Ignore;
    stTextCompIgnor TC_Compare;
};
using VD_COMPARE_IGNORE_DATA = stCompareIgnoreRanges;

inline constexpr int kCompareOnlyListedColumns = 1;
inline constexpr int kIgnoreListedColumns = 2;

namespace korta_util {

// True when the 0-based column takes no part in the comparison. Comparing only listed columns wins
// over ignoring listed ones; with neither switched on every column is compared.
bool GetTextCompareIgnoreLite(stCompareIgnoreRanges& compareIgnoreData, int nDetectForHASH);

} // namespace korta_util
