// The base of the text line-table wrappers: per-table counters and flags, the fill of the aligned
// rows from the difference blocks, and the table operations both wrappers implement.
#pragma once

#include <wx/string.h>

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/TxtIgnoreRule.h"
#include "model/ChangeInfo.h"
#include "model/IgnoreRulesBetween.h"
#include "model/LineTableItem.h"
#include "model/RowKinds.h"

namespace vd {
class CompareSettings;
class SessionContext;
}
class CResult;
class CTextFile; // the compared file object of the foundation area
class progressData;
namespace korta_util {
class CVD_CPData;
}
namespace vd {
class TextSessionContext;
}
struct stSourceEncoding;

// A Git conflict to write into a merge result: before result line iResultLineNum_ (1-based) go the first
// file's lines iRemoteFrom_ up to iRemoteTo_ and the second file's lines iLocalFrom_ up to iLocalTo_ (1-based,
// the ends excluded), between the session's marker lines; the conflict's base part, found by its Git time id,
// goes between the first lines and the divider.
struct stConflictToResultItem {
    int iResultLineNum_ = 0;
    int iRemoteFrom_ = 0;
    int iRemoteTo_ = 0;
    int iLocalFrom_ = 0;
    int iLocalTo_ = 0;
    unsigned long long ullTimeId_ = 0;
};

// What a save may carry besides the text: Git conflicts to insert, the progress to advance (and whose stop
// ends the save), and the session that makes the destination's backup and gives the conflict markers.
struct stSaveExtras {
    const std::vector<stConflictToResultItem>* conflicts = nullptr;
    progressData* progress = nullptr;
    vd::TextSessionContext* session = nullptr;
};


// The ignore-between hits of one table.
struct stWrapperIgnoreRulesBetween {
    mpIgnoreRulesBetween ignoreRulesBetweenMap;
    bool bInited = false;
};

// What one pair of tables shows on one row: the type and kind of each side, and what the fill does next.
struct stVirtualRowPair {
    unsigned char typeL = VD_ROW_MATCH;
    char kindL = VD_KIND_NONE;
    unsigned char typeR = VD_ROW_MATCH;
    char kindR = VD_KIND_NONE;
    bool alignedFakedL = false; // the placeholder stands opposite a line the block moved (a missing-line list)
    bool alignedFakedR = false;
    bool stayL = false; // with relation lines the side keeps its line for the next row
    bool stayR = false;
    bool addGitBorders = false; // a one-line block whose Git borders are drawn around this row
    // The kinds hang on how the rows the two lines had before compare: rows that move on one side only
    // could change them (see GetVirtualLineTypeLite).
    bool byRowOrder = false;
};

// The session's options and results the row types after an edit depend on, read once per walk over the rows:
// asking the session at every row cost a good part of a rebuild of a million rows.
struct stLiteRowRules {
    bool valid = false; // a session with its options
    bool relationLines = false;
    bool ignoreBlankLines = false;
    bool threeWay = false;
    // Each pair's result (1-2, 2-3) when one of its blocks lists lines missing on one side, else null.
    const CResult* missing[2] = {};
    // Each pair's manually aligned lines (0-based), -1 for none.
    int alignedLeft[2] = {-1, -1};
    int alignedRight[2] = {-1, -1};
};

// Terminator counts of one conversion: lines ending in CR LF, CR alone and LF alone.
struct stLineEndCounts {
    std::uint64_t crlf = 0;
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    int Kinds() const { return (crlf ? 1 : 0) + (cr ? 1 : 0) + (lf ? 1 : 0); }
};

class CTextResultWrapper {
public:
    // The tables read their compare's settings and, with a session, ask it for temporary files and progress; a
    // compare without a window gives settings alone (session null).
    CTextResultWrapper(vd::CompareSettings* settings, vd::SessionContext* session, int b3Mode, bool bTWNMode);
    virtual ~CTextResultWrapper();
    CTextResultWrapper(const CTextResultWrapper&) = delete;
    CTextResultWrapper& operator=(const CTextResultWrapper&) = delete;

