// The find-duplicates window: its search set-up, the search on its worker, the groups found and the actions on
// their files (open, compare, rename, delete to the trash).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/imaglist.h>

#include "duplicates/DupFileData.h"
#include "duplicates/FDRemotePaths.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxGauge;
class wxListBox;
class wxListCtrl;
class wxListEvent;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class wxThreadEvent;
class vdxFDListCtrlEx;
class vdxFDScanThread;
class FindDuplicatesHost;

class TarProcess;
struct stTempTarFileData;

class vdxFindDuplicatesDlg : public wxFrame {
public:
    // Control ids the window's tests and menus use.
    enum {
        ID_FOLDER_PATH = 10247, ID_BROWSE = 10248, ID_BROWSE_REMOTE = 10249, ID_SEARCH_PATHS = 10250, ID_ADD_SEARCH_PATH = 10251,
        ID_REMOVE_SEARCH_PATH = 10252, ID_MIN_SIZE = 10262, ID_MIN_UNIT = 10263, ID_MAX_SIZE = 10265,
        ID_MAX_UNIT = 10266,
        ID_CRITERIA_LIST = 10255, ID_IGNORE_LIST = 10271, ID_IGNORE_FILTER = 10281, ID_IGNORE_ADD = 10282,
        ID_IGNORE_DELETE = 10284, ID_RESULT_LIST = 10287, ID_CLEAR_ALL = 10288, ID_REFRESH = 10204,
        ID_CHECK_ALL = 10205, ID_UNCHECK_ALL = 10409, ID_DELETE_CHECKED = 10410, ID_LOCATIONS = 10411,
        ID_START = 10294, ID_CANCEL_SEARCH = 10295, ID_CLOSE = 5101, ID_HELP = 10298,
        ID_MENU_COMPARE_SELECTED = 30761, ID_MENU_OPEN = 30762, ID_MENU_RENAME = 30765,
        ID_MENU_OPEN_CONTAINING_FOLDER = 30768, ID_MENU_CHECK = 30769, ID_MENU_UNCHECK = 30770,
        ID_MENU_DELETE = 30771, ID_MENU_EXCLUDE_NAME = 30772, ID_MENU_EXCLUDE_EXTENSION = 30773,
        ID_MENU_EXCLUDE_FOLDER = 30774, ID_MENU_ADD_CONTAINING_FOLDER = 30775,
    };
    // The criteria rows and the ignore option rows.
    enum { kCriterionName, kCriterionSize, kCriterionDate, kCriterionContent };
    enum { kIgnoreAdvanced, kIgnoreInclude, kIgnoreExclude, kIgnoreFolders };

    // The window's id, 10243, is the one the main window opens it with.
    vdxFindDuplicatesDlg(wxWindow* parent, FindDuplicatesHost* pHost, const wxArrayString& initialFolders);
    ~vdxFindDuplicatesDlg() override;
    // The host goes before the window when the program ends.
    void SetHost(FindDuplicatesHost* pHost) { m_pHost = pHost; }

    // ---- search set-up
    void ReadFDSettingsFromConfig();
    void SaveFDSettingsToConfig();
    // Checks and adds the folder field's text at the top of the search folders.
    void OnBtnAddClick(wxCommandEvent& event);
    void OnBtnRemoveClick(wxCommandEvent& event);
    const wxArrayString& SearchFolders() const { return m_sArrSelectedFolderPaths; }
    // The remote search folders with the accounts that serve them, newest first.
    const FTPAccountsList& RemoteSearchAccounts() const { return m_lstFTPAccountsList; }
    // A folder dropped on the window: an existing folder goes into the folder field (not yet into the list);
    // anything else is told. False when the field did not take it.
    bool LoadDroppedFolderFD(const wxString& sPath);
    bool IsChecked(wxListCtrl* list, long row) const;
    void SetChecked(wxListCtrl* list, long row, bool checked);

    // ---- the search
    void OnBtnStartClick(wxCommandEvent& event);
    void OnBtnCancelSearchClick(wxCommandEvent& event);
    void OnBtnRefreshClick(wxCommandEvent& event);
    bool IsSearchRunning() const { return m_bIsSearchRunning; }
    void EnableAllCtrl(bool enable);
    void ShowProgressBar(bool show);

