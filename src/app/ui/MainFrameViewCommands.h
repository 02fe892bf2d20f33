// The main frame's view commands routed to the active session: layout, line numbers, offsets, highlighting,
// scrolling, row and column filters, the Mode menu's switches, flip and switch panes, refresh, word wrap and maximised panes.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class wxUpdateUIEvent;
class vdMDIChildFrame;

class MainFrameViewCommands : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    void OnToggleWordWrap(wxCommandEvent& event);
    void OnVerticalLayout(wxCommandEvent& event);
    void OnHorizontalLayout(wxCommandEvent& event);
    void OnLineNumbers(wxCommandEvent& event);
    void OnDecimalOffset(wxCommandEvent& event);
    // The number base of offsets in binary views: 10 when the active binary session shows decimal offsets.
    int GetDecimalOffset() const;
    void OnRelationalLinesMode(wxCommandEvent& event);
    void OnScaledScrollable(wxCommandEvent& event);
    void OnCharHLM(wxCommandEvent& event);
    void OnWordHLM(wxCommandEvent& event);
    void OnLineHLM(wxCommandEvent& event);
    void OnCenterOnDifferences(wxCommandEvent& event);
    void OnSynchronize(wxCommandEvent& event);
    void OnSynchornizedHorizontalScroll(wxCommandEvent& event);
    void OnSynchornizedBottomScroll(wxCommandEvent& event);
    void OnUpdateSynchronizedHorizontalScroll(wxUpdateUIEvent& event);
    void OnUpdateSynchronizedBottomScroll(wxUpdateUIEvent& event);
    void OnShowDiffRow(wxCommandEvent& event);
    void OnShowDiffColumn(wxCommandEvent& event);
    void OnShowMatchRow(wxCommandEvent& event);
    void OnShowMatchColumn(wxCommandEvent& event);
    // The Differences and Matching filters of the active session; tables take iRowOrColumn (1 rows, 2 columns).
    void ShowDiff(int bCompare, int iRowOrColumn);
    void ShowMatch(int bCompare, int iRowOrColumn);
    // The View menu's word-wrap switch for the session of the selected tab (MainFrameWordWrap.cpp).
    void OnUpdateToggleWordWrap(wxUpdateUIEvent& event);
    // Maximising a pane of the active session and restoring it (MainFramePanes.cpp).
    void OnMaximizePane(wxCommandEvent& event);
    void OnUpdateMaximizePane(wxUpdateUIEvent& event);
    // Highlighting by character (0), word (1) or line (2) in the active text or Git session.
    void ChangeHighlighting(int iMode);
    // A show filter can act now: a session not comparing, no folder worker running (bTablesOnly: a table session).
    bool TakesRowColumnFilter(bool bTablesOnly) const;
    void OnFlipFrames(wxCommandEvent& event);
    void OnUpdateFlipFrames(wxUpdateUIEvent& event);
    void OnSwitchPanes(wxCommandEvent& event);
    // The Refresh and Go commands: the active session compares its files again (MainFrameRefresh.cpp).
    void OnRefreshCmd(wxCommandEvent& event);
    void OnUpdateRefresh(wxUpdateUIEvent& event);
    // The Mode menu: the active session turned into another compare mode in its own tab
    // (MainFrameModeSwitch.cpp).
    void OnTextModeCommand(wxCommandEvent& event);
    // Every Mode command: enabled for a session that is not a Git one and runs nothing; the menu's item of the
    // session's own mode is checked.
    void OnUpdateModeCommand(wxUpdateUIEvent& event);
    // Mode > Binary (fast) and Binary (smart): the active session compares its two files as bytes.
    void OnBinaryModeCommand(wxCommandEvent& event);
    // Mode > Table Compare: the active session compares its two files as tables.
    void OnTableModeCommand(wxCommandEvent& event);
    // The switch to text (b3Way false) or three-way text: the session re-opens in the target mode and its panes
    // load the names it kept, uncompared; the first path box takes the focus.
    void OnTextMode(bool b3Way, bool bGitMode, unsigned int uiGitCreationFlags);
    // Mode > Folder Compare and 3-Way Folder Compare, and the folder-modes popup's items.
    void OnFolderModeCommand(wxCommandEvent& event);
    // The switch to a folder (b3Way false) or three-way folder session; a synchronisation counts as a folder
    // session. The first folder pane's path box takes the focus.
    void OnDirMode(bool b3Way);
    // After a re-open into mode: the tab's picture and caption, the layout and the menus of the new mode.
    void ShowReopenedSession(vdMDIChildFrame& session, int mode);
    // Session > Sync Folders... > Synchronize x to y: the active folder session becomes a synchronisation of
    // folder pane x's folder (left) with pane y's (right), to be compared by Go.
    void OnFolderSyncCommand(wxCommandEvent& event);
    void OnFolderSyncNN(int iLeft, int iRight);

private:
    wxDECLARE_EVENT_TABLE();
};
