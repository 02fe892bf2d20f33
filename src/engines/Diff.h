// The line diff engine: line tables of two sides in, difference blocks of a compare result out.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engines/TableClassIndex.h"
#include "foundation/compare/LineCompareOptions.h"
#include "model/TextCompareRequest.h"
#include "engines/SurvivorMap.h"
#include "foundation/system/WorkArray.h"
#include "model/ChangeInfo.h"
#include "model/IgnoreRulesBetween.h"
#include "model/LineTableItem.h"
#include "model/UpdateTextFileResult.h"

namespace vd {
class SessionContext;
namespace lcs {
class ChunkedByteLcs;
}
}
class CResult;
class DiffProgress;
class CCompareDovrelText;
class CCompareDovrelTextNew;
class DiffTableItems;
struct stHLWords;
struct stHLPreparedLine;

// A partial re-compare request.
struct stUpdateTextResult {
    long lFromL_ = 0;
    long lToL_ = 0;
    long lFromR_ = 0;
    long lToR_ = 0;
    int iCompareMode_ = 0;
    bool bInited_ = false;
};

// One equivalence class of text lines: a million distinct lines make a million of them, so the record is
// packed.
struct [[gnu::packed]] stEqvClassTxt {
    int pNext = 0;              // next class in the same bucket, 0 at the end
    unsigned uiLength = 0;      // the length of the class's first line, terminator included
    // The top half of the hash of its comparable form: the classes of one bucket share the hash's remainder,
    // so this tells nearly all of them apart before their texts are compared.
    std::uint16_t uiHashTop = 0;
    static std::uint16_t HashTop(unsigned hash) { return static_cast<std::uint16_t>(hash >> 16); }
};
static_assert(sizeof(stEqvClassTxt) == 10, "every byte of a class costs a megabyte at a million classes");

// One change of the edit script; positions count from 0 among the hashed lines.
struct stChange {
    int line0 = 0;
    int line1 = 0;
    int inserted = 0;
    int deleted = 0;
    unsigned char btFakedEqualLeft = 0;
    unsigned char btFakedEqualRight = 0;
    stChange* link = nullptr;
};

// One side of a compare.
struct stFileData {
    unsigned char m_btFileNum = 0;
    unsigned m_nTotalCount = 0;
    unsigned m_iLineTableCurrentItem = 0;
    unsigned m_iLineTableStart = 0;
    LineTableItem* m_pLineTable = nullptr;
    LineTableItem* m_pLineTableStart = nullptr;
    unsigned nRowsCount = 0;
    char* m_pPrefixEnd = nullptr;
    int m_NumLinesInPrefix = 0;
    int m_NumLinesInSuffix = 0;
    int m_LinBufBaseIndex = 0;
    int m_NumBufferedLines = 0;
    int m_NumValidLines = 0;
    int m_NumAllocatedLines = 0;
    int* EqvStructArray = nullptr;
    int* NonDiscardEqStArr = nullptr;
    int m_NumNonDiscardLines = 0;
    char* ChangedFlagArray = nullptr;
    int m_bMissingNewlineAtEnd = 0;
    int m_EqvMax = 0;
    const char* m_pcsHLLine = nullptr;
    int m_iLineLength = 0;
    unsigned char m_ucLineDataNew = 0;
    void* m_pvWordPos = nullptr;
    stUpdateTextFileResult updateTetxtFileResultData;
    bool m_bGitBaseFile_ = false;
};

// The division point of the diagonal search.
struct stPart {
    int xmid = 0;
    int ymid = 0;
    int lo_minimal = 0;
    int hi_minimal = 0;
};

// What a finished compare keeps until freememory_final.
struct stFinalData {
    stFileData files[2];
    int changes = 0;
    stChange* script = nullptr;
    stChange* p = nullptr;
    stChange* e = nullptr;
    bool bMemoryAllocated = false;
};

