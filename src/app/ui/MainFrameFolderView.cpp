// MainFrameFolderCommands: the folder session's view commands: the columns of the result trees, sorting, opening a pane's
// folder on the desktop, expanding every row, recursion, the compare-method items and ignoring time stamps.
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/SessionContextMenu.h"
#include "commands/CommandIds.h"

#include <wx/aui/auibook.h>
#include <wx/filefn.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include "app/AppPathRoutines.h"
#include "commands/FolderMenuIds.h"
#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderResult.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/system/ProcessLaunch.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// A folder session that is idle enough for its view to change.
vdMDIChildFrame* IdleFolderSession(vdMDIChildFrame* s)
{
    // The tests run from left to right, so the null checks must stay in front of the calls they
    // protect. A returned session is known to have details, which ChangeSyncItemAction relies on
    // when it calls GetDirModes without a test of its own. Running compare threads are not looked
    // at here: a command that must not run beside them, such as OnIgnoreTimeStampDifference, tests
    // m_nFMSThreadsCounter itself.
    if (!s || !s->GetSessionDetails() || s->m_bSessionClosed || !korta_util::IsDSModes(s->GetCompareMode()))
        return nullptr;
    return s;
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameFolderCommands, wxEvtHandler)
    EVT_MENU(ID_NOGRP_RECURSIVE_FOLDER_COMPARE, MainFrameFolderCommands::OnRecursiveFolderCompare)
    EVT_UPDATE_UI(ID_NOGRP_RECURSIVE_FOLDER_COMPARE, MainFrameFolderCommands::OnUpdateFMSRecursive)
    EVT_MENU(ID_FOLDER_HIDE_FIRST_NAME, MainFrameFolderCommands::OnHideFirstFileName)
    EVT_MENU(ID_FOLDER_HIDE_FIRST_SIZE, MainFrameFolderCommands::OnHideFirstSize)
    EVT_MENU(ID_FOLDER_HIDE_FIRST_DATE, MainFrameFolderCommands::OnHideFirstDate)
    EVT_MENU(ID_FOLDER_HIDE_FIRST_CRC, MainFrameFolderCommands::OnHideFirstCRC)
    EVT_MENU(ID_FOLDER_HIDE_FIRST_ACTION, MainFrameFolderCommands::OnHideFirstAction)
    EVT_MENU(ID_FOLDER_HIDE_FIRST_TYPE, MainFrameFolderCommands::OnHideFirstType)
    EVT_MENU(ID_FOLDER_HIDE_SECOND_NAME, MainFrameFolderCommands::OnHideSecondFileName)
    EVT_MENU(ID_FOLDER_HIDE_SECOND_SIZE, MainFrameFolderCommands::OnHideSecondSize)
    EVT_MENU(ID_FOLDER_HIDE_SECOND_DATE, MainFrameFolderCommands::OnHideSecondDate)
    EVT_MENU(ID_FOLDER_HIDE_SECOND_CRC, MainFrameFolderCommands::OnHideSecondCRC)
    EVT_MENU(ID_FOLDER_HIDE_SECOND_ACTION, MainFrameFolderCommands::OnHideSecondAction)
    EVT_MENU(ID_FOLDER_HIDE_SECOND_TYPE, MainFrameFolderCommands::OnHideSecondType)
    EVT_MENU(ID_FOLDER_HIDE_THIRD_NAME, MainFrameFolderCommands::OnHideThirdFileName)
    EVT_MENU(ID_FOLDER_HIDE_THIRD_SIZE, MainFrameFolderCommands::OnHideThirdSize)
    EVT_MENU(ID_FOLDER_HIDE_THIRD_DATE, MainFrameFolderCommands::OnHideThirdDate)
    EVT_MENU(ID_FOLDER_HIDE_THIRD_CRC, MainFrameFolderCommands::OnHideThirdCRC)
    EVT_MENU(ID_FOLDER_HIDE_THIRD_TYPE, MainFrameFolderCommands::OnHideThirdType)
    EVT_MENU(ID_FOLDER_STATUS_12, MainFrameFolderCommands::OnStatus12)
    EVT_MENU(ID_FOLDER_STATUS_23, MainFrameFolderCommands::OnStatus23)
    EVT_MENU(vd::kMenuSyncFirstToSecond, MainFrameFolderCommands::OnSyncFTS)
    EVT_MENU(vd::kMenuSyncSecondToFirst, MainFrameFolderCommands::OnSyncSTF)
    EVT_MENU(vd::kMenuSyncFirstToThird, MainFrameFolderCommands::OnSyncFTT)
    EVT_MENU(vd::kMenuSyncThirdToFirst, MainFrameFolderCommands::OnSyncTTF)
    EVT_MENU(vd::kMenuSyncSecondToThird, MainFrameFolderCommands::OnSyncSTT)
    EVT_MENU(vd::kMenuSyncThirdToSecond, MainFrameFolderCommands::OnSyncTTS)
    EVT_MENU(vd::kMenuSyncFirstToSecond + vd::kMenuSyncSelectOffset, MainFrameFolderCommands::OnSyncFTS_Select)
    EVT_MENU(vd::kMenuSyncSecondToFirst + vd::kMenuSyncSelectOffset, MainFrameFolderCommands::OnSyncSTF_Select)
    EVT_MENU(vd::kMenuSyncFirstToThird + vd::kMenuSyncSelectOffset, MainFrameFolderCommands::OnSyncFTT_Select)
    EVT_MENU(vd::kMenuSyncThirdToFirst + vd::kMenuSyncSelectOffset, MainFrameFolderCommands::OnSyncTTF_Select)
    EVT_MENU(vd::kMenuSyncSecondToThird + vd::kMenuSyncSelectOffset, MainFrameFolderCommands::OnSyncSTT_Select)
    EVT_MENU(vd::kMenuSyncThirdToSecond + vd::kMenuSyncSelectOffset, MainFrameFolderCommands::OnSyncTTS_Select)
    EVT_MENU(vd::kMenuRunVeldane, MainFrameFolderCommands::OnRunVeldane)
    EVT_MENU(ID_FOLDER_LOCK_WIDTH_FIRST, MainFrameFolderCommands::OnLockWidthFirst)
    EVT_MENU(ID_FOLDER_LOCK_WIDTH_SECOND, MainFrameFolderCommands::OnLockWidthSecond)
    EVT_MENU(ID_FOLDER_LOCK_WIDTH_THIRD, MainFrameFolderCommands::OnLockWidthThird)
    EVT_MENU(ID_FOLDER_SORT_BY_NAME, MainFrameFolderCommands::OnSortByFileName)
    EVT_MENU(ID_FOLDER_SORT_BY_SIZE, MainFrameFolderCommands::OnSortBySize)
    EVT_MENU(ID_FOLDER_SORT_BY_DATE, MainFrameFolderCommands::OnSortByDate)
    EVT_MENU(ID_FOLDER_SORT_BY_TYPE, MainFrameFolderCommands::OnSortByType)
    EVT_MENU(ID_FOLDER_SORT_BY_STATUS_12, MainFrameFolderCommands::OnSortByStatus12)
    EVT_MENU(ID_FOLDER_SORT_BY_STATUS_23, MainFrameFolderCommands::OnSortByStatus23)
    EVT_MENU(ID_FOLDER_EXPLORE_FIRST, MainFrameFolderCommands::OnExpoloreFirstFolder)
    EVT_MENU(ID_FOLDER_EXPLORE_SECOND, MainFrameFolderCommands::OnExpoloreSecondFolder)
    EVT_MENU(ID_FOLDER_EXPLORE_THIRD, MainFrameFolderCommands::OnExpoloreThirdFolder)
    EVT_MENU(ID_FOLDER_EXPAND_ALL, MainFrameFolderCommands::OnExpandAllItems)
    EVT_MENU(vd::kMenuCollapseAll, MainFrameFolderCommands::OnCollapseAllItems)
    EVT_MENU(vd::kMenuSyncActCopyLR, MainFrameFolderCommands::OnSyncActCopyLR)
    EVT_MENU(vd::kMenuSyncActCopyRL, MainFrameFolderCommands::OnSyncActCopyRL)
    EVT_MENU(vd::kMenuSyncActDelete, MainFrameFolderCommands::OnSyncActDelete)
    EVT_MENU(vd::kMenuSyncActNone, MainFrameFolderCommands::OnSyncActNone)
    EVT_MENU(ID_NOGRP_BASIC_SIZE_AND_DATE, MainFrameFolderCommands::OnBasicSizeAndDate)
    EVT_MENU(ID_NOGRP_FULL_FOLDER_COMPARE, MainFrameFolderCommands::OnFullFolderCompare)
    EVT_MENU(ID_NOGRP_SMART_FOLDER_COMPARE, MainFrameFolderCommands::OnSmartFolderCompare)
    EVT_MENU(ID_OPTIONS_IGNORE_TIMESTAMP_DIFFERENCE, MainFrameFolderCommands::OnIgnoreTimeStampDifference)
    EVT_MENU(ID_OPTIONS_HIDE_SAME_FILE, MainFrameFolderCommands::OnFilterDMSameFiles)
    EVT_MENU(ID_OPTIONS_HIDE_DIFF_FILES, MainFrameFolderCommands::OnFilterDMDifferentFiles)
    EVT_MENU(ID_OPTIONS_HIDE_COMM_FILES, MainFrameFolderCommands::OnFilterDMCommonFiles)
    EVT_MENU(ID_OPTIONS_HIDE_UNIQ_FILES, MainFrameFolderCommands::OnFilterDMUniqueFiles)
    EVT_MENU(ID_OPTIONS_HIDE_SAME_FOLDERS, MainFrameFolderCommands::OnFilterDMSameFolders)
    EVT_MENU(ID_OPTIONS_HIDE_DIFF_FOLDERS, MainFrameFolderCommands::OnFilterDMDifferentFolders)
    EVT_MENU(ID_OPTIONS_HIDE_COMM_FOLDERS, MainFrameFolderCommands::OnFilterDMCommonFolders)
    EVT_MENU(ID_OPTIONS_HIDE_UNIQ_FOLDERS, MainFrameFolderCommands::OnFilterDMUniqueFolders)
    EVT_MENU(ID_OPTIONS_MARK, MainFrameFolderCommands::OnFilterDMMarkFiles)
    EVT_MENU(ID_OPTIONS_RESET_MARKED, MainFrameFolderCommands::OnFilterDMResetMarkFiles)
    EVT_MENU(ID_OPTIONS_HIDE_MARKED, MainFrameFolderCommands::OnFilterDMHideMarkedFiles)
    EVT_MENU(ID_OPTIONS_SHOW_HIDDEN, MainFrameFolderCommands::OnFilterDMShowHiddenFiles)
    EVT_TREE_ITEM_MENU(wxID_ANY, MainFrameFolderCommands::OnFolderTreeItemMenu)
    EVT_LIST_COL_RIGHT_CLICK(wxID_ANY, MainFrameFolderCommands::OnFolderColumnRightClick)
