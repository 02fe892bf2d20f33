// Cutting a line into match and difference segments with the shared range walker.
#include "textview/RowSegments.h"

#include <algorithm>

#include "model/HighlightRangeHelpers.h"

namespace vd {

namespace {

// Turns inclusive 1-based bounds into a half-open 0-based segment: 3 to 5 becomes [2, 5). The
// upper bound is cut to `total`, and a stretch left empty is dropped.
void Add(std::vector<stRowSegment>& out, int from1, int to1, int total, RowSegmentKind kind)
{
    // 1-based inclusive [from1, to1]; a From of 0 counts as 1.
    int from = std::max(from1, 1) - 1;
    int to = std::min(to1, total);
    // The sign is tested on `from1` because `from` has already been raised to 0 and no longer
    // shows a negative bound.
    if (from1 < 0 || to <= from)
        return;
    // A stretch that continues the previous one in the same kind extends it, so neighbouring
    // segments that touch differ in kind.
    if (!out.empty() && out.back().kind == kind && out.back().to == from)
        out.back().to = to;
    else
        out.push_back({from, to, kind});
}

bool HasRange(const change_info_hl* p, bool bSide0)
{
    for (; p; p = p->next) {
        char kind = static_cast<char>(p->chrResNumber & 0xFF);
        if (bSide0 ? (kind == 'c' || kind == 'd') : (kind == 'a' || kind == 'c'))
            return true;
    }
    return false;
}

} // namespace

void CutRowSegments(change_info_hl* ranges, bool bSide0, int total, bool bWholeDiff, std::vector<stRowSegment>& out)
{
    out.clear();
    if (total <= 0)
        return;
    // Ranges may exist for the other side alone, such as a lone 'a' range when the left file is
    // cut. They count as no range here.
    if (!HasRange(ranges, bSide0)) {
        out.push_back({0, total, bWholeDiff ? SEGMENT_DIFF : SEGMENT_MATCH});
        return;
    }
    change_info_hl* p = ranges;
    int read = 0;
    while (read <= total) {
        unsigned char type = 0;
        int mf = 0, mt = 0, df = 0, dt = 0;
        korta_util::GetNextDrawBorders(p, bSide0 ? 0 : 1, 0, read, total, bSide0, type, mf, mt, df, dt, -1);
        Add(out, mf, mt, total, SEGMENT_MATCH);
        // A match that reaches the end of the line leaves no room for a difference, so the loop
        // stops before the difference bounds are used.
        if (mt >= total && mf >= 0)
            break;
        Add(out, df, dt, total, SEGMENT_DIFF);
        if (dt >= total)
            break;
        // Ranges are inclusive: the next stretch starts after the difference's last character.
        read = dt + 1;
    }
}

// Works in place: `kept` never passes the entry being read, so only entries already read are
// overwritten. With from = 10 and count = 5, [8, 12) becomes [0, 2), [12, 20) becomes [2, 5), and
// [15, 18) is dropped.
void KeepRowSegments(std::vector<stRowSegment>& segments, int from, int count)
{
    std::size_t kept = 0;
    for (const stRowSegment& s : segments) {
        const int a = std::max(s.from - from, 0), b = std::min(s.to - from, count);
        if (b > a)
            segments[kept++] = {a, b, s.kind};
    }
    segments.resize(kept);
}

} // namespace vd
