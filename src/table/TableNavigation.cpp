// Difference walking over the aligned rows of a compared table pair.
#include "table/TableNavigation.h"

#include "table/TableViewMap.h"
#include "table/TableWrapper.h"

namespace vd {

bool IsTableRowDifferent(const CTableWrapper& w, int item)
{
    if (item < 0 || item >= w.GetVirtualRowCount())
        return false;
    // Gaps of a match hold nothing on one side but pair equal rows: they are no difference.
    const auto differs = [](int kind) { return kind >= static_cast<int>(kVirtDiff) && kind < static_cast<int>(kVirtGapLeft); };
    return differs(w.GetDiff(0, item + 1)) || differs(w.GetDiff(1, item + 1));
}

void TableDifferenceAt(const CTableWrapper& w, int item, int& first, int& last)
{
    first = last = -1;
    if (!IsTableRowDifferent(w, item))
        return;
    first = last = item;
    while (first > 0 && IsTableRowDifferent(w, first - 1))
        --first;
    while (last + 1 < w.GetVirtualRowCount() && IsTableRowDifferent(w, last + 1))
        ++last;
}

int FindTableDifference(const CTableWrapper& w, int item, bool bForward)
{
    const int count = w.GetVirtualRowCount();
    int first = -1, last = -1;
    TableDifferenceAt(w, item, first, last);
    if (bForward) {
        for (int r = (last >= 0 ? last : item) + 1; r < count; ++r)
            if (r >= 0 && IsTableRowDifferent(w, r))
                return r;
        return -1;
    }
    for (int r = (first >= 0 ? first : item) - 1; r >= 0; --r)
        if (r < count && IsTableRowDifferent(w, r)) {
            TableDifferenceAt(w, r, first, last);
            return first;
        }
    return -1;
}

} // namespace vd
