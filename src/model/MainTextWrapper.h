// The text compare data front of one text session: owns its line tables, runs the line compare through
// the engines and answers the views' and the controller's line queries.
#pragma once

#include <memory>

#include "foundation/compare/CompareMode.h"
#include "model/HLData.h"
#include "model/IgnoreRulesBetween.h"
#include "model/LineTableItem.h"
#include "model/WordHLArray.h"
#include "model/TextCompareEngines.h"

namespace vd {
class CompareSettings;
class TextSessionContext;
struct stTextCompareRequest;
}

class CResult;
class CHighlightResult;
class CTextFile;
class CTextResultWrapper;
struct stHLPreparedLine;
struct stHLPairWork;
class CText3ModeResultWrapper;
class CTextResultWrapperNew;
struct stUpdateTextResult;
using VD_UPDATE_TEXT_RESULT = stUpdateTextResult;

namespace korta_util {
class CReUsableBufferA;
}

class CMainTextWrapper {
public:
    // The engines run the line compare; without them Compare fails with -1.
    explicit CMainTextWrapper(vd::TextSessionContext* pParentSession,
                              std::unique_ptr<vd::TextCompareEngines> engines = nullptr);
    // The front of a compare without a window: its settings alone, no session (no progress, views or stop).
    explicit CMainTextWrapper(vd::CompareSettings& settings, std::unique_ptr<vd::TextCompareEngines> engines);
    virtual ~CMainTextWrapper();
    // The engines the next compares run on.
    void SetEngines(std::unique_ptr<vd::TextCompareEngines> engines) { m_engines = std::move(engines); }
    CMainTextWrapper(const CMainTextWrapper&) = delete;
    CMainTextWrapper& operator=(const CMainTextWrapper&) = delete;

    // ---- lifecycle and mode ----
    int CreateWrapper(int b3Mode, int bLargeFile);
    // The tables live on disk (large-file mode) rather than in memory.
    bool IsLargeFile() const { return m_bLargeFile != 0; }
    void DeleteWrapper();
    bool IsWrapperExist() const;
    int Init(CResult* pResult12, CResult* pResult23, CTextFile* pFile1, CTextFile* pFile2, CTextFile* pFile3,
             bool bGitMode, bool bGitMergeUpdate);
    bool GetInited() const;
    void SetFST(int bFirst, int bSecond, int bThird);
    void SetCompareMode(int iCompareMode) { m_iCompareMode = iCompareMode; }
    void SetFMSMode(bool bSet);
    int Get3Mode();
    bool GetForceToRefill(bool bReset);
    void SetForceToRefill(bool b) { m_bForceToRefill = b; }
    // The next compare of a pair ignores its previous intra-line results.
    void SetIgnorePreviousHL(int b12, int b23)
    {
        m_bIgnorePreviousHL12 = b12;
        m_bIgnorePreviousHL23 = b23;
    }
    int GetIgnorePreviousHL(int pair) const { return pair == 2 ? m_bIgnorePreviousHL23 : m_bIgnorePreviousHL12; }
    void ResetIgnoreBetweenMaps(unsigned char ucFileNum);
    // The ignore-between regions the last compare found in a line table; null when none.
    const mpIgnoreRulesBetween* GetIgnoreBetweenRegions(unsigned char ucFileNum) const;
    int GetShowProgress(long long i64Count, long long i64MinCountToShowProgress, int iForceToSetValue,
                        bool bCheckCompareMode) const;
    CTextFile* GetDocument(unsigned char ucFrameNum) const;
    CTextFile* GetGitBaseDoc() const;
    static unsigned char GetWrapFileNum(unsigned char btFileNum);
    bool IsValidParent(bool bCheckDetails, bool bCheckCritical) const;

    // The wrapper that serves a file; may rewrite the file number (255, the Git base, becomes 3).
    CTextResultWrapper* GetTextData(unsigned char& ucFileNum, bool bGitBaseFile, bool bUpdateFileNum) const;

    // ---- compare ----
    int Compare(unsigned char btLeftFile, unsigned char btRightFile, CResult* pResultRow, int* error,
                int bNoMemoryForLarge, VD_UPDATE_TEXT_RESULT* pUpdateTetxtResultData, bool bAddDefaultGitData,
                int iGitBaseCompare);
    int GetUpdateTextResultData(VD_UPDATE_TEXT_RESULT& updateTextResult, unsigned char ucFileToUpdate, long lFrom,
                                long lTo, CResult* pResult12, CResult* pResult23);