// One equivalence class as the equivalence file keeps it. The place of the class's first line in its
// working copy takes 64 bits: dwStart holds the low half, dwLineNumber the high half.
struct stEqvClassNew {
    int iNext = 0;
    unsigned uiHash = 0;
    std::uint64_t dwLineNumber = 0;
    std::uint64_t dwStart = 0;
    std::uint64_t dwLength = 0;
    unsigned char btFileNumAuxData = 0;
    std::uint64_t dwIgnoredLength = 0;
};

// Where the per-line numbers of a compare live when memory cannot hold them: the class number and the ignore
// code of each hashed line, and the hashed position and class of each line that survives discarding. Positions count
// from 0 among a side's hashed lines (side 0 left, 1 right); class numbers and positions are written in
// rising order, ignore codes may be rewritten in place.
class DiffLineStore {
public:
    virtual ~DiffLineStore() = default;
    virtual void PutClass(int side, int pos, int cls) = 0;
    virtual int Class(int side, int pos) = 0;
    virtual void PutIgnore(int side, int pos, unsigned char code) = 0;
    virtual unsigned char Ignore(int side, int pos) = 0;
    virtual void PutSurvivor(int side, int index, int pos) = 0;
    virtual int Survivor(int side, int index) = 0;
    // The class of each surviving line, written in survivor order, which the search for the differences
    // runs through.
    virtual void PutSurvivorClass(int side, int index, int cls) = 0;
    // The classes of the survivors around `index` as little-endian 32-bit values: survivor `first` at the
    // pointer, `count` of them in all; valid until the side's survivor classes are next reached. Null, with
    // none, when they cannot be read.
    virtual const unsigned char* SurvivorClasses(int side, int index, int& first, int& count) = 0;
    // The equivalence file: each class's record, appended in class order while the lines are hashed.
    virtual void PutClassRecord(int cls, const stEqvClassNew& record) = 0;
    // False, with a zeroed record, when it cannot be read.
    virtual bool GetClassRecord(int cls, stEqvClassNew& record) = 0;
    // A value could not be written or read back: what the compare would build from it is wrong.
    virtual bool Failed() const = 0;
};

// Whether a line is wholly ignored by one rule of the given kind (a WholeLineRuleKind).
// The line's terminator is not part of what an ends-with rule looks at.
bool IgnoreWholeLine(unsigned char kind, const char* line, int length, const char* pattern, int patternLength);

class CDiff {
public:
    // The session is asked only for progress, stop and temporary files; the request carries the rest.
    CDiff(vd::SessionContext* pParentSession, const vd::stTextCompareRequest& request);
    virtual ~CDiff();
    CDiff(const CDiff&) = delete;
    CDiff& operator=(const CDiff&) = delete;

    // The text compare entry point: 0 done, -1 stopped, 88 out of memory.
    // The session's options this compare reads, taken when its request was filled.
    const stLineCompareOptions& Options() const { return m_options; }
    int TestFiles(unsigned char btLeftFile, unsigned char btRightFile, stUpdateTextResult* pUpdateTetxtResultData);
    int Compare2Files(stFileData* aFiledata, int& changes, CResult* pResult);

    // The single-line compare: the word items of two lines (their UTF-8 texts and item lists) into blocks
    // over item numbers. 0 done, 88 out of memory, -1 for a missing argument or a failed step.
    int TestLines(const char* pcsHLLine0, const char* pcsHLLine1, int iLineLengthL, int iLineLengthR,
                  unsigned char ucLineDataNew0, unsigned char ucLineDataNew1, unsigned char ucFileNum0,
                  unsigned char ucFileNum1, stHLWords* pWordPosL, stHLWords* pWordPosR, CResult* pResultLines);
    int Compare2Lines(stFileData* aFiledata, int& changes, CResult* pResult);

