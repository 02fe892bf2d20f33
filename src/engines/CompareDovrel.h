// The byte comparer of smart binary compares: the common subsequence of two byte sequences held in memory,
// or a position-by-position compare, written as binary difference blocks into a compare result.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engines/LcsSweep.h"

namespace vd {
class SessionContext;
class StopSignal;
}
class CResult;
struct stChangeInfoTemp;

using DataType = std::uint8_t;
using LenType = std::int32_t;

class CCompareDovrel {
public:
    // The session is asked only for its stop (as a StopSignal) and progress; the compare mode comes from the
    // caller's options.
    CCompareDovrel(vd::SessionContext* pParentSession, int iCompareMode);
    virtual ~CCompareDovrel();
    CCompareDovrel(const CCompareDovrel&) = delete;
    CCompareDovrel& operator=(const CCompareDovrel&) = delete;

    // Attaches a result the caller keeps owning (the comparer's own one is deleted).
    void SetResult(CResult* pResultToSet);
    CResult* GetResult() const { return pResult; }

    // 1 done; 0 failed, stopped or nothing to compare. An array may be null only with length 0.
    int Compare(const DataType* pArray1, std::int64_t ArrayLength1, const DataType* pArray2,
                std::int64_t ArrayLength2, int bByteToByteComparison);
    // Equal bytes of the last compare, the common ends of a smart compare included.
    std::int64_t GetEqualBytesCount() const;

    // The subsequence of the last compare in the compared (middle) stretch, shorter input first.
    const std::vector<vd::lcs::Run>& Subsequence() const { return m_lcs; }
    // The message of the last compare that failed on a file (one that could not be opened, read or
    // written), or empty.
    const std::wstring& FileError() const { return m_fileError; }

    int m_bClearResult = 1;
    int m_bCloseResult = 1;
    int bIsArraysSwapped = 0;
    std::int64_t ArrLen1 = 0;
    std::int64_t ArrLen2 = 0;
    std::int64_t MaxK = 0;
    std::int64_t LCSLength = 0;
    std::wstring lpFilename0_New;
    std::wstring lpFilename1_New;
    // Link records the subsequence sweep holds at once; the others are swept again or read from spill files.
    std::size_t m_stretchLinks = vd::lcs::kStretchLinks;

protected:
    // The positional compare reads the files named in lpFilename0_New / lpFilename1_New, not the arrays.
    virtual bool PositionalReadsFiles() const { return false; }
    // The compare of the stretch left after ordering and the common ends: the subsequence path, or the
    // positional one. 1 done, 0 failed.
    virtual int PositionalCompare();
    int SubsequenceCompare();
    // The subsequence of the stretch left to compare into m_lcs.
    virtual vd::lcs::Outcome RunSubsequence(std::int32_t m, std::int32_t n, const vd::lcs::StepFn& sweepStep,
                                            const vd::lcs::StepFn& readStep);
    // Whether a subsequence compare of m and n bytes shows its progress ("Sequence computing", then
    // "Sequence selecting"); the in-memory comparer only for inputs above 12800 bytes.
    virtual bool ShowsProgress(std::int64_t m, std::int64_t n) const;
    // What Compare answers when the user stopped the subsequence compare.
    virtual int StoppedAnswer() const { return 1; }
    // Appends a block with the reserve; false when the result refused it.
    bool AddBlock(stChangeInfoTemp& block);
    bool CloseResult();
    void ClearResult();
    // Frees the reserve, tells the user when memory ran out, empties the result.
    void FailCompare();
    // The user stopped the session since the compare started.
    bool Stopped() const;

    vd::SessionContext* m_pParentSession = nullptr;
    // The session's stop, noted when the comparer was made; none without a session.
    const vd::StopSignal* m_stop = nullptr;
    // The session was in smart binary mode when the comparer was made; a mode switched meanwhile never
    // reaches a compare that runs.
    int m_iCompareMode = -1;
    bool m_bSmart = false;
    const DataType* pArr1 = nullptr; // 0-based here: element 0 is the first byte
    const DataType* pArr2 = nullptr;
    std::vector<vd::lcs::Run> m_lcs;
    CResult* pResult = nullptr;
    bool m_bOwnResult = false;
    char* m_pcBallastBuffer = nullptr;
    int m_appAbortState = 0;
    int m_stopState = 0;
    bool m_bOutOfMemory = false;
    std::wstring m_fileError;
};
