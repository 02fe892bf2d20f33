// The front of the byte and line comparers: a binary session's compare of two files (fast or smart, the
// comparer chosen by size) with its summary, and the intra-line entry points of text and table sessions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/compare/LineCompareOptions.h"

namespace vd {
class SessionContext;
}
class CResult;
class CHighlightResult;
class CCompareDovrelText;
class CCompareDovrelTextNew;

// One side of a binary compare as the session holds it.
struct stBinaryCompareSide {
    std::wstring name;                      // the name the pane shows
    std::wstring path;                      // the file the compare reads (a server's file's local copy); empty: name
    const unsigned char* buffer = nullptr;  // the whole file when it is mapped whole, else null
    std::int64_t size = 0;
    bool mapped = false;                    // the pane could map the file (whole or in windows)
    bool named = false;                     // the session has a file name for this side
};

// What a binary compare run hands back to the session; the session updates its panes from it on the
// main thread (the compare itself runs on a worker and touches no window).
struct stBinaryCompareOutcome {
    bool compared = false;        // a comparer ran and finished
    bool aborted = false;         // a comparer failed, was stopped or had nothing to compare
    bool same = false;            // both sides present with rows and no difference block
    bool compareNothing = false;  // a side is unnamed or has no rows
    std::int64_t rows1 = 0;       // hex rows of 16 bytes per side
    std::int64_t rows2 = 0;
    std::wstring error;           // why the compare could not run, for the user
    std::wstring unopened;        // a named file its pane could not open, for the file notice
    std::wstring unopenedReason;  // why, when it is more than the system's reason (a failed download)
};

class CBinaryComparator {
public:
    // A smart compare always works on private copies of both files (a map read for long faults when its file
    // is cut meanwhile), so `bCopyFilesToMemory` asks for nothing more; callers still say which they meant.
    // The session is asked only for progress, stop and temporary files; the options come filled by the caller.
    CBinaryComparator(vd::SessionContext* pParentSession, const stLineCompareOptions& options,
                      bool bCopyFilesToMemory);
    virtual ~CBinaryComparator();
    CBinaryComparator(const CBinaryComparator&) = delete;
    CBinaryComparator& operator=(const CBinaryComparator&) = delete;

    // Which comparer a compare of these sizes runs on a machine with this much physical memory: 0 in-memory,
    // 1 file-spilling, 3 the 64-bit one.
    static int ComparerClass(std::int64_t size1, std::int64_t size2, int iCompareMode, std::uint64_t physicalMemory);
    // The physical memory the comparer choice assumes; 0 (the default) asks the machine.
    void SetMemoryFigure(std::uint64_t bytes) { m_ui64MemoryFigure = bytes; }

    // The compare of both sides into the result (mode 5 fast, 6 smart). With bNoCompareOnLoad nothing is
    // compared and the run counts as done.
    stBinaryCompareOutcome CompareBin(const stBinaryCompareSide& left, const stBinaryCompareSide& right,
                                      CResult* pResult, bool bNoCompareOnLoad);

    // The summary of the last compare for the Output pane, appended to sText; false when the run was
    // cancelled (bDeclined: the user declined the smart compare), interrupted or had nothing to compare.
    // sStatistics receives the one-line statistics when the files differ.
    bool WriteOutputString(CResult* pResult, bool bDeclined, bool bAborted, bool bUserStopped,
                           const stBinaryCompareSide& left, const stBinaryCompareSide& right, std::wstring& sText,
                           std::wstring& sStatistics) const;

    std::int64_t GetEqualBytesCount() const { return m_ui64EqualBytesCount; }
    // The bytes of each side inside the result's difference blocks (changed, deleted on side 1, inserted on 2).
    static void CountDifferingBytes(const CResult* pResult, std::int64_t& d1, std::int64_t& d2);
    int GetContCoef() const { return m_ContCoef; }
    int GetCompVersion() const { return m_nCompVersion; }
    // The session's mode when the comparator was made, which its compare runs in.
    int CompareMode() const { return m_iCompareMode; }

    // Intra-line entry points; the comparers live in the caller's slots and are made on first use.
    bool CompareLinesA(const unsigned char* pLine0, std::uint64_t dwCharCount0, const unsigned char* pLine1,
                       std::uint64_t dwCharCount1, CHighlightResult* pRslt, int bByteToByteComparison,
                       CCompareDovrelText*& pTextComparator, CCompareDovrelTextNew*& pTextComparatorNew,
                       bool bUseBallast);
    bool CompareLinesW2(const wchar_t* pLine0, std::uint64_t dwWideCharCount0, const wchar_t* pLine1,
                        std::uint64_t dwWideCharCount1, CHighlightResult* pRslt, int bByteToByteComparison,
                        CCompareDovrelText*& pTextComparator, CCompareDovrelTextNew*& pTextComparatorNew,
                        bool bUseBallast);
    int CompareLinesLCSA(const unsigned char* pLine0, std::uint64_t dwCharCount0, const unsigned char* pLine1,
                         std::uint64_t dwCharCount1, CCompareDovrelText*& pTextComparator,
                         CCompareDovrelTextNew*& pTextComparatorNew, bool bUseBallast);
    int CompareLinesLCSW(const wchar_t* pLine0, std::uint64_t dwWideCharCount0, const wchar_t* pLine1,
                         std::uint64_t dwWideCharCount1, CCompareDovrelText*& pTextComparator,
                         CCompareDovrelTextNew*& pTextComparatorNew, bool bUseBallast);

    // Above this many characters on either side lines are compared position by position.
    static constexpr std::uint64_t kLcsLineLimit = 16384;
    // Above this many characters on either side the comparer that spills its links to files compares lines.
    static constexpr std::int32_t kSpillingLineLimit = 87039;

private:
    // The caller's comparer for lines of these lengths (made on first use), reset for the next compare;
    // bInMemory keeps very long lines in the in-memory one.
    CCompareDovrelText* LineComparer(CCompareDovrelText*& slot, CCompareDovrelTextNew*& spillSlot, std::uint64_t count0,
                                     std::uint64_t count1, bool bUseBallast, bool bInMemory);
    // Makes both sides' bytes available to a smart compare; false (with the reason) when they cannot be.
    bool HoldInMemory(const stBinaryCompareSide& side, const unsigned char*& bytes,
                      std::unique_ptr<unsigned char[]>& copy, std::wstring& error) const;

    std::int64_t m_ui64EqualBytesCount = 0;
    int m_ContCoef = 0;
    std::wstring m_strFile1;
    std::wstring m_strFile2;
    vd::SessionContext* m_pParentSession = nullptr;
    // What the session said when the caller filled the options: a compare on a worker keeps them whatever the
    // window switches meanwhile.
    stLineCompareOptions m_options;
    int m_iCompareMode = -1;
    bool m_bHasDetails = false;
    bool m_bByteToByteHighlighting = false; // a text session compares changed lines position by position
    int m_nCompVersion = -1;
    std::uint64_t m_ui64MemoryFigure = 0;
};
