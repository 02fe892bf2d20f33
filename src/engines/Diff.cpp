// The line diff engine's driver: common prefix, hashing lines into equivalence classes, the compare stages.
#include "engines/Diff.h"

#include <wx/intl.h>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <exception>
#include <cstring>
#include <new>
#include <optional>

#include "engines/CompareDovrelText.h"
#include "engines/CompareDovrelTextNew.h"
#include "engines/DiffProgress.h"
#include "engines/LineHashFeed.h"
#include "foundation/compare/IgnoreFlags.h"
#include "foundation/encoding/LineTerminators.h"
#include "foundation/encoding/Utf8Symbols.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "foundation/system/HugePages.h"
#include "foundation/threads/RunOnThreads.h"
#include "foundation/threads/UsableCores.h"
#include "model/CompareModes.h"
#include "model/Result.h"
#include "model/TextCompareEngines.h"
#include "model/TextResultWrapper.h"

namespace {

// Pairing limits read from the settings store; these are its first-run values.
constexpr int kDefaultDiffBlockSizeInFile = 20;
constexpr int kDefaultDiffBlockSizeInLine = 512;
constexpr int kDefaultOffsetValueForLCS = 2;

// Bucket counts: about one bucket per three classes, a prime from this list.
constexpr unsigned kSmallBucketCount = 509;
constexpr unsigned kBucketPrimes[] = {1021, 2039, 4093, 8191, 16381, 32749, 65521, 131071, 262139, 524287,
                                      1048573, 2097143, 4194301, 8388593, 16777213, 33554393, 67108859,
                                      134217689, 268435399, 536870909, 1073741789, 2147483647};

// The hash of 13 (CR) rotated by 7 plus 10 (LF): a line that is exactly CR LF.
constexpr unsigned kHashCRLF = 1674;

constexpr int kOutOfMemory = 88;
constexpr int kStopped = -1;
constexpr int kNoTextFront = -39;

// Room for n elements that will be read at random, marked for huge pages before anything touches it.
template <class Vector>
void ReserveOnHugePages(Vector& v, std::size_t n)
{
    if (n <= v.capacity())
        return;
    Vector().swap(v);
    v.reserve(n);
    vd::AdviseHugePages(v.data(), v.capacity() * sizeof(typename Vector::value_type));
}

unsigned BucketCount(long long capacity)
{
    const long long third = capacity / 3;
    if (third <= kSmallBucketCount)
        return kSmallBucketCount;
    for (unsigned p : kBucketPrimes)
        if (p >= third)
            return p;
    return kBucketPrimes[std::size(kBucketPrimes) - 1];
}

inline unsigned Rotl7(unsigned h) { return (h << 7) | (h >> 25); }

// The processed part of a line: everything but a final LF.
inline int ProcessedLength(const char* t, int len) { return (len > 0 && t[len - 1] == '\n') ? len - 1 : len; }

// The current text of an item without the call overhead of the general reader.
inline const char* ItemText(const LineTableItem* item, int& len)
{
    if ((item->btLineDataNew & (kLineEdited | kLineTextIsOwn)) == kLineEdited && item->pEdited) {
        len = static_cast<int>(item->pEdited->dwLineLength);
        return item->pEdited->pStr;
    }
    len = static_cast<int>(item->dwLineLength);
    return item->psLine;
}

// Lower-cases one UTF-8 character into out; returns its new byte length.
int LowerChar(const char* s, int cl, char* out)
{
    const auto c0 = static_cast<unsigned char>(s[0]);
    if (c0 < 0x80) {
        out[0] = static_cast<char>((c0 >= 'A' && c0 <= 'Z') ? c0 + 32 : c0);
        return 1;
    }
    int32_t i = 0;
    UChar32 cp;
    U8_NEXT(reinterpret_cast<const uint8_t*>(s), i, cl, cp);
    if (cp < 0 || i != cl) {
        std::memcpy(out, s, cl);
        return cl;
    }
    const UChar32 lower = u_tolower(cp);
    int32_t o = 0;
    UBool err = false;
    U8_APPEND(reinterpret_cast<uint8_t*>(out), o, 4, lower, err);
    if (err) {
        std::memcpy(out, s, cl);
        return cl;
    }
    return o;
}

// The bytes of a line that are hashed and compared: the processed part, and of a line ending in CR
// whose text closes with CR LF, without that LF's CR either.
inline int ComparedLength(unsigned char btLineData, const char* text, int len)
{
    int n = ProcessedLength(text, len);
    if (korta_util::IsCROnly(btLineData) && n >= 2 && text[n - 1] == '\n' && text[n - 2] == '\r')
        --n;
    return n;
}

inline int ComparedLength(const LineTableItem* item, const char* text, int len)
{
    return ComparedLength(item->btLineDataNew, text, len);
}

// Flags of a stored class record beside its file number: its first line ends in CR only, and it is
// compared through the filtered form of its text.
constexpr unsigned char kRecordCROnly = 0x20;
constexpr unsigned char kRecordFiltered = 0x40;

inline unsigned PlainHash(const char* text, int n)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    unsigned h = 0;
    for (int i = 0; i < n; ++i)
        h = Rotl7(h) + p[i];
    return h;
}

// A second hash of a line's comparable bytes, independent of PlainHash, whose weak mixing makes many lines
// of a long file share a hash: where a class's text must be read back from disk to be compared, lines
// whose first hashes collide are told apart by this one first.
inline std::uint16_t PrintOf(const char* text, int n)
{
    constexpr std::uint64_t kMix = 0xff51afd7ed558ccdULL;
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint64_t>(n);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text + i, 8);
        h = (h ^ w) * kMix;
        h ^= h >> 32;
    }
    std::uint64_t w = 0;
    std::memcpy(&w, text + i, static_cast<std::size_t>(n - i));
    h = (h ^ w) * kMix;
    h ^= h >> 29;
    h *= kMix;
    return static_cast<std::uint16_t>(h >> 48);
}

// The lines of a side that are hashed: those after the common prefix, without the end the options leave out.
long long LinesToHash(const stFileData& side)
{
    const long long lines =
        static_cast<long long>(side.m_nTotalCount) - side.m_NumLinesInPrefix - side.m_NumLinesInSuffix;
    return std::clamp<long long>(lines, 0, std::max(side.m_NumAllocatedLines, 0));
}

// Lines without filters are hashed this many lines before they are looked up, so that the memory
// the lookup reads (bucket head, first class, its text) is on its way into the cache meanwhile;
// lookups still run in line order, which numbers the classes.
constexpr int kHashAhead = 32;

} // namespace

bool IgnoreWholeLine(unsigned char kind, const char* line, int length, const char* pattern, int patternLength)
{
    if (!line || !pattern || patternLength <= 0)
        return false;
    int n = length;
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        --n;
    if (patternLength > n)
        return false;
    switch (kind) {
    case VD_WHOLE_LINE_BEGINS_WITH: return std::memcmp(line, pattern, patternLength) == 0;
    case VD_WHOLE_LINE_CONTAINS: return std::search(line, line + n, pattern, pattern + patternLength) != line + n;
    case VD_WHOLE_LINE_ENDS_WITH: return std::memcmp(line + n - patternLength, pattern, patternLength) == 0;
    default: return false;
    }
}

// What the session's ignore options do to each line while it is hashed.
struct CDiff::LineFilter {
    bool ignoreCase = false;
    bool ignoreSpace = false;
    bool ignoreLineTerm = false;
    bool columns = false;
    bool blankLines = false;
    const stTMSIgnoreOptions* options = nullptr;
    bool anyRule = false;
    const mpIgnoreRulesBetween* between = nullptr; // the side's ignore-between regions; null when none
    // Nothing alters the line's bytes: they are hashed and compared as they are.
    bool Plain() const { return !ignoreCase && !ignoreSpace && !ignoreLineTerm && !columns && !between; }
    // Only CR and LF are left out, the default for text compares.
    bool OnlyLineTerm() const { return ignoreLineTerm && !ignoreCase && !ignoreSpace && !columns && !between; }
};

