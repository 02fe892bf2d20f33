// vdLineCountScanner: counts the lines of a byte stream fed in chunks, whatever its line terminators.
#include "foundation/LineCountScanner.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char kCR = 0x0D;
constexpr unsigned char kLF = 0x0A;

} // namespace

// Ends a line at the first non-zero byte after a CR, or keeps waiting on zeros and further CRs.
// Returns the position after the bytes it took.
std::size_t vdLineCountScanner::ResolveCR(const unsigned char* data, std::size_t i, std::size_t length)
{
    while (i < length) {
        const unsigned char b = data[i++];
        if (b == kCR || b == 0)
            continue;
        ++m_ullLines; // CR LF, or a lone CR followed by text
        m_bPendingCR = false;
        return i;
    }
    return i;
}

std::size_t vdLineCountScanner::ScalarBlock(const unsigned char* data, std::size_t i, std::size_t end)
{
    while (i < end) {
        if (m_bPendingCR) {
            i = ResolveCR(data, i, end);
            continue;
        }
        const unsigned char b = data[i++];
        if (b == kLF)
            ++m_ullLines;
        else if (b == kCR)
            m_bPendingCR = true;
    }
    return i;
}

void vdLineCountScanner::Feed(const unsigned char* data, std::size_t length)
{
    if (!data || length == 0)
        return;
    m_bSawBytes = true;
    m_bLastNotLF = data[length - 1] != kLF;
    std::size_t i = 0;
#if defined(__SSE2__)
    // One pass, 16 bytes at a time: blocks without CR only count their LFs; a block with a CR, or met
    // while a CR waits for its line to end, goes through the byte-wise rules.
    const __m128i lf = _mm_set1_epi8(static_cast<char>(kLF));
    const __m128i cr = _mm_set1_epi8(static_cast<char>(kCR));
    while (i + 16 <= length) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        if (m_bPendingCR || _mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)) != 0) {
            i = ScalarBlock(data, i, i + 16);
            continue;
        }
        m_ullLines += static_cast<unsigned>(__builtin_popcount(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf))));
        i += 16;
    }
#endif
    ScalarBlock(data, i, length);
}
