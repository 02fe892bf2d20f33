// MainFrameEditCommands: the navigation, merge, undo and stop commands, handed to the session of the selected tab,
// and their enabled states. With no session open they do nothing.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"

#include <wx/menu.h>

#include "app/ui/FolderShowFilter.h"
#include "commands/CommandIds.h"
#include "commands/SessionContextMenu.h"
#include "foundation/services/ProgramEvents.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/SessionPage.h"
#include "widgets/ui/VdxComboBox.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameEditCommands, wxEvtHandler)
    EVT_MENU(ID_EDIT_NEXT_DIFFERENCE, MainFrameEditCommands::OnNextDifference)
    EVT_MENU(ID_EDIT_PREVIOUS_DIFFERENCE, MainFrameEditCommands::OnPreviousDifference)
    EVT_MENU(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS, MainFrameEditCommands::OnNextDifferenceCharacters)
    EVT_MENU(ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS, MainFrameEditCommands::OnPreviousDifferenceCharacters)
    EVT_MENU(ID_MERGE_FIRST_TO_SECOND, MainFrameEditCommands::OnFirstToSecond)
    EVT_MENU(ID_MERGE_FIRST_TO_SECOND_TB, MainFrameEditCommands::OnFirstToSecond)
    EVT_MENU(ID_MERGE_SECOND_TO_FIRST, MainFrameEditCommands::OnSecondToFirst)
    EVT_MENU(ID_MERGE_SECOND_TO_FIRST_TB, MainFrameEditCommands::OnSecondToFirst)
    EVT_MENU(ID_MERGE_FIRST_TO_SECOND_BEFORE, MainFrameEditCommands::OnFirstToSecondBefore)
    EVT_MENU(ID_MERGE_FIRST_TO_SECOND_AFTER, MainFrameEditCommands::OnFirstToSecondAfter)
    EVT_MENU(ID_MERGE_SECOND_FIRST_TO_BEFORE, MainFrameEditCommands::OnSecondFirstToBefore)
    EVT_MENU(ID_MERGE_SECOND_FIRST_TO_AFTER, MainFrameEditCommands::OnSecondFirstToAfter)
    EVT_MENU(ID_MERGE_LINE_MODE_MERGE, MainFrameEditCommands::OnLineModeMerge)
    EVT_MENU(ID_MERGE_UNDO, MainFrameEditCommands::OnUndo)
    EVT_MENU(ID_MERGE_UNDO_TB, MainFrameEditCommands::OnUndo)
    EVT_MENU(ID_MERGE_UNDO_ALL_CHANGES, MainFrameEditCommands::OnUndoAllChanges)
    EVT_MENU(ID_MERGE_UNDO_ALL_CHANGES_TB, MainFrameEditCommands::OnUndoAllChanges)
    EVT_MENU(ID_NOGRP_STOP_COMPARE, MainFrameEditCommands::OnStopCompare)
    EVT_MENU(ID_MERGE_SECOND_TO_THIRD, MainFrameEditCommands::OnSecondToThird)
    EVT_MENU(ID_MERGE_THIRD_TO_SECOND, MainFrameEditCommands::OnThirdToSecond)
    EVT_MENU(ID_MERGE_FIRST_TO_THIRD, MainFrameEditCommands::OnFirstToThird)
    EVT_MENU(ID_MERGE_THIRD_TO_FIRST, MainFrameEditCommands::OnThirdToFirst)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND, MainFrameEditCommands::OnAcceptAllFirstToScond)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD, MainFrameEditCommands::OnAcceptAllFirstToThird)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST, MainFrameEditCommands::OnAcceptAllSecondToFirst)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_SECOND_TO_THIRD, MainFrameEditCommands::OnAcceptAllSecondToThird)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_THIRD_TO_FIRST, MainFrameEditCommands::OnAcceptAllThirdToFirst)
    EVT_MENU(ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND, MainFrameEditCommands::OnAcceptAllThirdToSecond)
    EVT_MENU(ID_EDIT_DELETE_FILE_FOLDER_SELECTED, MainFrameEditCommands::OnDeleteFileFolderSelected)
    EVT_MENU(ID_OPTIONS_SET_FILTER, MainFrameEditCommands::OnSetFilter)
    EVT_MENU(ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME, MainFrameEditCommands::OnAcceptAllFromLeftFrame)
    EVT_MENU(ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME, MainFrameEditCommands::OnAcceptAllFromRightFrame)
    EVT_MENU(ID_TAKE_ALL_FROM, MainFrameEditCommands::OnTakeAllFrom)
    EVT_MENU(ID_MERGE_PROMPT_ON_MERGE, MainFrameEditCommands::OnPromptOnMerge)
    EVT_MENU(ID_MERGE_REFRESH_AFTER_MERGE, MainFrameEditCommands::OnRefreshAfterMerge)
    EVT_MENU(ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE, MainFrameEditCommands::OnPromptReplacementNewerFile)
    EVT_MENU(ID_NOGRP_SHOW_MERGE_BUTTONS_ON_SPLITTER, MainFrameEditCommands::OnShowMergeButtonsOnSplitter)
    EVT_MENU_RANGE(ID_COLUMN_MERGE_LEFT_TO_RIGHT, ID_CELL_MERGE_RIGHT_TO_LEFT, MainFrameEditCommands::OnTableMerge)
    EVT_MENU(ID_EDIT_FIND, MainFrameEditCommands::OnEditFind)
    EVT_UPDATE_UI(ID_EDIT_FIND, MainFrameEditCommands::OnUpdateEditFind)
    EVT_COMMAND(wxID_ANY, vdxEVT_FIND_CLOSE_EVENT, MainFrameEditCommands::OnFindClose)
    EVT_MENU(ID_OPTIONS_COMPARE_COLUMN_RANGES, MainFrameEditCommands::OnColumnRanges)
    EVT_MENU(ID_OPTIONS_IGNORE_COLUMN_RANGES, MainFrameEditCommands::OnColumnRanges)
    EVT_MENU(ID_EDIT_GO_TO_LINE_COLUMN, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_EDIT_GO_TO_LINE_COLUMN, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_EDIT_COPY, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_EDIT_COPY, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_EDIT_ADD_BOOKMARK, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_EDIT_ADD_BOOKMARK, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_EDIT_DELETE_BOOKMARK, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_EDIT_DELETE_BOOKMARK, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_NEXT_BOOKMARK, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_NEXT_BOOKMARK, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_PREV_BOOKMARK, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_PREV_BOOKMARK, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_EDIT_BOOKMARKS, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_EDIT_BOOKMARKS, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_FILE_SAVE_AS, MainFrameEditCommands::OnPaneCommand)
    EVT_UPDATE_UI(ID_FILE_SAVE_AS, MainFrameEditCommands::OnUpdatePaneCommand)
    EVT_MENU(ID_EDIT_CUT, MainFrameEditCommands::OnPathBoxCommand)
    EVT_UPDATE_UI(ID_EDIT_CUT, MainFrameEditCommands::OnUpdatePathBoxCommand)
    EVT_MENU(ID_EDIT_PASTE, MainFrameEditCommands::OnPathBoxCommand)
    EVT_UPDATE_UI(ID_EDIT_PASTE, MainFrameEditCommands::OnUpdatePathBoxCommand)
    EVT_MENU(ID_EDIT_SELECTALL, MainFrameEditCommands::OnPathBoxCommand)
    EVT_UPDATE_UI(ID_EDIT_SELECTALL, MainFrameEditCommands::OnUpdatePathBoxCommand)
    EVT_MENU(ID_EDIT_DELETE_LINE_SELECTED, MainFrameEditCommands::OnDeleteLineCommand)
    EVT_MENU(ID_VIEW_ALL, MainFrameEditCommands::OnAll)
    EVT_MENU(ID_VIEW_DIFFERENCES, MainFrameEditCommands::OnDifferences)
    EVT_MENU(ID_VIEW_MATCHING, MainFrameEditCommands::OnMatching)
    EVT_MENU(ID_FILE_OPEN_FIRST, MainFrameEditCommands::OnOpenFile)
    EVT_UPDATE_UI(ID_FILE_OPEN_FIRST, MainFrameEditCommands::OnUpdateOpenFile)
    EVT_MENU(ID_FILE_OPEN_SECOND, MainFrameEditCommands::OnOpenFile)
    EVT_UPDATE_UI(ID_FILE_OPEN_SECOND, MainFrameEditCommands::OnUpdateOpenFile)
    EVT_MENU(ID_FILE_OPEN_THIRD, MainFrameEditCommands::OnOpenFile)
    EVT_UPDATE_UI(ID_FILE_OPEN_THIRD, MainFrameEditCommands::OnUpdateOpenFile)
    EVT_MENU(ID_FILE_SAVE_CHANGES, MainFrameEditCommands::OnSaveChanges)
    EVT_UPDATE_UI(ID_FILE_SAVE_CHANGES, MainFrameEditCommands::OnUpdateSaveChanges)
    EVT_MENU(ID_FILE_SAVE_CHANGES_TB, MainFrameEditCommands::OnSaveChanges)
    EVT_UPDATE_UI(ID_FILE_SAVE_CHANGES_TB, MainFrameEditCommands::OnUpdateSaveChanges)
    EVT_MENU(ID_FILE_FAVORITES, MainFrameEditCommands::OnFileFavorites)
    EVT_MENU(31082, MainFrameEditCommands::OnLoadFirstFile1)
    EVT_MENU(31083, MainFrameEditCommands::OnLoadFirstFile2)
    EVT_MENU(31084, MainFrameEditCommands::OnLoadFirstFile3)
    EVT_MENU(31094, MainFrameEditCommands::OnLoadSecondFile1)
    EVT_MENU(31095, MainFrameEditCommands::OnLoadSecondFile2)
    EVT_MENU(31096, MainFrameEditCommands::OnLoadSecondFile3)
    EVT_MENU(31097, MainFrameEditCommands::OnLoadThirdFile1)
    EVT_MENU(31098, MainFrameEditCommands::OnLoadThirdFile2)
    EVT_MENU(31099, MainFrameEditCommands::OnLoadThirdFile3)
    EVT_MENU(vd::kMenuAlignManually, MainFrameEditCommands::OnAlignManually)
    EVT_MENU(vd::kMenuResetAlignment, MainFrameEditCommands::OnResetAlignment)
    EVT_MENU(ID_FILE_CLOSE_ACTIVE_FILE, MainFrameEditCommands::OnFileClose)
    EVT_MENU(ID_FILE_CLOSE_ALL_FILES, MainFrameEditCommands::OnCloseAllFiles)
    EVT_UPDATE_UI(ID_FILE_CLOSE_ACTIVE_FILE, MainFrameEditCommands::OnUpdateCloseFiles)
    EVT_UPDATE_UI(ID_FILE_CLOSE_ALL_FILES, MainFrameEditCommands::OnUpdateCloseFiles)