    // ---- line queries: index is a virtual row (in_original 0) or a real line (1) ----
    PVD_TMS_LINE_TABLE GetLineData(unsigned char ucFileNum, int index, int in_original, int bSaveData,
                                   unsigned char* pbtType, unsigned int* pnRealLine, int* pbLastLine,
                                   bool bGitBaseFile, int bUseDrawData, unsigned char* pbGitFlags);
    PVD_TMS_LINE_TABLE GetLineDataOnly(unsigned char ucFileNum, int index, int in_original, int bInTable);
    int GetLineDataOnly(unsigned char ucFileNum, int index, int in_original, int bInTable, LineTableItem& txtItem);
    PVD_TMS_LINE_TABLE GetLineDataUsingIndex(unsigned char ucFileNum, unsigned long dwIndex);
    const char* GetLine(unsigned char ucFileNum, int index, int in_original, unsigned int* puiLineLength);
    bool GetLine(unsigned char ucFileNum, int index, int in_original, korta_util::CReUsableBufferA* pDocLine);
    unsigned char GetDiff(unsigned char ucFileNum, int index, int in_original, int bUseDrawData);
    char GetSymb(unsigned char ucFileNum, int index, int in_original);
    int GetLength(unsigned char ucFileNum, int index, int in_original);
    int GetTabCount(unsigned char ucFileNum, int index, int in_original);
    int GetResultNumber(unsigned char ucFileNum, int index, int in_original, int* pnLastFoundItem);
    // The first virtual line of a side from `from` walking by `step` (1 or -1), within 1 to `last`, whose Git marks
    // hold a bit of `mask`: 0 for none, -1 when the side's tables cannot be searched so (large-file mode).
    int FindGitMarkedLine(unsigned char ucFileNum, int from, int last, int step, unsigned char mask);
    bool IsGitMerged(unsigned char ucFileNum, int index, int in_original);
    int GetVirtualLineNum(unsigned char ucFileNum, int real_line_num, int* pnLastFoundItem, int bUseDrawData);
    int GetRealLineNum(unsigned char ucFileNum, int virtual_line_num, bool bLookForValidRealLine, bool bUpDown);
    unsigned int GetMatchNumByVirtLineNum(unsigned char ucFileNum, int virt_num);
    unsigned int GetDiffAndFakeNumByVirtLineNum(unsigned char ucFileNum, int virt_num);
    unsigned int GetVirtLineNumByMatchNum(unsigned char ucFileNum, int match_num);
    unsigned int GetVirtLineNumByDiffAndFakeNum(unsigned char ucFileNum, int diff_num);
    unsigned int GetDiffCount(unsigned char ucFileNum);
    unsigned int GetDiffAndFakeCount(unsigned char ucFileNum);
    unsigned int GetMatchCount(unsigned char ucFileNum);
    unsigned int GetVirtCount(unsigned char ucFileNum);
    int GetRealCount(unsigned char filenum, bool bGitBaseFile);
    unsigned long GetTotalLength(unsigned char ucFileNum);
    int GetMaxLineLength(unsigned char ucFileNum, int bFromUNICODE);
    int GetLatestLEType(unsigned char ucFileNum, int index);
    void CountLineData(unsigned char ucFileNum, std::uint64_t& ui64Number);
    PVD_TMS_LINE_TABLE GetLineTableNew(unsigned char btFileNum, unsigned char btGetNext, bool bGitBaseFile);
    bool GetCompared(unsigned char ucFrameNum) const;
    void SetCompared(bool bSet, unsigned char ucFrameNum);

