// The line comparer of intra-line highlighting: two narrow or wide lines into highlight ranges, or the
// count of units they have in common.
#pragma once

#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "engines/LcsSweep.h"
#include "foundation/compare/LineCompareOptions.h"

namespace vd {
class SessionContext;
}
class CHighlightResult;

using DataTypeText = std::uint8_t;
using LenTypeText = std::int32_t;

class CCompareDovrelText {
public:
    // The session is asked only for stop and temporary files; the options come filled by the caller.
    CCompareDovrelText(vd::SessionContext* pParentSession, const stLineCompareOptions& options, bool bUseBallast);
    virtual ~CCompareDovrelText();
    CCompareDovrelText(const CCompareDovrelText&) = delete;
    CCompareDovrelText& operator=(const CCompareDovrelText&) = delete;

    void ResetLinesData();
    // Attaches the caller's list (never owned); null for the count-only entry points.
    void SetResult(CHighlightResult* pResultToSet) { pResult = pResultToSet; }

    // Narrow lines (bytes); false when a line is missing or empty.
    bool CompareLinesA(const DataTypeText* pArray1, LenTypeText ArrayLength1, const DataTypeText* pArray2,
                       LenTypeText ArrayLength2, int bByteToByteComparison);
    // Wide lines: 4-byte characters, lengths in bytes. Characters compare as whole code points.
    virtual bool CompareLinesW2(const DataTypeText* pArray1, LenTypeText ArrayLength1, const DataTypeText* pArray2,
                                LenTypeText ArrayLength2, int bByteToByteComparison);
    // The units two lines have in common (the trimmed ends included where the session trims).
    LenTypeText CompareLinesLCSA(const DataTypeText* pArray1, LenTypeText ArrayLength1, const DataTypeText* pArray2,
                                 LenTypeText ArrayLength2);
    // What CompareLinesLCSA counts, from the subsequence sweep alone (no pairs read back or corrected, the
    // continuity left at 0): for measures that need the number only.
    LenTypeText CountLinesLCSA(const DataTypeText* pArray1, LenTypeText ArrayLength1, const DataTypeText* pArray2,
                                 LenTypeText ArrayLength2);
    // The same count for a worker thread: memory running out throws instead of being told to the user.
    LenTypeText CountLinesLCSAOrThrow(const DataTypeText* pArray1, LenTypeText ArrayLength1,
                                      const DataTypeText* pArray2, LenTypeText ArrayLength2);
    LenTypeText CompareLinesLCSW(const DataTypeText* pArray1, LenTypeText ArrayLength1, const DataTypeText* pArray2,
                                 LenTypeText ArrayLength2);

    std::int64_t GetEqualBytesCount(bool bGetLCSLengthOnly) const;
    LenTypeText GetContCoef() const { return ContCoef; }

    LenTypeText MaxK = 0;
    LenTypeText LCSLength = 0;
    LenTypeText ContCoef = 0;
    int bIsArraysSwapped = 0;
    int m_bClearResult = 1;
    int m_bCloseResult = 1;
    std::int64_t m_i64CommonBeginLen = 0;
    std::int64_t m_i64CommonEndLen = 0;
    // Link records the subsequence sweep holds at once; the others are swept again or read from spill files.
    std::size_t m_stretchLinks = vd::lcs::kStretchLinks;

protected:
    // Where the subsequence sweep keeps the links it no longer holds: null to sweep stretches again. False
    // when the compare cannot run (the spill could not be set up).
    virtual bool OpenSpill(vd::lcs::LinkSpill*& spill)
    {
        spill = nullptr;
        return true;
    }
    virtual void CloseSpill() {}
    vd::SessionContext* Session() const { return m_pParentSession; }
    const stLineCompareOptions& Options() const { return m_options; }

private:
    // Sessions whose lines lose their common ends before the compare.
    bool TrimsLines() const;
    // Orders the two lines (shorter first); trims them when asked. False when a line is missing or empty.
    template <class Unit>
    bool Prepare(const Unit*& a, LenTypeText& m, const Unit*& b, LenTypeText& n, bool trim, std::int64_t& prefix,
                 std::int64_t& suffix);
    // The common start of the two line counts: ordered and trimmed as the session asks, the trimmed ends kept
    // and the continuity cleared. False when there is nothing to compare.
    bool PrepareLineCount(const DataTypeText*& a, LenTypeText& m, const DataTypeText*& b, LenTypeText& n);
    template <class Unit>
    bool Positional(const Unit* a, LenTypeText m, const Unit* b, LenTypeText n);
    // The subsequence of narrow lines with its word correction and continuity score; false when the
    // sweep's spill failed.
    bool SubsequenceA(const DataTypeText* a, LenTypeText m, const DataTypeText* b, LenTypeText n, bool bJustCount);
    bool SubsequenceW(const std::uint32_t* a, LenTypeText m, const std::uint32_t* b, LenTypeText n, bool bJustCount);
    template <class Sym>
    vd::lcs::Outcome Sweep(const Sym* a, LenTypeText m, const Sym* b, LenTypeText n, std::uint32_t alphabet,
                           std::vector<vd::lcs::Pair>& pairs);
    void WriteRanges(const std::vector<std::int32_t>& lcs0, const std::vector<std::int32_t>& lcs1, LenTypeText m,
                     LenTypeText n);
    bool AddRange(char kind, std::int64_t f0, std::int64_t t0, std::int64_t f1, std::int64_t t1);
    bool Close();
    void FailByteToByte();
    // Memory ran out inside an entry point: the compare ends with the message, the process goes on.
    void OutOfMemory();
    template <class Body, class R>
    R Guarded(Body&& body, R failed)
    {
        try {
            return body();
        } catch (const std::bad_alloc&) {
            OutOfMemory();
            return failed;
        } catch (const std::length_error&) {
            OutOfMemory();
            return failed;
        }
    }

    vd::SessionContext* m_pParentSession = nullptr;
    // The session's options as they were when the caller filled them.
    stLineCompareOptions m_options;
    CHighlightResult* pResult = nullptr;
    char* m_pcBallastBuffer = nullptr;
    bool m_bUseBallast = false;
};
