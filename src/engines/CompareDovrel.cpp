// The in-memory byte comparer: ordering, common ends of smart compares, the subsequence or positional path.
#include "engines/CompareDovrel.h"

#include <wx/intl.h>

#include <new>
#include <optional>

#include "engines/DiffProgress.h"
#include "engines/LcsBlocks.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/OutOfMemoryNotice.h"
#include "foundation/services/SessionContext.h"
#include "model/Result.h"

namespace {

// Freed when the result cannot allocate a block, so the out-of-memory report can still be shown.
constexpr std::size_t kReserveBytes = 4 * 1024 * 1024;
// The smart binary compare: the only mode whose common ends are cut before the compare.
constexpr int kSmartBinaryMode = 6;
// A stop is looked for once per this many sweep steps; reading the abort states costs a lock.
constexpr std::int64_t kStopCheckEvery = 1024;
// Inputs above this many bytes show the progress of the in-memory compare.
constexpr std::int64_t kProgressFrom = 12800;

} // namespace

CCompareDovrel::CCompareDovrel(vd::SessionContext* pParentSession, int iCompareMode)
    : m_pParentSession(pParentSession), m_stop(pParentSession), m_iCompareMode(iCompareMode),
      m_bSmart(pParentSession && iCompareMode == kSmartBinaryMode)
{
    pResult = new CResult(pParentSession);
    pResult->TakeCompareMode(iCompareMode);
    m_bOwnResult = true;
    m_pcBallastBuffer = new (std::nothrow) char[kReserveBytes]();
    if (vd::AppServices* app = vd::GetAppServices())
        m_appAbortState = app->m_bAppAbortState;
    if (m_stop)
        m_stopState = m_stop->StopState();
}

CCompareDovrel::~CCompareDovrel()
{
    delete[] m_pcBallastBuffer;
    if (m_bOwnResult)
        delete pResult;
}

void CCompareDovrel::SetResult(CResult* pResultToSet)
{
    if (m_bOwnResult)
        delete pResult;
    pResult = pResultToSet;
    m_bOwnResult = false;
    if (pResult)
        pResult->TakeCompareMode(m_iCompareMode);
}

bool CCompareDovrel::Stopped() const
{
    if (vd::AppServices* app = vd::GetAppServices(); app && app->m_bAppAbortState != m_appAbortState)
        return true;
    return m_stop && m_stop->StopState() != m_stopState;
}

bool CCompareDovrel::AddBlock(stChangeInfoTemp& block)
{
    return pResult && pResult->AddNodeToCurrent(block, &m_pcBallastBuffer);
}

bool CCompareDovrel::CloseResult()
{
    if (!m_bCloseResult)
        return true;
    stChangeInfoTemp closing;
    return AddBlock(closing);
}

void CCompareDovrel::ClearResult()
{
    if (pResult && m_bClearResult)
        pResult->Clear(true, false);
}

void CCompareDovrel::FailCompare()
{
    delete[] m_pcBallastBuffer;
    m_pcBallastBuffer = nullptr;
    if (m_bOutOfMemory || (pResult && pResult->m_bNotEnoughMemory))
        vd::ShowOutOfVirtualMemoryMessage();
    if (pResult)
        pResult->Clear(true, false);
}

int CCompareDovrel::Compare(const DataType* pArray1, std::int64_t ArrayLength1, const DataType* pArray2,
                            std::int64_t ArrayLength2, int bByteToByteComparison)
{
    m_lcs.clear();
    MaxK = 0;
    LCSLength = 0;
    m_bOutOfMemory = false;
    pArr1 = pArray1;
    pArr2 = pArray2;
    ArrLen1 = ArrayLength1;
    ArrLen2 = ArrayLength2;
    bIsArraysSwapped = 0;
    if (ArrayLength1 > ArrayLength2) {
        std::swap(pArr1, pArr2);
        std::swap(ArrLen1, ArrLen2);
        bIsArraysSwapped = 1;
    }
    if (m_bSmart) {
        if (ArrLen1 == 0 && ArrLen2 == 0) {
            // Nothing to align: two empty inputs are equal, as the positional compare finds them, and have no common
            // ends; an earlier compare's would count as equal bytes.
            if (pResult)
                pResult->m_i64CommonBeginLen = pResult->m_i64CommonEndLen = 0;
            ClearResult();
            return CloseResult() ? 1 : 0;
        }
        if (!pArr1 && !pArr2)
            return 0;
        const std::int64_t m = ArrLen1, n = ArrLen2;
        std::int64_t prefix = 0, suffix = 0;
        if (pArr1 && pArr2) {
            while (prefix < m && pArr1[prefix] == pArr2[prefix])
                ++prefix;
            while (suffix < m - prefix && pArr1[m - 1 - suffix] == pArr2[n - 1 - suffix])
                ++suffix;
        }
        ArrLen1 = m - prefix - suffix;
        if (ArrLen1 == 0) {
            // Keep one byte of the shorter input so the compare has something to place the rest against.
            if (prefix > 0)
                --prefix;
            else if (suffix > 0)
                --suffix;
            ArrLen1 = m - prefix - suffix;
        }
        ArrLen2 = n - prefix - suffix;
        if (pArr1)
            pArr1 += prefix;
        if (pArr2)
            pArr2 += prefix;
        if (pResult) {
            pResult->m_i64CommonBeginLen = prefix;
            pResult->m_i64CommonEndLen = suffix;
        }
    }
    if (!pArr1 && !pArr2 && !(bByteToByteComparison && PositionalReadsFiles()))
        return 0;
    if (bByteToByteComparison) {
        if (PositionalCompare())
            return 1;
        FailCompare();
        return 0;
    }
    return SubsequenceCompare();
}

