// Marking the characters of a pane row that the compare leaves out.
#include "textview/IgnoredText.h"

#include <algorithm>
#include <iterator>

#include "model/WrappedBlocks.h"

namespace vd {

namespace {

// Only a start paired with its end makes a region.
bool StartsOn(const stWrapperIgnoreRuleBetween& e, int line)
{
    return e.bFound && (e.iType & VD_IGNORE_BETWEEN_START) && e.iRealLineFrom == line;
}

bool EndsOn(const stWrapperIgnoreRuleBetween& e, int line)
{
    return e.bFound && (e.iType & VD_IGNORE_BETWEEN_END) && e.iRealLineTo == line;
}

// Whether the lines after the marker line `line` lie inside a region.
bool LeavesRegionOpen(const stWrapperIgnoreRuleBetween& e, int line)
{
    const bool starts = StartsOn(e, line), ends = EndsOn(e, line);
    if (starts && ends)
        return e.iStartPosFromW >= e.iStartPosToW; // an earlier region ended before this one started
    return starts;
}

} // namespace

bool MarkIgnoredChars(const stIgnoredRowInput& in, std::vector<unsigned char>& ignored)
{
    ignored.assign(static_cast<std::size_t>(std::max(in.rowChars, 0)), 0);
    if (in.rowChars <= 0 || !in.line)
        return false;
    bool any = false;
    auto mark = [&](int lineFrom, int lineTo) {
        const int from = std::max(lineFrom - in.rowStartChar, 0), to = std::min(lineTo - in.rowStartChar, in.rowChars);
        for (int i = from; i < to; ++i)
            ignored[static_cast<std::size_t>(i)] = 1;
        any = any || to > from;
    };
    if (in.between && !in.between->empty() && in.realLine > 0) {
        const mpIgnoreRulesBetween& map = *in.between;
        const int end = in.rowStartChar + in.rowChars;
        const auto here = map.find(in.realLine);
        const auto before = map.lower_bound(in.realLine);
        bool open = before != map.begin() && LeavesRegionOpen(std::prev(before)->second, std::prev(before)->first);
        if (here == map.end()) {
            if (open)
                mark(0, end);
        } else {
            const stWrapperIgnoreRuleBetween& e = here->second;
            const bool starts = StartsOn(e, in.realLine), ends = EndsOn(e, in.realLine);
            // A region takes its start marker up to just after its end marker, in characters of the line.
            if (open && ends) {
                mark(0, e.iStartPosToW);
                if (starts && e.iStartPosFromW >= e.iStartPosToW)
                    mark(e.iStartPosFromW, end);
            } else if (open) {
                mark(0, end);
            } else if (starts && ends && e.iStartPosFromW < e.iStartPosToW) {
                mark(e.iStartPosFromW, e.iStartPosToW);
            } else if (starts) {
                mark(e.iStartPosFromW, end);
            }
        }
    }
    if (in.columnIgnored) {
        int byte = in.rowStartByte;
        for (int i = 0; i < in.rowChars && byte < in.lineBytes; ++i) {
            const int bytes = Utf8SequenceBytes(in.line + byte, in.lineBytes - byte);
            for (int b = 0; b < bytes; ++b)
                if (in.columnIgnored(byte + b)) {
                    ignored[static_cast<std::size_t>(i)] = 1;
                    any = true;
                    break;
                }
            byte += bytes;
        }
    }
    return any;
}

} // namespace vd
