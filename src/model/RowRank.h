// RowRank: which rows of a table have one property, and how many such rows come up to a row, at a bit per row.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Stands in for a table of one number per row (0 for rows without the property, else their count so far): a
// million-row table then takes a few hundred kilobytes instead of megabytes.
class RowRank {
public:
    // Rows 1 to `rows`, none of them marked.
    void Reset(std::size_t rows)
    {
        m_rows = rows;
        m_bits.assign(rows / 64 + 1, 0);
        m_before.clear();
    }
    void Clear()
    {
        m_rows = 0;
        m_bits.clear();
        m_before.clear();
    }
    // Marks a row (1 to the row count); outside that, nothing.
    void Set(std::size_t row)
    {
        if (row >= 1 && row <= m_rows)
            m_bits[row / 64] |= std::uint64_t{1} << (row % 64);
    }
    // After the last Set: counts the marks, for Rank.
    void Seal()
    {
        m_before.resize(m_bits.size());
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < m_bits.size(); ++i) {
            m_before[i] = sum;
            sum += static_cast<std::uint32_t>(std::popcount(m_bits[i]));
        }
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

private:
    std::size_t m_rows = 0;
    std::vector<std::uint64_t> m_bits;
    std::vector<std::uint32_t> m_before; // marks in the words before each word
};