wxEND_EVENT_TABLE()
// clang-format on

bool MainFrameFolderCommands::CanChangeIgnore() const
{
    // The sessions' notebook, not the side panes' one.
    const wxAuiNotebook* sessions = m_frame.GetNotebook();
    // The null test sits in the loop condition, so a frame without a notebook, like one without
    // pages, falls through to true.
    for (std::size_t i = 0; sessions && i < sessions->GetPageCount(); ++i) {
        auto* page = dynamic_cast<vdSessionPage*>(sessions->GetPage(i));
        // One busy session in any tab is enough to refuse, not just the active one: with three
        // tabs whose counters are 0, 2 and 0, the second ends the search with false. Pages that
        // are not session pages, or have no session frame yet, count as idle.
        if (page && page->GetSessionFrame() && page->GetSessionFrame()->m_nFMSThreadsCounter >= 1)
            return false;
    }
    return true;
}

// The column handlers below all end here, with the pane counted from 1 and the wanted visibility.
// A missing session or a pane without a tree makes the command a no-op.
void MainFrameFolderCommands::ShowFolderColumn(int pane, unsigned int column, bool bShow)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    CVDTreeCtrlEx* tree = s ? s->View<vdFolderView>().FolderTree(pane) : nullptr;
    if (!tree)
        return;
    // Only showing the CRC column has a condition; hiding it passes straight through. A request to
    // show it while GetCRCConfirmed gives 0, or without session details, is turned into a hide.
    if (column == kColCRC && bShow)
        bShow = s->GetSessionDetails() && s->GetSessionDetails()->GetCRCConfirmed(-1);
    // This runs even when the request was refused above, so a refused CRC column is hidden
    // explicitly instead of being left as it was.
    tree->ShowHideColumn(column, bShow);
}

