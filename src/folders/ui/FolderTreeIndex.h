// stDirTreeListIndex: one entry of a folder session's row index: the tree row of each pane that shows one
// result row, so that the panes stay aligned.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <wx/treebase.h>

#include "widgets/ui/TreeListItem.h"

struct directory_result_file_data;

struct stDirTreeListIndex {
    // The rows of panes 1 and 2 (`at` 0 and 1); null where a pane shows none. A third pane's are held beside the
    // entries (FolderThirdPaneRows): most sessions are two-way, and a slot of their own left 8 bytes of every
    // entry unused. Each is held by its 32-bit handle (kortaTreeListItem::HandleOf), in half the room of its
    // address.
    wxTreeItemId Item(int at) const
    {
        return m_items[at] ? wxTreeItemId(kortaTreeListItem::OfHandle(m_items[at])) : wxTreeItemId();
    }
    void SetItem(int at, const wxTreeItemId& item)
    {
        m_items[at] = item.IsOk() ? kortaTreeListItem::HandleOf(static_cast<const kortaTreeListItem*>(item.GetID())) : 0;
    }

    directory_result_file_data* Row() const
    {
        return reinterpret_cast<directory_result_file_data*>(m_row & ~kFlags);
    }
    void SetRow(directory_result_file_data* row) { m_row = reinterpret_cast<std::uintptr_t>(row) | (m_row & kFlags); }
    // The row counts as a difference for difference navigation.
    bool CountsAsDifference() const { return m_row & kDifference; }
    void SetCountsAsDifference(bool on) { SetFlag(kDifference, on); }
    // The row is a folder or holds rows: only such a row opens in a pane.
    bool CanOpen() const { return m_row & kCanOpen; }
    void SetCanOpen(bool on) { SetFlag(kCanOpen, on); }

private:
    // The flags live in the low bits of the row's address, which its alignment leaves clear: a large tree holds
    // an entry a row, and flags of their own padded each entry by a fifth.
    static constexpr std::uintptr_t kDifference = 1, kCanOpen = 2, kFlags = kDifference | kCanOpen;
    void SetFlag(std::uintptr_t flag, bool on) { m_row = on ? m_row | flag : m_row & ~flag; }
    std::uint32_t m_items[2] = {0, 0};
    std::uintptr_t m_row = 0;
};

// The rows of a third pane, by entry number, beside the index's entries: shorter than the index (empty in a
// two-way session) where the entries after its end show no row there.
class FolderThirdPaneRows {
public:
    const wxTreeItemId& At(std::size_t entry) const
    {
        static const wxTreeItemId none;
        return entry < m_rows.size() ? m_rows[entry] : none;
    }
    // Notes the third pane's row of the entry just added as number `entry`.
    void Added(std::size_t entry, const wxTreeItemId& row)
    {
        if (!row.IsOk() && entry >= m_rows.size())
            return;
        m_rows.resize(entry);
        m_rows.push_back(row);
    }
    void Clear() { m_rows.clear(); }

private:
    std::vector<wxTreeItemId> m_rows;
};

// The row of pane 1 to 3 that shows the entry number `at`.
inline wxTreeItemId FolderPaneRow(const std::vector<stDirTreeListIndex>& entries, const FolderThirdPaneRows& third,
                                  std::size_t at, int pane)
{
    return pane == 3 ? third.At(at) : entries[at].Item(pane - 1);
}

// Finds the index entry of a result row: the entries' numbers sorted by their rows' addresses, 4 bytes an
// entry where a hash map of rows took about 60. Bound to the entries once they are made, sorted when first
// asked: a fill's first paint needs no lookup, and the sort cost it as much as a tenth of its rows. The
// entries must not change their rows after the build.
class FolderEntryLookup {
public:
    static constexpr std::size_t npos = std::size_t(-1);
    void Build(const std::vector<stDirTreeListIndex>& entries)
    {
        m_sorted.clear();
        m_built = entries.size();
        m_sortDue = true;
    }
    void Clear()
    {
        m_sorted.clear();
        m_sorted.shrink_to_fit();
        m_built = 0;
        m_sortDue = false;
    }
    // The entry of `row`, or npos.
    std::size_t Find(const std::vector<stDirTreeListIndex>& entries, const directory_result_file_data* row) const
    {
        // Entries made or dropped since the build are not looked through.
        if (!row || m_built != entries.size())
            return npos;
        if (m_sortDue)
            Sort(entries);
        const auto at = std::lower_bound(m_sorted.begin(), m_sorted.end(), row,
                                         [&entries](std::uint32_t entry, const directory_result_file_data* r) {
                                             return reinterpret_cast<std::uintptr_t>(entries[entry].Row()) <
                                                    reinterpret_cast<std::uintptr_t>(r);
                                         });
        return at != m_sorted.end() && entries[*at].Row() == row ? *at : npos;
    }

private:
    void Sort(const std::vector<stDirTreeListIndex>& entries) const
    {
        // Sorted as (address, number) pairs side by side: comparing numbers reached every entry's row through
        // the index at random, a cache miss per comparison on a large result.
        std::vector<std::pair<std::uintptr_t, std::uint32_t>> keyed(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            keyed[i] = {reinterpret_cast<std::uintptr_t>(entries[i].Row()), std::uint32_t(i)};
        std::sort(keyed.begin(), keyed.end());
        m_sorted.resize(keyed.size());
        for (std::size_t i = 0; i < keyed.size(); ++i)
            m_sorted[i] = keyed[i].second;
        m_sortDue = false;
    }

    mutable std::vector<std::uint32_t> m_sorted;
    std::size_t m_built = 0;
    mutable bool m_sortDue = false;
};