// A side whose hashes a thread works out ahead of the lookups. A line's hash waits in the side's class array
// until the lookup puts the line's class there; where line ends are left out, trims tells in two bits a line
// how many bytes of the compared length they take (kTrimUnknown where the lookup works the line out itself).
// A chunk's lines fill whole bytes of trims, so the thread and the lookup never share one.
struct CDiff::FedSide {
    static constexpr unsigned kTrimUnknown = 3;
    static_assert(LineHashFeed::kChunkLines % 4 == 0);
    static std::size_t TrimBytes(long long lines) { return static_cast<std::size_t>(lines + 3) / 4; }
    // Into a zero-filled trims array.
    void SetTrim(int line, unsigned trim) { trims[line / 4] |= static_cast<unsigned char>(trim << (line % 4 * 2)); }
    // The hash of line `line` (of compared length n) and the length of its comparable form as the thread
    // stored them; false where the thread left the line to the reader.
    bool Stored(int line, int n, unsigned& h, int& k) const
    {
        const unsigned trim = trims ? (trims[line / 4] >> (line % 4 * 2)) & 3u : 0;
        if (trim == kTrimUnknown)
            return false;
        h = static_cast<unsigned>(hashes[line]);
        k = n - static_cast<int>(trim);
        return true;
    }
    LineHashFeed feed;
    int* hashes = nullptr;
    vd::WorkArrayPtr<unsigned char> trims;
    // The lines were looked up among the first side's classes: the class array holds each line's class
    // there, or 0 where it found none.
    bool probed = false;
};

CDiff::CDiff(vd::SessionContext* pParentSession, const vd::stTextCompareRequest& request)
    : m_pParentSession(pParentSession), m_options(request.options), m_pLines(request.pLines)
{
    m_iDiffBlockSizeInFile = kDefaultDiffBlockSizeInFile;
    m_iDiffBlockSizeInLine = kDefaultDiffBlockSizeInLine;
    m_iOffsetValueForLCS = kDefaultOffsetValueForLCS;
    if (pParentSession) {
        m_bTableMode = korta_util::IsTableMode(m_options.compareMode);
        if (m_options.ignore && m_options.diffBlockSizeInFile >= 0)
            m_iDiffBlockSizeInFile = m_options.diffBlockSizeInFile;
        if (m_options.diffBlockSizeInLine)
            m_iDiffBlockSizeInLine = *m_options.diffBlockSizeInLine;
    }
}

CDiff::~CDiff()
{
    delete m_pLCSTextComparator;
    delete m_pLCSTextComparatorNew;
    freememory_final();
    ResetIgnoredLists();
    ReleaseEqvTables();
}

void CDiff::ResetIgnoredLists()
{
    vd::FreeWorkArray(m_pbtIgnoredLinesList_Left);
    vd::FreeWorkArray(m_pbtIgnoredLinesList_Right);
    m_pbtIgnoredLinesList_Left = m_pbtIgnoredLinesList_Right = nullptr;
    m_nIgnoredListLeftSize = m_nIgnoredListRightSize = 0;
}

bool CDiff::MakeIgnoredLists(int left, int right)
{
    // Zero-filled work arrays: most lines are not ignored, and the pages of a large list that only ever
    // held zeros never take memory.
    ResetIgnoredLists();
    m_nIgnoredListLeftSize = left;
    m_nIgnoredListRightSize = right;
    m_pbtIgnoredLinesList_Left = vd::NewWorkArray<unsigned char>(static_cast<std::size_t>(left) + 1);
    m_pbtIgnoredLinesList_Right = vd::NewWorkArray<unsigned char>(static_cast<std::size_t>(right) + 1);
    if (HasIgnoreLists())
        return true;
    ResetIgnoredLists();
    return false;
}

void CDiff::ClearEqsVector() { decltype(vsEqs)().swap(vsEqs); }

void CDiff::ReleaseEqvTables()
{
    decltype(EqvStructArrayTxt)().swap(EqvStructArrayTxt);
    decltype(m_storedLinks)().swap(m_storedLinks);
    std::string().swap(m_refiltered);
    decltype(HashTableArray)().swap(HashTableArray);
    ClearEqsVector();
    std::string().swap(mpDataArena);
    std::vector<std::pair<long long, int>>().swap(mpData);
    decltype(m_classPlaces)().swap(m_classPlaces);
    decltype(m_classPrints)().swap(m_classPrints);
    m_keptBlocks.clear();
    m_keptUsed = m_keptSize = 0;
    m_HashTableElements = 0;
}

const char* CDiff::KeepText(const char* text, int len)
{
    // Blocks of this size hold many short lines; a longer line gets a block of its own.
    constexpr std::size_t kKeptBlock = 1 << 20;
    const std::size_t need = static_cast<std::size_t>(len) + 1;
    if (m_keptBlocks.empty() || m_keptSize - m_keptUsed < need) {
        m_keptSize = std::max(kKeptBlock, need);
        m_keptBlocks.push_back(std::make_unique<char[]>(m_keptSize));
        m_keptUsed = 0;
    }
    char* copy = m_keptBlocks.back().get() + m_keptUsed;
    std::memcpy(copy, text, static_cast<std::size_t>(len));
    copy[len] = 0;
    m_keptUsed += need;
    return copy;
}

void CDiff::ReleaseChanges()
{
    m_changeBlocks.clear();
    m_changeBlockUsed = m_changeBlockSize = 0;
}

void CDiff::freememory_final()
{
    // The side records being compared and the engine's copies of them share their arrays.
    for (int s = 0; s < 2; ++s) {
        int* work = m_pWorkFiles ? m_pWorkFiles[s].EqvStructArray : nullptr;
        if (work != FilesData[s].EqvStructArray)
            vd::FreeWorkArray(work);
        vd::FreeWorkArray(FilesData[s].EqvStructArray);
        for (stFileData* f : {&FilesData[s], m_pWorkFiles ? &m_pWorkFiles[s] : nullptr}) {
            if (!f)
                continue;
            f->EqvStructArray = nullptr;
            f->NonDiscardEqStArr = nullptr;
            f->ChangedFlagArray = nullptr;
        }
    }
    for (stFileData& f : _final.files)
        f = stFileData();
    vd::FreeWorkArray(m_pKeptLines);
    m_pKeptLines = nullptr;
    for (SurvivorMap& m : m_survivors)
        m.Clear();
    vd::FreeWorkArray(m_pChangedFlags);
    m_pChangedFlags = nullptr;
    ReleaseChanges();
    _final.script = _final.p = _final.e = nullptr;
    _final.bMemoryAllocated = false;
}

