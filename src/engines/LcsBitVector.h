// The length of a longest common subsequence of two byte texts, counted with bit vectors: one bit a unit of
// the first text, one pass of word-wide additions a unit of the second. It costs a few instructions per 64 units
// of the first text and per unit of the second, whatever the alphabet, so it bounds slower counts cheaply: any
// count of units two texts share in order is at most this.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engines/DiffChunked.h"

namespace vd::lcs {

// The bits set in a word. Built for processors without a popcount instruction, the builtin is a library call
// for every count; the same arithmetic in line costs a few instructions.
[[gnu::always_inline]] inline int SetBits(std::uint64_t x)
{
#if defined(__POPCNT__)
    return __builtin_popcountll(x);
#else
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
#endif
}

class ByteLcsPattern {
public:
    // The first text, kept as a match mask per byte value.
    void Assign(const unsigned char* a, int len)
    {
        const int n = len > 0 ? len : 0;
        const std::size_t words = (static_cast<std::size_t>(n) + 63) / 64;
        if (words != m_words) {
            m_words = words;
            m_masks.assign(256 * m_words, 0);
        } else {
            // Only the masks the last text set are cleared: most byte values never occur.
            for (const unsigned char c : m_used)
                std::fill_n(m_masks.begin() + static_cast<std::ptrdiff_t>(c * m_words), m_words, 0);
        }
        m_used.clear();
        m_len = n;
        for (int i = 0; i < n; ++i) {
            std::uint64_t& word = m_masks[a[i] * m_words + static_cast<std::size_t>(i) / 64];
            if (!word && !Uses(a[i]))
                m_used.push_back(a[i]);
            word |= std::uint64_t{1} << (i % 64);
        }
    }

    int Length() const { return m_len; }

    // The length of a longest common subsequence of the first text and b: the zero bits of the state once every
    // unit of b went in (bits past the text's end never match, so they stay set).
    int With(const unsigned char* b, int len) const
    {
        if (m_len == 0 || len <= 0)
            return 0;
        if (m_words == 1) {
            std::uint64_t v = ~std::uint64_t{0};
            for (int j = 0; j < len; ++j) {
                const std::uint64_t u = v & m_masks[b[j]];
                v = (v + u) | (v - u); // u is a part of v: the difference borrows nothing
            }
            return SetBits(~v);
        }
        m_state.assign(m_words, ~std::uint64_t{0});
        std::uint64_t* v = m_state.data();
        for (int j = 0; j < len; ++j) {
            const std::uint64_t* mask = m_masks.data() + b[j] * m_words;
            // The sum carries from word to word; the difference, as above, does not.
            std::uint64_t carry = 0;
            for (std::size_t w = 0; w < m_words; ++w) {
                const std::uint64_t x = v[w], u = x & mask[w];
                std::uint64_t sum = x + u;
                const std::uint64_t out = sum < x;
                sum += carry;
                carry = out | (sum < carry);
                v[w] = sum | (x - u);
            }
        }
        int zeros = 0;
        for (std::size_t w = 0; w < m_words; ++w)
            zeros += SetBits(~v[w]);
        return zeros;
    }

private:
    bool Uses(unsigned char c) const
    {
        for (std::size_t w = 0; w < m_words; ++w)
            if (m_masks[c * m_words + w])
                return true;
        return false;
    }

    int m_len = 0;
    std::size_t m_words = 0;
    std::vector<std::uint64_t> m_masks; // [byte * m_words + word]
    std::vector<unsigned char> m_used;  // the byte values whose masks are set
    mutable std::vector<std::uint64_t> m_state;
};

// The longest common subsequence of a first text and others, summed over the parts vd::Chunked cuts both into:
// the first text's parts are made ready once for every text it is measured against.
class ChunkedByteLcs {
public:
    void Assign(const unsigned char* a, int len, int part)
    {
        m_text = a;
        m_len = len;
        m_part = part;
        const int step = part <= 0 ? len : part > 1 ? part - 1 : 1;
        std::size_t n = 0;
        for (int i = 0; i < len; i += step, ++n) {
            if (m_parts.size() <= n)
                m_parts.emplace_back();
            m_parts[n].Assign(a + i, part <= 0 ? len : std::min(len - i, part));
        }
    }

    long With(const unsigned char* b, int len) const
    {
        const int step = m_part <= 0 ? m_len : m_part > 1 ? m_part - 1 : 1;
        const auto part = [&](const unsigned char* x, int, const unsigned char* y, int ny) {
            return static_cast<long>(m_parts[static_cast<std::size_t>((x - m_text) / step)].With(y, ny));
        };
        return vd::Chunked(m_text, m_len, b, len, m_part, part);
    }

private:
    const unsigned char* m_text = nullptr;
    int m_len = 0, m_part = 0;
    std::vector<ByteLcsPattern> m_parts;
};

} // namespace vd::lcs
