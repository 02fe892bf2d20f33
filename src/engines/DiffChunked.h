// The common units of two texts measured part by part, as the pairing of changed blocks measures them.
#pragma once

#include <algorithm>

namespace vd {

// Of the whole texts when the part size B is 0 or less, else summed over parts of B units that overlap by one,
// so a run crossing a border is not lost whole.
template <class Unit, class Lcs>
long Chunked(const Unit* a, int lenA, const Unit* b, int lenB, int B, Lcs&& lcs)
{
    if (B <= 0)
        return lcs(a, lenA, b, lenB);
    const int n = std::min(lenA, lenB);
    const int step = B > 1 ? B - 1 : 1;
    long s = 0;
    for (int i = 0; i < n; i += step)
        s += lcs(a + i, std::min(lenA - i, B), b + i, std::min(lenB - i, B));
    return s;
}

} // namespace vd
