// The controller of a folder session: its compare modes, the start of a compare and of an on-demand compare of
// one sub-folder pair on a worker, and stopping them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <wx/string.h>

#include "folders/FolderMergeUndo.h"
#include "folders/FolderHideList.h"
#include "folders/FolderRecords.h"
#include "folders/FolderSelection.h"
#include "folders/FolderSession.h"
#include "folders/SyncRules.h"
#include "folders/RemoteSideFetch.h"
#include "foundation/compare/PaneNumbers.h"

class vdSessionFrameLink;
class CDirResultNew;
class CDirMergeD3M;
class vdFolderOpHost;
struct MergeData;
namespace vd {
class EarlyFolderCompare;
struct FolderCompareInputs;
} // namespace vd

class CDirModes {
public:
    // The two-way controller (0, 0), the three-way one (1, 0) or the sync one (0, 1) of the frame's record.
    CDirModes(vdSessionFrameLink* pParentSession, int bDir3Mode, int bSyncMode);
    virtual ~CDirModes();
    CDirModes(const CDirModes&) = delete;
    CDirModes& operator=(const CDirModes&) = delete;

    // The compare mode this controller serves: 1 folder, 2 three-way folder, 7 folder synchronisation.
    int GetCompareMode() const { return m_session.GetCompareMode(); }
    bool GetSyncMode() const { return m_bSyncMode != 0; }
    vdFolderSession& Session() { return m_session; }
    // The side's path (a folder ends with "/"); setting one marks the side loaded, an empty one unloads it.
    void SetSidePath(int side, const wxString& sPath);
    wxString GetSidePath(int side) const
    {
        return side >= 1 && side <= 3 ? m_sPaths[vd::ZeroBasedOf(side)] : wxString();
    }
    // Puts one input into a pane: a folder (kept with "/" at its end), an archive file, or a remote folder. 0
    // when nothing was loaded (another pane number, a missing folder or archive, a plain file), 2 when the
    // load started a compare because every pane is loaded and auto compare is on, else 1.
    int LoadFileDir(const wxString& sPath, int pane, bool bCompare, bool bDisableAutoCompare,
                    bool bIgnoreFileSearch);
    // The pane holds an archive (its type code, 0 for a folder or a remote side).
    unsigned long GetArchiveType(int pane) const
    {
        return pane >= 1 && pane <= 3 ? m_ulArcType[vd::ZeroBasedOf(pane)] : 0;
    }
    bool IsRemoteSide(int pane) const { return pane >= 1 && pane <= 3 && m_bRemote[vd::ZeroBasedOf(pane)]; }
    // The session's result builder, made on first use.
    CDirResultNew* GetDirResult();
    // The rows shown were judged under other options: the next whole compare judges every row afresh. The end
    // of a running compare would clear the request, so it is always kept for the next start too (and set on
    // the result at once only when no worker runs); it makes no result.
    // Window thread only.
    void RequestReCompare();

