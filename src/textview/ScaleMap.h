// The arithmetic of the scaled difference map: lines per pixel row, the class of a pixel row, the frame of the
// panes' page and the row a click jumps to, and the line counts and line classes read from a text compare.
#pragma once

#include <cmath>

namespace vd {

struct stTextPaneState;

// What a pixel row of the map shows.
enum ScaleMapClass : int {
    kMapPastEnd = -1,
    kMapMatch = 0,
    kMapDifference = 1,
    kMapMerged = 2,
};

// Lines of a document of `lines` lines that one of `height` pixel rows stands for; never below 1, so a short
// document draws one row per line from the top.
double ScaleMapLinesPerPixel(double lines, int height);

// The class of the pixel row that covers the positions [start, end): the class of the last line it covers,
// or past-the-end when its range reaches `count`. `lineClass(i)` gives the class of 0-based line i. Only that
// last line is read: the earlier lines of the range cannot change the answer.
template <class LineClass>
int ScaleMapRowClass(double start, double end, double count, LineClass&& lineClass)
{
    if (!(end > start))
        return kMapMatch;
    // Positions start, start + 1, ... below end; the last of them decides.
    const double steps = std::ceil(end - start) - 1;
    const double last = start + (steps < 0 ? 0 : steps);
    if (last >= count)
        return kMapPastEnd;
    return lineClass(static_cast<int>(last));
}

// The pixel rows [from, to] of the frame around the page of a list whose top row is `top` and that shows
// `perPage` rows, at `linesPerPixel`.
struct stScaleMapFrame {
    int from = 0;
    int to = 0;
};
stScaleMapFrame ScaleMapFrame(int top, int perPage, double linesPerPixel);

// The row a click at pixel row `y` of a map spanning [top, bottom] jumps to; a click on the last pixel row
// of a squeezed map would name the row past the end, so the row is kept below `lines`.
int ScaleMapJumpRow(int y, int top, int bottom, double lines);

// The map of a text compare: the left map (frame number 1) follows pair 1-2, the right map (frame number 3)
// pair 2-3.
int ScaleMapPair(int frameNumber);

// The lines a map of the pair stands for: the longer side of the pair, 0 without compare data or when the
// pair has no loaded sides.
int ScaleMapLineCount(const stTextPaneState& s, int pair);

// The class of 0-based line `line` of the map's pair: a differing state is a difference; another line is a
// merged block when `merged(realLine)` says so (realLine the line's number in the file read by the map).
template <class MergedTest>
int ScaleMapLineClass(const stTextPaneState& s, int frameNumber, int line, MergedTest&& merged);

// The table the map of a frame number reads: 0 for the left map, 3 for the right one.
inline unsigned char ScaleMapTable(int frameNumber) { return frameNumber == 3 ? 3 : 0; }

// The 0-based line that map position `row` stands for: the row itself, or while long lines are wrapped the line
// of that wrapped row of the map's side pane (of the middle pane when the side has no such row).
int ScaleMapRowLine(const stTextPaneState& s, int frameNumber, int row);

// The state of line `line` (0-based) in the table, and its real line number (for the merged test).
int ScaleMapLineState(const stTextPaneState& s, unsigned char table, int line);
int ScaleMapRealLine(const stTextPaneState& s, unsigned char table, int line);

template <class MergedTest>
int ScaleMapLineClass(const stTextPaneState& s, int frameNumber, int line, MergedTest&& merged)
{
    const unsigned char table = ScaleMapTable(frameNumber);
    line = ScaleMapRowLine(s, frameNumber, line);
    const int state = ScaleMapLineState(s, table, line);
    if (state >= 1 && state <= 4)
        return kMapDifference;
    return merged(ScaleMapRealLine(s, table, line)) ? kMapMerged : kMapMatch;
}

} // namespace vd
