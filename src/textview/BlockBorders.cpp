// Block extents in relation-lines mode and the linking figure between the panes.
#include "textview/BlockBorders.h"

#include <algorithm>

#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace vd {

namespace {

// The first and last block numbers above 0 on rows [top, top + count) of a pane showing `table`.
void BlocksOnRows(const stTextPaneState& s, unsigned char table, stPaneRows rows, int& first, int& last)
{
    // Numbers are taken in row order: rows with blocks 4, 0, 4, 5 give first 4 and last 5, and
    // rows without a block leave both at -1.
    first = last = -1;
    const int pane = TablePane(table);
    const int end = std::min(rows.top + rows.count, PaneRowCount(s, pane, table));
    for (int row = std::max(rows.top, 0); row < end; ++row) {
        const int number = s.mtw->GetResultNumber(table, RowVirtualLine(s, pane, row), 0, nullptr);
        if (number <= 0)
            continue;
        if (first < 0)
            first = number;
        last = number;
    }
}

} // namespace

bool GetVisibleResultsRP(const stTextPaneState& s, int pair, stPaneRows left, stPaneRows right, int& nFirst,
                         int& nLast)
{
    nFirst = nLast = -1;
    if (!s.relationLines || !s.mtw || !s.mtw->GetInited())
        return false;
    // Without a third pane the second pair is no failure: true, with both numbers still -1.
    if (pair == 2 && !s.threeWay)
        return true;
    const bool loaded = pair == 1 ? s.file1 && s.file2 : s.file2 && s.file3;
    if (!loaded)
        return false;
    const unsigned char tableL = pair == 1 ? 0 : 2, tableR = pair == 1 ? 1 : 3;
    int firstL = -1, lastL = -1, firstR = -1, lastR = -1;
    BlocksOnRows(s, tableL, left, firstL, lastL);
    BlocksOnRows(s, tableR, right, firstR, lastR);
    // A -1 would win the minimum, so that is taken only when both panes show a block; otherwise
    // the maximum picks the one real number, as 7 from -1 and 7, or leaves -1.
    if (firstL > 0 && firstR > 0)
        nFirst = std::min(firstL, firstR);
    else
        nFirst = std::max(firstL, firstR);
    nLast = std::max(lastL, lastR);
    return true;
}

bool GetBlocksBorders(const stTextPaneState& s, CResult* result, int side, int& nResultNumber, stChangeInfoTemp& ci,
                      int topLeft, int topRight, int rowHeight)
{
    if (!s.mtw || !s.mtw->GetInited() || !result) {
        nResultNumber = -1;
        return false;
    }
    const bool pair23 = side >= 2;
    // This return and the one for alignment blocks leave the block number as it was.
    if (pair23 && !s.threeWay)
        return false;
    ChangeInfoInterface* block = result->GetResultByNum(nResultNumber);
    if (!block) {
        nResultNumber = -1;
        return false;
    }
    block->SetDataToChi(ci);
    if (ci.chr == VD_KIND_NONE) {
        nResultNumber = -1;
        return false;
    }
    if (ci.chr == VD_KIND_GAP_LEFT || ci.chr == VD_KIND_GAP_RIGHT)
        return false;

    CMainTextWrapper& mtw = *s.mtw;
    const unsigned char L = pair23 ? 2 : 0, R = pair23 ? 3 : 1;
    // A start on a matching line is the insertion point of an added or deleted side: the block starts after it.
    auto startAfterMatch = [&](unsigned char table, wxInt64& from, bool withinCount) {
        if (withinCount && from >= static_cast<wxInt64>(mtw.GetVirtCount(table)))
            return;
        if (mtw.GetDiff(table, static_cast<int>(from), 0, 0) == 0)
            ++from;
    };
    auto toVirtual = [&](unsigned char table, wxInt64& line) {
        line = mtw.GetVirtualLineNum(table, static_cast<int>(line), nullptr, 0);
    };
    const bool wrapped = s.wrapped != nullptr;
    // This condition and the one after the conversion are opposites, so a start is stepped at most
    // once: before the conversion when relation lines are wrapped, otherwise after the point where
    // it is done.
    if (s.relationLines && wrapped) {
        startAfterMatch(L, ci.From0, true);
        startAfterMatch(R, ci.From1, true);
    }
    if (s.relationLines) {
        toVirtual(L, ci.From0);
        toVirtual(L, ci.To0);
        toVirtual(R, ci.From1);
        toVirtual(R, ci.To1);
    }
    if (!s.relationLines || !wrapped) {
        startAfterMatch(L, ci.From0, false);
        startAfterMatch(R, ci.From1, false);
    }
    // Wrapped lines take several rows: the block runs from the first row of its first line to the last row of
    // its last line, each bound kept 1-based like the virtual lines.
    if (wrapped) {
        auto toRows = [&](unsigned char table, wxInt64& from, wxInt64& to) {
            const int pane = TablePane(table);
            // The rows come back 0-based: a line that fills rows 6 to 8 gives the bounds 7 and 9.
            // A bound whose lookup fails keeps its value.
            long long first = 0, last = 0;
            if (VirtualLineRows(s, pane, from, first, last))
                from = first + 1;
            if (VirtualLineRows(s, pane, to, first, last))
                to = last + 1;
        };
        toRows(L, ci.From0, ci.To0);
        toRows(R, ci.From1, ci.To1);
    }
    // The side that lacks the lines becomes empty, its start one past its end. This has to follow
    // the row conversion, which would map the start again. With To0 = 10, topLeft = 4 and 20
    // pixels a row, From0 ends as 120 and To0 as 119.
    if (ci.chr == VD_KIND_ADDED)
        ci.From0 = ci.To0 + 1;
    if (ci.chr == VD_KIND_DELETED)
        ci.From1 = ci.To1 + 1;

    const long long h = rowHeight;
    // A start becomes the first pixel of its row and an end the last pixel of its own: 5 to 6
    // under top row 2, at 20 pixels a row, gives 40 to 79. Rows above the top row give negative
    // values.
    ci.From0 = (ci.From0 - 1 - topLeft) * h;
    ci.To0 = (ci.To0 - topLeft) * h - 1;
    ci.From1 = (ci.From1 - 1 - topRight) * h;
    ci.To1 = (ci.To1 - topRight) * h - 1;
    return true;
}

