// CTableMode: the table controller's data as the compare job sees it: the two sides' files, the row and column
// lists, the tables behind them and the sheets of spreadsheet inputs. The grid windows build on it.
#pragma once

#include <array>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/StringList.h"
#include "model/CellCoord.h"
#include "table/NonTxtConverter.h"
#include "table/TableSelection.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"

class CResult;
class CTextFile;
class CTableMerge;
class CUndoRedo;
class vdTableReviewFrame;
namespace vd {
class TableRemoteSides;
}
struct stGitSearchData;
struct stTableIgnoreOptions;

// What the last compare's lists hold: blocks of kinds a, c and d, and the rows and columns of each side in them.
struct stTableBlockCounts {
    int rowBlocks = 0;
    int columnBlocks = 0;
    long long rows1 = 0, rows2 = 0;
    long long columns1 = 0, columns2 = 0;
};

namespace vd {
class SessionContext;
}

// The rows a user aligned by hand: real rows (from 1) of side 1 (left) and side 2 (central), -1 for none; the
// third is never set by a table. The session frame keeps them; the compare reads them.
struct stTableAlignAnchors {
    int left = -1, central = -1, right = -1;
};

class CTableMode {
public:
    explicit CTableMode(vd::SessionContext* pFrame);
    virtual ~CTableMode();
    CTableMode(const CTableMode&) = delete;
    CTableMode& operator=(const CTableMode&) = delete;

    // Whether the session's table views exist; a controller without windows has none.
    virtual bool AllIsHere(int /*iTest*/) const { return false; }
    // Shows input n's code page in its pane; nothing without windows.
    virtual void SetCodeIcon(int /*n*/) {}

    // Points side 1 or 2 at a file (a fresh file object, so a new compare reads it anew); an empty path leaves
    // the side without a file.
    void SetInputFile(int side, const std::wstring& path);
    // Gives side 1 or 2 an empty file and no rows, so that the other side's table shows against it.
    void SetEmptySide(int side);
    // Takes the sheet names of spreadsheet input n from its converted sheets.
    void LoadSheets(int n, const XlsSheetMap& sheets);
    // Points input n at the text of its selected sheet (the active one, else the first); false without sheets.
    bool LoadSheet(int n, bool bReload);
    const CStringListW& GetSheetNames(int n) const { return n == 2 ? m_vwsSheetNames2 : m_vwsSheetNames1; }
    const std::wstring& GetSelectedSheet(int n) const { return n == 2 ? m_sSelectedSheet2 : m_sSelectedSheet1; }
    // Makes a sheet of input n the one its side shows from the next compare on; false for a name it lacks.
    bool SelectSheet(int n, const std::wstring& name);
    // Side 1 or 2, a sheet just saved as a text file, is that file from now on: its sheets are forgotten.
    void TakeSavedSheetFile(int side, const std::wstring& path);

    // Loads side 1 or 2 from a delimited text (separator 0: found from the text; bit 0 of the first-row mode:
    // a header row): 0, or the load's code. A new side starts the merge undo afresh.
    int LoadTable(int side, const std::wstring& path, wchar_t delimiter = 0, int firstRowMode = 0);
    // LoadTable of both sides at once (their files read side by side): each side's code.
    std::array<int, 2> LoadTables(const std::array<std::wstring, 2>& paths, const std::array<wchar_t, 2>& delimiters,
                                  const std::array<int, 2>& firstRowModes);
    // Side 1 or 2 was read anew (by LoadTable or by the session's compare job) with these settings, which a
    // later read of the same file uses again; the merge undo starts afresh.
    void SideRead(int side, bool bLoaded, wchar_t delimiter, int firstRowMode);
    // Compares the loaded sides into new row and column lists, builds the aligned views and the changed cells,
    // and counts the blocks; false when a side is missing or the compare failed (error in *pError).
    bool Compare(const stTableIgnoreOptions* pIgnore = nullptr, int* pError = nullptr);
    // Counts the blocks of both lists and builds the statistics text.
    void CountBlocks3Mode(bool bNoCompareOnLoad);
    // Equal, nothing to compare, a side unreadable: from the row list and the sides.
    void Calculate_m_bSame12_etc();
    const stTableBlockCounts& GetBlockCounts() const { return m_counts; }
    // The merge engine and its undo store, made on first use.
    CTableMerge& GetMerge();
    CUndoRedo& GetUndoRedo();
    // Takes back the newest merge step (every record of its block) and compares again; false without one.
    bool UndoMerge();
    // Writes side 1 or 2 to a file in its own encoding.
    bool SaveTable(int side, const std::wstring& path, std::wstring* pError = nullptr);


