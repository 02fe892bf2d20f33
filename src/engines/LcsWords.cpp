// Word correction and continuity score of narrow-line subsequences.
#include "engines/LcsWords.h"

#include <cstring>

namespace vd::lcs {
namespace {

constexpr char kBreakSymbols[] = " .,:;!?_-+=*/\\`~@#$%^&*()[]{}\"'<>|";

struct Word {
    std::int32_t begin = 0;
    std::int32_t end = 0;
};

// The word that starts at index `begin` of the subsequence: one break symbol, or a run of adjacent
// matched units without break symbols. False when no word starts there (the last pair never does).
bool FindWordByLCS(const std::uint8_t* a, const std::vector<std::int32_t>& lcs, Word& w)
{
    const auto len = static_cast<std::int32_t>(lcs.size());
    w.end = w.begin;
    if (w.begin + 1 >= len)
        return false;
    if (IsBreakSymbol(a[lcs[static_cast<std::size_t>(w.begin)]]))
        return true;
    for (std::int32_t t = w.begin + 1; t < len; ++t) {
        const std::int32_t q = lcs[static_cast<std::size_t>(t)];
        if (q != lcs[static_cast<std::size_t>(t) - 1] + 1 || IsBreakSymbol(a[q]))
            break;
        w.end = t;
    }
    return true;
}

// The positions of `lcs`'s sequence between the matches around indexes begin..end.
void GetSearchRange(const std::vector<std::int32_t>& lcs, std::int32_t arrLen, std::int32_t& begin,
                    std::int32_t& end)
{
    const auto len = static_cast<std::int32_t>(lcs.size());
    const std::int32_t b = begin == 0 ? 1 : lcs[static_cast<std::size_t>(begin) - 1] + 1;
    std::int32_t e = end < len - 1 ? lcs[static_cast<std::size_t>(end) + 1] - 1 : arrLen;
    begin = std::min(std::max(b, 1), arrLen);
    e = std::min(std::max(e, 1), arrLen);
    end = e;
}

// The first start position p in from..to of `word` (wordLen units) in `search`; 0 when none.
std::int32_t FindWord(const std::uint8_t* word, std::int32_t wordLen, const std::uint8_t* search, std::int32_t from,
                      std::int32_t to)
{
    for (std::int32_t p = from; p <= to; ++p)
        if (std::memcmp(word, search + p, static_cast<std::size_t>(wordLen)) == 0)
            return p;
    return 0;
}

// Re-points the word of the side with the shorter run (`fix`) onto a contiguous occurrence of the word that
// the other side (`word`, positions in `w`) holds contiguously.
void Repoint(std::vector<std::int32_t>& fix, const std::uint8_t* fixSeq, std::int32_t fixLen,
             const std::vector<std::int32_t>& wordLcs, const std::uint8_t* wordSeq, const Word& w, std::int32_t index)
{
    const std::int32_t wordLen = w.end - w.begin + 1;
    std::int32_t b = w.begin, e = w.end;
    GetSearchRange(fix, fixLen, b, e);
    if (e - b + 1 < wordLen)
        return;
    const std::int32_t p = FindWord(wordSeq + wordLcs[static_cast<std::size_t>(w.begin)], wordLen, fixSeq, b,
                                    e - wordLen + 1);
    if (p == 0)
        return;
    for (std::int32_t t = 0; t < wordLen; ++t)
        fix[static_cast<std::size_t>(index + t)] = p + t;
}

} // namespace

bool IsBreakSymbol(std::uint8_t c)
{
    return c == 0 || std::strchr(kBreakSymbols, c) != nullptr;
}

void CorrectLCS(std::vector<std::int32_t>& lcs0, std::vector<std::int32_t>& lcs1, const std::uint8_t* a,
                std::int32_t aLen, const std::uint8_t* b, std::int32_t bLen)
{
    if (lcs0.size() < 2)
        return;
    Word w0, w1;
    while (FindWordByLCS(a, lcs0, w0) && FindWordByLCS(b, lcs1, w1)) {
        const std::int32_t len0 = w0.end - w0.begin + 1, len1 = w1.end - w1.begin + 1;
        std::int32_t next;
        if (len0 == len1) {
            w0.begin = w0.end + 1;
            w1.begin = w1.end + 1;
            continue;
        }
        if (len0 < len1) {
            Repoint(lcs0, a, aLen, lcs1, b, w1, w0.begin);
            next = w1.end + 1;
        } else {
            Repoint(lcs1, b, bLen, lcs0, a, w0, w1.begin);
            next = w0.end + 1;
        }
        w0.begin = w1.begin = next;
    }
}

std::int32_t ContinuityCoefficient(const std::vector<std::int32_t>& lcs, const std::uint8_t* a)
{
    if (lcs.size() < 2)
        return 0;
    std::int32_t score = 0;
    bool afterBreak = true;
    for (std::size_t t = 1; t < lcs.size(); ++t) {
        const std::int32_t p = lcs[t - 1], q = lcs[t];
        const bool adjacent = q == p + 1;
        if (IsBreakSymbol(a[q])) {
            afterBreak = true;
            if (!adjacent)
                --score;
        } else if (!adjacent) {
            --score;
        } else {
            score += afterBreak ? 2 : 1;
            afterBreak = false;
        }
    }
    return score;
}

} // namespace vd::lcs
