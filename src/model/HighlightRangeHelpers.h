// Helpers over a pair's intra-line ranges: showing a terminator difference in the last range, and cutting
// one row's text into matching and differing stretches for painting.
#pragma once

#include <utility>
#include <vector>

#include "model/HLData.h"

namespace korta_util {

// When one line ends in CR LF and the other in CR or LF alone, the last range (the predecessor of the chain's
// closing node) is widened or turned into a 'c' range so the terminator difference shows.
void UpdateHL_LT(change_info_hl* pRslt, bool bUnicode, const char* psLineLA, const char* psLineRA,
                 const wchar_t* pwsLineLW, const wchar_t* pwsLineRW, int iLengthL, int iLengthR);

// The next matching and differing stretch of one side (bGet0: left) from the read position
// iStartOffset + iReadOffset, relative to iStartOffset and capped at iTotalLength. btDiffType is 0 when
// a match comes first, else 1 (left) or 2 (right). pHLInfo advances over the ranges passed.
void GetNextDrawBorders(change_info_hl*& pHLInfo, unsigned char btFile, int iStartOffset, int iReadOffset,
                        int iTotalLength, bool bGet0, unsigned char& btDiffType, int& iMatchFrom, int& iMatchTo,
                        int& iDiffFrom, int& iDiffTo, int iCell);

} // namespace korta_util

namespace korta_util {

// The characters one side of a pair has marked, as merged stretches [start, end) counted from 0: the left
// side shows its 'c' and 'd' ranges, the right side its 'a' and 'c' ranges.
std::vector<std::pair<int, int>> MarkedStretches(const change_info_hl* pChain, bool bLeft);

} // namespace korta_util
