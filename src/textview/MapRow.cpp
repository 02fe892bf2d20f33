// Reading a scrollable map row from the compare data.
#include "textview/MapRow.h"

#include <algorithm>

#include "model/LineHelpers.h"
#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"

namespace vd {

// Turns a map row into line numbers and difference flags for both sides of a pair. ReadMapRow asks
// MapPaints first, which also guarantees that the compare data pointer is set before it is used.
// Wrapped panes take their flags from the wrapped blocks, while unwrapped ones decode them from
// each line's change symbol.
bool MapPaints(const stTextPaneState& s, bool rightMap)
{
    if (!s.mtw || !s.mtw->GetInited() || s.showFilter != 0)
        return false;
    return rightMap ? s.threeWay && s.file2 && s.file3 : s.file1 && s.file2;
}

bool ReadMapRow(const stTextPaneState& s, bool rightMap, int row, stMapRowData& out)
{
    // Cleared before the checks, so a false return leaves defaults, not an earlier row's values.
    out = stMapRowData{};
    if (row < 0 || !MapPaints(s, rightMap))
        return false;
    CMainTextWrapper& mtw = *s.mtw;
    const unsigned char tableA = MapTableA(rightMap), tableB = MapTableB(rightMap);
    if (s.wrapped) {
        // A map row stands beside a wrapped row: it shows the states of the lines the two panes show there.
        const stWrappedBlock* a = s.wrapped->Row(TablePane(tableA), row);
        const stWrappedBlock* b = s.wrapped->Row(TablePane(tableB), row);
        out.sideA = a != nullptr;
        out.sideB = b != nullptr;
        // A side without a block falls back to the row number, so check sideA or sideB before
        // using the line as a real one.
        out.lineA = a ? static_cast<int>(a->nLineNum) : row;
        out.lineB = b ? static_cast<int>(b->nLineNum) : row;
        // Negative states are raised to 0, and a missing block also reads as 0.
        out.a = a ? std::max(a->iDiffNew, 0) : 0;
        out.b = b ? std::max(b->iDiffNew, 0) : 0;
        if (a) {
            unsigned real = 0;
            mtw.GetLineData(tableA, out.lineA + 1, 0, 0, nullptr, &real, nullptr, false, 0, nullptr);
            out.realLineA = static_cast<int>(real);
        }
        return true;
    }
    const long long line = static_cast<long long>(row) + 1;
    out.sideA = line <= mtw.GetVirtCount(tableA);
    out.sideB = line <= mtw.GetVirtCount(tableB);
    out.lineA = out.lineB = row;
    // These only receive the flag of the opposite side, which is dropped: A keeps the first
    // output, B the second.
    int left = 0, right = 0;
    if (out.sideA) {
        unsigned real = 0;
        if (LineTableItem* item = mtw.GetLineData(tableA, row + 1, 0, 0, nullptr, &real, nullptr, false, 0, nullptr))
            korta_util::GetDiffOnSymb(item->cSymb, out.a, right, nullptr, nullptr);
        out.realLineA = static_cast<int>(real);
    }
    if (out.sideB) {
        if (LineTableItem* item = mtw.GetLineData(tableB, row + 1, 0, 0, nullptr, nullptr, nullptr, false, 0, nullptr))
            korta_util::GetDiffOnSymb(item->cSymb, left, out.b, nullptr, nullptr);
    }
    return true;
}

} // namespace vd
