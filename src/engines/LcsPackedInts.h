// A list of non-negative 32-bit numbers written once, in order, and read by index: the sweep's position
// lists and the thresholds of the levels it is done with. Numbers that lie close together (ascending
// positions of one symbol, thresholds of neighbouring levels) take the bytes of an `Offset` each instead of
// four.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vd::lcs::core {

template <class Offset, unsigned ChunkShift>
class PackedInts {
public:
    // Unpacked, every number is kept whole (numbers that are seldom close, such as line symbols' positions).
    explicit PackedInts(bool packed = true) : m_packed(packed) {}

    // Empty, packed or not, keeping the room taken.
    void Reset(bool packed = true)
    {
        m_packed = packed;
        Clear();
    }
    void Clear()
    {
        m_chunk.clear();
        m_offset.clear();
        m_wide.clear();
        m_pending.clear();
        m_size = 0;
    }
    // Room for `count` numbers, so that appending them never copies what is held.
    void Reserve(std::size_t count)
    {
        const std::size_t chunks = (count >> kChunkShift) + 1;
        m_chunk.reserve(chunks);
        m_pending.reserve(std::min(count, kChunk));
        if (m_packed)
            m_offset.reserve(chunks << kChunkShift); // a chunk's offsets take a whole chunk's room
    }
    void Append(std::int32_t v)
    {
        m_pending.push_back(v);
        ++m_size;
        if (m_pending.size() == kChunk)
            Flush();
    }
    // Packs what was appended last; reads may follow.
    void Finish()
    {
        if (!m_pending.empty())
            Flush();
        m_wide.shrink_to_fit();
        std::vector<std::int32_t>().swap(m_pending);
    }
    // Holds the numbers of [first, last) alone.
    template <class It>
    void Assign(It first, It last)
    {
        Clear();
        Reserve(static_cast<std::size_t>(last - first));
        for (; first != last; ++first)
            Append(*first);
        Finish();
    }
    // The bytes the numbers take.
    std::size_t Bytes() const
    {
        return (m_chunk.size() + m_wide.size()) * sizeof(std::int32_t) + m_offset.size() * sizeof(Offset);
    }
    std::size_t Size() const { return m_size; }

    [[gnu::always_inline]] std::int32_t operator[](std::size_t at) const
    {
        const std::int32_t base = m_chunk[at >> kChunkShift];
        return base >= 0 ? base + m_offset[at]
                         : m_wide[static_cast<std::size_t>(-1 - base) + (at & (kChunk - 1))];
    }

private:
    // Numbers go in chunks of consecutive indices: each chunk's lowest number, and each number's offset from
    // it while the chunk spans no more than an Offset holds; other chunks keep their numbers whole.
    static constexpr unsigned kChunkShift = ChunkShift;
    static constexpr std::size_t kChunk = std::size_t{1} << kChunkShift;

    void Flush()
    {
        const auto [lo, hi] = std::minmax_element(m_pending.begin(), m_pending.end());
        if (m_packed && static_cast<std::int64_t>(*hi) - *lo <= std::numeric_limits<Offset>::max()) {
            m_chunk.push_back(*lo);
            // Offsets of a chunk begin at its index times kChunk, so a short chunk (the last) is padded.
            m_offset.resize(m_chunk.size() << kChunkShift);
            Offset* out = m_offset.data() + ((m_chunk.size() - 1) << kChunkShift);
            for (std::size_t k = 0; k < m_pending.size(); ++k)
                out[k] = static_cast<Offset>(m_pending[k] - *lo);
        } else {
            m_chunk.push_back(-1 - static_cast<std::int32_t>(m_wide.size()));
            m_wide.insert(m_wide.end(), m_pending.begin(), m_pending.end());
            if (m_packed)
                m_offset.resize(m_chunk.size() << kChunkShift);
        }
        m_pending.clear();
    }

    bool m_packed;
    std::vector<std::int32_t> m_chunk;   // [at >> kChunkShift]: the chunk's lowest number, or -1 less its m_wide start
    std::vector<Offset> m_offset;        // [at]: the number less its chunk's lowest
    std::vector<std::int32_t> m_wide;    // the numbers of chunks kept whole
    std::vector<std::int32_t> m_pending; // appended, not yet packed
    std::size_t m_size = 0;
};

// Ascending positions of one symbol lie a few hundred apart in bytes.
using PackedPositions = PackedInts<std::uint16_t, 6>;
// Thresholds of neighbouring levels of similar inputs differ by about one.
using PackedLevels = PackedInts<std::uint8_t, 5>;

} // namespace vd::lcs::core
