// The partner pane's scroll in relation-lines mode.
#include "textview/PartnerScroll.h"

#include <algorithm>

#include "model/ChangeInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace vd {

namespace {

int ResultOfRow(const stTextPaneState& s, int table, int row)
{
    return s.mtw->GetResultNumber(static_cast<unsigned char>(table), RowVirtualLine(s, TablePane(table), row), 0,
                                  nullptr);
}

CResult* ChainOf(const stTextPaneState& s, int table)
{
    if (table < 0 || table > 3)
        return nullptr;
    if (table >= 2)
        return s.threeWay ? s.result23 : nullptr;
    return s.result12;
}

bool LeftRole(int table)
{
    return table == 0 || table == 2;
}

// A block's bounds as rows of its pair's panes (1-based, as the tops are), and the first row of each side's
// part. On the side a block has no line on, its bounds name the line before the gap (0 above the first line);
// that side's part starts with the row after it, so that the rows above the block stand level when the starts
// are matched.
struct stBlockRows {
    long long from0 = 0, to0 = 0, from1 = 0, to1 = 0, start0 = 0, start1 = 0;
    char chr = VD_KIND_NONE;
};

stBlockRows RowsOf(const stTextPaneState& s, int table, const ChangeInfoInterface& block, int missingLeft,
                   int missingRight)
{
    stChangeInfoTemp b;
    block.SetDataToChi(b);
    stBlockRows r;
    r.chr = b.chr;
    r.from0 = b.From0 + missingLeft;
    r.to0 = b.To0 + missingLeft;
    r.from1 = b.From1 + missingRight;
    r.to1 = b.To1 + missingRight;
    // Wrapped lines take several rows: a block's start is the first row of its first line, its end the last row
    // of its last line, so that the ends of the two sides meet.
    if (s.wrapped) {
        const int paneL = TablePane(table >= 2 ? 2 : 0), paneR = TablePane(table >= 2 ? 3 : 1);
        long long first = 0, last = 0;
        if (VirtualLineRows(s, paneL, r.from0, first, last))
            r.from0 = first + 1;
        if (VirtualLineRows(s, paneL, r.to0, first, last))
            r.to0 = last + 1;
        if (VirtualLineRows(s, paneR, r.from1, first, last))
            r.from1 = first + 1;
        if (VirtualLineRows(s, paneR, r.to1, first, last))
            r.to1 = last + 1;
    }
    r.start0 = r.chr == VD_KIND_ADDED ? r.to0 + 1 : r.from0;
    r.start1 = r.chr == VD_KIND_DELETED ? r.to1 + 1 : r.from1;
    return r;
}

// Whether the chain's first block has lines on the other side only, its gap above the first line of `table`.
bool GapAboveFirstLine(const stTextPaneState& s, int table)
{
    const CResult* chain = ChainOf(s, table);
    int missingLeft = 0, missingRight = 0;
    const ChangeInfoInterface* block = chain ? chain->GetResultByNum(1, &missingLeft, &missingRight) : nullptr;
    if (!block)
        return false;
    stChangeInfoTemp b;
    block->SetDataToChi(b);
    return LeftRole(table) ? b.chr == VD_KIND_ADDED && b.To0 + missingLeft == 0
                           : b.chr == VD_KIND_DELETED && b.To1 + missingRight == 0;
}

// The last block that ends above 1-based row `top` of the scrolled pane; false when none does.
bool LastBlockAbove(const stTextPaneState& s, int table, const CResult& chain, long long top, stBlockRows& out)
{
    bool found = false;
    int missingLeft = 0, missingRight = 0;
    for (const ChangeInfoInterface* p = chain.GetList(); p; p = p->Next()) {
        if (p->ResultNumber() > 0) {
            const stBlockRows r = RowsOf(s, table, *p, missingLeft, missingRight);
            if (r.chr != VD_KIND_NONE) {
                if ((LeftRole(table) ? r.to0 : r.to1) >= top)
                    break;
                out = r;
                found = true;
            }
        }
        missingLeft += p->MissingLeftLine();
        missingRight += p->MissingRightLine();
    }
    return found;
}

} // namespace