int CDiff::TestFiles(unsigned char btLeftFile, unsigned char btRightFile, stUpdateTextResult* pUpdate)
{
    m_bNoResultForEqualFiles = 0;
    m_NumOfContextLines = 0;
    m_bUseHeuristic = 0;
    m_bNoDiscards = 0;

    CTextResultWrapper* wrapper = m_pLines;
    stFileData files[2];
    files[0].m_btFileNum = btLeftFile;
    files[0].m_pLineTable = m_pLineTable0;
    files[0].m_nTotalCount = wrapper ? wrapper->GetRealCount(btLeftFile) : 0;
    files[1].m_bGitBaseFile_ = m_iGitCompareMode == 1 || m_iGitCompareMode == 2;
    // The Git base (file 255) lives in table 3 of the in-memory tables.
    if (files[1].m_bGitBaseFile_ && btRightFile == 255)
        btRightFile = 3;
    files[1].m_btFileNum = btRightFile;
    files[1].m_pLineTable = m_pLineTable1;
    files[1].m_nTotalCount = wrapper ? wrapper->GetRealCount(btRightFile) : 0;

    if (pUpdate) {
        for (stFileData& f : files) {
            stUpdateTextFileResult& u = f.updateTetxtFileResultData;
            if (f.m_btFileNum == 0 || f.m_btFileNum == 2) {
                u.lFrom_ = pUpdate->lFromL_;
                u.lTo_ = pUpdate->lToL_;
            } else if (f.m_btFileNum == 1 || f.m_btFileNum == 3) {
                u.lFrom_ = pUpdate->lFromR_;
                u.lTo_ = pUpdate->lToR_;
            } else {
                continue;
            }
            u.iCompareMode_ = pUpdate->iCompareMode_;
            u.bInited_ = pUpdate->bInited_;
        }
    }

    int changes = 0;
    // Said once, here: the compare's own caller would say it a second time.
    return TellIfOutOfMemory(Compare2Files(files, changes, m_pResultRow));
}

int CDiff::TellIfOutOfMemory(int result) const
{
    if (result == kOutOfMemory && vd::GetAppServices() && vd::EngineProgressShown(m_pParentSession))
        vd::GetPrompt().MessageBox(_("Unfortunately, the files you're comparing exceed the available memory. The "
                                     "comparison will be aborted.")
                                       .ToStdWstring(),
                                   L"", wxOK | wxICON_WARNING | wxCENTRE);
    return result;
}

int CDiff::Compare2Files(stFileData* aFiledata, int& changes, CResult* pResult)
{
    return RunCompare(aFiledata, changes, pResult, false);
}

int CDiff::RunCompare(stFileData* aFiledata, int& changes, CResult* pResult, bool bLines)
{
    changes = 0;
    m_pWorkFiles = aFiledata;
    struct ForgetWork {
        CDiff& diff;
        const int unwinding = std::uncaught_exceptions();
        ~ForgetWork()
        {
            // A compare given up by a failed allocation hands its arrays back on the way out.
            if (std::uncaught_exceptions() > unwinding)
                diff.freememory_final();
            diff.m_pWorkFiles = nullptr;
        }
    } forget{*this};
    ResetIgnoredLists();
    if (int r = m_iTablePass ? HashAllTableItems(aFiledata) : HashAllLines(aFiledata); r != 0)
        return r;
    // Numbers the disk did not keep would give wrong blocks: the compare ends instead.
    auto storeFailed = [this] {
        if (!m_pLineStore || !m_pLineStore->Failed())
            return false;
        freememory_final();
        return true;
    };
    if (storeFailed())
        return vd::kEngineDiskFailure;

    const int b0 = aFiledata[0].m_NumBufferedLines;
    const int b1 = aFiledata[1].m_NumBufferedLines;
    // One buffer for both sides' changed flags, each with a zero byte before and after it.
    m_pChangedFlags = vd::NewWorkArray<char>(static_cast<std::size_t>(b0) + b1 + 4);
    if (!m_pChangedFlags) {
        freememory_final();
        return kOutOfMemory;
    }
    aFiledata[0].ChangedFlagArray = m_pChangedFlags + 1;
    aFiledata[1].ChangedFlagArray = m_pChangedFlags + b0 + 3;

    if (int r = ConfusingLinesDiscarding(aFiledata, bLines); r != 0) {
        freememory_final();
        return r == kStopped ? kStopped : kOutOfMemory;
    }
    XVector = aFiledata[0].NonDiscardEqStArr;
    YVector = aFiledata[1].NonDiscardEqStArr;

    const int n0 = aFiledata[0].m_NumNonDiscardLines;
    const int n1 = aFiledata[1].m_NumNonDiscardLines;
    // The search writes every diagonal before it reads it and touches only a band as wide as the differences:
    // for long files with few differences most pages of the mapped array never take memory.
    m_diagonals.reset(vd::NewWorkArray<int>(2 * (static_cast<std::size_t>(n0) + n1 + 3)));
    if (!m_diagonals) {
        freememory_final();
        return kOutOfMemory;
    }
    FDiagonal = m_diagonals.get() + n1 + 1;
    BDiagonal = m_diagonals.get() + (n0 + n1 + 3) + n1 + 1;

    int limit = 1;
    for (long long sum = static_cast<long long>(n0) + n1; sum != 0; sum >>= 2)
        limit <<= 1;
    // Below this many cost steps the search always looks for the optimum.
    constexpr int kMinCostLimit = 4096;
    m_bTooExpens = std::max(limit, kMinCostLimit);

    FilesData[0] = aFiledata[0];
    FilesData[1] = aFiledata[1];

    const bool show = !bLines && vd::EngineProgressShown(m_pParentSession);
    DiffProgress progress(m_pParentSession, show, wxTRANSLATE("Comparing files, please wait..."),
                          static_cast<std::uint64_t>(std::max(n0, n1)), !m_bWordMode);
    if (!CompareData(0, n0, 0, n1, m_bNoDiscards, &progress)) {
        m_diagonals.reset();
        freememory_final();
        progress.SetAborted();
        return kStopped;
    }
    progress.SetComplete();
    m_diagonals.reset();
    FDiagonal = BDiagonal = nullptr;

    if (!BoundsCorrection(aFiledata, bLines)) {
        freememory_final();
        return kStopped;
    }
    stChange* script = BuildResult(aFiledata, bLines);
    if (m_bStoppedInBuild) {
        freememory_final();
        return kStopped;
    }
    if (storeFailed())
        return vd::kEngineDiskFailure;
    changes = script ? 1 : 0;

    _final.files[0] = aFiledata[0];
    _final.files[1] = aFiledata[1];
    _final.changes = changes;
    _final.script = script;
    _final.p = _final.e = nullptr;
    _final.bMemoryAllocated = true;

    InitLineTables(aFiledata[0].m_btFileNum, aFiledata[1].m_btFileNum);
    if (bLines) {
        m_iTotalCountL = static_cast<int>(aFiledata[0].m_nTotalCount);
        m_iTotalCountR = static_cast<int>(aFiledata[1].m_nTotalCount);
    }
    int outcome = 0;
    if (!FillResultEx(script, pResult, bLines ? 3 : m_iTablePass) && pResult && pResult->m_bNotEnoughMemory)
        outcome = kOutOfMemory;
    freememory_final();
    return outcome;
}

void CDiff::InitLineTables(unsigned char, unsigned char)
{
    m_pItemCurrentL = FilesData[0].m_pLineTable;
    m_pItemCurrentR = FilesData[1].m_pLineTable;
    m_iItemCurrentL = m_iItemCurrentR = 1;
    m_iTotalCountL = m_iTotalCountR = 0;
}

LineTableItem* CDiff::GetLineTable(int nLineNum, bool bRight, unsigned char, unsigned char)
{
    LineTableItem*& item = bRight ? m_pItemCurrentR : m_pItemCurrentL;
    int& num = bRight ? m_iItemCurrentR : m_iItemCurrentL;
    if (nLineNum < num)
        return nullptr;
    while (item && num < nLineNum) {
        item = item->pNext;
        ++num;
    }
    return item;
}

int CDiff::GetLineTableLines(int nLineNum, bool bRight, unsigned char, unsigned char)
{
    int& num = bRight ? m_iItemCurrentR : m_iItemCurrentL;
    const int total = bRight ? m_iTotalCountR : m_iTotalCountL;
    num = std::min(nLineNum, total);
    return num;
}