    // After a validated result: nothing to compare while fewer than two sides are set.
    void InitAll();
    bool CompareNothing() const { return m_bCompareNothing; }
    // Starts a compare of the set sides on a worker; bFMSNoCompareOnLoad lists them without comparing.
    // False when it did not start (another mode, no usable pane, folder workers still counted).
    bool Compare(int bTestRescan, int bReFill, bool bFMSNoCompareOnLoad);
    // Compares one sub-folder pair on demand under its folder row.
    bool GetNestedResult(const wxString& path1, const wxString& path2, const wxString& path3,
                         directory_result_file_data* pParentRow);
    // Waits for the worker of the last start; its compare result (1 compared to the end, 0 stopped or refused).
    int WaitForCompare();
    // Asks the running compare to stop and waits until no worker of it is left.
    void Stop();
    bool IsInProgress() const { return m_bInProgress.load(); }
    // Called on the worker when a compare or an on-demand compare has ended (bNested for the latter), after
    // the in-progress state is left; the window side posts itself an event from it.
    std::function<void(bool bNested, directory_result_file_data* pParentRow)> m_onCompareEnd;
    // What a compare by checksums with a remote side asks of its session, on the compare worker: a remote side's
    // server checksum mask (0 or below: none, or the server cannot be asked; unset: 0), whether to go on without
    // remote checksums once told why (false ends the run; unset: go on), and whether remote checksums are used.
    struct RemoteChecksumHooks {
        std::function<int(int side, const wxString& path)> mask;
        std::function<bool(const wxString& notice)> goOn;
        std::function<void(int confirmed)> confirm;
    } m_remoteChecksumHooks;
    // What a compare with a remote side asks of its session on the compare worker, for each remote side path;
    // the session keeps the side's remote record. False when the folder could not be had whole. Unset: no
    // remote side can be had.
    std::function<bool(int side, vdRemoteSideFetch& fetch)> m_remoteSideFetch;
    // The session whose requests a stop aborts, so that a fetch waiting for a server ends with it (0: none).
    std::atomic<int> m_iRemoteSession{0};
    // Told on the compare worker why a compare was ended: a remote side could not be had.
    std::function<void(const wxString& reason)> m_onRemoteSideFailed;
    // The last compare was ended before it built anything (the user ended it at the checksum notice, or a
    // remote side could not be had), or its work threw: no result stands.
    bool LastCompareFailed() const { return m_bLastCompareFailed.load(); }
    // Why the last compare failed when its work threw (empty otherwise); read once WaitForCompare has returned.
    const std::wstring& LastCompareFailure() const { return m_sLastFailure; }
    // What a row says, for the views, reports and merges (with the sides of this session).
    int GetDirResultStatusData(directory_result_file_data* pData, bool bUpdateSummary) const;
    int IsIdentical(std::uint64_t dwStatus) const;
    int IsNotIdenticalOrName(int index, std::uint64_t dwStatus, bool bStatusOnly) const;
    int IsNotExist(int index, bool bFolder, const directory_result_file_data* pData) const;
    wxString GetItemText(const directory_result_file_data* pData, int pane, int column, bool bTextReport,
                         double depth, const wchar_t* ptcszHtmlSpace) const;

