// The in-memory text line tables of two- and three-way text compares: line lists, row index,
// virtual rows and their index maps, edits, cloning and loading a file as its UTF-8 working copy.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "model/LinePool.h"
#include "model/LineRows.h"
#include "model/RowRank.h"
#include "model/TextResultWrapper.h"
#include "model/Utf8WorkingCopy.h"

class ChangeInfoInterface;
class progressData;
namespace korta_util {
class CVD_CPData;
}
namespace vd {
class TextSessionContext;
}

// One virtual row of a table. A row of a real line names it by number only (RowLine finds its record): a
// pointer a row would cost eight bytes a row, 16 MB for a million-line pair.
struct stNewVirtToRealMap {
    int nRealLineNum = 0;               // above 0 the real line; 0 none; below 0 a packed placeholder row
    unsigned char btVirtualLineType = 0;
};

// Where the light refill stands in one table: the line it looks at, the one before, and that line's number.
struct stLiteCursor {
    LineTableItem* current = nullptr;
    LineTableItem* previous = nullptr;
    LineTableItem* head = nullptr;
    unsigned int real = 1;
    // A line skipped to get back into step with the other side (see CatchUp): the side reads one line ahead
    // of the line its row shows until its next step on.
    unsigned int skipped = 0;
    bool returned = false;
    // The line the side last stepped back to (see StepBack): it waits on a line once.
    const LineTableItem* waitedOn = nullptr;
};

// The whole state of the light refill after a number of steps: enough to go on from there. Kept after the
// steps that leave every table on a matching line, so that an edit redoes the rows from the last such point
// before it to the first one after it whose state the new walk reaches again.
struct stLiteWalkState {
    stLiteCursor cursor[4];
    unsigned int step = 0;
    unsigned int rows[4] = {};
    unsigned int counts[4][4] = {}; // matching, differing, placeholder and faked equal rows so far
    // Lines skipped so far to get back into step (see stLiteCursor::skipped).
    unsigned int resyncs = 0;
    // Where the search of each pair's blocks for missing lines goes on (see GetVirtualLineTypeLite).
    const ChangeInfoInterface* blocks[2] = {};
};

// A step of the light refill whose row kinds hung on how the rows its pair's two lines had before compare
// (stVirtualRowPair::byRowOrder): by how many rows the left line's row came after the right one's. An edit
// that moves the rows after it on one side of the pair only changes that difference for every such step
// after it.
struct stLiteRowOrder {
    unsigned int step = 0;
    unsigned char pair = 0; // 0 for tables 0 and 1, 1 for tables 2 and 3
    long long margin = 0;
};

class CText3ModeResultWrapper : public CTextResultWrapper {
public:
    CText3ModeResultWrapper(vd::SessionContext* pParentSession, int b3Mode);
    // The tables of a compare without a window.
    CText3ModeResultWrapper(vd::CompareSettings& settings, int b3Mode);
    ~CText3ModeResultWrapper() override;

