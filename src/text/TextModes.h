// CTextModes: the controller of one text compare session (two- and three-way): it owns the session's text
// data, compared files, results, merge models and undo store, loads files into the panes, runs the compare
// on a worker, lays the views out, keeps them scrolling in step and keeps the panes' current lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/compare/BlameRecords.h"
#include "foundation/compare/ViewMode.h"
#include "foundation/threads/CompareParams.h"
#include "model/LineHelpers.h"
#include "model/TextSessionContext.h"
#include "session/TextCompareTarget.h"
#include "themes/Font.h"
#include "text/EditUndoList.h"
#include "text/TextBottomLines.h"
#include "text/TextEditing.h"
#include "text/TextGitModes.h"
#include "text/TextMergeUndo.h"
#include "text/TextSaving.h"
#include "text/TextSessionFrame.h"

class CMainTextWrapper;
namespace vd {
class CNavigation;
class GitVersionSelectors;
}
class vdTextNavigationHost;
class CResult;
class ChangeInfoInterface;
class CTextFile;
class CMerge3Mode;
class CUndoRedo;
struct LineTableItem;
struct stGitSearchData;
struct stGitCheckBoxData;
struct stGitVersionsRequest;
class vdSessionDetails;
class vdxThread;

// Lines and panes to select again after a merge undo.
struct stMergeRestoreData {
    int iRealLineLeft = 0, iRealLineRight = 0, iFrameLeft = 0, iFrameRight = 0;
    bool bLeftActive = false, bNeedRestore = false;
};

// The vertical positions of the pane lists kept over a recompare; -1 not recorded.
struct stNeedScrollData {
    long long iVScrollPos1 = 0, iVScrollPos2 = 0, iVScrollPos3 = 0;
    bool bNeedScroll = false;
    bool bForbidScrollThirdGitFrame = false;
    bool bCompareAfterGitEditMerge = false;
};

struct stUpdateNavigateData {
    bool bNeedUpdate = false;
};

// Text-column widths in characters of panes 1-3 and of the two bottom line views; -1 unknown.
struct stTmsColumnsWidthInChars {
    int nWidth1 = -1, nWidth2 = -1, nWidth3 = -1, nWidthBT = -1, nWidthBB = -1;
};

// The selection to set up after a compare: mode 1 puts the cursor at the end of the file of side btFileNum.
struct stSelectionMode {
    unsigned char btSelectionMode = 0;
    unsigned char btFileNum = 0;
};


// Compare mode flags of Compare, reload and InitAll.
enum TextCompareFlags : int {
    kCompareFull = 1,
    kCompareMergedLines = 2,
    kCompareAfterMergeNoRange = 18,
    kCompareGitCheckBox = 64,
    kCompareGitRestored = 128,
    kComparePartialGitMask = 1984,
};

// Horizontal scroll step codes of OnHScroll (the window side maps the toolkit's events to them).
enum TextHScrollCode : unsigned {
    kHScrollLineUp = 0,
    kHScrollLineDown = 1,
    kHScrollPageUp = 2,
    kHScrollPageDown = 3,
    kHScrollCoupled = 5,  // a position already set: only the coupling runs
    kHScrollTop = 6,
    kHScrollBottom = 7,
    kHScrollEnd = 8,      // the coupling runs, the lists are not repainted
    kHScrollTenRight = 9,
    kHScrollTenLeft = 10,
    kHScrollThumbTrack = 11,
    kHScrollThumbRelease = 12,
};

class CTextModes : public vdTextCompareTarget {
    // The components work on the controller's files, results, undo store and panes.
    friend class CTextGitModes;
    friend class CTextSaving;
    friend class CTextMergeUndo;

public:
    CTextModes(vdTextSessionFrame* pParentSession, int bIs3ModeOnCreate);
    ~CTextModes() override;
    CTextModes(const CTextModes&) = delete;
    CTextModes& operator=(const CTextModes&) = delete;

    // ---- life cycle and set-up ----
    void InitVariables();
    int CreateControls(bool bNoGUI);
    void OnInitialUpdateTM(bool bLoad, bool bSetFocus, bool bReloadButtons, bool bOnStartup);
    void OnInitialUpdateLite(bool bCreateGitDocuments, bool bNoGUI);
    int InitialLoading(unsigned char FrameNum);