    // Changes made in the tables (TableModeEdits.cpp), writing a side and the questions before changes are lost
    // (TableModeSave.cpp), closing a side (TableModeClose.cpp).
    // The side's file as the session names it; empty without one.
    const std::wstring& GetFileName(int side) const { return side == 2 ? m_sFileName2 : m_sFileName1; }
    // Puts a text into a cell of side 1 or 2 (real row and column) as one step of the merge undo.
    bool EditCell(int side, int realRow, int realColumn, const std::string& text);
    // Pastes texts into the cells of a row of side 1 or 2 from a real column on, as one step.
    bool PasteCells(int side, int realRow, int realColumn, const std::vector<std::string>& cells);
    // Merges cells (real row and column, the same on both sides) from the other side into side 1 or 2, one step.
    bool MergeCellsInto(int side, const std::vector<CELLCOORD>& cells);
    // Bit 1: side 1 has in-place edits that are neither saved nor undone; bit 2: side 2.
    unsigned char GetUndoFrames() const;
    // Forgets the in-place edits of wrapper side 0 or 1 (its file was saved or dropped).
    void RemoveFileFromUndo(int wrapperSide);
    bool TestUndoEnable() const { return m_bEditUndo; }
    // The undo command (TableModeUndo.cpp): takes back the newest step and compares again; false without one.
    bool EditMergeUndoRedo();
    // Asks, then drops every change and reads both sides from their files again; false when nothing was done.
    bool ToOriginal();
    // Empties the merge undo: a side was loaded, closed or swapped.
    void InitUndoRedo();
    // The side the newest undo record changes (0 side 1, 1 side 2), 7 without one.
    int GetUndoRedoFrame() const;
    // The read-only check before `path` is written: 1 skip it (*pbNo 1 when the user declined), 0 write it.
    int SkipReadOnly3Mode(const std::wstring& path, int* pbNo);
    // Writes side 1 or 2 under sNewName (sFileName, the side's current name, becomes it); a failed write sets
    // iMsgBoxRet and *pnResult to 16, shows the error and keeps every merge. bResetMerging: a written side
    // forgets its merges and edits.
    bool SaveFileAs(std::wstring& sFileName, const std::wstring& sNewName, unsigned char btFrameNum, int& iMsgBoxRet,
                    int* pnResult, bool bResetMerging);
    // Saves side 1 or 2 as the save command and the save questions do: under target, or a server's file into its
    // local copy, which then goes back to the server. The side forgets its merges and edits only when all of it
    // was done; false (iMsgBoxRet and *pnResult 16) when a write or the upload failed, the user told why.
    bool SaveSideAs(unsigned char btFrameNum, const std::wstring& target, int& iMsgBoxRet, int* pnResult);
    // The local copy side 1 or 2 is read through when it is a server's file; empty otherwise.
    std::wstring RemoteCopy(int side) const;
    // Asks whether the changes of side 1 or 2 are to be saved (Cancel offered with bExit) and acts on the
    // answer, left in *nResult (8 when nothing was asked); true when it asked. With bHoldNo a No leaves the
    // side's changes in place for the caller to drop (DropUnsavedChanges) once no other side is cancelled.
    bool SaveMerging(unsigned char btFrameNum, bool bExit, int* nResult, bool bEditOnly, bool bEditToFile,
                     bool bHoldNo = false);
    // Forgets what side 1 or 2 changed and did not save: its merge count and edit blocks.
    void DropUnsavedChanges(unsigned char btFrameNum);
    // Before the session goes: asks about each changed side among `sides` (bit 1 side 1, bit 2 side 2); false
    // when the user cancelled or a save failed. At the program's exit (bOnAppClosing) a side answered No keeps
    // its changes: another session's Cancel may still keep the program open.
    bool TryToSaveTables(bool bTestAbsent, unsigned char sides = 3, bool bOnAppClosing = false);
    // The server's files among the sides with merges or edits not saved: bit 1 side 1, 2 side 2.
    int NeedToSaveFTPMergedFiles() const;
    // Enabled states: save merged changes, save result, print (1 side 1, 2 side 2, 4 both).
    int OnUpdateMSave() const;
    int OnUpdateSavers() const;
    int OnUpdatePrintPreview(int nType) const;
    // Side 1 or 2 is named and its table holds rows.
    bool SideHasRows(int side) const;
    // Closes side 1 or 2: 0 nothing done, 16 the save question was cancelled, 8 answered No while the session
    // closes, 1 closed.
    int CloseTable(unsigned char bFileNum, bool bSave, bool bCompare, bool bDir, bool bExit, bool bResetNames);
    // Closes both sides, each after its save question; false when one was cancelled (that side and the ones
    // after it stay). bFullClear also drops the files and the compare's tables; bChangeModes keeps the names for
    // the session's next mode and compares nothing; without it the emptied sides are compared again.
    // bHideControls, bResetNames and bClearFlags are the window side's.
    bool CloseTables(bool bFullClear, bool bChangeModes, bool bHideControls, bool bResetNames, bool bClearFlags);
    // Whether a compare runs for this controller now; the window side knows.
    virtual bool IsCompareRunning() const { return false; }
    // The save dialog for side 1 or 2, starting at `name`: true with the chosen path. The window side sets it;
    // without it no name is chosen.
    std::function<bool(int side, std::wstring& name)> m_chooseSaveNameHook;
    // Whether a side's working file is not the user's own (a converted document's text, in the session's
    // temporary folder that goes with the session); `shown` takes the name its save question names. The window
    // side sets it; without it every side's file counts as its own.
    std::function<bool(int side, std::wstring& shown)> m_workingCopyHook;
    // Tells the window side that a save question wrote a side, read from `previous`, to `written`, so that the
    // session goes on with that file as after the save commands.
    std::function<void(int side, const std::wstring& previous, const std::wstring& written)> m_sideSavedHook;
    // The name a Yes to the save question writes to, in `output` (the side's file on entry): asked for merged
    // changes (bAsk) and for a side without a file of its own to take them (none, a sheet of a workbook, a
    // converted document's text, a copy taken out of an archive that nothing packs back, the user told why);
    // false when none was chosen. Without a dialog a side's own file is kept, and a working copy not written.
    bool NameForSave(int side, bool bAsk, std::wstring& output);
    // Whether m_workingCopyHook says the side's file is not its own.
    bool IsWorkingCopy(int side) const;


