// vdTextView: the view of a text session: the text panes under their address bars and go tools, their lists,
// scroll bars, maps and relation panes, the line-detail pane and the merge buttons, what those windows ask of the
// session (the caret, the selection, typing, in-place editing, wrapped rows, merged blocks), and the pane sizes.
// A Git session's windows are the text layout's, so its session reaches them here too. The frame makes it with
// the session.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/font.h>
#include <wx/string.h>

#include "model/MergedBlocks.h"
#include "sessionframe/ui/SessionView.h"
#include "sessionframe/ui/text/TextDropHere.h"
#include "sessionframe/ui/text/TextPaneSizes.h"
#include "sessionframe/ui/text/TextTyping.h"
#include "sessionframe/ui/text/TextWebViews.h"
#include "text/TextSessionFrame.h"
#include "text/TextSessionWindows.h"
#include "textview/ListRecords.h"
#include "textview/TextRow.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/RelPane.h"
#include "textview/ui/TextPaneSession.h"
#include "textview/ui/TextSideViewSession.h"
#include "textview/ui/UniDraw.h"

class vdMDIChildFrame;
class vdSessionDetails;
class vdxTextCompareFrm;
class vdGitReviewBar;
class vdTextListWindow;
class vdTextScrollBarWindow;
class vdTextPaneFrameWindow;
class vdTextScaleMapWindow;
class vdTextRelPaneWindow;
class vdTextSplitButtons;
class CListCtrlDiffMap;
class CListCtrlText3Ex;
class CScaleDiffMap;
class CVDButtonEx;
class VDScrollBar;
class wxAuiToolBar;
class wxBoxSizer;
class wxCommandEvent;
class wxGridBagSizer;
class wxIdleEvent;
class wxMenu;
class wxPanel;
class wxScrollEvent;
class wxSizeEvent;
namespace korta_util {
class CVD_CPData;
}
namespace vd {
struct stSessionMenuState;
class CTextSelection;
} // namespace vd

