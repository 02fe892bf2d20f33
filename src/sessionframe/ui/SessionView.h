// vdSessionView: what the session frame asks of the view that holds one compare mode's windows.
#pragma once

#include <string>
#include <vector>

class wxAuiToolBar;
class wxSizer;
class vdxComboBox;

// A view owns its mode's panes, bars and handlers; the frame keeps the record, the tab and the layout shell and
// reaches the view of the session's mode only through these members. A view stays made once the session has
// turned to another mode, its windows hidden, so that turning back finds them again.
class vdSessionView {
public:
    virtual ~vdSessionView() = default;

    // The view serves sessions of this compare mode.
    virtual bool ServesMode(int iMode) const = 0;

    // ---- layout ----
    // Builds the view's windows once, or shows them again, and fills them from the record; the frame hides the
    // other layouts around it.
    virtual void ShowLayout() = 0;
    // The sizer holding the view's windows; null until they are built.
    virtual wxSizer* Sizer() const = 0;
    // The go tools of the view, for the frame's go state and keys; none until built.
    virtual std::vector<wxAuiToolBar*> GoToolBars() const = 0;
    // Pane's path box; null for a pane the view does not have.
    virtual vdxComboBox* PathBox(int pane) const = 0;

    // ---- inputs ----
    // Enter in pane's path box (or the go tool taking what was typed): 1 when the pane has a name to compare.
    // bCombo: the text came from the box (its list's "<clear history>" entry counts); bIgnoreAbsent: a path that
    // names nothing is refused without a notice.
    virtual int OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent) = 0;
    // Tab in pane's path box: the focus goes on to the next path box, after the last one to the go tool.
    virtual void TabInPathCombo(int pane) = 0;
    // The command line or a drop names pane's input; false when the view has no such pane.
    virtual bool SetAddressText(int pane, const std::wstring& text) = 0;
    // Before the session turns into another mode: the view's files are closed and their names handed out (up to
    // three); false when the view cannot let them go now, and then nothing is closed. Panes that keep their
    // paths across the change (folders) close nothing.
    virtual bool CloseFiles(std::wstring /*names*/[3]) { return true; }
    // A server's file or folder (its address) chosen for the pane: it becomes the pane's input, read when the
    // session compares; false when the pane cannot take it or the user kept the pane's changes.
    virtual bool LoadRemoteInput(int /*pane*/, const std::wstring& /*url*/) { return false; }
    // The pane's server file was saved as the one at url, which the record now names: the view shows it.
    virtual void ShowRemoteSaveAs(int /*pane*/, const std::wstring& /*url*/) {}

    // ---- the compare ----
    // A compare's end, on the window thread: the result reaches the view's windows. A view whose compare reports
    // its end by an event of its own (folders) takes it there.
    virtual void DisplayResult() {}
    // A view whose compare runs on a worker of its own, beside the session's, starts, reports, stops and joins
    // it here; the others compare on the session's worker, which the frame runs.
    virtual void CompareOwn(bool /*bNoCompareOnLoad*/) {}
    virtual bool IsRunning() const { return false; }
    virtual void StopCompare() {}
    // Stops a running compare and waits for its worker, which must end before the session's record goes.
    virtual void EndWorker() {}
    // The session's record is about to go: the view's panes let go of what they read from its result. A closed
    // page is deleted only when the program is next idle, and its panes take the pointer's events until then.
    virtual void ReleaseResult() {}
    // The session's work is over: the panes that painted nothing while it ran (a compare still handing its result
    // over, a report being written) paint what they skipped.
    virtual void RepaintPaintedWhileBusy() {}

    // ---- difference navigation ----
    virtual void GoNext() = 0;
    virtual void GoPrev() = 0;
    virtual bool CanGoNext() const = 0;
    virtual bool CanGoPrev() const = 0;

    // ---- the commands every mode is asked; a view without one has nothing to do ----
    // A merge of the active difference: over the opposite block (position 0), before (1) or after (2) it; whether
    // it is offered now; the whole of one side taken over the other (false when nothing was taken).
    virtual void Merge(bool /*bLeftToRight*/, int /*nPosition*/) {}
    virtual bool CanMerge(bool /*bLeftToRight*/, int /*nPosition*/) { return false; }
    virtual bool AcceptAll(bool /*bLeftToRight*/) { return false; }
    // Takes back the newest change, or every change (bAll); whether there is one to take back.
    virtual void Undo(bool /*bAll*/) {}
    virtual bool CanUndo() { return false; }
    // The bookmark of pane's active row added or removed; the next (or previous) bookmark gone to.
    virtual void AddBookmark(int /*pane*/) {}
    virtual void DeleteBookmark(int /*pane*/) {}
    virtual void GoToBookmark(bool /*bNext*/) {}
    // The next (or previous) run of changed characters marked (false when there was none); whether there is one.
    virtual bool MarkDiffChars(bool /*bNext*/) { return false; }
    virtual bool CanMarkDiffChars(bool /*bNext*/) { return false; }
    // Shows a line (from 1) and column (from 1, < 1 for none) of the active side; table views may take the column
    // by its name instead. False when the view has nothing to go to.
    virtual bool GoToLineColumn(unsigned /*line*/, int /*column*/, const std::wstring& /*columnName*/) { return false; }
    // The bookmarks dialog; false when the view has none.
    virtual bool ShowBookmarksDialog() { return false; }
    // Whether the pane commands (go to, copy, bookmarks, find) can act now.
    virtual bool CanUsePaneCommands() { return false; }
    // The next (down) or previous match of text from the active position, shown as the active one; false when
    // there is none.
    virtual bool FindNext(const std::wstring& /*text*/, bool /*matchCase*/, bool /*wholeWord*/, bool /*down*/)
    {
        return false;
    }

    // ---- saving, the clipboard, show filters, flips and closing ----
    // The save command (bSaveAsFTP 1: to a remote place); whether there are merges or edits to save.
    virtual void MSave(int /*bSaveAsFTP*/) {}
    virtual bool CanSaveChanges() { return false; }
    // Whether the main frame's Cut and Paste go to the view's panes rather than to a focused path box.
    virtual bool IsEditCutEnabled() { return false; }
    virtual bool IsEditPasteEnabled() { return false; }
    // The show filter: 0 every line, 1 the differences only, 2 the matching lines only.
    virtual void ShowTextLines(int /*iShowMode*/) {}
    // Whether the show filter iFilterId (text and folders: 0 all, 1 differences, 2 matches; tables: the table
    // filter code) can be chosen now; bChecked tells whether it is the one in force.
    virtual bool IsShowFilterEnabled(int /*iFilterId*/, bool& /*bChecked*/) { return false; }
    // The other pane of the active pair becomes the active one.
    virtual void SwitchActivePane() {}
    // The flip command: two panes exchange their inputs; false when nothing was flipped; whether it can now.
    virtual bool FlipFrames() { return false; }
    virtual bool CanFlipFrames() { return false; }
    // The file of the focused pane closed, asking first when it changed; every file closed after one round of
    // questions (false when cancelled: nothing is closed); whether there is a file to close and no work runs.
    virtual void CloseActiveFile() {}
    virtual bool CloseAllFiles() { return false; }
    virtual bool CanCloseFiles() { return false; }
    // Whether Close can close the focused pane's file now.
    virtual bool CanCloseActiveFile() { return CanCloseFiles(); }
    // Every input closed, the session kept (a Git session's files only with bAllowGitClosing).
    virtual void CloseAll(bool /*bAllowGitClosing*/) {}
    // For the delete command: the active pane (0 when the view has none to offer) and emptying it, so that
    // nothing holds its file open while the file is removed.
    virtual int ActivePane() { return 0; }
    virtual void ClosePane(int /*pane*/) {}
};
