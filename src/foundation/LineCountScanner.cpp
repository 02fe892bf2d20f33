// vdLineCountScanner: counts the lines of a byte stream fed in chunks, whatever its line terminators.
#include "foundation/LineCountScanner.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char kCR = 0x0D;
constexpr unsigned char kLF = 0x0A;

// Number of LF bytes in a range: the inner loop of counting, so it compares 16 bytes at a time.
std::uint64_t CountLF(const unsigned char* p, std::size_t n)
{
    std::uint64_t count = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8(static_cast<char>(kLF));
    // Byte counters of 8 bits overflow after 255 steps; sum them before that.
    constexpr std::size_t kStepsPerSum = 255;
    while (n >= 16) {
        std::size_t steps = n / 16 < kStepsPerSum ? n / 16 : kStepsPerSum;
        __m128i acc = _mm_setzero_si128();
        for (std::size_t s = 0; s < steps; ++s, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            acc = _mm_sub_epi8(acc, _mm_cmpeq_epi8(v, lf));
        }
        const __m128i sums = _mm_sad_epu8(acc, _mm_setzero_si128());
        count += static_cast<std::uint64_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::uint64_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
        n -= steps * 16;
    }
#endif
    for (std::size_t i = 0; i < n; ++i)
        count += p[i] == kLF;
    return count;
}

} // namespace

void vdLineCountScanner::Feed(const unsigned char* data, std::size_t length)
{
    if (!data || length == 0)
        return;
    m_bSawBytes = true;
    m_bLastNotLF = data[length - 1] != kLF;
    std::size_t i = 0;
    while (i < length) {
        if (m_bPendingCR) {
            // After a CR only the next non-zero byte matters: another CR keeps it pending, anything
            // else (LF of CR LF included) ends the line.
            const unsigned char b = data[i++];
            if (b == 0 || b == kCR)
                continue;
            ++m_ullLines;
            m_bPendingCR = false;
            continue;
        }
        const void* cr = std::memchr(data + i, kCR, length - i);
        const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const unsigned char*>(cr) - data) : length;
        m_ullLines += CountLF(data + i, end - i);
        if (!cr)
            break;
        m_bPendingCR = true;
        i = end + 1;
    }
}
