// vdFolderView: the view of a folder, three-way folder or synchronisation session: the folder panes under their
// address bars and go tools, the sync row, the result trees and their fill, what the panes and bars ask of the
// session, and the folder merges, deletes and synchronisations. The frame makes it when the session first
// serves folders.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "folders/FolderSelection.h"
#include "folders/RemoteSideFetch.h"
#include "folders/ShownRowsStamp.h"
#include "folders/ui/FolderBarHost.h"
#include "folders/ui/FolderTreeIndex.h"
#include "folders/ui/FolderViewHost.h"
#include "sessionframe/ui/SessionView.h"
#include "sessionframe/ui/folder/FolderFillGuard.h"

class ArchivePasswordAsker;
class vdArchivePanes;
class vdMDIChildFrame;
class vdSessionDetails;
class DirTreeFrame;
class CVDTreeCtrlEx;
class CDirModes;
class CDirMergeD3M;
class vdFolderOpFrameHost;
class vdxDirAddressBar;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxCommandEvent;
class wxGauge;
class wxGridBagSizer;
class wxPanel;
class wxSashLayoutWindow;
class wxSizeEvent;
class wxStaticText;
class wxWindow;
struct directory_result_file_data;
namespace vd {
struct FolderSettingsChange;
}

class vdFolderView final : public vdSessionView, public vdFolderViewHost, public vdFolderBarHost {
public:
    explicit vdFolderView(vdMDIChildFrame& frame);
    ~vdFolderView() override;
    vdFolderView(const vdFolderView&) = delete;
    vdFolderView& operator=(const vdFolderView&) = delete;