    // Merges of rows, columns and cells from what is selected or active in the grids (TableModeMerges.cpp),
    // their lists (TableModeMergeLists.cpp) and when they are offered (TableModeMergeEnabling.cpp). Merge modes:
    // 0 replace, 1 before, 2 after, 3 delete.
    stTableSelection m_selection;
    stTableMergeState m_mergeState;
    void MergeRowLeftToRight(int merge_mode, bool bFromEdit = false, const std::string& sFromEdit = std::string());
    void MergeRowRightToLeft(int merge_mode, bool bFromEdit = false, const std::string& sFromEdit = std::string());
    void MergeColumnLeftToRight(int merge_mode);
    void MergeColumnRightToLeft(int merge_mode);
    void MergeCellLeftToRight(bool bFromEdit = false, const std::string& sFromEdit = std::string());
    void MergeCellRightToLeft(bool bFromEdit = false, const std::string& sFromEdit = std::string());
    void MergeRowLeftToRight_LineMode(int merge_mode, bool bFromEdit, const std::vector<std::string>& lstFromEdit,
                                      bool bGetPair);
    void MergeRowRightToLeft_LineMode(int merge_mode, bool bFromEdit, const std::vector<std::string>& lstFromEdit,
                                      bool bGetPair);
    void MergeColumnLeftToRight_LineMode(int merge_mode, bool bFromEdit, const std::vector<std::string>& lstFromEdit,
                                         bool bGetPair);
    void MergeColumnRightToLeft_LineMode(int merge_mode, bool bFromEdit, const std::vector<std::string>& lstFromEdit,
                                         bool bGetPair);
    // The merge of the selection kind: the in-place editor's commit, and the merge commands.
    void MergeLeftToRightSelector(int merge_mode, bool bFromEdit = false, const std::string& sFromEdit = std::string());
    void MergeRightToLeftSelector(int merge_mode, bool bFromEdit = false, const std::string& sFromEdit = std::string());
    void MergeLeftToRight_LineModeSelector(int merge_mode, bool bGetPair);
    void MergeRightToLeft_LineModeSelector(int merge_mode, bool bGetPair);
    // Lists of line-mode merges: 0 items queued, -1 nothing selected, -3 not ready, -4 no usable row or column.
    int FillRowMergeList(bool bLeftToRight, CTableMerge* pMerge3Mode, unsigned char btMergeType, bool bFromEdit,
                         bool bGetPair);
    int FillColumnMergeList(bool bLeftToRight, CTableMerge* pMerge3Mode, unsigned char btMergeType, bool bFromEdit,
                            bool bGetPair);
    // 0 queued, -3 a cell outside the side.
    int FillCellMergeList(bool bLeftToRight, CTableMerge* pMerge3Mode, bool bFromEdit, const std::string& sFromEdit);
    bool GetCellMergeCell(unsigned char btFileNum, const CELLCOORD& ccCellIn, CELLCOORD& ccCellOut) const;
    // Real rows and columns of grid items (table side 0 or 1); Into may turn the merge into an insertion.
    int GetRowNumMergeFrom(int nControlsLine, unsigned char btFileNum, int& nLineNumber) const;
    int GetRowNumMergeInto(int nControlsLine, unsigned char btFileNum, int& nLineNumber,
                           unsigned char* pucUpdatedMergeMode) const;
    int GetColumnNumMergeFrom(int nControlsColumn, unsigned char btFileNum, int& nColumnNumber) const;
    int GetColumnNumMergeInto(int nControlsColumn, unsigned char btFileNum, int& nColumnNumber,
                              unsigned char* pucUpdatedMergeMode) const;
    bool GetUpdateMergeRowEnabled(bool bLeftToRight) const;
    bool GetUpdateMergeColumnEnabled(bool bLeftToRight) const;
    bool GetUpdateMergeCellEnabled(bool bLeftToRight) const;
    // Where a merge puts what it takes: the plain merge, before or after the destination's block.
    enum MergePlace { kMergePlain = 0, kMergeBefore = 1, kMergeAfter = 2 };
    // The update handler of one command: for its kind (1 rows, 2 columns, 4 cells) asks the rule, keeps the
    // answer and returns it; another selection kind gives false and keeps the last answer.
    bool UpdateMerge(int kind, bool bLeftToRight, MergePlace place);
    // The handler of the selection kind (a negative kind: the current one); false for another kind.
    bool UpdateMergeSelector(bool bLeftToRight, MergePlace place, int iActiveSelection);
    // Every command's answer again, after the active row, column or cell changed.
    void UpdateTableMergeButtons();
    // The last answer of a command's handler.
    bool IsMergeEnabled(int kind, bool bLeftToRight, MergePlace place) const;
    // The session frame's split merge buttons follow the before and after answers; nothing without windows.
    virtual void EnableSplitButtons(bool /*bEnable*/, bool /*bLeftToRight*/, bool /*bCell*/) {}