    // ---- results
    // The groups in the order the group list shows them.
    const std::vector<wxString>& GroupKeys() const { return m_groupRows; }
    const std::vector<stDupFileData>& CurrentGroup() const { return m_vecPath; }
    void SelectGroup(long row);
    void OnBtnCheckAllClick(wxCommandEvent& event);
    void OnBtnUncheckAllClick(wxCommandEvent& event);
    // The locations list has a visible column again, or none: the buttons that act on its rows follow.
    void OnAnyColumnVisible(bool visible);
    // The locations' columns sized by their width rule and their paths shortened to it: after a resize, a theme or
    // font change.
    void FitLocationColumns();
    // What the last search met besides its groups ("3 files skipped..."), shown under the group list.
    wxString SearchSummary() const;

    // ---- actions on the files of the shown group
    void OnBtnDeleteCheckedClick(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnCompareSelected(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnOpenContainingFolder(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    // Renames the file of a locations row to the typed name (the text after its last "/"), in its own folder;
    // what the end of the row's edit does.
    void RenameRow(long row, const wxString& sTyped);
    // The bare name of a locations row's file as its editor shows it (escaped where it must be).
    wxString ShownNameOf(long row) const;
    // An archive member's editor has ended: its copy goes back into the archive when the editor changed it.
    void OnMemberEditorEnded(TarProcess* editor);
    // The editor archive members open in, for tests; empty: the first installed of the usual ones.
    static void SetMemberEditorForTests(const wxString& program);
    // A found remote file fetched into the window's folder of copies, there to be opened.
    bool FetchRemoteCopy(const stDupFileData& f, wxString& sCopy, wxString& sError);

    // The common end of every close.
    void CloseFD();

private:
    void CreateControls();
    wxPanel* CreateSearchPage();
    wxPanel* CreateResultsPage();
    void CreateBottomRow(wxSizer* bottom);
    void InitSearchCriteriaList();
    void InitIgnoreOptionsList();
    void ShowCriterionPanel(long row);
    void ShowFilterOptionsPanel(int mode);
    void FillSearchPaths();
    // Refills the folder list with its entries shortened to the list's width, keeping the selection.
    void SetShortSearchFolderPaths();
    // The full path of the entry under the pointer as the list's tooltip.
    void OnSearchFolderListMouse(wxMouseEvent& event);
    // A text drop shows the dropped path, not the dropped text.
    void OnTextUpdatedSearchFolder(wxCommandEvent& event);
    // The size fields are kept valid while typed: a bad character or a value above its unit's bound undoes
    // the change.
    void OnTxtUpdatedMinFileSize(wxCommandEvent& event);
    void OnTxtUpdatedMaxFileSize(wxCommandEvent& event);
    void KeepSizeFieldValid(wxTextCtrl* field, wxChoice* unit, wxString& sLastValid);
    void OnComboSelectionMinFileSize(wxCommandEvent& event);
    void OnComboSelectionMaxFileSize(wxCommandEvent& event);
    void WarnWhenAboveNewUnit(wxTextCtrl* field, wxChoice* unit, wxString& sLastValid);
    bool ValidateMinMaxRange();
    void OnListSelectionSearchCriteria(wxListEvent& event);
    void OnLMouseCriteriaList(wxMouseEvent& event);
    void OnListSelectionIgnoreOptions(wxListEvent& event);
    void OnBtnIgnoreAddClick(wxCommandEvent& event);
    void OnBtnIgnoreRemoveClick(wxCommandEvent& event);
    wxArrayString* FilterArray(int mode);
    void OnBtnBrowseClick(wxCommandEvent& event);
    // A remote folder chosen in the remote Open dialog goes to the folder field; its account goes with the next
    // Add.
    void OnBtnBrowseFTPPathClick(wxCommandEvent& event);
    void OnKeyDownSearchFolder(wxKeyEvent& event);
    void OnBtnClearAllClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnBtnCloseClick(wxCommandEvent& event);
    void OnBtnHelpClick(wxCommandEvent& event);

    bool FillCriteria();
    bool ValidateSizeCriteria();
    void DoStart();
    void ResetData();
    void OnEvtFDBatch(wxThreadEvent& event);
    void OnSearchFinished(bool bCancelled);
    // Shows the search's summary on rows as wide as the groups list above it.
    void ShowSummary();
    // Cancels the search and waits for its worker, handling the window's events meanwhile when asked.
    void StopScan(bool bKeepHandlingEvents);

    void InsertLocationListItems();
    void SetLocationRow(long row);
    void SetShortPath();
    void SetDuplicateGroupColor();
    void UpdateResultButtons();
    void OnListSelectionDuplicatesFound(wxListEvent& event);
    void OnLMouseDuplicatesLocations(wxMouseEvent& event);
    // The full path of the row under the mouse, over the path column, as the tooltip.
    void OnDuplicateLocationListMouse(wxMouseEvent& event);
    void OnRMouseDuplicatesLocations(wxListEvent& event);
    void OnDupListColLeftClick(wxListEvent& event);
    void OnDupListBeginLabelEdit(wxListEvent& event);
    void OnDupListEndLabelEdit(wxListEvent& event);
    void OnCheck(wxCommandEvent& event);
    void OnUncheck(wxCommandEvent& event);
    void OnAddToExcludeList(wxCommandEvent& event);
    void OnExcludeExtension(wxCommandEvent& event);
    void OnExcludeFolder(wxCommandEvent& event);
    void OnAddContainingFolderToSearch(wxCommandEvent& event);
    std::vector<long> SelectedRows() const;
    void StoreCurrentGroup();
    void RefreshGroupLabel(const wxString& sKey);

    void OnDeleteFile(const std::vector<long>& rows);
    // Remote: files on a server are among the list's rows; local: local ones are.
    bool ConfirmDelete(int nCount, bool bTrash, bool bLastCopies, bool bRemote, bool bLocal);
    // Deletes one found remote file on its server, the window kept drawn until the server has answered.
    bool DeleteRemoteFile(const stDupFileData& f, wxString& sError);
    // Whether the remote file's folder already holds the name, asked of its server.
    bool RemoteNameInUse(const stDupFileData& f, const wxString& sName);
    // Runs a remote request that waits for its answer on a thread of its own, the window kept drawn meanwhile.
    bool RunRemoteRequest(const std::function<bool()>& request);
    // The remote account of a found remote file: the remembered one for its path, else the one its server is.
    wxString AccountOfFound(const stDupFileData& f) const;
    void WaitKeepingWindowDrawn(const std::function<bool()>& done);
    // The file of a row as the search saw it; false, after telling the user, when it changed or went since.
    bool StillAsFound(long row);
    // Extracts the member and opens the copy in an editor whose end writes it back.
    void OpenMember(const stDupFileData& f);
    // Writes back every member still open in an editor (the window closes) and lets their editors go.
    void RestoreOpenTarFiles();
    // Writes the members' copies that changed back into their archive; true when nothing failed. Copies that
    // could not go back are kept and named in sFailures.
    bool WriteBackMembers(const wxString& sArchive, const std::vector<stTempTarFileData>& members,
                          wxString& sFailures);
    void SetLocalTempPathFTP();
    void RemoveLocalTempFolder();
    int Message(const wxString& text, long style = 0);

    FindDuplicatesHost* m_pHost;

    // controls
    wxNotebook* m_tbFDTabCtrl = nullptr;
    wxTextCtrl* m_edFolderPath = nullptr;
    wxButton* m_btnBrowse = nullptr;
    wxButton* m_btnBrowseFTP = nullptr;
    wxListBox* m_lstSearchPaths = nullptr;
    wxButton* m_btnAddSearchPath = nullptr;
    wxButton* m_btnRemoveSearchPath = nullptr;
    wxListCtrl* m_lstCriteriaCtrl = nullptr;
    wxPanel* m_FDPanelCriteria = nullptr;
    wxPanel* m_FDPanelNameCriteria = nullptr;
    wxCheckBox* m_btnIgnoreCase = nullptr;
    wxCheckBox* m_btnIgnoreExtensions = nullptr;
    wxPanel* m_FDPanelSizeCriteria = nullptr;
    wxCheckBox* m_chkMinFileSize = nullptr;
    wxTextCtrl* m_edMinFileSize = nullptr;
    wxChoice* m_comboMinSize = nullptr;
    wxCheckBox* m_chkMaxFileSize = nullptr;
    wxTextCtrl* m_edMaxFileSize = nullptr;
    wxChoice* m_comboMaxSize = nullptr;
    wxPanel* m_FDPanelDateCriteria = nullptr;
    wxCheckBox* m_btnDateCreated = nullptr;
    wxCheckBox* m_btnDateModified = nullptr;
    wxListCtrl* m_lstIgnoreCtrl = nullptr;
    wxPanel* m_FDPanelIgnoreOptions = nullptr;
    wxPanel* m_FDPanelIgnoreAdvanced = nullptr;
    wxCheckBox* m_chkIgnoreZeroByteFiles = nullptr;
    wxCheckBox* m_chkIgnoreSystemFiles = nullptr;
    wxCheckBox* m_chkIgnoreHiddenFiles = nullptr;
    wxCheckBox* m_chkIgnoreRecyclebinFiles = nullptr;
    wxCheckBox* m_chkIgnoreSubFolders = nullptr;
    wxPanel* m_FDPanelIgnoreFilters = nullptr;
    wxTextCtrl* m_edIgnoreIncludeFiles = nullptr;
    wxButton* m_btnAdd = nullptr;
    wxListBox* m_listIgnoreIncludeFiles = nullptr;
    wxButton* m_btnDelete = nullptr;
    wxListCtrl* m_lstResult = nullptr;
    wxStaticText* m_txtSummary = nullptr;
    wxButton* m_btnClearAll = nullptr;
    vdxFDListCtrlEx* m_lstDuplicatesLocations = nullptr;
    wxButton* m_btnRefresh = nullptr;
    wxButton* m_btnCheckAll = nullptr;
    wxButton* m_btnUnCheckAll = nullptr;
    wxButton* m_btnDeleteChecked = nullptr;
    wxButton* m_btnStart = nullptr;
    wxButton* m_btnCancelSearch = nullptr;
    wxStaticText* m_txtProgressBar = nullptr;
    wxGauge* m_FDProgressbar = nullptr;
    wxButton* m_btnFDClose = nullptr;
    wxButton* m_btnHelp = nullptr;
    wxImageList m_checkImageList;

    // set-up
    wxArrayString m_sArrSelectedFolderPaths;
    wxString m_sLastValidMinSize, m_sLastValidMaxSize;
    int m_nIgnoreOptionMode = kIgnoreInclude;
    wxArrayString m_sArrIncludeFilters, m_sArrExcludeFilters, m_sArrExcludeFolders;

    // the search
    std::unique_ptr<vdxFDScanThread> m_pScanFolderThread;
    // Remote search folders with the accounts that serve them (newest first); the account of the remote folder
    // last chosen to be added; the folder of the local copies of remote files (ending in "/", made by the
    // downloads, emptied at every start and removed with the window).
    // The editors of archive members open now.
    std::vector<TarProcess*> m_openMemberEditors;
    FTPAccountsList m_lstFTPAccountsList;
    VD_FTP_ACCOUNTS_LIST m_AccountList;
    wxString m_sTempFolderPath;
    bool m_bIsSearchStarted = false;
    bool m_bIsSearchRunning = false;
    bool m_bPaused = false;
    bool m_bClosing = false;

    // results: group key -> its files (element 0 its first file); the rows of the group list in order
    std::map<wxString, std::vector<stDupFileData>> m_duplicateItemMap;
    std::vector<wxString> m_groupRows;
    std::map<wxString, long> m_groupRowOf;
    wxString m_sKey;
    std::vector<stDupFileData> m_vecPath;
    wxString m_sSummary;
    int m_nRenameIndex = -1;
    bool m_bRenameAsked = false;
    int m_nSortColumn = 0;
    bool m_bSortAscending = true;
};
