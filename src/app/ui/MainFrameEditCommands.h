// The main frame's edit commands routed to the active session: navigation, merges of pane pairs and whole sides,
// undo, find, pane and path-box commands, column ranges, pending files, opening, closing and saving files.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class vdMDIChildFrame;
class vdxComboBox;
class vdxFindDlg;
class wxUpdateUIEvent;

class MainFrameEditCommands : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    // Stops the active session's compare; true when a compare other than a binary one was asked to stop.
    bool ForceToStopCompare(bool bClearBuffer);
    void OnStop(vdMDIChildFrame* pSession);
    void MergeLeftToRight();
    void MergeRightToLeft();
    void MergeLeftToRightBefore();
    void MergeLeftToRightAfter();
    void MergeRightToLeftBefore();
    void MergeRightToLeftAfter();
    void OnNextDifference(wxCommandEvent& event);
    void OnPreviousDifference(wxCommandEvent& event);
    void OnNextDifferenceCharacters(wxCommandEvent& event);
    void OnPreviousDifferenceCharacters(wxCommandEvent& event);
    void OnFirstToSecond(wxCommandEvent& event);
    void OnSecondToFirst(wxCommandEvent& event);
    void OnFirstToSecondBefore(wxCommandEvent& event);
    void OnFirstToSecondAfter(wxCommandEvent& event);
    void OnSecondFirstToBefore(wxCommandEvent& event);
    void OnSecondFirstToAfter(wxCommandEvent& event);
    void OnLineModeMerge(wxCommandEvent& event);
    void OnSecondToThird(wxCommandEvent& event);
    void OnThirdToSecond(wxCommandEvent& event);
    void OnFirstToThird(wxCommandEvent& event);
    void OnAcceptAllFirstToScond(wxCommandEvent& event);
    void OnAcceptAllFirstToThird(wxCommandEvent& event);
    void OnAcceptAllSecondToFirst(wxCommandEvent& event);
    void OnAcceptAllSecondToThird(wxCommandEvent& event);
    void OnAcceptAllThirdToFirst(wxCommandEvent& event);
    void OnAcceptAllThirdToSecond(wxCommandEvent& event);
    // The folder accept-all of a direction (0..5) after the archive check of its target pane.
    void AcceptAllFolders(int iDirection, int iTarget);
    void OnDeleteFileFolderSelected(wxCommandEvent& event);
    void OnSetFilter(wxCommandEvent& event);
    void OnThirdToFirst(wxCommandEvent& event);
    void OnAcceptAllFromLeftFrame(wxCommandEvent& event);
    void OnAcceptAllFromRightFrame(wxCommandEvent& event);
    void OnTakeAllFrom(wxCommandEvent& event);
    void OnPromptOnMerge(wxCommandEvent& event);
    void OnTableMerge(wxCommandEvent& event);
    void OnRefreshAfterMerge(wxCommandEvent& event);
    // Merge > Prompt Before Replacing Newer Files: whether the active session's folder merges ask before a copy
    // replaces a newer file.
    void OnPromptReplacementNewerFile(wxCommandEvent& event);
    void OnShowMergeButtonsOnSplitter(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnUndoAllChanges(wxCommandEvent& event);
    void OnStopCompare(wxCommandEvent& event);
    void OnAll(wxCommandEvent& event);
    void OnDifferences(wxCommandEvent& event);
    void OnMatching(wxCommandEvent& event);
    // Checks the view-mode item of index 1 (All), 2 (Differences) or 3 (Matching) and unchecks the others.
    void UpdateViewModePage(const int& index);
    void OnPaneCommand(wxCommandEvent& event);
    void OnUpdatePaneCommand(wxUpdateUIEvent& event);
    // Cut, paste and select-all for the path box of the session on top that has the focus (none: passed on).
    void OnPathBoxCommand(wxCommandEvent& event);
    // That path box, or null.
    vdxComboBox* FocusedPathBox() const;
    void OnUpdatePathBoxCommand(wxUpdateUIEvent& event);
    // The text session on top when it takes Cut (or Paste, by id) in its active pane, else null.
    vdMDIChildFrame* ClipboardSession(int id) const;
    // Cut, copy, paste or delete (ID_EDIT_DELETE_LINE_SELECTED) in a table session on top: whether it can be
    // done, or (bRun) done; false outside table sessions.
    bool TableEditCommand(int id, bool bRun) const;
    // Delete Selected Lines: the table's selection, or the selected lines of a text or Git session's active pane.
    void OnDeleteLineCommand(wxCommandEvent& event);
    // Opens the modeless find dialog for a text, Git or table session on top, unless one is open already.
    void OnEditFind(wxCommandEvent& event);
    void OnUpdateEditFind(wxUpdateUIEvent& event);
    // The dialog asked to be closed: it is destroyed and the Find command can open a new one.
    void OnFindClose(wxCommandEvent& event);
    // The session on top when it is one the find dialog searches, else null.
    vdMDIChildFrame* FindTargetSession() const;
    // Asks for the ranges of the command's kind, or switches that kind off when it is the one in force.
    void OnColumnRanges(wxCommandEvent& event);
    void OnLoadFirstFile1(wxCommandEvent& event);
    void OnLoadFirstFile2(wxCommandEvent& event);
    void OnLoadFirstFile3(wxCommandEvent& event);
    void OnLoadSecondFile1(wxCommandEvent& event);
    void OnLoadSecondFile2(wxCommandEvent& event);
    void OnLoadSecondFile3(wxCommandEvent& event);
    void OnLoadThirdFile1(wxCommandEvent& event);
    void OnLoadThirdFile2(wxCommandEvent& event);
    void OnLoadThirdFile3(wxCommandEvent& event);
    // The candidate offered for side `candidate` becomes pane `pane`'s pick, and the candidate is used up.
    void PickPendingFile(int pane, int candidate);
    void OnAlignManually(wxCommandEvent& event);
    void OnResetAlignment(wxCommandEvent& event);
    // The active session when it can take the pane commands now; null otherwise.
    vdMDIChildFrame* PaneCommandSession() const;
    // File > Open First, Second and Third in the active session (MainFrameOpenFiles.cpp).
    void OnOpenFile(wxCommandEvent& event);
    void OnUpdateOpenFile(wxUpdateUIEvent& event);
    // File > Favorites for the active session (MainFrameFavorites.cpp).
    void OnFileFavorites(wxCommandEvent& event);
    // Saving the active text session's changes (MainFrameSave.cpp).
    void OnSaveChanges(wxCommandEvent& event);
    void OnUpdateSaveChanges(wxUpdateUIEvent& event);
    // Closing the files of the active text session, which stays open (MainFrameCloseFiles.cpp).
    void OnFileClose(wxCommandEvent& event);
    void OnCloseAllFiles(wxCommandEvent& event);
    void OnUpdateCloseFiles(wxUpdateUIEvent& event);
    // The open find dialog, null when none.
    vdxFindDlg* m_pFindDlg = nullptr;

private:
    wxDECLARE_EVENT_TABLE();
};