    // The table compare of the tables set by SetTableItems: rows into m_pResultRow, then, when the rows
    // compared and a column result is attached, columns into m_pResultCol. 0 done, -1 stopped (or no
    // tables), 88 out of memory.
    int TestTables(unsigned char btLeftFile, unsigned char btRightFile);
    // The column pass alone, into m_pResultCol (a column pass reads nothing of the row pass).
    int TestTableColumns(unsigned char btLeftFile, unsigned char btRightFile);
    int CompareRows(stFileData* aFiledata, int& changes, CResult* pResult);
    int CompareColumns(stFileData* aFiledata, int& changes, CResult* pResult);
    int TablePasses(unsigned char btLeftFile, unsigned char btRightFile, bool bRows);

    // Line pairing inside a changed block: true when the block went to the result with its lists of
    // unpaired items; false when the caller adds the block whole.
    bool BlockByLCS(stChangeInfoTemp& Node, DiffProgress* pProgress, unsigned char btFile0, unsigned char btFile1,
                    CResult* pResult, int iTableMode, mpIgnoreRulesBetween& ignoreRulesBetweenL,
                    mpIgnoreRulesBetween& ignoreRulesBetweenR);
    using mapLineLCSLength = std::map<int, int>;
    using mapMatchLineData = std::map<int, mapLineLCSLength>;
    using mapPairs = std::map<int, int>;
    bool FillBlockResult(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult, DiffProgress* pProgress,
                         const mpIgnoreRulesBetween& ignoreRulesBetweenL,
                         const mpIgnoreRulesBetween& ignoreRulesBetweenR);
    bool FillBlockResultLines(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult);
    // Table rows (1-based) and columns (0-based) of sides btFile0 and btFile1, read from the table set by
    // SetTableItems; false without a table.
    bool FillBlockResultRow(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult, unsigned char btFile0,
                            unsigned char btFile1, DiffProgress* pProgress);
    bool FillBlockResultColumn(int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult,
                               unsigned char btFile0, unsigned char btFile1, DiffProgress* pProgress);
    // The table whose rows and columns a table compare pairs; it must outlive the compare.
    void SetTableItems(const DiffTableItems* pTableItems) { m_pTableItems = pTableItems; }
    // The best pair of the matrix (ties to the smallest left, then right item): its right item, the left
    // one in iBestRow; -1 and -1 when the matrix is empty.
    static int GetBestLcsRowCol(const mapMatchLineData& mpTestArray, int& iBestRow);
    // Takes a chosen pair out of the matrix with every entry that would cross it.
    static void RemoveRowColFromLCSArray(mapMatchLineData& mpTestArray, int iRow, int iCol, int& iColCount);
    void SetDiffBlockSizes(int iInFile, int iInLine)
    {
        m_iDiffBlockSizeInFile = iInFile;
        m_iDiffBlockSizeInLine = iInLine;
    }
    // Table likeness is the line comparer's subsequence count; by default only its forward sweep runs (the count
    // needs no pairs read back). On, the whole comparer measures each (the same numbers, slower): for
    // cross-checks of the two.
    void SetTableLikenessBySweep(bool bSweep) { m_bTableLikenessBySweep = bSweep; }
    // Whether the second side's classes among the first side's are searched on threads before its items are
    // classed in turn (the same classes either way).
    void SetTableClassesAhead(bool bAhead) { m_bTableClassesAhead = bAhead; }

