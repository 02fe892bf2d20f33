// vdMDIChildFrame: the window of one compare session, a page of the main frame's session notebook.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/string.h>

#include "folders/FolderSelection.h"
#include "folders/ShownRowsStamp.h"
#include "folders/ui/FolderTreeIndex.h"
#include "folders/ui/FolderBarHost.h"
#include "folders/ui/FolderViewHost.h"
#include "sessionframe/ui/FolderFillGuard.h"
#include "foundation/text/StringList.h"
#include "model/MergedBlocks.h"
#include "session/SessionSetup.h"
#include "text/BookmarkList.h"
#include "table/ui/TableGridSession.h"
#include "text/TextCompareSession.h"
#include "themes/ui/KortaPanel.h"
#include "textview/ListRecords.h"
#include "textview/TextRow.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/RelPane.h"
#include "textview/ui/TextPaneSession.h"
#include "textview/ui/UniDraw.h"
#include "textview/ui/TextSideViewSession.h"
#include "widgets/ui/PathComboSession.h"

class wxAuiToolBar;
namespace vd {
struct TextSettingsChange;
struct stTableCharMark;
}
class wxBoxSizer;
class wxSizer;
class wxCommandEvent;
class wxGridBagSizer;
class wxIdleEvent;
class wxTimer;
struct stRCFromThread;
class wxTimerEvent;
class wxStaticText;
class wxScrollEvent;
class wxSizeEvent;
class wxUpdateUIEvent;
class vdxTextCompareFrm;
class vdGitVersionSession;
class DirTreeFrame;
class CVDTreeCtrlEx;
class CDirModes;
class CDirMergeD3M;
class vdFolderOpFrameHost;
class CTableCtrl;
class CTableMapCtrl;
class vdxTableCompareFrm;
class vdBinarySessionSide;
class vdGitReviewBar;
class vdTableReviewSide;
class vdxDirAddressBar;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxGauge;
class wxSashLayoutWindow;
class vdxComboBox;
class vdTextListWindow;
class vdTextScrollBarWindow;
class vdTextPaneFrameWindow;
class CListCtrlDiffMap;
class CListCtrlText3Ex;
class vdTextRelPaneWindow;
class CScaleDiffMap;
class CVDButtonEx;
class vdTextScaleMapWindow;
class VDScrollBar;
class wxMenu;
struct stTableAlignAnchors;
namespace vd {
struct stSessionMenuState;
class CTextSelection;
}