// For a check item IsChecked carries the state after the click, so a tick means show, although the
// handlers are named for hiding. Ticking the first name item therefore calls ShowFolderColumn(1,
// kColName, true).
void MainFrameFolderCommands::OnHideFirstFileName(wxCommandEvent& e) { ShowFolderColumn(1, kColName, e.IsChecked()); }
void MainFrameFolderCommands::OnHideFirstSize(wxCommandEvent& e) { ShowFolderColumn(1, kColSize, e.IsChecked()); }
void MainFrameFolderCommands::OnHideFirstDate(wxCommandEvent& e) { ShowFolderColumn(1, kColDate, e.IsChecked()); }
void MainFrameFolderCommands::OnHideFirstCRC(wxCommandEvent& e) { ShowFolderColumn(1, kColCRC, e.IsChecked()); }
void MainFrameFolderCommands::OnHideFirstAction(wxCommandEvent& e) { ShowFolderColumn(1, kColAction, e.IsChecked()); }
void MainFrameFolderCommands::OnHideFirstType(wxCommandEvent& e) { ShowFolderColumn(1, kColType, e.IsChecked()); }
void MainFrameFolderCommands::OnHideSecondFileName(wxCommandEvent& e) { ShowFolderColumn(2, kColName, e.IsChecked()); }
void MainFrameFolderCommands::OnHideSecondSize(wxCommandEvent& e) { ShowFolderColumn(2, kColSize, e.IsChecked()); }
void MainFrameFolderCommands::OnHideSecondDate(wxCommandEvent& e) { ShowFolderColumn(2, kColDate, e.IsChecked()); }
void MainFrameFolderCommands::OnHideSecondCRC(wxCommandEvent& e) { ShowFolderColumn(2, kColCRC, e.IsChecked()); }
void MainFrameFolderCommands::OnHideSecondAction(wxCommandEvent& e) { ShowFolderColumn(2, kColAction, e.IsChecked()); }
void MainFrameFolderCommands::OnHideSecondType(wxCommandEvent& e) { ShowFolderColumn(2, kColType, e.IsChecked()); }
void MainFrameFolderCommands::OnHideThirdFileName(wxCommandEvent& e) { ShowFolderColumn(3, kColName, e.IsChecked()); }
void MainFrameFolderCommands::OnHideThirdSize(wxCommandEvent& e) { ShowFolderColumn(3, kColSize, e.IsChecked()); }
void MainFrameFolderCommands::OnHideThirdDate(wxCommandEvent& e) { ShowFolderColumn(3, kColDate, e.IsChecked()); }
void MainFrameFolderCommands::OnHideThirdCRC(wxCommandEvent& e) { ShowFolderColumn(3, kColCRC, e.IsChecked()); }
void MainFrameFolderCommands::OnHideThirdType(wxCommandEvent& e) { ShowFolderColumn(3, kColType, e.IsChecked()); }
// A status column compares two neighbouring panes and lives in the tree of the left one: 1 and 2
// in pane 1, 2 and 3 in pane 2. Pane 3 has no status handler for that reason.
void MainFrameFolderCommands::OnStatus12(wxCommandEvent& e) { ShowFolderColumn(1, kColStatus, e.IsChecked()); }
void MainFrameFolderCommands::OnStatus23(wxCommandEvent& e) { ShowFolderColumn(2, kColStatus, e.IsChecked()); }