    void ClearMaps(unsigned char, int) override {}
    void CloseFileData(unsigned char table, bool bCleanLineTable) override;
    unsigned int GetMatchNumByVirtLineNum(unsigned char table, int virt) override;
    unsigned int GetDiffAndFakeNumByVirtLineNum(unsigned char table, int virt) override;
    unsigned int GetVirtLineNumByMatchNum(unsigned char table, int n) override;
    unsigned int GetVirtLineNumByDiffAndFakeNum(unsigned char table, int n) override;
    void ResetAuxTable(unsigned char table, bool bUpdateRealLineCount) override;
    LineTableItem* GetLineDataOnly(unsigned char table, int index, int in_original, int bInTable,
                                   unsigned char* pbtDiff, unsigned char* pbtGitFlags,
                                   unsigned char* pbtLineDataFlags, unsigned int* pnRealLine,
                                   int* pbLastLine) override;
    // The first virtual line from `from` walking by `step` (1 or -1), within 1 to `last`, whose Git marks (as
    // GetLineDataOnly gives them) hold a bit of `mask`; 0 for none.
    unsigned int FindGitMark(unsigned char table, int from, int last, int step, unsigned char mask) const;
    LineTableItem* GetLineDataNew(unsigned char, int, int, int, unsigned char*, unsigned int*, int*, int,
                                  int*) override { return nullptr; }
    bool GetLineData(unsigned char table, int index, int in_original, LineTableItem& item,
                     unsigned int* pnRealLine) override;
    int GetRealLineNum(unsigned char table, int virt) override;
    void SetEditedLine(unsigned char table, int index, int in_original, unsigned char btEdited,
                       char* psEditedLine, int nLineLength) override;
    int IsEditedLine(unsigned char table, int index, int in_original, const char*& psEditedLine,
                     int* pnLineLength) override;
    void CountLineData(unsigned char table, std::uint64_t& counter) override;
    LineTableItem* InsertItemToLineTable(unsigned char table, LineTableItem* data, LineTableItem* after,
                                         LineTableItem*& pair, bool bStickCursor) override;
    LineTableItem* DeleteItemFromTable(unsigned char table, unsigned int realLine, LineTableItem* itemDeleteAfter,
                                       bool bStickCursor) override;
    int Init(CResult* r12, CResult* r23, CTextFile* pFile1, CTextFile* pFile2, CTextFile* pFile3, bool bGitMode,
             bool bGitMergeUpdate) override;
    int CreateMainTable(unsigned char, unsigned int) override { return 1; }
    int CreateConvertedFile(unsigned char, const wxString&) override { return 0; }
    void FlushWindowBlock(unsigned char, int, int, int) override {}
    void AddItemToLineTable(unsigned char table, LineTableItem* item, LineTableItem*& last) override;
    int SaveAndValidateChanges(unsigned char table) override;
    LineTableItem* GetLineTableNew(unsigned char table, unsigned char) override;
    void CloneData(unsigned char from, unsigned char to, int bAcceptAll, std::vector<std::string>& lst) override;
    void UpdateRealLineCount(unsigned char table) override;
    LineTableItem* GetLineDataUsingIndex(unsigned char, unsigned long, int) override { return nullptr; }
    void ResetMaps(int table, int bRemoveAll, int bResetUndo) override;
    void ResetVirtualCounters(int table) override;
    void DeleteLineTable(unsigned char table, int bUsingThread, LineTableItem* pStartItem) override;
    int CreateMapsNew(unsigned char table, int rows, int size, unsigned char** types, int, int) override;
    int CreateMaps(unsigned char table, int rows, int iShowProgress) override;
    void SetVTRArrayItem(unsigned char table, unsigned int& row, unsigned int realLine, unsigned char type,
                         unsigned char gitFlags, unsigned char lineDataFlags, unsigned char prevEdited,
                         unsigned char* types, unsigned int size) override;
    const char* GetLine(unsigned char table, int index, int in_original, unsigned int& length) override;
    int CreateVirtToRealTable(unsigned char table, unsigned char** types, int size) override;
    void UpdateMaps() override { FillLineTableNewLite(); }
    // Rebuilds the rows of every table from the line tables as they stand after an edit: 1 when done, 0
    // without a session.
    int FillLineTableNewLite();
    // Walks the rows a compare's fill left as a rebuild would, changing nothing, and keeps that walk's states
    // when it finds the same rows and line records: the first edit after the compare then rebuilds only the
    // rows around it. Where a rebuild would lay rows out otherwise, nothing is kept. The walk waits for the
    // first change to the tables after the compare (a session only looked at never pays for it): every
    // function here that changes line records runs it first, and an edit that changes a record itself calls
    // it before. Nothing when no walk waits.
    void KeepWalkStatesOfFill();
    // Whether the walk above still waits for the first change.
    bool FillCheckWaits() const { return m_fillCheckWaits; }
    // After an edit that put `newCount` lines in place of the `oldCount` lines of table t from real line
    // `first` on, and that took `lineMoves` line insertions and removals to do it: rebuilds only the rows
    // from the last matching row before the edit to the first one after it where the rows run as before,
    // and moves the rows after that. False (nothing done) when the rows must be rebuilt whole.
    bool RefillAroundEdit(unsigned char t, unsigned int first, unsigned int oldCount, unsigned int newCount,
                          unsigned int lineMoves);
    // Whether the last RefillAroundEdit ended on a walk that changed nothing, rather than at its bound on walks.
    bool LastRefillSettled() const { return m_liteSettled; }
    // Fills table 3 with the rows of the Git result file, each marked with the borders of the Git changes of
    // both sides: 0 when done or nothing to fill, -39 without a session, text file or change list, -1 stopped.
    int FillLineTableGit(CResult* pResult, CTextFile* pTextData);
    LineTableItem* GetNextItemNew(unsigned char, LineTableItem* item, unsigned int&, unsigned int&, int) override
    {
        return item ? item->pNext : nullptr;
    }
    void ReleaseText(char* p) override;
    // Applies the table's edits to its lines first.
    bool WalkCurrentLines(unsigned char table, const std::function<bool(const LineTableItem&)>& line) override;
    bool HasUtf8Mark(unsigned char table) const override { return table < 4 && m_btUTF8StartByte[ReadingOf(table)]; }
    unsigned char ReadingOf(unsigned char table) const override { return table == 2 ? 1 : table; }
    void SetUtf8Mark(unsigned char table, bool mark) override
    {
        if (table < 4)
            m_btUTF8StartByte[ReadingOf(table)] = mark ? 1 : 0;
    }