class vdTextView final : public vdSessionView,
                         public vd::TextSessionWindows,
                         public TextPaneSession,
                         public TextSideViewSession,
                         public InPlaceEditSession {
public:
    explicit vdTextView(vdMDIChildFrame& frame);
    ~vdTextView() override;
    vdTextView(const vdTextView&) = delete;
    vdTextView& operator=(const vdTextView&) = delete;

    // ---- vdSessionView (TextView.cpp) ----
    bool ServesMode(int iMode) const override;
    // The text layout in place of the other layouts.
    void ShowLayout() override;
    wxSizer* Sizer() const override;
    std::vector<wxAuiToolBar*> GoToolBars() const override;
    vdxComboBox* PathBox(int pane) const override;
    int OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent) override;
    // The same for the frame's Enter, which also knows whether the session is starting (an absent file is then
    // taken as named) and whether the load may start the compare (TextViewInputs.cpp).
    int EnterTextPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent, bool bStartUp,
                      bool bDisableAutoCompare);
    void TabInPathCombo(int pane) override;
    bool SetAddressText(int pane, const std::wstring& text) override;
    bool LoadRemoteInput(int pane, const std::wstring& url) override;
    void ShowRemoteSaveAs(int pane, const std::wstring& url) override;
    void GoNext() override;
    void GoPrev() override;
    bool CanGoNext() const override;
    bool CanGoPrev() const override;

    // Text pane 1, 2 or 3; null for another number or a pane the session has not made.
    vdxTextCompareFrm* TextPane(int pane) const;
    // What the panes ask that the frame keeps for every mode.
    void OnDoubleClickOpen(int pane, bool bOnRow) override;

    // ---- the commands every mode is asked ----
    // Merges of the active pair and their undo in two- and three-way text sessions (TextViewMerge.cpp).
    void Merge(bool bLeftToRight, int nPosition) override;
    bool CanMerge(bool bLeftToRight, int nPosition) override;
    bool AcceptAll(bool bLeftToRight) override;
    void Undo(bool bAll) override;
    bool CanUndo() override;
    // Bookmarks on the panes' lines, also as the pane lists ask (TextViewBookmarks.cpp).
    void AddBookmark(int pane) override;
    void DeleteBookmark(int pane) override;
    void GoToBookmark(bool bNext) override;
    // The changed characters of the active line, in text and Git sessions (TextViewDiffChars.cpp).
    bool MarkDiffChars(bool bNext) override;
    bool CanMarkDiffChars(bool bNext) override;
    // Opens the line editor over the run just marked, or selects the run in the editor open on its line.
    void ShowMarkInEditor();
    // The line editor was opened by the changed-character marking, not by a key of the pane.
    bool m_bEditorOpenedByMark = false;
    // Go to a line, find and the pane commands' state (TextViewGoTo.cpp); the bookmarks dialog
    // (TextViewBookmarks.cpp).
    bool GoToLineColumn(unsigned line, int column, const std::wstring& columnName) override;
    bool FindNext(const std::wstring& text, bool matchCase, bool wholeWord, bool down) override;
    bool CanUsePaneCommands() override;
    bool ShowBookmarksDialog() override;
    // Save (TextViewSave.cpp), Cut and Paste (TextViewClipboard.cpp), the show filter (TextViewShowFilter.cpp),
    // switching and flipping panes (TextViewFlip.cpp), closing files (TextViewClose.cpp).
    void MSave(int bSaveAsFTP) override;
    bool CanSaveChanges() override;
    bool IsEditCutEnabled() override;
    bool IsEditPasteEnabled() override;
    void ShowTextLines(int iShowMode) override;
    bool IsShowFilterEnabled(int iFilterId, bool& bChecked) override;
    void SwitchActivePane() override;
    bool FlipFrames() override;
    bool CanFlipFrames() override;
    void CloseActiveFile() override;
    int ActivePane() override;
    void ClosePane(int pane) override;
    bool CloseAllFiles() override;
    bool CanCloseFiles() override;
    void CloseAll(bool bAllowGitClosing) override;

    // Text layout: the panes, their address bars, the relation panes and the go tools.
    void CreateTextCompareFrm(int iNewMode, bool bTextToTextChange, int iPrevMode, bool bNoGUI);
    void ChangeTMSViewMode(bool bInitalUpdate, bool bVertical, bool b3Mode, bool bForbidCRChange,
                           bool bForceToResetVHMode, int iProp1, int iProp2, int iProp3, int iOldVertical);
    void UpdateTMSCompareMode(bool b3Mode, bool bVertical);
    // A two-way session makes its third pane without the pane's address bar and list: they are made here once
    // the session uses the pane (turned three-way or Git), with what they would have taken while they waited.
    void CreateThirdPaneWindows();
    // The review bar, made the first time a review shows or names it (null before the text layout is built): a
    // session that is no review never needs it.
    vdGitReviewBar* ReviewBar();

    // ---- the text controller's windows, which the session hands out as vdTextSessionFrame (TextViewLists.cpp,
    // TextViewLayout.cpp) ----
    // The pane lists, their scroll bars and the panes.
    vd::TextListView* GetList(vd::TextList which) override;
    vd::TextScrollBarView* GetScrollBar(int bar) override;
    vd::TextPaneFrameView* GetPaneFrame(int pane) override;
    // The text review bar.
    vd::GitReviewBar* GetReviewBar() override;
    // 1 the relation pane of panes 1-2, 2 of panes 2-3, 3 the Git pane.
    vd::TextRelPaneView* GetRelPane(int which) override;
    void SwitchFrames(unsigned char pane) override;
    void LayoutFrame(bool bForce) override;
    void PostInvalidateFrame(int flags) override;
    double GetControlCharWidth() override;
    // The code page found while an input was read, shown on its pane (from any thread).
    void SetCodePage(int pane, const korta_util::CVD_CPData& cpData, bool bUpdate) override;
    void EnableSplitButtons(bool bEnable, bool bLeftToRight, bool bCell) override;

    // ---- horizontal scroll ranges of the panes (TextViewHScroll.cpp) ----
    // Sets every bar's range from the longest lines of pair 1-2 and pair 2-3; true when a bar changed.
    bool SetHScrollBarsData(int iMaxLenF1_12, int iMaxLenF2_12, int iMaxLenF2_23, int iMaxLenF3_23);
    void UpdateTxtScrollBars(bool bOnSize) override;

    // ---- long lines wrapped into rows (TextViewWrap.cpp) ----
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

    // ---- the blocks merged in this session (TextViewMergedBlocks.cpp) ----
    void SetMergedBlock(const stMergedBlockMark& mark) override;
    void ResetMergedBlocks() override;
    void ResetMergedBlocksInto(int pane) override;
    void ChopMergedBlock(int viewMode) override;
    // Whether real line nLineNum of pane btFrame lies in a block merged in pair btPair (ucFileNum: the line table).
    bool GetMergedBlock(unsigned char btPair, unsigned char btFrame, int nLineNum, unsigned char ucFileNum);
    bool IsMergedLine(int pair, int pane, int realLine) override;
    CMergedBlocks m_MergedList;

    // What the pane lists paint from and how they scroll (TextPaneSession).
    const vd::stTextPaneState* GetPaneState() override;
    // The session's work is over: the lists and maps that painted nothing while it ran paint their rows.
    void RepaintPaintedWhileBusy() override;
    int GetScrollColumns(int pane) override;

    // ---- the caret and the character selection of the panes (TextViewSelection.cpp) ----
    // The selection and the caret of a row as the painter draws them; null for a row with neither.
    const stSelDrawParams* GetRowSelection(int pane, int row) override;
    void CalcSelection(int pane, int row, int pos, unsigned char btSelMode, unsigned char btSelectionMode) override;
    void CalcSetSameBoth(int pane, bool bHorizontal, unsigned nCode) override;
    void CalcSelShift(int pane, bool bHorizontal, unsigned nCode) override;
    void CalcSelAll(int pane) override;
    void ResetWordSelection() override;
    bool IsOnSelectedPressed(int pane, int row, int pos) override;
    // A selection dragged within its pane (TextViewDrag.cpp).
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
    // The selected characters when they lie within one line (what the status bar tells), else empty.
    std::string OneLineSelection();
    // Tells the status bar the selection `text` (UTF-8), while this session is on top.
    void ShowSelectionInStatusBar(const std::string& text);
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
    // The line a row of the line-detail pane shows (TextViewSideViews.cpp).
    bool GetLineDetail(bool bTop, vd::stLineDetail& detail) override;
    void ResetLineDetailScroll() override;
    int GetMapPageFrames(bool rightMap, tagRECTVDX frames[2]) override;
    bool HasSessionRecord() override;
    bool PanesSideBySide() override;
    int GetHScrollBarHeight() override;
    void MoveRelPane(CRelPane* pane, bool bGitPane) override;

    // ---- in-place line editing (TextViewEdit.cpp) ----
    // Opens the editor on the active row of the active pane; 0 when that line cannot be edited now.
    int OnEditString(int bFromList) override;
    int EditLineDetail(bool bTop, CListCtrlText3Ex* view, int clickX = -1) override;
    // The line whose changed characters were just marked in a pane, edited in the active-line window when that
    // shows, else over its row.
    int EditMarkedLine(int pane);
    // The active-line window's row that shows a pane's line; null while the window is hidden.
    CListCtrlText3Ex* ActiveLineRowOfPane(int pane) const;
    // Opens the in-place editor on the line of `row` of a pane, over that row, or over the line-detail row `over`;
    // clickX, when not negative, is where the click that opened it landed in that row.
    int OpenLineEditor(int pane, int row, CListCtrlText3Ex* over, int clickX = -1);
    // Replaces the frame's editor by a new one over the edit record's row and shows it.
    void ShowInPlaceEdit(stEditLine* pEditData, unsigned char btFrame, int bForTabControl, unsigned int nTabSessionID,
                         const wxFont& font);
    CInPlaceEdit* GetInPlaceEdit() const { return m_pInPlaceEdit; }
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
    // ---- keys typed in a pane (vdTextTyping) ----
    // A typed character replaces the selected characters of the caret's line, or goes in at the caret; Backspace
    // and Delete remove the selection or the character beside the caret. True when the line was written.
    bool InsertCharToText(int pane, wchar_t ch) override;
    bool RemoveFromFile(int pane, bool bBack) override;
    // Control+X cuts the selection to the clipboard, Control+V puts the clipboard's text over it or at the
    // caret (with the line's own line breaks), Control+Y does again the edit step undone last.
    bool CutFromPane(int pane) override;
    bool PasteIntoPane(int pane) override;
    bool RedoEditInPane(int pane) override;
    bool HoldKey(int pane, const ProcessKeyData& key, wchar_t typed) override;
    void RestoreTypedCaret() override;
    vdTextTyping& Typing() { return *m_pTyping; }
    // ---- the pane lists' rows, their tool tips, the wheel, the copy command (TextViewRows.cpp) and the context
    // menu (TextViewContextMenu.cpp) ----
    void SetActiveLine(int row, int pair) override;
    void WheelScrollPane(int pane, bool bRight, int lines) override;
    void ShowContextMenu(int pane, CListCtrlText3Ex* list, const wxPoint& screenPoint) override;
    wxString GetRowToolTip(int row, int side) override;
    // The context menu of a pane, null when the session takes no commands now.
    std::unique_ptr<wxMenu> MakeContextMenu(int pane);
    // What the context menu of a text or Git pane reads, with the pane's bookmark and pair bits.
    vd::stSessionMenuState ContextMenuState(int pane);
    // The text of the selection of the active pane (the selected rows' lines, or the found text).
    wxString GetSelectedText();
    bool CopySelectedText();
    // Repaints the panes after their bookmarks changed.
    void RefreshBookmarkMarks() { RefreshPaneLists(true); }

    // ---- the drop-here panels that empty panes show, and panes showing their file as a web page ----
    vdTextDropHere& DropHere() { return *m_pDropHere; }
    vdTextWebViews& WebViews() { return *m_pWebViews; }
    // What the text controller asks of them.
    void LoadDropHere(int iFrameNum) override;
    void UnloadDropHere(int iFrameNum) override;
    void ShowTextInPane(int pane) override;

    // ---- pane maximising and moving the split between panes ----
    vdTextPaneSizes& PaneSizes() { return *m_pPaneSizes; }
    // The maximised pane flags, toggled by the main frame's maximise commands.
    int m_bPane1 = 0, m_bPane2 = 0, m_bPane3 = 0;

    // ---- the merge buttons on the relation panes ----
    vdTextSplitButtons& SplitButtons() { return *m_pSplitButtons; }
    vd::SplitButtonStyle GetSplitButtonStyle(bool rightStrip) override;
    vdxTextCompareFrm* m_pTxtCompareFrm1 = nullptr;
    vdxTextCompareFrm* m_pTxtCompareFrm2 = nullptr;
    vdxTextCompareFrm* m_pTxtCompareFrm3 = nullptr;
    CRelPane* m_pRelPane12 = nullptr;
    CRelPane* m_pRelPane23 = nullptr;
    CRelPane* m_pRelPaneGit = nullptr;
    wxAuiToolBar* m_toolbarGoButtonTMS1 = nullptr;
    wxAuiToolBar* m_toolbarGoButtonTMS2 = nullptr;
    vdGitReviewBar* m_pAddressBarReviewTMS = nullptr;
    // Whether the layout last showed the review bar: a bar made later starts so.
    bool m_bReviewBarShown = true;
    wxBoxSizer* m_pTMSSizer = nullptr;
    wxGridBagSizer* m_pTMSViewSizerMain = nullptr;
    wxGridBagSizer* m_pTMSViewAddressBarsSizer = nullptr;
    wxGridBagSizer* m_pTMSViewTextControlsSizer = nullptr;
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

    // Makes the list and scroll bar of each pane and hands them to the text controller.
    void CreatePaneViews();
    // The list and scroll bar of one pane and the controller's views of them and of the pane.
    void CreatePaneList(int pane, const wxFont& font);
    // The font a new pane list starts with: the controller's, or a fixed one where the toolkit cannot make it.
    wxFont NewPaneListFont() const;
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
    void OnCopyCommand(wxCommandEvent& event);
    stSelDrawParams m_rowSelection;
    // Where a dragged selection would go now: pane 0 while no drag is under way.
    struct stDropCaret {
        int pane = 0;
        int row = -1;
        int pos = 0;
    };
    stDropCaret m_dropCaret;
    // Runs a selection operation on a pane's rows; without bPress, a caret in another pane first starts on this
    // pane's current row. False when the pane shows nothing.
    bool WithPaneSelection(int pane, bool bPress, const std::function<void(vd::CTextSelection&)>& act);
    // The caret moved: shown, blinking from now, remembered for the pane, its column scrolled into view.
    void ShowCaret(int pane, int column);
    void KeepColumnInView(int pane, int column);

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

private:
    vdSessionDetails* Record() const;
    // The check of the compare's rows that the first edit needs, made once the result is shown and the program
    // idles (TextViewEdit.cpp).
    void OnIdleCheckComparedRows(wxIdleEvent& event);

    vdMDIChildFrame& m_frame;
    bool m_bPaneStateRefusedWhileBusy = false; // a paint found the session busy and drew no rows
    std::unique_ptr<vdTextSplitButtons> m_pSplitButtons;
    std::unique_ptr<vdTextPaneSizes> m_pPaneSizes;
    std::unique_ptr<vdTextDropHere> m_pDropHere;
    std::unique_ptr<vdTextWebViews> m_pWebViews;
    std::unique_ptr<vdTextTyping> m_pTyping;
};