    wxString m_sNestedFile1, m_sNestedFile2, m_sNestedFile3;
    bool m_bFMSForceRecompareAfterLoad = false;
    bool m_bReCompareAtNextStart = false; // see RequestReCompare
    int m_bUpdateStatistical = 1;
    wxString m_sStatisticalData;
    wxString m_sScaningData;
    int m_bUpdateScanning = 1;
    int m_nHasHiddenFilesOnCompare = 0;
    vSyncRules m_lstRules;
    int m_bRulesChanged = 0;
    wxString m_sCurrentRule;
    int m_btLastUsedCRCMode = 0;
    int m_btLastUsedIntegrity = 0;
    int m_bDir3Mode = 0;
    int m_bSyncMode = 0;
    // ---- whether the result may be synchronised, and the sync row's buttons (DirModesSyncState.cpp) ----
    // 0: no result that may be synchronised; 1: a compared result stands and may be.
    unsigned char GetSyncState() const { return m_btSyncState.load(); }
    // Sets the state and leaves the buttons alone.
    void SetSyncState(unsigned char ucSyncState) { m_btSyncState.store(ucSyncState); }
    // Where the frame keeps the enable flags of "Start Sync" and "Cancel Sync"; null: the frame has no buttons.
    void SetSyncButtonFlags(bool* pStartBtnEnable, bool* pCancelBtnEnable)
    {
        m_pStartBtnEnable = pStartBtnEnable;
        m_pCancelBtnEnable = pCancelBtnEnable;
    }
    // From state 0 (bReset 0): state 1 with both buttons on; from state 1, or on a reset: state 0, both off.
    // bSetState has no effect. Only in a folder compare or synchronisation with both buttons.
    void ChangeSyncState(int bReset, bool bSetState);
    // The buttons of a running (bEnable) or an idle synchronisation: the one that fits is off, the other on
    // when bSetState is set or the state is 1.
    void EnableCancelBtn(int bEnable, bool bSetState);
    // The prepared synchronisation (PrepareSynchronization) when the state is 1; null otherwise.
    std::unique_ptr<CDirMergeD3M> OnSFStartBtn(vdFolderOpHost* pHost);
    // In a synchronisation session that is not closing, asks a running compare or folder run (bRunActive: the
    // frame's own run) to stop. True when it asked.
    bool OnSFCancelBtn(bool bClosing, bool bRunActive);
    // One progress step as the sync row shows it.
    struct SyncProgressStep {
        bool bGoReady = false; // the go tool takes its refresh state
        bool bShow = false;    // the text and the gauge change
        wxString sText;
        std::uint32_t pos = 0;
    };
    SyncProgressStep OnDMSSFProgressUpdate(const wchar_t* pwcsText, bool bCompleted, int nPaneNum,
                                           bool bForceToHide, std::uint32_t pos_) const;
    wxString m_lstActions[5];
    bool m_bResetExpandedState = false;
    // Steps to the next or previous difference among the shown rows (`mismatch`: one flag per row in display
    // order); the first step after a click starts from the clicked row, selectedEntry (-1 when it is not
    // shown). -1 when no step could be taken; else 0 with *pHighlight the row to highlight, -1 for none.
    int GetNextTreeListItem(const std::vector<bool>& mismatch, int selectedEntry, int* pHighlight);
    int GetPreTreeListItem(const std::vector<bool>& mismatch, int selectedEntry, int* pHighlight);
    // The shown result has a difference to step to.
    bool m_bIsNextNavigationEnable = false;
    bool m_bIsPreNavigationEnable = false;
    // True until the first step after the user clicked a row.
    bool m_bFirstNavigation = true;
    bool m_bIsAnyItemSelected = false;
    // What the merge queries last read of the selected row: a folder, and on which sides it lives. Kept while
    // nothing is selected, so the answers stay those of the row picked last.
    int m_bDir = 0, m_b1 = 0, m_b2 = 0, m_b3 = 0;
    void NoteSelectedRow(const directory_result_file_data& row)
    {
        m_bDir = (row.dwStatus & 0x1000000) != 0;
        m_b1 = (row.dwStatus & 0x1) != 0;
        m_b2 = (row.dwStatus & 0x2) != 0;
        m_b3 = (row.dwStatus & 0x4) != 0;
    }
    // The right-click menu's merge directions, as the frame's direction queries left them.
    bool m_bMergeLeftToRightEnabled = false;
    bool m_bMergeRightToLeftEnabled = false;
    int m_iResultListIndex = 0;
    // The column the result was sorted by last (0: none), so that a second click turns the order round.
    unsigned m_uiSortColumn = 0;
    // ---- marked and hidden items (DirModesHide.cpp); btFrame is a pane 1..3, or a mask of panes 1, 2, 4 ----
    // Marks (or unmarks) the selected rows on the panes of the mask.
    void AddPathsToHideListStep1(unsigned char btFrame, int bAdd, const vdFolderSelection& selection);
    // Marks (or unmarks) one row and everything below it on the panes of the mask.
    void AddPathsToHideListStep2(unsigned char btFrame, int bAdd, directory_result_file_data* pFileData);
    // One path into (bAdd) or out of the list of one pane; bForceToSetHidden makes a new entry hidden.
    void AddPathsToHideListStep3(unsigned char btFrame, const wxString& sPathToAdd, int bAdd, int bForceToSetHidden);
    // Every marked path becomes hidden.
    void HideFiles();
    // Drops the marked-only paths and the marks of the result rows.
    void RemoveMarkedPaths();
    void RemoveHiddenFilesFromList(unsigned char btFrame);
    // Whether the folder path (with a name: the path, "/" and the name) is marked or hidden on that pane.
    int IsFileHidden(unsigned char btFrame, const wchar_t* ptcszPathToTest, const wchar_t* ptcszNameToTest) const;
    int GetHidePaths(unsigned char btFrame, wxString& sOutPaths) const;
    void LoadHidePaths(unsigned char btFrame, const wxString& sPaths);
    // Panes 1 and 2 (and 3 of a three-way session) hold a marked-only (bMarked 1) or a hidden (0) path.
    int AreMarkedHiddenFiles(int bMarked) const;
    void FlipHiddenLists(int nLeft, int nRight);
    void ClearHideLists(unsigned char btFrame);
    // The status-bar note of the hidden count; empty when nothing is hidden.
    wxString HiddenStatusText() const;
    const vdHideList* HideList(int pane) const
    {
        return pane >= 1 && pane <= 3 ? &m_lstPathsToHide[vd::ZeroBasedOf(pane)] : nullptr;
    }
    int m_bIsMarked = 0;
    wxString m_sHiddenStatus;