    bool IsValidRealLine(unsigned char table, unsigned int uiRealLine) const
    {
        return table < 4 && uiRealLine <= m_aRealLineCount[table];
    }
    // The virtual row v (1-based) of a table, or null.
    const stNewVirtToRealMap* VirtualRow(unsigned char table, unsigned int v) const;
    // The record of the line a row shows, found by the row's line number; null for a row of no line.
    LineTableItem* RowLine(unsigned char table, const stNewVirtToRealMap& row) const;
    // The same through a reader of the table's lines, for a walk over many rows.
    LineTableItem* RowLine(unsigned char table, const stNewVirtToRealMap& row, LineRows::Reader& lines) const;

    // Loads a file's bytes into a table as its UTF-8 working copy (see Utf8WorkingCopy.h): 0 on success,
    // -1 on failure or stop. The table's old lines are freed first. pBytesLost tells whether some bytes had
    // no character in the code page (shown as replacement characters, so the text would not save back).
    int LoadWorkingCopy(unsigned char table, ByteSource& source, const stSourceEncoding& encoding,
                        bool bRemoveFormFeeds, stLineEndCounts* pCounts, bool* pBytesLost = nullptr);
    // A compared file into its table as the UTF-8 working copy, for the session: detection into the session's
    // code-page descriptor, progress and stop, a reading that keeps every byte when the detected page cannot
    // hold them all, and the mixed-terminator question. pLocalSession (a vd::SessionContext) stands in when
    // the wrapper has no session. 0 on success, -1 on failure or stop.
    int UTF8_Convertor(unsigned char ucFileNum, CTextFile* pFile, bool bSecondTime, bool bOutputMode,
                       bool bRemoveFormFeeds, bool bFMS, bool bGitBaseFile, void* pLocalSession,
                       bool bUTF8PositionsMode);

private:
    // What the light refill walks and how: the tables it fills, its options and its bound on steps.
    struct LiteWalkSetup;
    LiteWalkSetup LiteSetup() const;
    // The most rows a table of the walk can get: every line of every file.
    unsigned int LiteCapacity(const LiteWalkSetup& setup) const;
    using LiteRowSink = std::function<void(unsigned char, const stNewVirtToRealMap&)>;
    // Told the state after each step and whether every table showed a matching line in it.
    using LiteStop = std::function<bool(const stLiteWalkState&, bool)>;
    // Lays out the rows of a three-way session under relation lines with blank lines ignored by the compare's own
    // walk over the blocks, while no line differs from what they say of it; false otherwise, or when that walk
    // failed, and the rows are for LiteFillPass to lay out.
    bool RefillFromBlocks();
    // A three-way session under relation lines with blank lines ignored, whose rows RefillFromBlocks lays out.
    bool RelatedThreeWayIgnoringBlankLines() const;
    // A digest of every table's line count, of where its lines carry the marks of edits and of every block's
    // lines on each side: the same as the compare left it, the blocks still describe the tables' lines.
    std::uint64_t DescribedLinesDigest(const CResult* r12, const CResult* r23) const;
    // One rebuild of every row (see FillLineTableNewLite), and a digest of the rows and line records it left.
    void LiteFillPass();
    std::uint64_t LiteRowsDigest() const;
    bool ManuallyAligned() const;
    // One walk of RefillAroundEdit; `changed` tells whether a row or a line record came out otherwise than it was.
    bool RewalkAroundEdit(unsigned char t, unsigned int first, unsigned int oldCount, unsigned int newCount,
                          unsigned int lineMoves, bool& changed);
    // The light refill's state before its first step.
    stLiteWalkState LiteStart() const;
    // One step of the light refill from `state`: the row each table gets goes to `row(t, entry)`. False when
    // the walk is over.
    // With `orders`, the steps whose rows hung on the order of their lines' rows are added there.
    bool LiteStep(const LiteWalkSetup& setup, stLiteWalkState& state, const LiteRowSink& row,
                  std::vector<stLiteRowOrder>* orders);
    // Steps from `state` until the walk is over or `stop` (if any) says so after a step, adding the states
    // worth keeping to `states`; true when stopped.
    // With `touched`, each line record is copied there before the walk first changes it.
    bool RunLiteWalk(const LiteWalkSetup& setup, stLiteWalkState& state, std::vector<stLiteWalkState>& states,
                     const LiteRowSink& row, const LiteStop& stop, std::vector<stLiteRowOrder>* orders,
                     std::vector<std::pair<LineTableItem*, LineTableItem>>* touched = nullptr);
    // Links the rows from..to (1-based, inclusive) of a table to their line records, as a fill leaves them.
    void LinkRows(unsigned char t, unsigned int from, unsigned int to);
    // Marks the kind (differing, matching) of each of a table's rows anew.
    void MarkRowKinds(unsigned char t, unsigned int rows);
    // The same after rows start + 1 to start + removed gave way to `added` new ones: only those are looked at.
    void MarkRowKindsAround(unsigned char t, unsigned int start, unsigned int removed, unsigned int added);
    // Puts the marks of where each block of differing rows starts and ends on rows from..to, which begin
    // after a matching row (or at the first row) and end on one (or at the last row).
    void MarkBlockEdges(unsigned char t, unsigned int from, unsigned int to);
    // The line tables or the rows changed other than by a described edit: the kept walk states are void.
    void ForgetLiteStates()
    {
        // The inputs' loaders reset their tables at once, and each forgets the states.
        std::lock_guard<std::mutex> guard(m_liteForgetLock);
        m_liteStates.clear();
        m_liteOrders.clear();
        m_liteLineMoves = 0;
        m_fillCheckWaits = false;
    }
    // Whether the rows a compare's fill left can keep walk states at all, told by what the compare gave (its
    // Git borders are gone by the first edit).
    bool FillCanKeepWalkStates(const CResult* r12, const CResult* r23) const;

