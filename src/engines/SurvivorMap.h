// The lines of one side that survive the discarding of unmatched lines, found by their survivor number.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// A bit per line and the line of every 64th survivor, in place of a line number per survivor: a
// million-line side keeps about 190 KB instead of 4 MB while the compare runs.
class SurvivorMap {
public:
    // Empty, with room for lines 0 to lines - 1; false when memory runs out.
    bool Reset(int lines)
    {
        Clear();
        try {
            m_bits.assign(static_cast<std::size_t>(lines) / 64 + 1, 0);
            m_marks.reserve(static_cast<std::size_t>(lines) / 64 + 1);
        } catch (const std::bad_alloc&) {
            Clear();
            return false;
        }
        return true;
    }
    // The next survivor: lines come in increasing order.
    void Add(int line)
    {
        const auto at = static_cast<std::size_t>(line);
        m_bits[at / 64] |= std::uint64_t{1} << (at % 64);
        if (m_count % 64 == 0)
            m_marks.push_back(line);
        ++m_count;
    }
    // The line of survivor k (0 <= k < the survivors added).
    int At(int k) const
    {
        const auto from = static_cast<std::size_t>(m_marks[static_cast<std::size_t>(k) / 64]);
        int skip = k % 64;
        std::size_t word = from / 64;
        std::uint64_t bits = m_bits[word] & (~std::uint64_t{0} << (from % 64));
        for (int n; skip >= (n = std::popcount(bits)); bits = m_bits[++word])
            skip -= n;
        for (; skip > 0; --skip)
            bits &= bits - 1;
        return static_cast<int>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    void Clear()
    {
        std::vector<std::uint64_t>().swap(m_bits);
        std::vector<int>().swap(m_marks);
        m_count = 0;
    }

private:
    std::vector<std::uint64_t> m_bits;
    std::vector<int> m_marks; // the lines of survivors 0, 64, 128 and so on
    int m_count = 0;
};
