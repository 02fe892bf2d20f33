// What the difference navigator needs of its compare session: the session's modes, the text data, the pane
// lists it scrolls and selects, and the controller's current lines. The session frame implements it over
// its windows and its text controller; tests use a plain one.
#pragma once

class CMainTextWrapper;
class CResult;

class NavigationHost {
public:
    virtual ~NavigationHost() = default;

    // ---- the session ----
    // The session has its record; without it the navigator does nothing.
    virtual bool HasSessionRecord() = 0;
    virtual bool IsGitMode(int bNotInDiffMode) = 0;
    virtual bool RelationLinesMode() = 0;
    virtual bool WrapLongLines() = 0;
    // The Shift key is held (a Git merge session then visits conflicts only).
    virtual bool ShiftDown() = 0;
    // The text controller's data front; null without a controller.
    virtual CMainTextWrapper* GetTextData() = 0;
    // A merge rebuilt the block list and the next navigation finds its block again by line number.
    virtual bool AfterMergePending() = 0;
    virtual void ClearAfterMerge() = 0;
    // The side of the pair (0 left, 1 right) that merge read from and left as it was; -1 when it wrote
    // neither side (a Git merge writes the result pane).
    virtual int AfterMergeSourceSide() = 0;

    // ---- the panes (1 to 3) ----
    virtual bool HasPane(int pane) = 0;
    // The first and last selected rows of a pane, -1 for none.
    virtual long long GetFirstSelectedItem(int pane) = 0;
    virtual long long GetLastSelectedItem(int pane) = 0;
    // Selects the row alone (`SelectSingleLine(row, 0, true, false)`).
    virtual void SelectSingleLine(int pane, int row) = 0;
    // Scrolls the row into view, centred (`EnsureVisible(row, 1, 0)`).
    virtual void EnsureVisible(int pane, int row) = 0;
    // Repaints one row (ignored for a negative row) and the whole pane.
    virtual void RedrawRow(int pane, int row) = 0;
    virtual void RedrawPane(int pane) = 0;
    // Scrolls a pane so that its top row is `top`, as the panes follow each other.
    virtual void ScrollPaneTo(int pane, int top) = 0;
    virtual int GetTopIndex(int pane) = 0;

    // ---- the views that follow a navigation ----
    // The controller's repaint of the page-bound marks of a pair (`Redraw_list3_page_bounds3Mode(pair, 1)`).
    virtual void RedrawPageBounds(int pair) = 0;
    // The maps of the pair follow the pair's left pane (when the session shows maps).
    virtual void MapsFollowPane(int pair, int pane) = 0;
    // The lines shown under the panes are repainted (when the session shows them).
    virtual void RedrawBottomLines() = 0;
    // The panes scroll together vertically.
    virtual bool UseVSyncScroll() = 0;
    // The controller's current line of a frame (1 to 3), and setting it after a navigation; bSetGoNextGoPrev
    // for the active pane's frame.
    virtual int GetBottomLine(int frame) = 0;
    virtual void SetBottomLine(int frame, int line, bool bSetGoNextGoPrev) = 0;

    // ---- availability of the commands ----
    virtual void enableGotoNext(bool bEnable) = 0;
    virtual void enableGotoPrev(bool bEnable) = 0;

    // ---- the hex views of a binary session (pane 1 or 2); a host without them answers as if absent ----
    virtual bool HasBinaryPane(int /*pane*/) { return false; }
    // The binary session's difference blocks; null without a result.
    virtual CResult* GetBinaryResult() { return nullptr; }
    // The hex view's selected row, -1 for none; its top row and the rows a page shows.
    virtual long long GetBinSelectedItem(int /*pane*/) { return -1; }
    virtual long long GetBinCtrlTopIndex(int /*pane*/) { return 0; }
    virtual int GetBinCtrlCountPerPage(int /*pane*/) { return 0; }
    // Scrolls the row to the middle of the view (`EnsureVisibleCenter(row, bSelect)`).
    virtual void BinEnsureVisibleCenter(int /*pane*/, long long /*row*/, bool /*bSelect*/) {}
    // Repaints and updates the view.
    virtual void BinRefresh(int /*pane*/) {}

    // ---- wrapped long lines: a row's first row of its line (mode 0) or its wrapped row (mode 1); -1 none ----
    virtual int GetWrappedBlockBorder(int row, int pane, int mode) = 0;
};
