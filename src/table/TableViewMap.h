// TableViewMap: one side's aligned view of its rows or its columns after a compare: virtual to real numbers with
// each item's kind and hidden mark, the visible numbering, the differences-only and matches-only views.
#pragma once

#include <cstdint>
#include <vector>

// One virtual item: its real number (rows: 0 for a placeholder; columns: -1) and its kind, bit 4 hidden.
struct stTableVirtToRealMap {
    std::int32_t iRealNum = 0;
    std::uint8_t ucVirtualType = 0;
    unsigned GetVirtualType() const { return ucVirtualType & 0x0F; }
    void SetVirtualType(unsigned t) { ucVirtualType = static_cast<std::uint8_t>((ucVirtualType & 0xF0) | (t & 0x0F)); }
    bool GetHidden() const { return (ucVirtualType & 0x10) != 0; }
    void SetHidden(bool b) { ucVirtualType = b ? (ucVirtualType | 0x10) : (ucVirtualType & ~0x10); }
};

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
    bool Exists() const { return !m_entries.empty(); }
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

    // The entry of a virtual number (rows 1..V, columns 0..V-1), null outside.
    const stTableVirtToRealMap* Entry(int virt) const;
    int RealOf(int virt) const;
    unsigned TypeOf(int virt) const;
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

    Kind m_kind;
    std::vector<stTableVirtToRealMap> m_entries;
    std::vector<int> m_visibleToVirt, m_virtToVisible, m_diffToVirt, m_virtToDiff, m_matchToVirt, m_virtToMatch;
    int m_virtual = 0, m_match = 0, m_matchFaked = 0, m_diff = 0, m_diffFaked = 0, m_visible = 0;
};
