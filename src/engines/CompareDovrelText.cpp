// The line comparer: ordering and trimming of two lines, the subsequence with its word correction or the
// positional compare, and the ranges written into a highlight list.
#include "engines/CompareDovrelText.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "engines/LcsBlocks.h"
#include "engines/LcsSweep.h"
#include "engines/LcsWords.h"
#include "foundation/services/OutOfMemoryNotice.h"
#include "foundation/services/SessionContext.h"
#include "model/CompareModes.h"
#include "model/HighlightResult.h"

namespace {

// Freed when the list cannot allocate a range, so the out-of-memory report can still be shown.
constexpr std::size_t kReserveBytes = 4 * 1024 * 1024;
constexpr int kThreeWayTextMode = 4;

// Wide characters as whole code points, one unit each.
std::vector<std::uint32_t> WideUnits(const DataTypeText* bytes, LenTypeText byteLength)
{
    std::vector<std::uint32_t> units(static_cast<std::size_t>(std::max(byteLength, 0) / 4));
    for (std::size_t k = 0; k < units.size(); ++k) {
        std::uint32_t u = 0;
        std::memcpy(&u, bytes + 4 * k, 4);
        units[k] = u;
    }
    return units;
}

} // namespace

CCompareDovrelText::CCompareDovrelText(vd::SessionContext* pParentSession, const stLineCompareOptions& options,
                                       bool bUseBallast)
    : m_pParentSession(pParentSession), m_options(options), m_bUseBallast(bUseBallast)
{
    if (bUseBallast)
        m_pcBallastBuffer = new (std::nothrow) char[kReserveBytes]();
}

CCompareDovrelText::~CCompareDovrelText()
{
    delete[] m_pcBallastBuffer;
}

void CCompareDovrelText::ResetLinesData()
{
    MaxK = 0;
    LCSLength = 0;
    ContCoef = 0;
    m_bClearResult = 1;
    m_bCloseResult = 1;
}

bool CCompareDovrelText::TrimsLines() const
{
    const int mode = m_options.compareMode;
    return korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode) || korta_util::IsTableMode(mode) ||
           m_options.lite;
}

template <class Unit>
bool CCompareDovrelText::Prepare(const Unit*& a, LenTypeText& m, const Unit*& b, LenTypeText& n, bool trim,
                                 std::int64_t& prefix, std::int64_t& suffix)
{
    bIsArraysSwapped = 0;
    m_i64CommonBeginLen = m_i64CommonEndLen = 0;
    prefix = suffix = 0;
    if (m > n) {
        std::swap(a, b);
        std::swap(m, n);
        bIsArraysSwapped = 1;
    }
    if (!a || !b || m < 1 || n < 1)
        return false;
    if (!trim)
        return true;
    while (prefix < m && a[prefix] == b[prefix])
        ++prefix;
    while (suffix < m - prefix && a[m - 1 - suffix] == b[n - 1 - suffix])
        ++suffix;
    if (m - prefix - suffix == 0) {
        // One unit stays, so the longer line's extra units have something to stand against.
        if (prefix > 0)
            --prefix;
        else
            --suffix;
    }
    m -= static_cast<LenTypeText>(prefix + suffix);
    n -= static_cast<LenTypeText>(prefix + suffix);
    a += prefix;
    b += prefix;
    return true;
}

bool CCompareDovrelText::AddRange(char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1)
{
    change_info_hl r;
    r.From0 = static_cast<int>(f0);
    r.To0 = static_cast<int>(t0);
    r.From1 = static_cast<int>(f1);
    r.To1 = static_cast<int>(t1);
    hl::setChr(r, kind);
    return pResult->AddNodeToCurrent(&r, &m_pcBallastBuffer);
}

bool CCompareDovrelText::Close()
{
    if (!m_bCloseResult)
        return true;
    change_info_hl closing;
    return pResult->AddNodeToCurrent(&closing, &m_pcBallastBuffer);
}

void CCompareDovrelText::WriteRanges(const std::vector<std::int32_t>& lcs0, const std::vector<std::int32_t>& lcs1,
                                     LenTypeText m, LenTypeText n)
{
    if (!pResult)
        return;
    if (m_bClearResult)
        pResult->Clear();
    std::vector<vd::lcs::Pair> pairs(lcs0.size());
    for (std::size_t t = 0; t < pairs.size(); ++t)
        pairs[t] = {lcs0[t], lcs1[t]};
    const bool written = vd::lcs::WriteGapBlocks(pairs, m, n, bIsArraysSwapped != 0, [this](stChangeInfoTemp& b) {
        return AddRange(b.chr, b.From0, b.To0, b.From1, b.To1);
    });
    // A refused range leaves the list without its closing record; the list's flag tells the caller.
    if (written)
        Close();
}