    // ---- queries ----
    int AllIsHere(int bResWrapper);
    int IsOneClosed(unsigned char btViewMode);
    bool IsValidParents() const;
    bool IsDocExists(unsigned char ucFrameNum) const;
    CResult* GetResult() const;
    unsigned long GetTextFileSize(unsigned char nFileNum);
    void ResetBPanes() { m_bPane1 = m_bPane2 = m_bPane3 = 0; }
    int EnterPress() { return 1; }
    bool Is3Way() const { return m_bIs3ModeOnCreate != 0; }
    CMainTextWrapper* GetMTW() const override { return m_pMTW.get(); }
    CResult* GetResult12() const override { return m_pResult12.get(); }
    CResult* GetResult23() const override { return m_pResult23.get(); }
    CTextFile* GetDocument(int pane) const override;
    CMerge3Mode* GetMerge3Mode(int viewMode) const;
    CUndoRedo* GetUndoRedo() const override { return m_pUndoRedo.get(); }

    // ---- the session's compare job ----
    void SetInputFile(int input, const std::wstring& path) override;
    void DropInputChanges(int input) override;
    void ExchangeResults(std::unique_ptr<CResult>& r12, std::unique_ptr<CResult>& r23) override;
    CTextFile* GetGitBaseDocument() const override { return m_pGitBaseDocument.get(); }
    void SetGitBaseFile(const std::wstring& path) override;
    // Replaces the base version of a Git conflict by a file of `pwcszPath`, opened with bOpen; false without a
    // path or a frame.
    bool CreateGitBaseDocument(const wchar_t* pwcszPath, bool bOpen);
    // The kind of Git session (conflict, version, diff, review) as the frame's record says now.
    void UpdateGitVarialbles();

    // ---- loading ----
    unsigned LoadFileText(unsigned char FrameNum, std::wstring* pwsFilePath, bool bOpened, bool bCombo, bool bReopen,
                          bool bCompare, bool bResetPage, bool bStartUp, bool bOnMSave, bool bDisableAutoCompare);
    int LoadFile_Lite(unsigned char FrameNum, const std::wstring& sFilePath, int bFTP);
    // The pane's open-file dialog, then the load of the chosen file: 0 when nothing was loaded.
    unsigned OnButtonOpen(unsigned char btn_num);
    vd::TextPaneFrameView* GetFileCombo(unsigned char btFrameNum);
    void SetWindowTextC(unsigned char btFrameNum, const std::wstring& text);
    void GetWindowTextC(unsigned char btFrameNum, std::wstring& rString);
    int InsertStringC(unsigned char btFrameNum, int nIndex, const std::wstring& text);
    // The path of history entry nIndex of a pane's path box (rString stays as it was without a box); the
    // selected entry, and selecting one: -1 without a box.
    void GetLBTextC(unsigned char btFrameNum, int nIndex, std::wstring& rString);
    int GetCurSelC(unsigned char btFrameNum);
    int SetCurSelC(unsigned char btFrameNum, int nSelect);
    int SetEditSelC(unsigned char btFrameNum, int nStartChar, int nEndChar);
    void ResetContentC(unsigned char btFrameNum);
    void SetComboFocus(int iFrame);
    void LoadCBFilePath();
    // Shows the code page of a pane's file on its code-page button.
    void SetCodeIcon(int pane);

