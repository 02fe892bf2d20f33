// The difference map's bands over the aligned rows of a compared table pair.
#include "table/TableMapBands.h"

#include <algorithm>

#include "table/TableData.h"
#include "table/TableViewMap.h"
#include "table/TableWrapper.h"

namespace vd {

namespace {

// The first pixel row of aligned row `row` on a map of `height` pixels over `rows` rows.
int TopOf(int row, int rows, int height)
{
    return static_cast<int>(static_cast<long long>(row) * height / rows);
}

} // namespace

std::vector<stTableMapBand> TableMapBands(const CTableWrapper& w, int height)
{
    std::vector<stTableMapBand> bands;
    const int rows = w.GetVirtualRowCount();
    if (rows <= 0 || height <= 0)
        return bands;
    const auto topOf = [&](int row) { return TopOf(row, rows, height); };
    // A side's half of the band of virtual rows first..last: a difference wins over equal rows, equal rows over
    // none.
    const auto stateOf = [&](int side, int first, int last) {
        const TableViewMap::stRunState run = w.GetTableData(side)->RowMap().RunState(first, last);
        return run.different ? MAP_DIFFERENT : run.present ? MAP_MATCH : MAP_ABSENT;
    };
    for (int row = 0; row < rows;) {
        const int top = topOf(row);
        int bottom = std::max(top + 1, topOf(row + 1));
        // More rows than pixels: the rows that start within the band share it.
        int last = row;
        while (last + 1 < rows && topOf(last + 1) < bottom) {
            ++last;
            bottom = std::max({bottom, topOf(last) + 1, topOf(last + 1)});
        }
        bands.push_back({top, bottom, stateOf(0, row + 1, last + 1), stateOf(1, row + 1, last + 1)});
        row = last + 1;
    }
    return bands;
}

int TableMapRowAt(int rows, int height, int y)
{
    if (rows <= 0 || height <= 0)
        return -1;
    return std::clamp(static_cast<int>(static_cast<long long>(y) * rows / height), 0, rows - 1);
}

stTableMapPage TableMapPage(int rows, int height, int first, int last)
{
    if (rows <= 0 || height <= 0)
        return {};
    first = std::clamp(first, 0, rows - 1);
    last = std::clamp(last, first, rows - 1);
    // A page of fewer rows than a pixel still shows as one pixel row.
    const int top = TopOf(first, rows, height);
    return {top, std::max(top + 1, TopOf(last + 1, rows, height))};
}

std::vector<stTableMapBand> TableMapGridBands(const CTableWrapper& w, int rowHeight, int top, int height)
{
    std::vector<stTableMapBand> bands;
    const int rows = w.GetVirtualRowCount();
    if (rowHeight <= 0 || height <= 0)
        return bands;
    const auto stateOf = [&](int side, int row) {
        const TableViewMap::stRunState run = w.GetTableData(side)->RowMap().RunState(row + 1, row + 1);
        return run.different ? MAP_DIFFERENT : run.present ? MAP_MATCH : MAP_ABSENT;
    };
    for (int row = std::max(0, top), y = 0; row < rows && y < height; ++row, y += rowHeight)
        bands.push_back({y, y + rowHeight, stateOf(0, row), stateOf(1, row)});
    return bands;
}

int TableMapGridRowAt(int rows, int rowHeight, int top, int y)
{
    if (rows <= 0 || rowHeight <= 0 || y < 0)
        return -1;
    const int row = top + y / rowHeight;
    return row < rows ? row : -1;
}

stTableMapPage TableMapGridPage(int rowHeight, int top, int first, int last)
{
    if (rowHeight <= 0 || last < first)
        return {};
    return {(first - top) * rowHeight, (last + 1 - top) * rowHeight};
}

int TableMapGridTop(int rows, int visibleRows, int top, int first, int last)
{
    visibleRows = std::max(1, visibleRows);
    if (first < top || last - first + 1 > visibleRows)
        top = first;
    else if (last >= top + visibleRows)
        top = last - visibleRows + 1;
    return std::clamp(top, 0, std::max(0, rows - visibleRows));
}

} // namespace vd