void CDiff::FindEqualBeginEnd(stFileData* aFiledata, bool bIgnoreBetween)
{
    if (!m_options.ignore)
        return;
    const stTMSIgnoreOptions* options = &*m_options.ignore;
    if (m_bWordMode) {
        // The items of two lines are compared whole: no common ends are cut and no line rule applies.
        for (int s = 0; s < 2; ++s) {
            stFileData& f = aFiledata[s];
            f.m_pLineTableStart = f.m_pLineTable;
            f.m_NumLinesInPrefix = 0;
            f.m_NumAllocatedLines = static_cast<int>(f.m_nTotalCount);
            f.m_LinBufBaseIndex = 0;
            f.m_NumLinesInSuffix = 0;
        }
        return;
    }

    // Lines aligned by hand: everything before the marks stays out of the compare.
    auto markOf = [this](unsigned char file) {
        switch (file) {
        case 0: return m_options.aligned[0] - 1;
        case 1:
        case 2: return m_options.aligned[1] - 1;
        default: return m_options.aligned[2] - 1;
        }
    };
    bool marks = false;
    int mark0 = -1, mark1 = -1, prefixLimit = 0;
    if (aFiledata[0].m_btFileNum <= 3 && aFiledata[1].m_btFileNum <= 3) {
        mark0 = markOf(aFiledata[0].m_btFileNum);
        mark1 = markOf(aFiledata[1].m_btFileNum);
        if (mark0 >= 0 && mark1 >= 0) {
            marks = true;
            prefixLimit = std::min(mark0, mark1);
        }
    }

    const int n = options->m_nIgnoreFromBegin;
    LineTableItem* start[2] = {FirstLine(aFiledata[0]), FirstLine(aFiledata[1])};
    int prefix = 0;
    if (start[0] && start[1] && !bIgnoreBetween) {
        for (int d = 0; start[0] && start[1]; ++d) {
            if (d >= n) {
                int len0 = 0, len1 = 0;
                const char* t0 = ItemText(start[0], len0);
                const char* t1 = ItemText(start[1], len1);
                if (len0 != len1 || (len0 > 0 && (!t0 || !t1 || std::memcmp(t0, t1, len0) != 0)))
                    break;
                if (n == 0 && marks && d >= prefixLimit)
                    break;
            }
            start[0] = NextLine(aFiledata[0], start[0]);
            start[1] = NextLine(aFiledata[1], start[1]);
            ++prefix;
        }
    }
    int skip[2] = {prefix, prefix};
    if (marks) {
        const int markOfSide[2] = {mark0, mark1};
        for (int s = 0; s < 2; ++s) {
            while (skip[s] < markOfSide[s] && start[s]) {
                start[s] = NextLine(aFiledata[s], start[s]);
                ++skip[s];
            }
        }
    }
    for (int s = 0; s < 2; ++s) {
        stFileData& f = aFiledata[s];
        f.m_pLineTableStart = start[s];
        f.m_NumLinesInPrefix = std::min<long long>(skip[s], f.m_nTotalCount);
        f.m_NumAllocatedLines = static_cast<int>(f.m_nTotalCount) - f.m_NumLinesInPrefix;
        f.m_LinBufBaseIndex = -f.m_NumLinesInPrefix;
        f.m_NumLinesInSuffix = options->m_nIgnoreTillEnd;
    }
}

int CDiff::HashAllLines(stFileData* aFiledata)
{
    const stTMSIgnoreOptions* options = m_options.ignore ? &*m_options.ignore : nullptr;
    const bool bIgnoreBetween = options && !options->m_vsIgnoreBetween.empty();
    FindEqualBeginEnd(aFiledata, bIgnoreBetween);

    const long long capacity =
        static_cast<long long>(std::max(aFiledata[0].m_NumAllocatedLines, 0)) +
        std::max(aFiledata[1].m_NumAllocatedLines, 0) + 1;
    try {
        // The class arrays grow with the classes found; most inputs have far fewer classes than lines.
        m_bPlacedTexts = !LinesStayPut() && TextsArePlaced();
        // Room for a class per line is reserved, not touched: the arrays never move while they grow,
        // so no copy doubles their memory on the way.
        // The lookups read these at random: huge pages spare most of the address-translation misses.
        EqvStructArrayTxt.clear();
        m_storedLinks.clear();
        if (StoredClasses()) {
            ReserveOnHugePages(m_storedLinks, static_cast<std::size_t>(capacity));
            m_storedLinks.push_back({0, 0}); // class 0 is never used
        } else {
            ReserveOnHugePages(EqvStructArrayTxt, static_cast<std::size_t>(capacity));
            EqvStructArrayTxt.resize(1);
        }
        m_NumOfEqvStruct = static_cast<int>(capacity);
        m_FirstFreeEqvIndex = 1;
        // Stored classes cost little memory each, so their buckets are fewer and their chains longer.
        m_HashTableElements = BucketCount(StoredClasses() ? capacity / 2 : capacity);
        HashTableArray.clear();
        ReserveOnHugePages(HashTableArray, static_cast<std::size_t>(m_HashTableElements) + 1);
        HashTableArray.assign(static_cast<std::size_t>(m_HashTableElements) + 1, 0);
        vsEqs.clear();
        m_classPlaces.clear();
        m_classPrints.clear();
        if (!StoredClasses()) {
            if (m_bPlacedTexts) {
                ReserveOnHugePages(m_classPlaces, static_cast<std::size_t>(capacity));
                ReserveOnHugePages(m_classPrints, static_cast<std::size_t>(capacity));
            } else {
                ReserveOnHugePages(vsEqs, static_cast<std::size_t>(capacity));
            }
        }
        mpData.clear();
        mpDataArena.clear();
    } catch (const std::bad_alloc&) {
        ReleaseEqvTables();
        return kOutOfMemory;
    }
    m_nIgnoredListLeftSize = std::max(aFiledata[0].m_NumAllocatedLines, 0);
    m_nIgnoredListRightSize = std::max(aFiledata[1].m_NumAllocatedLines, 0);
    if (!m_pLineStore && !MakeIgnoredLists(m_nIgnoredListLeftSize, m_nIgnoredListRightSize)) {
        ReleaseEqvTables();
        return kOutOfMemory;
    }

    int r = 0;
    {
        FedSide fed[2];
        StartHashFeeds(aFiledata, fed);
        // The threads end before anything frees the arrays they write.
        struct Unfeed {
            CDiff& diff;
            FedSide (&fed)[2];
            ~Unfeed()
            {
                for (int s = 0; s < 2; ++s) {
                    fed[s].feed.Stop();
                    diff.m_fedSides[s] = nullptr;
                }
            }
        } unfeed{*this, fed};
        r = HashLines(0, &aFiledata[0]);
        if (r == 0 && m_fedSides[1])
            ProbeFirstSideClasses(aFiledata[1], *m_fedSides[1]);
        if (r == 0)
            r = HashLines(1, &aFiledata[1]);
    }
    if (r != 0) {
        ReleaseEqvTables();
        freememory_final();
        return r == kStopped || r == vd::kEngineDiskFailure ? r : kOutOfMemory;
    }
    aFiledata[0].m_EqvMax = aFiledata[1].m_EqvMax = m_FirstFreeEqvIndex;
    ReleaseEqvTables();
    return 0;
}