    virtual void InitLineTables(unsigned char btFile0, unsigned char btFile1);
    virtual void FindEqualBeginEnd(stFileData* aFiledata, bool bIgnoreBetween);
    virtual int HashLines(unsigned char btFileNum, stFileData* side);
    virtual int HashAllLines(stFileData* aFiledata);
    // The hashing of a table pass (m_iTablePass): every item of both sides, none cut as a common prefix.
    virtual int HashAllTableItems(stFileData* aFiledata);
    virtual int HashTableItems(unsigned char btFileNum, stFileData* side);
    virtual bool BlockToResult(stChange* change, DiffProgress* pProgress, CResult* pResult, int iTableMode,
                               mpIgnoreRulesBetween& ignoreRulesBetweenL, mpIgnoreRulesBetween& ignoreRulesBetweenR);
    virtual void AnalizeBlock(stChange* p, int* first0, int* last0, int* first1, int* last1, int* deletes,
                              int* inserts);
    virtual void NumberRangeToResult(stChangeInfoTemp& TempNode, stFileData* file, int a, int b, bool bSetZero);
    virtual int ConfusingLinesDiscarding(stFileData* aFiledata, bool bHLLinesCompareMode);
    virtual int TranslLineNum(stFileData* file, int lnum);
    virtual void TranslLineNumRange(stFileData* file, int a, int b, int* aptr, int* bptr);
    virtual LineTableItem* GetLineTable(int nLineNum, bool bRight, unsigned char, unsigned char);
    virtual int GetLineTableLines(int nLineNum, bool bRight, unsigned char, unsigned char);
    virtual LineTableItem* ReturnToPrevItem(unsigned char, int, LineTableItem* pItem) { return pItem; }
    // Adds a Git conflict block to the result; true when it was added.
    virtual bool BlockToResultGIT(stChangeInfoTemp& Node, DiffProgress* pProgress, CResult* pResult,
                                  mpIgnoreRulesBetween& ignoreRulesBetweenL, mpIgnoreRulesBetween& ignoreRulesBetweenR);
    // Points the engine at two line tables without a compare (the Git conflict compare's versions).
    void InitLineTablesGit(unsigned char btFile0, unsigned char btFile1, int iTotalCount0, int iTotalCount1,
                           LineTableItem* pLineTable0, LineTableItem* pLineTable1);
    // Hands the unpaired lines of a block to its record, which owns them from then on.
    static void AddMissingLinesToNode(stChangeInfoTemp& Node, std::vector<int> vecMissingLeftLines,
                                      std::vector<int> vecMissingRightLines);

    bool CompareData(int xoff, int xlim, int yoff, int ylim, int minimal, DiffProgress* pProgress);
    int BoundsCorrection(stFileData* aFiledata, bool bHLCompareMode);
    stChange* BuildResult(stFileData* aFiledata, bool bHLLinesCompareMode);
    stChange* AddChange(int line0, int line1, int deleted, int inserted, unsigned char btFakedEqualLeft,
                        unsigned char btFakedEqualRight, stChange* old);
    static char GetLineLetter(int inserts, int deletes, unsigned char btFakedEqualLeft,
                              unsigned char btFakedEqualRight);
    bool FillResultEx(stChange* script, CResult* pResult, int iTableMode);

    void ResetIgnoredLists();
    // New zero-filled ignored lists of the two sides (a code per line); false when memory runs out.
    bool MakeIgnoredLists(int left, int right);
    void ClearEqsVector();
    void freememory_final();
    CResult* GetResultRow() const { return m_pResultRow; }
    CResult* GetResultCol() const { return m_pResultCol; }
    void SetAddDefaultGitData(bool b) { m_bAddGitDefaultData = b; }
    void SetGitCompareMode(int i) { m_iGitCompareMode = i; }

    // Set by the caller before TestFiles.
    LineTableItem* m_pLineTable0 = nullptr;
    LineTableItem* m_pLineTable1 = nullptr;
    CResult* m_pResultRow = nullptr;
    CResult* m_pResultCol = nullptr;

protected:
    // The lines of a side as the common-prefix scan and the hashing walk them, front to back. The in-memory
    // tables follow pNext. Where lines come in windows (LinesStayPut false), an item is valid only until the
    // next window of its side is loaded: nothing runs ahead of the hashing, and class texts are copied.
    virtual LineTableItem* FirstLine(const stFileData& f) { return f.m_pLineTable; }
    virtual LineTableItem* NextLine(const stFileData&, LineTableItem* item) { return item->pNext; }
    virtual bool LinesStayPut() const { return true; }
    // Where lines do not stay put and their bytes lie in working copies: a class keeps the place of its
    // first line (PlaceOf the line) and reads the text back, instead of a copy.
    virtual bool TextsArePlaced() const { return false; }
    virtual std::uint64_t PlaceOf(const stFileData&, const LineTableItem*) const { return 0; }
    // The bytes of a class's first line from its place; null when they cannot be read.
    virtual const char* PlacedText(std::uint64_t, unsigned) { return nullptr; }