// A pane above 0 is sorted as given; 0 stands for the view's m_nCurrentFrame. MakeFolderRowMenu
// sets that field on a right click, so after one in pane 2 the size sort arrives as pane 0 and
// sorts pane 2.
void MainFrameFolderCommands::SortFolderPane(int pane, unsigned int column)
{
    vdMDIChildFrame* s = IdleFolderSession(m_frame.GetActiveSessionFrame());
    if (!s)
        return;
    // The name, size, date and type sorts act on the pane clicked last.
    s->View<vdFolderView>().SortFolderRows(pane > 0 ? pane : s->View<vdFolderView>().m_nCurrentFrame, column);
}

void MainFrameFolderCommands::OnSortByFileName(wxCommandEvent&) { SortFolderPane(0, kColName); }
void MainFrameFolderCommands::OnSortBySize(wxCommandEvent&) { SortFolderPane(0, kColSize); }
void MainFrameFolderCommands::OnSortByDate(wxCommandEvent&) { SortFolderPane(0, kColDate); }
void MainFrameFolderCommands::OnSortByType(wxCommandEvent&) { SortFolderPane(0, kColType); }
// The status sorts name their pane, because the column they sort by belongs to a fixed tree,
// whichever pane was used last.
void MainFrameFolderCommands::OnSortByStatus12(wxCommandEvent&) { SortFolderPane(1, kColStatus); }
void MainFrameFolderCommands::OnSortByStatus23(wxCommandEvent&) { SortFolderPane(2, kColStatus); }

