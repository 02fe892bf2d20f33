// stDirTreeListIndex: one entry of a folder session's row index: the tree row of each pane that shows one
// result row, so that the panes stay aligned.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

#include <wx/treebase.h>

#include "folders/FolderRecords.h"
#include "widgets/ui/TreeListItem.h"

struct stDirTreeListIndex {
    // The rows of panes 1 and 2 (`at` 0 and 1); null where a pane shows none. A third pane's are held beside the
    // entries (FolderThirdPaneRows): most sessions are two-way, and a slot of their own left 8 bytes of every
    // entry unused.
    wxTreeItemId Item(int at) const
    {
        const std::uint32_t name = Name(at);
        return name ? wxTreeItemId(kortaTreeListItem::OfHandle(name)) : wxTreeItemId();
    }
    // A pane row shows the entry's row (it is the row's source), so the row is set first.
    void SetItem(int at, const wxTreeItemId& item)
    {
        const std::uint32_t name =
            item.IsOk() ? kortaTreeListItem::HandleOf(static_cast<const kortaTreeListItem*>(item.GetID())) : 0;
        assert(!name || static_cast<const kortaTreeListItem*>(item.GetID())->Source() == Row());
        const std::uint32_t other = Name(1 - at);
        if (!name && !other) {
            HoldRow(Row());
            return;
        }
        const std::uint64_t names = (at == 0 ? std::uint64_t(other) << kSecondShift | std::uint64_t(name) << kFirstShift
                                             : std::uint64_t(name) << kSecondShift | std::uint64_t(other) << kFirstShift);
        m_word = names | (m_word & kFlags);
    }

    // The row shown: the source of a pane row where the entry has one, held here only where it has none.
    directory_result_file_data* Row() const
    {
        if (m_word & kHoldsRow)
            return reinterpret_cast<directory_result_file_data*>(m_word & ~(kFlags | kHoldsRow));
        const std::uint32_t name = Name(0) ? Name(0) : Name(1);
        return static_cast<directory_result_file_data*>(const_cast<void*>(kortaTreeListItem::OfHandle(name)->Source()));
    }
    // Before the pane rows are set; with them set it must be the row they show.
    void SetRow(directory_result_file_data* row)
    {
        if (m_word & kHoldsRow) {
            HoldRow(row);
            return;
        }
        assert(row == Row());
    }
    // The row counts as a difference for difference navigation.
    bool CountsAsDifference() const { return m_word & kDifference; }
    void SetCountsAsDifference(bool on) { SetFlag(kDifference, on); }
    // The row is a folder or holds rows: only such a row opens in a pane.
    bool CanOpen() const { return m_word & kCanOpen; }
    void SetCanOpen(bool on) { SetFlag(kCanOpen, on); }

private:
    // One word, half the room of a row's address beside two names: a large tree holds an entry a row. While a
    // pane row of panes 1 and 2 is set it holds their names (kortaTreeListChildren::kNameBits each), and the row
    // is read from them; otherwise the row's address. The flags live in bits its alignment leaves clear.
    static constexpr std::uint64_t kHoldsRow = 1, kDifference = 2, kCanOpen = 4, kFlags = kDifference | kCanOpen;
    static constexpr unsigned kFirstShift = 3, kSecondShift = kFirstShift + kortaTreeListChildren::kNameBits;
    static constexpr std::uint64_t kNameMask = (std::uint64_t(1) << kortaTreeListChildren::kNameBits) - 1;
    static_assert(kSecondShift + kortaTreeListChildren::kNameBits <= 64);
    static_assert(alignof(directory_result_file_data) > kFlags);
    std::uint32_t Name(int at) const
    {
        return m_word & kHoldsRow ? 0 : std::uint32_t(m_word >> (at == 0 ? kFirstShift : kSecondShift) & kNameMask);
    }
    void HoldRow(directory_result_file_data* row)
    {
        m_word = reinterpret_cast<std::uintptr_t>(row) | kHoldsRow | (m_word & kFlags);
    }
    void SetFlag(std::uint64_t flag, bool on) { m_word = on ? m_word | flag : m_word & ~flag; }
    std::uint64_t m_word = kHoldsRow;
};

// The rows of a third pane, by entry number, beside the index's entries: shorter than the index (empty in a
// two-way session) where the entries after its end show no row there. A third pane that shows the rows the other
// panes show (kortaTreeListMainWindow::ShareRows) keeps none here: its row is the entry's.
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
        if (m_shared || (!row.IsOk() && entry >= m_rows.size()))
            return;
        m_rows.resize(entry);
        m_rows.push_back(row);
    }
    // Until cleared, the third pane shows the rows of the others.
    void Share() { m_shared = true; }
    bool Shared() const { return m_shared; }
    void Clear()
    {
        m_rows.clear();
        m_rows.shrink_to_fit();
        m_shared = false;
    }

private:
    std::vector<wxTreeItemId> m_rows;
    bool m_shared = false;
};

// The row of pane 1 to 3 that shows the entry number `at`.
inline wxTreeItemId FolderPaneRow(const std::vector<stDirTreeListIndex>& entries, const FolderThirdPaneRows& third,
                                  std::size_t at, int pane)
{
    if (pane != 3)
        return entries[at].Item(pane - 1);
    if (!third.Shared())
        return third.At(at);
    // Shared with pane 1 or 2 or both, and shown in all of them or in none.
    const wxTreeItemId first = entries[at].Item(0);
    return first.IsOk() ? first : entries[at].Item(1);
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