    // The grids' choice (TableModeGridChoice.cpp): each side's active cell with its grid rows picked by their
    // numbers and the grid columns picked in its header, shown items all, become that side's selection;
    // kinds[side] is what the last press on that side chose (a row, column or cell kind; any other value: its
    // active cell). The active side's (m_nActiveView) kind and row are the selection's own.
    void TakeGridChoice(const std::vector<int> shownRows[2], const std::vector<int> shownColumns[2],
                        const int kinds[2]);
    // Side 2 (bLeftToRight) or side 1 becomes a copy of the other, after the merge question, as one step of
    // the merge undo, and the tables are compared again; false when nothing changed.
    bool AcceptAll(bool bLeftToRight);

    // Copy, cut, delete and paste of the active side's rows, columns or active cell (TableModeClipboard.cpp);
    // copies give 0 when something reached the clipboard, else -1; pastes always -1.
    int CopyRow();
    int CopyColumn();
    int CopyCell();
    int CutRow();
    int CutColumn();
    int CutCell();
    int DeleteRow();
    int DeleteColumn();
    int DeleteCell();
    // iPasteMode: 0 over, 1 before, 2 after.
    int PasteRow(int iPasteMode);
    int PasteColumn(int iPasteMode);
    int PasteCell();
    int CopySelector();
    int CutSelector();
    int DeleteSelector();
    int PasteSelector(int iPasteMode);
    // The active side as shown, row by row in grid order with their own line ends, for the copy-frame command;
    // false while a compare runs or before one.
    bool GetActiveSideText(std::string& text) const;
    // The active side's active cell as real numbers, and its table side.
    bool GetEditCell(CELLCOORD& cell, unsigned char& btFileNum) const;
    bool GetPasteEnabled(bool bContextMenu) const;
    bool CanDeleteLine() const;
    // The clipboard's text as UTF-8: the desktop's once the window side has handed its hooks over, else a text
    // the controller keeps of its own.
    virtual bool PutOnClipboard(const std::string& utf8);
    virtual bool ReadClipboard(std::string& utf8);
    std::function<bool(const std::string&)> m_putClipboardHook;
    std::function<bool(std::string&)> m_readClipboardHook;