wxEND_EVENT_TABLE()
// clang-format on

void MainFrameEditCommands::OnNextDifference(wxCommandEvent& event)
{
    // The session gets the event itself, so it can still call Skip on it. Here it is skipped only
    // when no session is on top, and then wxWidgets goes on looking for another handler.
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->OnPGGoNext(event);
    else
        event.Skip();
}

// This mirrors OnNextDifference, including the rule that a session on top ends the handler search
// unless its own method skips the event.
void MainFrameEditCommands::OnPreviousDifference(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->OnPGGoPrev(event);
    else
        event.Skip();
}

// Steps by differing characters, through the session's DiffChars part, where OnNextDifference goes
// to the session frame itself.
void MainFrameEditCommands::OnNextDifferenceCharacters(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->DiffChars().OnPGGoNextChar(event);
    // Skip stands outside the if, so the command travels on to later handlers even after the
    // session has made its step. A handler added further along the chain would therefore run as
    // well.
    event.Skip();
}

void MainFrameEditCommands::OnPreviousDifferenceCharacters(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->DiffChars().OnPGGoPrevChar(event);
    // As in OnNextDifferenceCharacters, the event is passed on with or without a session.
    event.Skip();
}

// The merge methods without an event parameter look up the active session on each call and keep no
// pointer to it, so they follow the selected tab and do nothing when none is open.
void MainFrameEditCommands::MergeLeftToRight()
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->InvokeMergeLeftToRight(1);
}

