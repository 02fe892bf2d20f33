// RowRank: which rows of a table have one property, and how many such rows come up to a row, at a bit per row.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Stands in for a table of one number per row (0 for rows without the property, else their count so far) and for
// the list of the marked rows: a million-row table then takes a few hundred kilobytes instead of megabytes.
class RowRank {
public:
    // Rows 1 to `rows`, none of them marked.
    void Reset(std::size_t rows)
    {
        m_rows = rows;
        m_bits.assign(rows / 64 + 1, 0);
        m_before.clear();
        m_marks = 0;
    }
    void Clear()
    {
        m_rows = 0;
        m_marks = 0;
        m_bits.clear();
        m_before.clear();
    }
    // Rows `from` to from + removed - 1 go and `added` unmarked rows take their place; the rows after them
    // move with their marks. Seal again after.
    void Splice(std::size_t from, std::size_t removed, std::size_t added)
    {
        if (from < 1 || from > m_rows + 1 || removed > m_rows + 1 - from)
            return;
        const std::size_t rows = m_rows - removed + added;
        std::vector<std::uint64_t> bits(rows / 64 + 1, 0);
        // Bit 0 of the first word stands for no row; the bits before `from` stay where they are.
        auto bitsAt = [this](std::size_t pos) -> std::uint64_t { // 64 bits from bit `pos` on
            const std::size_t word = pos / 64;
            const unsigned shift = static_cast<unsigned>(pos % 64);
            const std::uint64_t low = word < m_bits.size() ? m_bits[word] >> shift : 0;
            const std::uint64_t high = shift != 0 && word + 1 < m_bits.size() ? m_bits[word + 1] << (64 - shift) : 0;
            return low | high;
        };
        for (std::size_t w = 0; w * 64 < from; ++w)
            bits[w] = m_bits[w] & (from - w * 64 >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (from - w * 64)) - 1);
        // The rows after the spliced ones, from their old place to their new one.
        const std::size_t src = from + removed, dst = from + added;
        for (std::size_t pos = dst; pos <= rows;) {
            const unsigned shift = static_cast<unsigned>(pos % 64);
            const std::size_t count = std::min<std::size_t>(64 - shift, rows + 1 - pos);
            const std::uint64_t take = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
            bits[pos / 64] |= (bitsAt(src + (pos - dst)) & take) << shift;
            pos += count;
        }
        m_bits = std::move(bits);
        m_rows = rows;
        m_before.clear();
        m_marks = 0;
    }
    // Marks a row (1 to the row count); outside that, nothing.
    void Set(std::size_t row)
    {
        if (row >= 1 && row <= m_rows)
            m_bits[row / 64] |= std::uint64_t{1} << (row % 64);
    }
    // After the last Set: counts the marks, for Rank and Select.
    void Seal()
    {
        m_before.resize(m_bits.size());
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < m_bits.size(); ++i) {
            m_before[i] = sum;
            sum += static_cast<std::uint32_t>(std::popcount(m_bits[i]));
        }
        m_marks = sum;
    }
    bool Has(std::size_t row) const
    {
        return row >= 1 && row <= m_rows && ((m_bits[row / 64] >> (row % 64)) & 1) != 0;
    }
    // Marked rows from 1 to `row`, that row included; 0 before Seal.
    std::uint32_t Rank(std::size_t row) const
    {
        if (m_before.empty() || row < 1)
            return 0;
        if (row > m_rows)
            row = m_rows;
        const std::size_t word = row / 64;
        const unsigned bit = static_cast<unsigned>(row % 64);
        const std::uint64_t upTo = bit == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (bit + 1)) - 1;
        return m_before[word] + static_cast<std::uint32_t>(std::popcount(m_bits[word] & upTo));
    }

    // The row of the k-th mark, 1 for the first; 0 for k = 0, past the last mark and before Seal.
    std::size_t Select(std::uint32_t k) const
    {
        if (k == 0 || k > m_marks || m_before.empty())
            return 0;
        // The last word with fewer marks before it than k holds the k-th.
        std::size_t lo = 0, hi = m_before.size() - 1;
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            if (m_before[mid] < k)
                lo = mid;
            else
                hi = mid - 1;
        }
        std::uint64_t word = m_bits[lo];
        for (std::uint32_t left = k - m_before[lo]; left > 1; --left)
            word &= word - 1; // drops the lowest mark
        return lo * 64 + static_cast<std::size_t>(std::countr_zero(word));
    }

private:
    std::size_t m_rows = 0;
    std::uint32_t m_marks = 0;
    std::vector<std::uint64_t> m_bits;
    std::vector<std::uint32_t> m_before; // marks in the words before each word
};