    // ---- table operations (in-memory and large-file forms) ----
    virtual void ClearMaps(unsigned char table, int bCreate) = 0;
    virtual void CloseFileData(unsigned char table, bool bCleanLineTable) = 0;
    virtual unsigned int GetMatchNumByVirtLineNum(unsigned char table, int virt) = 0;
    virtual unsigned int GetDiffAndFakeNumByVirtLineNum(unsigned char table, int virt) = 0;
    virtual unsigned int GetVirtLineNumByMatchNum(unsigned char table, int n) = 0;
    virtual unsigned int GetVirtLineNumByDiffAndFakeNum(unsigned char table, int n) = 0;
    virtual void ResetAuxTable(unsigned char table, bool bUpdateRealLineCount) = 0;
    virtual LineTableItem* GetLineDataOnly(unsigned char table, int index, int in_original, int bInTable,
                                           unsigned char* pbtDiff, unsigned char* pbtGitFlags,
                                           unsigned char* pbtLineDataFlags, unsigned int* pnRealLine,
                                           int* pbLastLine) = 0;
    virtual LineTableItem* GetLineDataNew(unsigned char table, int index, int in_original, int bSaveData,
                                          unsigned char* pbtType, unsigned int* pnRealLine, int* piAux,
                                          int bUseDrawData, int* pbLastLine) = 0;
    virtual bool GetLineData(unsigned char table, int index, int in_original, LineTableItem& item,
                             unsigned int* pnRealLine) = 0;
    virtual int GetRealLineNum(unsigned char table, int virt) = 0;
    virtual void SetEditedLine(unsigned char table, int index, int in_original, unsigned char btEdited,
                               char* psEditedLine, int nLineLength) = 0;
    virtual int IsEditedLine(unsigned char table, int index, int in_original, const char*& psEditedLine,
                             int* pnLineLength) = 0;
    virtual void CountLineData(unsigned char table, std::uint64_t& counter) = 0;
    virtual LineTableItem* InsertItemToLineTable(unsigned char table, LineTableItem* data, LineTableItem* after,
                                                 LineTableItem*& pair, bool bStickCursor) = 0;
    virtual LineTableItem* DeleteItemFromTable(unsigned char table, unsigned int realLine,
                                               LineTableItem* itemDeleteAfter, bool bStickCursor) = 0;
    virtual int Init(CResult* r12, CResult* r23, CTextFile* pFile1, CTextFile* pFile2, CTextFile* pFile3, bool bGitMode,
                     bool bGitMergeUpdate) = 0;
    virtual int CreateMainTable(unsigned char table, unsigned int lines) = 0;
    virtual int CreateConvertedFile(unsigned char table, const wxString& path) = 0;
    virtual void FlushWindowBlock(unsigned char table, int, int, int) = 0;
    virtual void AddItemToLineTable(unsigned char table, LineTableItem* item, LineTableItem*& last) = 0;
    virtual int SaveAndValidateChanges(unsigned char table) = 0;
    virtual LineTableItem* GetLineTableNew(unsigned char table, unsigned char btGetNext) = 0;
    virtual void CloneData(unsigned char from, unsigned char to, int bAcceptAll, std::vector<std::string>& lst) = 0;
    virtual void UpdateRealLineCount(unsigned char table) = 0;
    virtual LineTableItem* GetLineDataUsingIndex(unsigned char table, unsigned long index, int bSaveData) = 0;
    virtual void ResetMaps(int, int, int) {}
    virtual void ResetVirtualCounters(int table) = 0;
    virtual void DeleteLineTable(unsigned char table, int bUsingThread, LineTableItem* pStartItem) = 0;
    virtual int CreateMapsNew(unsigned char table, int rows, int size, unsigned char** types, int, int) = 0;
    virtual int CreateMaps(unsigned char table, int rows, int iShowProgress) = 0;
    virtual void SetVTRArrayItem(unsigned char table, unsigned int& row, unsigned int realLine, unsigned char type,
                                 unsigned char gitFlags, unsigned char lineDataFlags, unsigned char prevEdited,
                                 unsigned char* types, unsigned int size) = 0;
    virtual const char* GetLine(unsigned char table, int index, int in_original, unsigned int& length) = 0;
    virtual int CreateVirtToRealTable(unsigned char table, unsigned char** types, int size) = 0;
    virtual void UpdateMaps() = 0;
    virtual LineTableItem* GetNextItemNew(unsigned char table, LineTableItem* item, unsigned int& line,
                                          unsigned int& total, int bSave) = 0;

    // ---- shared state ----
    void SetCompared(bool b, unsigned char pane);
    bool GetCompared(unsigned char pane) const;
    unsigned int GetDiffCount(unsigned char table) const;
    unsigned int GetMatchCount(unsigned char table) const;
    unsigned int GetDiffAndFakedCount(unsigned char table) const;
    unsigned int GetMatchAndFakedCount(unsigned char table) const;
    unsigned int GetVirtCount(unsigned char table) const;
    unsigned int GetRealCount(unsigned char table) const;
    void SetRealLineCount(unsigned char table, unsigned int uiLineCount);
    std::uint64_t GetTotalLength(unsigned char table) const;
    std::uint64_t GetMaxLineLength(unsigned char table, int bUnicode) const;
    void SetMaxLineLength(unsigned char table, std::uint64_t length, int bUnicode);
    unsigned char GetConvertToUTF8(unsigned char table) const;
    void ResetConvertToUTF8(unsigned char table);
    unsigned char GetUTF8StartByte(unsigned char table) const { return table < 4 ? m_btUTF8StartByte[table] : 0; }
    bool IsValidParent(bool bCheckDetails, bool bCheckCritical) const;
    void SetFST(int bFirst, int bSecond, int bThird);
    void SetCounters(unsigned char table, unsigned char type, char kind, bool bRelationalLinesMode);
    int Get3Mode() const { return m_b3Mode; }
    int GetInited() const { return m_bInited; }
    void SetCompareMode(int mode) { m_iCompareMode = mode; }
    void SetFMSMode(bool b) { m_bFMSMode = b; }
    bool GetShowProgress(long long count, long long minCount, int iForceToSetValue, bool bCheckCompareMode) const;
    unsigned char GetLatestLEType(unsigned char table, int index);

