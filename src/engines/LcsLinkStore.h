// The links of finished stretches kept in memory, packed, so that the read-back decodes them instead of
// sweeping those stretches again. A step's links mostly lie on consecutive levels with rising thresholds, so
// most links pack into two bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engines/LcsSweep.h"

namespace vd::lcs {

class LinkStore {
public:
    // Packed bytes a link takes on average (random bytes with edits every hundred or so), for estimates
    // ahead of storing.
    static constexpr double kBytesPerLink = 2.5;
    // The tags of the packing (told where the links are packed); a first byte below kSameStrip is the
    // high one of a short gap.
    static constexpr std::uint8_t kSameStrip = 0x80;
    static constexpr std::uint8_t kAny = 0x81;

    explicit LinkStore(std::size_t budget = 0) : m_budget(budget) {}

    // Appends the next stretch's links (`links`, then `more`) in the order recorded; false, storing nothing,
    // when they would take the store past its budget.
    bool Add(const std::vector<Link>& links, const std::vector<Link>& more);
    // Calls `each` with stretch s's links of levels up to `level`, in the order recorded.
    template <class Each>
    void Read(std::size_t stretch, std::int32_t level, Each&& each) const
    {
        const Stretch& in = m_stretches[stretch];
        const std::uint8_t* at = in.bytes.data();
        const std::uint8_t* const end = at + in.bytes.size();
        Link prev{0, 0, 0};
        while (at < end) {
            prev = Unpack(at, prev);
            // Links above the level read are never asked for: the read-back goes down the levels.
            if (prev.level <= level && -prev.level <= level)
                each(prev);
        }
    }
    // Stretch s's link count.
    std::size_t Links(std::size_t stretch) const { return m_stretches[stretch].links; }

    // Gives back every stretch's bytes.
    void Clear()
    {
        m_stretches = {};
        m_bytes = 0;
        m_scratch.reset();
        m_scratchSize = 0;
    }

    std::size_t Stretches() const { return m_stretches.size(); }
    std::size_t Bytes() const { return m_bytes; }
    std::size_t Budget() const { return m_budget; }

private:
    [[gnu::always_inline]] static std::uint64_t GetVarint(const std::uint8_t*& at)
    {
        std::uint64_t v = 0;
        for (unsigned shift = 0;; shift += 7) {
            const std::uint8_t b = *at++;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (b < 0x80)
                return v;
        }
    }
    static std::int64_t Unzigzag(std::uint64_t v)
    {
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    // The link packed at `at` after `prev`; `at` moves past it.
    [[gnu::always_inline]] static Link Unpack(const std::uint8_t*& at, const Link& prev)
    {
        const std::uint8_t first = *at++;
        std::int64_t rise = 1, gap = 0;
        if (first < kSameStrip) {
            gap = ((static_cast<std::int64_t>(first) << 8) | *at++) + 1;
        } else if (first == kSameStrip) {
            rise = static_cast<std::int64_t>(GetVarint(at)) + 1;
            gap = static_cast<std::int64_t>(GetVarint(at)) + rise;
        } else {
            Link l;
            l.level = static_cast<std::int32_t>(prev.level + Unzigzag(GetVarint(at)));
            l.i = static_cast<std::int32_t>(prev.i + Unzigzag(GetVarint(at)));
            l.j = static_cast<std::int32_t>(prev.j + Unzigzag(GetVarint(at)));
            return l;
        }
        Link l = prev;
        if (prev.level < 0) {
            l.level = static_cast<std::int32_t>(prev.level - rise);
            l.i = static_cast<std::int32_t>(prev.i + gap);
        } else {
            l.level = static_cast<std::int32_t>(prev.level + rise);
            l.j = static_cast<std::int32_t>(prev.j + gap);
        }
        return l;
    }

    struct Stretch {
        std::vector<std::uint8_t> bytes;
        std::size_t links = 0;
    };
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::vector<Stretch> m_stretches;
    std::unique_ptr<std::uint8_t[]> m_scratch; // a stretch packed before it is copied to its exact size
    std::size_t m_scratchSize = 0;
};

} // namespace vd::lcs