void MainFrameEditCommands::MergeRightToLeft()
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->InvokeMergeRightToLeft(1);
}

// The four before and after merges share MergeText. Its first argument is the direction, true for
// left to right and false for right to left; its second is the place, 1 for before and 2 for
// after. This one is (true, 1), and MergeRightToLeftAfter is (false, 2).
void MainFrameEditCommands::MergeLeftToRightBefore()
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->MergeText(true, 1);
}

void MainFrameEditCommands::MergeLeftToRightAfter()
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->MergeText(true, 2);
}

void MainFrameEditCommands::MergeRightToLeftBefore()
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->MergeText(false, 1);
}

void MainFrameEditCommands::MergeRightToLeftAfter()
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->MergeText(false, 2);
}

// In these four handlers first means the left pane and second the right one. The event is neither
// used nor skipped, so the command ends here even without a session.
void MainFrameEditCommands::OnFirstToSecondBefore(wxCommandEvent&) { MergeLeftToRightBefore(); }
void MainFrameEditCommands::OnFirstToSecondAfter(wxCommandEvent&) { MergeLeftToRightAfter(); }
// Despite the word order of the name, this is the second to first merge with the text placed
// before, hence right to left.
void MainFrameEditCommands::OnSecondFirstToBefore(wxCommandEvent&) { MergeRightToLeftBefore(); }
void MainFrameEditCommands::OnSecondFirstToAfter(wxCommandEvent&) { MergeRightToLeftAfter(); }