    // ---- edit hooks (in-memory tables) ----
    PVD_TMS_LINE_TABLE InsertItemToLineTable(unsigned char ucFileNum, PVD_TMS_LINE_TABLE pItemData,
                                             PVD_TMS_LINE_TABLE pLastAddedItem,
                                             PVD_TMS_LINE_TABLE& pLastAddedItemPair, int bHLUpdate,
                                             unsigned int* pnRealLine, bool bStickCursor);
    PVD_TMS_LINE_TABLE DeleteItemFromTable(unsigned char ucFileNum, unsigned int nRealLineNum,
                                           PVD_TMS_LINE_TABLE pItemDeleteAfter, int bHLUpdate, bool bStickCursor);
    // Large-file tables: nInsertedCount lines (an array of items) after real line nInsertAfter, or the
    // lines strictly between nRealFrom and nRealTo removed; 1 done, 0 otherwise or in memory.
    int InsertItemToLineTableNew(unsigned char ucFileNum, PVD_TMS_LINE_TABLE pItemData, int nInsertAfter,
                                 unsigned int nInsertedCount, int bUpdateWindow, int bHLUpdate, bool bStickCursor);
    int DeleteItemFromTableNew(unsigned char ucFileNum, unsigned int nRealFrom, unsigned int nRealTo,
                               std::vector<std::string>* plstLines, int bUpdateWindow, int bHLUpdate,
                               bool bStickCursor);
    // Large-file tables: bytes of a pane's working copy, or the text of an edited line.
    void GetLineFromFile(unsigned char ucFileNum, char* psLine, std::uint64_t dwStartPos, unsigned long dwLineLength,
                         unsigned char btInsEdited);
    void SetEditedLine(unsigned char ucFileNum, int index, int in_original, unsigned char btEdited,
                       char* psEditedLine, int nLineLength);
    bool IsEditedLine(unsigned char ucFileNum, int index, int in_original, const char*& psEditedLine,
                      int* pnLineLength);
    // 0 when the table's current lines are in its working copy, -1 when they could not be written.
    int SaveAndValidateChanges(unsigned char ucFileNum);
    void UpdateRealLineCount(unsigned char ucFileNum);
    void ResetAuxTable(unsigned char ucFileNum, bool bUpdateRealLineCount);
    void CloneData(unsigned char btSrcFile, unsigned char btDstFile, int bAcceptAll,
                   std::vector<std::string>& lstBuffer, int bJustCentral);

    // ---- working-copy state and closing ----
    int GetConvertToUTF8(unsigned char ucFileNum, bool bForGitBaseFile);
    void ResetConvertToUTF8(unsigned char ucFileNum);
    void CloseFileData(unsigned char ucFileNum, bool bCleanLineTable);
    void CloseAllFileData();

    // Lines inserted into (bPlus) or deleted from a table move its highlight entries' numbers by nValue.
    void UpdateHLLines(unsigned char btFileNum, unsigned int nUpdateFrom, unsigned int nValue, bool bPlus);
    // `count` lines from real line `first` on were put in (inserted) or taken out of a file: the highlighting
    // of the lines below moves with them, and the entries of lines taken out go.
    void MoveHLLines(unsigned char ucFileNum, unsigned int first, unsigned int count, bool inserted);
    korta_util::CVDHLData& HLTable(unsigned char ucFileNum) { return ucFileNum < 2 ? m_lstHL12 : m_lstHL23; }
    // The ranges of one line (a real line with bRealLine, else a virtual row): lpRes views the entry's chain,
    // which the table keeps owning; the partner line goes to *piLinePair. False when the line has none.
    bool GetResultForLines(unsigned char btFileNum, CHighlightResult* lpRes, int nLineNum,
                           unsigned int* pnBlockCounter, int bRealLine, int* piLinePair);
    // Entries of the highlight table that serves a file; 0 for numbers above 3.
    int GetHLSize(unsigned char btFileNum);