CDiff::LineFilter CDiff::SharedFilter(const stTMSIgnoreOptions* options) const
{
    LineFilter filter;
    filter.options = options;
    filter.ignoreCase = options->m_bIgnoreCase != 0;
    filter.ignoreSpace = options->m_bIgnoreWSpace != 0;
    filter.ignoreLineTerm = options->m_bIgnoreLineTermDiffs != 0;
    // Word items know nothing of blank lines, line rules or column ranges.
    filter.blankLines = !m_bWordMode && options->m_bIgnoreBlankLines != 0;
    filter.columns = !m_bWordMode && m_options.columnRanges;
    filter.anyRule = !m_bWordMode && (!options->m_vsIgnoreBeginsWith.empty() || !options->m_vsIgnoreContains.empty() ||
                                      !options->m_vsIgnoreEndsWith.empty());
    return filter;
}

int CDiff::HashLines(unsigned char btFileNum, stFileData* side)
{
    if (!m_options.ignore || (!m_bWordMode && !m_pLines))
        return kNoTextFront;
    const stTMSIgnoreOptions* options = &*m_options.ignore;
    LineFilter filter = SharedFilter(options);
    // Finding the regions walks the whole table, which would move the windows of a file read in windows
    // under the hashing: files larger than memory compare without them.
    mpIgnoreRulesBetween between;
    if (!m_bWordMode && LinesStayPut() && !options->m_vsIgnoreBetween.empty()) {
        m_pLines->WrapperCheckIgnoreRulesBetween(side->m_btFileNum, options->m_vsIgnoreBetween, between);
        if (!between.empty())
            filter.between = &between;
    }
    // The left side is hashed first; regions found on either side give ignore codes.
    const bool codes = filter.blankLines || filter.anyRule || filter.between;
    m_bHasIgnoreCodes = btFileNum == 0 ? codes : m_bHasIgnoreCodes || codes;
    // btFileNum here is the side's position in the pair: 0 the left side, 1 the right side.
    return HashOneSide(btFileNum, side, filter);
}

// One line as the hashing sees it.
struct CDiff::HashedLine {
    const char* text = nullptr; // the line's bytes, terminator included
    int len = 0;                // their count
    int n = 0;                  // the bytes that are hashed and compared (ComparedLength)
    unsigned h = 0;             // hash of the comparable form
    int k = 0;                  // bytes of the comparable form
    bool altered = false;       // the comparable form is the filtered text, not the line's own bytes
    int between = 0;            // the line's ignore-between state, and where its regions start and end
    int betweenStart = -1;
    int betweenStop = -1;
    bool betweenDropped = false; // bytes were left out because they lie in an ignore-between region
};

// Lines without filters are hashed kHashAhead lines before they are looked up, so that the memory
// the lookup reads (bucket head, first class, its text) is on its way into the cache meanwhile;
// lookups still run in line order, which numbers the classes.
class CDiff::HashAhead {
public:
    // A line's hash and the length of its comparable form; k is -1 for a line whose form only the
    // character walk finds (FilterAndHash).
    struct Hash {
        unsigned h = 0;
        int k = -1;
    };

    // The hash of a line's first n bytes, as they are or without the CRs and LFs that close them.
    static Hash Of(const char* text, int n, bool withoutTerminator)
    {
        const int k = withoutTerminator ? LengthWithoutTerminator(text, n) : n;
        return {k >= 0 ? PlainHash(text, k) : 0, k};
    }

    // first: the side's first line to hash, or null where lines are filtered and nothing runs ahead.
    // withoutTerminator: the only filter leaves CR and LF out, and lines are hashed as HashWithoutTerminator
    // hashes them.
    // fed: the side whose hashes a thread works out, or null; first is its line `base`. The thread's hashes are
    // taken as the lookup in line order asks for them, or where its walk has ended, those of the lines before
    // `storedUpTo`.
    HashAhead(const CDiff& diff, LineTableItem* first, long long toHash, bool withoutTerminator, FedSide* fed,
              int base = 0, int storedUpTo = -1)
        : m_diff(diff), m_ahead(first), m_toHash(toHash), m_buckets(diff.m_HashTableElements),
          m_stored(diff.StoredClasses()), m_placed(diff.m_bPlacedTexts), m_withoutTerminator(withoutTerminator),
          m_fed(fed), m_base(base), m_storedUpTo(storedUpTo)
    {
    }

    // The hash of line `hashed` (whose item is `current`), once the lines after it are hashed and their
    // lookups fetched. Kept in the line loop: out of it, the pipeline's state would go through memory on
    // every line.
    [[gnu::always_inline]] Hash HashOf(int hashed, LineTableItem* current)
    {
        // Where lines come in windows, the walk ends with its window and starts again with the next.
        if (!m_ahead && m_count == hashed)
            m_ahead = current;
        for (; m_ahead && m_count < m_toHash && m_count < hashed + kHashAhead; m_ahead = m_ahead->pNext) {
            int len = 0;
            const char* text = ItemText(m_ahead, len);
            if (!text) {
                m_ahead = nullptr; // the walk stops at this line too
                break;
            }
            const int n = ComparedLength(m_ahead, text, len);
            const std::size_t slot = static_cast<std::size_t>(m_count % kHashAhead);
            Hash a;
            if (!Fed(m_count, n, a))
                a = Of(text, n, m_withoutTerminator);
            m_hash[slot] = a;
            const int k = a.k;
            // A line left to the character walk has no known bucket: nothing is fetched for it.
            m_bucket[slot] = k >= 0 ? 1 + (m_hash[slot].h % m_buckets) : 0;
            if (k >= 0)
                __builtin_prefetch(&m_diff.HashTableArray[m_bucket[slot]]);
            ++m_count;
        }
        // Each stage reads what the stage before fetched and fetches the next link of the chain.
        const auto at = [](int c) { return static_cast<std::size_t>(c); };
        if (m_stored) {
            if (const int c = Head(hashed, kHashAhead * 3 / 4))
                __builtin_prefetch(&m_diff.m_storedLinks[at(c)]);
            if (const int c = Head(hashed, kHashAhead / 2))
                __builtin_prefetch(&m_diff.m_storedLinks[at(m_diff.m_storedLinks[at(c)].next)]);
        } else {
            if (const int c = Head(hashed, kHashAhead * 3 / 4))
                __builtin_prefetch(&m_diff.EqvStructArrayTxt[at(c)]);
            if (m_placed) {
                // A class whose second hash differs is passed over unread, so the chain's next class
                // is what the lookup wants after the first.
                if (const int c = Head(hashed, kHashAhead / 2))
                    __builtin_prefetch(&m_diff.EqvStructArrayTxt[at(m_diff.EqvStructArrayTxt[at(c)].pNext)]);
            } else {
                // A line of a new text walks its whole chain: the second class is on its way meanwhile.
                if (const int c = Head(hashed, kHashAhead / 2)) {
                    __builtin_prefetch(&m_diff.vsEqs[ClassFirstLine(c)]);
                    if (const int next = m_diff.EqvStructArrayTxt[at(c)].pNext)
                        __builtin_prefetch(&m_diff.EqvStructArrayTxt[at(next)]);
                }
                if (const int c = Head(hashed, kHashAhead / 4))
                    __builtin_prefetch(m_diff.vsEqs[ClassFirstLine(c)]);
            }
        }
        return m_hash[hashed % kHashAhead];
    }

private:
    // Whether the thread hashed line `line` (of compared length n), its hash then in `out`.
    bool Fed(int line, int n, Hash& out) const
    {
        if (!m_fed)
            return false;
        const int at = m_base + line;
        const bool hashed = m_storedUpTo >= 0 ? at < m_storedUpTo : m_fed->feed.Hashed(at);
        return hashed && m_fed->Stored(at, n, out.h, out.k);
    }

    // The head of the bucket of the line `distance` lines ahead, 0 past the lines hashed.
    int Head(int hashed, int distance) const
    {
        if (hashed + distance >= m_count)
            return 0;
        const std::size_t bucket = m_bucket[(hashed + distance) % kHashAhead];
        return bucket ? m_diff.HashTableArray[bucket] : 0;
    }

