// Laying out the Git area of a pane: the block walk over the visible rows, the brackets and the check boxes.
#include "textview/GitArea.h"

#include <algorithm>

#include "foundation/compare/PaneNumbers.h"
#include "model/ChangeInfo.h"
#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace vd {

namespace {

unsigned char FirstMark(int side) { return side == 0 ? kGitTopA : kGitTopB; }
unsigned char LastMark(int side) { return side == 0 ? kGitBottomA : kGitBottomB; }

// The git flags belong to the line, so every row of a wrapped line carries them; only its first
// row may open a block and only its last row may close one.
bool StartsBlock(const stGitAreaRow& r, int side) { return (r.gitFlags & FirstMark(side)) && r.firstRowOfLine; }
bool EndsBlock(const stGitAreaRow& r, int side) { return (r.gitFlags & LastMark(side)) && r.lastRowOfLine; }

bool IsDifferenceRow(const stGitAreaRow& r) { return r.state >= VD_ROW_DIFF && r.state <= VD_ROW_LAST_DIFF_FAKED; }

// A placeholder or gap row has no block of its own; the other side's row at the same place names it.
unsigned BlockOfRow(const stGitAreaRow& r)
{
    if (r.resultNumber)
        return r.resultNumber;
    return r.state > VD_ROW_DIFF ? r.otherResultNumber : 0;
}

// Walks from `from` by `step` to the first row that `wanted` accepts; the last row read when none does.
template <class Wanted>
int SearchRows(const GitAreaRowReader& rowAt, int from, int step, Wanted wanted)
{
    // Starts one step before from, so that a walk that reads no row answers the place it came
    // from: from 10 going down in a list of 10 rows returns 9.
    int last = from - step;
    stGitAreaRow r;
    for (int row = from; row >= 0 && rowAt(row, r); row += step) {
        last = row;
        if (wanted(r))
            return row;
    }
    return std::max(last, 0);
}

// The block number of a page that lies inside one block: the last row's, else the nearest row's above or below
// the page that has one.
unsigned InsidePageBlock(const GitAreaRowReader& rowAt, int top, int last)
{
    stGitAreaRow r;
    if (rowAt(last, r) && BlockOfRow(r))
        return BlockOfRow(r);
    unsigned found = 0;
    // The predicate stores the number while testing it, so found keeps the number of the row the
    // walk stopped on, or 0 when it ran out of rows.
    SearchRows(rowAt, top - 1, -1, [&](const stGitAreaRow& a) { return (found = BlockOfRow(a)) != 0; });
    if (!found)
        SearchRows(rowAt, last + 1, 1, [&](const stGitAreaRow& b) { return (found = BlockOfRow(b)) != 0; });
    return found;
}

} // namespace

// Splits the column into line, ticks and box by integer division. For left 0 and right 40, half is
// 20, tick 2, lineX 20 and tickEndX 38.
stGitAreaGeometry GitAreaGeometry(int left, int right)
{
    stGitAreaGeometry g;
    g.half = (right - left) / 2;
    g.tick = g.half / 8;
    g.lineX = right - g.half;
    g.tickEndX = right - g.tick;
    g.boxLeft = left + (right - left - kGitBoxSize) / 2;
    g.boxRight = g.boxLeft + kGitBoxSize;
    return g;
}

// Returns the blocks that touch the page, from top to bottom. A block is recognised by a start or
// end mark on a visible row, and its other end is searched for beyond the page when needed; a page
// with no mark at all may still lie inside one block.
std::vector<stGitAreaBlock> FindGitBlocks(int side, int top, int perPage, const GitAreaRowReader& rowAt,
                                          const GitAreaMarkSeeker& seek)
{
    // The row a walk from `from` by `step` stops on at a block's end (down) or start (up).
    auto farEnd = [&](int from, int step) {
        int row = 0;
        // The seeker may decline by returning false; the row by row walk then gives the answer, so
        // an empty seeker costs only time.
        if (seek && seek(from, step, row))
            return row;
        if (step > 0)
            return SearchRows(rowAt, from, 1, [side](const stGitAreaRow& a) { return EndsBlock(a, side); });
        return SearchRows(rowAt, from, -1, [side](const stGitAreaRow& a) { return StartsBlock(a, side); });
    };
    std::vector<stGitAreaBlock> blocks;
    // The end is inclusive, so perPage + 1 rows are read; GitBlockFigure clips to the same number
    // of rows.
    const int end = top + perPage;
    bool marked = false, allDifferences = true;
    int lastRead = -1;
    stGitAreaRow r;
    for (int row = std::max(top, 0); row <= end && rowAt(row, r); ++row) {
        lastRead = row;
        allDifferences = allDifferences && IsDifferenceRow(r);
        const bool starts = StartsBlock(r, side), ends = EndsBlock(r, side);
        marked = marked || starts || ends;
        if (starts) {
            stGitAreaBlock b;
            b.firstRow = b.foundAt = row;
            b.resultNumber = BlockOfRow(r);
            // A block of one row is complete here. Otherwise the search starts below this row and
            // never answers a row above it, so the walk always moves forward.
            b.lastRow = ends ? row : farEnd(row + 1, 1);
            b.lastVisible = b.lastRow <= end;
            blocks.push_back(b);
            // The walk goes on after the block.
            row = b.lastRow;
        } else if (ends) {
            // An end whose start was not met on the page: the block began further up, so its first
            // row is searched for upwards.
            stGitAreaBlock b;
            b.lastRow = b.foundAt = row;
            b.resultNumber = BlockOfRow(r);
            b.firstRow = farEnd(row - 1, -1);
            b.firstVisible = b.firstRow >= top;
            blocks.push_back(b);
        }
    }
    // Without marks, only a page made entirely of difference rows counts as the inside of a block;
    // a single other row rules that out, and lastRead rules out a page with no rows.
    if (!marked && allDifferences && lastRead >= 0) {
        stGitAreaBlock b;
        // Both ends are placed one row outside the page, so the figure fills its whole height and
        // gets no ticks.
        b.firstRow = top - 1;
        b.lastRow = end + 1;
        b.firstVisible = b.lastVisible = false;
        b.foundAt = lastRead;
        b.resultNumber = InsidePageBlock(rowAt, top, lastRead);
        blocks.push_back(b);
    }
    return blocks;
}