stRowBorders RowBorderLines(long long rowTop, long long rowBottom, long long T, long long B, int ruler)
{
    stRowBorders b;
    b.top = rowTop == T + ruler || rowTop == T + ruler + 2;
    // With B = 79 and a ruler of 10, a row bottom of 89 or 90 matches.
    b.bottom = rowTop == T + ruler || rowBottom == B + ruler || rowBottom == B + ruler + 1;
    return b;
}

int LinkingFigure(int x, int width, int fromTop, int fromBottom, int toTop, int toBottom, stFigureLine lines[7])
{
    const int L = x, R = x + width - 1, d = (width - 1) / 5;
    const int a = fromTop - 1, b = fromBottom - 1, e = toTop - 1, f = toBottom - 1;
    // A height of -1, 0 or 1 halves to 0, as division truncates toward zero: that side gets no
    // bracket and the connector runs to the area's edge.
    const int hl = (fromBottom - fromTop) / 2, hr = (toBottom - toTop) / 2;
    int n = 0;
    if (hl != 0) {
        lines[n++] = {L, a, L + d, a};
        lines[n++] = {L + d, a, L + d, b};
        lines[n++] = {L + d, b, L, b};
    }
    lines[n++] = {hl != 0 ? L + d : L, hl != 0 ? a + hl : a, hr != 0 ? R - d : R, hr != 0 ? e + hr : e};
    if (hr != 0) {
        lines[n++] = {R, e, R - d, e};
        lines[n++] = {R - d, e, R - d, f};
        lines[n++] = {R - d, f, R, f};
    }
    return n;
}

stGitRowBorders GitRowBorderLines(const stGitRowBordersInput& in)
{
    stGitRowBorders b;
    const bool begins = (in.flags & (kGitTopA | kGitTopB)) && in.firstRowOfLine;
    const bool ends = (in.flags & (kGitBottomA | kGitBottomB)) && in.lastRowOfLine;
    const bool merged = in.table == 3;
    if (begins && ends && in.index >= 1 && !merged) {
        // In relation-lines mode the opposite side of an added or deleted block draws no top of its own.
        const bool opposite = in.changeLetter == VD_KIND_DELETED_OPPOSITE || in.changeLetter == VD_KIND_ADDED_OPPOSITE;
        b.top = !(in.relationLines && opposite);
        b.bottom = true;
    } else if (begins) {
        b.top = true;
        // The merged text comes here even when the line also carries an end mark, since that mark
        // belongs to the row above; the bottom then depends on oneLineResult alone.
        b.bottom = in.oneLineResult;
    } else if (ends && in.index >= 1) {
        if (merged)
            b.bottomOfRowAbove = true;
        else
            b.bottom = true;
    }
    return b;
}

bool IsOneLineGitResult(const stTextPaneState& s, int index)
{
    if (!s.mtw || !s.result12 || index < 1)
        return false;
    const int number = s.mtw->GetResultNumber(3, index, 0, nullptr);
    const ChangeInfoInterface* block = number > 0 ? s.result12->GetResultByNum(number) : nullptr;
    const stGitChange* git = block ? block->GitChange() : nullptr;
    if (!git || !git->bInited_)
        return false;
    // Clamped before the cast, since a negative line number would turn into a huge unsigned one.
    const unsigned real = static_cast<unsigned>(std::max(s.mtw->GetRealLineNum(3, index, false, false), 0));
    return (git->uiAddedCountA_ == 1 && real == git->uiRealLineOffsetA_) ||
           (git->uiAddedCountB_ == 1 && real == git->uiRealLineOffsetB_);
}

} // namespace vd