// Switches line merging for the active text session. Any other kind of session leaves both its
// details and the configuration as they were.
void MainFrameEditCommands::OnLineModeMerge(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    // The pointer is null when there is no session as well as when the session has no details, so
    // the one test of d below covers both, and session can be used freely after it.
    vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    if (!d || !korta_util::IsTSModes(session->GetCompareMode(), 0))
        return;
    // For a checkable menu item wxWidgets flips the mark before it sends the event, so IsChecked
    // is already the new state and must not be inverted here.
    d->m_bMergeLineMode = event.IsChecked();
    // Line merging offers the before and after buttons between the panes.
    session->TextView().SplitButtons().SetSplitButtonIcons(true, false);
    // The choice is stored twice, in this session's details and in the configuration. The details
    // of other open sessions are not changed here.
    vdConfig::Instance()->SetLineModeMerge(d->m_bMergeLineMode);
}

// One command serves two undo histories, that of the path box being typed in and that of the
// merges. Exactly one of them is stepped back per call.
void MainFrameEditCommands::OnUndo(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session)
        return;
    // While a path is being typed the undo key belongs to the path box: a merge is not taken back behind it.
    vdxComboBox* box = nullptr;
    // IsComboFocused fills in box, so it has to be the left operand: box is still null until it
    // has answered true. Focus alone is not enough; a focused box in which nothing was typed falls
    // through to the merge undo below.
    if (session->PathBoxes().IsComboFocused(&box) && box->IsTextTyped()) {
        box->VDxCmbbx_Undo();
        return;
    }
    session->EditMergeUndo();
}

// Unlike OnUndo this does not look at the path boxes, so all merges are taken back even while a
// path is being typed.
void MainFrameEditCommands::OnUndoAllChanges(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->UndoAllMerges();
}

