// TableViewMap: one side's aligned view of its rows or its columns after a compare: virtual to real numbers with
// each item's kind and hidden mark, the visible numbering, the differences-only and matches-only views.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// An item's kind byte: the kind in the low four bits, bit 4 hidden.
constexpr std::uint8_t kVirtKindBits = 0x0F;
constexpr std::uint8_t kVirtHiddenBit = 0x10;

// The next virtual item handed to a side's table by the wrapper.
struct stAddVirtTableItem {
    int nRealNum = 0;
    std::uint8_t btVirtualType = 0;
    char cType = 0;
    int nResultNumber = 0;
    bool bSetResultNumber = false;
    bool bForLite = false;
    unsigned nAddedCount = 0;
    bool bAlignedFaked = false;
    bool bPairExists = false;
};

// Virtual kinds: 0 matching, 1 different, 2-4 placeholders of a difference, 5-7 gaps of a match.
constexpr unsigned kVirtMatch = 0;
constexpr unsigned kVirtDiff = 1;
constexpr unsigned kVirtFakedLeft = 2;
constexpr unsigned kVirtFakedRight = 3;
constexpr unsigned kVirtGapLeft = 5;
constexpr unsigned kVirtGapRight = 6;

class TableViewMap {
public:
    enum Kind { kRows, kColumns };
    // Counter selectors, as GetRowCounter and GetColumnCounter take them.
    enum Counter { kDiff = 2, kDiffFaked = 4, kMatch = 8, kMatchFaked = 16, kVirtual = 32, kVisible = 64 };

    explicit TableViewMap(Kind kind) : m_kind(kind) {}

    void Reset();
    void ResetCounters();
    // A zeroed map for up to nSize items.
    void Create(int nSize);
    bool Exists() const { return m_size != 0; }
    void SetVirtualCount(int v)
    {
        if (v >= 0)
            m_virtual = v;
    }
    int VirtualCount() const { return m_virtual; }
    // Writes the entry of running number v (0-based) and advances it.
    void SetEntry(int& v, int real, unsigned type);
    void CountType(unsigned type);
    int Counter(int which) const;
    // Builds the visible, difference and match maps; realCount bounds the real numbers that count.
    void Build(int realCount);

    // Of a virtual number (rows 1..V, columns 0..V-1): -1 and 0 outside.
    int RealOf(int virt) const;
    // visit(virt, RealOf(virt)) for each virt from first to last in turn: a walk over the whole map counts its
    // real numbers on instead of counting each one from its word again.
    template <typename Visit>
    void ForEachRealOf(int first, int last, Visit&& visit) const;
    unsigned TypeOf(int virt) const;
    // Of the virtual items first..last: whether any has a real item (RealOf above 0), and whether any of those
    // is a difference or a placeholder of one (kinds kVirtDiff up to the gaps). One pass over the map.
    struct stRunState {
        bool present = false;
        bool different = false;
    };
    stRunState RunState(int first, int last) const;
    // Visible to virtual and back; -1 when there is none.
    int VirtualFromVisible(int visible) const;
    int VisibleFromVirtual(int virt) const;
    // k-th item (from 1) of the differences-only or matches-only view: its virtual number, 0 or -1 past the end.
    int DiffViewItem(int k) const;
    int MatchViewItem(int k) const;
    int DiffViewNumber(int virt) const;
    int MatchViewNumber(int virt) const;

    // Hiding: SetHidden takes a visible number when hiding, a virtual one when showing.
    void SetHidden(int number, bool bHidden);
    bool GetHidden(int virt) const;
    void UpdateOnHideShow();
    bool ResetHidden();
    // The run of hidden items around a virtual number, with a shown neighbour on each side.
    std::vector<std::uint32_t> HiddenRun(int virt) const;
    int HiddenCount() const { return m_virtual > m_visible ? m_virtual - m_visible : 0; }

private:
    int First() const { return m_kind == kRows ? 1 : 0; }
    int Last() const { return m_kind == kRows ? m_virtual : m_virtual - 1; }
    bool InRange(int virt) const { return virt >= First() && virt <= Last(); }
    // The kind byte of an item, 0 for one never written (the map reads as zeroed up to its size).
    std::uint8_t KindByte(int virt) const
    {
        return virt >= 0 && static_cast<std::size_t>(virt) < m_kinds.size() ? m_kinds[static_cast<std::size_t>(virt)]
                                                                           : 0;
    }
    // The visible numbering as the last Build left it, while nothing was hidden since: each number in
    // [m_sameFirst, m_sameLast] is its own, the others below m_sameSize none.
    int SameNumber(int n) const { return n >= m_sameFirst && n <= m_sameLast ? n : -1; }
    // Writes the visible numbering out into its arrays, before hiding changes it.
    void SpellOutVisible();
    // Where virt stands in a view list as Build filled it (`filled` items from `start`), or -1.
    static int ViewPosition(const std::vector<int>& list, int start, int filled, int virt);
    // The numbering is still Build's own: nothing hidden or shown and no items added since.
    bool SameAsBuilt() const { return m_sameSize != 0 && m_sameSize == static_cast<std::size_t>(m_virtual) + 2; }