    // ---- compare and the views after it ----
    void Compare(int bJustReFill, int bEncodingChanged, int bTMSNoCompareOnLoad, int iCompareMode, long lFrom, long lTo,
                 unsigned char ucFileToUpdate, unsigned uiResNumToUpdateFrom, bool bAddGitLines, bool bUpdateGitFileA,
                 bool bSetSetNeedScrollData);
    // The next compare reads its inputs again and builds the intra-line marks anew.
    void ResetResultOutput();
    // The usual full compare.
    void CompareAll() { Compare(0, 0, 0, kCompareFull, -1, -1, 255, 0, false, false, true); }
    void reload(int bCompare, int bUpdateControls, int iCompareMode, long lFrom, long lTo, unsigned char ucFileToUpdate);
    void InitAll(bool bFromThread, bool bNoCompareOnLoad, stSelectionMode* pSelectionMode, bool bInitOnly,
                 int iCompareMode, bool bOutputMode, bool bGitMergeUpdate, bool bUpdateControlsFromThread);
    void InitAllLite();
    unsigned char init_Lite();
    void CountBlocks3Mode(int iNoCompareOnLoad);
    int CountBlocks3Mode_Lite(CResult* pResult);
    void Calculate_m_bSame12_etc();
    void Calculate_m_bSame23_etc();
    // The statistics line of the last compare, handed out once.
    std::wstring GetStatusStatistics();
    // The outcome bits the status bar shows: 1 and 2 a file of pair 1-2 or 2-3 failed to open, 16 and 32 the
    // pair had nothing to compare, else 4 and 8 the pair compared equal (pair 2-3 only in three-way sessions).
    unsigned char GetStatusBarSet() const;
    // A compare that ended without a result: the status bar keeps nothing of the one before. Both pairs have
    // nothing compared, and a pair reads as not opened when one of its inputs (bits 1, 2 and 4 for inputs 1 to
    // 3) could not be loaded; the counts go.
    void ForgetShownOutcome(unsigned char unloadedInputs);
    // Creates the results and the text data's tables for a compare (the compare worker's first step).
    int PrepareCompareData(bool bLargeFile);

    // ---- layout ----
    int GetLinesCountForShows(int& nLine1, int& nLine2, int& nLine3, int bJustFromFile, int* piCount2_23);
    void SetControlsItemCount(int nLine1, int nLine2, int nLine3);
    // The line-detail rows hold a row each while they are shown and the panes they follow have lines.
    void SetBottomItemCounts(int nLine1, int nLine2, int nLine3);
    void UpdateLinesBlock(int bCallFromThread, int bUpdateControls, int bSetColumnWidth, bool bCompareAfterGitEditMerge);
    void OnShowAll() { ChangeShowFilter(0); }
    void OnShowDiff() { ChangeShowFilter(1); }
    void OnShowMatch() { ChangeShowFilter(2); }
    int GetVirtLineByRealOnShow(unsigned char btFile, unsigned char btFrame, int nLine, unsigned nPrevShow);
    void ResetLinesOnShow(unsigned nPrevShow);
    int GetTextModeLineByControlItem(unsigned char btFile, int nItem, int nWrappedFile, int bTestPrinter);
    void SetColumnWidthForAll();
    void CalcColsWidthInChars(int bJustForBottom);
    void ResetColsWidthInChars() { m_stColsWidthInChars = stTmsColumnsWidthInChars(); }
    const stTmsColumnsWidthInChars& ColsWidthInChars() const { return m_stColsWidthInChars; }
    void OnViewShowAdditionalFrames();
    void OnFontChanged(bool bApplyToViews);
    int GetDiffMapWidth(int nFrame);
    void UpdateControls(int bShowList_Left, int bShowList_Right, int bAddOnly, int bHideBottom, bool bResetCount);
    void UpdateListControls(int bErase);
    void UpdateBottomListControls(int bErase);
    void UpdateMaps(int bErase);
    void InvalidateControls();

    // ---- scrolling ----
    void OnSync(int bCenter, int iForceSyncToLine);
    void OnHScroll(unsigned nSBCode, unsigned nPos, vd::TextScrollBarView* pScrollBar, int bFromThis, bool bUseThumbPos);
    void EnsureVisibleCursor(unsigned char btFileNum, int nLinePos, int nCursorPos, bool bScrollLine);
    vd::TextScrollBarView* get_scroll3Mode(unsigned char n);
    void GetScrollOffset(unsigned char btFileNum, int& nOffsetInChars, int& nOffsetInPixels, int bJustControlScrollPos,
                         int* pAddedTabSpaces, void* pnUTF8Offset);
    void ResetScrollBars();
    void SetNeedScrollData(bool bResetData, bool bCompareAfterGitEditMerge);
    bool GetNeedScrollData();
    void SetIgnoreNeedScrollData(bool bSet, bool bResetData);
    bool GetIgnoreNeedScrollData() const { return m_bIgnoreSetScrollData; }
    void UpdateRelPanes(int bErase);

