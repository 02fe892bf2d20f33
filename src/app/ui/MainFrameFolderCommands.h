// The main frame's folder commands: the result trees' columns, sort, explore, expand and compare method, the
// synchronisations from folder rows, marks and show filters, the row menus, and what may merge or be deleted.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"

class wxListEvent;
class wxMenu;
class wxTreeEvent;
class wxUpdateUIEvent;

class MainFrameFolderCommands : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    // The session menu for a tree's right click, with the row's sides; handled is false when the tree is none of
    // the active folder session's (or a pane waits for a file to load), and the menu null when its side has no
    // folder.
    std::unique_ptr<wxMenu> MakeFolderRowMenu(const wxTreeEvent& event, bool& handled);
    void OnFolderTreeItemMenu(wxTreeEvent& event);
    void OnFolderColumnRightClick(wxListEvent& event);
    // The column chooser of pane nFrameId of the folder session on top (btLocked 1: the clicked column is
    // locked); null without a session.
    std::unique_ptr<wxMenu> MakeTreeColumnMenu(int nFrameId, unsigned int btLocked);
    void ShowTreeColumnShowHideContextMenu(int nFrameId, unsigned int btLocked);
    // A column chooser item: shows or hides its column, locks the header menu's column, or sorts by a pair's
    // status; false for another id or without a folder session.
    // Locks or frees the width of the column whose header menu the pane opened last.
    void LockFolderColumn(int pane);
    // Whether a show-filter bit can be changed in the active session, and whether all its bits are set.
    bool GetFMSFilteringState(int iFilterBit, bool& bChecked) const;
    // No open session runs folder threads, whose results a changed ignore rule or show filter would cut across.
    bool CanChangeIgnore() const;
    // The selected folder row may go from side nStatus + 1 (0..2) into pane iDestFrame (1..3): it lives on that
    // side and the target is no RAR archive. With no row selected, the row picked last answers.
    bool UpdateMergeCmd(int nStatus, int iDestFrame);
    // Selected folder rows may be deleted: not when both two-way sides are RAR archives, unless a three-way
    // session has a plain third side.
    bool UpdateDeleteCmd();
    // The right-click menu's merge directions of a folder session (the controller keeps them); with an update
    // request, also its answer.
    void UpdateMergeLeftToRight(wxUpdateUIEvent* pCmdUI);
    void UpdateMergeRightToLeft(wxUpdateUIEvent* pCmdUI);
    // The selection (or the active pane's file) may go to the sibling secure-delete product: it is installed and
    // the session on top offers something to hand over.
    bool GetUpdateSecureDeleteFOFState(int iMode);
    // The session's half of that answer: idle and ready, a folder session with a row picked under a parent row,
    // or a text, binary or table session whose active pane has a file and may be written.
    bool SecureDeleteSelectionState() const;
    void OnHideFirstFileName(wxCommandEvent& event);
    void OnHideFirstSize(wxCommandEvent& event);
    void OnHideFirstDate(wxCommandEvent& event);
    void OnHideFirstCRC(wxCommandEvent& event);
    void OnHideFirstAction(wxCommandEvent& event);
    void OnHideFirstType(wxCommandEvent& event);
    void OnHideSecondFileName(wxCommandEvent& event);
    void OnHideSecondSize(wxCommandEvent& event);
    void OnHideSecondDate(wxCommandEvent& event);
    void OnHideSecondCRC(wxCommandEvent& event);
    void OnHideSecondAction(wxCommandEvent& event);
    void OnHideSecondType(wxCommandEvent& event);
    void OnHideThirdFileName(wxCommandEvent& event);
    void OnHideThirdSize(wxCommandEvent& event);
    void OnHideThirdDate(wxCommandEvent& event);
    void OnHideThirdCRC(wxCommandEvent& event);
    void OnHideThirdType(wxCommandEvent& event);
    void OnStatus12(wxCommandEvent& event);
    void OnStatus23(wxCommandEvent& event);
    // A synchronisation of two sides of the folder session on top in a new tab: the sides' folders, or with
    // bSelectItem those of the selected row; false when nothing opened.
    bool CreateSyncSession(unsigned char btLeft, unsigned char btRight, int bSelectItem);
    // The path side btFrame gives such a synchronisation: empty when a selected row is not on that side, the
    // empty-side placeholder when the side has nothing. Always 0.
    int SF_SelectFileName(unsigned char btFrame, wxString& sName, int bSelectItem);
    void OnSyncFTS(wxCommandEvent& event);
    void OnSyncSTF(wxCommandEvent& event);
    void OnSyncFTT(wxCommandEvent& event);
    void OnSyncTTF(wxCommandEvent& event);
    void OnSyncSTT(wxCommandEvent& event);
    void OnSyncTTS(wxCommandEvent& event);
    void OnSyncFTS_Select(wxCommandEvent& event);
    void OnSyncSTF_Select(wxCommandEvent& event);
    void OnSyncFTT_Select(wxCommandEvent& event);
    void OnSyncTTF_Select(wxCommandEvent& event);
    void OnSyncSTT_Select(wxCommandEvent& event);
    void OnSyncTTS_Select(wxCommandEvent& event);
    // "Run in Veldane": the rows picked for frames 1 to 3 compared in a new session.
    void OnRunVeldane(wxCommandEvent& event);
    void OnLockWidthFirst(wxCommandEvent& event);
    void OnLockWidthSecond(wxCommandEvent& event);
    void OnLockWidthThird(wxCommandEvent& event);
    // Shows or hides a column of a pane's result tree; the checksum column shows only once checksums were made.
    void ShowFolderColumn(int pane, unsigned int column, bool bShow);
    void OnSortByFileName(wxCommandEvent& event);
    void OnSortBySize(wxCommandEvent& event);
    void OnSortByDate(wxCommandEvent& event);
    void OnSortByType(wxCommandEvent& event);
    void OnSortByStatus12(wxCommandEvent& event);
    void OnSortByStatus23(wxCommandEvent& event);
    void SortFolderPane(int pane, unsigned int column);
    void OnExpoloreFirstFolder(wxCommandEvent& event);
    void OnExpoloreSecondFolder(wxCommandEvent& event);
    void OnExpoloreThirdFolder(wxCommandEvent& event);
    // Opens the folder of the pane's path in the desktop's file manager; nothing for a folder that is gone.
    void ExploreFolder(int pane);
    // Compares the folder session on top with its sub-folders and opens every row.
    void OnExpandAllItems(wxCommandEvent& event);
    // Turns the recursion of the folder session on top round; the next compare takes it.
    void OnRecursiveFolderCompare(wxCommandEvent& event);
    void OnUpdateFMSRecursive(wxUpdateUIEvent& event);
    // Closes every folder row of the folder session on top; other sessions: nothing.
    void OnCollapseAllItems(wxCommandEvent& event);
    // The sync action (1 copy left to right, 2 copy right to left, 3 delete, 4 none) of the first selected row, on
    // the side of the pane it was picked in.
    void ChangeSyncItemAction(unsigned char btAction);
    void OnSyncActCopyLR(wxCommandEvent& event);
    void OnSyncActCopyRL(wxCommandEvent& event);
    void OnSyncActDelete(wxCommandEvent& event);
    void OnSyncActNone(wxCommandEvent& event);
    void OnBasicSizeAndDate(wxCommandEvent& event);
    void OnFullFolderCompare(wxCommandEvent& event);
    void OnSmartFolderCompare(wxCommandEvent& event);
    void OnIgnoreTimeStampDifference(wxCommandEvent& event);
    void UpdateMergeDirection(wxUpdateUIEvent* pCmdUI, bool bLeftToRight);
    void OnFilterDMSameFiles(wxCommandEvent& event);
    void OnFilterDMDifferentFiles(wxCommandEvent& event);
    void OnFilterDMCommonFiles(wxCommandEvent& event);
    void OnFilterDMUniqueFiles(wxCommandEvent& event);
    void OnFilterDMSameFolders(wxCommandEvent& event);
    void OnFilterDMDifferentFolders(wxCommandEvent& event);
    void OnFilterDMCommonFolders(wxCommandEvent& event);
    void OnFilterDMUniqueFolders(wxCommandEvent& event);
    void OnFilterDMMarkFiles(wxCommandEvent& event);
    void OnFilterDMResetMarkFiles(wxCommandEvent& event);
    void OnFilterDMHideMarkedFiles(wxCommandEvent& event);
    void OnFilterDMShowHiddenFiles(wxCommandEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