    Kind m_kind;
    // The map's size: items at or beyond it are not kept; below it, items never written read as zeroed.
    std::size_t m_size = 0;
    // Kinds (bit 4 hidden) by virtual number, as far as items were written; m_kinds.size() is how far.
    std::vector<std::uint8_t> m_kinds;
    // Real numbers by virtual number. A compare lays a side's items out in order, each real item the one after
    // the last: then only a bit an item is kept (whether it has a real item, the next one) and the numbers are
    // counted from the bits, a word's count kept at each word. An item written otherwise spells the numbers out
    // into m_reals for good (m_counted false).
    std::vector<std::int32_t> m_reals;
    std::vector<std::uint64_t> m_present;
    std::vector<std::int32_t> m_presentBefore; // items with a real one in the words before each word
    std::int32_t m_firstReal = 0, m_nextReal = 0, m_presentCount = 0;
    bool m_counted = true;
    // The real number no item has: 0 for rows, -1 for columns.
    std::int32_t NoReal() const { return m_kind == kRows ? 0 : -1; }
    // Item i's real number as written (0 for one written by hiding alone); i below m_kinds.size().
    std::int32_t RealAt(std::size_t i) const
    {
        if (!m_counted)
            return m_reals[i];
        if (!((m_present[i / 64] >> (i % 64)) & 1))
            return NoReal();
        return CountedRealAt(i);
    }
    // The real number the bits give item i when it has one: the first real number on by the items before it
    // that have one.
    std::int32_t CountedRealAt(std::size_t i) const
    {
        const std::uint64_t before = (std::uint64_t{1} << (i % 64)) - 1;
        return m_firstReal + m_presentBefore[i / 64] + __builtin_popcountll(m_present[i / 64] & before);
    }
    // Appends item i (the next one) with real number `real`, or spells the numbers out when the bits cannot
    // tell it.
    void AppendReal(std::int32_t real);
    void SpellOutReals();
    void ClearReals();
    // A table has as many items as lines: the visible numbering is kept as arrays only once something is hidden.
    std::vector<int> m_visibleToVirt, m_virtToVisible;
    std::size_t m_sameSize = 0;
    int m_sameFirst = 0, m_sameLast = -1;
    // The differences-only view in virtual numbers, and the items outside the matches-only view (most items are
    // matches, so that view is told by the few items it leaves out); places in them are looked up.
    std::vector<int> m_diffToVirt, m_notMatch;
    int m_diffFilled = 0, m_matchFilled = 0, m_matchSlots = 0;
    // The n-th item (from 0) of the matches-only view: its virtual number.
    int NthMatch(int n) const;
    // How many items of the matches-only view come before a virtual number.
    int MatchesBefore(int virt) const;
    std::size_t m_builtSize = 0;
    int m_virtual = 0, m_match = 0, m_matchFaked = 0, m_diff = 0, m_diffFaked = 0, m_visible = 0;
};

template <typename Visit>
void TableViewMap::ForEachRealOf(int first, int last, Visit&& visit) const
{
    // The items whose real numbers the bits tell, counted on one from the first; the others are asked one by one.
    long long fastFirst = first, fastLast = static_cast<long long>(first) - 1;
    if (m_counted && Exists()) {
        fastFirst = std::max(first, First());
        fastLast = std::min({static_cast<long long>(last), static_cast<long long>(Last()),
                             static_cast<long long>(m_size) - 1, static_cast<long long>(m_kinds.size()) - 1});
    }
    int virt = first;
    for (; virt <= last && virt < fastFirst; ++virt)
        visit(virt, RealOf(virt));
    if (virt <= fastLast) {
        auto i = static_cast<std::size_t>(virt);
        const std::int32_t none = NoReal();
        std::int32_t real = CountedRealAt(i);
        for (; virt <= fastLast; ++virt, ++i) {
            if ((m_present[i / 64] >> (i % 64)) & 1)
                visit(virt, real++);
            else
                visit(virt, none);
        }
    }
    for (; virt <= last; ++virt)
        visit(virt, RealOf(virt));
}