    // ---- current lines, bottom line views and maps ----
    // The panes' current lines, the bottom line views, the maps' page frames and the views following a
    // moved pane (CTextBottomLines); it reads and sets the current-line fields below.
    friend class CTextBottomLines;
    CTextBottomLines& BottomLines() const { return *m_pBottomLines; }

    // ---- active pane, pair and lines ----
    // ---- active pane, pair and flipping (TextModesPairs.cpp) ----
    // Makes pane nFrame active with its pair, when it holds a file: bList from a click in a list, bMaps from
    // a map, bResetShows brings the pair's current line into view; iOldViewModeOnClick (> 0) is the pair
    // before the click that started the switch. A change of pair turns the relation panes over and
    // counts the new pair's blocks.
    void SwitchPanes(int nFrame, int bList = 0, int nActiveLineBefore = 0, int bMaps = 0, int bResetShows = 0,
                     bool bRestoreSelection = false, int iOldViewModeOnClick = 0);
    // The switch-panes command: the other pane of the active pair (iMode the session's compare mode).
    void ChangeActivePane(int iMode);
    // Exchanges the files of two panes (1-2, 2-3 or 1-3) with all that describes them, after the save
    // questions, and compares again: 1 when done, 0 when refused.
    int FlipFrames(int nLeftFrame, int nRightFrame);
    // A flip keeps the focus: the active pane, its pair and the real line of its active line are remembered,
    // and once the result of the compare after the flip is shown, the same pane shows that line number again.
    void RememberFlipFocus();
    void RestoreFlipFocus();
    // Each pane keeps the last selection made in it (a find, a go-to, a changed-character mark), and gets it
    // back when the switch-panes command makes it active again (TextModesPairs.cpp).
    void SetRestoreSelection();
    void RestoreSelection(int iTo);
    // Turns the relation panes over to the active pair after a pane was loaded or closed.
    void SwitchOnLoadClose();
    bool m_bFlipSetFocus = false;
    int m_nFlipRealLine = -1, m_nFlipFrame = -1, m_nFlipViewMode = -1;
    // The maximise command of a pane: enabled for an existing pane, checked while it is maximised.
    void GetMaximizeUpdateState(unsigned char btFrameNum, int& bEnabled, int& bChecked);
    void SetActiveLine(int nLine, int nViewMode);
    int GetSelectedLine(int pane);

    // ---- difference navigation ----
    void OnGoNext(bool bConflict, bool bDelayed, bool bAfterMerge);
    void OnGoPrev(bool bConflict);
    void SetNavigator(int nCompareMode, int nViewMode);
    vd::CNavigation* GetNavigator() const { return m_pNavigator.get(); }
    void OnUpdateGoNP(bool bFromInit);
    void SetGoNextGoPrev(int nView, int nFrame, int nLine, bool bFromInit, bool bThirdGitFrame);
    void SetGoNextGoPrevConflict(int nView, int nFrame, int nLine, bool bFromInit, bool bThirdGitFrame);
    void TryToSetGoNextPrev(int iViewNum, int iFrameNum, int iFileNum, int iActiveLine, bool bFromInit);
    bool TestNextPrevDIFF(unsigned char btFileNum, unsigned char btTestNext, int nLineNum);
    bool GetNextPrevEnabledDIFF(unsigned char btNext) const;
    void ResetTxtNavigationVars();
    void OnCenterDiff();
    bool GetBottomDiff(unsigned char btFrame, int& nBottomDiff) const;
    void TestDiff(unsigned char btFileNum, int iRealLine, int nResultNum, int& nDiffL, int& nDiffR);
    void SetUpdateNavigateData(bool bResetData) { m_stUpdateNavigate.bNeedUpdate = !bResetData; }
    bool GetUpdateNavigateData(bool bResetData);

    // ---- changed characters (TextModesDiffChars.cpp) ----
    // Marks the next (previous) run of changed characters of the active pane as its selection: first in
    // the current row, then in the following (preceding) changed lines. True when a run was marked; at the
    // end of the file the user is told and the selection stays.
    bool SetNextMarkDifferenceChars();
    bool SetPrevMarkDifferenceChars();

