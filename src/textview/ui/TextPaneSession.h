// What a text pane list needs of its compare session: the painting state, the horizontal offsets, the other
// views that follow a scroll and the active pane. The session frame implements it; the lists never reach into it.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "textview/TextRow.h"

namespace vd {
struct stWrappedBlock;
}

class CListCtrlText3Ex;
class CListCtrlWnd;
struct ProcessKeyData;
struct stGitCheckBoxData;
struct stSelDrawParams;

class TextPaneSession {
public:
    virtual ~TextPaneSession() = default;
    // The state the panes paint from; null while the session is busy, has no compare data or no loaded file.
    virtual const vd::stTextPaneState* GetPaneState() = 0;
    // Shown columns scrolled out on the left of a pane (1 to 3), the thumb position of its scroll bar.
    virtual int GetScrollColumns(int pane) = 0;
    // The selection and caret of a pane's row, null when the row has none.
    virtual const stSelDrawParams* GetRowSelection(int pane, int row) = 0;
    // The list of a pane (1 to 3), null when the session has none.
    virtual CListCtrlText3Ex* GetPaneList(int pane) = 0;
    // Whether the panes scroll together vertically in aligned mode (the user's setting, not in relation lines).
    virtual bool SyncVerticalScroll() = 0;
    // Whether the user's setting couples the panes' vertical scrolling at all, in either mode.
    virtual bool VerticalScrollCoupled() { return true; }
    // The user moved a pane's top row: the maps show its page and the relation panes link what is now in view.
    virtual void PaneScrolled(int /*pane*/) {}
    // The caret of a pane jumped to its top or end: the other panes come to the related lines, as they do for the
    // next difference.
    virtual void OthersFollowJump(int /*pane*/) {}
    // The pane the user works in now.
    virtual void SetActivePane(int pane) = 0;
    // The pane the controller works in (1 to 3); 0 without a controller.
    virtual int GetActiveView() { return 0; }
    // The pair the controller works in (1 panes 1-2, 2 panes 2-3); 0 without a controller.
    virtual int GetViewMode() = 0;
    // A click on a view chose the pair: the controller keeps it and, when it differs, notes that the pair's
    // statistics and highlighting are to follow.
    virtual void SetViewMode(int viewMode) = 0;
    // The 0-based line row nItem of side btFile shows under the show filter, rows counted as wrap side
    // nWrappedFile counts them (1 to 3) while long lines are wrapped.
    virtual int GetTextModeLineByControlItem(unsigned char btFile, int nItem, int nWrappedFile) = 0;
    // While long lines are wrapped: the 0-based line of wrapped row nItem of a pane, negative for none.
    virtual int GetWrappedBlockBorder(int nItem, unsigned char pane, int bLineInItem, vd::stWrappedBlock* pBlock) = 0;
    // A press on a pane's row makes it the pane the user works in: the pair's navigation then starts from the
    // row clicked and the pair is brought in view as one.
    virtual void PaneClicked(int pane) { SetActivePane(pane); }
    // A click on the Git check box of a block in pane 1 or 2 takes that side into the merged text, or out of it
    // when the box was ticked.
    virtual void MergeGitCheckBox(int /*pane*/, stGitCheckBoxData& /*box*/) {}
    // Opens the in-place editor on the active row of the active pane; 0 when the line cannot be edited now.
    virtual int OnEditString(int /*bFromList*/) { return 0; }
    // Opens the in-place editor over a line-detail row (the upper or the lower) on the line it shows, its caret at
    // clickX when that is where a click landed; 0 when it shows none or the line cannot be edited now.
    virtual int EditLineDetail(bool /*bTop*/, CListCtrlText3Ex* /*view*/, int /*clickX*/ = -1) { return 0; }
    // A character typed in a pane, Backspace (bBack) or Delete there: edits the caret's line; false when the key
    // changed nothing and goes on to the toolkit.
    virtual bool InsertCharToText(int /*pane*/, wchar_t /*ch*/) { return false; }
    virtual bool RemoveFromFile(int /*pane*/, bool /*bBack*/) { return false; }
    // Control+X, Control+V and Control+Y in a pane: cut, paste and redo of edits; false when nothing changed.
    virtual bool CutFromPane(int /*pane*/) { return false; }
    virtual bool PasteIntoPane(int /*pane*/) { return false; }
    virtual bool RedoEditInPane(int /*pane*/) { return false; }
    // Keys that come while a typed key's write is still being compared wait for it, so none is lost and they land
    // in the order typed: true when the session kept this key (a key-down, or the character `typed` when not 0).
    virtual bool HoldKey(int /*pane*/, const ProcessKeyData& /*key*/, wchar_t /*typed*/) { return false; }