    // Find (TableModeFind.cpp): the next occurrence in the active side from the selection on, selected in its
    // cell; false when there is none (no wrap-around).
    bool FindNext(const wxString& text, bool i_case, bool whole_word, bool down);
    // Part of a word: a digit, or no control, punctuation or space character.
    static bool isalnum_2(wchar_t c);
    // Go to (TableModeGoTo.cpp): a real row (from 1, past the end: the last) and a column (from 1, or by its
    // letters) of the active side; iVirtualLine is the grid row used for row 0.
    bool SetPosLineCol(unsigned int nLine, int nCol, const std::wstring& sColumn, bool bEnableScrolling,
                       int iVirtualLine);
    // Makes table side 0 or 1 the active one with grid row nLineNum active and selected.
    int ShowActiveLine(unsigned char btFileNum, int nLineNum);
    // Keeps the selection of the side it is on, and gives a side back the one it had when the user left it.
    void SetRestoreSelection();
    void RestoreSelection(int iTo);

    // Manual alignment (TableModeAlignment.cpp), anchors as stTableAlignAnchors says.
    // The active cell's row becomes its side's anchor (a placeholder row gives the nearest real row above it);
    // true when both sides now have one and the tables are to be compared again. Nothing before a compare,
    // while a cell is edited or without an active row.
    bool AlignManually(stTableAlignAnchors& anchors) const;
    // Clears every anchor; true when one was set (the tables are then to be compared again).
    bool ResetAlignment(stTableAlignAnchors& anchors) const;