    // ---- find and go to (TextModesFind.cpp) ----
    // Finds `text` in the active pane from its selected row on (after the selection down, before it up) and
    // selects it: 1 when found, 0 otherwise. There is no wrap-around.
    int FindNext(const std::wstring& text, int i_case, int whole_word, int down);
    // Puts the cursor of the active pane on real line nLine (at most the last) and 1-based column nCol, and
    // with bEnableScrolling shows and selects its row in every pane. 1, or 0 without session.
    int SetPosLineCol(unsigned nLine, int nCol, int bEnableScrolling, int iVirtualLine);
    // The real line of the active row of a pane (iFrameNum -1: the active pane) for its bookmarks; 0 none.
    int GetBookmarkRealLine(int iViewMode, int iFrameNum);
    // Makes the pane holding the bookmark's file active and shows its line there (TextModesBookmarks.cpp):
    // kBookmarkShown, kBookmarkNoPane when no pane holds that file in that place, kBookmarkHidden when the lines
    // shown leave the line out.
    enum { kBookmarkHidden = -1, kBookmarkNoPane = 0, kBookmarkShown = 1 };
    int ShowBookmark(const std::wstring& filename, long line, int nPaneNum, int nViewMode);
    // The tool tip of row nItem (1-based) of the pane of side index ucFileNum (TextModesToolTip.cpp).
    std::wstring GetToolTiptext(int nItem, unsigned char ucFileNum);

    // ---- merging blocks and lines ----
    bool GetUpdateMergeEnabled(bool bLeftToRight);
    // The current pair's merge in that direction would write the pane a read-only merge protects.
    bool MergeTargetReadOnly(bool bLeftToRight) const;
    // The row (0-based) a merge takes its block from: the active line, or the selected one where the
    // navigation left none (after the last block); -1 for neither.
    int MergeRow();
    // The enabling answers of the merge commands; each keeps its answer for the current pair.
    bool UpdateMergeLeftToRight();
    bool UpdateMergeRightToLeft();
    bool UpdateMergeLeftToRightBefore();
    bool UpdateMergeLeftToRightAfter();
    bool UpdateMergeRightToLeftBefore();
    bool UpdateMergeRightToLeftAfter();
    int IsPairDifferent(int bLineMergeMode, unsigned char btFileA, unsigned char btFileB, unsigned char btFrameA,
                        unsigned char btFrameB, int nLineA, int nLineB, int bFileNameASet, int bFileNameBSet,
                        int bLeftToRight);
    void MergeLeftToRight(int merge_mode, int bFromEdit, const std::string& sFromEdit,
                          unsigned nInsertedLinesCount, int bAll, int bExternLines);
    void MergeRightToLeft(int merge_mode, int bFromEdit, const std::string& sFromEdit,
                          unsigned nInsertedLinesCount, int bAll, int bExternLines);
    // The whole source file of the current pair replaces its target (left to right: the pair's first file into
    // its second), after the merge confirmation, as one undo step; false when nothing was taken.
    bool AcceptAll(bool bLeftToRight);
    void MergeLeftToRight_LineMode(int merge_mode) { MergeLineMode(true, merge_mode); }
    void MergeRightToLeft_LineMode(int merge_mode) { MergeLineMode(false, merge_mode); }
    int FillLineMergeList(int bLeftToRight, CMerge3Mode* pMerge3Mode, unsigned char btMergeType);
    int GetLineNumMergeFrom(int nControlsLine, unsigned char btFileNum, unsigned char btWrappedFile, int& nLineNumber);
    int GetLineNumMergeInto(bool& bFakedDst, int nControlsLine, unsigned char btFileNum, unsigned char btWrappedFile,
                            int& nLineNumber);
    // ---- editing support, in-place editing, edits written straight into the line tables ----
    // Delete, paste enabling, manual alignment, highlighting mode, edited lines and their undo (CTextEditing).
    friend class CTextEditing;
    CTextEditing& Editing() const { return *m_pEditing; }

    // The Git sessions' members: loading, versions, review, conflict blocks, blame (CTextGitModes).
    CTextGitModes& Git() const { return *m_pGit; }
    // The conflict part of the statistics line of a Git session (CTextGitModes).
    std::wstring GetGitConflictsSummary() const override;
    // Saving, the save questions, closing files and reading them again (CTextSaving).
    CTextSaving& Saving() const { return *m_pSaving; }
    // The merge undo: its records, counters and commands (CTextMergeUndo).
    CTextMergeUndo& MergeUndo() const { return *m_pMergeUndo; }