// Takes the session as an argument instead of asking for the active one, so a caller can stop a
// session that is not on top. Null is accepted and does nothing.
void MainFrameEditCommands::OnStop(vdMDIChildFrame* pSession)
{
    if (pSession)
        pSession->StopCompare();
}

// Stops the active session's compare and reports whether the command counts as dealt with. With
// bClearBuffer the memory reserve is given up before the session is looked up, so it is released
// even when no session is open and the result is false.
bool MainFrameEditCommands::ForceToStopCompare(bool bClearBuffer)
{
    // Out of memory: the reserve goes first, once, so that stopping and what follows still find some.
    if (bClearBuffer)
        m_frame.m_pcMainBallastBuffer.reset();
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session)
        return false;
    OnStop(session);
    // A binary session has been asked to stop by now too, yet the result is false for it, the same
    // as for no session. Callers cannot read false as "nothing was stopped".
    return !korta_util::IsBSModes(session->GetCompareMode());
}

// An ordinary stop passes false and so keeps the memory reserve for a real shortage.
void MainFrameEditCommands::OnStopCompare(wxCommandEvent& event)
{
    // The event is passed on in two cases: no session is open, or the session is a binary one,
    // whose stop command may then reach another handler as well.
    if (!ForceToStopCompare(false))
        event.Skip();
}

// Only the menu marks change here; the rows and lines shown are left to the caller.
void MainFrameEditCommands::UpdateViewModePage(const int& index)
{
    // The order of the ids is part of the rule: the item for index sits at position index - 1.
    static const int items[] = {ID_VIEW_ALL, ID_VIEW_DIFFERENCES, ID_VIEW_MATCHING};
    wxMenuBar* bar = m_frame.Menus().MenuBarWithItems();
    // An index outside 1 to 3 leaves all marks alone; without this test it would match no item and
    // clear all three.
    if (!bar || index < 1 || index > 3)
        return;
    // With index 2 the loop unchecks All at i = 0, checks Differences at i = 1 and unchecks
    // Matching at i = 2. An item the menu lacks is passed over, and the IsCheckable test is needed
    // because wxWidgets asserts when a plain item is checked.
    for (int i = 0; i < 3; ++i)
        if (wxMenuItem* item = bar->FindItem(items[i]); item && item->IsCheckable())
            item->Check(i == index - 1);
}

// Shows everything again in whatever kind of session is on top: tables first, then folder rows,
// and text lines as the last resort.
void MainFrameEditCommands::OnAll(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    // This comes before the menu is touched, so a session without details keeps its old marks.
    if (!session || !session->GetSessionDetails())
        return;
    // Menu and views count differently: All is index 1 for the menu marks but 0 in the three show
    // calls below.
    UpdateViewModePage(1);
    if (korta_util::IsTableMode(session->GetCompareMode()))
        session->View<vdTableView>().ShowTableItems(0);
    else if (!ShowFolderRows(m_frame, *session, 0))
        session->ShowTextLines(0);
}

// The mode test reads the active session without a null check, so it relies on
// TakesRowColumnFilter having refused first when there is none. Keep the two operands in this
// order. A table session gets nothing from this command, whereas OnAll does serve tables.
void MainFrameEditCommands::OnDifferences(wxCommandEvent&)
{
    // Tables take the row and column variants of these filters.
    if (m_frame.ViewCommands().TakesRowColumnFilter(false) && !korta_util::IsTableMode(m_frame.GetActiveSessionFrame()->GetCompareMode()))
        m_frame.ViewCommands().ShowDiff(1, -1);
}

// The counterpart of OnDifferences for matching content, under the same conditions. Neither of
// them calls UpdateViewModePage itself, as OnAll does.
void MainFrameEditCommands::OnMatching(wxCommandEvent&)
{
    // The order of the operands matters here for the same reason as in OnDifferences.
    if (m_frame.ViewCommands().TakesRowColumnFilter(false) && !korta_util::IsTableMode(m_frame.GetActiveSessionFrame()->GetCompareMode()))
        m_frame.ViewCommands().ShowMatch(1, -1);
}

