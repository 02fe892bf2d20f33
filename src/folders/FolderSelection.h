// The result rows selected in a folder session, kept in display order for the commands that act on them.
#pragma once

#include <vector>

struct directory_result_file_data;

struct stTreeSelectedItems {
    directory_result_file_data* pItem = nullptr; // not owned
    int nItemNum = 0;                            // the row's display number when it was taken
    unsigned char btState = 0;                   // 0x02 selected, 0x04 focused
};

class vdFolderSelection {
public:
    // Adds the row in display-number order; a row already listed only takes the focus (with bSetFocus). The
    // new entry, or null when the row was listed or null.
    const stTreeSelectedItems* AddItemToSelectedList(directory_result_file_data* pItem, bool bSetFocus);
    void DeleteSelectedList();
    void RemoveSelectedItem(int nItemToRemove);
    // Keeps the rows numbered between the borders (inclusive, in either order).
    void RemoveSelectedItems(int nBorder1, int nBorder2);
    // The row the selection took last, or null when it was removed.
    directory_result_file_data* GetLastSelectedItem() const;
    void SetLast(const directory_result_file_data* pItem) { m_pLast = pItem; }
    const std::vector<stTreeSelectedItems>& Items() const { return m_items; }
    bool Empty() const { return m_items.empty(); }

private:
    void DropLastIfGone();

    std::vector<stTreeSelectedItems> m_items;
    const directory_result_file_data* m_pLast = nullptr;
};
