// The Git area of panes 1 and 2 in a Git conflict session: where each block's bracket, ticks and check box go
// on the visible rows, the boxes a paint leaves for clicks, and finding the box under a point.
#pragma once

#include <functional>
#include <vector>

#include "textview/GitCheckBox.h"
#include "textview/TextRow.h"

class CResult;

namespace vd {

constexpr int kGitBoxSize = 16; // the check box images are 16 by 16

// Where the parts of a bracket sit across the area from x = left to x = right.
struct stGitAreaGeometry {
    int half = 0;     // half the area's width
    int tick = 0;     // an eighth of that: how far a tick stops short of the right edge
    int lineX = 0;    // the bracket's vertical line
    int tickEndX = 0; // a tick runs from lineX to here
    int boxLeft = 0, boxRight = 0;
};
stGitAreaGeometry GitAreaGeometry(int left, int right);

// One row as the block walk reads it.
struct stGitAreaRow {
    unsigned char gitFlags = 0;  // the row's Git border marks
    bool firstRowOfLine = true;  // a wrapped line's later rows neither start nor end a block...
    bool lastRowOfLine = true;   // ...and a block ends on its last line's last row
    int state = 0;               // the row's type (placeholders and gaps above 1)
    unsigned resultNumber = 0;   // the block of the row's line, 0 none
    unsigned otherResultNumber = 0; // that of the other side's row at the same place
};
// Reads row `row` (0-based) of the pane; false past the pane's rows.
using GitAreaRowReader = std::function<bool(int row, stGitAreaRow& out)>;

// Finds the row a walk from row `from` by `step` ends on: the first that ends a block of the side (step 1) or
// starts one (step -1), else the last row it could read. False when only reading the rows one by one can tell.
using GitAreaMarkSeeker = std::function<bool(int from, int step, int& row)>;

// A block met on the page: its rows (which may lie above or below the page) and the block number.
struct stGitAreaBlock {
    int firstRow = 0, lastRow = 0;
    bool firstVisible = true, lastVisible = true; // the block's first or last line lies on the page
    unsigned resultNumber = 0;
    int foundAt = 0; // the row the walk met the block on
};

// The blocks on rows top to top + perPage (inclusive) of side `side` (0 pane 1, 1 pane 2), in the order met:
// a first-line mark starts a block whose end is searched downward; a last-line mark whose start lay above the
// page ends one; and a page of difference rows without any mark lies inside one block that covers it all.
// A block's far end, which may lie many rows off the page, comes from `seek` when it can tell.
std::vector<stGitAreaBlock> FindGitBlocks(int side, int top, int perPage, const GitAreaRowReader& rowAt,
                                          const GitAreaMarkSeeker& seek = {});

// What a block's bracket draws, in pixels below the ruler.
struct stGitAreaLine {
    int x0, y0, x1, y1;
};
struct stGitBlockFigure {
    std::vector<stGitAreaLine> lines; // vertical parts, then ticks
    bool box = false;
    int boxTop = 0; // the box spans boxTop to boxTop + kGitBoxSize
};
// The bracket of a block on a page of rows `rowHeight` high from row `top`, `perPage` rows deep.
stGitBlockFigure GitBlockFigure(const stGitAreaGeometry& g, const stGitAreaBlock& block, int top, int perPage,
                                int rowHeight);

// Whether side `side` of block `resultNumber` is in the merged text, and the block's time id; unticked with id 0
// when the block is unknown or has no Git data.
struct stGitBlockState {
    bool merged = false;
    unsigned long long timeId = 0;
};
stGitBlockState GitBlockState(const CResult* result, unsigned resultNumber, int side);

// The whole area of a pane: its lines and its boxes, the boxes in the list's client coordinates (shifted down by
// the ruler). Empty when the pane shows no boxes (see ShowsGitArea).
struct stGitAreaLayout {
    std::vector<stGitAreaLine> lines;
    std::vector<stGitCheckBoxData> boxes;
};
stGitAreaLayout LayoutGitArea(const stTextPaneState& s, int pane, int left, int right, int top, int perPage,
                              int rowHeight, int rulerHeight);

// Panes 1 and 2 of a Git conflict session show the Git area while every row is shown, and only with their file.
bool ShowsGitArea(const stTextPaneState& s, int pane);

// The rows of a pane as the walk reads them, from the pane's line tables.
GitAreaRowReader PaneGitRows(const stTextPaneState& s, int pane);
// A block's far end in a pane, searched in the line tables' marks rather than row by row; it cannot tell while
// long lines are wrapped (rows are then not lines) or when the tables live on disk.
GitAreaMarkSeeker PaneGitMarks(const stTextPaneState& s, int pane);

// The first box (in drawing order) that holds the point, edges included: copied to `out` when given, its block
// number returned; 0 when none holds it (a box of block 0 cannot be told from a miss).
unsigned FindGitCheckBoxAt(const std::vector<stGitCheckBoxData>& boxes, long long x, long long y,
                           stGitCheckBoxData* out);
// The first box of block `resultNumber`; 0 when the number is negative or no box has it.
int FindGitCheckBoxOf(const std::vector<stGitCheckBoxData>& boxes, int resultNumber, stGitCheckBoxData* out);

} // namespace vd
