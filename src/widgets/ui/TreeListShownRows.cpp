// kortaTreeListShownRows: the last layout's rows found by place and by row, from the tree for rows of one height.
#include "widgets/ui/TreeListShownRows.h"

#include <algorithm>

#include "widgets/ui/TreeListItem.h"

void kortaTreeListShownRows::Begin(const kortaTreeListItem* root, unsigned face, bool hiddenRoot, int firstTop,
                                   int lineHeight)
{
    Clear();
    m_root = root;
    m_face = face;
    m_hiddenRoot = hiddenRoot;
    m_firstTop = firstTop;
    m_lineHeight = lineHeight;
}

void kortaTreeListShownRows::Clear()
{
    m_root = nullptr;
    m_count = 0;
    m_last = nullptr;
    m_list.clear();
}

int kortaTreeListShownRows::Top(std::size_t index) const
{
    return m_lineHeight > 0 ? m_firstTop + int(index) * m_lineHeight : m_list[index]->Face(m_face).m_y;
}

kortaTreeListItem* kortaTreeListShownRows::operator[](std::size_t index) const
{
    if (m_lineHeight <= 0)
        return m_list[index];
    return index + 1 == m_count ? m_last : RowAt(Top(index));
}

kortaTreeListItem* kortaTreeListShownRows::RowAt(int top) const
{
    // The layout gave the rows their tops in display order: under each open row its children's tops rise, and
    // the row shown at `top` is the last child starting at or above it, or a row under that one.
    const kortaTreeListItem* row = m_root;
    if (!row)
        return nullptr;
    if (!m_hiddenRoot) {
        if (row->Face(m_face).m_y == top)
            return const_cast<kortaTreeListItem*>(row);
        if (row->Face(m_face).m_isCollapsed)
            return nullptr;
    }
    for (;;) {
        const kortaTreeListChildren& children = row->m_children;
        const auto after = std::upper_bound(children.begin(), children.end(), top,
                                            [this](int y, const kortaTreeListItem* child) { return y < child->Face(m_face).m_y; });
        if (after == children.begin())
            return nullptr;
        row = after[-1];
        if (row->Face(m_face).m_y == top)
            return const_cast<kortaTreeListItem*>(row);
        if (row->Face(m_face).m_isCollapsed)
            return nullptr;
    }
}

std::size_t kortaTreeListShownRows::IndexOf(const kortaTreeListItem* row) const
{
    if (!row || !row->Face(m_face).m_laidOut || m_count == 0)
        return npos;
    if (m_lineHeight <= 0) {
        // Sorted by their tops; rows of no height share one.
        auto at = std::lower_bound(m_list.begin(), m_list.end(), row->Face(m_face).m_y,
                                   [this](const kortaTreeListItem* r, int y) { return r->Face(m_face).m_y < y; });
        for (; at != m_list.end() && (*at)->Face(m_face).m_y == row->Face(m_face).m_y; ++at)
            if (*at == row)
                return std::size_t(at - m_list.begin());
        return npos;
    }
    // A row under a closed one keeps the top an earlier layout gave it: the row found there must be itself.
    const int offset = row->Face(m_face).m_y - m_firstTop;
    if (offset < 0 || offset % m_lineHeight != 0)
        return npos;
    const std::size_t index = std::size_t(offset / m_lineHeight);
    return index < m_count && (*this)[index] == row ? index : npos;
}