template <class Unit>
bool CCompareDovrelText::Positional(const Unit* a, LenTypeText m, const Unit* b, LenTypeText n)
{
    if (!pResult)
        return false;
    if (m_bClearResult)
        pResult->Clear();
    vd::lcs::PositionalRuns runs([this](stChangeInfoTemp& blk) {
        return AddRange(blk.chr, blk.From0, blk.To0, blk.From1, blk.To1);
    });
    for (LenTypeText i = 1; i <= m; ++i)
        if (!runs.Step(i, a[i - 1] != b[i - 1]))
            return false;
    LCSLength = static_cast<LenTypeText>(runs.EqualCount());
    return runs.Finish(m, n, bIsArraysSwapped != 0) && Close();
}

void CCompareDovrelText::OutOfMemory()
{
    delete[] m_pcBallastBuffer;
    m_pcBallastBuffer = nullptr;
    vd::ShowOutOfVirtualMemoryMessage();
    if (pResult) {
        pResult->Clear();
        pResult->m_bNotEnoughMemory = true;
    }
}

void CCompareDovrelText::FailByteToByte()
{
    delete[] m_pcBallastBuffer;
    m_pcBallastBuffer = nullptr;
    if (pResult && pResult->IsNotEnoughMemory())
        vd::ShowOutOfVirtualMemoryMessage();
    if (pResult)
        pResult->Clear();
}

template <class Sym>
vd::lcs::Outcome CCompareDovrelText::Sweep(const Sym* a, LenTypeText m, const Sym* b, LenTypeText n,
                                           std::uint32_t alphabet, std::vector<vd::lcs::Pair>& pairs)
{
    vd::lcs::LinkSpill* spill = nullptr;
    if (!OpenSpill(spill))
        return vd::lcs::Outcome::SpillFailed;
    std::vector<vd::lcs::Run> runs;
    vd::lcs::SubsequenceOptions options;
    options.stretchLinks = m_stretchLinks;
    options.spill = spill;
    const vd::lcs::Outcome outcome = vd::lcs::Subsequence(a, m, b, n, alphabet, runs, options);
    CloseSpill();
    if (outcome == vd::lcs::Outcome::OutOfMemory)
        throw std::bad_alloc(); // ends the entry point through Guarded
    pairs = vd::lcs::Pairs(runs);
    return outcome;
}

bool CCompareDovrelText::SubsequenceA(const DataTypeText* a, LenTypeText m, const DataTypeText* b, LenTypeText n,
                                      bool bJustCount)
{
    std::vector<vd::lcs::Pair> pairs;
    if (Sweep(a, m, b, n, 256, pairs) == vd::lcs::Outcome::SpillFailed)
        return false;
    const std::size_t matched = vd::lcs::Matched(pairs);
    MaxK = static_cast<LenTypeText>(pairs.size());
    LCSLength = MaxK;
    std::vector<std::int32_t> lcs0(matched), lcs1(matched);
    for (std::size_t t = 0; t < matched; ++t) {
        lcs0[t] = pairs[t].i;
        lcs1[t] = pairs[t].j;
    }
    vd::lcs::CorrectLCS(lcs0, lcs1, a - 1, m, b - 1, n);
    ContCoef = vd::lcs::ContinuityCoefficient(lcs0, a - 1) + vd::lcs::ContinuityCoefficient(lcs1, b - 1);
    if (!bJustCount)
        WriteRanges(lcs0, lcs1, m, n);
    return true;
}

bool CCompareDovrelText::SubsequenceW(const std::uint32_t* a, LenTypeText m, const std::uint32_t* b, LenTypeText n,
                                      bool bJustCount)
{
    // Code points become dense symbols, so the position lists stay as small as the lines' own alphabet.
    std::vector<std::uint32_t> alphabet(a, a + m);
    alphabet.insert(alphabet.end(), b, b + n);
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    auto dense = [&alphabet](const std::uint32_t* s, LenTypeText len) {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(len));
        for (LenTypeText k = 0; k < len; ++k)
            out[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(
                std::lower_bound(alphabet.begin(), alphabet.end(), s[k]) - alphabet.begin());
        return out;
    };
    const std::vector<std::uint32_t> da = dense(a, m), db = dense(b, n);
    std::vector<vd::lcs::Pair> pairs;
    if (Sweep(da.data(), m, db.data(), n, static_cast<std::uint32_t>(alphabet.size()), pairs) ==
        vd::lcs::Outcome::SpillFailed)
        return false;
    const std::size_t matched = vd::lcs::Matched(pairs);
    MaxK = static_cast<LenTypeText>(matched);
    LCSLength = MaxK;
    if (bJustCount)
        return true;
    std::vector<std::int32_t> lcs0(matched), lcs1(matched);
    for (std::size_t t = 0; t < matched; ++t) {
        lcs0[t] = pairs[t].i;
        lcs1[t] = pairs[t].j;
    }
    WriteRanges(lcs0, lcs1, m, n);
    return true;
}

bool CCompareDovrelText::CompareLinesA(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                       const DataTypeText* pArray2, LenTypeText ArrayLength2,
                                       int bByteToByteComparison)
{
    return Guarded([&]() -> bool {
        std::int64_t prefix = 0, suffix = 0;
        if (!Prepare(pArray1, ArrayLength1, pArray2, ArrayLength2, !bByteToByteComparison && TrimsLines(), prefix,
                     suffix))
            return false;
        if (pResult) {
            pResult->m_i64CommonBeginLen = prefix;
            pResult->m_i64CommonEndLen = suffix;
        }
        if (!bByteToByteComparison) {
            ContCoef = 0;
            return SubsequenceA(pArray1, ArrayLength1, pArray2, ArrayLength2, false);
        }
        if (Positional(pArray1, ArrayLength1, pArray2, ArrayLength2))
            return true;
        FailByteToByte();
        return false;
    }, false);
}

