// The docked conflicts pane: the conflicted files its scans find, and the merge completed once all are resolved.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/text/StringList.h"
#include "git/ui/GitManagerPane.h"

class CGitScanTarget;
class CGitWrapper;

class CVDGitConflictFilesListCtrl;
class CVDStatic;
class gitCombobox;
class wxButton;
class wxUpdateUIEvent;
namespace kortaThemes {
class kortaBitmapButton;
}

// The conflicted files of the repositories; a file the user resolves leaves the list when it really was resolved.
// The scan of a folder runs on a worker; its reports change the rows on the window thread.
class CVD_WS_GitConflictsPane : public CVD_WS_GitManagerPane {
public:
    CVD_WS_GitConflictsPane(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0);
    // Stops the pane's scan and waits for its worker before the rows go.
    ~CVD_WS_GitConflictsPane() override;

    // The Git core the pane's scans run with (none: the pane starts none).
    void SetGitCore(CGitWrapper* pGit) { m_pGit = pGit; }
    // Scans the folder (with vdgit::kConflictScanFileGiven the path may name a conflicted file, which is opened)
    // at once, beside a scan still running. False, and nothing started, with Git off or an empty path.
    bool StartSearchConflictsThread(const std::wstring& sPath, int iScanFlags);
    // The way the pane's folder row (and the repositories pane's Resolve conflicts) starts a scan: the folder
    // joins the combo box (a duplicate is refused with a word, or with bSelectIfExist selected), then the scan
    // running is stopped and the folder scanned. False when nothing started.
    bool StartGitConflictsScan(const wxString& sPath, bool bAddToCombobox, bool bSelectIfExist);
    // The folder put at the top of the combo and the history; true when the scan may go on. Without
    // bAddToCombobox only whether the path is not empty.
    bool AddCFPathToCombobox(const wxString& sPath, bool bAddToCombobox, bool bSelectIfExist);
    // The folder a scan walks (a file's folder when it was given a file): added to the combo box and the
    // history, or selected when it is there; it becomes the current repository.
    void OnGitCFAddRepositoryToCombobox(const wxString& sFolder);
    // The folders the combo box offers, oldest first, kept by the program with its other path histories; the
    // combo lists them above "<clear history>". None: the combo remembers only this run's folders.
    void SetFolderHistory(vdxStringList* pHistory);
    const vdxStringList* GetFolderHistory() const { return m_pHistory; }
    // Who stops the running scan and starts the next one off the window thread (the main frame's cancel
    // worker); without one the scan starts at once beside the running one.
    using ScanRequest = std::function<void(const std::wstring& sPath)>;
    void SetScanRequestHandler(ScanRequest handler) { m_scanRequest = std::move(handler); }
    gitCombobox* GetFolderCombo() const { return m_pCmbbxFolder; }
    kortaThemes::kortaBitmapButton* GetOpenButton() const { return m_pOpenBtn; }
    static constexpr int kFolderLabelId = 26105;
    static constexpr int kFolderComboId = 26106;
    static constexpr int kOpenButtonId = 26107;
    static constexpr int kFolderComboContainerId = 26129;
    // The last folder scanned again.
    void RefreshConflictsPane();
    std::wstring GetLastScannedPath() const;
    CVDGitConflictFilesListCtrl* GetConflictsList() const { return m_pLstConflictFiles; }
    CVDStatic* GetFoundConflictsLabel() const { return m_pSttcFoundConflicts; }
    // The list's selected row, 0 without a list.
    int GetSelectedItemRow() const;
    // The main frame's file commands on the selected file: 256 blame, 16 versions, else a compare mode.
    void ProcessSelectedItem(int iProcessType, int iSelectedItem);
    static constexpr int kProcessBlame = 256;
    static constexpr int kProcessVersions = 16;
    bool IsScanningRunning() const override;
    // The stop does not wait: the scan leaves at its next folder entry.
    void AbortScanning() override;
    // Stops the scan and waits for its worker.
    bool TryToStopGitSearchThread();
    // What the pane's scan workers report to and count themselves in.
    CGitScanTarget& ScanTarget();
    // Git switched off: the rows go.
    void ClearGitData();

    // 1: the conflicts are listed; 2: the last one was resolved, and the merge can be completed.
    static constexpr int kStateConflicts = 1;
    static constexpr int kStateAllResolved = 2;
    int GetState() const { return m_iState; }
    void ChangeGitCpState(int iState);
    // "Complete merge": commits the merge of the current repository; a refusal is told and the state stays.
    void OnCommitResolvedClicked(wxCommandEvent& event);
    const wxString& GetCurrentRepositoryPath() const { return m_sCurrentRepositoryPath; }
    CVDStatic* GetAllResolvedLabel() const { return m_pSttcAllResolved; }
    wxButton* GetCommitButton() const { return m_pBtnCommit; }
    static constexpr int kHeaderId = 26100;
    static constexpr int kFoundConflictsId = 26111;
    static constexpr int kAllResolvedId = 26112;
    static constexpr int kCommitButtonId = 26113;
    static constexpr int kListId = 26114;
    // The count label: the conflicts found so far while a scan runs, else the total.
    void SetFoundConflictsLabelText(int iCount, bool bInProgress);
    // The list's busy state and the count label follow the scans still running.
    void UpdateThreadsState() override;
    int UpdatePaneSize(bool bOnInit) override;