stGitBlockFigure GitBlockFigure(const stGitAreaGeometry& g, const stGitAreaBlock& block, int top, int perPage,
                                int rowHeight)
{
    stGitBlockFigure f;
    // Rows above the list stop at its top, rows below the page at the bottom of the last row shown.
    const int y1 = std::max(0, (block.firstRow - top) * rowHeight);
    // For top 10, 20 rows per page and a row height of 16, a block over rows 12 to 14 spans y1 =
    // 32 to y2 = 80. The row of lastRow is included, hence the + 1.
    const int y2 = std::min((perPage + 1) * rowHeight, (block.lastRow - top + 1) * rowHeight);
    if (y2 <= y1)
        return f;
    const int x = g.lineX;
    const int boxTop = y1 + (y2 - y1) / 2 - kGitBoxSize / 2;
    const bool fits = y2 >= boxTop + kGitBoxSize;
    // A block about one row high has no room for a bracket and shows the box alone; the small
    // share of half is a tolerance.
    const bool oneRow = y2 - y1 - g.half / 16 <= rowHeight;
    if (oneRow && fits) {
        f.box = true;
        f.boxTop = boxTop;
        return f;
    }
    if (!fits) {
        // Too low for the box: only the line is drawn, and LayoutGitArea then adds no check box
        // for this block.
        f.lines.push_back({x, y1, x, y2});
    } else {
        f.box = true;
        f.boxTop = boxTop;
        f.lines.push_back({x, y1, x, boxTop});
        // y2 is the first pixel below the block, so the line ends at y2 - 1, where the lower tick
        // is drawn too.
        f.lines.push_back({x, boxTop + kGitBoxSize, x, y2 - 1});
    }
    // A tick closes the bracket only at an end that lies on the page; a block that continues
    // beyond it stays open on that side.
    if (block.firstVisible)
        f.lines.push_back({x, y1, g.tickEndX, y1});
    if (block.lastVisible)
        f.lines.push_back({x, y2 - 1, g.tickEndX, y2 - 1});
    return f;
}

stGitBlockState GitBlockState(const CResult* result, unsigned resultNumber, int side)
{
    stGitBlockState state;
    const ChangeInfoInterface* block =
        result && resultNumber ? result->GetResultByNum(static_cast<int>(resultNumber)) : nullptr;
    const stGitChange* git = block ? block->GitChange() : nullptr;
    // No result, a block number of 0, an unknown number or a block without git data all give the
    // default state.
    if (!git)
        return state;
    state.merged = (git->uiFlags_ & (side == 0 ? kGitSideAInResult : kGitSideBInResult)) != 0;
    state.timeId = git->ullTimeId_;
    return state;
}

bool ShowsGitArea(const stTextPaneState& s, int pane)
{
    if (!s.gitConflict || s.showFilter != 0 || !s.mtw || !s.mtw->GetInited())
        return false;
    return (pane == 1 && s.file1) || (pane == 2 && s.file2);
}