    // ---- the caret and the character selection: the session keeps them, the lists say where ----
    // A press at character `pos` of `row` in a pane: btSelMode 1 places a new caret (with btSelectionMode 1 the
    // line there is selected, with 2 the word), 0 extends the selection to the point.
    virtual void CalcSelection(int /*pane*/, int /*row*/, int /*pos*/, unsigned char /*btSelMode*/,
                               unsigned char /*btSelectionMode*/) {}
    // A cursor key in a pane (the list's row move codes): the caret steps and the selection collapses onto it
    // (CalcSetSameBoth), or the selection grows with it (CalcSelShift).
    virtual void CalcSetSameBoth(int /*pane*/, bool /*bHorizontal*/, unsigned /*nCode*/) {}
    virtual void CalcSelShift(int /*pane*/, bool /*bHorizontal*/, unsigned /*nCode*/) {}
    // The caret and the selection go (a press found no row to place them on).
    virtual void ResetWordSelection() {}
    // Selects the whole text of a pane.
    virtual void CalcSelAll(int /*pane*/) {}
    // Whether character `pos` of `row` lies inside a pane's selection.
    virtual bool IsOnSelectedPressed(int /*pane*/, int /*row*/, int /*pos*/) { return false; }
    // A press on the selection of a pane at (row, pos) arms a drag of the selected characters: true when it lay
    // on the selection. While the drag lasts the drop caret follows the pointer (DragTextTo); the drop moves the
    // characters there as one edit (DropText: false when it moved nothing, the drop then counts as a plain click);
    // EndTextDrag gives the drag up.
    virtual bool BeginTextDrag(int /*pane*/, int /*row*/, int /*pos*/) { return false; }
    virtual void DragTextTo(int /*pane*/, int /*row*/, int /*pos*/) {}
    virtual bool DropText(int /*pane*/, int /*row*/, int /*pos*/) { return false; }
    virtual void EndTextDrag() {}
    // The caret's row and its column (characters into its line) in a pane; false when the pane holds no caret.
    virtual bool GetCaret(int /*pane*/, int& /*row*/, int& /*column*/) { return false; }
    // The rows from the selection's anchor to its caret in a pane; false when the pane holds no caret.
    virtual bool GetSelectionRows(int /*pane*/, int& /*anchorRow*/, int& /*caretRow*/) { return false; }
    // The session's settings: a double click selects the word, a triple click the line.
    virtual bool DoubleClickSelectsWord() { return false; }
    virtual bool TripleClickSelectsLine() { return false; }

    // ---- the difference maps beside the panes ----
    // Which maps the session shows: none, the scrollable lists or the scaled maps.
    enum class ShownMaps { None, Scrollable, Scaled };
    virtual ShownMaps GetShownMaps() { return ShownMaps::None; }
    // The scrollable map list of pair 1-2 (false) or 2-3 (true); null when the session has none.
    virtual CListCtrlWnd* GetMapList(bool /*bRight*/) { return nullptr; }
    // The scaled maps repaint around the line the user chose.
    virtual void RefreshScaledMaps() {}

    // A file dropped on a pane (1 to 3) loads into it as a drop on the pane's frame does; false when it did not.
    virtual bool LoadDroppedFile(int /*pane*/, const wxString& /*path*/) { return false; }

    // ---- what a click or a key on a row tells the session ----
    // Records the row the user works on in a pair (1 panes 1-2, 2 panes 2-3).
    virtual void SetActiveLine(int row, int pair) = 0;
    // Makes row `row` the current line of a pane and of the lines shown under the panes.
    virtual void SetBottomLine(int pane, int row) = 0;
    // The horizontal wheel over a pane: a step to the right or to the left.
    virtual void WheelScrollPane(int pane, bool bRight, int lines) = 0;
    // Adds a bookmark on the active row of a pane, or removes the one there.
    virtual void AddBookmark(int /*pane*/) {}
    virtual void DeleteBookmark(int /*pane*/) {}
    // The tool tip of a row of the line-number area of the pane of side index `side`.
    virtual wxString GetRowToolTip(int /*row*/, int /*side*/) { return wxString(); }
    // A press on any of the session's text views: the line-detail pane's horizontal bar goes back to its start
    // while long lines are wrapped.
    virtual void ResetLineDetailScroll() {}
    // What a row of the line-detail pane shows (the upper row or the lower); false when it shows nothing now.
    virtual bool GetLineDetail(bool /*bTop*/, vd::stLineDetail& /*detail*/) { return false; }
    // A double click that opens rather than selects, on a pane (1 to 3; 0 another view): a pane without its file
    // asks for one, otherwise the pane becomes active and, when the click hit a row, the session's files open in
    // the sibling text editor.
    virtual void OnDoubleClickOpen(int /*pane*/, bool /*bOnRow*/) {}
    // Shows the session's context menu for a pane at a screen point, popped up over `list`.
    virtual void ShowContextMenu(int /*pane*/, CListCtrlText3Ex* /*list*/, const wxPoint& /*screenPoint*/) {}
};