    // The per-line numbers: the arrays of the side records and the ignored lists, or the line store.
    int ClassAt(const int* classes, int side, int pos) const
    {
        return m_pLineStore ? m_pLineStore->Class(side, pos) : classes[pos];
    }
    unsigned char IgnoreAt(int side, int pos) const
    {
        return m_pLineStore ? m_pLineStore->Ignore(side, pos)
                            : (side ? m_pbtIgnoredLinesList_Right : m_pbtIgnoredLinesList_Left)[pos];
    }
    void SetIgnoreAt(int side, int pos, unsigned char code)
    {
        if (m_pLineStore)
            m_pLineStore->PutIgnore(side, pos, code);
        else
            (side ? m_pbtIgnoredLinesList_Right : m_pbtIgnoredLinesList_Left)[pos] = code;
    }
    int SurvivorAt(int side, int index) const
    {
        return m_pLineStore ? m_pLineStore->Survivor(side, index) : m_survivors[side].At(index);
    }
    bool HasIgnoreLists() const
    {
        return m_pLineStore || (m_pbtIgnoredLinesList_Left && m_pbtIgnoredLinesList_Right);
    }

    vd::SessionContext* m_pParentSession = nullptr;
    // The session's options as they were when this compare's request was filled; the compare reads only these.
    stLineCompareOptions m_options;
    // The line tables the compare reads; null outside a text session.
    CTextResultWrapper* m_pLines = nullptr;
    // Set by an engine that keeps the per-line numbers out of memory; the store outlives the compare.
    DiffLineStore* m_pLineStore = nullptr;
    bool m_bTableMode = false;
    // The pass a table compare runs: 0 none, 1 rows, 2 columns (the conversion's table modes).
    int m_iTablePass = 0;
    stFinalData _final;
    int m_bNoDiscards = 0;
    stFileData FilesData[2];
    bool m_bAddGitDefaultData = false;
    int m_iGitCompareMode = -1;
    // The hashing arrays are work arrays: a million-line pair frees tens of megabytes of them before the rows are built.
    template <class T>
    using WorkVector = std::vector<T, vd::WorkArrayAllocator<T>>;
    WorkVector<int> HashTableArray;           // bucket heads; entry 0 is bucket -1
    unsigned m_HashTableElements = 0;
    WorkVector<stEqvClassTxt> EqvStructArrayTxt;
    int m_FirstFreeEqvIndex = 0;
    int m_NumOfEqvStruct = 0;
    unsigned char* m_pbtIgnoredLinesList_Left = nullptr;
    unsigned char* m_pbtIgnoredLinesList_Right = nullptr;
    int m_nIgnoredListLeftSize = 0;
    int m_nIgnoredListRightSize = 0;
    int m_bUseHeuristic = 0;
    int m_bNoResultForEqualFiles = 0;
    int m_NumOfContextLines = 0;
    int* XVector = nullptr;
    int* YVector = nullptr;
    int* FDiagonal = nullptr;
    int* BDiagonal = nullptr;
    int m_bTooExpens = 0;
    LineTableItem* m_pItemCurrentL = nullptr;
    LineTableItem* m_pItemCurrentR = nullptr;
    int m_iItemCurrentL = 0;
    int m_iItemCurrentR = 0;
    int m_iTotalCountL = 0;
    int m_iTotalCountR = 0;
    int m_nDiffBlockCount = 0;
    int m_nProgressCounter = 0;
    // Changed blocks are paired line by line only while no change of the pass is larger than this on a
    // side: the pairing measures every left line of a block against a window of right lines.
    static constexpr int kMaxPairedBlock = 999;
    int m_nMaxBlockSize = 0;
    int m_iDiffBlockSizeInFile = 20;
    int m_iOffsetValueForLCS = 2;
    int m_iDiffBlockSizeInLine = 512;
    int m_iFirstRow = 1;
    int m_iLastRow = 200;
    // First line of every class (pointers into the line tables, which outlive the hashing), class c at c - 1
    // (ClassFirstLine): a million classes would spend megabytes on storing that index.
    WorkVector<const char*> vsEqs;
    // Or, where texts are placed, the place of each class's first line (in the line store's equivalence
    // file where there is one), indexed alike.
    WorkVector<std::uint64_t> m_classPlaces;
    // With the places, a second hash of each class's comparable form, indexed alike: a class whose hash
    // matches is read back only when this one matches too.
    WorkVector<std::uint16_t> m_classPrints;
    static std::size_t ClassFirstLine(int cls) { return static_cast<std::size_t>(cls) - 1; }
    unsigned char m_btHashedFile = 0; // the session's number of the file being hashed
    bool m_bPlacedTexts = false;
    // The sides whose hashes a thread works out while they are hashed, else null.
    struct FedSide;
    FedSide* m_fedSides[2] = {nullptr, nullptr};
    // Filtered texts of classes whose first line lost bytes to the ignore options: one arena,
    // a (start, length) pair per class; a start of -1 means none. The pairs start with the first such class:
    // classes past the end have none, so unfiltered inputs keep no pair at all.
    std::string mpDataArena;
    std::vector<std::pair<long long, int>> mpData;
    // Where the line store keeps the class records: per class, the next class of its bucket and a second
    // hash of its comparable form.
    struct [[gnu::packed]] StoredClassLink {
        int next;
        std::uint16_t print;
    };
    WorkVector<StoredClassLink> m_storedLinks;
    std::string m_refiltered; // a stored class's comparable form, filtered again from its text
    // Copies of class texts, in blocks that never move.
    std::vector<std::unique_ptr<char[]>> m_keptBlocks;
    std::size_t m_keptUsed = 0;
    std::size_t m_keptSize = 0;

private:
    int RunCompare(stFileData* aFiledata, int& changes, CResult* pResult, bool bLines);
    // A compare that ran out of memory is told to the user once, where an application runs and the session
    // shows its progress; the result passes through.
    int TellIfOutOfMemory(int result) const;
    // Picks the order-keeping best pairs out of a filled matrix.
    static void SelectPairs(mapMatchLineData& matrix, int iColCount, mapPairs& mapResult);
    // Table rows and columns: the order-keeping pairs of the largest summed likeness, so that one moved item
    // does not push its neighbours out of their pairs as the best-first choice does.
    static void SelectOrderedPairs(const mapMatchLineData& matrix, mapPairs& mapResult);
    // The similarity of two prepared texts, summed over parts of m_iDiffBlockSizeInLine units.
    long Similarity(const stHLPreparedLine& l, const stHLPreparedLine& r, int lenL, int lenR);
    // bUseBallast: the comparers made here keep a memory reserve for the out-of-memory report.
    long ChunkedLCS(const unsigned char* a, int lenA, const unsigned char* b, int lenB, bool bUseBallast);
    long ChunkedLCS(const wchar_t* a, int lenA, const wchar_t* b, int lenB, bool bUseBallast);
    // Table pairing (DiffTablePairing.cpp). One changed block of a table pass as its pairing reads it: whether
    // it walks its left items (the first has text) and measures each against the right window (the window's
    // first has text), the items' texts made ready for measuring (empty: none), and, once measured ahead, the
    // likeness of every pair (kLikenessLater: measured when the block is paired).
    struct TableBlockTexts {
        int toL = 0, toR = 0;
        bool leftMade = false, rightMade = false;
        // Views of the items' texts: the tables' own where they hand them out, else the copies in `owned`
        // (a list: its texts stay where they are while more are added and when the block moves, and an empty
        // one holds no memory).
        std::vector<std::string_view> left, right;
        std::list<std::string> owned;
        std::vector<int> lenL, lenR;
        std::vector<long> likeness;
    };
    static constexpr long kLikenessLater = -1;
    // iTableMode 1 rows (from 1), 2 columns (from 0).
    bool FetchTableItem(int iTableMode, unsigned char btFile0, unsigned char btFile1, bool bRight, int item,
                        std::string& text) const;
    TableBlockTexts ReadTableBlock(int iTableMode, int nFromL, int nToL, int nFromR, int nToR, unsigned char btFile0,
                                   unsigned char btFile1) const;
    bool FillTableBlock(int iTableMode, int nFromL, int nToL, int nFromR, int nToR, mapPairs& mapResult,
                        unsigned char btFile0, unsigned char btFile1, DiffProgress* pProgress);
    long TableSimilarity(std::string_view l, std::string_view r);
    // The likeness from the counting comparer alone, kLikenessLater where the pair needs another comparer; 0
    // for a pair too unlike to be kept. `bound` holds l's parts (ChunkedByteLcs::Assign).
    long CountedTableLikeness(CCompareDovrelText& counter, const vd::lcs::ChunkedByteLcs& bound, std::string_view l,
                              std::string_view r, bool bOrThrow) const;
    // Before a table pass writes its blocks: every block it will pair is read, and all are measured at once on
    // several threads; a stop asked meanwhile leaves the rest to be measured when paired.
    void PairTableBlocksAhead(stChange* script, int iTableMode, DiffProgress* pProgress);
    void MeasureTableBlocksAhead(DiffProgress* pProgress);
    // Whether a changed block becomes a result record of its own pairs: BlockToResult's test.
    bool PairsBlock(const stChangeInfoTemp& node) const;
    // The result record of one change of the script; false when the change makes none.
    bool BlockNode(stChange* change, int iTableMode, stChangeInfoTemp& node, int& deletes);
    std::map<std::pair<int, int>, TableBlockTexts> m_tableBlocksAhead;

