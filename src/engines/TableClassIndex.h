// The classes of a table pass by the hash of their items' comparable texts: an open-addressing table of slots,
// each naming the item that started a class (its side of the pass and its place among the side's items). The
// pass keeps every item's hash and class already, so a slot holds nothing else, and no class costs an allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TableClassIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // Places below 2^31: the passes number their items with ints.
    static std::uint32_t Entry(unsigned side, std::size_t place)
    {
        return (static_cast<std::uint32_t>(side & 1u) << 31) | static_cast<std::uint32_t>(place & 0x7FFFFFFFu);
    }
    static unsigned SideOf(std::uint32_t entry) { return entry >> 31; }
    static std::size_t PlaceOf(std::uint32_t entry) { return entry & 0x7FFFFFFFu; }

    // Empties the index, with slots for about `expected` classes.
    void Reset(std::size_t expected)
    {
        m_count = 0;
        std::size_t slots = 16;
        while (slots < expected)
            slots *= 2;
        m_slots.assign(slots, kNone);
    }
    void Release()
    {
        std::vector<std::uint32_t>().swap(m_slots);
        m_count = 0;
    }
    // Calls `visit` for each class whose item hashes as `hash` (hashOf(entry) gives an entry's hash) until it
    // answers true: that entry, or kNone.
    template <class HashOf, class Visit>
    std::uint32_t Find(std::uint64_t hash, HashOf&& hashOf, Visit&& visit) const
    {
        if (m_slots.empty())
            return kNone;
        for (std::size_t at = Slot(hash);; at = (at + 1) & (m_slots.size() - 1)) {
            const std::uint32_t e = m_slots[at];
            if (e == kNone)
                return kNone;
            if (hashOf(e) == hash && visit(e))
                return e;
        }
    }
    template <class HashOf>
    void Add(std::uint32_t entry, HashOf&& hashOf)
    {
        // At most half full, so that a miss ends soon.
        if (m_slots.empty() || (m_count + 1) * 2 > m_slots.size()) {
            std::vector<std::uint32_t> old(m_slots.empty() ? 16 : m_slots.size() * 2, kNone);
            old.swap(m_slots);
            for (const std::uint32_t e : old)
                if (e != kNone)
                    Place(e, hashOf(e));
        }
        Place(entry, hashOf(entry));
        ++m_count;
    }

private:
    std::size_t Slot(std::uint64_t hash) const
    {
        // The texts' hash is spread over all bits; its high ones are mixed in for tables of few slots.
        return static_cast<std::size_t>(hash ^ (hash >> 29)) & (m_slots.size() - 1);
    }
    void Place(std::uint32_t entry, std::uint64_t hash)
    {
        std::size_t at = Slot(hash);
        while (m_slots[at] != kNone)
            at = (at + 1) & (m_slots.size() - 1);
        m_slots[at] = entry;
    }

    std::vector<std::uint32_t> m_slots;
    std::size_t m_count = 0;
};
