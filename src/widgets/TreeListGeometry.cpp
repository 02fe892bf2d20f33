// Row heights, indentation, column and row lookups and the row hit test of the tree list.
#include "widgets/TreeListGeometry.h"

#include <algorithm>

namespace vd::treelist {

namespace {
// Heights from here up grow by a tenth rather than by two pixels.
constexpr int kTallRow = 30;
} // namespace

int GrowRowHeight(int h)
{
    return h < kTallRow ? h + 2 : h + h / 10;
}

int LineHeight(int charHeight, int spacing, const std::vector<int>& imageHeights)
{
    int h = charHeight + spacing;
    for (int imageHeight : imageHeights)
        if (h < imageHeight)
            h = imageHeight + spacing;
    return GrowRowHeight(h);
}

int RowX(int x_colstart, int level, long style, const IndentMetrics& m)
{
    int x = x_colstart + ((style & kLinesAtRoot) ? 7 : 2);
    x += m.expanders ? m.btnWidth - m.btnWidth2 : m.indent - m.indent / 2;
    if ((style & kHideRoot) && level > 0)
        x += (level - 1) * m.indent;
    else if (!(style & kHideRoot))
        x += level * m.indent;
    return x;
}

int ColumnAtX(const std::vector<ColumnSpan>& columns, int x)
{
    int right = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].shown)
            continue;
        right += columns[c].width;
        if (x < right)
            return int(c);
    }
    return -1;
}

int ColumnContaining(const std::vector<ColumnSpan>& columns, int x)
{
    int left = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].shown)
            continue;
        if (x >= left && x < left + columns[c].width)
            return int(c);
        left += columns[c].width;
    }
    return -1;
}

int ColumnLeft(const std::vector<ColumnSpan>& columns, int column)
{
    int left = 0;
    for (int c = 0; c < column && c < int(columns.size()); ++c)
        if (columns[c].shown)
            left += columns[c].width;
    return left;
}

int TotalWidth(const std::vector<ColumnSpan>& columns)
{
    int total = 0;
    for (const ColumnSpan& c : columns)
        total += c.width;
    return total;
}

BorderHit HeaderBorderAt(const std::vector<ColumnSpan>& columns, int x)
{
    BorderHit hit;
    int xpos = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].shown)
            continue;
        hit.minX = xpos;
        hit.column = int(c);
        xpos += columns[c].width;
        if (x - xpos >= -kBorderSlack && x - xpos <= kBorderSlack) {
            hit.onBorder = true;
            return hit;
        }
        if (xpos > x)
            break;
    }
    return hit;
}

int DraggedBorderX(int x, int minX)
{
    return std::max(x, minX + kMinColumnWidth);
}

long RowAtY(int y, int lineHeight, std::size_t rowCount)
{
    if (lineHeight <= 0 || y < kFirstRowY)
        return -1;
    const long row = (y - kFirstRowY) / lineHeight;
    return row < long(rowCount) ? row : -1;
}

RowRange VisibleRows(int viewTop, int viewHeight, int lineHeight, std::size_t rowCount)
{
    RowRange r;
    if (lineHeight <= 0 || viewHeight <= 0 || rowCount == 0)
        return r;
    const long top = std::max(0, viewTop - kFirstRowY);
    const long bottom = long(viewTop) + viewHeight - kFirstRowY; // one past the last pixel shown
    r.first = std::min<long>(top / lineHeight, long(rowCount));
    r.last = bottom <= 0 ? 0 : std::min<long>((bottom + lineHeight - 1) / lineHeight, long(rowCount));
    r.last = std::max(r.last, r.first);
    return r;
}

int CorrectVScrollPos(int pos, std::size_t rowCount, int pageSize)
{
    if (pos < 0)
        return 0;
    long max = long(rowCount);
    if (pageSize > 0 && pageSize < max)
        max -= pageSize;
    return pos > max ? int(max) : pos;
}

int HitRow(const RowGeometry& row, const std::vector<ColumnSpan>& columns, int x, int y, int& column)
{
    column = ColumnContaining(columns, x);
    if (y < row.y || y > row.y + row.height)
        return 0;
    const int middle = row.y + row.height / 2;
    int flags = y < middle ? kHitUpperPart : kHitLowerPart;
    const int btnLeft = row.x - row.btnWidth2;
    if (row.hasChildren && row.expanders && x >= btnLeft && x <= btnLeft + row.btnWidth &&
        y >= middle - row.btnHeight2 && y <= middle + row.btnHeight - row.btnHeight2)
        return flags | kHitOnButton;
    if (row.imgWidth > 0 && x >= row.textX - row.imgWidth - 2 && x <= row.textX - 2 &&
        y >= middle - row.imgHeight2 && y <= middle + row.imgHeight - row.imgHeight2)
        return flags | kHitOnIcon;
    if (x < row.textX || x > row.textX + row.width) {
        if (x < row.x)
            return flags | kHitOnIndent;
        if (x > row.textX + row.width && x <= row.mainColumnEnd)
            return flags | kHitOnRight;
        if (column >= 0 && column != row.mainColumn)
            return flags | kHitOnColumn;
        return flags;
    }
    return flags | kHitOnLabel;
}

EditBox EditorBox(const std::vector<ColumnSpan>& columns, int column, int mainColumn, int alignment,
                  const RowGeometry& row)
{
    // Alignment flags of the column descriptions and the editor's text styles.
    constexpr int kAlignRight = 0x0200, kAlignCentre = 0x0900;
    constexpr long kEditRight = 0x0200, kEditCentre = 0x0100;
    EditBox box;
    if (column == mainColumn) {
        box.x = row.textX - 2;
        box.width = row.width + 8;
    } else {
        box.x = ColumnLeft(columns, column);
        box.width = (column >= 0 && column < int(columns.size()) ? columns[column].width : 0) + 8;
    }
    if (alignment == kAlignRight) {
        box.style = kEditRight;
    } else if (alignment == kAlignCentre) {
        box.style = kEditCentre;
        box.x -= 1;
    } else if (alignment == 0) {
        box.x -= 1;
    }
    box.x -= 2;
    box.y = row.y - 1;
    box.height = row.itemHeight + 3;
    return box;
}

} // namespace vd::treelist