    // Swaps sides 1 and 2 (TableModeSwap.cpp): 1 done, 0 refused (a compare runs, or the user kept changes).
    int FlipFrames(int nLeftFrame, int nRightFrame);
    // A side's address bar shows the name; nothing without windows.
    virtual void ShowSideName(int /*side*/, const std::wstring& /*name*/) {}

    // Tool tip of a grid row (TableModeToolTips.cpp): "First - <state>, Second - <state>"; empty when a side
    // has no file or the row's kinds have no words.
    wxString GetToolTipText(int nItem, unsigned char btFrameNum) const;
    // Appends the non-empty column titles side iFrameNum's grid header shows (2 side 2, else side 1), in column
    // order; vsHeaders is not cleared. Nothing without windows.
    void GetColumnHeaders(std::vector<std::wstring>& vsHeaders, int iFrameNum) const;
    // The window side hands over how a side's header titles are read (every column, in order).
    std::function<std::vector<std::wstring>(int side)> m_columnTitlesHook;
    // Status bar picture: 1 a side failed to load, 4 the tables are equal, 16 nothing to compare (in place of 4).
    unsigned char GetStatusBarSet() const;

    // Git review of tables (TableModeGitReview.cpp). The two versions, files the Git core wrote, in wsCommit1_ and
    // wsCommit2_ take sides 1 and 2 and are compared; wsFilePath_ is the reviewed file. A request without both
    // versions is refused with a message; the user keeping a side's changes stops it. btFileType has no effect.
    void GitInitReviewCompare(const stGitSearchData* pGitVersion, bool bUpdateStatic, unsigned char btFileType);
    // The review bar shows what is reviewed: with bUpdateStatic the path as its comparison label (the record
    // keeps it); otherwise, in a review session, "(branch vs. working version)" and the path as the reviewed file.
    void SetGitStatic(const wchar_t* pwcszPath, bool bUpdateStatic);
    // Repaints the review bar.
    void UpdateGitStatic();
    // The session frame's side of a review; null without windows.
    vdTableReviewFrame* m_pReviewFrame = nullptr;
    // The sides' servers, given by the session record; null: both sides are local files.
    std::unique_ptr<vd::TableRemoteSides> m_pRemoteSides;

    // The files of sides 1 and 2, null when a side has none.
    std::unique_ptr<CTextFile> m_pF1, m_pF2;
    // The row and the column lists of the last compare.
    std::unique_ptr<CResult> m_pResultRow, m_pResultCol;
    CTableWrapper m_TableWrapper;
    bool m_bJustReFill = false;
    bool m_bConvertorEnabled = false;
    bool m_bSaveAndValidate = false;
    bool m_bFirst = false, m_bSecond = false;
    int m_bFirstLoaded = 0, m_bSecondLoaded = 0;
    int m_nActiveView = 1;
    // The user picked the row the pair works from (a click, the switch-panes command); the difference walk
    // clears it, as it picks the rows itself.
    bool m_bClick12 = false;
    bool m_bSame = true;
    bool m_bCompareNothing = true;
    bool m_bCannotOpen = false;
    int m_LineCnt1 = 0, m_LineCnt2 = 0;
    int m_nLR_Undo = 0, m_nRL_Undo = 0;
    bool m_bEditUndo = false;
    bool m_bCompareOnClose = true;
    wxString m_sStatusStatistics;