    // ---- vdSessionView (FolderView.cpp) ----
    bool ServesMode(int iMode) const override;
    // The panes in place of the other layouts, showing the session's folders.
    void ShowLayout() override;
    wxSizer* Sizer() const override;
    std::vector<wxAuiToolBar*> GoToolBars() const override;
    vdxComboBox* PathBox(int pane) const override;
    // The folder pane's share of the session inputs' OnEnterPress: an existing folder becomes the pane's folder;
    // 1 when taken.
    int OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent) override;
    void TabInPathCombo(int pane) override { SetDirFocus(pane); }
    bool SetAddressText(int pane, const std::wstring& text) override;
    bool LoadRemoteInput(int pane, const std::wstring& url) override;
    // A running merge, delete or synchronisation is stopped and joined.
    void EndWorker() override { EndFolderOp(); }
    // The panes' rows point into the result's rows: they go first.
    void ReleaseResult() override { ClearTree(); }
    void GoNext() override { StepFolderDifference(true); }
    void GoPrev() override { StepFolderDifference(false); }
    bool CanGoNext() const override;
    bool CanGoPrev() const override;

    // Tab in pane's path box: the next pane's path box, after the last the go tool.
    void SetDirFocus(int pane);
    // A folder dropped on folder pane 1..3 becomes its folder; false when the session has no such pane or the
    // path is not a folder.
    bool LoadDroppedFolder(int pane, const wxString& path);
    // Pane 1..3's record names path from now on; a title it had named the folder it held, so another folder
    // drops it (a trailing '/' names the same folder). another: the caller knows path is another folder, which
    // the record may name already.
    void TakeFolder(int pane, const wxString& path, bool another = false);

    // ---- folder sessions' panes (FolderViewPanes.cpp) ----
    // Builds, or brings back, the layout of a folder, three-way folder or synchronisation session: three folder
    // panes in their sash windows under their address bars and go tools, and the synchronisation row. The
    // ratios are not used: the panes always share the width equally. A later call makes nothing twice. The
    // third pane, which a two-way layout hides, is made only when the layout is three-way.
    void CreateFolderCompareFrm(int nFirstFrameRatio, int nSecondFrameRatio, int nThirdFrameRatio);
    // Pane n's (1 to 3) address bar, and its sash window holding its folder pane, unless made already.
    vdxDirAddressBar* MakeFolderAddressBar(int n);
    void MakeFolderPane(int n);
    // The panes take the columns of mode, when they were made for three folders and it compares two, or the
    // other way round; the rows and result they showed go.
    void UseFolderPanesOf(int mode);
    // The third pane of a layout made two-way, placed in the grids as the others were.
    void MakeLateThirdFolderPane();
    // Puts the third address bar and sash window in their grids' last columns.
    void PlaceThirdFolderPane();
    // Places the address bars, go tools and sash windows in their grids; the third pane only in a three-way
    // layout.
    void ChangeFMSViewMode(bool bInitialUpdate, bool b3Way, int iProp1, int iProp2, int iProp3);
    // The folder panes take the session's input names; the go tool is usable once a pane names a folder.
    void ShowFolderNames();
    // Pane `pane` takes `folder`; its field shows the pane's title in place of the folder when one is set.
    void ShowFolderName(int pane, const wxString& folder);
    // The field of pane `pane` goes back to the folder the pane holds (under its title), or to empty.
    void ShowKeptFolder(int pane);
    // Switches synchronisation on (mode 7) or off (mode 1) and sets the check box to match.
    void EnableDisableSyncMode(bool bSync);
    // The folder panes and bars of modes 1, 2 and 7 (pane 3 only in mode 2); null otherwise.
    DirTreeFrame* GetDirFrm1() const;
    DirTreeFrame* GetDirFrm2() const;
    DirTreeFrame* GetDirFrm3() const;
    vdxDirAddressBar* GetFMSSMSAddressBar(int iFrameToSelect) const;
    wxSashLayoutWindow* GetFMSSMSSash(int iFrameToSelect) const;
    // The folder a pane shows; empty without the pane.
    wxString GetFolder1() const;
    wxString GetFolder2() const;
    wxString GetFolder3() const;
    wxBoxSizer* m_pFMSSizer = nullptr;
    wxGridBagSizer* m_pFMSViewASizer = nullptr;
    wxGridBagSizer* m_pFMSViewCSizer = nullptr;
    vdxDirAddressBar* m_pFMSAddressBar1 = nullptr;
    vdxDirAddressBar* m_pFMSAddressBar2 = nullptr;
    vdxDirAddressBar* m_pFMSAddressBar3 = nullptr;
    wxAuiToolBar* m_toolbarGoButtonFMS1 = nullptr;
    wxAuiToolBar* m_toolbarGoButtonFMS2 = nullptr;
    wxPanel* m_pFMSSashPanel = nullptr;
    wxSashLayoutWindow* m_pFMSSash1 = nullptr;
    wxSashLayoutWindow* m_pFMSSash2 = nullptr;
    wxSashLayoutWindow* m_pFMSSash3 = nullptr;
    DirTreeFrame* m_pFMSDirCompareFrm1 = nullptr;
    DirTreeFrame* m_pFMSDirCompareFrm2 = nullptr;
    DirTreeFrame* m_pFMSDirCompareFrm3 = nullptr;
    // The mode the folder panes were made for (UseFolderPanesOf); a later third pane is made alike.
    int m_folderPanesMode = -1;
    wxBoxSizer* m_pSMSSizer1 = nullptr;
    wxCheckBox* m_pSyncFolderCheck = nullptr;
    // The rules combo sits in a container of its own, which the row holds.
    wxPanel* m_pRulesCmbxContainer = nullptr;
    wxComboBox* m_pRulesCmbx = nullptr;
    wxButton* m_pCustomBtn = nullptr;
    wxStaticText* m_pProgresStatic = nullptr;
    wxGauge* m_pProgressCtrl = nullptr;
    wxButton* m_pStartBtn = nullptr;
    wxButton* m_pCancelBtn = nullptr;
    bool m_bStartBtnEnable = false;
    bool m_bCancelBtnEnable = false;
    // The switch, the rule controls and the gauge may be used (not while a synchronisation runs).
    bool m_bSyncChkBoxEnable = true;
    wxArrayString m_comboRulesStrings;

    // ---- remote sides of a folder session (FolderViewRemote.cpp) ----
    // The checksum commands the server of remote side 1..3 offers into iMask (0 or below: none, or it cannot be
    // asked); a local side leaves iMask alone.
    void GetFTPCRCMode(int iSide, const wxString& sPath, const wxString& sAccountId, int& iMask, bool bRemote);
    // Tells the user why the compare goes on without remote checksums; false when they end it (Abort, close box).
    bool ContinueWithoutRemoteChecksums(const wxString& sNotice);
    // The controller asks these from its compare worker.
    void SetRemoteChecksumHooks(CDirModes& dm);
    // The remote paths a run listed for deletion on pane 1..3's server, kept with the session (no trailing "/").
    void AddFTPFileDeleted(int iFrame, wxString sPath);
    bool IsFTPFileDeleted(int iFrame, const wxString& sPath);
    // A merge or delete run reads the panes' remote data from the record and tells the paths it deleted.
    void TakeRemoteSides(vdFolderOpFrameHost& host);
    // The controller fetches remote side folders through these from its compare worker, and tells through them
    // why a compare ended when one could not be had.
    void SetRemoteSideHooks(CDirModes& dm);
    // Fetches remote side 1..3 into a new local folder of the session (the one before it deleted) and keeps its
    // remote record; false, with the reason in the fetch, when it could not be had whole.
    bool FetchRemoteSide(int iSide, vdRemoteSideFetch& fetch);
    // Deletes the local folder made for side btFrame (1..3), or with bAll those of every side. True when each
    // deletion tried succeeded.
    bool DeleteTmpFTPFiles(unsigned char btFrame, bool bAll);

    // ---- folder sessions' result trees (FolderViewTree.cpp) ----
    // Starts the folder compare of the panes' folders; false when it did not start (the notice says why).
    bool CompareFolders(int bNoCompareOnLoad);
    // Fills every pane from the result's visible rows, one aligned row per result row in each pane.
    void FillTree(directory_result_file_data* pFirstVisibleItem);
    // The fill of a compare's end: when nothing the fill restores moves the view, only the first page of the
    // panes is filled (with the scroll range, column widths and outcome of all rows); the rest follows once the
    // first paint is on the screen (FolderFirstPagePainted, CompleteFolderFill).
    void FillTreeFirstPageFirst();
    // Appends the rows a first-page fill left; every query or command that needs the whole tree finds it filled.
    void CompleteFolderFill();
    // The heap trim a compare begun with the program left for after its first paint.
    void QueueDeferredHeapTrim();
    // Once the first page is on the screen: the rest is appended after the calls queued so far, or before any
    // event that needs it (FolderFillGuard).
    void FolderFirstPagePainted();
    bool FolderFillPending() const { return m_folderFill != nullptr; }
    // A folder compare was started and its end not taken yet (its worker runs, or its end event waits).
    bool FolderResultPending() const;
    int ClearTree();
    // Renumbers the result's visible rows; their count.
    int ReNumber(int iRemoveHiddenAndMarked);
    // The visible rows of the folder result, its root row included (0 without a result); kept in m_nVisibleCount.
    unsigned GetVisibleCount();
    // With bSetStatisticalData, the status-bar text of that count ("Number of lines = N"), also kept as the
    // controller's statistics; otherwise, or without a folder controller, empty.
    wxString GetVisibleCount(int bSetStatisticalData);
    // The status bar's line count is told while no compare runs and the session keeps it.
    bool VisibleCountWanted() const;
    // Keeps `count` as the visible rows and makes the status bar's text of it; empty when none is wanted.
    wxString VisibleCountText(unsigned count);
    unsigned m_nVisibleCount = 0;
    // The visible rows the last renumbering counted.
    unsigned m_nRenumberedVisible = 0;
    // The last count of the shown rows and the list's stamp it was made at: it stands while the stamp does.
    struct ShownCount {
        vd::ShownRowsStamp stamp;
        unsigned rows = 0;
    };
    std::optional<ShownCount> m_shownCount;
    // The list's stamp when the last renumbering of the settled rows had numbered them all: while it stands, each
    // row's number is its place among the rows shown (-1: not shown).
    std::optional<vd::ShownRowsStamp> m_numberedStamp;
    // Whether a row was listed but not compared, as the last renumbering of the settled rows found: the outcome
    // taken right after it reads this rather than walking every row again. Taken once; cleared where rows may
    // change under it.
    std::optional<bool> m_renumberedNotCompared;
    // How often the shown rows were walked for their count.
    std::uint64_t m_nVisibleCountWalks = 0;
    // No compare's worker runs, for the session or one of its folders: the result's rows are the window's.
    bool FolderRowsSettled() const;
    // The tree list of pane 1..3 (pane 3 only in a three-way session), or null.
    CVDTreeCtrlEx* FolderTree(int pane) const;
    // The index entry of a pane's tree row, or null.
    const stDirTreeListIndex* FolderIndexEntry(int pane, const wxTreeItemId& item) const;
    // The row of pane 1 to 3 that shows an entry of m_lTreeListIndex; null where the pane shows none.
    wxTreeItemId FolderEntryItem(const stDirTreeListIndex& entry, int pane) const;
    // A sub-folder row asked to be expanded: compares its contents first when the compare was not recursive.
    void ExpandCollapeTreeListRow(const wxTreeItemId& item, int pane, bool bIsThroughKey);
    // With bExpand false every folder row of every pane closes and the result keeps none expanded; with bExpand
    // true every folder row below the compared folders opens in every pane (FolderViewCollapse.cpp).
    // Closing while a compare runs closes the panes' rows at once and the result's rows when it has ended.
    void SetRecursiveCollapse(bool bExpand);
    // At a folder compare's end, after the fill: the collapse asked for while it ran.
    void CloseRowsClosedDuringCompare();
    // The marked rows' own background over the plain one.
    void HighlightMarked();
    // The expand-all command: the whole tree is compared from its root, every row opened once it is filled, and
    // a session that was not recursive before is not recursive after.
    void ExpandAllItems();
    // The end of an expand-all: a recursion the command turned on for its compare is turned off again.
    void EndExpandAll();
    // Compares the contents of a folder row (the root: the whole tree) on the controller's worker; false when
    // the compare did not start.
    bool CompareUnderRow(CDirModes& dm, directory_result_file_data* row);
    // Before a compare that frees the rows: the picked row is remembered by its names, and the panes, the
    // selection and a waiting step or merge let go of them.
    void LetGoOfRowsMadeAnew();
    void OnFolderThreadComplete(wxCommandEvent& event);
    // The ended compare's result (or its failure) taken into the panes, the status and the output.
    void TakeFolderCompareEnd(CDirModes& dm);
    // The folder controller of a folder session whose result is shown, or null.
    const CDirModes* FolderModesShown() const;
    // Steps to the next or previous difference row and highlights it in every pane.
    void StepFolderDifference(bool bNext);
    // A forward step that meets a folder whose contents were never compared compares them first: true when
    // that compare started, and the step goes on from that folder when it ends.
    bool StepIntoFolderNotCompared(CDirModes& dm, const std::vector<bool>& mismatch, int selected);
    // The folder row a step waits to go into, found again by its address once its compare has ended.
    const directory_result_file_data* m_pStepInto = nullptr;
    // The folders open in the panes, each by the names leading to it from the compared folders, parents first.
    std::vector<std::vector<std::wstring>> OpenFolderNames() const;
    // Opens again, after a compare, the folders open before it: a folder the compare left for its opening is
    // compared first, and the rest are opened at that compare's end.
    void ReopenFolders(CDirModes& dm);
    std::vector<std::vector<std::wstring>> m_reopenFolders;
    // A sub-folder row whose contents a compare that was not recursive left for its opening.
    bool AwaitsItsCompare(CDirModes& dm, const directory_result_file_data* row) const;
    // The rows highlighted by the last step and the backgrounds they had.
    wxTreeItemId m_lastStepRows[3];
    std::size_t m_lastStepBackgrounds[3] = {0, 0, 0};
    // vdFolderViewHost
    directory_result_file_data* GetFolderRow(int pane, const wxTreeItemId& item) const override;
    void ShowFolderRowState(const std::wstring& text) override;
    void FolderRowExpanded(int pane, const wxTreeItemId& item, bool bExpanded) override;
    void FolderDeleteKey(int pane) override;
    void FolderRowSelected(int pane, const wxTreeItemId& item) override;
    // A double click on a row opens it as a compare of its own (FolderViewOpen.cpp).
    bool OpenFolderRow(int pane, const wxTreeItemId& item, bool bShift) override;
    // The last selected row's file on side `pane`, for a text file on disk; any other row (a folder, a binary
    // file, a side without the file, an archive member or a remote file) clears the preview.
    void PreviewFolderRow(int pane, bool bUserAction) override;
    void FolderRowRightClicked(int pane, const wxTreeItemId& item) override;
    // The row of a pane's tree row offers its sides as the panes' candidates for a later open.
    void SelectItemOnLeftMouseDown(const wxTreeItemId& item, int btSelectedFrame);
    // Opens the row in a new session of the kind its type asks, on the paths its sides and the picked files
    // give; false when nothing was opened.
    bool TryToLoadFiles(unsigned char btFrameNum, const wxTreeItemId& item, bool bArchiveAsBin);
    // Asks the main frame for a new session of mode iMode on the paths (empty: that side stays empty).
    void StartDirComparisonOnDifferentPanel(int iMode, const wxString& sPath1, const wxString& sPath2,
                                            const wxString& sPath3);
    void FolderPaneScrolled(int pane, int iPosition) override;
    void SortFolderRows(int pane, unsigned int uiColumnID) override;
    // With the session's equal-widths option on, the other panes' same column takes the dragged width.
    void FolderColumnResized(int pane, unsigned int uiColumnID, int iWidth) override;
    // The row's new actions go into the current rule set; the panes show what they changed
    // (FolderViewSyncControls.cpp).
    void FolderRowActionChanged(int pane, directory_result_file_data* row) override;
    // The rows' type texts are made and measured for every pane, once per fill.
    void FolderTypesWanted() override;
    void FolderTextsWanted() override;
    // vdFolderBarHost (FolderViewInputs.cpp)
    bool LoadFolderIntoPane(int pane, const wxString& sFolder) override;
    bool CloseFolderPane(int pane) override;
    void OpenRemoteFolder(int pane) override;
    // Panes 1 to iPanes let go of their folders after one write of the archives, the paths going to the history
    // first (every pane before the session turns into a mode of files). False, every pane as it was, when the
    // session is closing or an archive shown there keeps its pane (the refusal told once).
    bool CloseFolderPanes(int iPanes);
    // Writes the archives as the pane's close would, the pane showing nothing and the others what they show;
    // false (told) when an archive whose changes could not be written keeps its pane.
    bool WriteArchivesWithout(int pane);
    wxString LastUsedFolder(int pane) const override;
    // The folder panes exchange their folders, hide lists and remote state (1 and 2; 1 and 3 in a three-way
    // session), and compare again. False when the session is busy or nothing was compared.
    bool FlipFolderPanes();
    // The flip command and its state, and every pane closed with the session kept (FolderViewInputs.cpp).
    bool FlipFrames() override;
    bool CanFlipFrames() override;
    void CloseAll(bool bAllowGitClosing) override;
    // The File menu's Close All Files: every pane of the mode lets go of its folder, the session stays open;
    // false when nothing was closed. A folder session has no focused file for Close.
    bool CloseAllFiles() override;
    bool CanCloseFiles() override;
    bool CanCloseActiveFile() override { return false; }
    // The View menu's and the tool bar's show filters over the folder rows (FolderViewFilter.cpp).
    bool IsShowFilterEnabled(int iFilterId, bool& bChecked) override;
    // ---- selected, marked and hidden folder rows (FolderViewMarks.cpp) ----
    // Rebuilds the selected-row list from pane treeIndex's selection and selects the same rows in the others.
    void SelectItemDirCtrl(int treeIndex, const wxTreeItemId& item);
    const vdFolderSelection& GetFolderSelection() const { return m_folderSelection; }
    directory_result_file_data* GetLastSelectedItem() const { return m_folderSelection.GetLastSelectedItem(); }
    void DeleteSelectedList() { m_folderSelection.DeleteSelectedList(); }
    // The files of the selected file rows for the sibling editor: each side's that exists on the disk (the third
    // side's in a three-way session), in the order the rows show; folder rows give none, and nor does anything
    // while a compare is under way or the session is closing.
    std::vector<std::wstring> OpenSelectedFileInHV() const;
    // The main frame's mark, reset-marks, hide-marked and show-hidden commands.
    void MarkFolderRows(bool bAdd);
    void ResetMarkedFolderRows();
    void HideMarkedFolderRows();
    void RemoveHiddenFiles();
    // The hidden paths of each folder pane as a stored session keeps them: the controller's, or those a stored
    // session gave and no compare has taken yet. False outside a folder session.
    bool GetFolderHidePaths(std::array<std::wstring, 3>& paths) const;
    // Hands the hidden paths a stored session gave to the folder controller, once, before its first compare.
    void TakeStoredHidePaths(CDirModes& dm);
    // The column layout of each folder pane as a stored session keeps it ("|" and the layout), or the one a
    // stored session gave and no pane has taken yet. False outside a folder session.
    bool GetFolderColumnLayouts(std::array<std::wstring, 3>& layouts) const;
    // The panes take the column layouts a stored session gave, once.
    void TakeStoredColumnLayouts();
    // The recursion command: the session's recursion option for its mode turns round; the go button asks for a
    // compare when a side is named. False when the session is no folder session or a compare runs.
    bool OnRecurse();
    // Folders named for the compare do not exist: the folder notice, unless the settings turned it off, each
    // name on a line of its own.
    void FolderNotExist(const std::vector<wxString>& names);
    // A file was given to a folder pane: asks whether to switch modes and on Yes opens the file in a session of
    // the kind its type asks. False on No.
    bool LoadFileFromDMW(const wxString& sFilePath, unsigned char btFrameNum);
    bool IsMarkFilesEnabled(int pane) const;
    bool IsHideMarkedEnabled() const;
    bool IsShowHiddenEnabled() const;
    // A folder compare of this session runs.
    bool FolderComparing() const;
    // The show filter changed: the visible rows are numbered and filled again.
    void UpdateTreeItems();
    // The record was edited in place (session properties, FolderViewEditedSettings.cpp): folders named anew go
    // to the path boxes, a changed hide filter is shown, and the next compare scans again.
    void ApplyEditedSettings(const vd::FolderSettingsChange& change);
    // The pane whose tree was clicked last.
    int m_nCurrentFrame = 1;
    vdFolderSelection m_folderSelection;
    std::vector<stDirTreeListIndex> m_lTreeListIndex;
    FolderThirdPaneRows m_thirdPaneRows;
    // A fill in progress (FolderViewTree.cpp): what the rows are appended with, and the row to go on at.
    struct FolderFill;
    void FillFolderRows(bool bFirstPageFirst);
    // Appends rows from the fill's next one: every row when pageRows is 0, else until every pane holds pageRows.
    void AppendFolderRows(FolderFill& fill, std::size_t pageRows);
    // Has the fill's valid panes share one set of rows (kortaTreeListMainWindow::ShareRows); the panes that do,
    // as bits, none when fewer than two are valid.
    unsigned ShareFolderPaneRows(const FolderFill& fill);
    // A fill whose panes could not share their rows, stopped with its trees frozen, made again from the start
    // with rows of each pane's own.
    void RefillWithPaneRowsOfTheirOwn(FolderFill& fill, bool bFirstPageFirst);
    // What appending the rows after the fill's next would add: the panes' rows and connecting lines to come, the
    // column widths, whether a row differs.
    void NoteFolderRowsToCome(FolderFill& fill);
    void ExpandFolderEntries(const FolderFill& fill, std::size_t from);
    std::shared_ptr<FolderFill> m_folderFill;
    FolderFillGuard m_folderFillGuard{[this] { CompleteFolderFill(); }};
    // Some row of the last fill counts as a difference (the outcome tells the result the same when none does).
    bool m_bFolderRowsDiffer = false;
    bool m_bFolderResultPending = false;
    // The index entry of each result row shown; a pane's tree row names its result row as its source.
    FolderEntryLookup m_folderEntryOfRow;
    // The last fill made the rows' type texts (only when a pane showed its type column).
    bool m_bFolderTypesMade = false;
    directory_result_file_data* m_strLastSelected1 = nullptr;
    directory_result_file_data* m_pLastFirstVisibleItem = nullptr;
    int m_nItemsCount = 0;
    // The next fill opens every folder row (an expand-all that had to compare again first).
    bool m_bExpandAll = false;
    // Set with m_bExpandAll when the command turned recursion on for its compare only.
    bool m_bExpandAllItemsSelected = false;
    // Every row was closed while a compare ran: the result's rows close, and stay closed, once it has ended.
    bool m_bCollapseAllDue = false;
    // Set while one pane's change is copied to the others, so their events do not echo back.
    // The panes of a fill show one set of rows, each in a face of its own (ShareFolderPaneRows), unless a row
    // comes that some of them do not show (a side that takes part without a name): such a fill is made again
    // with this off.
    bool m_bFolderPanesShareRows = true;
    bool m_bMirroringFolderPanes = false;

    // ---- the end of a folder build on the window thread (FolderViewValidate.cpp) ----
    // A build's result made ready to show: a stopped build is marked for a fresh compare and the go tool offers
    // the compare again; otherwise the checksum columns follow the session, the compared rows open and take the
    // order the user sorted by last. The result count; -1 without folder pane 1, 0 when stopped or without a
    // controller.
    int ValidateResult(int bFTP1, int bFTP2, int bFTP3);
    // Sets the shown and open bits of the rows under pItem (vd::ExpandAllRows); a first call is refused while
    // a compare runs and renumbers the rows when done. The bits it set (0x01 shown, 0x02 open).
    unsigned ExpandAll(int bFirstCall, directory_result_file_data* pParent, directory_result_file_data* pItem,
                       int bExpand, int bJustDifferent, int bChangeVScroll, int bApplyToAllItems, int bRecursive,
                       int bKeepPreviousExpandState);
    // Opens (or closes) one folder row in the result and shows (or hides) its rows; a result root opens its
    // first folder row's rows.
    void ExpandItem(directory_result_file_data* pStart, int bShow);
    // The line and pane selected before a refresh (FolderViewFocus.cpp): the fill after it selects the
    // row at that line again when the row selected last is gone. -1: nothing remembered.
    void RememberFolderFocus();
    void RestoreFolderFocus(bool bSelectionKept);
    // The index entry of the row picked last, found by its names from the root (any refill may follow a change
    // that freed it); npos when it is gone.
    std::size_t FindPickedFolderEntry();
    // The row the user picked, and the names that find it again once its rows are made anew.
    void PickFolderRow(directory_result_file_data* row);
    // Selects the rows of one index entry in every pane that shows it.
    void SelectFolderEntry(std::size_t entry);
    int m_nFolderFocusLine = -1;
    int m_nFolderFocusPane = 1;
    // The last validation's count.
    int m_nValidateResultCount = 0;


    // ---- folder merges, deletes and synchronisations (FolderViewOps.cpp) ----
    // The merge command of a pane pair (1 panes 1 and 2, 2 panes 2 and 3, 3 panes 1 and 3) on the selected rows,
    // or with bWholeTree on the whole tree, after the merge question; false when no run started.
    bool MergeFolderRows(int nPair, bool bLeftToRight, bool bWholeTree);
    // A merge of selected rows that waits for the compare of one of them, a folder on both sides never
    // compared: the merge asks and copies once none of its rows awaits a compare.
    struct MergeAfterCompare {
        int nPair = 0;
        bool bLeftToRight = true;
        std::vector<directory_result_file_data*> rows;
    };
    std::optional<MergeAfterCompare> m_mergeAfterCompare;
    // Starts the compare of the first of the rows that is a folder on both sides of the merge and was never
    // compared; false when there is none or it did not start.
    bool CompareBeforeMerge(CDirModes& dm, int nPair, bool bLeftToRight,
                            const std::vector<directory_result_file_data*>& rows);
    // At a folder compare's end: the merge that waited for it goes on.
    void ResumeMergeAfterCompare();
    // Accept all by direction: 0 pane 1 to 2, 1 pane 1 to 3, 2 pane 2 to 1, 3 pane 2 to 3, 4 pane 3 to 1, 5 pane 3
    // to 2.
    bool AcceptAllDM(int iDirection);
    // Deletes the items of the selected rows from disk, asking for each; false when no run started.
    bool DeleteFolderRows();
    // Runs a prepared executor on a worker: its merge, with bDelete its deletions, or a synchronisation's both.
    void MergeFolders(std::unique_ptr<CDirMergeD3M> pMergeData, bool bDelete);
    // Starts the worker of a merge, sync or delete run; throws std::system_error when no thread can be made.
    void StartFolderOpThread(CDirMergeD3M* run, int mode);
    bool FolderOpRunning() const { return m_folderOp.joinable(); }
    // Stops a running merge, delete or synchronisation and waits for it (the session closes).
    void EndFolderOp();
    // The summary of the last synchronisation.
    const wxString& FolderSyncSummary() const { return m_sFolderSyncSummary; }
    // ---- the sync row (FolderViewSyncControls.cpp) ----
    // Synchronises the two folders by the chosen rule set: prepares, then runs on a worker; false when it did not
    // start (not a sync session, nothing to do, no room: then the user was told).
    bool SynchronizeFolders();
    // The session's rule sets become a fresh copy of the program's, listed in the combo box.
    void ReadSessionRules(int bUseDefaults);
    // Every row takes its actions from the chosen rule set.
    void ApplySyncRules();
    // Start and Cancel as a validated result leaves them: a synchronisation session whose folders differ may
    // start (state 1, Cancel off); otherwise the state and both buttons are off.
    void SettleSyncState();
    // Start, Cancel, the switch and the rule controls enabled from their flags and the session's mode.
    void UpdateSyncControls();
    // Start may run: its flag is on, both panes name a folder and both show each row's action, so that a sync
    // does only what the user saw.
    bool StartOffered() const;
    // Start and Cancel off until the next result: the one loaded was made for other folders.
    void WithdrawSyncStart();
    // The panes now name other folders (or these the other way round): their rows, the plan and the verdict of
    // the last compare no longer hold, and the session waits for Go as an uncompared one does.
    void DropResultOfOtherFolders();
    // Shows or hides the sync row's gauge.
    void ShowHideSyncProgress(int bShow);
    // At the session's width, hides "Start Sync" with the gauge and its text first, then "Cancel Sync".
    void SetFolderSyncRuleControlsLayout();
    // One progress step of a run in the sync row: its text beside the gauge and the gauge's position.
    void ShowSyncProgressStep(const wchar_t* pwcsText, bool bCompleted, int nPaneNum, bool bForceToHide,
                              std::uint32_t pos_);
    // The row's caption: "Progress" at its own size, or a step's text, which takes only the room the other
    // controls leave (cut with an ellipsis, the whole text as its tooltip).
    void SetSyncCaption(const wxString& text);
    // Sizes a step's caption again to the row's room, as the row's width changes.
    void FitSyncCaption();
    // While a synchronisation session may be synchronised, its runs' progress goes to the sync row.
    bool IsFolderSyncRunning() const;
    void OnSyncCheckBoxClick(wxCommandEvent& event);
    void OnSyncRulesCmbbxClicked(wxCommandEvent& event);
    void OnSyncStartClicked(wxCommandEvent& event);
    // "Customize Rules": the rules editor over the session's rule sets; what it saves is used at once.
    void OnSyncCustomClicked(wxCommandEvent& event);
    // The show-only filter dialog (parent: the main frame); true when a changed filter waits for the next compare.
    bool OnFileFilter(wxWindow* parent);
    // The combo box lists the session's rule sets and shows the current one.
    void FillSessionRulesCombo();
    void OnSyncCanselClicked(wxCommandEvent& event);
    wxComboBox* SyncRulesCombo() const { return m_pRulesCmbx; }
    wxButton* SyncStartButton() const { return m_pStartBtn; }
    wxCheckBox* SyncFolderCheck() const { return m_pSyncFolderCheck; }
    // The shown result's outcome to the record, the tab and the status bar.
    void ShowFolderOutcome();
    // No outcome: nothing to compare, or a compare stopped ("Comparison interrupted" once the user stopped it).
    void ShowNoFolderOutcome();
    // The state of the row picked in the pane last worked in, as it is now; empty without one.
    std::wstring PickedRowState() const;
    void ShowPickedRowState();

    // ---- archive panes (FolderViewArchives.cpp) ----
    // What each pane shows after its inputs were loaded: an archive's kind and path into the record and the
    // unpack folders, the engine's hooks for the panes' passwords.
    void TakeArchiveSides(CDirModes& dm);
    // Brings the item sName of the folder szPathToInclude of pane nFrame's archive onto disk in the pane's
    // unpack folder (bForDirMerge 0), or gives the path a merge writes it to (see vdArchivePanes); 0 when
    // it could not be brought there.
    int PrepareForChangingArchive(int nFrame, const wxString& sName, wxString& sUnPath,
                                  const wxString& szPathToInclude, int bForDirMerge, wxString* sPathToClean);
    void SetArchivePassword(int iFrameNum, const wxString& wsPassword);
    // Writes the queued changes into the session's archives before the panes take the inputs (by pane; an
    // archive as its path, with or without a "/" at its end). A failure is told (when bTellFailure, or when it
    // refuses) and its changes stay queued. False, the panes left as they were, when an archive whose changes
    // could not be written would leave its pane: the pane's folders hold the only copy of them.
    bool WriteArchivesBefore(const std::array<wxString, 3>& inputs, bool bTellFailure = true);
    // Removes the unpack folders of the session's archive panes.
    void RemoveTempArchiveFolders();
    vdArchivePanes& ArchivePanes();
    // The program's rule sets changed in another session: merged in, or on the next assignment while busy.
    void UpdateSFRulesWithGlobalRules();