    class Target;

    // Who opens what the pane asks for on a file: a Git session, or one side kept (special mode bits 1 and 2).
    using FileRequest = std::function<void(const wxString& sPath, int iGitSpecialCompareMode)>;
    void SetFileRequestHandler(FileRequest handler) { m_fileRequest = std::move(handler); }
    // Who reads the blame of a file the list's Blame button names (the main frame's blame starter).
    using BlameRequest = std::function<void(const std::wstring& sPath)>;
    void SetBlameRequestHandler(BlameRequest handler) { m_blameRequest = std::move(handler); }
    // Lists a conflicted file (once), named by its full path.
    void AddConflictFile(const wxString& sPath);
    // The full paths of the list's rows, in order.
    std::vector<wxString> GetConflictFiles() const;
    // The list shows the file's row as open in a merge session (its Merge, Take all and Diff disabled), or no
    // longer; remembered for a row the file gets later.
    void SetGitConflictItemMergeOpened(const std::wstring& sPath, bool bOpened);
    // A file picked with the pane's special mode for it: handed to the request handler.
    void OnGitCFileSelected(const wxString& sPath, int iGitSpecialCompareMode);

private:
    // vdxWM_GIT_CFILE_DELETE_FROM_LIST: the record names a file that was resolved; it leaves the list.
    void OnGitCFileDeleteFromList(wxCommandEvent& event);
    // vdxWM_GIT_CFILE_SELECTED: a conflicted file another pane asks to open (a heap stCFileSelectedParams).
    void OnGitCFileSelectedEvent(wxCommandEvent& event);
    void ClearConflictFiles();
    void AddConflictItem(const stGitListItem& item);
    void CreateControls();
    // The row above the count: "Folder:", the folder combo box and the browse button (GitConflictsFolderRow.cpp).
    void CreateFolderRow(wxSizer* sizer);
    // A folder chosen in the combo box: "<clear history>" empties it and the history, another is scanned.
    void OnGitMngComboBtn(wxCommandEvent& event);
    // The browse button: the folder chosen in the dialog is scanned, and the dialog opens there next time.
    void OnGitMngOpenBtn(wxCommandEvent& event);
    void OnUpdateGitMngOpenBtn(wxUpdateUIEvent& event);
    // Which controls show: 1 the list, 2 the all-resolved message, -1 none while changing.
    void ShowControls(int iState);
    CVDGitListCtrl* GitList() const override;
    // vdxWM_GIT_CFILE_SET_MERGE_OPENED (sent): a file's merge session opened (wParam 1) or closed.
    void OnGitCFileSetMergeOpened(wxCommandEvent& event);
    void OnGetSetConflictsCountText(wxCommandEvent& event);
    void OnUpdateLayout(wxCommandEvent& event);
    void OnTakeAll(wxCommandEvent& event);
    // A request's compare mode as the mode bits of the session that carries it out.
    static int SessionModeOf(int iCompareMode);

    // The folder a scan names becomes the current repository, which the all-resolved message names.
    void SetCurrentRepository(const std::wstring& sPath);
    void OnSize(wxSizeEvent& event);

    FileRequest m_fileRequest;
    BlameRequest m_blameRequest;
    ScanRequest m_scanRequest;
    CVDStatic* m_pSttcFolfer = nullptr;
    gitCombobox* m_pCmbbxFolder = nullptr;
    kortaThemes::kortaBitmapButton* m_pOpenBtn = nullptr;
    vdxStringList* m_pHistory = nullptr;
    wxString m_sClearHistory;
    CVDStatic* m_pSttcFoundConflicts = nullptr;
    CVDStatic* m_pSttcAllResolved = nullptr;
    wxButton* m_pBtnCommit = nullptr;
    CVDGitConflictFilesListCtrl* m_pLstConflictFiles = nullptr;
    int m_iState = kStateConflicts;
    wxString m_wsResolvedPath;
    wxString m_sCurrentRepositoryPath, m_sCurrentRepositoryName;
    std::unique_ptr<Target> m_target;
    CGitWrapper* m_pGit = nullptr;
    mutable std::mutex m_lastScannedLock; // the path may be written off the window thread
    std::wstring m_sLastScannedPath;
};
