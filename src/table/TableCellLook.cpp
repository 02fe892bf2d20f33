// Table cell shades, changed-character spans and the changed-cell index.
#include "table/TableCellLook.h"

#include <algorithm>

#include "table/TableViewMap.h"
#include "table/TableWrapper.h"

namespace vd {
namespace {

// Placeholders of a difference and gaps of a match: the item holds no data on this side.
bool HoldsNoData(unsigned kind) { return kind >= kVirtFakedLeft; }

} // namespace

TableCellShade ChooseTableCellShade(const stCellKinds& k)
{
    // The tests run from strongest to weakest: a cell whose row is a placeholder here and whose
    // column exists only on this side is CELL_PLACEHOLDER, as it has no text to show.
    if (HoldsNoData(k.row) || HoldsNoData(k.column))
        return CELL_PLACEHOLDER;
    if (HoldsNoData(k.otherRow) || HoldsNoData(k.otherColumn))
        return CELL_ONE_SIDED;
    if (k.cellChanged)
        return CELL_CHANGED;
    // Only row kinds count here; an unchanged cell in a column marked different still gets
    // CELL_MATCH.
    return k.row == kVirtDiff || k.otherRow == kVirtDiff ? CELL_ROW_CHANGED : CELL_MATCH;
}

stCharSpan ChangedCharacters(const std::wstring& own, const std::wstring& other)
{
    const std::size_t shorter = std::min(own.size(), other.size());
    std::size_t start = 0;
    while (start < shorter && own[start] == other[start])
        ++start;
    // The tail may use only what the common start left over, so begin never passes end: "aa"
    // against "aaa" gives start 2, tail 0 and the empty span [2, 2), while the other side gets [2,
    // 3).
    std::size_t tail = 0;
    while (tail < shorter - start && own[own.size() - 1 - tail] == other[other.size() - 1 - tail])
        ++tail;
    return stCharSpan{start, own.size() - tail};
}

void CChangedCellIndex::Build(const std::vector<stTableCellDiff>& cells, int side)
{
    m_cells.clear();
    m_cells.reserve(cells.size());
    for (const stTableCellDiff& c : cells)
        m_cells.push_back(side == 0 ? Key(static_cast<long long>(c.row0), static_cast<long long>(c.column))
                                    : Key(static_cast<long long>(c.row1), static_cast<long long>(c.column1)));
    if (!std::is_sorted(m_cells.begin(), m_cells.end()))
        std::sort(m_cells.begin(), m_cells.end());
    // Needs the sorted order from above, since unique drops only adjacent repeats; Size() then
    // counts distinct cells.
    m_cells.erase(std::unique(m_cells.begin(), m_cells.end()), m_cells.end());
}

bool CChangedCellIndex::Contains(long long realRow, long long realColumn) const
{
    // Relies on the order Build leaves; before any Build the list is empty and nothing is found.
    return std::binary_search(m_cells.begin(), m_cells.end(), Key(realRow, realColumn));
}

stCellKinds CellKindsAt(const CTableWrapper& w, const CChangedCellIndex& changed, int side, int virtRow,
                        int virtColumn)
{
    stCellKinds k;
    const int other = 1 - side;
    k.row = static_cast<unsigned>(w.GetDiff(side, virtRow));
    k.otherRow = static_cast<unsigned>(w.GetDiff(other, virtRow));
    k.column = static_cast<unsigned>(w.GetColumnDiff(side, virtColumn));
    k.otherColumn = static_cast<unsigned>(w.GetColumnDiff(other, virtColumn));
    const int realRow = w.GetRealRowNum(side, virtRow);
    const int realColumn = w.GetRealColumnNum(side, virtColumn);
    // The real column counts from 0 here but from 1 in the index, so column 0 is looked up as 1.
    // The range checks come first to keep negative numbers out of the packed key.
    k.cellChanged = realRow > 0 && realColumn >= 0 && changed.Contains(realRow, realColumn + 1);
    return k;
}

} // namespace vd