    // The application's list-only-on-load and rescan-on-refresh settings as this controller sees them.
    bool m_bAppNoCompareOnLoad = false;
    bool m_bAppRescanOnRefresh = false;

    // Merges and deletes (DirModesMerge.cpp). Queues one row's copies from the left (LR) or right (RL) side
    // of a pair, recursing into folders; false for a null row.
    bool AddDataToMergeListLR(directory_result_file_data* pData, int nLeft, int nRight, unsigned long long& ullTotal,
                              const wxString& sLeftRoot, const wxString& sRightRoot, std::uint64_t dwExistBit,
                              CDirMergeD3M* pMerge, MergeData** ppLast, bool bShortRoot, bool bIgnoreFolder,
                              int iUpdateMode);
    bool AddDataToMergeListRL(directory_result_file_data* pData, int nLeft, int nRight, unsigned long long& ullTotal,
                              const wxString& sLeftRoot, const wxString& sRightRoot, std::uint64_t dwExistBit,
                              CDirMergeD3M* pMerge, MergeData** ppLast, bool bShortRoot, bool bIgnoreFolder,
                              int iUpdateMode);
    // The executor of a merge of the rows for the pair (1..3) in one direction, its queue and totals filled and
    // its copies bounded by the compared folders; null for another pair. The host runs it.
    // The panes of a pair: 1 (1, 2), 2 (2, 3), 3 (1, 3); false for any other pair.
    static bool PairSides(int nPair, int& left, int& right);
    std::unique_ptr<CDirMergeD3M> PrepareMerge(vdFolderOpHost* pHost, int nPair, bool bLeftToRight,
                                               const std::vector<directory_result_file_data*>& rows);
    // The merge command of a pair (1..3) in one direction: unless bit 0 of savedPrompt says not to ask, asks
    // whether to copy (or overwrite, when a row is on every loaded side) and keeps the answer as the prompt
    // says; then queues the selection, or with bWholeTree the whole tree from its first row. Null when the
    // command ends (another pair, no result, the question refused). bPromptNewer: ask before an older item
    // goes over a newer one. *pbRefusedUnasked, when given, says a remembered No refused without asking.
    std::unique_ptr<CDirMergeD3M> OnMergeLeftToRight(vdFolderOpHost* pHost, int nPair, bool bWholeTree,
                                                     const std::vector<directory_result_file_data*>& selection,
                                                     unsigned& savedPrompt, bool bPromptNewer,
                                                     bool* pbRefusedUnasked = nullptr);
    std::unique_ptr<CDirMergeD3M> OnMergeRightToLeft(vdFolderOpHost* pHost, int nPair, bool bWholeTree,
                                                     const std::vector<directory_result_file_data*>& selection,
                                                     unsigned& savedPrompt, bool bPromptNewer,
                                                     bool* pbRefusedUnasked = nullptr);
    // A selected row is present on both sides of the pair copied between (a merge of it overwrites); in a
    // three-way session the third side does not matter.
    bool GetIsNoIsNotExist(const std::vector<directory_result_file_data*>& selection, int nLeft, int nRight) const;
    // The executor of a delete of the rows (those with a parent row).
    std::unique_ptr<CDirMergeD3M> PrepareDelete(vdFolderOpHost* pHost,
                                                const std::vector<directory_result_file_data*>& rows,
                                                int iSecureDelete);
    // Rows after a copy or delete (DirModesRows.cpp). After a copy (bDelete 0) from side iFrom to iTo of the
    // pair, the row (and below a folder row, its files, and with bSubFolders its sub-folders and their rows)
    // becomes identical on the pair; after a delete the common folder of what was deleted narrows. 1 when the
    // row was updated.
    int UpdateResult(int bDelete, directory_result_file_data* pItem, int nPair, int btMainFrame, wxString& sShortest1,
                     wxString& sShortest2, wxString& sShortest3, directory_result_file_data*& pShortestItem,
                     int iFrom, int iTo, const wxString* psDeletedItems, bool bSubFolders = true);
    int UpdateMergedData(int bFirstCall, int nPair, int btMainFrame, directory_result_file_data* pItem, int& bUpdated,
                         int iFrom, int iTo, bool bSubFolders = true);
    int MakeItemsTheSame(int nPair, int btMainFrame, directory_result_file_data* pItem, int& bUpdated, int iFrom,
                         int iTo);
    int CopyParentPaths(int nPair, int btMainFrame, directory_result_file_data* pItem,
                        directory_result_file_data* pParent, int iFrom, int iTo);
    // A three-way file row's third side (the one outside the copied pair a, b) compared again after the copy.
    void Update3ModeStatusAfterMerge(directory_result_file_data* pItem, int a, int b);
    // Re-derives a folder row and every ancestor from their children.
    void UpdateParentalResult(directory_result_file_data* pItem);

