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

} // namespace

int VisibleResult(const stTextPaneState& s, int table, int top, int page)
{
    if (!s.relationLines || !s.mtw || !s.mtw->GetInited() || table < 0 || table > 3 || page < 1)
        return -1;
    const int rows = PaneRowCount(s, TablePane(table), table);
    const int middle = std::min(top + page - page / 2, rows - 1);
    int found = -1;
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
    const bool leftRole = table == 0 || table == 2;
    const long long L = topLeft + 1, R = topRight + 1;
    const int number = VisibleResult(s, table, leftRole ? topLeft : topRight, page);
    if (number < 0) {
        shift = up;
        return true;
    }
    int missingLeft = 0, missingRight = 0;
    ChangeInfoInterface* block = chain->GetResultByNum(number, &missingLeft, &missingRight);
    if (!block)
        return false;
    stChangeInfoTemp b;
    block->SetDataToChi(b);
    if (b.chr == VD_KIND_NONE) {
        if (number == 1)
            return false;
        shift = up;
        return true;
    }
    b.From0 += missingLeft;
    b.To0 += missingLeft;
    b.From1 += missingRight;
    b.To1 += missingRight;
    // On the side a block has no line on, its bounds name the line before the gap; the block starts there with the
    // line after it, so that the rows above the block stand level when the starts are matched.
    long long start0 = b.chr == VD_KIND_ADDED ? b.From0 + 1 : b.From0;
    long long start1 = b.chr == VD_KIND_DELETED ? b.From1 + 1 : b.From1;
    // Wrapped lines take several rows: the bounds become rows (1-based, as the tops are), a block's end the last
    // row of its last line so that the ends of the two sides meet.
    if (s.wrapped) {
        const int paneL = TablePane(table >= 2 ? 2 : 0), paneR = TablePane(table >= 2 ? 3 : 1);
        long long first = 0, last = 0;
        if (VirtualLineRows(s, paneL, start0, first, last))
            start0 = first + 1;
        if (VirtualLineRows(s, paneR, start1, first, last))
            start1 = first + 1;
        if (VirtualLineRows(s, paneL, b.From0, first, last))
            b.From0 = first + 1;
        if (VirtualLineRows(s, paneL, b.To0, first, last))
            b.To0 = last + 1;
        if (VirtualLineRows(s, paneR, b.From1, first, last))
            b.From1 = first + 1;
        if (VirtualLineRows(s, paneR, b.To1, first, last))
            b.To1 = last + 1;
    }

    const long long S = page, cL = L + S / 2, cR = R + S / 2;
    // Whether the block lies on the scrolled pane's page; the first block counts wherever it is.
    const bool counts = leftRole ? (b.To0 >= L && L + S >= b.From0) : (b.To1 >= R && R + S >= b.From1);
    if (!counts && number == 1)
        return false;
    bool centre = false;
    long long d = 0;
    if (leftRole) {
        if (b.From0 < cL && cL <= b.To0)
            centre = true;
        else if (b.To0 < cL)
            d = L + b.To1 - R - b.To0;
        else
            d = L + start1 - start0 - R;
    } else {
        if (b.From1 < cR && cR <= b.To1)
            centre = true;
        else if (b.To1 >= cR)
            d = R + start0 - start1 - L;
        else
            d = R + b.To0 - L - b.To1;
    }
    if (centre) {
        // The block spans the scrolled pane's middle row: the other pane waits until the block's other side
        // reaches its own middle row, from whichever way the scroll comes.
        const long long a = up < 1 ? cR - (b.To1 + 1) : b.From1 - cR - 1;
        const long long c = up < 1 ? cL - (b.To0 + 1) : b.From0 - cL - 1;
        d = std::max<long long>(leftRole ? a : c, 0);
    }
    // The other pane never moves against the scroll.
    if ((up < 0 && d > 0) || (up > 0 && d < 0))
        d = centre ? -d : 0;
    shift = static_cast<int>(d);
    return true;
}

} // namespace vd