int VisibleResult(const stTextPaneState& s, int table, int top, int page)
{
    if (!s.relationLines || !s.mtw || !s.mtw->GetInited() || table < 0 || table > 3 || page < 1)
        return -1;
    const int rows = PaneRowCount(s, TablePane(table), table);
    const int middle = std::min(top + page - page / 2, rows - 1);
    // A gap above the first line has no row of its own: the first row stands for it.
    int found = top <= 0 && GapAboveFirstLine(s, table) ? 1 : -1;
    for (int row = std::max(top, 0); row <= middle; ++row)
        if (const int n = ResultOfRow(s, table, row); n > 0)
            found = n;
    if (found > 0)
        return found;
    const int last = std::min(top + page - 1, rows - 1);
    for (int row = std::max(middle + 1, 0); row <= last; ++row)
        if (const int n = ResultOfRow(s, table, row); n > 0)
            return n;
    return -1;
}

bool ScrollFrames(const stTextPaneState& s, int table, int topLeft, int topRight, int page, int up, int& shift)
{
    shift = 0;
    CResult* chain = ChainOf(s, table);
    if (!chain || !s.mtw || !s.mtw->GetInited())
        return false;
    const bool leftRole = LeftRole(table);
    const long long L = topLeft + 1, R = topRight + 1;
    // The other pane never moves against the scroll.
    auto against = [up](long long d) { return (up < 0 && d > 0) || (up > 0 && d < 0); };
    const int number = VisibleResult(s, table, leftRole ? topLeft : topRight, page);
    if (number < 0) {
        // No block in view: the ends of the last block above stand level, else both panes move as far.
        stBlockRows above;
        if (!s.relationLines || !LastBlockAbove(s, table, *chain, leftRole ? L : R, above)) {
            shift = up;
            return true;
        }
        const long long d = leftRole ? L + above.to1 - R - above.to0 : R + above.to0 - L - above.to1;
        shift = against(d) ? 0 : static_cast<int>(d);
        return true;
    }
    int missingLeft = 0, missingRight = 0;
    ChangeInfoInterface* block = chain->GetResultByNum(number, &missingLeft, &missingRight);
    if (!block)
        return false;
    const stBlockRows b = RowsOf(s, table, *block, missingLeft, missingRight);
    if (b.chr == VD_KIND_NONE) {
        if (number == 1)
            return false;
        shift = up;
        return true;
    }

    const long long S = page, cL = L + S / 2, cR = R + S / 2;
    // Whether the block lies on the scrolled pane's page (a gap from the row after its bound); the first block
    // counts wherever it is.
    const bool counts = leftRole ? (b.to0 >= L - (b.chr == VD_KIND_ADDED) && L + S >= b.from0)
                                 : (b.to1 >= R - (b.chr == VD_KIND_DELETED) && R + S >= b.from1);
    if (!counts && number == 1)
        return false;
    bool centre = false;
    long long d = 0;
    if (leftRole) {
        if (b.from0 < cL && cL <= b.to0)
            centre = true;
        else if (b.to0 < cL)
            d = L + b.to1 - R - b.to0;
        else
            d = L + b.start1 - b.start0 - R;
    } else {
        if (b.from1 < cR && cR <= b.to1)
            centre = true;
        else if (b.to1 >= cR)
            d = R + b.start0 - b.start1 - L;
        else
            d = R + b.to0 - L - b.to1;
    }
    if (centre) {
        // The block spans the scrolled pane's middle row: the other pane waits until the block's other side
        // reaches its own middle row, from whichever way the scroll comes.
        const long long a = up < 1 ? cR - (b.to1 + 1) : b.from1 - cR - 1;
        const long long c = up < 1 ? cL - (b.to0 + 1) : b.from0 - cL - 1;
        d = std::max<long long>(leftRole ? a : c, 0);
    }
    if (against(d))
        d = centre ? -d : 0;
    shift = static_cast<int>(d);
    return true;
}

} // namespace vd
