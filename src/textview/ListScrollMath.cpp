// Vertical scroll arithmetic of the owner-drawn lists.
#include "textview/ListScrollMath.h"

#include <algorithm>

namespace vd {

// Works out page size, scroll range, row hits and new top rows from the geometry and scroll record
// passed in, storing nothing itself. The other functions read countPerPage from the geometry
// instead of calling CountPerPage, so the caller must keep that field current when the height or
// font changes.
int CountPerPage(const stListGeometry& g, int clientHeight)
{
    if (g.oneRowList)
        return 1;
    if (g.itemHeight <= 0)
        return 0;
    return std::max(clientHeight, 0) / g.itemHeight;
}

void ItemCountRange(const stListGeometry& g, std::int64_t count, bool bAddRuler, tagSCROLLINFO& info)
{
    info.nPage = 0;
    if (g.oneRowList) {
        info.nMax = static_cast<int>(count);
        info.nPage = static_cast<unsigned>(count);
        return;
    }
    bool overflow = count > g.countPerPage;
    // With 100 rows, 10 per page and the ruler counted, nMax becomes 101 and nPage 11.
    int extra = g.rulerHeight > 0 && bAddRuler && overflow ? 1 : 0;
    info.nMax = static_cast<int>(count) + extra;
    if (g.countPerPage > 0 && overflow && info.nMax > 0)
        info.nPage = static_cast<unsigned>(g.countPerPage + 1);
}

int ItemCountFromRange(const stListGeometry& g, const tagSCROLLINFO& info, std::int64_t totalCount, bool bAddRuler)
{
    if (g.oneRowList)
        return static_cast<int>(totalCount);
    if (bAddRuler && g.rulerHeight > 0 && info.nMax > 0 && g.countPerPage > 0)
        return info.nMax - 1;
    return info.nMax;
}

int HitTestRow(const stListGeometry& g, int y, int top, std::int64_t totalCount)
{
    if (g.itemHeight <= 0)
        return -1;
    int row = (y - g.rulerHeight) / g.itemHeight + top;
    // Clamping to the last row gives -1 for an empty list, the same result as an unset row height.
    if (row >= totalCount)
        row = static_cast<int>(totalCount) - 1;
    return row;
}

int EnsureVisibleTop(const stListGeometry& g, const tagSCROLLINFO& info, int top, int nItem, int bCenter, int iCenterFlag)
{
    int offset = bCenter ? g.countPerPage / 2 : 0;
    bool topMode = (iCenterFlag & 4) == 4;
    // The upper bound is inclusive, so the partly shown row after the last whole one already
    // counts as in view.
    if (top <= nItem && nItem <= top + g.countPerPage) {
        if (topMode) {
            if (nItem == top)
                return -1;
            offset = 0;
        } else if (!bCenter || nItem == top + offset) {
            return -1;
        }
    }
    // Centring row 50 on a 10-row page gives a target of 45, which is then held within nMin and
    // nMax.
    int target = nItem - offset;
    int newTop = std::max(std::min(target, info.nMax), info.nMin);
    return newTop == top ? -1 : newTop;
}

int TopShowingRows(int top, int countPerPage, int first, int last)
{
    if (first < top || last - first + 1 > countPerPage)
        return std::max(first, 0);
    // Moves down just far enough: rows 12 to 14 with top 0 and 10 per page give top 5.
    if (last > top + countPerPage - 1)
        return std::max(last - countPerPage + 1, 0);
    return top;
}

bool IsRowVisible(const stListGeometry& g, int top, int row) { return top <= row && row <= top + g.countPerPage; }

} // namespace vd