bool CCompareDovrelText::CompareLinesW2(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                        const DataTypeText* pArray2, LenTypeText ArrayLength2,
                                        int bByteToByteComparison)
{
    return Guarded([&]() -> bool {
        bIsArraysSwapped = 0;
        if (!pArray1 || !pArray2)
            return false;
        std::vector<std::uint32_t> first = WideUnits(pArray1, ArrayLength1), second = WideUnits(pArray2, ArrayLength2);
        const std::uint32_t* a = first.data();
        const std::uint32_t* b = second.data();
        auto m = static_cast<LenTypeText>(first.size()), n = static_cast<LenTypeText>(second.size());
        std::int64_t prefix = 0, suffix = 0;
        if (!Prepare(a, m, b, n, false, prefix, suffix))
            return false;
        if (pResult)
            pResult->m_i64CommonBeginLen = pResult->m_i64CommonEndLen = 0;
        if (!bByteToByteComparison) {
            ContCoef = 0;
            return SubsequenceW(a, m, b, n, false);
        }
        if (Positional(a, m, b, n))
            return true;
        FailByteToByte();
        return false;
    }, false);
}

bool CCompareDovrelText::PrepareLineCount(const DataTypeText*& a, LenTypeText& m, const DataTypeText*& b,
                                          LenTypeText& n)
{
    std::int64_t prefix = 0, suffix = 0;
    if (!Prepare(a, m, b, n, TrimsLines(), prefix, suffix))
        return false;
    m_i64CommonBeginLen = prefix;
    m_i64CommonEndLen = suffix;
    ContCoef = 0;
    return true;
}

LenTypeText CCompareDovrelText::CompareLinesLCSA(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                                 const DataTypeText* pArray2, LenTypeText ArrayLength2)
{
    return Guarded([&]() -> LenTypeText {
        if (!PrepareLineCount(pArray1, ArrayLength1, pArray2, ArrayLength2))
            return 0;
        if (!SubsequenceA(pArray1, ArrayLength1, pArray2, ArrayLength2, true))
            return LenTypeText{0};
        return static_cast<LenTypeText>(GetEqualBytesCount(true));
    }, LenTypeText{0});
}

LenTypeText CCompareDovrelText::CountLinesLCSA(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                               const DataTypeText* pArray2, LenTypeText ArrayLength2)
{
    return Guarded([&]() -> LenTypeText { return CountLinesLCSAOrThrow(pArray1, ArrayLength1, pArray2, ArrayLength2); },
                   LenTypeText{0});
}

LenTypeText CCompareDovrelText::CountLinesLCSAOrThrow(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                                      const DataTypeText* pArray2, LenTypeText ArrayLength2)
{
    if (!PrepareLineCount(pArray1, ArrayLength1, pArray2, ArrayLength2))
        return 0;
    MaxK = vd::lcs::SubsequenceLength(pArray1, ArrayLength1, pArray2, ArrayLength2, 256);
    LCSLength = MaxK;
    return static_cast<LenTypeText>(GetEqualBytesCount(true));
}

LenTypeText CCompareDovrelText::CompareLinesLCSW(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                                 const DataTypeText* pArray2, LenTypeText ArrayLength2)
{
    return Guarded([&]() -> LenTypeText {
        bIsArraysSwapped = 0;
        m_i64CommonBeginLen = m_i64CommonEndLen = 0;
        if (!pArray1 || !pArray2)
            return 0;
        std::vector<std::uint32_t> first = WideUnits(pArray1, ArrayLength1), second = WideUnits(pArray2, ArrayLength2);
        const std::uint32_t* a = first.data();
        const std::uint32_t* b = second.data();
        auto m = static_cast<LenTypeText>(first.size()), n = static_cast<LenTypeText>(second.size());
        std::int64_t prefix = 0, suffix = 0;
        if (!Prepare(a, m, b, n, false, prefix, suffix))
            return 0;
        ContCoef = 0;
        if (!SubsequenceW(a, m, b, n, true))
            return LenTypeText{0};
        return static_cast<LenTypeText>(GetEqualBytesCount(true));
    }, LenTypeText{0});
}

std::int64_t CCompareDovrelText::GetEqualBytesCount(bool bGetLCSLengthOnly) const
{
    if (!m_options.hasDetails)
        return 0;
    const bool trimming = m_options.compareMode == kThreeWayTextMode || TrimsLines();
    if (bGetLCSLengthOnly)
        return LCSLength + m_i64CommonBeginLen + m_i64CommonEndLen;
    if (!trimming)
        return LCSLength;
    return pResult ? LCSLength + pResult->m_i64CommonBeginLen + pResult->m_i64CommonEndLen : 0;
}
