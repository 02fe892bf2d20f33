// The sorted list of selected folder result rows.
#include "folders/FolderSelection.h"

#include <algorithm>

#include "folders/FolderRecords.h"

// Keeps the selected rows in a vector sorted by display number, one entry per number, so an
// insertion finds its place by binary search. The row taken last is held apart as a bare pointer
// that is only compared with the entries, and each removal clears it once its row has left the
// list.
const stTreeSelectedItems* vdFolderSelection::AddItemToSelectedList(directory_result_file_data* pItem, bool bSetFocus)
{
    if (!pItem)
        return nullptr;
    const int number = pItem->nItemNum;
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), number,
                                     [](const stTreeSelectedItems& s, int n) { return s.nItemNum < n; });
    if (at != m_items.end() && at->nItemNum == number) {
        if (bSetFocus)
            at->btState |= 0x04;
        return nullptr;
    }
    stTreeSelectedItems node;
    node.pItem = pItem;
    node.nItemNum = number;
    node.btState = bSetFocus ? 0x06 : 0x02;
    // Points into the vector: the next insertion or removal can leave it dangling.
    return &*m_items.insert(at, node);
}

void vdFolderSelection::DeleteSelectedList()
{
    m_items.clear();
    m_pLast = nullptr;
}

void vdFolderSelection::RemoveSelectedItem(int nItemToRemove)
{
    std::erase_if(m_items, [nItemToRemove](const stTreeSelectedItems& s) { return s.nItemNum == nItemToRemove; });
    DropLastIfGone();
}

void vdFolderSelection::RemoveSelectedItems(int nBorder1, int nBorder2)
{
    const int low = std::min(nBorder1, nBorder2), high = std::max(nBorder1, nBorder2);
    // Erases what lies outside the range: borders 7 and 3 keep rows 3 to 7.
    std::erase_if(m_items, [=](const stTreeSelectedItems& s) { return s.nItemNum < low || s.nItemNum > high; });
    DropLastIfGone();
}

directory_result_file_data* vdFolderSelection::GetLastSelectedItem() const
{
    // Hands out the entry's own pointer, since m_pLast is const.
    for (const stTreeSelectedItems& s : m_items)
        if (s.pItem == m_pLast)
            return s.pItem;
    return nullptr;
}

void vdFolderSelection::DropLastIfGone()
{
    if (!GetLastSelectedItem())
        m_pLast = nullptr;
}