    // ---- each grid's active cell: grid row (nRow) and column (nCol), -1 for none ----
    // The grids stand row against row, but each side keeps the cell chosen on it: a cell merge takes one side's
    // cell into the other side's.
    CELLCOORD m_ActiveCell1{-1, -1, false}, m_ActiveCell2{-1, -1, false};
    // The active cell of side 1 or 2; any other number: the active side's (m_nActiveView).
    CELLCOORD& ActiveCell(int side = 0)
    {
        return side == 2 || (side != 1 && m_nActiveView == 2) ? m_ActiveCell2 : m_ActiveCell1;
    }
    const CELLCOORD& ActiveCell(int side = 0) const { return const_cast<CTableMode*>(this)->ActiveCell(side); }
    void ResetActiveCells() { m_ActiveCell1 = m_ActiveCell2 = CELLCOORD{-1, -1, false}; }
    // The grids show another set of items (a new filter, rows hidden or shown again): each side's active cell
    // stays on its aligned row and column, or the nearest shown after them.
    void ShowItems(vd::TableShownItems shown);
    // The aligned rows and columns the grids show under the session's show filter; grid rows and columns,
    // the active cell's among them, count through it.
    vd::TableShownItems m_shown;
    // The rows hidden by hand on both sides; a side read anew shows them all.
    vd::TableHiddenRows m_hiddenRows;

private:
    // Runs one change through the merge engine toward side 1 or 2 and counts its undo records by side.
    bool RecordChange(int side, bool bEdit, const std::function<bool(CTableMerge&)>& change,
                      bool* pRecorded = nullptr);
    // The active side's table side: 0, 1, or -1 for none.
    int ActiveFile() const;
    int PasteLines(bool bRows, int iPasteMode);
    // Cells changed as one step: texts given (an edit or a paste), else taken from the other side.
    bool ChangeCells(int side, bool bEdit, const std::vector<CELLCOORD>& cells, const std::vector<std::string>* texts);
    // The course every merge takes: the question, the engine's run, and a new compare after success.
    bool ConfirmMerge();
    void RunMerge(bool bLeftToRight, bool bFromEdit, const std::function<bool(CTableMerge&)>& change);
    void MergeBlockRows(bool bLeftToRight, int merge_mode, bool bFromEdit, const std::string& sFromEdit);
    void MergeBlockColumns(bool bLeftToRight, int merge_mode);
    void MergeCell(bool bLeftToRight, bool bFromEdit, const std::string& sFromEdit);
    void MergeLines(bool bLeftToRight, bool bRows, int merge_mode, bool bFromEdit,
                    const std::vector<std::string>& lstFromEdit, bool bGetPair);
    int FillLineMergeList(bool bLeftToRight, bool bRows, CTableMerge* pMerge3Mode, unsigned char btMergeType,
                          bool bFromEdit, bool bGetPair);
    // Writes side 1 or 2 to `target`; a side without rows gets a copy of `previous`. False with `why` empty
    // when the failure was told already (the backup of the file replaced).
    bool WriteSide(int side, const std::wstring& target, const std::wstring& previous, std::wstring& why);
    // A written side forgets its merges and edits and their undo.
    void ForgetSavedChanges(unsigned char btFrameNum);

    vd::SessionContext* m_pFrame;
    std::wstring m_sFileName1, m_sFileName2;
    std::string m_sClipboard;
    stTableSelection::Text m_restore[2];
    bool m_restoreCopied[2] = {false, false};
    // How each side was last loaded, so that it can be read again the same way.
    wchar_t m_loadDelimiter[2] = {0, 0};
    int m_loadFirstRowMode[2] = {0, 0};
    // The undo blocks of in-place edits per side, to tell edits from merges.
    std::set<unsigned> m_editBlocks[2];
    // The handlers' last answers by kind (rows, columns, cells), direction (left to right first) and place.
    bool m_bMergeEnabled[3][2][3] = {};
    // A read-only file the user agreed to overwrite, and its own mode, given back after the write.
    std::string m_sReadOnlyWidened;
    unsigned m_uiReadOnlyMode = 0;
    std::unique_ptr<CUndoRedo> m_pUndoRedo;
    std::unique_ptr<CTableMerge> m_pMerge3Mode12;
    stTableBlockCounts m_counts;
    XlsSheetMap m_mSheets1, m_mSheets2;
    CStringListW m_vwsSheetNames1, m_vwsSheetNames2;
    std::wstring m_sSelectedSheet1, m_sSelectedSheet2;
};