    // ---- fields (names as the views and frame handlers use them) ----
    kortaThemes::Font lastFont_;
    int m_bEnableBottoms = 0;
    int m_nSelected3 = -1, m_nSelected2 = -1, m_nSelected1 = -1;
    long RelationPane12_Width = 0, RelationPane23_Width = 0;
    long RelationPane12_Height = 0, RelationPane23_Height = 0;
    int m_nCurrentCode = 0;
    int m_nActiveLine23 = -1, m_nActiveLine12 = -1;
    int m_nActiveLine1_12 = -1, m_nActiveLine2_12 = -1, m_nActiveLine2_23 = -1, m_nActiveLine3_23 = -1;
    int m_bInitialUpdateProcess = 0;
    int m_bResetBottomLines = 1;
    int m_bSetBottomOnNavigation = 0;
    int m_nBottomDiff1 = 0, m_nBottomDiff2 = 0, m_nBottomDiff3 = 0;
    int m_nBottomLine1 = 1, m_nBottomLine2 = 1, m_nBottomLine3 = 1;
    int m_iBottomAnyLine1 = 0, m_iBottomAnyLine2 = 0, m_iBottomAnyLine3 = 0;
    int m_bIs3ModeOnCreate = 0;
    int m_bIsGitModeOnCreate = 0;   // a Git conflict session
    int m_bVersionModeOnCreate = 0; // a Git session comparing two versions of a file
    int m_bDiffModeOnCreate = 0;    // a Git diff session, a review session too
    // 0 while a session made for given versions waits for its first answer, which it loads itself; else -1.
    int m_iGitDiffLoadingFilesCounter = -1;
    int m_bReviewModeOnCreate = 0;
    // A side of a Git block was taken into the merged text or out of it since the merged text was saved.
    bool m_bGitResultChanged = false;
    int m_bConvertorEnabled = 1;
    bool m_bSame12 = true, m_bSame23 = true;
    int m_LineCnt1 = 0, m_LineCnt2 = 0, m_LineCnt3 = 0;
    bool m_bCompareNothing12 = true, m_bCompareNothing23 = true;
    bool m_bCannotOpen12 = false, m_bCannotOpen23 = false;
    int m_bSaveAndValidate = 0;
    int m_bEditUndo1 = 0, m_bEditUndo2 = 0;
    int m_bFirstLoaded = 0, m_bSecondLoaded = 0, m_bThirdLoaded = 0;
    int m_bShowList_Left = 0, m_bShowList_Right = 0;
    unsigned SCROLL_H = 0;
    int m_bThird = 0, m_bSecond = 0, m_bFirst = 0;
    unsigned char m_btFileToRestore = 0;
    int m_nLineToRestore = -1;
    int m_bClick23 = 0, m_bClick12 = 0;
    int m_nViewMode = VD_VIEW_PAIR12;
    int m_nActiveView = 1;
    // The pane that was active before the active one (0 none yet): with it a three-way flip knows its pair.
    int m_nPrevSelectedTextFrame = 0;
    int m_bJustReFill = 0;
    int m_nLR_Undo23 = 0, m_nRL_Undo23 = 0, m_nLR_Undo12 = 0, m_nRL_Undo12 = 0;
    int m_nLR_Undo = 0, m_nRL_Undo = 0;
    int m_bPane1 = 0, m_bPane2 = 0, m_bPane3 = 0;
    int m_iNoCompareOnLoad = -1;
    int m_bInited = 0;
    int m_nPrevLeft = 0;
    int m_nRestoreOnRelModeChange = -1;
    bool m_bForbidSwitchFrames = false;
    // The active pair changed during the switch under way: its statistics and highlighting are still to follow.
    int m_bNeedToBeUpdated = 0;
    unsigned char m_btFileToRestoreOnRelModeChange = 0;
    stMergeRestoreData m_stMergeRestoreData;
    stNeedScrollData m_stNeedScroll;
    stUpdateNavigateData m_stUpdateNavigate;
    korta_util::CWordSelection m_stRestoreSel1, m_stRestoreSel2, m_stRestoreSel3;
    // Merge commands enabled for the current block of each pair, as the navigator carries them.
    bool m_bMergeLeftToRight12_Enabled = false, m_bMergeLeftToRight23_Enabled = false;
    bool m_bMergeRightToLeft12_Enabled = false, m_bMergeRightToLeft23_Enabled = false;
    bool m_bMergeLeftToRightBefore12_Enabled = false, m_bMergeLeftToRightBefore23_Enabled = false;
    bool m_bMergeLeftToRightAfter12_Enabled = false, m_bMergeLeftToRightAfter23_Enabled = false;
    bool m_bMergeRightToLeftBefore12_Enabled = false, m_bMergeRightToLeftBefore23_Enabled = false;
    bool m_bMergeRightToLeftAfter12_Enabled = false, m_bMergeRightToLeftAfter23_Enabled = false;
    // No further difference after / before the current line, per pair (true: none).
    bool m_bClickAfterLast12 = false, m_bClickBeforeFirst12 = false;
    bool m_bClickAfterLast23 = false, m_bClickBeforeFirst23 = false;
    bool m_bClickAfterLastConflict12 = false, m_bClickBeforeFirstConflict12 = false;
    // No further changed characters after / before the cursor, per pane and pair (true: none).
    bool m_bClickBeforeFirstDIFF1_12 = false, m_bClickAfterLastDIFF1_12 = false;
    bool m_bClickBeforeFirstDIFF2_12 = false, m_bClickAfterLastDIFF2_12 = false;
    bool m_bClickBeforeFirstDIFF2_23 = false, m_bClickAfterLastDIFF2_23 = false;
    bool m_bClickBeforeFirstDIFF3_23 = false, m_bClickAfterLastDIFF3_23 = false;

protected:
    enum { kWorkerRunning = 0, kWorkerNotCreated = 1, kWorkerNotRun = 2 };
    // Creates and runs a worker thread: which step failed, or kWorkerRunning.
    virtual int StartWorker(vdxThread& thread);

private:
    vdSessionDetails* Details() const;
    vd::stTextFrameState* State() const;
    vd::TextListView* List(vd::TextList which) const;
    vd::TextListView* PaneList(int pane) const;
    bool ThreeWayOrGit() const;
    bool IsGit() const;
    bool FileSet(int slot) const;
    int ShowFilter() const;
    bool RelationLines() const;
    // In relation-lines mode, the block of the pair of table `file` that row `row` (1-based) of that table
    // stands for; null when the row is in none.
    const ChangeInfoInterface* RelatedBlockAtRow(unsigned char file, int row) const;
    // Rows (1-based) a merge of an aligned block takes: from-to in the pair's first table, begin-end in its second.
    struct stAlignedRun {
        int from = 0, to = 0, begin = 0, end = 0;
    };
    // In aligned mode, the runs of difference rows around row `row` (1-based) of table `file` in each table of its
    // pair; false when that row is no difference or the runs hold only placeholders (the other pair's, or an
    // ignored line's), where a merge writes nothing.
    bool AlignedRunAtRow(unsigned char file, int row, stAlignedRun& run) const;
    bool WrapLongLines() const;
    // The side index a pane's file has in the active pair (pane 2: 1 in pair 1-2, 2 in pair 2-3).
    unsigned char SideOfPane(int pane) const;
    std::unique_ptr<CTextFile>& FileOfPane(int pane);
    // Closes the handles of the compared files; the file objects stay.
    void CloseFileHandles();
    // Brings the active pair's current line, or the middle pane's page, into view in its panes.
    void BringPairInView(bool bFromMap);
    // The pair changed: its block statistics are counted and, when only the active pair is marked, the panes
    // are repainted.
    void PairStatisticsFollow();
    // The pair changed from pairBefore: the host relabels the merge commands for the pair now active.
    void MergeLabelsFollowPair(int pairBefore);
    // Names typed into the path boxes and not yet accepted become the panes' names.
    void FlipTypeNames();
    // Exchanges what describes the inputs of two panes and leaves both closed; nDir 1, 3 or 2 for the
    // pairs 1-2, 1-3 and 2-3, unchanged for any other.
    void FlipNames(unsigned char btLeft, unsigned char btRight, unsigned char& nDir);
    // The active pane keeps the focus with nothing selected.
    void DeselectActivePane();
    // Opens a pane's file with the session's large-file flag; the other files follow into large-file mode.
    int OpenWithLargeFlag(int pane, int& largeFlag);
    void ClearWrapperSides(int pane, bool bOnMSave);
    void AfterPaneChange(int pane, bool bCompare);
    void ResetAlignedAndActiveLines();
    void StartBlameWorker();
    void ChangeShowFilter(int filter);
    void CalculateSame(bool bPair12);
    void ShowAlignedLines();
    void SelectAtEnd(const stSelectionMode& mode);
    void SetMerge3Mode();
    // The shared body of the two block-merge directions. An edit spanning lines gives `pEditLines`: they replace
    // `nEditRows` rows from the edited row on.
    void MergeBlock(bool bLeftToRight, int merge_mode, int bFromEdit, const std::string& sFromEdit,
                    unsigned nInsertedLinesCount, int bExternLines, int nEditRows = 1,
                    const std::vector<std::string>* pEditLines = nullptr);
    void MergeLineMode(bool bLeftToRight, int merge_mode);
    // After a written merge: counters, engine flags, the frame's navigation marks and the recompare.
    void AfterMerge(bool bLeftToRight, std::size_t recordsBefore, bool bLineMode);
    void SyncThirdPane(int bCenter, int nPane2Line);
    // Selects `row` in a pane (and in the aligned others), centred unless told not to, records it as the
    // pair's active row and the pane's current line, and brings the panes in step.
    void ShowRowInPane(int pane, int row, bool bCentre = true);
    // With long lines wrapped: the row of `line` in `pane` that shows character `chars` of its UTF-8 text, found
    // from `row`, one of the line's rows; `row` itself when the rows are not wrapped.
    int WrappedRowOfChar(int pane, int row, int line, int chars);
    // With long lines wrapped: the 0-based line that list row `row` of `pane` shows under the current show
    // filter, and that row's block when asked; -1 when the row shows none.
    int WrappedLineOfRow(int pane, int row, vd::stWrappedBlock* pBlock);
    // Selects `row` alone in a pane and, while the panes stay aligned (no relation lines), in the others.
    void SelectRowInPanes(int pane, int row);
    // The walk of the changed-character commands, the marking of the run found, and the horizontal scroll
    // that brings a run of a pane into sight (TextModesDiffChars.cpp).
    bool MarkDifferenceChars(bool bNext);
    void MarkCharRun(int pane, unsigned char file, int row, int start, int end);
    void ShowColumnsOfPane(int pane, int start, int end);