    // Sync actions and preparation (DirModesSync.cpp). The actions of one row by the rule set: keys are the
    // row's path on each side, null for a row not on both sides.
    void GetActionsFromRules(const wxChar* ptcszName1, const wxChar* ptcszName2, int nST1, int nST2,
                             const stRules& activeRules, unsigned char& btActionLeft, unsigned char& btActionRight,
                             bool* pbFoundPyPath);
    // The user chose a row's actions: they are kept in the current rule set as an exception for the row's paths
    // (none when they are the state's own pair). With bTestOther no parent folder stays marked for deletion under
    // a copy, and a folder's contents take its pair.
    void AddChangedRuleFromTree(directory_result_file_data* pItem, int& bUpdated, int bTestOther);
    // The sync action of a row on the side of the active view (1 left, 2 right) becomes btAction (1 copy left to
    // right, 2 copy right to left, 3 delete, 4 none), kept as the row's exception (DirModesItemAction.cpp). Nothing
    // for a side the row is absent on, or a copy that cannot start there; true when the row took the action.
    bool ChangeItemAction(unsigned char btAction, directory_result_file_data* pRow, int iActiveView);
    // The saved answers of the two notices above, the session record's; null shows them every time.
    unsigned* m_pSyncParentsPrompt = nullptr;
    unsigned* m_pSyncChildrenPrompt = nullptr;
    // ---- the re-synchronisation warning (DirModesReSync.cpp) ----
    // Raised when the chosen rule set, by its id, is the one given: its rules changed after this result was
    // given its actions. Cleared first in every case.
    void SetSessionsReSyncFlag(const wchar_t* ptcszRuleGUID);
    // In a sync session with a chosen set: when raised, tells the user the scan must run again (with the saved
    // answer below); the flag is cleared in every case. The synchronisation is not held up by it.
    void TestReSyncFlag();
    // The id of the chosen rule set, and a fingerprint of its rules, for telling whether an edit changed them.
    std::wstring CurrentRulesGUID() const;
    std::wstring CurrentRulesFingerprint() const;
    bool m_bReSyncRequired = false;
    unsigned* m_pSyncReSyncPrompt = nullptr;
    // One of the sync notices (an OK box), shown as its saved answer pSaved allows; null shows it.
    static void ShowSyncNotice(const wxString& sText, unsigned* pSaved);
    // In a sync session: the session's rule sets go to the program's list and its rules file.
    void UpdateGlobalRulesWithSFRules();
    // Another session changed the program's rule sets: a sync session merges them into its own now, or, while
    // it compares, at its next assignment of actions (TestSyncUpdate). True when merged now.
    bool UpdateSFRulesWithGlobalRules();
    // Performs a merge that was put off; true when it did.
    bool TestSyncUpdate();
    bool m_bSyncUpdateRequired = false;
    void TestParentActions(directory_result_file_data* pChanged, directory_result_file_data* pItem, int& bUpdated,
                           bool& bTold);
    void SetChildrenActions(directory_result_file_data* pFolder, unsigned char btLeft, unsigned char btRight,
                            int& bUpdated, bool& bTold);
    // Gives every row below pItem its actions by the chosen rule set (m_sCurrentRule).
    void SetActions(int bFirstCall, directory_result_file_data* pItem, const stRules*& foundRules);
    // Adds the bytes the actions of the files below pParent delete and copy on each side: of the shown rows,
    // or of every row with bHiddenToo (the user agreed to the hidden rows' work).
    void GetSyncStatistic(directory_result_file_data* pParent, std::uint64_t& ui64DeleteLeft,
                          std::uint64_t& ui64DeleteRight, std::uint64_t& ui64NeedLeft, std::uint64_t& ui64NeedRight,
                          std::uint64_t& ui64DeleteOnCopyLeft, std::uint64_t& ui64DeleteOnCopyRight,
                          bool bHiddenToo = false);
    void AddDataToSyncList(CDirMergeD3M* pAuxMerge, directory_result_file_data* pParent,
                           MergeData** ppLastAddedMergeItem, struct DeleteData** ppLastAddedDeleteItem,
                           const wxString& sInitialPathLeft, const wxString& sInitialPathRight, unsigned char btAction);
    void AddFFDataToSyncList(CDirMergeD3M* pAuxMerge, directory_result_file_data* pDirFileData,
                             MergeData** ppLastAddedMergeItem, struct DeleteData** ppLastAddedDeleteItem,
                             const wxString& sInitialPathLeft, const wxString& sInitialPathRight,
                             unsigned char btAction);
    // Counts, checks the room on each local side and builds the executor of the synchronisation; null when
    // it stopped (no result, no room: then the user was told; rows the view's filters hide carry work and the
    // user did not answer Yes to doing it).
    std::unique_ptr<CDirMergeD3M> PrepareSynchronization(vdFolderOpHost* pHost);
    // Runs a prepared synchronisation: its deletions, then its copies; the summary for the output.
    static int RunSynchronization(CDirMergeD3M& merge, wxString& sSummary);
    // What a run that could not do all its work says at its end whether or not its log is shown: how many
    // items failed, then (bWithErrors, when the summary does not list them) why; empty when nothing failed.
    static wxString SyncFailureNote(const CDirMergeD3M& merge, bool bWithErrors);