// Two copies of the path are worked on: bare, without trailing slashes, for the tests on disk, and
// folder, which ends up holding what is opened.
void MainFrameFolderCommands::ExploreFolder(int pane)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    const vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    // IsFileNameSet alone is not enough, since a name can be set and still be empty; both must
    // pass before the path is used.
    if (!d || !d->IsFileNameSet(pane) || d->GetFileName(pane).empty())
        return;
    wxString folder = d->GetFileName(pane);
    wxString bare = folder;
    // The length test keeps the root: "/home/a//" becomes "/home/a", but "/" stays "/" and does
    // not shrink to an empty path.
    while (bare.length() > 1 && bare.EndsWith("/"))
        bare.RemoveLast();
    // A folder opens as it is; a file or an archive opens its folder; a path gone from disk opens nothing.
    if (wxDirExists(bare))
        folder = bare;
    else if (!wxFileExists(bare) || !get_folder_path(folder))
        return;
    // The opener gets the folder as its one argument: no character of the name is read as shell syntax.
    korta_util::ShellExecute(&m_frame, L"open", folder.wc_str(), nullptr, nullptr, 0);
}

void MainFrameFolderCommands::OnExpoloreFirstFolder(wxCommandEvent&) { ExploreFolder(1); }
void MainFrameFolderCommands::OnExpoloreSecondFolder(wxCommandEvent&) { ExploreFolder(2); }
void MainFrameFolderCommands::OnExpoloreThirdFolder(wxCommandEvent&) { ExploreFolder(3); }

void MainFrameFolderCommands::OnExpandAllItems(wxCommandEvent&)
{
    vdMDIChildFrame* s = IdleFolderSession(m_frame.GetActiveSessionFrame());
    // The tree of pane 1 stands for the whole view here: without it there are no rows to expand
    // and the view is not called.
    if (!s || !s->View<vdFolderView>().FolderTree(1))
        return;
    // No refresh follows: the go tool is the compare's Stop while it runs, so a refresh would stop it; its end
    // fills the panes again.
    s->View<vdFolderView>().ExpandAllItems();
}

void MainFrameFolderCommands::OnRecursiveFolderCompare(wxCommandEvent& event)
{
    // The view does the switch itself, and only for a session that passes IdleFolderSession;
    // otherwise the command leaves the recursion setting alone.
    if (vdMDIChildFrame* s = IdleFolderSession(m_frame.GetActiveSessionFrame()))
        s->View<vdFolderView>().OnRecurse();
    // Skipping is unconditional, so wxWidgets goes on looking for further handlers of this command
    // whether or not the view acted on it.
    event.Skip();
}

// wxWidgets sends this event again and again to keep the item current, so the handler only reads
// the session and must stay cheap and free of side effects.
void MainFrameFolderCommands::OnUpdateFMSRecursive(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    // A closed session is treated like a missing one: d stays null, and both flags below become
    // false without touching it.
    vdSessionDetails* d = s && !s->m_bSessionClosed ? s->GetSessionDetails() : nullptr;
    const bool folder = d && korta_util::IsDSModes(d->GetCompareMode()) && d->GetDirModes();
    // GetRecursy is asked only once folder is true, so it is never called through a null d.
    const bool checked = folder && d->GetRecursy(-1) != 0;
    event.Check(checked);
    // A checked item implies folder, so the item is enabled exactly when folder is true: a folder
    // session without recursion shows it unticked but available, any other session greyed and
    // unticked.
    event.Enable(checked || folder);
}

