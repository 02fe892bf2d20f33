// vdLineCountScanner: counts the lines of a byte stream fed in chunks, whatever its line terminators.
#include "foundation/files/LineCountScanner.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned char kScanCR = 0x0D;
constexpr unsigned char kScanLF = 0x0A;

} // namespace

// Ends a line at the first non-zero byte after a CR, or keeps waiting on zeros and further CRs.
// Returns the position after the bytes it took.
std::size_t vdLineCountScanner::ResolveCR(const unsigned char* data, std::size_t i, std::size_t length)
{
    while (i < length) {
        const unsigned char b = data[i++];
        if (b == kScanCR || b == 0)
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
        if (b == kScanLF)
            ++m_ullLines;
        else if (b == kScanCR)
            m_bPendingCR = true;
    }
    return i;
}

#if defined(__SSE2__)
namespace {

// Bytes looked at per step of the fast path.
constexpr std::size_t kStep = 64;
// Steps whose LF hits fit the byte counters: each step adds at most 4 to a counter, which holds 255.
constexpr int kStepsPerFlush = 63;

struct Step {
    __m128i v[4];
};

Step Load(const unsigned char* p)
{
    Step s;
    for (int k = 0; k < 4; ++k)
        s.v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    return s;
}

std::uint64_t Mask(const Step& s, __m128i byte)
{
    std::uint64_t mask = 0;
    for (int k = 0; k < 4; ++k)
        mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(s.v[k], byte))))
                << (16 * k);
    return mask;
}

std::uint64_t Sum(__m128i counters)
{
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    return static_cast<std::uint64_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::uint64_t>(_mm_extract_epi16(sums, 4));
}

} // namespace
#endif

void vdLineCountScanner::Feed(const unsigned char* data, std::size_t length)
{
    if (!data || length == 0)
        return;
    m_bSawBytes = true;
    m_bLastNotLF = data[length - 1] != kScanLF;
    std::size_t i = 0;
#if defined(__SSE2__)
    // 64 bytes at a time. A CR directly followed by LF adds nothing to what the LF counts, so a step whose
    // every CR is followed by LF (Unix and Windows text) only counts its LFs, in byte counters summed now
    // and then. A step with another CR, or met while a CR waits for its line to end, goes byte by byte.
    const __m128i lf = _mm_set1_epi8(static_cast<char>(kScanLF));
    const __m128i cr = _mm_set1_epi8(static_cast<char>(kScanCR));
    __m128i counters = _mm_setzero_si128();
    int steps = 0;
    while (i + kStep <= length) {
        if (m_bPendingCR) {
            i = ResolveCR(data, i, length);
            continue;
        }
        const Step s = Load(data + i);
        const std::uint64_t crs = Mask(s, cr);
        if (crs != 0) {
            const bool nextIsLF = i + kStep < length && data[i + kStep] == kScanLF;
            const std::uint64_t followedByLF = (Mask(s, lf) >> 1) | (std::uint64_t{nextIsLF} << 63);
            if ((crs & ~followedByLF) != 0) {
                i = ScalarBlock(data, i, i + kStep);
                continue;
            }
        }
        for (int k = 0; k < 4; ++k)
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(s.v[k], lf));
        if (++steps == kStepsPerFlush) {
            m_ullLines += Sum(counters);
            counters = _mm_setzero_si128();
            steps = 0;
        }
        i += kStep;
    }
    m_ullLines += Sum(counters);
#endif
    ScalarBlock(data, i, length);
}