private:
    // Empties the pane: its name in the record, its address bar and the result rows; nothing is written.
    void LetGoOfPane(int pane);
    // The panes of the session's mode closed as one (Close All Files, Close All).
    bool CloseModePanes();
    CDirModes* FolderModesForOps() const;
    // The folder controller of a sync session (mode 7), or null.
    CDirModes* SyncModes() const;
    // The folder controller of a two-way folder session (modes 1 and 7), writing the row's button flags; null
    // otherwise.
    CDirModes* SyncRowModes();
    void BindSyncControls();
    std::vector<directory_result_file_data*> SelectedFolderRows() const;
    std::unique_ptr<vdFolderOpFrameHost> MakeFolderOpHost(CDirModes& dm);
    // The end of a folder operation's worker; `failure` is what it threw, when it did.
    void FolderOpEnded(int iMode, int iResult, int bUpdated, const std::wstring& failure);
    void CompareFoldersAfresh();
    // The names leading to the row picked last, the root's first; empty when none was picked.
    std::vector<std::wstring> m_pickedRowNames;
    std::thread m_folderOp;
    std::unique_ptr<CDirMergeD3M> m_folderOpData;
    std::unique_ptr<vdFolderOpFrameHost> m_folderOpHost;
    wxString m_sFolderSyncSummary;
    // Remote paths listed for deletion per pane; runs add to them from their workers.
    std::mutex m_ftpDeletedLock;
    std::array<std::vector<wxString>, 3> m_ftpDeleted;
    // The local folders made for the remote sides' fetches, per side; only these are ever deleted.
    std::array<wxString, 3> m_remoteSideFolders;

    // The frame and the folder sash windows change size: the folder grids are laid out again.
    void OnSizeSashMain(wxSizeEvent& event);
    void OnSizeSash(wxSizeEvent& event);
    vdSessionDetails* Record() const;

    vdMDIChildFrame& m_frame;
    std::unique_ptr<ArchivePasswordAsker> m_pPasswordAsker;
    std::unique_ptr<vdArchivePanes> m_pArchivePanes;
};
