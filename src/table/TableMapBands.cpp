// The difference map's bands over the aligned rows of a compared table pair.
#include "table/TableMapBands.h"

#include <algorithm>

#include "table/TableViewMap.h"
#include "table/TableWrapper.h"

namespace vd {
namespace {

TableMapState SideState(const CTableWrapper& w, int side, int virtRow)
{
    if (w.GetRealRowNum(side, virtRow) <= 0)
        return MAP_ABSENT;
    const int kind = w.GetDiff(side, virtRow);
    return kind >= static_cast<int>(kVirtDiff) && kind < static_cast<int>(kVirtGapLeft) ? MAP_DIFFERENT : MAP_MATCH;
}

// A difference wins over equal rows, equal rows over none.
TableMapState Stronger(TableMapState a, TableMapState b)
{
    const auto rank = [](TableMapState s) { return s == MAP_DIFFERENT ? 2 : s == MAP_MATCH ? 1 : 0; };
    return rank(a) >= rank(b) ? a : b;
}

} // namespace

std::vector<stTableMapBand> TableMapBands(const CTableWrapper& w, int height)
{
    std::vector<stTableMapBand> bands;
    const int rows = w.GetVirtualRowCount();
    if (rows <= 0 || height <= 0)
        return bands;
    const auto topOf = [&](int row) { return static_cast<int>(static_cast<long long>(row) * height / rows); };
    for (int row = 0; row < rows; ++row) {
        const int top = topOf(row);
        const int bottom = std::max(top + 1, topOf(row + 1));
        const TableMapState left = SideState(w, 0, row + 1), right = SideState(w, 1, row + 1);
        if (!bands.empty() && top < bands.back().bottom) {
            // More rows than pixels: the row shares the band of the rows before it.
            stTableMapBand& b = bands.back();
            b.left = Stronger(b.left, left);
            b.right = Stronger(b.right, right);
            b.bottom = std::max(b.bottom, bottom);
            continue;
        }
        bands.push_back({top, bottom, left, right});
    }
    return bands;
}

int TableMapRowAt(int rows, int height, int y)
{
    if (rows <= 0 || height <= 0)
        return -1;
    return std::clamp(static_cast<int>(static_cast<long long>(y) * rows / height), 0, rows - 1);
}

} // namespace vd