    std::unique_ptr<CMainTextWrapper> m_pMTW;
    stTmsColumnsWidthInChars m_stColsWidthInChars;
    std::unique_ptr<CResult> m_pResult12, m_pResult23;
    CGitBlameWrapper m_gitBlames[2]; // blame data of pane 1 and pane 2 of a Git session
    std::unique_ptr<CTextFile> m_pF1, m_pF2, m_pF3, m_pGitBaseDocument;
    bool m_bGitBaseRead = false; // the base document was opened and read by the compare's set-up
    std::unique_ptr<CMerge3Mode> m_pMerge3Mode12, m_pMerge3Mode23;
    std::unique_ptr<CUndoRedo> m_pUndoRedo;
    std::unique_ptr<CTextGitModes> m_pGit;
    std::unique_ptr<CTextSaving> m_pSaving;
    std::unique_ptr<CTextMergeUndo> m_pMergeUndo;
    CEditUndoList m_editUndo; // edit steps, taken back before merges
    CEditUndoList m_editRedo; // edit steps undone, until the next edit
    std::unique_ptr<CTextEditing> m_pEditing = std::make_unique<CTextEditing>(*this);
    std::unique_ptr<CTextBottomLines> m_pBottomLines = std::make_unique<CTextBottomLines>(*this);
    std::unique_ptr<vdTextNavigationHost> m_pNavigationHost;
    std::unique_ptr<vd::CNavigation> m_pNavigator;
    vdTextSessionFrame* m_pParentSession = nullptr;
    bool m_bIgnoreSetScrollData = false;
    std::wstring m_sStatusStatistics;
    // Set while a coupled horizontal step runs, so that it does not pass itself on again.
    bool m_bCoupledHScroll = false;
};