    // ---- building the highlight tables (on the compare worker) ----
    // Builds the table of pair 12 or 23 from the compare result: 1 built (or highlighting is off), 0 not
    // built. bAbortOnNoMemory: memory ran out and the user chose to abort the compare.
    int InitHL(unsigned char file_pair, CResult* pTextResult, bool& bAbortOnNoMemory);
    int FillHLTable(int bUniCode, CResult* pTextResult, bool& bAbortOnNoMemory);
    // After an edit: the views' maps are rebuilt and, for a changed line, its entry.
    void UpdateMaps(int iLineUpdateHL, int iHLUpdateFile);
    // After an edit that put `newCount` lines in place of `oldCount` lines of a file from real line `first` on
    // by `lineMoves` line insertions and removals: the rows around the edit are rebuilt and the ones after it
    // moved, or every row rebuilt when that cannot be done.
    void UpdateMapsAroundEdit(unsigned char ucFileNum, int first, int oldCount, int newCount, int lineMoves);
    // Whether edits rebuild only the rows around them (on by default; off rebuilds every row, for checks).
    void SetRefillAroundEdits(bool on) { m_bRefillAroundEdits = on; }
    // Whether the last rows an edit asked for were rebuilt only around it.
    bool LastRefillWasAroundEdit() const { return m_bRefilledAroundEdit; }
    // Whether those rows stood still by the last walk over them (see CText3ModeResultWrapper::RefillAroundEdit).
    bool LastRefillAroundEditSettled() const;
    // Makes the check of the compare's rows that waits for the first change (see
    // CText3ModeResultWrapper::KeepWalkStatesOfFill), if it still waits: the view calls it when the program
    // idles after showing the result, and an edit that changes a line record itself, before the tables' own
    // edit functions do, calls it first, so that the check sees the records as the compare left them.
    void RunWaitingFillCheck();
    // Whether that check still waits.
    bool FillCheckWaits() const;
    // After lines of a file moved: the entries of its real lines first..last are made again for the lines the
    // rows now show opposite them, as the compare pairs them; a line opposite no changed line keeps none.
    void HighlightLinesAsShown(unsigned char ucFileNum, int first, int last);
    // Rebuilds the entry of real line iLine of table iFile; false when the line has none.
    bool UpdateHLTableResult(bool bUniCode, int iFile, int iLine);
    // Prepares the text of a line record for intra-line comparing.
    bool GetStingForLCS(bool bUnicode, PVD_TMS_LINE_TABLE pItem, int iRealLineNum,
                        const mpIgnoreRulesBetween& ignoreBetween, stHLPreparedLine& out, bool bForHighLighting);

    // ---- whole-word highlighting ----
    static bool CreateWordHLArray(bool bUnicode, const wchar_t* pwcsStringData, const char* pcsStringData,
                                  int iStrDataLength, stWordHLArray& wordHLArray);
    // Marks the characters of every range and spreads the marks over whole words.
    static bool UpdateWordHLArrays(stWordHLArray& wordHLArrayL, stWordHLArray& wordHLArrayR, CHighlightResult& cRes);
    // Rewrites the ranges from the marked runs.
    static bool GetWordHLArrays(stWordHLArray& wordHLArrayL, stWordHLArray& wordHLArrayR, CHighlightResult& cRes);

private:
    // The large-file tables of a file in large-file mode, else null.
    CTextResultWrapperNew* LargeTables(unsigned char ucFileNum);
    // The ranges of one changed line pair into cRes; false when the pair gets no entry.
    bool HighlightPair(stHLPairWork& work, PVD_TMS_LINE_TABLE pItemL, PVD_TMS_LINE_TABLE pItemR, int iLineL,
                       int iLineR, bool bWholeWordPass, CHighlightResult& cRes);
    // The table that serves a pair's left table and its side (1 left) for a table number.
    int CreateHLMode() const;

    // The frame exists with its record and is not closing.
    bool Usable() const { return IsValidParent(true, true); }
    // The record of a line or filler row, with its type, or null.
    PVD_TMS_LINE_TABLE Record(unsigned char ucFileNum, int index, int in_original, unsigned char* pbtType,
                              int* pbLastLine);
    CTextResultWrapper* CurrentWrapper() const;
    // What a compare of these tables reads: the settings of the moment and the current tables.
    vd::stTextCompareRequest CompareRequest() const;

    int m_bLargeFile = 0;
    vd::CompareSettings* m_settings = nullptr;
    vd::TextSessionContext* m_pParentSession = nullptr; // null in a compare without a window
    int m_bTMInited = 0;
    int m_bNewInited = 0;
    std::unique_ptr<CText3ModeResultWrapper> m_pTextWrapper;
    bool m_bForceToRefill = false;
    int m_iCompareMode = VD_MODE_FOLDER;
    int m_bHLInited = 0;
    unsigned char m_ucGitBaseFileConvertToUTF8 = 1;
    unsigned char m_fL = 0;
    unsigned char m_fR = 1;
    korta_util::CVDHLData m_lstHL12;
    korta_util::CVDHLData m_lstHL23;
    int m_bIgnorePreviousHL12 = 0;
    int m_bIgnorePreviousHL23 = 0;
    std::unique_ptr<CTextResultWrapper> m_pTextWrapperLarge;
    std::unique_ptr<vd::TextCompareEngines> m_engines;
    bool m_bRefillAroundEdits = true;
    bool m_bRefilledAroundEdit = false;
};