// The method items only show the session's method; choosing one changes nothing.
void MainFrameFolderCommands::OnBasicSizeAndDate(wxCommandEvent& event) { event.Skip(); }
void MainFrameFolderCommands::OnFullFolderCompare(wxCommandEvent& event) { event.Skip(); }
void MainFrameFolderCommands::OnSmartFolderCompare(wxCommandEvent& event) { event.Skip(); }

void MainFrameFolderCommands::OnIgnoreTimeStampDifference(wxCommandEvent& event)
{
    vdMDIChildFrame* s = IdleFolderSession(m_frame.GetActiveSessionFrame());
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    // The session's own thread counter is tested first, then CanChangeIgnore looks at every open
    // session, so a compare running in another tab also blocks the change. Both tests come before
    // the first write; a refused command leaves the setting, the result and the Go button as they
    // were.
    if (!d || !d->GetDSModes(d->GetCompareMode()) || s->m_nFMSThreadsCounter > 0 || !CanChangeIgnore())
        return;
    // The setting is written before the result is flagged and the button changed, so that whatever
    // compares next finds the new value.
    d->SetIgnoreTimestampDifferences(event.IsChecked() ? 1 : 0, -1);
    // An existing result was made under the old setting and is marked for comparing again. Before
    // the first compare there is no result, and the setting alone is enough.
    if (CDirResultNew* result = d->GetDirResult())
        result->SetReCompare(1);
    // The button turns to refresh only when pane 1 or 2 has a name; a name in pane 3 alone does
    // not count. The thread test above matters here too, since during a compare the same button
    // serves as Stop.
    if (d->IsFileNameSet(1) || d->IsFileNameSet(2))
        s->SetGoBtnState(VD_GO_REFRESH, false);
}

// btAction is the code the four handlers below pass: 1 copies left to right, 2 right to left, 3
// deletes and 4 means no action. It only changes what is planned for the row; no file is touched
// in this method. Of a selection of several rows, only the first one is changed.
void MainFrameFolderCommands::ChangeSyncItemAction(unsigned char btAction)
{
    vdMDIChildFrame* s = IdleFolderSession(m_frame.GetActiveSessionFrame());
    // The details need no test here, because IdleFolderSession has already refused a session
    // without them.
    CDirModes* dm = s ? s->GetSessionDetails()->GetDirModes() : nullptr;
    // A null session also gives a null dm, so this first test covers both and lets the rest use s
    // freely. The empty test must stay ahead of the front() call below, which is undefined on an
    // empty list. When ChangeItemAction then returns false, nothing is redrawn; otherwise the
    // trees of panes 1 and 2 both are, since the row shows in each.
    if (!dm || s->View<vdFolderView>().GetFolderSelection().Items().empty())
        return;
    // The action belongs to the side of the pane the row was picked in.
    if (dm->ChangeItemAction(btAction, s->View<vdFolderView>().GetFolderSelection().Items().front().pItem,
                             s->View<vdFolderView>().m_nCurrentFrame))
        for (int pane = 1; pane <= 2; ++pane)
            if (CVDTreeCtrlEx* tree = s->View<vdFolderView>().FolderTree(pane))
                tree->Refresh();
}

void MainFrameFolderCommands::OnSyncActCopyLR(wxCommandEvent&) { ChangeSyncItemAction(1); }
void MainFrameFolderCommands::OnSyncActCopyRL(wxCommandEvent&) { ChangeSyncItemAction(2); }
void MainFrameFolderCommands::OnSyncActDelete(wxCommandEvent&) { ChangeSyncItemAction(3); }
void MainFrameFolderCommands::OnSyncActNone(wxCommandEvent&) { ChangeSyncItemAction(4); }

void MainFrameFolderCommands::OnCollapseAllItems(wxCommandEvent&)
{
    // Collapsing asks only for a session that passes IdleFolderSession; unlike OnExpandAllItems,
    // it does not look for a tree in pane 1 first.
    if (vdMDIChildFrame* s = IdleFolderSession(m_frame.GetActiveSessionFrame()))
        s->View<vdFolderView>().SetRecursiveCollapse(false);
}
