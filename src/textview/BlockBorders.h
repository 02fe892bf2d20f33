// Where difference blocks lie on screen in relation-lines mode: the blocks in view of a pair, a block's pixel
// extent in both panes, the border lines that cross a row and the linking figure drawn between two panes.
#pragma once

#include "model/ChangeInfo.h"
#include "textview/TextRow.h"

class CResult;

namespace vd {

// The rows a pane shows: its top row and rows per page.
struct stPaneRows {
    int top = 0;
    int count = 0;
};

// The first and last block numbers (from 1) on the visible rows of the pair's two panes (pair 1: panes 1 and
// 2, pair 2: panes 2 and 3); both -1 when none is in view. False outside relation-lines mode or without data.
bool GetVisibleResultsRP(const stTextPaneState& s, int pair, stPaneRows left, stPaneRows right, int& nFirst,
                         int& nLast);

// Fills `ci` with the pixel extent of block `nResultNumber` of the pair of highlight side `side` (0 and 1
// pair 1-2, 2 and 3 pair 2-3): From0/To0 on the pair's left pane, From1/To1 on its right pane, each from the
// pane's own top row, `rowHeight` pixels a row. nResultNumber becomes -1 when there is no such block; false
// then and for alignment blocks.
bool GetBlocksBorders(const stTextPaneState& s, CResult* result, int side, int& nResultNumber, stChangeInfoTemp& ci,
                      int topLeft, int topRight, int rowHeight);

// The border lines of a block that cross a row whose top and bottom are given, for a block from pixel T to B
// below a ruler of `ruler` pixels.
struct stRowBorders {
    bool top = false;    // a line at y = T + ruler
    bool bottom = false; // a line at y = B + ruler
};
stRowBorders RowBorderLines(long long rowTop, long long rowBottom, long long T, long long B, int ruler);

// The linking figure between two panes in an area at x of `width` pixels: the left block's bracket, the
// connector and the right block's bracket, in drawing order. Returns the number of lines (at most 7).
struct stFigureLine {
    int x0, y0, x1, y1;
};
int LinkingFigure(int x, int width, int fromTop, int fromBottom, int toTop, int toBottom, stFigureLine lines[7]);

// A row of a Git session as its dashed border lines are decided: the Git border marks of the row's line.
struct stGitRowBordersInput {
    unsigned char flags = 0;
    // A wrapped line starts a block on its first row and ends one on its last row only.
    bool firstRowOfLine = true, lastRowOfLine = true;
    int table = 0;           // the line table (3: the merged text)
    int index = 0;           // the row's virtual line, or its row while lines are wrapped
    char changeLetter = 0;   // the line's change letter
    bool relationLines = false;
    bool oneLineResult = false; // a merged-text line that is a whole one-line part taken into it
};
struct stGitRowBorders {
    bool top = false;              // a line across the row's top
    bool bottom = false;           // a line across the row's last pixel row
    bool bottomOfRowAbove = false; // the merged text marks a part's end on the row after it
};
stGitRowBorders GitRowBorderLines(const stGitRowBordersInput& in);

// Whether line `index` (1-based virtual) of the merged text is the only line of a side's part taken into it.
bool IsOneLineGitResult(const stTextPaneState& s, int index);

} // namespace vd