    // The record of the middle file's other table (2 for 1, 1 for 2) that stands where `item` stands in table
    // t, its real line `real` a guess: the two tables hold the same lines, but the row a line last had may
    // name another line by now.
    LineTableItem* TwinOf(unsigned char t, const LineTableItem* item, int real) const;
    // The row of table t's virtual map that stands for `item`'s virtual line; null when the map has none.
    stNewVirtToRealMap* MapRowOf(unsigned char t, const LineTableItem* item);
    // A line leaves table t's lookups: its slot `at` of the real lines and its row of the virtual map (if any).
    void ForgetLookups(unsigned char t, std::size_t at, stNewVirtToRealMap* row);
    void FreeItem(unsigned char table, LineTableItem* item);
    LineTableItem* NewItem(unsigned char table) { return m_pools[table].New(); }
    void FreeMaps(unsigned char table);

    LineRows m_aLineTableAux[4];
    stNewVirtToRealMap* m_aVirtToRealMap[4] = {};
    // The difference rows and the matching rows of each table, as CreateMaps found them.
    RowRank m_diffRows[4];
    RowRank m_matchRows[4];
    LineTableItem* m_aLineTable[4] = {};
    LineItemPool m_pools[4];
    TextArena m_arenas[4];
    // Rows the map of each table has room for.
    unsigned int m_mapRoom[4] = {};
    // Walk states of the last light refill (see stLiteWalkState); empty when they no longer hold.
    std::vector<stLiteWalkState> m_liteStates;
    // The steps of the last walk whose rows hung on the order of rows, in step order (see stLiteRowOrder).
    std::vector<stLiteRowOrder> m_liteOrders;
    // Line insertions and removals since the last light refill.
    unsigned int m_liteLineMoves = 0;
    bool m_liteSettled = false;
    // The walk of KeepWalkStatesOfFill waits for the first change after a compare.
    bool m_fillCheckWaits = false;
    // DescribedLinesDigest as the last compare left the tables and blocks; none before a compare, after a Git
    // fill, or once a save cleared the marks it reads.
    std::optional<std::uint64_t> m_comparedLines;
    std::mutex m_liteForgetLock;
};
