// Row states of an owner-drawn list: ordered entries, the click rule and the key moves.
#include "textview/RowStates.h"

#include <algorithm>

// Keeps `m_items` in ascending row order with one entry per row. The binary searches here and in
// GetItemState, and the uses of front() and back() as lowest and highest row, depend on that
// order.
void CRowStates::AddItemToSelectedList(const stEditSelectedItems& item, std::int64_t rowCount)
{
    if (item.nItemNum > rowCount)
        return;
    auto it = std::lower_bound(m_items.begin(), m_items.end(), item.nItemNum,
                               [](const stEditSelectedItems& e, std::int64_t row) { return e.nItemNum < row; });
    // Only the state is replaced. The entry's btFirstItem stays, so adding the anchor row again
    // does not lose the anchor.
    if (it != m_items.end() && it->nItemNum == item.nItemNum) {
        it->uiState = item.uiState;
        return;
    }
    m_items.insert(it, item);
}

// Returns 0 only when asked to clear a row that has no entry. The row is clamped first, so -3 acts
// on row 0, and `pRow` receives the row really used.
int CRowStates::SetItemState(int nItem, unsigned nState, std::int64_t rowCount, int* pRow)
{
    std::int64_t row = std::clamp<std::int64_t>(nItem, 0, std::max<std::int64_t>(rowCount, 0));
    if (pRow)
        *pRow = static_cast<int>(row);
    auto it = std::find_if(m_items.begin(), m_items.end(), [row](const stEditSelectedItems& e) { return e.nItemNum == row; });
    if (it != m_items.end()) {
        if (nState == 0)
            m_items.erase(it);
        return 1;
    }
    if (nState == 0)
        return 0;
    stEditSelectedItems entry;
    entry.nItemNum = row;
    entry.uiState = nState;
    // The first entry put into an empty list becomes the anchor from which a later Shift click in
    // Click extends.
    entry.btFirstItem = m_items.empty() ? 1 : 0;
    AddItemToSelectedList(entry, rowCount);
    return 1;
}

// A row without an entry and an entry whose state is 0 both give 0.
unsigned CRowStates::GetItemState(std::int64_t nItem) const
{
    auto it = std::lower_bound(m_items.begin(), m_items.end(), nItem,
                               [](const stEditSelectedItems& e, std::int64_t row) { return e.nItemNum < row; });
    return it != m_items.end() && it->nItemNum == nItem ? it->uiState : 0;
}

// The highest listed row, not the one most recently clicked, since the entries are ordered by row.
std::int64_t CRowStates::GetLastSelectedItem() const { return m_items.empty() ? -1 : m_items.back().nItemNum; }

void CRowStates::GetSelectedRows(std::vector<unsigned>& rows) const
{
    rows.clear();
    // An entry may hold the focus without being selected, so the bit is tested. The rows come out
    // ascending.
    for (const stEditSelectedItems& e : m_items)
        if (e.uiState & LVIS_SELECTED)
            rows.push_back(static_cast<unsigned>(e.nItemNum));
}

bool CRowStates::IsPressedOnSelectedItem(int iRowPos) const
{
    return iRowPos >= 0 && (GetItemState(iRowPos) & (LVIS_FOCUSED | LVIS_SELECTED)) != 0;
}

// No entry is erased, even if its state drops to 0, so the anchor mark outlives a change of focus.
void CRowStates::RemoveFocused()
{
    for (stEditSelectedItems& e : m_items)
        e.uiState &= ~LVIS_FOCUSED;
}

void CRowStates::RemoveSelected()
{
    std::erase_if(m_items, [](const stEditSelectedItems& e) { return (e.uiState & LVIS_SELECTED) != 0; });
}

