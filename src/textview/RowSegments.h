// A changed line cut into the stretches its pair has in common and the stretches that differ.
#pragma once

#include <vector>

struct change_info_hl;

namespace vd {

enum RowSegmentKind : unsigned char { SEGMENT_MATCH = 0, SEGMENT_DIFF = 1 };

// Source characters [from, to) of a line.
struct stRowSegment {
    int from = 0;
    int to = 0;
    RowSegmentKind kind = SEGMENT_MATCH;
};

// Cuts `total` source characters by the pair's intra-line ranges (1-based, inclusive) of one side: bSide0 the
// pair's left file (ranges of kind c and d), else its right file (a and c). Without a range the line is one
// match, or one difference when bWholeDiff (a changed line whose ranges are unknown). Segments come in order,
// empty ones left out; `out` is reused.
void CutRowSegments(change_info_hl* ranges, bool bSide0, int total, bool bWholeDiff, std::vector<stRowSegment>& out);

// Keeps the parts of the segments inside characters [from, from + count) of the line, counted from `from`: what a
// wrapped row that starts at character `from` shows.
void KeepRowSegments(std::vector<stRowSegment>& segments, int from, int count);

} // namespace vd