class vdMDIChildFrame : public kortaThemes::kortaPanel,
                        public vdTextCompareSession,
                        public vdSessionSetup,
                        public TextPaneSession,
                        public TextSideViewSession,
                        public InPlaceEditSession,
                        public vdxPathComboSession,
                        public vdTableGridSession,
                        public vdFolderViewHost,
                        public vdFolderBarHost {
public:
    // The folder and binary controllers the record asks for.
    vdOwnedController<CDirModes> CreateDirModes(int b3Way, int bSync) override;
    vdOwnedController<CBinModes> CreateBinModes(int iKind) override;
    // A new session of a compare mode, without inputs.
    vdMDIChildFrame(int theme_index, wxWindow* parent, const wxString& title, int& index, int eCompareMode,
                    unsigned int uiGitCreationFlags, int iStatusIcon, bool bNoGUI, bool bOnStartup);
    // A session on given inputs.
    vdMDIChildFrame(int theme_index, wxWindow* parent, const wxString& title, int& index, int eCompareMode,
                    unsigned int uiGitCreationFlags, bool bForceToCompare, wxString strFile1, wxString strFile2,
                    wxString strFile3, bool launchedInternally, bool bNoGUI, bool bOnStartup);
    // A session rebuilt from the first fields of its session settings string (UUID; name; compare mode).
    vdMDIChildFrame(int theme_index, wxWindow* parent, const wxString& title, int& index, bool bForceToCompare,
                    wxString strProp, bool launchedInternally, bool bNoGUI, bool bOnStartup);
    ~vdMDIChildFrame() override;

    // Set-up chain.
    void Init(bool bForceToCompare, unsigned int uiGitCreationFlags, bool bNoGUI, bool bOnStartup);
    void CommonInit2(bool bForceToCompare, unsigned int uiGitCreationFlags, bool bNoGUI, bool bOnStartup);
    int InitInstance(unsigned char btPart, int bIgnoreFileSearch, int bForceCompare, int bReadSessionIni,
                     bool bOnStartup, bool bNonGitReviewDiffMode);
    int Init_VDSession_Instance();
    // Marks the columns of the column ranges a stored session switched on (its record holds them as text).
    void ReadStoredColumnRanges();
    void UpdateFrame(bool bOnStartup);
    // After the chain, for a session opened at program start (bOnStartUp) or for a drop or a Git request: adds the
    // Git kind iSpecialMode asks for (pwcszVersionCompareFile is the reviewed or version file), runs the set-up
    // stages again with the controller's first update, and compares at once only when bResolveGitConflictMode asks
    // for it and the session waits for nothing from Git; otherwise the go tool waits. Needs the main frame.
    void InitSession(bool bResolveGitConflictMode, int iSpecialMode, const wchar_t* pwcszVersionCompareFile,
                     bool bOnStartUp, bool bNonGitReviewDiffMode);
    // Once the session's controls exist: asks the application for the Git panes' delayed set-up when the
    // session owes it (NeedsGitDelayedInitialization). bSet has no effect.
    void SetAllCtrlsInited(bool bSet, bool bTestDelayedInit);

    // Text layout: the panes, their address bars, the relation panes and the go tools.
    void CreateTextCompareFrm(int iNewMode, bool bTextToTextChange, int iPrevMode, bool bNoGUI);
    void ChangeTMSViewMode(bool bInitalUpdate, bool bVertical, bool b3Mode, bool bForbidCRChange,
                           bool bForceToResetVHMode, int iProp1, int iProp2, int iProp3, int iOldVertical);
    void UpdateTMSCompareMode(bool b3Mode, bool bVertical);
    // ---- view modes (MDIChildFrameViewModes.cpp) ----
    // Panes side by side (true) or one above the other; kept per kind of mode in the record (text, table and
    // Git share one flag, three-way text and binary sessions have their own). Folder sessions are always side
    // by side and store nothing.
    bool GetVerticalMode() const;
    void SetVerticalMode(bool bVertical);
    // Lays the panes out one above the other (ViewHorizontal) or side by side, with pane nFrameNum enlarged when
    // bIsMaximized; bForceToResetVHMode rebuilds the layout even when the orientation stays.
    void ViewHorizontal(bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode);
    void ViewVertical(bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode);
    // Stores a show filter in the record: iShowMode for text, Git, folder and binary sessions, iTableShowMode
    // (negative: unchanged) for table sessions.
    void SetShowMode(int iShowMode, int iTableShowMode);
    // A table session shows the rows and columns of a show filter (different or matching rows, columns or
    // both; 0 all) and keeps it for the next compare.
    void ShowTableItems(int iTableShowMode);
    // Switches the relation lines of a text or Git session on or off, remembers the choice for new sessions
    // and compares again; other sessions are only asked to resize.
    int ChangeRelationStateMode();
    // The record of this text session was edited in place: its switches and display settings reach the views,
    // without becoming the defaults of new sessions as the menu's switches do.
    void ApplyEditedTextSettings(const vd::TextSettingsChange& change);
    // OK and Run of the session properties: the files the panes name become the session's inputs, the old
    // result is let go and the compare runs again; its summary reaches the Output pane.
    void RunEditedSession();

    // Go tool, busy state and cursor.
    using vdTextCompareSession::SetGoBtnState;
    void SetGoBtnState(int iState, bool bIgnoreForSync) override;
    void SetCursorState(int iState);
    void enable_but(int arg, bool bSetNames) override;

    // The compare run and its result.
    void Compare(int bNoCompareOnLoad);
    // Queues a compare of the text controller on this session (any thread); bJustReFill asks for the rows
    // to be laid out again rather than a new compare.
    int SendTMSCompareEvent(int bTestSave, int bJustReFill, bool bEncodingChanged, bool bTMSNoCompareOnLoad);
    // The session's summary for the Output pane, as the last compare left it.
    wxString UpdateOutputWindow(int iErrorType) const;
    // Writes that summary to the Output pane again.
    void RefreshOutputWindow();
    // From any thread: asks the main frame to run this session's refresh (bRefresh) or to compare it again in
    // iMode; nothing without a main frame. Returns 0.
    int SendRefresh(bool bRefresh, int iMode, int bTestRescan, int bReFill);
    // The main frame's handling of such a request, on the window thread: modes 3 and 4 through the text
    // controller (bReFill lays the rows out again without a new compare), the folder and table modes through
    // their compare; other modes nothing.
    void RunRefreshRequest(const stRCFromThread& request);
    // The next compare builds its lists and intra-line marks anew.
    void ResetResultOutput();
    // The status bar pulses while a document is converted to text and says "Complete" after.
    void SetProgressMarquee(bool bOn);
    // Stops a running compare, waits for its worker and frees the session's data; the window stays.
    void CloseSession();

    // Tab caption and title.
    void UpdateTabCaption(bool bUseSessionName);
    void SetSessionTitle(const wxString& strTitle, bool bSetAsSessionName);
    // The last compare's error, shown in the session in place of a result; empty when there is none.
    wxString GetErrorNotice() const;

    // The command line's requests (vdSessionSetup).
    vdSessionDetails* GetSessionDetails() override { return vdCompareSession::GetSessionDetails(); }
    int GetCompareMode() const override { return vdCompareSession::GetCompareMode(); }
    int GetShowMode() const override;
    int GetSessionId() const override { return vdCompareSession::GetSessionId(); }
    void ProcessFrameCommand(int iCommandId, bool bQueued) override;
    void ChangeMode(int iMode) override;
    void ResetTMSIgnoreOptions() override;
    void ChangeViewMode(bool bHorizontal) override;
    void SetFMSCompareMode(int iMethod) override;
    void SetRecursy(bool bRecursive) override;
    void SetShowMode(int iMode) override;
    void SetAddressText(int iPane, const std::wstring& wsText) override;
    void ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason) override;
    void UpdateTabCaption() override { UpdateTabCaption(false); }
    void AddSingleFileGitModeSession(const std::wstring& wsPath, bool bNoGUI, bool bGitDiffMode) override;
    void InitReadOnlyMerge() override;
    void ClearGitModeOnCreate() override { ClearGitConflictMode(); }
    // The record's request to serve as a Git session.
    void OpenGitMode(unsigned int uiGitCreationFlags) override;

    // The text controller's windows (vdTextSessionFrame): the pane lists, their scroll bars and the panes.
    vd::TextListView* GetList(vd::TextList which) override;
    vd::TextScrollBarView* GetScrollBar(int bar) override;
    vd::TextPaneFrameView* GetPaneFrame(int pane) override;
    // A Git version session's selectors (MDIChildFrameGitVersions.cpp); null in other sessions.
    vd::GitVersionSelectors* GetGitSelectors() override;
    // The text review bar.
    vd::GitReviewBar* GetReviewBar() override;
    void CompareInputs() override { Compare(0); }
    vdGitVersionSession* GetGitVersionSession() const { return m_pGitVersions.get(); }
    // Makes the version session's repository bar and pane combos and shows the file's versions; a file in no
    // work tree is refused with a message and the session keeps its empty panes.
    bool InitGitVersionSession(const std::wstring& file);
    // 1 the relation pane of panes 1-2, 2 of panes 2-3, 3 the Git pane.
    vd::TextRelPaneView* GetRelPane(int which) override;
    void SwitchFrames(unsigned char pane) override;
    // The active pane of a text or table session (1-3); 0 for other modes or without a controller. A two-sided
    // session's stale third pane is set back to its second.
    int GetActiveFrame();
    // Moves the focus to the pane to load (pane 1 unless 2 or 3 is to be loaded; iNewFrame is not used): with
    // bUdpateCombo its path box shows its text afresh (and takes the focus unless bJumpToFrame), with
    // bJumpToFrame the pane is clicked at its top left corner, and the focus ends in the path box with
    // bSetComboFocusAtTheEnd, else in the pane.
    void JumpToFrame(int iNewFrame, bool bJumpToFrame, bool bUdpateCombo, bool bSetComboFocusAtTheEnd);
    void LayoutFrame(bool bForce) override;
    void PostInvalidateFrame(int flags) override;
    double GetControlCharWidth() override;
    // The code page found while an input was read, shown on its pane (from any thread).
    void SetCodePage(int pane, const korta_util::CVD_CPData& cpData, bool bUpdate) override;
    // A file read with mixed line terminators: the main frame asks the user (from any thread), or applies the
    // answer kept from before.
    bool ShowInconsistentLineEndingsDialog(const std::wstring& name, int& mode, std::uint64_t crlf, std::uint64_t cr,
                                           std::uint64_t lf) override;

    // ---- horizontal scroll ranges of the panes (MDIChildFrameHScroll.cpp) ----
    // Sets every bar's range from the longest lines of pair 1-2 and pair 2-3; true when a bar changed.
    bool SetHScrollBarsData(int iMaxLenF1_12, int iMaxLenF2_12, int iMaxLenF2_23, int iMaxLenF3_23);
    void UpdateTxtScrollBars(bool bOnSize) override;

    // ---- long lines wrapped into rows (MDIChildFrameWrap.cpp) ----
    void ResetWrapLongLinesData() override;
    // A split that cannot have the memory for its rows turns wrapping off and says so, also when it runs for the
    // compare showing its result.
    void SplitOnWrappedBlocks(int bCallFromThread, int bSetColumnWidth, int bLight) override;
    // The memory check the split asks before it takes its rows (bytes wanted: whether they fit); without one, the
    // machine's available memory decides. Tests stand in a shortage.
    void SetWrapMemoryCheck(std::function<bool(long long)> check) { m_wrapMemoryCheck = std::move(check); }
    int GetWrappedAllCount(unsigned char pane) override;
    int GetWrappedDiffAndFakeCount(unsigned char pane) override;
    int GetWrappedMatchCount(unsigned char pane) override;
    int GetWrappedItemByLine(int nLine, unsigned char pane) override;
    int GetWrappedLineByItem(int nItem, unsigned char pane);
    int GetWrappedVirtLineNumByDiffAndFakeNum(unsigned char pane, int n, int bLineInItem, int bBottom) override;
    int GetWrappedVirtLineNumByMatchNum(unsigned char pane, int n, int bLineInItem, int bBottom) override;
    int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) override;
    int GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) override;
    unsigned int GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) const override;
    unsigned int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) const override;
    int GetWrappedBlockBorder(int nItem, unsigned char pane, int bLineInItem, vd::stWrappedBlock* pBlock) override;
    // The wrapped row a pane's list row shows under the show filter; null when lines are not wrapped.
    const vd::stWrappedBlock* WrappedRow(int pane, int row) const;
    // 0-based virtual line of a list row and the row of a line (the first of its rows), -1 for none.
    int LineOfRow(int pane, int row) const;
    int RowOfLine(int pane, int line) const;
    // The View menu's word-wrap switch: rows are cut again, the lines in view and the selected lines stay.
    void OnToggleWordWrap();
    bool WrapsLongLines() const;
    // A pane's width changed: the rows are cut again for the new width.
    void RewrapOnResize();

    // ---- the line worked on, kept across a reload or a save (MDIChildFrameFocusLine.cpp) ----
    // Without bSet: the active pane, its pair, the line table it shows and the 1-based real line of the pair's
    // active line, when there is one. -1 for an active pane that does not exist, else 1.
    int ResetFlipFocus(bool bSet, unsigned char* pnOldFrame, int* pnRealLine, int* pnFrame, int* pnViewMode);
    void RememberFocus() override;

    // ---- the blocks merged in this session (MDIChildFrameMergedBlocks.cpp) ----
    void SetMergedBlock(const stMergedBlockMark& mark) override;
    void ResetMergedBlocks() override;
    void ChopMergedBlock(int viewMode) override;
    // Whether real line nLineNum of pane btFrame lies in a block merged in pair btPair (ucFileNum: the line table).
    bool GetMergedBlock(unsigned char btPair, unsigned char btFrame, int nLineNum, unsigned char ucFileNum);
    bool IsMergedLine(int pair, int pane, int realLine) override;
    CMergedBlocks m_MergedList;

    // What the pane lists paint from and how they scroll (TextPaneSession).
    const vd::stTextPaneState* GetPaneState() override;
    int GetScrollColumns(int pane) override;

    // ---- the caret and the character selection of the panes (MDIChildFrameSelection.cpp) ----
    // The selection and the caret of a row as the painter draws them; null for a row with neither.
    const stSelDrawParams* GetRowSelection(int pane, int row) override;
    void CalcSelection(int pane, int row, int pos, unsigned char btSelMode, unsigned char btSelectionMode) override;
    void CalcSetSameBoth(int pane, bool bHorizontal, unsigned nCode) override;
    void CalcSelShift(int pane, bool bHorizontal, unsigned nCode) override;
    void CalcSelAll(int pane) override;
    void ResetWordSelection() override;
    bool IsOnSelectedPressed(int pane, int row, int pos) override;
    // A selection dragged within its pane (MDIChildFrameTextDrag.cpp).
    bool BeginTextDrag(int pane, int row, int pos) override;
    void DragTextTo(int pane, int row, int pos) override;
    bool DropText(int pane, int row, int pos) override;
    void EndTextDrag() override;
    bool GetSelectionRows(int pane, int& anchorRow, int& caretRow) override;
    bool DoubleClickSelectsWord() override;
    bool TripleClickSelectsLine() override;
    // The caret blink: shown and hidden in turn, its row repainted.
    void BlinkCaret();
    // The selected characters as the file has them, empty when none are selected.
    std::string GetSelectedCharacters();
    // Something is selected that the copy command would copy.
    bool HasSelection();
    // 1 while the caret is shown in its blink.
    int m_bHighlightCursor = 1;
    CListCtrlText3Ex* GetPaneList(int pane) override;
    // The font the text panes draw in (the theme's compare font, or the panes' own when it names none); an
    // invalid font before the panes exist.
    wxFont GetPaneFont();
    bool SyncVerticalScroll() override;
    bool VerticalScrollCoupled() override;
    void PaneScrolled(int pane) override;
    void OthersFollowJump(int pane) override;
    void SetActivePane(int pane) override;
    int GetViewMode() override;
    void SetViewMode(int viewMode) override;
    int GetTextModeLineByControlItem(unsigned char btFile, int nItem, int nWrappedFile) override;
    void PaneClicked(int pane) override;
    void MergeGitCheckBox(int pane, stGitCheckBoxData& box) override;
    bool GetCaret(int pane, int& row, int& column) override;
    ShownMaps GetShownMaps() override;
    CListCtrlWnd* GetMapList(bool bRight) override;
    void RefreshScaledMaps() override;
    bool LoadDroppedFile(int pane, const wxString& path) override;

    // The scaled maps beside the panes, as the controller and as the maps see the session (TextSideViewSession).
    vd::TextScaleMapView* GetScaleMap(bool bLeft) override;
    int GetActiveView() override;
    void SwitchPanes(int pane, int pair) override;
    void SetBottomLine(int pane, int row) override;
    void UpdateRelPanes() override;
    void ToggleScaledMap() override;
    // The line a row of the line-detail pane shows (MDIChildFrameSideViews.cpp).
    bool GetLineDetail(bool bTop, vd::stLineDetail& detail) override;
    void ResetLineDetailScroll() override;
    int GetMapPageFrames(bool rightMap, tagRECTVDX frames[2]) override;
    bool HasSessionRecord() override { return m_pSessionDetails != nullptr; }
    bool PanesSideBySide() override { return GetVerticalMode(); }
    int GetHScrollBarHeight() override;
    void MoveRelPane(CRelPane* pane, bool bGitPane) override;

    // ---- in-place line editing (MDIChildFrameEdit.cpp) ----
    // Opens the editor on the active row of the active pane; 0 when that line cannot be edited now.
    int OnEditString(int bFromList) override;
    int EditLineDetail(bool bTop, CListCtrlText3Ex* view) override;
    // Opens the in-place editor on the line of `row` of a pane, over that row, or over the line-detail row `over`.
    int OpenLineEditor(int pane, int row, CListCtrlText3Ex* over);
    // Replaces the frame's editor by a new one over the edit record's row and shows it.
    void ShowInPlaceEdit(stEditLine* pEditData, unsigned char btFrame, int bForTabControl, unsigned int nTabSessionID,
                         const wxFont& font);
    CInPlaceEdit* GetInPlaceEdit() const { return m_pInPlaceEdit; }
    // The undo command's enabling: merges of the pair or edits to take back, in a compared text session whose
    // panes show every line.
    bool IsEditUndoEnabled();
    // The caret as an edit step keeps it (file, real line, position), and the caret put back by undo and redo.
    stEditCaret EditCaret() override;
    void PlaceEditCaret(const stEditCaret& caret) override;
    // The stored form (UTF-8, original tabs and terminator) of the edited text of the line being edited.
    std::string FormatEditStringW(const std::wstring& text) const;
    int GetPositionCursorInEditControl(const std::wstring& line) override;
    stEditLine& EditLineRecord() override { return m_stEditLine; }
    bool MarkedCharacterDifference(int& start, int& end) override;
    void WriteBackEdit(const std::wstring& text) override;
    void InPlaceEditClosed() override;
    bool ShowWhitespace() override;
    double SessionSymbolWidth() override { return GetControlCharWidth(); }
    stEditLine m_stEditLine;
    // ---- keys typed in a pane (MDIChildFrameTyping.cpp) ----
    // A typed character replaces the selected characters of the caret's line, or goes in at the caret; Backspace
    // and Delete remove the selection or the character beside the caret. True when the line was written.
    bool InsertCharToText(int pane, wchar_t ch) override;
    bool RemoveFromFile(int pane, bool bBack) override;
    // Control+X cuts the selection to the clipboard, Control+V puts the clipboard's text over it or at the
    // caret (with the line's own line breaks), Control+Y does again the edit step undone last.
    bool CutFromPane(int pane) override;
    // Whether the main frame's Cut and Paste go to this session (MDIChildFrameClipboard.cpp): a session that is
    // open, not busy where that matters, with a file in a pane that may be edited.
    bool IsEditCutEnabled();
    bool IsEditPasteEnabled();
    bool PasteIntoPane(int pane) override;
    // Clipboard text pasted into an empty pane becomes its file (MDIChildFramePasteFile.cpp): 1 when pasted, 0
    // for a pane with a file, an empty clipboard or a snippet that could not be written. Pane and view mode not
    // positive: the active pane and view.
    int PasteIntoFile(int iActiveFrame, int iActiveView);
    bool RedoEditInPane(int pane) override;
    bool HoldKey(int pane, const ProcessKeyData& key, wchar_t typed) override;
    void RestoreTypedCaret() override;
    // ---- the pane lists' rows, selection, bookmarks, find and go-to (MDIChildFrameRows.cpp,
    // MDIChildFrameBookmarks.cpp, MDIChildFrameFind.cpp) ----
    void SetActiveLine(int row, int pair) override;
    void WheelScrollPane(int pane, bool bRight, int lines) override;
    void AddBookmark(int pane) override;
    void DeleteBookmark(int pane) override;
    // Goes to the next (or previous) bookmarked line of the active pane's file.
    void GoToBookmark(bool bNext);
    // Shows, selects and focuses the row of a line (1-based) and column of the active pane's file.
    bool GoToLine(unsigned nLine, int nCol);
    void ShowContextMenu(int pane, CListCtrlText3Ex* list, const wxPoint& screenPoint) override;
    // ---- the sibling text editor (MDIChildFrameSiblingEditor.cpp) ----
    // Hands the session's file names, in slot order, to the main frame's sibling editor.
    void OpenFileInHV();
    void OnDoubleClickOpen(int pane, bool bOnRow) override;
    wxString GetRowToolTip(int row, int side) override;
    // The context menu of a pane, null when the session takes no commands now.
    std::unique_ptr<wxMenu> MakeContextMenu(int pane);
    // What the context menu of a text or Git pane reads, with the pane's bookmark and pair bits.
    vd::stSessionMenuState ContextMenuState(int pane);
    // The text of the selection of the active pane (the selected rows' lines, or the found text).
    wxString GetSelectedText();
    // The commands of the pane lists as the main frame hands them on: each false when the session cannot
    // take it now. The go-to dialog; the selection copied to the clipboard.
    bool CanUsePaneCommands();
    bool ShowGoToLineDialog();
    bool CopySelectedText();
    // The bookmarks dialog; once it is closed the active pane has the keyboard focus.
    bool ShowBookmarksDialog();
    // Repaints the panes after their bookmarks changed.
    void RefreshBookmarkMarks() { RefreshPaneLists(true); }
    CBookmarkList m_BookmarksList;
    // Table sessions: the bookmark of the active side's active row (a real row of its file, not a placeholder).
    bool TableBookmarkRow(int& side, int& realRow) const;
    bool IsTableBookmarkCommandEnabled(bool bDelete) const;
    bool IsTableRowBookmarked(int side, int realRow) const override;
    void AddTableBookmark();
    void DeleteTableBookmark();
    void GoToTableBookmark(bool bNext);
    // Repaints the four table grids.
    void RefreshTableGrids();
    // The pane numbers bookmarks carry for the pane positions 1, 2, 3.
    int m_nFirst = 1, m_nSecond = 2, m_nThird = 3;
    // The pane a press last chose (1 to 3); 0 before the first.
    unsigned m_uSelectedTextFrameNum = 0;

    // ---- difference navigation and merging reached from the commands (MDIChildFrameNavigate.cpp,
    // MDIChildFrameMerge.cpp) ----
    void OnPGGoNext(wxCommandEvent& event);
    void OnPGGoPrev(wxCommandEvent& event);
    void OnGoNext(bool bAfterMerge);
    void OnGoPrev();
    bool GetGoNextEnabled();
    bool GetGoPrevEnabled();
    // The Git conflicts layout's next and previous conflict commands: they step over the conflict blocks only,
    // and are offered while the controller's last move left a conflict that way and every line is shown.
    void OnNextGitConflict(wxCommandEvent& event);
    void OnPrevGitConflict(wxCommandEvent& event);
    void OnUpdateNextGitConflict(wxUpdateUIEvent& event);
    void OnUpdatePrevGitConflict(wxUpdateUIEvent& event);
    bool GetUpdateGoNextEnabledConflict();
    bool GetUpdateGoPrevEnabledConflict();
    // After a displayed compare: moves to the first (or next) difference when the settings ask for it.
    void TestOnNavigate(int bOnStart, int bAfterMerge);
    bool ShiftDown() const override;
    // ---- changed characters (MDIChildFrameDiffChars.cpp) ----
    void OnPGGoNextChar(wxCommandEvent& event);
    void OnPGGoPrevChar(wxCommandEvent& event);
    // Marks the next (bNext) or previous run of changed characters of the active pane; 1 when one was marked.
    int MarkDiffChar(int bNext);
    bool GetGoNextCharEnabled();
    bool GetGoPrevCharEnabled();
    // The whole source file of the current pair replaces its target (text sessions); false when nothing was taken.
    bool AcceptAll(bool bLeftToRight);
    void InvokeMergeLeftToRight(int nPair);
    void InvokeMergeRightToLeft(int nPair);
    // A text merge of the active pair: the block itself (position 0), or placed before (1) or after (2) the
    // opposite block; lines instead of blocks in line-merge mode.
    void MergeText(bool bLeftToRight, int nPosition);
    bool IsMergeEnabled(bool bLeftToRight, int nPosition);
    void EditMergeUndo();
    void UndoAllMerges();
    // Which lines a text session shows: 0 all, 1 differences only, 2 matching only (MDIChildFrameViewModes.cpp).
    void ShowTextLines(int iShowMode);
    // The view-mode commands can act: a text session whose inputs are present and whose compare is shown.
    bool CanChangeShowMode();

    // ---- what a user does in a table session (MDIChildFrameTableWork.cpp) ----
    // A merge of what the grids have chosen (rows, columns or the active cell): mode 0 replaces, 1 goes
    // before, 2 after.
    void MergeTable(bool bLeftToRight, int mergeMode);
    // The other side becomes a copy of side 1 (bLeftToRight) or side 2; false when nothing was taken.
    bool AcceptAllTables(bool bLeftToRight);
    // Takes back the newest change, or every change (bAll, after asking).
    void UndoTableChange(bool bAll);
    // The save command: the changed sides, after the "Save files" dialog, each under the name chosen.
    void SaveTables();
    // A grid's cut, paste or deletion changed a table.
    void OnTableGridChanged() override;
    void OnTableSheetChosen(int side, const wxString& sheet) override;
    // The tools of a side's address bar (MDIChildFrameTableSideTools.cpp): Open asks for a file and takes it as
    // the side's input, Close closes the side's file (after offering to save its changes) and shows the other
    // side alone, Toggle browser view follows the View menu's rule.
    void OnTableSideTool(int side, int toolId) override;
    bool IsTableSideToolEnabled(int side, int toolId) override;
    // Where a pane's Open dialog starts (kept as the pane's start folder in the session record), by the
    // settings and the path the pane shows.
    wxString PaneOpenStartFolder(int pane, const wxString& shown);
    // A side's encoding tool (MDIChildFrameTableEncoding.cpp): the encodings offered below it, and the side read
    // again in the one chosen, after asking what becomes of the merges; false when nothing was read again.
    void ShowTableEncodingsMenu(int side);
    bool ChangeTableCodePage(int side, unsigned uiEncodingCommand);
    // Find and go to a row in the active side; the grids then show the cell found or gone to as the active one.
    bool FindInTables(const std::wstring& text, bool matchCase, bool wholeWord, bool down);
    bool GoToTableRow(unsigned nRow, int nColumn);
    bool ShowTableGoToDialog();

    // Saving: the save command, Save As of the active pane, and the dialogs they show (the text
    // controller asks for these through vdTextSessionFrame).
    void MSave(int bSaveAsFTP);
    // The save command is enabled: a compared session with merges or edits not yet saved.
    bool CanSaveChanges();
    void OnFileSaveAs() override;
    bool ChooseFile(int pane, std::wstring& folder, std::wstring& path) override;
    bool ChooseFilesToSave(vd::stSaveFilesChoice& choice) override;
    bool ChooseSaveName(int pane, std::wstring& path) override;

    // ---- closing files of a text session (MDIChildFrameClose.cpp) ----
    // A text session with a file to close and no work running.
    bool CanCloseFiles();
    // Closes the file of the focused pane, asking first when it changed.
    void CloseActiveFile();
    // Closes every file after one round of questions; false when cancelled (then nothing is closed).
    bool CloseAllFiles();
    // Closes every input and keeps the session: the text panes' files (a Git session's only when
    // bAllowGitClosing), a table's sides or the folder panes; binary sessions keep theirs.
    void CloseAll(bool bAllowGitClosing);

    // ---- switching and flipping panes (MDIChildFrameFlip.cpp) ----
    // The switch-panes command: the other pane of the active pair becomes active.
    void SwitchActivePane();
    // The flip command: panes 1 and 2 of a two-way session; in a three-way session the pair of the pane
    // active before and the active one. False when nothing was flipped.
    bool FlipFrames();
    bool CanFlipFrames();
    void FlipPaneOrder(unsigned char btLeft, unsigned char btRight, unsigned char nDir) override;

    // ---- go, stop and refresh (MDIChildFrameRefresh.cpp) ----
    // A press of the go tool, the Go and Refresh commands and Enter in a path box: the compare starts with the
    // names in the path boxes, or the running one stops.
    void PlayToolBar(bool bAsGoOnly);
    // Tab in pane's path box: the focus goes to the next pane's path box, after the last one to the go tool; for
    // text sessions, binary sessions, folder sessions and table sessions.
    void SetTextFocus(int pane);
    void SetBinFocus(int pane);
    void SetDirFocus(int pane);
    void SetTableFocus(int pane);
    // What the session's path combos ask of it (vdxPathComboSession).
    void EnterInPathCombo(int pane, wxKeyEvent& event) override;
    void TabInPathCombo(int pane) override;
    void PathComboTextChanged(int pane, const wxString& text) override;
    void PathComboFocusLost(int pane, bool bForce) override { KillFocusWrapper(pane, bForce); }
    bool ShowsAlias() const override;
    bool IsPaneFileSet(int pane) const override;
    // A folder dropped on folder pane 1..3 becomes its folder; false when the session has no such pane or the
    // path is not a folder.
    bool LoadDroppedFolder(int pane, const wxString& path);
    // A file dropped on table side 1 or 2 becomes its input, as if typed into its path box; the sides are
    // compared once both have one. False when the side did not take it.
    bool LoadDroppedTable(int pane, const wxString& path);
    // What the user typed in the path boxes becomes their panes' paths, and the go tool is ready to compare
    // unless work runs.
    void ChangeTextWrapper();
    // Pane's path box lost the focus (bForce: the go tool was clicked while it had it): a changed local path is
    // read again before the next compare.
    void KillFocusWrapper(int pane, bool bForce);
    void GoClicked();
    // The go tool pressed while it offers to stop: the running compare stops.
    void StopClicked();
    // Enter in a path box acts on the go tool: the tool is drawn released first.
    void RemoveFocusGoButton();
    // A text session reads its files again and compares them; nFrameNum -1 for all panes.
    void OnTextRefresh(int nFrameNum, const wchar_t* psFTPAcc1, const wchar_t* psFTPAcc2, const wchar_t* psFTPAcc3);
    // The compare of a loaded session repeated on request (start-up, the main frame).
    void OnRefresh();
    // The Refresh and Go commands can act: the go tool offers a refresh.
    bool CanRefresh() const;

    // ---- the path histories of the panes' path boxes (MDIChildFramePathHistory.cpp) ----
    // A path opened in a pane goes to the head of its history and its path box's list; -1 when it is not
    // recorded (a titled pane, a pasted snippet, the "<clear history>" text).
    int InsertString(int pane, int index, const std::wstring& text) override;
    void InsertStringTail(int pane, const std::wstring& text) override;
    // Empties a pane's path box list (the history itself stays).
    void ResetHistory(int pane) override;
    // The session's lists are filled from the program-wide history, and the path boxes from them.
    void ReadHistory() override;
    // The session's lists go into the program-wide history (not for Git sessions).
    void WriteHistory() override;
    // A path that could not be opened leaves the pane's history, as the settings say after a question or
    // with a notice when it was not listed; true when it was removed.
    bool ClearHistory(int pane, const std::wstring& path) override;
    // The same, asking only with bConfirm; bClearAll empties the whole history of the pane. Whatever goes
    // leaves the path box and the pane's slot empty. 1 when something was removed.
    int ClearHistory(int pane, const std::wstring& sName, bool bConfirm, bool bClearAll);
    // "<clear history>" was picked in pane `pane`: after a confirmation its whole history goes, and with it the
    // pane's input. True when the pick was handled.
    bool TestClearHistory(int pane);
    // The paths the text panes show become the last used ones of the session's compare mode, unless the
    // settings start the open dialogs elsewhere.
    void SaveLastUsedFileOrFolder();
    vdxStringList m_slHistory1, m_slHistory2, m_slHistory3;
    // Pane nFrame has a path box and it holds no text; false for a pane the session's mode does not have.
    bool IsComboEmpty(int nFrame) const;
    // One of the session's path boxes has the keyboard focus; that box goes to ppFoundComboBox when given.
    bool IsComboFocused(vdxComboBox** ppFoundComboBox) const;
    // Gives pane iFrame's path box the keyboard focus.
    void SetComboFocus(int iFrame);

    // ---- the panes' inputs: paths confirmed in the path boxes, and the notices of refused ones
    // (MDIChildFrameInputs.cpp) ----
    // Takes the text of pane m_btComboFocus's path box as that pane's input: it is checked, loaded, and the
    // session compares once every pane has its file. 1 when taken or when there was nothing to take; 0 when the
    // pane cannot take it, in which case the pane and its box keep what they had.
    int OnEnterPress(bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent, bool bResetAliasData, bool bStartUp,
                     bool bDisableAutoCompare);
    // Paths typed into the path boxes and not confirmed are confirmed before a compare; 0 when one was refused.
    int GetFilePahts() override;
    // The folder pane's share of OnEnterPress: an existing folder becomes the pane's folder; 1 when taken.
    int OnEnterFolderPath(bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent);
    // The table side's share: an existing file becomes the side's table, read at the next compare.
    int OnEnterTablePath(bool bIgnoreExisting, bool bIgnoreAbsent);
    // A confirmed local path: pane 1..3's slot is no remote file any more.
    void ForgetRemoteInput(int pane);
    // A typed path completed from itself when that names something that exists, else the path as typed.
    wxString CompletedInput(const wxString& typed);
    // The notice that a file named for a pane cannot be opened, unless the settings turned it off; without a reason
    // given, the system's reason for the path is shown when it has one.
    void FileNotExist(const wxString& strFileName, const wxString& sReason = wxString());
    // The notices asked for before the session was on screen (path and reason), shown after its first paint.
    void OnFirstPaintFileErrors(wxPaintEvent& event);
    std::vector<std::pair<std::wstring, std::wstring>> m_lstPendingFileErrors;
    // The warning that a folder (or nothing that exists) was given to a pane that takes files.
    void WarnFolderInFilePane();
    // Set when a path box's text was edited: GetFilePahts has work to do.
    int m_bGetFilePaths = 0;
    // The last start came from the go command; a pane loaded any other way (a drop, the places panel, a file
    // dialog) or a path typed into a folder or binary session clears it.
    bool m_bCallOnGoClick = false;
    // ---- the panes' names outside the load path (MDIChildFrameInputNames.cpp) ----
    // A typed folder path that ends with '/' and names nothing gets what follows the first '/' of
    // sFullPathCompleteFrom; 1 when it was completed.
    int CompleteFilename(wxString& sDirPathToComplete, wxString sFullPathCompleteFrom);
    // The whole name becomes slot btFrame's (1..3) without raising its flag; a name longer than a slot holds is
    // refused and the slot keeps its name. Nonzero when copied.
    int CopyBufferToFileName(unsigned char btFrame, const wchar_t* pwsBuffer);
    // Pane btFrame's path box and address bar show no name (the combo's selection goes too).
    void ClearPaneName(int slot) override;

    // ---- the drop-here panels that empty panes show (MDIChildFrameDropHere.cpp) ----
    // The compare mode whose panel pane 1..3 shows, -1 when it shows its text.
    int GetBrowserMode(int iFrameNum) const;
    void SetDropHereEnabled(bool bSet) { m_bDropHereEnabled = bSet; }
    bool GetDropHereEnabled() const { return m_bDropHereEnabled; }
    // The panel covers pane 1..3's text (while the panels are enabled), or gives the text back.
    void LoadDropHere(int iFrameNum) override;
    void UnloadDropHere(int iFrameNum) override;
    int m_iBrowserMode1 = -1, m_iBrowserMode2 = -1, m_iBrowserMode3 = -1;
    // Git version and review sessions show no panels.
    bool m_bDropHereEnabled = true;

    // ---- text panes showing their file as a web page (MDIChildFrameBrowserView.cpp) ----
    // Switches text pane iFrameToToggle (1..3) between its text and its file as a web page, making it the active
    // pane; 0 without a session record or text controller.
    int ToggleTextBrowserView(int iFrameToToggle);
    // Whether text pane `pane` (1..3) can be switched (its file is set and read), and in bChecked whether it shows
    // its file as a web page.
    bool TextBrowserViewState(int pane, bool& bChecked);
    // With bCloseOnly: the web view of pane nFrameNum (negative: every pane) gives the text back. Otherwise toggles
    // the web view of pane nFrameNum (0 or less: the active pane); a pane without a file is not switched on.
    // 0 outside text and Git sessions, else 1. The last two arguments are always 0.
    int ViewInVDBrowser(int bCloseOnly, int nFrameNum, int bUseFNameAsURL, int bUseCurrentFrame);
    // For pane bit 1, 2 or 4: clears that bit of m_btViewInBrowser and returns it when it was set; else 0.
    unsigned char GetFrameToUnload(unsigned char btFrameToLoad);
    // The address pane bit btFrame's web view loads: its file as a file: address.
    wxString GetVDBrowserPath(unsigned char btFrame, int* pbNotChanged);
    // Bits 1, 2, 4: text pane 1, 2, 3 shows its file as a web page.
    unsigned char m_btViewInBrowser = 0;
    // A pane that takes a new file shows it as text, also when it showed the old one as a web page.
    void ShowTextInPane(int pane) override;

    // ---- the session turned into another compare mode in place (MDIChildFrameReopen.cpp) ----
    // Closes the old mode's files (after the save questions), keeps their names and the title, and builds the
    // panes of the new mode for them. 1 when the session now runs in iNewMode; 0 when it stays as it was: a
    // save question was cancelled, a compare runs, or a mode whose panes cannot be built here was asked for
    // (only text and three-way text sessions switch so far).
    int TryToReOpenSession(int iNewMode, int iOldMode, unsigned int uiGitCreationFlags);
    // Builds the panes of the record's mode again and gives them m_strFile1..3; the session waits uncompared.
    void ReInit(int iPrevMode, unsigned int uiGitCreationFlags);
    // Closes the text files after the save questions and hands back the panes' names (the third only with
    // b3Mode); false when a question was cancelled, and then nothing is closed.
    using vdTextCompareSession::CloseTextSession;
    bool CloseTextSession(bool b3Mode, wxString* psFileName1, wxString* psFileName2, wxString* psFileName3);
    // Closes a table session's tables before the session turns into another mode, after the save questions,
    // and hands back the names its sides showed; false when the user cancelled a save. The record keeps the
    // names for the new mode; its remote, page and alias marks and document data go.
    bool CloseTableSession(wxString* psFileName1, wxString* psFileName2);
    // The changed cell after (before) the active cell of the active table side, with its changed characters;
    // false under a show filter or without one. Marking makes it the active cell, its run the selected text.
    bool TableCharDifference(bool bNext, vd::stTableCharMark& mark) const;
    bool MarkTableDiffChar(bool bNext);
    // The names become the record's slots 1 to 3, each non-empty one marked as given; an empty third name
    // leaves slot 3 alone.
    void SetFileNames(const wxString& sName1, const wxString& sName2, const wxString& sName3);
    // The caption of the session's tab.
    wxString GetSessionTitle() const;

    // ---- the panes' code-page combos (MDIChildFrameCodePage.cpp) ----
    // A click on pane `pane`'s code-page combo: the encodings menu under it, the pane's encoding checked; the
    // entry chosen reads the pane again.
    void ShowEncodingsMenu(int pane);
    // Reads pane `pane` again in the encoding of the encodings-menu command; false when nothing was done.
    bool ChangeCodePage(int pane, unsigned uiEncodingCommand);

    // ---- pane maximising and moving the split between panes (MDIChildFramePanes.cpp) ----
    // Gives pane iFrameNum (1 to 3) the larger share of the frame, or with bRestore every pane the same share.
    void MaximizeFrame(int iFrameNum, bool bRestore);
    // Fixes the thickness of the text relation panes for the layout.
    void SetTextRelPanesSizes(bool bVertical);
    // The maximised pane flags, toggled by the main frame's maximise commands.
    int m_bPane1 = 0, m_bPane2 = 0, m_bPane3 = 0;

    // ---- folder sessions' panes (MDIChildFrameFolderPanes.cpp) ----
    // Builds, or brings back, the layout of a folder, three-way folder or synchronisation session: three folder
    // panes in their sash windows under their address bars and go tools, and the synchronisation row. The
    // ratios are not used: the panes always share the width equally. A later call makes nothing twice. The
    // third pane, which a two-way layout hides, is made only when the layout is three-way.
    void CreateFolderCompareFrm(int nFirstFrameRatio, int nSecondFrameRatio, int nThirdFrameRatio);
    // Pane n's (1 to 3) address bar, and its sash window holding its folder pane, unless made already.
    vdxDirAddressBar* MakeFolderAddressBar(int n);
    void MakeFolderPane(int n);
    // The third pane of a layout made two-way, placed in the grids as the others were.
    void MakeLateThirdFolderPane();
    // Puts the third address bar and sash window in their grids' last columns.
    void PlaceThirdFolderPane();
    // Places the address bars, go tools and sash windows in their grids; the third pane only in a three-way
    // layout.
    void ChangeFMSViewMode(bool bInitialUpdate, bool b3Way, int iProp1, int iProp2, int iProp3);
    // The folder panes take the session's input names; the go tool is usable once a pane names a folder.
    void ShowFolderNames();
    // Switches synchronisation on (mode 7) or off (mode 1) and sets the check box to match.
    void EnableDisableSyncMode(bool bSync);
    // The folder panes and bars of modes 1, 2 and 7 (pane 3 only in mode 2); null otherwise.
    DirTreeFrame* GetDirFrm1() const;
    DirTreeFrame* GetDirFrm2() const;
    DirTreeFrame* GetDirFrm3() const;
    vdxDirAddressBar* GetFMSSMSAddressBar(int iFrameToSelect) const;
    wxSashLayoutWindow* GetFMSSMSSash(int iFrameToSelect) const;
    // The folder a pane shows; empty without the pane.
    wxString GetFolder1() const;
    wxString GetFolder2() const;
    wxString GetFolder3() const;
    wxBoxSizer* m_pFMSSizer = nullptr;
    wxGridBagSizer* m_pFMSViewASizer = nullptr;
    wxGridBagSizer* m_pFMSViewCSizer = nullptr;
    vdxDirAddressBar* m_pFMSAddressBar1 = nullptr;
    vdxDirAddressBar* m_pFMSAddressBar2 = nullptr;
    vdxDirAddressBar* m_pFMSAddressBar3 = nullptr;
    wxAuiToolBar* m_toolbarGoButtonFMS1 = nullptr;
    wxAuiToolBar* m_toolbarGoButtonFMS2 = nullptr;
    wxPanel* m_pFMSSashPanel = nullptr;
    wxSashLayoutWindow* m_pFMSSash1 = nullptr;
    wxSashLayoutWindow* m_pFMSSash2 = nullptr;
    wxSashLayoutWindow* m_pFMSSash3 = nullptr;
    DirTreeFrame* m_pFMSDirCompareFrm1 = nullptr;
    DirTreeFrame* m_pFMSDirCompareFrm2 = nullptr;
    DirTreeFrame* m_pFMSDirCompareFrm3 = nullptr;
    // The mode the folder panes were first made in; a later third pane is made alike.
    int m_folderPanesMode = -1;
    wxBoxSizer* m_pSMSSizer1 = nullptr;
    wxCheckBox* m_pSyncFolderCheck = nullptr;
    // The rules combo sits in a container of its own, which the row holds.
    wxPanel* m_pRulesCmbxContainer = nullptr;
    wxComboBox* m_pRulesCmbx = nullptr;
    wxButton* m_pCustomBtn = nullptr;
    wxStaticText* m_pProgresStatic = nullptr;
    wxGauge* m_pProgressCtrl = nullptr;
    wxButton* m_pStartBtn = nullptr;
    wxButton* m_pCancelBtn = nullptr;
    bool m_bStartBtnEnable = false;
    bool m_bCancelBtnEnable = false;
    // The switch, the rule controls and the gauge may be used (not while a synchronisation runs).
    bool m_bSyncChkBoxEnable = true;
    wxArrayString m_comboRulesStrings;

    // ---- remote sides of a folder session (MDIChildFrameFolderRemote.cpp) ----
    // The checksum commands the server of remote side 1..3 offers into iMask (0 or below: none, or it cannot be
    // asked); a local side leaves iMask alone.
    void GetFTPCRCMode(int iSide, const wxString& sPath, const wxString& sAccountId, int& iMask, bool bRemote);
    // Tells the user why the compare goes on without remote checksums; false when they end it (Abort, close box).
    bool ContinueWithoutRemoteChecksums(const wxString& sNotice);
    // The controller asks these from its compare worker.
    void SetRemoteChecksumHooks(CDirModes& dm);
    // The remote paths a run listed for deletion on pane 1..3's server, kept with the session (no trailing "/").
    void AddFTPFileDeleted(int iFrame, wxString sPath);
    bool IsFTPFileDeleted(int iFrame, const wxString& sPath);
    // A merge or delete run reads the panes' remote data from the record and tells the paths it deleted.
    void TakeRemoteSides(vdFolderOpFrameHost& host);

    // ---- folder sessions' result trees (MDIChildFrameFolderTree.cpp) ----
    // Starts the folder compare of the panes' folders; false when it did not start (the notice says why).
    bool CompareFolders(int bNoCompareOnLoad);
    // Fills every pane from the result's visible rows, one aligned row per result row in each pane.
    void FillTree(directory_result_file_data* pFirstVisibleItem);
    // The fill of a compare's end: when nothing the fill restores moves the view, only the first page of the
    // panes is filled (with the scroll range, column widths and outcome of all rows); the rest follows once the
    // first paint is on the screen (FolderFirstPagePainted, CompleteFolderFill).
    void FillTreeFirstPageFirst();
    // Appends the rows a first-page fill left; every query or command that needs the whole tree finds it filled.
    void CompleteFolderFill();
    // Once the first page is on the screen: the rest is appended after the calls queued so far, or before any
    // event that needs it (FolderFillGuard).
    void FolderFirstPagePainted();
    bool FolderFillPending() const { return m_folderFill != nullptr; }
    // A folder compare was started and its end not taken yet (its worker runs, or its end event waits).
    bool FolderResultPending() const { return m_bFolderResultPending && !m_bSessionClosed; }
    int ClearTree();
    // Renumbers the result's visible rows; their count.
    int ReNumber(int iRemoveHiddenAndMarked);
    // The visible rows of the folder result, its root row included (0 without a result); kept in m_nVisibleCount.
    unsigned GetVisibleCount();
    // With bSetStatisticalData, the status-bar text of that count ("Number of lines = N"), also kept as the
    // controller's statistics; otherwise, or without a folder controller, empty.
    wxString GetVisibleCount(int bSetStatisticalData);
    // The status bar's line count is told while no compare runs and the session keeps it.
    bool VisibleCountWanted() const;
    // Keeps `count` as the visible rows and makes the status bar's text of it; empty when none is wanted.
    wxString VisibleCountText(unsigned count);
    unsigned m_nVisibleCount = 0;
    // The visible rows the last renumbering counted.
    unsigned m_nRenumberedVisible = 0;
    // The last count of the shown rows and the list's stamp it was made at: it stands while the stamp does.
    struct ShownCount {
        vd::ShownRowsStamp stamp;
        unsigned rows = 0;
    };
    std::optional<ShownCount> m_shownCount;
    // How often the shown rows were walked for their count.
    std::uint64_t m_nVisibleCountWalks = 0;
    // No compare's worker runs, for the session or one of its folders: the result's rows are the window's.
    bool FolderRowsSettled() const;
    // The tree list of pane 1..3 (pane 3 only in a three-way session), or null.
    CVDTreeCtrlEx* FolderTree(int pane) const;
    // The index entry of a pane's tree row, or null.
    const stDirTreeListIndex* FolderIndexEntry(int pane, const wxTreeItemId& item) const;
    // A sub-folder row asked to be expanded: compares its contents first when the compare was not recursive.
    void ExpandCollapeTreeListRow(const wxTreeItemId& item, int pane, bool bIsThroughKey);
    // With bExpand false every folder row of every pane closes and the result keeps none expanded; with bExpand
    // true every folder row below the compared folders opens in every pane (MDIChildFrameFolderCollapse.cpp).
    // Closing while a compare runs closes the panes' rows at once and the result's rows when it has ended.
    void SetRecursiveCollapse(bool bExpand);
    // At a folder compare's end, after the fill: the collapse asked for while it ran.
    void CloseRowsClosedDuringCompare();
    // The marked rows' own background over the plain one.
    void HighlightMarked();
    // The expand-all command: the whole tree is compared from its root, every row opened once it is filled, and
    // a session that was not recursive before is not recursive after.
    void ExpandAllItems();
    // The end of an expand-all: a recursion the command turned on for its compare is turned off again.
    void EndExpandAll();
    // Compares the contents of a folder row (the root: the whole tree) on the controller's worker; false when
    // the compare did not start.
    bool CompareUnderRow(CDirModes& dm, directory_result_file_data* row);
    void OnFolderThreadComplete(wxCommandEvent& event);
    // The ended compare's result (or its failure) taken into the panes, the status and the output.
    void TakeFolderCompareEnd(CDirModes& dm);
    // The folder controller of a folder session whose result is shown, or null.
    const CDirModes* FolderModesShown() const;
    // Steps to the next or previous difference row and highlights it in every pane.
    void StepFolderDifference(bool bNext);
    // The rows highlighted by the last step and the backgrounds they had.
    wxTreeItemId m_lastStepRows[3];
    std::size_t m_lastStepBackgrounds[3] = {0, 0, 0};
    // vdFolderViewHost
    directory_result_file_data* GetFolderRow(int pane, const wxTreeItemId& item) const override;
    void ShowFolderRowState(const std::wstring& text) override;
    void FolderRowExpanded(int pane, const wxTreeItemId& item, bool bExpanded) override;
    void FolderRowSelected(int pane, const wxTreeItemId& item) override;
    // A double click on a row opens it as a compare of its own (MDIChildFrameFolderOpen.cpp).
    bool OpenFolderRow(int pane, const wxTreeItemId& item, bool bShift) override;
    void FolderRowRightClicked(int pane, const wxTreeItemId& item) override;
    // The row of a pane's tree row offers its sides as the panes' candidates for a later open.
    void SelectItemOnLeftMouseDown(const wxTreeItemId& item, int btSelectedFrame);
    // Opens the row in a new session of the kind its type asks, on the paths its sides and the picked files
    // give; false when nothing was opened.
    bool TryToLoadFiles(unsigned char btFrameNum, const wxTreeItemId& item, bool bArchiveAsBin);
    // Asks the main frame for a new session of mode iMode on the paths (empty: that side stays empty).
    void StartDirComparisonOnDifferentPanel(int iMode, const wxString& sPath1, const wxString& sPath2,
                                            const wxString& sPath3);
    void FolderPaneScrolled(int pane, int iPosition) override;
    void SortFolderRows(int pane, unsigned int uiColumnID) override;
    // With the session's equal-widths option on, the other panes' same column takes the dragged width.
    void FolderColumnResized(int pane, unsigned int uiColumnID, int iWidth) override;
    // The row's new actions go into the current rule set; the panes show what they changed (MDIChildFrameSyncControls.cpp).
    void FolderRowActionChanged(int pane, directory_result_file_data* row) override;
    // The rows' type texts are made and measured for every pane, once per fill.
    void FolderTypesWanted() override;
    void FolderTextsWanted() override;
    // vdFolderBarHost (MDIChildFrameFolderInputs.cpp)
    bool LoadFolderIntoPane(int pane, const wxString& sFolder) override;
    void CloseFolderPane(int pane) override;
    wxString LastUsedFolder(int pane) const override;
    // The folder panes exchange their folders, hide lists and remote state (1 and 2; 1 and 3 in a three-way
    // session), and compare again. False when the session is busy or nothing was compared.
    bool FlipFolderPanes();
    // ---- selected, marked and hidden folder rows (MDIChildFrameFolderMarks.cpp) ----
    // Rebuilds the selected-row list from pane treeIndex's selection and selects the same rows in the others.
    void SelectItemDirCtrl(int treeIndex, const wxTreeItemId& item);
    const vdFolderSelection& GetFolderSelection() const { return m_folderSelection; }
    directory_result_file_data* GetLastSelectedItem() const { return m_folderSelection.GetLastSelectedItem(); }
    void DeleteSelectedList() { m_folderSelection.DeleteSelectedList(); }
    // The main frame's mark, reset-marks, hide-marked and show-hidden commands.
    void MarkFolderRows(bool bAdd);
    void ResetMarkedFolderRows();
    void HideMarkedFolderRows();
    void RemoveHiddenFiles();
    // The hidden paths of each folder pane as a stored session keeps them: the controller's, or those a stored
    // session gave and no compare has taken yet. False outside a folder session.
    bool GetFolderHidePaths(std::array<std::wstring, 3>& paths) const;
    // Hands the hidden paths a stored session gave to the folder controller, once, before its first compare.
    void TakeStoredHidePaths(CDirModes& dm);
    // The column layout of each folder pane as a stored session keeps it ("|" and the layout), or the one a
    // stored session gave and no pane has taken yet. False outside a folder session.
    bool GetFolderColumnLayouts(std::array<std::wstring, 3>& layouts) const;
    // The panes take the column layouts a stored session gave, once.
    void TakeStoredColumnLayouts();
    // The recursion command: the session's recursion option for its mode turns round; the go button asks for a
    // compare when a side is named. False when the session is no folder session or a compare runs.
    bool OnRecurse();
    // A folder named for the compare does not exist: the folder notice, unless the settings turned it off. The
    // names come joined by " , ", each on a line of its own in the notice.
    void FolderNotExist(wxString strFolderName);
    // A file was given to a folder pane: asks whether to switch modes and on Yes opens the file in a session of
    // the kind its type asks. False on No.
    bool LoadFileFromDMW(const wxString& sFilePath, unsigned char btFrameNum);
    bool IsMarkFilesEnabled(int pane) const;
    bool IsHideMarkedEnabled() const;
    bool IsShowHiddenEnabled() const;
    // A folder compare of this session runs.
    bool FolderComparing() const;
    // The show filter changed: the visible rows are numbered and filled again.
    void UpdateTreeItems();
    // The pane whose tree was clicked last.
    int m_nCurrentFrame = 1;
    vdFolderSelection m_folderSelection;
    std::vector<stDirTreeListIndex> m_lTreeListIndex;
    // A fill in progress (MDIChildFrameFolderTree.cpp): what the rows are appended with, and the row to go on at.
    struct FolderFill;
    void FillFolderRows(bool bFirstPageFirst);
    // Appends rows from the fill's next one: every row when pageRows is 0, else until every pane holds pageRows.
    void AppendFolderRows(FolderFill& fill, std::size_t pageRows);
    // What appending the rows after the fill's next would add: the panes' rows and connecting lines to come, the
    // column widths, whether a row differs.
    void NoteFolderRowsToCome(FolderFill& fill);
    void ExpandFolderEntries(const FolderFill& fill, std::size_t from);
    std::shared_ptr<FolderFill> m_folderFill;
    FolderFillGuard m_folderFillGuard{[this] { CompleteFolderFill(); }};
    // Some row of the last fill counts as a difference (the outcome tells the result the same when none does).
    bool m_bFolderRowsDiffer = false;
    bool m_bFolderResultPending = false;
    // The index entry of each result row shown; a pane's tree row names its result row as its source.
    FolderEntryLookup m_folderEntryOfRow;
    // The last fill made the rows' type texts (only when a pane showed its type column).
    bool m_bFolderTypesMade = false;
    directory_result_file_data* m_strLastSelected1 = nullptr;
    directory_result_file_data* m_pLastFirstVisibleItem = nullptr;
    int m_nItemsCount = 0;
    // The next fill opens every folder row (an expand-all that had to compare again first).
    bool m_bExpandAll = false;
    // Set with m_bExpandAll when the command turned recursion on for its compare only.
    bool m_bExpandAllItemsSelected = false;
    // Every row was closed while a compare ran: the result's rows close, and stay closed, once it has ended.
    bool m_bCollapseAllDue = false;
    // Set while one pane's change is copied to the others, so their events do not echo back.
    bool m_bMirroringFolderPanes = false;

    // ---- the end of a folder build on the window thread (MDIChildFrameFolderValidate.cpp) ----
    // A build's result made ready to show: a stopped build is marked for a fresh compare and the go tool offers
    // the compare again; otherwise the checksum columns follow the session, the compared rows open and take the
    // order the user sorted by last. The result count; -1 without folder pane 1, 0 when stopped or without a
    // controller.
    int ValidateResult(int bFTP1, int bFTP2, int bFTP3);
    // Sets the shown and open bits of the rows under pItem (vd::ExpandAllRows); a first call is refused while
    // a compare runs and renumbers the rows when done. The bits it set (0x01 shown, 0x02 open).
    unsigned ExpandAll(int bFirstCall, directory_result_file_data* pParent, directory_result_file_data* pItem,
                       int bExpand, int bJustDifferent, int bChangeVScroll, int bApplyToAllItems, int bRecursive,
                       int bKeepPreviousExpandState);
    // Opens (or closes) one folder row in the result and shows (or hides) its rows; a result root opens its
    // first folder row's rows.
    void ExpandItem(directory_result_file_data* pStart, int bShow);
    // The line and pane selected before a refresh (MDIChildFrameFolderFocus.cpp): the fill after it selects the
    // row at that line again when the row selected last is gone. -1: nothing remembered.
    void RememberFolderFocus();
    void RestoreFolderFocus(bool bSelectionKept);
    // Selects the rows of one index entry in every pane that shows it.
    void SelectFolderEntry(std::size_t entry);
    int m_nFolderFocusLine = -1;
    int m_nFolderFocusPane = 1;
    // The last validation's count.
    int m_nValidateResultCount = 0;

    // ---- keys on the session's go tools (MDIChildFrameGoKeys.cpp) ----
    // Return, Enter and Space press the go tool; Tab goes on to the next go tool of a three-way session, or
    // back to pane 1's path box.
    void OnGoToolKey(wxKeyEvent& event);
    void TabOrderGoButton();

    // ---- folder merges, deletes and synchronisations (MDIChildFrameFolderOps.cpp) ----
    // The merge command of a pane pair (1 panes 1 and 2, 2 panes 2 and 3, 3 panes 1 and 3) on the selected rows,
    // or with bWholeTree on the whole tree, after the merge question; false when no run started.
    bool MergeFolderRows(int nPair, bool bLeftToRight, bool bWholeTree);
    // Accept all by direction: 0 pane 1 to 2, 1 pane 1 to 3, 2 pane 2 to 1, 3 pane 2 to 3, 4 pane 3 to 1, 5 pane 3
    // to 2.
    bool AcceptAllDM(int iDirection);
    // Deletes the items of the selected rows from disk, asking for each; false when no run started.
    bool DeleteFolderRows();
    // Runs a prepared executor on a worker: its merge, with bDelete its deletions, or a synchronisation's both.
    void MergeFolders(std::unique_ptr<CDirMergeD3M> pMergeData, bool bDelete);
    // Starts the worker of a merge, sync or delete run; throws std::system_error when no thread can be made.
    void StartFolderOpThread(CDirMergeD3M* run, int mode);
    bool FolderOpRunning() const { return m_folderOp.joinable(); }
    // Stops a running merge, delete or synchronisation and waits for it (the session closes).
    void EndFolderOp();
    // The summary of the last synchronisation.
    const wxString& FolderSyncSummary() const { return m_sFolderSyncSummary; }
    // ---- the sync row (MDIChildFrameSyncControls.cpp) ----
    // Synchronises the two folders by the chosen rule set: prepares, then runs on a worker; false when it did not
    // start (not a sync session, nothing to do, no room: then the user was told).
    bool SynchronizeFolders();
    // The session's rule sets become a fresh copy of the program's, listed in the combo box.
    void ReadSessionRules(int bUseDefaults);
    // Every row takes its actions from the chosen rule set.
    void ApplySyncRules();
    // Start and Cancel as a validated result leaves them: a synchronisation session whose folders differ may
    // start (state 1, Cancel off); otherwise the state and both buttons are off.
    void SettleSyncState();
    // Start, Cancel, the switch and the rule controls enabled from their flags and the session's mode.
    void UpdateSyncControls();
    // Shows or hides the sync row's gauge.
    void ShowHideSyncProgress(int bShow);
    // At the session's width, hides "Start Sync" with the gauge and its text first, then "Cancel Sync".
    void SetFolderSyncRuleControlsLayout();
    // One progress step of a run in the sync row: its text beside the gauge and the gauge's position.
    void ShowSyncProgressStep(const wchar_t* pwcsText, bool bCompleted, int nPaneNum, bool bForceToHide,
                              std::uint32_t pos_);
    // While a synchronisation session may be synchronised, its runs' progress goes to the sync row.
    bool IsFolderSyncRunning() const override;
    void OnSyncCheckBoxClick(wxCommandEvent& event);
    void OnSyncRulesCmbbxClicked(wxCommandEvent& event);
    void OnSyncStartClicked(wxCommandEvent& event);
    // "Customize Rules": the rules editor over the session's rule sets; what it saves is used at once.
    void OnSyncCustomClicked(wxCommandEvent& event);
    // The show-only filter dialog (parent: the main frame); true when a changed filter waits for the next compare.
    bool OnFileFilter(wxWindow* parent);
    // The combo box lists the session's rule sets and shows the current one.
    void FillSessionRulesCombo();
    void OnSyncCanselClicked(wxCommandEvent& event);
    wxComboBox* SyncRulesCombo() const { return m_pRulesCmbx; }
    wxButton* SyncStartButton() const { return m_pStartBtn; }
    wxCheckBox* SyncFolderCheck() const { return m_pSyncFolderCheck; }
    // The shown result's outcome to the record, the tab and the status bar.
    void ShowFolderOutcome();
    // The program's rule sets changed in another session: merged in, or on the next assignment while busy.
    void UpdateSFRulesWithGlobalRules();