    // The survivors' classes the search compares: XVector and YVector, or the line store's.
    struct MemorySeq;
    class StoredSeq;
    template <class Seq>
    bool CompareRange(Seq& seq, int xoff, int xlim, int yoff, int ylim, int minimal, DiffProgress* pProgress);
    template <class Seq>
    int CalculateDiagonal(Seq& seq, int xoff, int xlim, int yoff, int ylim, int minimal, stPart* part);

    struct LineFilter;
    struct HashedLine;
    class HashAhead;
    // The filter of the options every line of both sides shares; the ignore-between regions are a side's own.
    LineFilter SharedFilter(const stTMSIgnoreOptions* options) const;
    // Starts the threads that hash the lines of long sides ahead of the lookups, where lines are hashed as
    // they are or only without their line ends; a fed side's class array is made here.
    void StartHashFeeds(stFileData* aFiledata, FedSide (&fed)[2]);
    // Once the first side is hashed, looks the lines of the fed second side up among its classes, on several
    // threads: a class a line finds there is its class whatever the second side adds before it, since no two
    // classes share a comparable form. A line that finds none is looked up again in line order.
    void ProbeFirstSideClasses(stFileData& side, FedSide& fed);
    int HashOneSide(unsigned char btFileNum, stFileData* side, const LineFilter& filter);
    void FilterAndHash(HashedLine& line, const LineFilter& filter, std::string& filtered) const;
    static unsigned char IgnoreCode(const HashedLine& line, const LineFilter& filter);
    static bool InBetweenRegion(const HashedLine& line, int read);
    static bool HashWithoutTerminator(HashedLine& line, std::string& filtered);
    // The bytes of a line's first n left once its closing CRs and LFs go, or -1 where the character walk
    // must find its comparable form (a CR or LF inside, a multi-byte lead byte near the end).
    static int LengthWithoutTerminator(const char* text, int n);
    // Gives the line the comparable form of its first m bytes, hashed to h.
    static void TakeWithoutTerminator(HashedLine& line, unsigned h, int m, std::string& filtered);
    int FindClass(std::size_t bucket, const HashedLine& line, bool plain, const std::string& filtered,
                  std::uint16_t print);
    int FindOrAddClass(std::size_t bucket, const HashedLine& line, bool plain, const std::string& filtered,
                       std::uint64_t place);
    // The same where the line store keeps the class records: memory holds a link and a second 16-bit hash
    // per class, and a class's record and text are read back only when that hash matches too.
    int FindOrAddStoredClass(std::size_t bucket, const HashedLine& line, const LineFilter& filter,
                             const std::string& filtered, unsigned char btLineData, std::uint64_t place);
    // The class records live in the line store rather than in memory.
    bool StoredClasses() const { return m_pLineStore && m_bPlacedTexts; }
    void MarkDiscards(const int* counts0, const int* counts1, stFileData* aFiledata, char* marks);
    void PruneDiscardRuns(char* marks, int end);
    stChange* IgnoredRun(int& i0, int& i1, stChange* last, const int len0, const int len1, bool& handled);
    void PlainRun(int line0, int line1, unsigned char origLeft, unsigned char origRight, int& i0, int& i1,
                  stChange*& last);
    void ReleaseChanges();
    void ReleaseEqvTables();
    // A stable copy of a class's first line, where lines do not stay put.
    const char* KeepText(const char* text, int len);