// The reader keeps a reference to s and a row count taken now, so s must outlive it and the rows
// must not change while it is in use.
GitAreaRowReader PaneGitRows(const stTextPaneState& s, int pane)
{
    const int side = vd::ZeroBasedOf(pane);
    const int count = PaneRowCount(s, pane, side);
    return [&s, pane, side, count](int row, stGitAreaRow& out) {
        // False tells the walks that the list has ended; a row that exists but has no line data
        // answers true further down, so it does not stop them.
        if (row < 0 || row >= count)
            return false;
        out = stGitAreaRow();
        const int line = RowVirtualLine(s, pane, row);
        long long first = row, last = row;
        if (VirtualLineRows(s, pane, line, first, last)) {
            out.firstRowOfLine = row == first;
            out.lastRowOfLine = row == last;
        }
        LineTableItem item;
        if (!s.mtw->GetLineDataOnly(static_cast<unsigned char>(side), line, 0, 0, item))
            return true;
        out.gitFlags = item.ucGitFlags;
        out.state = item.GetDiff();
        out.resultNumber = item.dwResultNumber;
        // Asked only under the condition in which BlockOfRow uses it, which spares ordinary rows a
        // second lookup.
        if (!out.resultNumber && out.state > VD_ROW_DIFF)
            out.otherResultNumber =
                static_cast<unsigned>(s.mtw->GetResultNumber(static_cast<unsigned char>(1 - side), line, 0, nullptr));
        return true;
    };
}

GitAreaMarkSeeker PaneGitMarks(const stTextPaneState& s, int pane)
{
    const int side = vd::ZeroBasedOf(pane);
    const int count = PaneRowCount(s, pane, side);
    return [&s, side, count](int from, int step, int& row) {
        // A wrapped line can take several rows, so line numbers do not convert to rows by adding
        // 1; the caller falls back to reading rows.
        if (s.wrapped || !s.mtw)
            return false;
        // Unwrapped, row r shows virtual line r + 1 and is both its first and its last row.
        if (step > 0 && from >= count) {
            // Reached when a block starts on the last row: with 10 rows, from is 10 and the answer
            // is 9, the same as SearchRows gives.
            row = std::max(from - 1, 0);
            return true;
        }
        if (step < 0 && from < 0) {
            row = 0;
            return true;
        }
        // from + 1 turns the row into its virtual line. Going down looks for the mark that ends a
        // block, going up for the one that starts it.
        const int line = s.mtw->FindGitMarkedLine(static_cast<unsigned char>(side), from + 1, count, step,
                                                  step > 0 ? LastMark(side) : FirstMark(side));
        if (line < 0)
            return false;
        row = line > 0 ? line - 1 : step > 0 ? std::max(count - 1, 0) : 0;
        return true;
    };
}

stGitAreaLayout LayoutGitArea(const stTextPaneState& s, int pane, int left, int right, int top, int perPage,
                              int rowHeight, int rulerHeight)
{
    stGitAreaLayout layout;
    if (!ShowsGitArea(s, pane) || rowHeight < 1)
        return layout;
    const int side = vd::ZeroBasedOf(pane);
    const stGitAreaGeometry g = GitAreaGeometry(left, right);
    const std::vector<stGitAreaBlock> blocks =
        FindGitBlocks(side, top, perPage, PaneGitRows(s, pane), PaneGitMarks(s, pane));
    for (const stGitAreaBlock& block : blocks) {
        const stGitBlockFigure f = GitBlockFigure(g, block, top, perPage, rowHeight);
        // Copied by value because the figure counts y from the first row, while the layout counts
        // it from above the ruler.
        for (stGitAreaLine line : f.lines) {
            line.y0 += rulerHeight;
            line.y1 += rulerHeight;
            layout.lines.push_back(line);
        }
        if (!f.box)
            continue;
        const stGitBlockState state = GitBlockState(s.result12, block.resultNumber, side);
        stGitCheckBoxData box;
        box.rctBorders_ = {g.boxLeft, f.boxTop + rulerHeight, g.boxRight, f.boxTop + rulerHeight + kGitBoxSize};
        box.uiResultNum_ = block.resultNumber;
        box.bMerged_ = state.merged;
        box.ullTimeId_ = state.timeId;
        box.iActiveVirtualLine_ = block.foundAt;
        layout.boxes.push_back(box);
    }
    return layout;
}

// The first box containing the point wins. A miss returns 0 and leaves out untouched; out may be
// null when only the number is wanted.
unsigned FindGitCheckBoxAt(const std::vector<stGitCheckBoxData>& boxes, long long x, long long y,
                           stGitCheckBoxData* out)
{
    for (const stGitCheckBoxData& box : boxes)
        if (box.Contains(x, y)) {
            if (out)
                out->CopySrcData(box);
            return box.uiResultNum_;
        }
    return 0;
}

int FindGitCheckBoxOf(const std::vector<stGitCheckBoxData>& boxes, int resultNumber, stGitCheckBoxData* out)
{
    // Tested before the cast below, which would turn a negative number into a large unsigned one.
    if (resultNumber < 0)
        return 0;
    for (const stGitCheckBoxData& box : boxes)
        if (box.uiResultNum_ == static_cast<unsigned>(resultNumber)) {
            if (out)
                out->CopySrcData(box);
            return resultNumber;
        }
    return 0;
}

} // namespace vd