private:
    CDirModes* FolderModesForOps() const;
    // The folder controller of a sync session (mode 7), or null.
    CDirModes* SyncModes() const;
    // The folder controller of a two-way folder session (modes 1 and 7), writing the row's button flags; null
    // otherwise.
    CDirModes* SyncRowModes();
    void BindSyncControls();
    std::vector<directory_result_file_data*> SelectedFolderRows() const;
    std::unique_ptr<vdFolderOpFrameHost> MakeFolderOpHost(CDirModes& dm);
    void FolderOpEnded(int iMode, int iResult, int bUpdated);
    void CompareFoldersAfresh();
    std::thread m_folderOp;
    std::unique_ptr<CDirMergeD3M> m_folderOpData;
    std::unique_ptr<vdFolderOpFrameHost> m_folderOpHost;
    wxString m_sFolderSyncSummary;
    // Remote paths listed for deletion per pane; runs add to them from their workers.
    std::mutex m_ftpDeletedLock;
    std::array<std::vector<wxString>, 3> m_ftpDeleted;

public:
    // ---- table sessions' panes (MDIChildFrameTablePanes.cpp) ----
    // Builds, or shows again, the two table sides with their path boxes and grids under the go tool. The
    // proportions share the width between the sides.
    void CreateTableCompareFrm(int iNewMode, int iProp1, int iProp2, int iPrevMode);
    // Sides left and right (bVertical) or one above the other, growing by iProp1 : iProp2; the orientation is
    // stored unless bForceToResetVHMode (iOldVertical < 0: compared with the stored one).
    void ChangeTableViewMode(bool bInitalUpdate, bool bVertical, bool bForbidCRChange, bool bForceToResetVHMode,
                             int iProp1, int iProp2, int iOldVertical);
    // The table sides and their files; null or empty outside table sessions.
    vdxTableCompareFrm* GetTableFrm1() const;
    vdxTableCompareFrm* GetTableFrm2() const;
    // Table pane 1 or 2 of a table session; null for any other number, mode or a pane not made.
    vdxTableCompareFrm* TablePane(int pane) const;
    wxString GetTableFile1() const;
    wxString GetTableFile2() const;
    // After a table compare: the grids show both tables with their changed rows and cells.
    void ShowTableResult();
    // Once a compare no longer holds the tables: the grids and the map painted meanwhile, without them, paint
    // them.
    void RepaintTablesPaintedWhileBusy();
    // The table controller ready for a user's change, told the grids' choice and the session's switches;
    // null outside a compared table session or while a compare runs.
    CTableMode* WorkingTableMode();
    // After a change: the grids show the new compare with the active cell and the page kept.
    void ShowChangedTables(CTableMode& tm);
    // Manual alignment of table rows (MDIChildFrameTableAlignment.cpp): the active cell's row becomes its
    // side's anchor and, once both sides have one, the tables are compared again with the anchors opposite
    // each other; the reset clears them and compares again. The context menu's two items follow them.
    stTableAlignAnchors TableAnchors() const;
    void AlignTableManually();
    void ResetTableAlignment();
    void TableAlignmentMenuState(vd::stSessionMenuState& s);
    // After the compare an alignment asked for: the anchor row of the side aligned last is the active one.
    void ShowTableAnchors();
    unsigned char m_ucTableSideToRestore = 0; // 0 side 1, 1 side 2
    // The Edit menu's clipboard commands in a table session, on the rows, columns or cell chosen last on the
    // active side; cuts, deletions and pastes are merges into that side, undone as merges are.
    enum class TableEdit { Copy, Cut, Paste, Delete };
    bool CanEditTables(TableEdit what);
    bool EditTables(TableEdit what);
    void PasteIntoTables(CTableMode& tm);
    // What the table grids read through (vdTableGridSession).
    CTableMode* GetTableGridMode() const override;
    bool IsTableGridBusy() const override;
    CTableCtrl* GetTableGrid(int side) const override;
    CTableCtrl* GetTableBottomGrid(int side) const override;
    void OnTableRowsShown() override;
    // The bottom grids show while the settings ask for the active line's window.
    void ShowTableBottomGrids();
    // The grid of the table side that has the focus, while its tables can be read; null otherwise.
    CTableCtrl* ActiveTableGrid() const;
    // Whether the difference walk of a table session has a next (bForward) or previous stop.
    bool TableHasDifference(bool bForward) const;
    // Whether the table controller had nothing to compare (a side missing or unread); true without one.
    bool IsTableCompareNothing() const;
    // The path boxes show the record's table names; the go tool is usable once both sides are named.
    void ShowTableNames();
    // Names typed into the table path boxes become the inputs.
    void TakeTypedTableNames();
    // The end of a table compare: the summary to the Output pane, the error line, the path boxes usable again.
    void DisplayTableResult();
    // Hides the windows of every mode layout but pKept's (folder, table and text layouts share the frame).
    void HideOtherLayouts(const wxSizer* pKept);
    // A compare's result has been shown: the summary to the Output pane when asked, the cursor back.
    void MarkResultShown(bool bWriteSummary);
    wxBoxSizer* m_pTableSizer = nullptr;
    // The binary side of the session (panes, run, navigation), made when the session first turns binary.
    vdBinarySessionSide* BinarySide();
    // A compare of any mode runs: the binary worker counts beside the session's own.
    bool IsCompareRunning() const;
    // Stops the compare of any mode.
    void StopCompare();
    // The binary side while the session is binary and open, for the navigation commands; else null.
    vdBinarySessionSide* BinaryNavigation() const;
    // Shows the binary panes in place of the other layouts, their path boxes showing the record's names.
    void ShowBinaryLayout();
    vdBinarySessionSide* GetBinarySide() const { return m_pBinarySide.get(); }
    std::unique_ptr<vdBinarySessionSide> m_pBinarySide;
    vdxTableCompareFrm* m_pTableCompareFrm1 = nullptr;
    vdxTableCompareFrm* m_pTableCompareFrm2 = nullptr;
    CTableCtrl* m_pTable1 = nullptr;
    CTableMapCtrl* m_pTableMap = nullptr; // the difference map beside the grids
    CTableCtrl* m_pTable2 = nullptr;
    // The host of the bottom grids under the sides and its grids of side 1 and 2.
    vdxTableCompareFrm* m_pTableALFrm = nullptr;
    CTableCtrl* m_pTableBT = nullptr;
    CTableCtrl* m_pTableBB = nullptr;
    wxAuiToolBar* m_toolbarGoButtonTable = nullptr;
    // A table session's Git review: the bar shown in place of the sides' path boxes, and what the table
    // controller's review works through (MDIChildFrameTablePanes.cpp).
    vdGitReviewBar* m_pAddressBarReviewTable = nullptr;
    std::unique_ptr<vdTableReviewSide> m_pTableReview;
    vdTableReviewFrame* TableReviewFrame() override;
    // The review bar in a review session, the path boxes otherwise.
    void ShowTableReviewBar();

    // ---- the merge buttons on the relation panes (MDIChildFrameSplitButtons.cpp) ----
    // Shows the buttons the session's kind and merge mode offer; with bTestIcons (and the first time) the
    // pictures follow the orientation of the panes. bInitalUpdate is not used.
    void SetSplitButtonIcons(bool bTestIcons, bool bInitalUpdate);
    // The merge commands' state reaches the buttons of one direction: on the active pair's strip the plain
    // button follows ai_bEnable, the before and after buttons also need bCell false; the other strip's buttons
    // of that direction are disabled, since they would merge the active pair, not their own.
    void EnableSplitButtons(bool ai_bEnable, bool ai_bLeftRight, bool bCell) override;
    vd::SplitButtonStyle GetSplitButtonStyle(bool rightStrip) override;
    // The buttons' merges of the active pair: left to right or right to left, before, over or after the
    // opposite block. They act in text sessions only.
    void OnSplitButtonLTRB();
    void OnSplitButtonLTRD();
    void OnSplitButtonLTRA();
    void OnSplitButtonRTLB();
    void OnSplitButtonRTLD();
    void OnSplitButtonRTLA();
    // The strip between panes 1 and 2 holds the Left set, the strip between panes 2 and 3 the Right set.
    CVDButtonEx* m_pSplitButtonLTRB_Left = nullptr;
    CVDButtonEx* m_pSplitButtonLTRD_Left = nullptr;
    CVDButtonEx* m_pSplitButtonLTRA_Left = nullptr;
    CVDButtonEx* m_pSplitButtonRTLB_Left = nullptr;
    CVDButtonEx* m_pSplitButtonRTLD_Left = nullptr;
    CVDButtonEx* m_pSplitButtonRTLA_Left = nullptr;
    CVDButtonEx* m_pSplitButtonLTRB_Right = nullptr;
    CVDButtonEx* m_pSplitButtonLTRD_Right = nullptr;
    CVDButtonEx* m_pSplitButtonLTRA_Right = nullptr;
    CVDButtonEx* m_pSplitButtonRTLB_Right = nullptr;
    CVDButtonEx* m_pSplitButtonRTLD_Right = nullptr;
    CVDButtonEx* m_pSplitButtonRTLA_Right = nullptr;
    bool m_bSplitIconsInited = false;

    // ---- files changed on disk (MDIChildFrameChanges.cpp) ----
    // The changed-file question, asked with the main window as its parent.
    int AskToReloadChangedFile(int side, const std::wstring& path) override;
    // Compares the session again, reading the reloaded files.
    void RefreshAfterReload() override;

    // Windows of the text layout; null until built.
    // Text pane 1, 2 or 3; null for another number or a pane the session has not made.
    vdxTextCompareFrm* TextPane(int pane) const;
    vdxTextCompareFrm* m_pTxtCompareFrm1 = nullptr;
    vdxTextCompareFrm* m_pTxtCompareFrm2 = nullptr;
    vdxTextCompareFrm* m_pTxtCompareFrm3 = nullptr;
    CRelPane* m_pRelPane12 = nullptr;
    CRelPane* m_pRelPane23 = nullptr;
    CRelPane* m_pRelPaneGit = nullptr;
    wxAuiToolBar* m_toolbarGoButtonTMS1 = nullptr;
    wxAuiToolBar* m_toolbarGoButtonTMS2 = nullptr;
    vdGitReviewBar* m_pAddressBarReviewTMS = nullptr;
    std::unique_ptr<vdGitVersionSession> m_pGitVersions;
    wxBoxSizer* m_pTMSSizer = nullptr;
    wxGridBagSizer* m_pTMSViewSizerMain = nullptr;
    wxGridBagSizer* m_pTMSViewAddressBarsSizer = nullptr;
    wxGridBagSizer* m_pTMSViewTextControlsSizer = nullptr;
    // The line under the panes that tells what went wrong with the last compare.
    wxStaticText* m_pErrorNotice = nullptr;
    // The pane lists and their horizontal scroll bars, null until the text layout is built.
    CListCtrlText3Ex* m_pList1 = nullptr;
    CListCtrlText3Ex* m_pList2 = nullptr;
    CListCtrlText3Ex* m_pList3 = nullptr;
    VDScrollBar* m_pScroll1 = nullptr;
    VDScrollBar* m_pScroll2 = nullptr;
    VDScrollBar* m_pScroll3 = nullptr;
    // The scaled difference maps: beside pane 1 for pair 1-2, beside pane 3 for pair 2-3 (three-way only).
    CScaleDiffMap* m_pScaleMap_Left = nullptr;
    CScaleDiffMap* m_pScaleMap_Right = nullptr;
    // The scrollable difference maps on the outer sides of the panes: pair 1-2 left, pair 2-3 right (three-way).
    CListCtrlDiffMap* m_pList_Left = nullptr;
    CListCtrlDiffMap* m_pList_Right = nullptr;
    // The line-detail pane under the panes: the current line of each file of the active pair, one above the
    // other, with their own horizontal scroll bar.
    wxPanel* m_pTxtALFrm = nullptr;
    CListCtrlText3Ex* m_pList_BT = nullptr;
    CListCtrlText3Ex* m_pList_BB = nullptr;
    VDScrollBar* m_pScrollB = nullptr;

    bool m_bNoParentOnCreate = false;
    bool m_bNoGUI = false;
    int m_nIndex = 0;
    int m_iGitStatusIcon = -1;
    int m_btComboFocus = 0;