    // The undo list of what this session wrote to its panes; its calls take the list's lock.
    void AddItemIntoDMSUndoRedo(stDMSUndoRedo stItem);
    int IsItemInDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame);
    void RemoveItemFromDMSUndoRedo(const wchar_t* tcszItem, unsigned char btFrame);
    void ResetDMSUndoRedo();
    CDMSUndoRedo m_stDMSUndoRedo;
    std::mutex m_undoLock;

private:
    std::atomic<unsigned char> m_btSyncState{0};
    bool* m_pStartBtnEnable = nullptr;
    bool* m_pCancelBtnEnable = nullptr;
    void StartWorker(bool bNested, directory_result_file_data* pParentRow, bool bNoCompareOnLoad,
                     unsigned char btAuxFlags);
    // Joins the worker; a result the program's start built for this compare becomes the session's here, on
    // the thread that owns the session, so that no reader meets it half handed over.
    void JoinWorker();
    // What this session's next whole compare would compare, when a result built beside it could stand for
    // it: none while a result is kept, a side is remote or an archive, or something is hidden.
    std::optional<vd::FolderCompareInputs> EarlyCompareInputs(bool bNoCompareOnLoad, unsigned char btAuxFlags);

    vdSessionFrameLink* m_pParentSession;
    vdFolderSession m_session;
    wxString m_sPaths[3];
    unsigned long m_ulArcType[3] = {0, 0, 0};
    bool m_bRemote[3] = {false, false, false};
    std::unique_ptr<CDirResultNew> m_pDirResult;
    // The program's start-up compare this session's worker waits for, and whether it compared to the end.
    std::unique_ptr<vd::EarlyFolderCompare> m_early;
    std::atomic<bool> m_bEarlyCompared{false};
    std::thread m_worker;
    std::atomic<bool> m_bInProgress{false};
    std::atomic<int> m_iLastResult{-1};
    std::atomic<bool> m_bLastCompareFailed{false};
    std::wstring m_sLastFailure;
    // Before a full compare by checksums with a remote side: settles the checksum kind the servers compute, or
    // falls back to a compare without them (both set to 0). False when the user ended the run.
    bool SettleRemoteChecksums(int& crcMode, int& integrityMode);
    // Before a compare: each remote side path is fetched, listed for the builder or replaced by the local folder
    // it was downloaded into. False, told through m_onRemoteSideFailed, when one could not be had.
    bool FetchRemoteSides(bool bNested, int crcMode, int integrityMode, wxString paths[3]);
    bool m_bCompareNothing = true;
    const stHideFileItem* FindHideEntry(unsigned char btFrame, const wchar_t* ptcszPathToTest,
                                        const wchar_t* ptcszNameToTest) const;
    vdHideList m_lstPathsToHide[3];
};