int CCompareDovrel::PositionalCompare()
{
    if (!pResult)
        return 0;
    ClearResult();
    // An input may be missing only when it is empty; it still stands against the other one's bytes.
    vd::lcs::PositionalRuns runs([this](stChangeInfoTemp& b) { return AddBlock(b); });
    for (std::int64_t i = 1; i <= ArrLen1; ++i)
        if (!runs.Step(i, pArr1[i - 1] != pArr2[i - 1]))
            return 0;
    LCSLength = runs.EqualCount();
    if (!runs.Finish(ArrLen1, ArrLen2, bIsArraysSwapped != 0))
        return 0;
    return CloseResult() ? 1 : 0;
}

int CCompareDovrel::SubsequenceCompare()
{
    if (ArrLen1 > INT32_MAX || ArrLen2 > INT32_MAX) {
        // Positions of this comparer are 32-bit: larger inputs belong to the file-spilling comparer.
        m_bOutOfMemory = true;
        FailCompare();
        return 0;
    }
    const auto m = static_cast<std::int32_t>(ArrLen1), n = static_cast<std::int32_t>(ArrLen2);
    const bool shown = ShowsProgress(m, n);
    DiffProgress sweep(m_pParentSession, shown, wxTRANSLATE("Sequence computing"), static_cast<std::uint64_t>(m));
    std::optional<DiffProgress> read;
    std::int64_t steps = 0, levels = 0;
    auto going = [this, &steps] { return ++steps % kStopCheckEvery != 0 || !Stopped(); };
    auto sweepStep = [&](std::int64_t i) { return sweep.Step(static_cast<std::uint64_t>(i)) && going(); };
    auto readStep = [&](std::int64_t level) {
        if (!read) {
            sweep.SetComplete();
            levels = level;
            read.emplace(m_pParentSession, shown, wxTRANSLATE("Sequence selecting"), static_cast<std::uint64_t>(levels));
        }
        return read->Step(static_cast<std::uint64_t>(levels - level)) && going();
    };
    m_fileError.clear();
    const vd::lcs::Outcome outcome =
        (pArr1 && pArr2) ? RunSubsequence(m, n, sweepStep, readStep) : vd::lcs::Outcome::Done;
    DiffProgress& last = read ? *read : sweep;
    if (outcome == vd::lcs::Outcome::Stopped)
        last.SetAborted();
    else
        last.SetComplete();
    if (outcome == vd::lcs::Outcome::OutOfMemory || outcome == vd::lcs::Outcome::SpillFailed) {
        m_lcs.clear();
        m_bOutOfMemory = outcome == vd::lcs::Outcome::OutOfMemory;
        FailCompare();
        return 0;
    }
    if (outcome == vd::lcs::Outcome::Stopped || Stopped())
        return StoppedAnswer(); // a stop writes no blocks and leaves the result as it was
    MaxK = static_cast<std::int64_t>(vd::lcs::Length(m_lcs));
    LCSLength = MaxK;
    if (!pResult)
        return 1;
    ClearResult();
    if (!vd::lcs::WriteGapBlocks(m_lcs, ArrLen1, ArrLen2, bIsArraysSwapped != 0,
                                 [this](stChangeInfoTemp& b) { return AddBlock(b); }) ||
        !CloseResult()) {
        // A block the result could not hold: what was written is incomplete, so the compare failed.
        FailCompare();
        return 0;
    }
    return 1;
}

bool CCompareDovrel::ShowsProgress(std::int64_t m, std::int64_t n) const
{
    return m > kProgressFrom || n > kProgressFrom;
}

vd::lcs::Outcome CCompareDovrel::RunSubsequence(std::int32_t m, std::int32_t n, const vd::lcs::StepFn& sweepStep,
                                                const vd::lcs::StepFn& readStep)
{
    return vd::lcs::Subsequence(pArr1, m, pArr2, n, 256, m_lcs,
                                {.sweepStep = sweepStep, .readStep = readStep, .stretchLinks = m_stretchLinks});
}

std::int64_t CCompareDovrel::GetEqualBytesCount() const
{
    if (!m_bSmart)
        return LCSLength;
    return pResult ? LCSLength + pResult->m_i64CommonBeginLen + pResult->m_i64CommonEndLen : 0;
}