private:
    // The frame and the folder sash windows change size: the folder grids are laid out again.
    void OnSizeSashMain(wxSizeEvent& event);
    void OnSizeSash(wxSizeEvent& event);
    // Both orientation switches: the pane proportions, the text layout, the go tool and cursor.
    void SwitchOrientation(bool bVertical, bool bIsMaximized, int nFrameNum, bool bForceToResetVHMode);
    // The merge buttons (MDIChildFrameSplitButtons.cpp): made once on the relation panes of the text layout.
    void CreateSplitButtons();
    // A slot's member of the Left or the Right set.
    CVDButtonEx*& SplitButton(bool bRight, int slot);
    bool IsSplitSetComplete(bool bRight);
    bool SplitButtonsWanted() const;
    void OnSplitButtonPressed(wxCommandEvent& event);
    void OnSplitButtonsIdle(wxIdleEvent& event);
    void RelayoutSplitButtons();

    // Binds the navigation handlers of the pane address-bar tools (MDIChildFrameNavigate.cpp).
    void BindNavigationCommands();
    // Binds the changed-character tools, and opens the line editor over a marked run (MDIChildFrameDiffChars.cpp).
    void BindDiffCharCommands();
    void ShowMarkInEditor();
    bool CharCommandEnabled(unsigned char btNext);
    // A path picked from a path box's list loads into its pane; Enter in a path box acts as the go tool.
    void BindPathBoxes();
    void OnPathPicked(wxCommandEvent& event);
    void OnPathEnter(wxCommandEvent& event);
    int PaneOfPathBox(const wxObject* box) const;
    vdxStringList* HistoryOf(int pane);
    void FillPathBoxList(int pane);
    // An edited path box marks its text as pending (MDIChildFrameInputs.cpp).
    void BindInputs();
    void OnPathTyped(wxCommandEvent& event);
    // The path boxes and the keyboard (MDIChildFramePathFocus.cpp).
    // The panes whose path boxes a session of the mode has: two, three in a three-way text session; none in the
    // kinds of session whose panes have no path box here.
    static int PathBoxPanes(int mode);
    // Pane's path combo: of the text panes in text sessions, of the folder panes in folder sessions, of the table
    // sides in table sessions.
    vdxComboBox* PathBox(int pane) const;
    // The panes PathBox serves in this session.
    int PathComboPanes() const;
    // The next path combo gets the focus, showing its full path (bTextEvent: set so that it reports the text).
    bool FocusPathBox(int pane, bool bTextEvent);
    // Tab in pane 1 or 2 of a two-pane session: pane 2's path combo, then the go tool.
    void FocusAfterPairPane(int pane, bool bTextEvent);
    // The go tool of the session's kind gets the focus and the hover focus.
    void FocusGoTool();
    // Shows or hides pane 1..3's panel; false when the pane has no window for it.
    bool ShowDropHerePanel(int pane, bool bShow);
    // Each pane without a file shows its panel, each with one its text.
    void ShowDropHereOfEmptyPanes();
    int& BrowserMode(int pane);

    // Pane geometry (MDIChildFramePanes.cpp): the split moved by a relation pane, and fixed pane sizes
    // re-applied or let go when the frame is resized.
    void BindPaneGeometry();
    void OnMoveRelPaneEvent(wxCommandEvent& event);
    void OnPaneFrameSize(wxSizeEvent& event);
    void RefitPaneSizes();
    // Lets the panes and bars follow the grids again after a maximise, restore or drag fixed their sizes.
    void ReleasePaneSizes();
    // Every text pane and its address bar keep a small share of the frame's width (panes of its height too), so
    // that no pane vanishes and none pushes another out of the frame; bWithMost caps them at most of it.
    void LimitPaneSizes(bool b3Mode, bool bWithMost);
    // The room of the pane grid, which the shares of a maximised pane divide.
    wxSize PaneGridRoom() const;
    bool m_bPaneSizesFixed = false;
    bool m_bRefitPending = false;
    void ConstructCommon(const wxString& title, bool bNoGUI);
    // Places the frame: a page of its parent when that is a notebook, else a plain child.
    void CreateEx(wxWindow* parent, const wxString& title, bool bNoGUI);
    void StoreGitCreationFlags(unsigned int uiGitCreationFlags);
    void FillInputs(bool bOnStartup);
    // The path boxes of the panes show the inputs an edit of the record named anew.
    void ShowEditedInputs();
    void ForEachGoToolBar(const std::function<void(wxAuiToolBar*)>& f) const;
    void ShowNotice(const wxString& text);
    // Makes the list and scroll bar of each pane and hands them to the text controller.
    void CreatePaneViews();
    // Makes the scrollable maps and the lines of the line-detail pane.
    void CreateSideViews(const wxFont& font);
    // Window id of the line-detail pane's horizontal scroll bar.
    static constexpr int kLineDetailScrollId = 11033;
    // Sets the lists' column widths again once the pending size changes are through.
    void ScheduleColumnWidths();
    bool m_bColumnWidthsPending = false;
    // Sends the scroll events of a horizontal bar to the controller.
    void BindHScroll(VDScrollBar* bar);
    void RefreshPaneLists(bool bErase);
    void OnPaneHScroll(wxScrollEvent& event);
    void OnWMTMSInitAll(wxCommandEvent& event);
    // Binds the commands of the pane lists: bookmarks, find, go to and copy.
    void BindPaneListCommands();
    void OnGoToLineCommand(wxCommandEvent& event);
    void OnCopyCommand(wxCommandEvent& event);
    stSelDrawParams m_rowSelection;
    // The selected characters of a pane as real lines and positions of the file it edits; false with none.
    bool SelectedRange(int pane, unsigned char& file, int& startReal, int& startPos, int& endReal, int& endPos);
    // The selection (or, with none and not takeSelection, the caret) replaced by text; takeSelection cuts it.
    bool ReplaceAtCaret(int pane, const std::string& text, bool takeSelection);
    // One key of LineTypingKey at the caret or over the selection of a pane.
    bool TypeInPane(int pane, int key, const std::string& typed);
    // The file that typing at the caret of a pane edits now; 255 when the pane takes no edit.
    unsigned char TypingFile(int pane);
    // Writes typed or moved lines over real lines firstReal..lastReal (shown lines firstRow..lastRow) of a file
    // as one undo step and puts the caret at (caretLine, caretPos) of the file.
    bool WriteTyping(int pane, unsigned char file, int firstRow, int lastRow, int firstReal, int lastReal,
                     const std::vector<std::string>& lines, int caretLine, int caretPos);
    void PlaceTypedCaret();
    // Where the caret goes once the compare after a typed key has shown the panes again; pane 0: nowhere.
    struct stTypedCaret {
        int pane = 0;
        unsigned char file = 0;
        int realLine = 0;
        int pos = 0;
    };
    stTypedCaret m_typedCaret;
    // Where a dragged selection would go now: pane 0 while no drag is under way.
    struct stDropCaret {
        int pane = 0;
        int row = -1;
        int pos = 0;
    };
    stDropCaret m_dropCaret;
    // The compare running now was started by a typed key: keys that come meanwhile are held for it.
    bool m_bTypingCompared = false;
    // The line editor was opened by the changed-character marking, not by a key of the pane.
    bool m_bEditorOpenedByMark = false;
    struct stHeldKey {
        int pane = 0;
        ProcessKeyData key;
        wchar_t typed = 0; // a character; 0: the key-down `key`
    };
    std::deque<stHeldKey> m_heldKeys;
    // Once a compare has ended: the caret of the last typed key goes back, then the held keys act in order until
    // one of them starts a compare again.
    void ReplayHeldKeys();
    // A held key goes to the line editor when one is open; false when none is.
    bool HandHeldKeyToEditor(const stHeldKey& held);
    // Runs a selection operation on a pane's rows; without bPress, a caret in another pane first starts on this
    // pane's current row. False when the pane shows nothing.
    bool WithPaneSelection(int pane, bool bPress, const std::function<void(vd::CTextSelection&)>& act);
    // The caret moved: shown, blinking from now, remembered for the pane, its column scrolled into view.
    void ShowCaret(int pane, int column);
    void KeepColumnInView(int pane, int column);

    void OnGoClicked(wxCommandEvent& event);
    void OnUpdatePGGo(wxUpdateUIEvent& event);
    void DisplayResult(wxCommandEvent& event);
    void OnEvtEnableBut(wxCommandEvent& event);
    void OnEvtCursorState(wxCommandEvent& event);
    void OnEvtInitAll(wxCommandEvent& event);
    void OnEvtTextRefresh(wxCommandEvent& event);
    void OnSetGoButtonState(wxCommandEvent& event);
    void OnSetGoBtnState(wxCommandEvent& event);
    void OnUpdateFrame(wxCommandEvent& event);
    void OnUpdateFrameStartup(wxCommandEvent& event);
    void OnEvtWriteToOutput(wxCommandEvent& event);
    void OnEvtSetWindowText(wxCommandEvent& event);
    void OnEvtSetCodeIcon(wxCommandEvent& event);
    // A worker's name for a binary pane; every other kind of session only answers the worker.
    void OnEvtSetFileName(wxCommandEvent& event);
    void OnTMSCompareEvent(wxCommandEvent& event);
    void OnSetProgressMarqueeOn(wxCommandEvent& event);
    void OnSetProgressMarqueeOff(wxCommandEvent& event);
    void OnRunCmdSilentClose(wxCommandEvent& event);

    // ---- the pane to load and the focus (MDIChildFrameActivePane.cpp) ----
    // Queues a move of the focus to the pane to load, after delayMs, with a click into it when asked; the
    // handler owns the request.
    void QueueJumpToFrame(int delayMs, int pane, bool click);
    static constexpr int kFirstInputFocusDelayMs = 500;
    // The request's iAux1 is a delay in milliseconds before the move, bAux1 the click.
    void OnJumpToFrame(wxCommandEvent& event);
    void OnJumpTimer(wxTimerEvent& event);
    // The main frame lays its panes out again.
    void PostUpdateSize();
    struct stJumpTarget {
        wxWindow* window = nullptr;
        CListCtrlText3Ex* list = nullptr;
        wxComboBox* combo = nullptr;
        // Text and table path boxes keep their text; folder ones have it selected.
        bool keepsText = false;
    };
    stJumpTarget GetJumpTarget();
    std::unique_ptr<wxTimer> m_pJumpTimer;
    bool m_bJumpClick = false;

    // The controller's views of the windows above: lists by vd::TextList, bars 1-3 of the panes and 4 of the
    // line-detail pane.
    std::array<std::unique_ptr<vdTextListWindow>, 7> m_listViews;
    std::array<std::unique_ptr<vdTextScrollBarWindow>, 4> m_barViews;
    std::array<std::unique_ptr<vdTextPaneFrameWindow>, 3> m_paneViews;
    std::array<std::unique_ptr<vdTextScaleMapWindow>, 2> m_scaleMapViews;
    std::array<std::unique_ptr<vdTextRelPaneWindow>, 3> m_relPaneViews;
    vd::stTextPaneState m_paneState;
    // Wrapped rows of the panes and the widths they were cut for (-1 none).
    double WrapLimit(int pane);
    void RebuildWrappedRows(bool bWrapChanged);
    vd::CWrappedRows m_wrappedRows;
    std::array<int, 3> m_wrapWidths{-1, -1, -1};
    std::function<bool(long long)> m_wrapMemoryCheck;
    CInPlaceEdit* m_pInPlaceEdit = nullptr;

    wxDECLARE_EVENT_TABLE();
};
