// Table grid arithmetic: hidden-pixel markers, row and cell placement, hit tests and the shared column widths.
#include "table/TableGridGeometry.h"

#include <algorithm>

// Keeps a per-pixel record of which cell hides there, and turns column widths, row heights and
// scroll positions into pixel positions and back. The functions in vd are stateless: callers pass
// in the widths or geometry and get a result. Prefix sums of the widths give column positions for
// borders and scrolling, while the hit tests walk the same widths to go from a pixel to a column.
CTableHiddenPixels::CTableHiddenPixels(int iSize)
{
    if (iSize > 0)
        m_piHiddenPixels.assign(static_cast<std::size_t>(iSize), 0);
}

// The buffer grows but never shrinks, so a smaller iSize still clears every existing entry.
void CTableHiddenPixels::ResetHiddenPixels(int iSize)
{
    if (iSize > GetDataSize())
        m_piHiddenPixels.resize(static_cast<std::size_t>(iSize));
    std::fill(m_piHiddenPixels.begin(), m_piHiddenPixels.end(), 0);
}

int CTableHiddenPixels::GetHiddenPixelCell(int iPixel) const
{
    return iPixel < 0 || iPixel >= GetDataSize() ? 0 : m_piHiddenPixels[static_cast<std::size_t>(iPixel)];
}

void CTableHiddenPixels::SetHiddenPixelCell(int iPixel, int iCell)
{
    // Stored as cell + 1 so that 0 can mean no hidden cell: cell 0 is read back as 1, and readers
    // must subtract one.
    if (iPixel >= 0 && iPixel < GetDataSize() && iCell >= 0)
        m_piHiddenPixels[static_cast<std::size_t>(iPixel)] = iCell + 1;
}

namespace vd {

int ColumnsWidthBefore(const std::vector<int>& widths, unsigned long cell)
{
    // Clamping lets an index past the end yield the full width, which TotalColumnsWidth relies on.
    const std::size_t end = std::min<std::size_t>(cell, widths.size());
    int sum = 0;
    for (std::size_t c = 0; c < end; ++c)
        sum += widths[c];
    return sum;
}

int TotalColumnsWidth(const std::vector<int>& widths) { return ColumnsWidthBefore(widths, widths.size()); }

int HeaderItemHitTest(const std::vector<int>& widths, int x)
{
    int left = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const int right = left + widths[c];
        // Both edges are inclusive, so a shared border goes to the left column: with widths 50 and
        // 30, x = 50 gives 0, whereas GridHitTest gives 1.
        if (left <= x && x <= right)
            return static_cast<int>(c);
        left = right;
    }
    return -1;
}

int RowTop(const stTableGridGeometry& g, int item) { return g.headerHeight + (item - g.topIndex) * g.rowHeight; }

stRowsToPaint RowsToPaint(const stTableGridGeometry& g, int clientHeight, int rowCount, int countPerPage,
                          bool oneRowGrid)
{
    stRowsToPaint out;
    out.first = g.topIndex;
    if (g.rowHeight <= 0 || rowCount <= 0 || g.rowHeight > clientHeight)
        return out;
    const int pageEnd = g.topIndex + (oneRowGrid ? 1 : countPerPage + 1);
    for (int item = g.topIndex; item < rowCount && item < pageEnd; ++item) {
        // Only rows that fit completely count. With header 20, row height 10 and client height 55,
        // rows end at 30, 40 and 50, and the fourth would end at 60, so at most three are counted.
        if (RowTop(g, item) + g.rowHeight > clientHeight)
            break;
        ++out.count;
    }
    return out;
}

int UpdateCellBorders(const std::vector<int>& widths, int iCell, int iNDWidth, int iOffset, int iPrintOffset,
                      double dbPrintMultiplier, stCellBorders& cell)
{
    const int x = iCell >= 0 ? ColumnsWidthBefore(widths, static_cast<unsigned long>(iCell)) : 0;
    const int width = iCell >= 0 && static_cast<std::size_t>(iCell) < widths.size() ? widths[iCell] : 0;
    const int l = static_cast<int>(x * dbPrintMultiplier);
    // The extra pixel makes adjacent cells overlap by one, so they share a border line.
    const int w = static_cast<int>(width * dbPrintMultiplier) + 1;
    const int left = iNDWidth + l - iOffset;
    // A cell scrolled entirely behind the number column collapses to zero width and returns 0; a
    // partly covered one keeps its full, unclipped borders.
    if (iNDWidth >= left + w - 1) {
        cell.left = cell.right = iPrintOffset + iNDWidth;
        return 0;
    }
    cell.left = iPrintOffset + left;
    cell.right = cell.left + w;
    return 1;
}

stGridHit GridHitTest(const stTableGridGeometry& g, int x, int y, int rowCount)
{
    stGridHit hit;
    if (y < g.headerHeight) {
        hit.header = true;
    } else if (g.rowHeight > 0) {
        const int row = g.topIndex + (y - g.headerHeight) / g.rowHeight;
        hit.row = row < rowCount ? row : -1;
    }
    if (x < 0)
        return hit;
    if (x < g.numberWidth) {
        hit.column = kNumberColumn;
        return hit;
    }
    // Undoes the horizontal scroll: x = 60 with numberWidth 20 and offset 30 is table position 70.
    const int tableX = x - g.numberWidth + g.offset;
    int left = 0;
    for (std::size_t c = 0; c < g.widths.size(); ++c) {
        if (tableX >= left && tableX < left + g.widths[c]) {
            hit.column = static_cast<int>(c);
            break;
        }
        left += g.widths[c];
    }
    return hit;
}

int OffsetToShowColumn(const stTableGridGeometry& g, int col, int areaWidth)
{
    if (col < 0 || static_cast<std::size_t>(col) >= g.widths.size())
        return g.offset;
    const int left = ColumnsWidthBefore(g.widths, static_cast<unsigned long>(col));
    const int right = left + g.widths[static_cast<std::size_t>(col)];
    if (left < g.offset)
        return left;
    // A column wider than the area shows its left part.
    if (right > g.offset + areaWidth)
        return std::min(left, right - areaWidth);
    return g.offset;
}

stColumnWidths ColumnWidthsFor(const stColumnSideWidth& side1, const stColumnSideWidth& side2, int fixedWidth)
{
    int w1 = side1.content, w2 = side2.content;
    if (side1.headerRow)
        w1 = std::max(w1, side1.caption + kContentPadding);
    if (side2.headerRow)
        w2 = std::max(w2, side2.caption + kContentPadding);
    stColumnWidths out;
    // Taken before the captions of sides without a header row are added, so those captions widen
    // only out.header. A positive fixedWidth likewise leaves out.stored alone.
    out.stored = std::max(w1, w2);
    if (!side1.headerRow)
        w1 = std::max(w1, side1.caption + kCaptionPadding);
    if (!side2.headerRow)
        w2 = std::max(w2, side2.caption + kCaptionPadding);
    out.header = fixedWidth > 0 ? fixedWidth : std::max(w1, w2);
    return out;
}

int FixedColumnWidth(bool bAutoResize, int clientWidth1, int clientWidth2, int numberWidth, int indicatorWidth,
                     int columnCount)
{
    if (bAutoResize || columnCount <= 0)
        return -1;
    const int area = std::min(clientWidth1, clientWidth2) - (numberWidth + indicatorWidth);
    return (area - kFixedWidthMargin) / columnCount;
}

} // namespace vd
