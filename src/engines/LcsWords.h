// Word-level work on a finished subsequence of two narrow lines: the word correction, which re-points the
// pairs of a word matched contiguously on one side onto a contiguous occurrence on the other, and the
// continuity score, which rewards adjacent matches and counts the first one after a break double.
#pragma once

#include <cstdint>
#include <vector>

namespace vd::lcs {

// Space, the punctuation of the family's 34-character break string, and the zero byte.
bool IsBreakSymbol(std::uint8_t c);

// The subsequence as two position arrays (1-based positions into a and b, index 0 to count - 1).
// a and b are addressed 1-based (a[1] is the first unit); aLen and bLen are their lengths.
void CorrectLCS(std::vector<std::int32_t>& lcs0, std::vector<std::int32_t>& lcs1, const std::uint8_t* a,
                std::int32_t aLen, const std::uint8_t* b, std::int32_t bLen);

// The continuity score of one side of a subsequence over its sequence (1-based).
std::int32_t ContinuityCoefficient(const std::vector<std::int32_t>& lcs, const std::uint8_t* a);

} // namespace vd::lcs