    // Changes are carved from blocks so that a script of many changes costs few allocations.
    std::vector<std::unique_ptr<stChange[]>> m_changeBlocks;
    std::size_t m_changeBlockUsed = 0;
    std::size_t m_changeBlockSize = 0; // records of the last block
    char* m_pChangedFlags = nullptr;
    int* m_pKeptLines = nullptr;
    SurvivorMap m_survivors[2]; // the line of each kept line, side by side, where no line store keeps them
    vd::WorkArrayPtr<int> m_diagonals;
    bool m_bHasIgnoreCodes = false;
    bool m_bStoppedInBuild = false;
    stFileData* m_pWorkFiles = nullptr; // the side records of the compare running
    bool m_bWordMode = false;           // the sides are the word items of two lines
    std::vector<LineTableItem> m_wordItems[2];
    // The line comparers the pairing measures with (very long lines go to the one that spills to files),
    // made on first use and kept for the engine's life.
    CCompareDovrelText* m_pLCSTextComparator = nullptr;
    CCompareDovrelTextNew* m_pLCSTextComparatorNew = nullptr;
    const DiffTableItems* m_pTableItems = nullptr;
    bool m_bTableLikenessBySweep = false;
    bool m_bTableClassesAhead = true;
    // The classes of a table pass, while the pass hashes; no text is kept. A class is known by the item that
    // started it, whose hash and class number its side's record and hashes hold.
    TableClassIndex m_tableClasses;
    stFileData* m_tableClassSides[2] = {nullptr, nullptr};
    // Each side's item hashes worked out before the classes are given (both sides at once); `readable` is how
    // many items could be read.
    struct TableHashes {
        // Half of each item's hash: both sides' lists are held at the pass's peak, and a class search checks the
        // texts of items that hash alike anyway.
        std::vector<std::uint32_t> hashes;
        int readable = 0;
        bool outOfMemory = false;
    };
    // Never throws: memory running out is told in the result.
    TableHashes HashTableSide(unsigned char btFileNum, int count) const;
    void ReadTableHashes(unsigned char btFileNum, int count, TableHashes& out) const;
    TableHashes m_tableHashes[2];
    // What one thread's class search reads items into.
    struct TableClassTexts {
        std::string text, comparable, other, otherComparable;
    };
    // The class entry whose item has the same comparable text as item `item` of `side` (hashed `hash`) among the
    // classes listed so far, or kNone; `unreadable` tells when the item's text could not be read. Only reads, so
    // threads may search at once while nothing is added.
    std::uint32_t FindTableClass(const stFileData& side, int item, std::uint64_t hash, TableClassTexts& texts,
                                 bool& unreadable) const;
    // For the second side: each item's class among the first side's alone, searched on several threads before
    // its items are classed in turn, written into the side's class record (entry + 1, 0 for none found).
    void FindFirstSideClassesAhead(stFileData& side, DiffProgress& progress) const;
};