    const CDiff& m_diff;
    LineTableItem* m_ahead;
    const long long m_toHash;
    const unsigned m_buckets;
    const bool m_stored; // the classes' links are m_storedLinks, their records in the line store
    const bool m_placed; // class texts lie in the working copies, not in vsEqs
    const bool m_withoutTerminator;
    FedSide* const m_fed;
    const int m_base;
    const int m_storedUpTo;
    int m_count = 0; // lines hashed ahead so far
    Hash m_hash[kHashAhead];
    std::size_t m_bucket[kHashAhead]; // 0 where nothing was fetched
};

void CDiff::StartHashFeeds(stFileData* aFiledata, FedSide (&fed)[2])
{
    // Below this many lines a thread's start costs more than it saves.
    constexpr long long kMinFedLines = 64 * 1024;
    // On one core the lookup would only wait for a thread that cannot run beside it.
    if (m_bWordMode || m_pLineStore || !LinesStayPut() || !m_options.ignore || !m_pLines || vd::UsableCores() < 2)
        return;
    const stTMSIgnoreOptions* options = &*m_options.ignore;
    if (!options->m_vsIgnoreBetween.empty())
        return;
    const LineFilter filter = SharedFilter(options);
    const bool withoutTerminator = filter.OnlyLineTerm();
    if (!filter.Plain() && !withoutTerminator)
        return;
    for (int s = 0; s < 2; ++s) {
        stFileData& side = aFiledata[s];
        const long long lines = LinesToHash(side);
        if (lines < kMinFedLines)
            continue;
        FedSide& f = fed[s];
        // Short of memory the side is hashed as any other, which tells it.
        f.hashes = vd::NewWorkArray<int>(static_cast<std::size_t>(std::max(side.m_NumAllocatedLines, 0)) + 1);
        if (!f.hashes)
            continue;
        if (withoutTerminator) {
            f.trims.reset(vd::NewWorkArray<unsigned char>(FedSide::TrimBytes(lines)));
            if (!f.trims) {
                vd::FreeWorkArray(f.hashes);
                f.hashes = nullptr;
                continue;
            }
        }
        side.EqvStructArray = f.hashes;
        m_fedSides[s] = &f;
        int* hashes = f.hashes;
        // Without a thread the side's lookup hashes every line itself.
        f.feed.Start(side.m_pLineTableStart, static_cast<int>(lines),
                     [&f, hashes, withoutTerminator](const LineTableItem* item, int line) {
                         int len = 0;
                         const char* text = ItemText(item, len);
                         if (!text)
                             return false;
                         const int n = ComparedLength(item, text, len);
                         const HashAhead::Hash a = HashAhead::Of(text, n, withoutTerminator);
                         hashes[line] = static_cast<int>(a.h);
                         if (f.trims)
                             f.SetTrim(line, a.k < 0 || n - a.k >= static_cast<int>(FedSide::kTrimUnknown)
                                                 ? FedSide::kTrimUnknown
                                                 : static_cast<unsigned>(n - a.k));
                         return true;
                     });
    }
}

void CDiff::ProbeFirstSideClasses(stFileData& side, FedSide& fed)
{
    const LineFilter filter = SharedFilter(&*m_options.ignore);
    // A line's ignore code would need its own reading; placed texts are read back one at a time.
    if (filter.blankLines || filter.anyRule || m_bPlacedTexts || !fed.hashes)
        return;
    const bool plain = filter.Plain();
    const bool withoutTerminator = filter.OnlyLineTerm();
    fed.feed.Stop();
    const int lines = static_cast<int>(LinesToHash(side));
    const int k = LineHashFeed::kChunkLines;
    const int chunks = lines / k + (lines % k != 0);
    // The first item of each chunk; those the thread did not come to are found by walking on.
    std::vector<LineTableItem*> firsts;
    try {
        firsts.resize(static_cast<std::size_t>(chunks));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int c = 0; c < chunks; ++c) {
        LineTableItem* first = fed.feed.ChunkFirst(c);
        if (!first && c == 0)
            first = side.m_pLineTableStart;
        if (!first && c > 0) {
            first = firsts[static_cast<std::size_t>(c) - 1];
            for (int i = 0; i < k && first; ++i)
                first = first->pNext;
        }
        firsts[static_cast<std::size_t>(c)] = first;
    }
    const int hashedByFeed = fed.feed.HashedFromFirst();
    const bool lastLineApart = !filter.columns && !filter.ignoreLineTerm;
    const unsigned buckets = m_HashTableElements;
    // The class line i finds among the first side's, 0 where it finds none or the lookup in order must read it.
    const auto probe = [&](LineTableItem* item, int i, HashAhead& ahead, std::string& filtered) {
        HashedLine line;
        line.text = ItemText(item, line.len);
        line.n = ComparedLength(item, line.text, line.len);
        const HashAhead::Hash a = ahead.HashOf(i % k, item);
        if (a.k < 0)
            return 0;
        try {
            if (plain) {
                line.h = a.h;
                line.k = line.n;
            } else {
                TakeWithoutTerminator(line, a.h, a.k, filtered);
            }
        } catch (const std::bad_alloc&) {
            return 0;
        }
        const bool apart = lastLineApart && i + 1 == lines && (line.len == 0 || line.text[line.len - 1] != '\n');
        return std::max(FindClass(apart ? 0 : 1 + (line.h % buckets), line, plain, filtered, 0), 0);
    };
    const auto probeChunk = [&](std::size_t piece) {
        const int c = static_cast<int>(piece);
        std::string filtered;
        LineTableItem* item = firsts[piece];
        const int end = std::min(lines, (c + 1) * k);
        // Each chunk runs its own pipeline of fetches ahead, over its own lines only.
        HashAhead ahead(*this, item, end - c * k, withoutTerminator, &fed, c * k, hashedByFeed);
        int i = c * k;
        for (; i < end && item; ++i, item = item->pNext) {
            int len = 0;
            if (!ItemText(item, len))
                break;
            fed.hashes[i] = probe(item, i, ahead, filtered);
        }
        // From a line that cannot be read on, the lookup in order ends the side.
        for (; i < end; ++i)
            fed.hashes[i] = 0;
    };
    constexpr unsigned kProbeThreads = 4;
    vd::RunPiecesOnThreads(static_cast<std::size_t>(chunks), std::min(kProbeThreads, vd::UsableCores()), probeChunk);
    fed.probed = true;
}

// Hashes the bytes the options keep, lower-cased when case is ignored; the kept bytes go to `filtered`.
void CDiff::FilterAndHash(HashedLine& line, const LineFilter& filter, std::string& filtered) const
{
    filtered.clear();
    const char* text = line.text;
    const int n = line.n;
    if (filter.OnlyLineTerm() && HashWithoutTerminator(line, filtered))
        return;
    char lowered[8];
    for (int pos = 0; pos < n;) {
        const int cl = std::min(korta_util::GetUTF8CharCount(static_cast<unsigned char>(text[pos])), n - pos);
        const char* bytes = text + pos;
        int blen = cl;
        if (filter.ignoreCase) {
            blen = LowerChar(text + pos, cl, lowered);
            if (blen != cl || std::memcmp(lowered, text + pos, cl) != 0)
                line.altered = true;
            bytes = lowered;
        }
        const bool inRegion = line.between != 0 && InBetweenRegion(line, pos + cl);
        for (int j = 0; j < blen; ++j) {
            const auto b = static_cast<unsigned char>(bytes[j]);
            const bool drop =
                (filter.columns && m_options.columns.LeftOut(pos + std::min(j, cl - 1))) ||
                (filter.ignoreSpace && cl == 1 && (b == ' ' || b == '\t')) ||
                (filter.ignoreLineTerm && cl == 1 && (b == '\r' || b == '\n'));
            if (drop || inRegion) {
                line.altered = true;
                line.betweenDropped = line.betweenDropped || (!drop && inRegion);
                continue;
            }
            filtered.push_back(static_cast<char>(b));
            line.h = Rotl7(line.h) + b;
            ++line.k;
        }
        pos += cl;
    }
}

