// Scaled difference map arithmetic and the compare data it reads.
#include "textview/ScaleMap.h"

#include <algorithm>

#include "model/MainTextWrapper.h"
#include "textview/TextRow.h"

namespace vd {

// Converts between list rows and pixel rows of the map with one ratio of lines per pixel, and
// reads line counts, states and real line numbers from the pane state. The ratio stays at 1 or
// more: 5000 lines on 500 pixels give 10, 100 lines on 500 pixels give 1. Map lines are 0-based
// while the text wrapper counts from 1, so the readers add 1 on the way.
double ScaleMapLinesPerPixel(double lines, int height)
{
    if (height <= 0)
        return std::max(lines, 1.0);
    return std::max(lines / height, 1.0);
}

stScaleMapFrame ScaleMapFrame(int top, int perPage, double linesPerPixel)
{
    if (linesPerPixel <= 0)
        linesPerPixel = 1;
    stScaleMapFrame f;
    f.from = static_cast<int>(std::ceil(top / linesPerPixel));
    // Top row 25 with 20 rows to a page at 10 lines per pixel gives a frame from ceil(2.5) = 3 to
    // ceil(4.5) = 5. The cast makes the sum a double, so it cannot overflow int.
    f.to = static_cast<int>(std::ceil((static_cast<double>(top) + perPage) / linesPerPixel));
    return f;
}

int ScaleMapJumpRow(int y, int top, int bottom, double lines)
{
    const double c = ScaleMapLinesPerPixel(lines, bottom - top);
    const int row = static_cast<int>(std::ceil((y - top) * c));
    const int last = std::max(static_cast<int>(lines) - 1, 0);
    // On a 100-pixel map of 1000 lines y = 100 gives row 1000, cut to 999; an empty document gives
    // row 0.
    return std::clamp(row, 0, last);
}

int ScaleMapPair(int frameNumber) { return frameNumber == 3 ? 2 : 1; }

int ScaleMapLineCount(const stTextPaneState& s, int pair)
{
    if (!s.mtw || !s.mtw->GetInited())
        return 0;
    unsigned char left = 0, right = 1;
    if (pair == 2) {
        if (!s.threeWay)
            return 0;
        left = 2;
        right = 3;
    }
    // While lines are wrapped the count is in wrapped rows, the unit that ScaleMapRowLine maps
    // back to lines.
    if (s.wrapped)
        return std::max(s.wrapped->AllCount(TablePane(right)), s.wrapped->AllCount(TablePane(left)));
    const long long count = std::max<long long>(s.mtw->GetVirtCount(right), s.mtw->GetVirtCount(left));
    return static_cast<int>(std::max<long long>(count, 0));
}

int ScaleMapRowLine(const stTextPaneState& s, int frameNumber, int row)
{
    if (!s.wrapped)
        return row;
    const stWrappedBlock* block = s.wrapped->Row(frameNumber == 3 ? 3 : 1, row);
    if (!block)
        block = s.wrapped->Row(2, row);
    return block ? static_cast<int>(block->nLineNum) : row;
}

int ScaleMapLineState(const stTextPaneState& s, unsigned char table, int line)
{
    return s.mtw ? s.mtw->GetDiff(table, line + 1, 0, 0) : 0;
}

int ScaleMapRealLine(const stTextPaneState& s, unsigned char table, int line)
{
    return s.mtw ? s.mtw->GetRealLineNum(table, line + 1, false, true) : 0;
}

} // namespace vd
