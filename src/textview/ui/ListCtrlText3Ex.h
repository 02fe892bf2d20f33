// The list window of a text pane: paints its visible rows with the text row painter, scrolls vertically with the
// clamps of a scroll step and makes the other panes follow in aligned mode.
#pragma once

#include <vector>

#include "foundation/compare/ViewMode.h"
#include "textview/GitCheckBox.h"
#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/UniDraw.h"

class TextPaneSession;
namespace kortaThemes {
class Theme;
}

// Window ids of the pane lists; frame ids 0 to 2.
constexpr int kPaneList1Id = 11023;
constexpr int kPaneList2Id = 11024;
constexpr int kPaneList3Id = 11025;

class CListCtrlText3Ex : public CListCtrlWnd {
public:
    CListCtrlText3Ex(TextPaneSession* pParentSession, wxWindow* parent, wxWindowID id,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    void SetVDSession(TextPaneSession* session) { m_pParentSession = session; }
    void ZeroVariables() override;
    // The view's role from its frame id and the session's view mode.
    void GetAddVariables();
    // The pane (1 to 3) this view shows, 0 for another view.
    int Pane() const { return m_b_Frame1 ? 1 : m_b_Frame2 ? 2 : m_b_Frame3 ? 3 : 0; }

    // The pair a click on this view makes the controller work in (1 or 2), which it then keeps.
    int GetViewModeOnAddFrames();
    // The thumb position of the pane's own horizontal bar; 0 for a view that is not a pane.
    int GetTrackScrollOffset() override;
    // A row becomes its line number; placeholder and gap lines give the nearest line above them.
    void CorrectLineNumber3Mode(unsigned char btFile, int& nItem) override;

    int DrawItemNew(vdxtagDRAWITEMSTRUCT* dis) override;
    void InvalidateItem(int nItem) override;
    void OnVScrollAux(unsigned nSBCode, unsigned nPos, wxScrollBar* pScrollBar, unsigned char btSpecialMode) override;
    void RedrawOnVScroll(int nUp, int nNewTopItem, unsigned char btSpecialMode) override;
    // In a three-way session a pane that scrolls or takes a key makes its pair the active one.
    void ResetViewMode() override;
    // A file dropped on a pane's list loads into that pane.
    void LoadDroppedFile(const wxString& sFile) override;
    void SelectSingleLine(unsigned nLine, unsigned column, bool bCalcSelection, bool bKeepColumnPos) override;
    // The list x where the text of a row starts, past the gutter.
    int TextLeft();
    // The character of a row's line under list x (0 left of the text, the line's part's end right of it).
    int PositionAt(int row, int x);
    // The tool tip of the line-number area under the last pointer position kept there.
    wxString GetToolTipText();
    void OnAddBookmark() override;
    void OnDelBookmark() override;
    bool ProcessKeyEvent(ProcessKeyData& key) override;
    bool ProcessKey(ProcessKeyData& key) override;
    // A moving key moves the session's caret, with Shift growing the selection; Backspace and Delete stay with
    // ProcessKeyEvent, whose answer tells whether they edited.
    void UpdateScrollForKeyEvent(ProcessKeyData key) override;
    // A press places the session's caret (Shift extends the selection to it, the third press of a series
    // selects the line when the session says so) and starts a drag that selects characters; a press on the
    // selection starts a drag of the selected characters instead, which the release drops there. The pointer
    // stays with the list while the button is down without a capture: the toolkit's own grab sends it the moves.
    void ProcessLButtonDown(wxMouseEvent& event, bool bEnableCaptureChange) override;
    // ---- a line chosen here shown by the other views ----
    // The shown maps follow: the scrollable ones select the line, the scaled ones repaint.
    void DiffMaps_SelectLine_External(unsigned nLine) override;
    // The scrollable maps of the pane's pairs (both while the panes scroll together) select the line.
    void ScrollableMaps_SelectLine_External(unsigned nLine) override;
    // The map of pair 1-2 or 2-3 selects the line alone and brings it in view.
    void LeftScrollableMap_SelectLine_External(unsigned nLine) override;
    void RightScrollableMap_SelectLine_External(unsigned nLine) override;
    // The pane's current line, which the line-detail rows show and navigation starts from, becomes the line.
    void Active_Line_Windows_SelectLine_External(unsigned nLine) override;
    // This pane selects row nLine alone and centres it; with synchronised scrolling the other panes follow.
    void SyncCompareFrameSelectLine_External(unsigned nLine, bool bKeepColumnPos) override;
    // Panes other1, then other2 (1 to 3, 0 none) each select nLine alone and centre it.
    void SetOtherFrames_SelectedLine_External(unsigned nLine, unsigned other1, unsigned other2) override;

    // The Git area of pane 1 or 2 (side 0 or 1) between the left and right edges of rectClient: a bracket beside
    // each Git block on the rows shown and a check box ticked when the side is in the merged text. Rebuilds the
    // boxes that clicks are tested against; returns 0.
    long OnEDCDrawGitArea(const kortaThemes::Theme* curTheme, wxDC& dc, unsigned char ucFileNum,
                          const tagRECTVDX& rectClient, int iRulerHeight);
    // The block number of the first box drawn in the last paint that holds the point, edges included (copied to
    // pGitCheckBoxData when given); 0 for none.
    unsigned int IsCursorOverGitCheckBox(const wxPoint& pt, stGitCheckBoxData* pGitCheckBoxData);
    // The first box of block iClickedResultNum drawn in the last paint; 0 for a negative number or none.
    int GetGitCheckBoxOnClick(int iClickedResultNum, stGitCheckBoxData* pGitCheckBoxData);
    const std::vector<stGitCheckBoxData>& GitCheckBoxes() const { return m_vctrGitCheckBoxes; }
    // Whether the view takes a key: every key, except that the merged text of a Git conflict session refuses
    // the keys that would split, join or leave its lines (iBottomControlId is not used). False without session.
    bool CheckAvailableEditingKeys(unsigned uiChar, int iBottomControlId);
    // Pane 3 of a Git conflict session shows the merged text.
    void SetGitResultCtrl(bool b) { m_bGitResultCtrl = b; }
    bool IsGitResultCtrl() const { return m_bGitResultCtrl; }
    // The presses so far start no double or triple click: the next press is a first one.
    void ResetClickSeries()
    {
        m_dwLastClick = m_dwPrevLastClick = 0;
        m_iFirstClickLine = -1;
    }

    int m_nViewMode = VD_VIEW_PAIR12;
    int m_nActiveView = 1;

private:
    void OnPaint(wxPaintEvent& event);
    void OnResize(wxSizeEvent& event);
    void OnVScroll(wxScrollWinEvent& event);
    // ---- input (ListCtrlText3ExInput.cpp) ----
    void BindInput();
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // Whether ProcessKeyEvent acts on a key-down (it moves, selects or edits).
    static bool TakesKey(ProcessKeyData key);
    // A typed character goes into the caret's line.
    void OnChar(wxKeyEvent& event);
    void OnLButtonDown(wxMouseEvent& event) { ProcessLButtonDown(event, true); }
    // A press chose `row` (Control adds it, Shift extends to it): the rows' states in this pane and those that
    // follow it, the maps and the session's current line follow.
    void ClickRow(int row, bool control, bool shift);
    // The caret, the selected rows and the current line of a plain press at a point of `row`.
    void PlainPress(int row, int x, bool control);
    void OnLButtonUp(wxMouseEvent& event);
    // The press is over: a text drag still armed is given up.
    void EndPress();
    // A drag extends the selection to the character under the point, or moves the drop caret of a text drag
    // there; true when it did.
    bool ProcessMouseMove(wxPoint point) override;
    // The row under list y, clamped to the rows, so that a drag past the edges reaches the rows out of view.
    int RowAtY(int y);
    // A press that hit no row: when the list has no rows at all, the session's caret and selection go.
    void ResetSelectionOfEmptyList();
    // Counts a press on `row` into the click series; true when it completes a triple click.
    bool ClickSeries(int row);
    // The rows of the session's selection become the selected rows, the caret row the focused and visible one,
    // in every pane in aligned mode.
    void FollowSelection();
    // Chooses the row under the pointer (a selection it lies in stays) and shows the session's context menu.
    void OnRMouseDown(wxMouseEvent& event);
    // Selects the word under the point (or the line, as a triple click) when the session's settings say so;
    // otherwise, and with Control, opens: a pane without its file asks for one, else the session's files go to
    // the sibling text editor.
    void OnLButtonDblClk(wxMouseEvent& event);
    // Over the line-number area a pane shows the row's tool tip.
    void OnMouseMove(wxMouseEvent& event);
    // The pair the pane belongs to: 1 for panes 1-2, 2 for panes 2-3.
    int PanePair(const vd::stTextPaneState& state) const;
    // Tells the session that the user now works on `row` of this pane; bClicked when a press chose it.
    void RowChosen(int row, bool bClicked = false);
    // In aligned mode the other panes show the same focused and selected rows as this one.
    void OthersTakeRowStates();
    // In relation-lines mode, the borders of the blocks the row's line belongs to.
    void DrawBorders(CVDUniDraw& painter, const vd::stTextPaneState& state, vdxtagDRAWITEMSTRUCT* dis);
    // Scrolls another pane list so that its top row is `top`, without it scrolling the others again.
    void FollowTo(CListCtrlText3Ex* other, int top);
    // In relation-lines mode the partner panes move by what keeps the block in view linked.
    void FollowInRelationLines(const vd::stTextPaneState& state, int nUp, int nNewTopItem);

    // A press on a Git check box takes that side of the block into the merged text or out of it; true when the
    // press was on one.
    bool ClickGitCheckBox(const vd::stTextPaneState& state, const wxPoint& point);

    TextPaneSession* m_pParentSession = nullptr;
    std::vector<stGitCheckBoxData> m_vctrGitCheckBoxes;
    bool m_bGitResultCtrl = false;
    bool m_b_Frame1 = false, m_b_Frame2 = false, m_b_Frame3 = false;
    stRowPaintBuffers m_paintBuffers;
    vd::CRulerImage m_rulerImage;
    // Wheel lines short of a whole line, kept for the next wheel event.
    float m_mouseWheelScrollLines = 0;
    // The click series: times in milliseconds of the last press and the one before it, the series' row.
    long long m_dwLastClick = 0;
    long long m_dwPrevLastClick = 0;
    int m_iFirstClickLine = -1;
    // A word or line selected by a double or triple click is not changed by the rest of that press.
    bool m_bSpecialSelection = false;
    // The press lay on the selection: the pointer drags the selected characters until the release.
    bool m_bTextDrag = false;
};