// A plain click starts a new list with the row as its anchor, Ctrl adds the row to the list, and
// Shift fills the range from the anchor. A negative row leaves the list as it was.
stRowSpan CRowStates::Click(int row, bool bControl, bool bShift, std::int64_t rowCount)
{
    stRowSpan repaint{row, row};
    if (row < 0)
        return {};
    if (!bControl && !bShift)
        m_items.clear();
    stEditSelectedItems entry;
    entry.nItemNum = row;
    entry.uiState = LVIS_FOCUSED | LVIS_SELECTED;
    if (m_items.empty()) {
        entry.btFirstItem = 1;
    } else {
        // The focus is taken from the old entries first, because the clicked row is about to
        // receive it.
        RemoveFocused();
        auto anchor = std::find_if(m_items.begin(), m_items.end(), [](const stEditSelectedItems& e) { return e.btFirstItem; });
        if (bShift && anchor != m_items.end() && anchor->nItemNum != row) {
            // The range from the anchor (row 0 included) to the clicked row becomes selected.
            int low = static_cast<int>(std::min<std::int64_t>(anchor->nItemNum, row));
            // Both bounds are copied out before the loop: inserting entries can invalidate
            // `anchor`. With the anchor at 2 and a Shift click on 5, rows 3 and 4 are added as
            // selected, row 5 follows after the loop with the focus as well, and rows 2 to 5 are
            // repainted.
            int high = static_cast<int>(std::max<std::int64_t>(anchor->nItemNum, row));
            for (int r = low; r <= high; ++r) {
                // Rows that already have a state keep it.
                if (r == row || GetItemState(r) != 0)
                    continue;
                stEditSelectedItems between;
                between.nItemNum = r;
                between.uiState = LVIS_SELECTED;
                AddItemToSelectedList(between, rowCount);
            }
            repaint = {low, high};
        }
    }
    AddItemToSelectedList(entry, rowCount);
    return repaint;
}

// Replaces the whole list with the rows between `anchor` and `caret`, in either direction. The
// result covers the old and new rows together: old rows 3 to 6 and a new range of 5 to 9 give 3 to
// 9, so that rows losing their selection are repainted too.
stRowSpan CRowStates::SelectRange(std::int64_t anchor, std::int64_t caret, std::int64_t rowCount)
{
    const std::int64_t last = std::max<std::int64_t>(rowCount - 1, 0);
    anchor = std::clamp<std::int64_t>(anchor, 0, last);
    caret = std::clamp<std::int64_t>(caret, 0, last);
    stRowSpan repaint;
    // The old span has to be read before the list is cleared.
    if (!m_items.empty())
        repaint = {static_cast<int>(m_items.front().nItemNum), static_cast<int>(m_items.back().nItemNum)};
    m_items.clear();
    // With no rows both ends were clamped to 0, so without this return an entry for a row 0 that
    // does not exist would be made.
    if (rowCount <= 0)
        return repaint;
    const std::int64_t low = std::min(anchor, caret), high = std::max(anchor, caret);
    m_items.reserve(static_cast<std::size_t>(high - low + 1));
    // Appending from low to high keeps the list ordered without a search per row.
    for (std::int64_t r = low; r <= high; ++r) {
        stEditSelectedItems entry;
        entry.nItemNum = r;
        entry.uiState = LVIS_SELECTED | (r == caret ? LVIS_FOCUSED : 0u);
        entry.btFirstItem = r == anchor ? 1 : 0;
        m_items.push_back(entry);
    }
    if (repaint.Empty())
        return {static_cast<int>(low), static_cast<int>(high)};
    return {std::min(repaint.from, static_cast<int>(low)), std::max(repaint.to, static_cast<int>(high))};
}

// Moves from the highest listed row and empties the list. The new row is only reported in
// `lineNumberOut`, so selecting it is left to the caller. An empty list reports -1 and returns 1,
// while an operation RowAfterMove does not know returns 0 and leaves `lineNumberOut` untouched.
int CRowStates::CalculateNewSelectedLine(int operation, int& lineNumberOut, std::int64_t rowCount, int countPerPage)
{
    if (m_items.empty()) {
        lineNumberOut = -1;
        return 1;
    }
    std::int64_t current = m_items.back().nItemNum;
    if (current < 0) {
        lineNumberOut = static_cast<int>(current);
        return 1;
    }
    m_items.clear();
    std::int64_t next = 0;
    if (!RowAfterMove(operation, current, rowCount, countPerPage, next))
        return 0;
    lineNumberOut = static_cast<int>(next);
    return 1;
}

// Moves stop at the ends instead of wrapping round: with 100 rows and 20 per page, page down from
// 90 gives 99 and page up from 15 gives 0. With no rows, `last` is -1, so ROW_END gives -1 while
// ROW_HOME still gives 0.
bool RowAfterMove(int operation, std::int64_t current, std::int64_t rowCount, int countPerPage, std::int64_t& next)
{
    const std::int64_t last = rowCount - 1;
    switch (operation) {
    case ROW_UP: next = std::max<std::int64_t>(current - 1, 0); return true;
    case ROW_DOWN: next = current + 1 < rowCount ? current + 1 : last; return true;
    case ROW_PAGE_UP: next = std::max<std::int64_t>(current - countPerPage, 0); return true;
    case ROW_PAGE_DOWN: next = current + countPerPage < rowCount ? current + countPerPage : last; return true;
    case ROW_HOME: next = 0; return true;
    case ROW_END: next = last; return true;
    default: return false;
    }
}
