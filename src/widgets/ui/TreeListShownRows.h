// The rows a tree list's last layout showed, in display order. Rows of one height are found from the tree by
// their tops (a descent through the open rows), so the layout keeps no list of them: a large folder compare's
// list took 8 bytes a row in each pane. A tree whose rows take heights of their own keeps the list.
#pragma once

#include <cstddef>
#include <vector>

class kortaTreeListItem;

class kortaTreeListShownRows {
public:
    static constexpr std::size_t npos = std::size_t(-1);

    // A layout of the rows' face number `face` begins from `root` (itself not shown when hidden), its rows placed
    // from `firstTop` on; 0 for `lineHeight` keeps the rows' list, for rows of their own heights.
    void Begin(const kortaTreeListItem* root, unsigned face, bool hiddenRoot, int firstTop, int lineHeight);
    // The layout placed the next row.
    void Add(kortaTreeListItem* row)
    {
        if (m_lineHeight <= 0)
            m_list.push_back(row);
        m_last = row;
        ++m_count;
    }
    // No row is shown until the next layout (a row it may name is going).
    void Clear();

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    kortaTreeListItem* back() const { return m_last; }
    // The row shown at `index` (below size()).
    kortaTreeListItem* operator[](std::size_t index) const;
    // The row's place, or npos when the last layout did not show it.
    std::size_t IndexOf(const kortaTreeListItem* row) const;
    // The first row whose band, both ends included, reaches down to `y` or below it; size() when none does.
    // `rowHeight` gives a row's height where the rows keep their own.
    template <class RowHeight>
    std::size_t FirstReaching(int y, RowHeight rowHeight) const
    {
        std::size_t low = 0, high = m_count;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (Top(mid) + (m_lineHeight > 0 ? m_lineHeight : rowHeight(m_list[mid])) < y)
                low = mid + 1;
            else
                high = mid;
        }
        return low;
    }

private:
    int Top(std::size_t index) const;
    kortaTreeListItem* RowAt(int top) const;

    const kortaTreeListItem* m_root = nullptr;
    unsigned m_face = 0;
    bool m_hiddenRoot = false;
    int m_firstTop = 0;
    int m_lineHeight = 0;
    std::size_t m_count = 0;
    kortaTreeListItem* m_last = nullptr;
    std::vector<kortaTreeListItem*> m_list;
};