// Whether the character that ends `read` bytes into the line lies in one of its ignore-between regions: a
// region takes its start marker up to just after its end marker.
bool CDiff::InBetweenRegion(const HashedLine& line, int read)
{
    switch (line.between) {
    case VD_IGNORE_BETWEEN_INSIDE:
        return true;
    case VD_IGNORE_BETWEEN_STARTS:
        return read > line.betweenStart;
    case VD_IGNORE_BETWEEN_ENDS:
        return read <= line.betweenStop;
    case VD_IGNORE_BETWEEN_STARTS_ENDS:
        // A region that ends before the next one starts on the same line leaves the text between them.
        if (line.betweenStart < line.betweenStop)
            return read > line.betweenStart && read <= line.betweenStop;
        return read > line.betweenStart || read <= line.betweenStop;
    default:
        return false;
    }
}

// Where only CR and LF are left out and they stand only at the end of the line, the comparable form is the
// line up to them: hashed in one pass, without reading the line character by character. False, with
// nothing done, for any other line (a CR or LF inside it, or a multi-byte lead byte near the end whose
// character could take in a CR or LF), which the character walk handles.
bool CDiff::HashWithoutTerminator(HashedLine& line, std::string& filtered)
{
    const int m = LengthWithoutTerminator(line.text, line.n);
    if (m < 0)
        return false;
    TakeWithoutTerminator(line, PlainHash(line.text, m), m, filtered);
    return true;
}

int CDiff::LengthWithoutTerminator(const char* text, int n)
{
    int m = n;
    while (m > 0 && (text[m - 1] == '\r' || text[m - 1] == '\n'))
        --m;
    if (std::memchr(text, '\r', static_cast<std::size_t>(m)) || std::memchr(text, '\n', static_cast<std::size_t>(m)))
        return -1;
    // The longest UTF-8 lead byte claims five bytes after it.
    for (int i = std::max(m - 5, 0); i < m; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0xC0)
            return -1;
    return m;
}

void CDiff::TakeWithoutTerminator(HashedLine& line, unsigned h, int m, std::string& filtered)
{
    line.h = h;
    line.k = m;
    line.altered = m != line.n;
    if (line.altered)
        filtered.assign(line.text, static_cast<std::size_t>(m));
}

// 2 for a line the blank-lines option ignores, 1 for one a whole-line rule or an ignore-between region
// takes whole, else 0.
unsigned char CDiff::IgnoreCode(const HashedLine& line, const LineFilter& filter)
{
    const char* text = line.text;
    const unsigned h = line.h;
    const int k = line.k;
    if (filter.blankLines) {
        if (k == 0 || (k == 1 && text[0] == '\r') || ((h == 13 || h == 0) && text[line.n] == '\n') ||
            (k == 2 && h == kHashCRLF && line.len >= 2 && text[0] == '\r' && text[1] == '\n'))
            return VD_LINE_IGNORED_BLANK;
    }
    const bool takenByRegion = line.betweenDropped && (line.between == VD_IGNORE_BETWEEN_INSIDE || h == 0);
    if (!filter.anyRule)
        return takenByRegion ? VD_LINE_IGNORED : VD_LINE_NOT_IGNORED;
    auto matches = [&](const vIgnoreRules& rules, WholeLineRuleKind kind) {
        for (const stTxtIgnoreRule& r : rules)
            if (r.iLengthFrom > 0 && IgnoreWholeLine(kind, text, line.len, r.sFrom.data(), r.iLengthFrom))
                return true;
        return false;
    };
    const stTMSIgnoreOptions* options = filter.options;
    const bool ruled = matches(options->m_vsIgnoreBeginsWith, VD_WHOLE_LINE_BEGINS_WITH) ||
                       matches(options->m_vsIgnoreContains, VD_WHOLE_LINE_CONTAINS) ||
                       matches(options->m_vsIgnoreEndsWith, VD_WHOLE_LINE_ENDS_WITH);
    return ruled || takenByRegion ? VD_LINE_IGNORED : VD_LINE_NOT_IGNORED;
}

// The first class of the bucket whose comparable text equals the line's (whose second hash is `print` where
// texts are placed), 0 when none does, -2 when a placed class text cannot be read. Reads the tables only.
[[gnu::always_inline]] inline int CDiff::FindClass(std::size_t bucket, const HashedLine& line, bool plain,
                                                  const std::string& filtered, std::uint16_t print)
{
    const char* cmp = line.altered ? filtered.data() : line.text;
    const int cmpLen = line.altered ? line.k : line.n;
    const std::uint16_t top = stEqvClassTxt::HashTop(line.h);
    for (int c = HashTableArray[bucket]; c != 0; c = EqvStructArrayTxt[c].pNext) {
        const stEqvClassTxt& e = EqvStructArrayTxt[c];
        if (e.uiHashTop != top || (m_bPlacedTexts && m_classPrints[ClassFirstLine(c)] != print))
            continue; // equal comparable forms always hash alike
        const char* ctext;
        int clen;
        if (!plain && static_cast<std::size_t>(c) < mpData.size() && mpData[c].first >= 0) {
            ctext = mpDataArena.data() + mpData[c].first;
            clen = mpData[c].second;
        } else {
            ctext = m_bPlacedTexts ? PlacedText(m_classPlaces[ClassFirstLine(c)], e.uiLength) : vsEqs[ClassFirstLine(c)];
            if (!ctext)
                return -2;
            clen = ProcessedLength(ctext, static_cast<int>(e.uiLength));
        }
        if (clen == cmpLen && std::memcmp(ctext, cmp, cmpLen) == 0)
            return c;
    }
    return 0;
}