    // Builds the aligned rows of every taking part table from the blocks of the two pairs; 0 on success.
    int FillLineTableNew(CResult* pResult12, CResult* pResult23, int& ResultIsEmpty);
    // The row type and kind of both sides of a pair for the current block and lines.
    stVirtualRowPair GetVirtualLineType(const stChangeInfoTemp& block, int L, int R, unsigned char leftTable,
                                        unsigned char rightTable);
    // The row type and kind of both sides of a pair after an edit, from the items' stored types and kinds and
    // their previous rows, without the blocks of a new compare. A side that kept its line on the previous row
    // is "returned". May mark the opposite item of a line inserted by an edit. `rules` are the session's as
    // LiteRowRules read them; `secondPair` picks the pair of tables 2 and 3. A walk over the rows passes
    // `scanFrom` (null at its start), where the search of the pair's blocks goes on from one row to the next.
    stVirtualRowPair GetVirtualLineTypeLite(const stLiteRowRules& rules, bool secondPair, LineTableItem* left,
                                            LineTableItem* right, int L, int R, bool leftReturned,
                                            bool rightReturned, const ChangeInfoInterface** scanFrom = nullptr) const;
    // What GetVirtualLineTypeLite reads of the session, read once for a whole walk over the rows.
    stLiteRowRules LiteRowRules() const;
    // Which of the four counts of a table a row of this type and kind adds to (matching, differing,
    // placeholder, faked equal), or -1 for none.
    static int CounterSlot(unsigned char type, char kind, bool bRelationalLinesMode);
    void AddLineToVirtualTable(unsigned char table, unsigned int nRealLineNum, LineTableItem* pItem,
                               unsigned int& nVirtualLineNum, unsigned char btVirtualLineType, char cType,
                               int nResultNumber, bool bSetResultNumber, bool bAlignedFaked,
                               bool bRelationalLinesMode, bool b3WayMode,
                               unsigned char ucGitFlags, unsigned char ucLineDataFlags,
                               unsigned char btPrevEditedData);
    static bool MoveResultToNext(const stChangeInfoTemp& block, int L, int R);

    // The ignore-between regions of a table under the rules (found once per table and kept until
    // ResetIgnoreBetweenMaps); true when there is at least one.
    bool WrapperCheckIgnoreRulesBetween(unsigned char table, const vIgnoreRules& rules, mpIgnoreRulesBetween& out);
    // The ignore-between regions a compare found in a table; null when it found none or did not look.
    const mpIgnoreRulesBetween* IgnoreBetweenRegions(unsigned char table) const
    {
        if (table > 3 || !m_aIgnoreRulesBetween[table].bInited || m_aIgnoreRulesBetween[table].ignoreRulesBetweenMap.empty())
            return nullptr;
        return &m_aIgnoreRulesBetween[table].ignoreRulesBetweenMap;
    }
    bool CheckIgnoreRulesBetween(stWrapperIgnoreRulesBetween& cache, LineTableItem* head, int table,
                                 const vIgnoreRules& rules, mpIgnoreRulesBetween& out);
    void ResetIgnoreBetweenMaps(unsigned char table);