// The class of a line: the first class of its bucket whose comparable text equals the line's, else a
// new class whose first line it is. -1 when memory runs out, -2 when a placed class text cannot be read.
// Inlined into the line loop like the pipeline.
[[gnu::always_inline]] inline int CDiff::FindOrAddClass(std::size_t bucket, const HashedLine& line, bool plain,
                                                       const std::string& filtered, std::uint64_t place)
{
    const std::uint16_t print =
        m_bPlacedTexts ? PrintOf(line.altered ? filtered.data() : line.text, line.altered ? line.k : line.n) : 0;
    if (const int found = FindClass(bucket, line, plain, filtered, print); found != 0)
        return found;
    const std::uint16_t top = stEqvClassTxt::HashTop(line.h);
    int cls = 0;
    try {
        cls = m_FirstFreeEqvIndex++;
        stEqvClassTxt e;
        e.pNext = HashTableArray[bucket];
        e.uiHashTop = top;
        e.uiLength = static_cast<unsigned>(line.len);
        EqvStructArrayTxt.push_back(e);
        if (m_bPlacedTexts) {
            m_classPlaces.push_back(place);
            m_classPrints.push_back(print);
        } else
            vsEqs.push_back(LinesStayPut() ? line.text : KeepText(line.text, line.len));
        if (!plain) {
            if (line.altered) {
                // The classes before the first filtered one get their empty pairs now, class 0 among them.
                mpData.resize(static_cast<std::size_t>(cls), {-1, 0});
                mpData.emplace_back(static_cast<long long>(mpDataArena.size()), line.k);
                mpDataArena.append(filtered);
            } else if (!mpData.empty()) {
                mpData.emplace_back(-1, 0);
            }
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    HashTableArray[bucket] = cls;
    return cls;
}

int CDiff::FindOrAddStoredClass(std::size_t bucket, const HashedLine& line, const LineFilter& filter,
                                const std::string& filtered, unsigned char btLineData, std::uint64_t place)
{
    const char* cmp = line.altered ? filtered.data() : line.text;
    const int cmpLen = line.altered ? line.k : line.n;
    const std::uint16_t print = PrintOf(cmp, cmpLen);
    for (int c = HashTableArray[bucket]; c != 0; c = m_storedLinks[static_cast<std::size_t>(c)].next) {
        if (m_storedLinks[static_cast<std::size_t>(c)].print != print)
            continue;
        stEqvClassNew record;
        if (!m_pLineStore->GetClassRecord(c, record))
            return -2;
        if (record.uiHash != line.h)
            continue;
        const auto length = static_cast<int>(record.dwLength);
        const char* ctext = PlacedText(record.dwLineNumber << 32 | record.dwStart, static_cast<unsigned>(length));
        if (!ctext)
            return -2;
        int clen = ProcessedLength(ctext, length);
        if (record.btFileNumAuxData & kRecordFiltered) {
            // The filters give the class's first line the comparable form it was hashed by.
            HashedLine first;
            first.text = ctext;
            first.len = length;
            first.n = ComparedLength((record.btFileNumAuxData & kRecordCROnly) ? kLineTermCR : 0, ctext, length);
            FilterAndHash(first, filter, m_refiltered);
            ctext = m_refiltered.data();
            clen = first.k;
        }
        if (clen == cmpLen && std::memcmp(ctext, cmp, static_cast<std::size_t>(cmpLen)) == 0)
            return c;
    }
    const int cls = m_FirstFreeEqvIndex++;
    try {
        m_storedLinks.push_back({HashTableArray[bucket], print});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    stEqvClassNew record;
    record.iNext = HashTableArray[bucket];
    record.uiHash = line.h;
    record.dwLineNumber = place >> 32;
    record.dwStart = place & 0xFFFFFFFFu;
    record.dwLength = static_cast<std::uint64_t>(line.len);
    record.btFileNumAuxData = static_cast<unsigned char>(
        (m_btHashedFile & 0x07) | ((btLineData & 0x07) ? 0x08 : 0) | (btLineData & 0x10) |
        (korta_util::IsCROnly(btLineData) ? kRecordCROnly : 0) | (line.altered ? kRecordFiltered : 0));
    record.dwIgnoredLength = static_cast<std::uint64_t>(line.k);
    m_pLineStore->PutClassRecord(cls, record);
    HashTableArray[bucket] = cls;
    return cls;
}

int CDiff::HashOneSide(unsigned char sideIndex, stFileData* side, const LineFilter& filter)
{
    const int allocated = std::max(side->m_NumAllocatedLines, 0);
    FedSide* fed = m_fedSides[sideIndex];
    if (!m_pLineStore && !fed) {
        side->EqvStructArray = vd::NewWorkArray<int>(static_cast<std::size_t>(allocated) + 1);
        if (!side->EqvStructArray)
            return kOutOfMemory;
    }
    unsigned char* ignored = sideIndex == 0 ? m_pbtIgnoredLinesList_Left : m_pbtIgnoredLinesList_Right;

    const long long toHash = LinesToHash(*side);
    const bool lastLineApart = !m_bWordMode && !filter.columns && !filter.ignoreLineTerm;
    const bool plain = filter.Plain();
    const unsigned buckets = m_HashTableElements;
    const bool storedClasses = StoredClasses();
    m_btHashedFile = side->m_btFileNum;

    DiffProgress progress(m_pParentSession, vd::EngineProgressShown(m_pParentSession),
                          sideIndex == 0 ? wxTRANSLATE("Build hash table for left file.")
                                         : wxTRANSLATE("Build hash table for right file."),
                          static_cast<std::uint64_t>(std::max<long long>(side->m_nTotalCount, 0)), !m_bWordMode);
    std::string filtered;
    LineTableItem* item = side->m_pLineTableStart;
    // Lines whose only filter is the line end are hashed ahead too: that is the default, and without the
    // fetches ahead each line waits on its bucket.
    const bool withoutTerminator = filter.OnlyLineTerm();
    // Only these options give a line an ignore code.
    const bool mayIgnore = filter.blankLines || filter.anyRule || filter.between;
    // A probed side's lines are not hashed ahead: most already have their class.
    const bool probed = fed && fed->probed;
    const bool runAhead = (plain || withoutTerminator) && !probed;
    HashAhead ahead(*this, runAhead ? item : nullptr, toHash, withoutTerminator, runAhead ? fed : nullptr);
    // The ignore-between state runs on from line to line.
    int between = 0, betweenStart = -1, betweenStop = -1, betweenStartW = -1, betweenStopW = -1;
    int hashed = 0;
    for (; hashed < toHash && item; ++hashed, item = NextLine(*side, item)) {
        if (!progress.Step(static_cast<std::uint64_t>(hashed))) {
            progress.SetAborted();
            return kStopped;
        }
        HashedLine line;
        line.text = ItemText(item, line.len);
        if (!line.text)
            break;
        if (probed && side->EqvStructArray[hashed] != 0)
            continue; // its class among the first side's, and no ignore code
        line.n = ComparedLength(item, line.text, line.len);
        if (filter.between) {
            korta_util::GetIgnoreBetweenStateAndPos(*filter.between, side->m_NumLinesInPrefix + 1 + hashed, between,
                                                    betweenStart, betweenStop, betweenStartW, betweenStopW);
            line.between = between;
            line.betweenStart = betweenStart;
            line.betweenStop = betweenStop;
        }
        if (plain) {
            line.h = probed ? PlainHash(line.text, line.n) : ahead.HashOf(hashed, item).h;
            line.k = line.n;
        } else if (withoutTerminator) {
            // As FilterAndHash takes such a line, with the hash worked out ahead.
            filtered.clear();
            if (const HashAhead::Hash a = probed ? HashAhead::Of(line.text, line.n, true) : ahead.HashOf(hashed, item);
                a.k >= 0)
                TakeWithoutTerminator(line, a.h, a.k, filtered);
            else
                FilterAndHash(line, filter, filtered);
        } else {
            FilterAndHash(line, filter, filtered);
        }
        const bool isLast = hashed + 1 == toHash;
        const bool apart = lastLineApart && isLast && (line.len == 0 || line.text[line.len - 1] != '\n');
        const std::size_t bucket = apart ? 0 : 1 + (line.h % buckets);
        const std::uint64_t place = m_bPlacedTexts ? PlaceOf(*side, item) : 0;
        const int cls = storedClasses
                            ? FindOrAddStoredClass(bucket, line, filter, filtered, item->btLineDataNew, place)
                            : FindOrAddClass(bucket, line, plain, filtered, place);
        if (cls == -2) {
            progress.SetAborted();
            return kStopped;
        }
        if (cls < 0)
            return kOutOfMemory;
        if (m_pLineStore) {
            m_pLineStore->PutClass(sideIndex, hashed, cls);
            m_pLineStore->PutIgnore(sideIndex, hashed, IgnoreCode(line, filter));
        } else {
            side->EqvStructArray[hashed] = cls;
            if (const unsigned char code = mayIgnore ? IgnoreCode(line, filter) : 0)
                ignored[hashed] = code;
        }
    }
    progress.SetComplete();
    side->m_NumBufferedLines = side->m_NumValidLines = hashed;
    return 0;
}