    // Hands the table's current lines in order, edits included, to `line`, which returns false to stop; false
    // when a line cannot be read or the walk was stopped.
    virtual bool WalkCurrentLines(unsigned char table, const std::function<bool(const LineTableItem&)>& line) = 0;
    // The table's file began with a UTF-8 byte-order mark.
    virtual bool HasUtf8Mark(unsigned char table) const = 0;
    // Gives the table's file its UTF-8 mark back, or takes it away, as a save is to write it.
    virtual void SetUtf8Mark(unsigned char table, bool mark) = 0;
    // The file index (pane) whose reading a table's lines come from.
    virtual unsigned char ReadingOf(unsigned char table) const = 0;
    // Notes whether reading the file of `index` in `encoding` replaced something it could not read.
    void NoteReading(unsigned char index, const stSourceEncoding& encoding, bool replaced);
    // Writes a table's current lines in an encoding through a side file beside the destination; true on success.
    // A table read with replacement characters for what could not be read refuses a save in that same encoding,
    // which would write the replacements over the bytes they stand for.
    bool SaveWorkingCopy(unsigned char table, const std::string& destination, const stSourceEncoding& encoding,
                         int iNormalizeLineEndingsMode, bool bNoGUI, mode_t iStatAttributes,
                         const stSaveExtras& extras = {});
    // The table of pFile->m_btFileNum written to the destination in the descriptor's encoding, with optional
    // normalised terminators, Git conflicts and permission bits; the session backs the destination up first.
    bool FromUTF8_Convertor(CTextFile* pFile, const wchar_t* lpDestinationName, const korta_util::CVD_CPData& cpDataIn,
                            int iNormalizeLineEndingsMode, void* pLocalSession, bool bNoGUI,
                            const std::vector<stConflictToResultItem>* pvConflictsToAdd, mode_t iStatAttributes);

    // Frees a line text the wrapper handed out (texts of a loaded table may live in a shared block).
    virtual void ReleaseText(char* p) { delete[] p; }

    // Replaces the terminator of one line; see the normalisation modes (0 CR LF, 1 CR, 2 LF, other: none).
    void UpdateLineEndings(char*& psLineToUpdate, std::uint64_t& dwLineLength, unsigned char& btLineData,
                           int iEndingTypeToSet, bool bForceToAddLE, bool bClearLine);
    // The same for a line item's own text.
    void UpdateLineEndings(LineTableItem& item, int iEndingTypeToSet, bool bForceToAddLE, bool bClearLine);
    // While set, inserted lines keep their terminators whatever the session converts: an undo puts lines back
    // as they were saved.
    void KeepInsertedTerminators(bool keep) { m_bKeepInsertedTerminators = keep; }

protected:
    // The walk of FillLineTableNew. With `rebuild` it lays out again the rows of tables whose lines the blocks
    // still describe, after the compare: no progress is shown and no stop request ends it halfway.
    int FillRowsFromBlocks(CResult* pResult12, CResult* pResult23, int& ResultIsEmpty, bool rebuild);
    // Whether a line merged or inserted with terminator type `lineType` (-1 none) takes the destination's
    // `destType` (-1 unknown): a line without one always does, others when the session converts merged lines
    // and the lines are not being put back by an undo.
    bool TakesDestinationTerminator(int lineType, int destType) const;
    // The real line count of a table; the large-file tables keep it per file, the others per table.
    unsigned int RealCountOf(unsigned char t) const { return m_aRealLineCount[m_bTWNMode ? Pane(t) : t]; }
    // Manual alignment of a pair: the 0-based aligned lines of the left and right table, or -1.
    void AlignedLines(unsigned char leftTable, unsigned char rightTable, int& AL, int& AR) const;
    unsigned char Pane(unsigned char table) const;

    int m_b3Mode = 0;
    bool m_bTWNMode = false;
    int m_bInited = 0;
    int m_iCompareMode = VD_MODE_FOLDER;
    bool m_bFMSMode = false;
    unsigned int m_aRealLineCount[4] = {};
    unsigned int m_aVirtualLineCount[4] = {};
    std::uint64_t m_aTotalLength[4] = {};
    std::uint64_t m_aMaxLineLength[4] = {};
    std::uint64_t m_aMaxLineLengthFromUNICODE[4] = {};
    unsigned char m_btUTF8StartByte[4] = {};
    // The encoding of a file whose reading replaced something (type 0: nothing was replaced).
    struct stReplacedReading {
        int type = 0;
        unsigned codePage = 0;
    } m_replacedReading[4];
    bool m_bKeepInsertedTerminators = false;
    unsigned char m_aConvertToUTF8[4] = {1, 1, 1, 1};
    wxString m_sTextFilePath[3];
    bool m_pbCompared[3] = {};
    unsigned int m_aMatchLineCount[4] = {};
    unsigned int m_aEqualFakedLineCount[4] = {};
    unsigned int m_aDiffLineCount[4] = {};
    unsigned int m_aDiffFakedLineCount[4] = {};
    unsigned int* m_aDiffAndFakeToVirtMap[4] = {};
    unsigned int* m_aVirtToDiffAndFakeMap[4] = {};
    unsigned int* m_aMatchAndFakeToVirtMap[4] = {};
    unsigned int* m_aVirtToMatchAndFakeEqualMap[4] = {};
    vd::CompareSettings* m_settings = nullptr;
    vd::SessionContext* m_pParentSession = nullptr; // null in a compare without a window
    stWrapperIgnoreRulesBetween m_aIgnoreRulesBetween[4];
    int m_bThird = 0;
    int m_bSecond = 0;
    int m_bFirst = 0;
};
