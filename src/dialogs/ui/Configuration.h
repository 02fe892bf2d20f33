// The options dialog: a page tree beside a list book of thirteen pages; OK and Apply write them and hand them on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "commands/KeyEntriesFileCache.h"
#include "foundation/compare/TextIgnoreOptions.h"
#include "foundation/encoding/EncodingList.h"
#include "foundation/text/StringList.h"
#include "widgets/ui/VdDialog.h"

class CIgnoreRulesListCtrl;
class vdMDIChildFrame;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxImageList;
class wxListCtrl;
class wxListEvent;
class wxMenu;
class wxListbook;
class wxListView;
class wxNotebook;
class wxRadioBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
namespace korta_util {
class CVDOnActivateDisabler;
}

class Configuration : public vdDialog {
public:
    // The pages in the order of the list book; openers ask for one by this number.
    enum Page {
        kPageCompare, kPageIgnoreOptions, kPageSessions, kPageDisplay, kPageApplicationLayout, kPageDateTimeFormat,
        kPageFileHandling, kPageBackupSave, kPageToolbarsMenus, kPageKeyMapping, kPageFTP, kPageGitIntegration,
        kPageFindDuplicates, kPageCount
    };
    // What the dialog asks of the frame that opened it: to take written settings (whether this dialog has
    // written settings, and whether the menus must be made again), to show the help, and to open the properties
    // of the active compare session.
    struct FrameLinks {
        std::function<void(bool bIsModified, bool bMenuModified)> commit;
        std::function<void()> showHelp;
        std::function<void()> showSessionProperties;
        std::function<void()> repaintActiveSession;
        // Runs the toolbar customisation over a fresh copy of the toolbars in use and keeps the edited copy;
        // true when the user confirmed a change. Empty while the frame has no toolbars to customise.
        std::function<bool(wxWindow* parent)> customizeToolbars;
        // Saves the kept copy as the toolbars and rebuilds them; true when saved.
        std::function<bool()> applyToolbarChanges;
        // Runs the menu customisation, which writes the menu file at its own OK; true when it did.
        std::function<bool(wxWindow* parent)> customizeMenus;
        // Asks, after a write that changed session defaults, whether open sessions take them too.
        std::function<void(wxWindow* parent)> askApplyDefaults;
        // Puts the session tabs at the top or the bottom, as the settings now say.
        std::function<void()> placeSessionTabs;
        // Switches the remote accounts to the store the settings name, when that is another; true when switched.
        std::function<int()> changeAccountStore;
        // The program's version, written into a commands file made anew.
        wxString programVersion;
    };

    // The modeless dialog for pParentSession (may be null), showing page nPageIndex (-1: the page shown last).
    Configuration(wxWindow* parent, vdMDIChildFrame* pParentSession, int nPageIndex, wxWindowID id,
                  const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    ~Configuration() override;

    void SetFrameLinks(FrameLinks links) { m_links = std::move(links); }
    // The kept dialog is shown again: the asked page (m_nPageIndex) comes up.
    void LoadConfig();
    // Every control takes the stored setting; nothing counts as changed afterwards.
    void LoadOnInit();
    // While the dialog is up, the main window's activation does not look for files changed on disk.
    void InitOnActivateDisabler();
    void DeleteOnActivateDisabler();
    // The list book's current page; -1 for none.
    int GetCurrentPage() const;
    bool IsApplyEnabled() const;
    // True when the last write changed a default that open sessions carry as their own.
    bool SessionDefaultsChangedAtLastWrite() const { return m_bSessionDefaultsChanged; }

    // One tree item: the page it stands for in the book that holds it, and the notebook of its children.
    struct vdTreeNode : wxTreeItemData {
        vdTreeNode(size_t item, wxNotebook* book) : nItem(item), subBook(book) {}
        size_t nItem;
        wxNotebook* subBook;
    };

    vdMDIChildFrame* m_pParentSession = nullptr;
    int m_nPageIndex = -1;

    // Window id of the load-before-compare box, by which it is found among the dialog's windows.
    static constexpr int kLoadBeforeCompareId = 11180;
    // The commands of the date format's element menu, in menu order, and the timer of its preview.
    static constexpr int kFirstFormatElementId = 100;
    static constexpr int kFormatElementCount = 27;
    static constexpr int kPreviewTimerId = 5000;

    // The frame: the page tree, the list book and its sub-notebooks.
    wxTreeCtrl* m_cTree = nullptr;
    wxListbook* m_cNoteBook = nullptr;
    wxNotebook* m_pCompareNotebook = nullptr;
    wxNotebook* m_pIgnoreNotebook = nullptr;
    wxNotebook* m_pDisplayNotebook = nullptr;
    wxNotebook* m_pFindDupNotebook = nullptr;
    wxNotebook* m_pDisplayTextNotebook = nullptr;
    wxNotebook* m_pDisplayFolderNotebook = nullptr;
    wxBitmapButton* m_OpenCloseTreeCtrlButton = nullptr;
    bool m_treeIsShown = false;

    // Compare: text, binary and folder defaults of new sessions; Sessions.
    wxCheckBox* m_checkLCS = nullptr;
    wxStaticText* m_sttcLCS1 = nullptr;
    wxTextCtrl* m_editLCS = nullptr;
    wxStaticText* m_sttcLCS2 = nullptr;
    wxCheckBox* itemCheckChToChLineComp = nullptr;
    wxRadioButton* m_pByCharRadio = nullptr;
    wxRadioButton* m_pByWordRadio = nullptr;
    wxRadioButton* m_pByLineRadio = nullptr;
    wxCheckBox* m_bTMSDblclkWord = nullptr;
    wxStaticText* m_pSttcDblOpenInHVs = nullptr;
    wxCheckBox* m_bTMSTripleLine = nullptr;
    wxCheckBox* m_ConvertLECheck = nullptr;
    wxCheckBox* itemCheckDecimalOffset = nullptr;
    wxRadioButton* itemRadioBasic = nullptr;
    wxRadioButton* itemRadioFull = nullptr;
    wxRadioButton* itemRadioSmart = nullptr;
    wxCheckBox* itemCheckTextModeResult = nullptr;
    wxCheckBox* itemCheckRecursiveCompare = nullptr;
    wxCheckBox* itemCheckForceLoadFilesTextMode = nullptr;
    wxCheckBox* itemCheckRemCompModeFileExtensions = nullptr;
    wxCheckBox* itemCheckForceLoadUndetected = nullptr;
    wxRadioBox* itemRadioSpecifiedMode = nullptr;
    wxCheckBox* m_chbxSyncShowLogInOutWnd = nullptr;
    wxCheckBox* m_chbxChildrenPrompt = nullptr;
    wxCheckBox* m_chbxParentsPrompt = nullptr;
    wxCheckBox* m_chbxResync = nullptr;
    wxCheckBox* m_ChkReloadSessions = nullptr;
    wxButton* m_BtnSessionProperties = nullptr;

    // Ignore options: what text and folder compares ignore by default.
    wxCheckBox* itemCheckIgnoreBlankLines = nullptr;
    wxCheckBox* itemCheckIgnoreCase = nullptr;
    wxCheckBox* itemCheckIgnoreWhiteSpace = nullptr;
    wxCheckBox* itemCheckIgnoreLineTerminators = nullptr;
    wxTextCtrl* m_sBeginingOfFile = nullptr;
    wxTextCtrl* m_sEndOfFile = nullptr;
    CIgnoreRulesListCtrl* m_lstIgnoreRules = nullptr;
    wxButton* m_btnModifyRule = nullptr;
    wxButton* m_btnDeleteRule = nullptr;
    wxTextCtrl* m_sIgnoreFolderFileTypes = nullptr;
    wxCheckBox* itemCheckIgnoreTimestampDiff = nullptr;
    // The table ignore defaults new table sessions take.
    wxTextCtrl* m_sIgnoreColumnsTxt = nullptr;
    wxTextCtrl* m_sIgnoreRowsTxt = nullptr;
    wxTextCtrl* m_sIgnoreCellsContainingTxt = nullptr;
    wxCheckBox* m_sIgnoreCaseTableCheck = nullptr;

    // Display: how text and folder results are drawn; open text sessions take some of these on a commit.
    wxCheckBox* itemCheckMarkEmptyLines = nullptr;
    wxCheckBox* itemCheckHighlightActiveFrames = nullptr;
    wxCheckBox* itemCheckMarkMergeBlocks = nullptr;
    wxCheckBox* itemCheckShowTabs = nullptr;
    wxTextCtrl* itemTextCtrlTabStopVal = nullptr;
    wxCheckBox* itemCheckShowLineTerminator = nullptr;
    wxCheckBox* itemCheckShowActiveLineWindow = nullptr;
    wxCheckBox* itemCheckDiffIndicator = nullptr;
    wxCheckBox* itemCheckMergeButton = nullptr;
    wxCheckBox* itemCheckShowLineNum = nullptr;
    wxCheckBox* itemCheckDisplayColumnRuler = nullptr;
    wxRadioBox* itemRadioSSM = nullptr;
    wxCheckBox* itemCheckSyncColumnWidth = nullptr;
    wxCheckBox* itemCheckAutoResizeColumnWidth = nullptr;
    wxCheckBox* itemCheckShowPreviewFile = nullptr;
    wxCheckBox* itemCheckEnableStripes = nullptr;
    wxCheckBox* itemCheckShowFileFolderIcons = nullptr;
    wxCheckBox* itemCheckDisplayRootDir = nullptr;

    // Application layout: application-wide behaviour; a commit also hands the application its copies.
    wxCheckBox* m_ChkMultipleInstance = nullptr;
    wxCheckBox* itemCheckShowProgress = nullptr;
    wxCheckBox* itemCheckMoveToFirstDiffAfterComp = nullptr;
    wxCheckBox* itemCheckMoveToNextDiffAfterMerge = nullptr;
    wxCheckBox* itemCheckScanOnRefresh = nullptr;
    wxCheckBox* itemCheckShowSessionTabsTop = nullptr;
    wxCheckBox* itemCheckAppendSummaryToOutWin = nullptr;
    wxCheckBox* m_chkMinimizeSysTray = nullptr;
    wxRadioBox* itemRadioBrowseSetting = nullptr;
    wxCheckBox* m_chkManualFileCompare = nullptr;
    wxCheckBox* m_chkManualFolderCompare = nullptr;

    // File handling: prompts about files, and the encoding defaults.
    wxCheckBox* itemCheckFileChangeDetect = nullptr;
    wxCheckBox* itemCheckAddressBarFileNotExist = nullptr;
    wxCheckBox* m_ChkHistoryDoesNotExist = nullptr;
    wxChoice* m_encodingControl = nullptr;
    wxChoice* m_codePageControl = nullptr;

    // Backup & save: how results are saved, the backup copy and its folder, the output format.
    wxCheckBox* itemCheckSaveResultUnicode = nullptr;
    wxCheckBox* itemCheckCreateBackupZipArchive = nullptr;
    wxCheckBox* itemCheckCreateBackupCopy = nullptr;
    wxStaticText* m_pSttcDefaultBackupDirectory = nullptr;
    wxTextCtrl* m_pBackupPathTxt = nullptr;
    wxButton* m_pBackupPathBtn = nullptr;
    wxRadioBox* itemRadioBoxOutputFormats = nullptr;

    // Git integration: on or off, the git program's folder, the user's identity, tools, scanning.
    wxCheckBox* m_pGitEnableGitCheck = nullptr;
    wxComboBox* m_pGitFullPathCombo = nullptr;
    wxButton* m_pGitBrowseBtn = nullptr;
    wxTextCtrl* m_pGitUserNameEdit = nullptr;
    wxTextCtrl* m_pGitEmailAddressEdit = nullptr;
    wxCheckBox* m_pGitSetAsDiffToolCheck = nullptr;
    wxCheckBox* m_pGitSetAsMergeToolCheck = nullptr;
    wxCheckBox* m_pGitAutomaticallyScanCheck = nullptr;
    wxCheckBox* m_pGitIncludeMountedCheck = nullptr;
    wxCheckBox* m_pGitIncludeRemovableCheck = nullptr;
    wxCheckBox* m_pGitShowGitConfirmationCheck = nullptr;
    wxButton* m_pGitExcludeFoldersBtn = nullptr;
    // The page's copy of the folders the repository search passes over; set once a change was confirmed in their
    // dialog (which applied it to the program already), so that every later Apply saves the Git options.
    vdxStringList m_lstExcludeFolders;
    bool m_bExcludeListChanged = false;

    // Date & time format: the folder views' date format, its alignment and the preview the timer renders.
    wxTextCtrl* m_sDateTimeFormat = nullptr;
    wxRadioButton* itemRadioAlignmentLeft = nullptr;
    wxRadioButton* itemRadioAlignmentCenter = nullptr;
    wxRadioButton* itemRadioAlignmentRight = nullptr;
    wxButton* itemButtonFormatElements = nullptr;
    wxButton* itemButtonRestoreSystemFormat = nullptr;
    wxTextCtrl* m_sResultString = nullptr;
    wxMenu* formatPopup = nullptr;
    wxTimer m_timer{this, kPreviewTimerId};

    // Toolbars / Menus: the customisation confirmed and waiting for the next write.
    wxButton* itemButtonCustomizeToolbars = nullptr;
    wxButton* itemButtonCustomizeMenus = nullptr;
    bool m_bIsTBModified = false;

    // Key mapping: the scheme, the commands with their keys, the new key and who holds it.
    wxChoice* itemChoiceKeyMapMode = nullptr;
    wxListCtrl* itemListCmds = nullptr;
    wxTextCtrl* m_sCommandDescription = nullptr;
    wxListCtrl* itemListKeys = nullptr;
    wxTextCtrl* m_sPresNewKey = nullptr;
    wxTextCtrl* m_sTextCurrAssignment = nullptr;
    wxButton* itemButtonDefaults = nullptr;
    wxButton* itemButtonKeyRemove = nullptr;
    wxButton* itemButtonKeyAssign = nullptr;
    wxCheckBox* itemCheckTABKey = nullptr;
    // What the command list shows of one command of the table: its label, its default and configured composite
    // keys and its group.
    struct KeyMapCommand {
        wxString label;
        wxString defaultKeys;
        wxString customKeys;
        wxString group;
    };
    // One per command of the table, by numeric id text; and the key entries of the commands file.
    std::map<wxString, KeyMapCommand> m_mapKeysCommandObject;
    std::vector<wxString> m_listKeysObject;
    // The commands file's entries as last read: a showing reads the file only when it changed.
    korta_util::KeyEntriesFileCache m_keysFile;
    // What the command list holds, row by row, so that a showing or a scheme changes only the rows that differ.
    struct ShownCommand {
        wxString label;
        wxString group;
        bool bold = false;
        bool operator==(const ShownCommand&) const = default;
    };
    std::vector<ShownCommand> m_shownCommands;
    int m_iOSKeyMapMode = -1;
    bool m_bIsSaveKeysInfo = false;
    bool m_bIsRestoreKeys = false;

    // FTP: switches for remote files.
    wxCheckBox* m_chbxShowFTPAccountsInExplorer = nullptr;
    wxCheckBox* m_chbxShowFTPLog = nullptr;
    wxCheckBox* m_chkAvoidDownload = nullptr;
    wxCheckBox* m_chbxFTPUseCRC = nullptr;
    wxCheckBox* m_chbxFTPShowCRCPrompt = nullptr;

    // Find duplicates: the list's columns and the delete warning.
    wxCheckBox* m_chkBxPath = nullptr;
    wxCheckBox* m_chkBxSize = nullptr;
    wxCheckBox* m_chkBxDateCreation = nullptr;
    wxCheckBox* m_chkBxDateModification = nullptr;
    wxCheckBox* m_chkBxPermission = nullptr;
    wxCheckBox* m_chkBxVersion = nullptr;
    wxCheckBox* m_chkBxShowPopup = nullptr;

    // The preview of the date format on a timer tick.
    void ShowDateTime();

private:
    void CreateControls();
    wxWindow* CreateComparePage(wxWindow* parent);
    wxWindow* CreateCompareTextTab(wxWindow* parent);
    wxWindow* CreateCompareFolderTab(wxWindow* parent);
    wxWindow* CreateSessionsPage(wxWindow* parent);
    wxWindow* CreateIgnoreOptionsPage(wxWindow* parent);
    wxWindow* CreateDisplayPage(wxWindow* parent);
    wxWindow* CreateApplicationLayoutPage(wxWindow* parent);
    wxWindow* CreateFileHandlingPage(wxWindow* parent);
    wxWindow* CreateBackupAndSavePage(wxWindow* parent);
    wxWindow* CreateGitPage(wxWindow* parent);
    wxWindow* CreateFindDuplicatesPage(wxWindow* parent);
    wxWindow* CreateDateTimeFormatPage(wxWindow* parent);
    wxWindow* CreateToolbarsMenusPage(wxWindow* parent);
    wxWindow* CreateKeyMappingPage(wxWindow* parent);
    wxWindow* CreateFtpPage(wxWindow* parent);
    wxWindow* CreatePage(int page, wxWindow* parent);

    // Each page's controls from the store, and back.
    void LoadCompareTextSettings();
    void LoadCompareBinarySettings();
    void LoadCompareFolderSettings();
    void LoadReloadSessionsPreviouslyOpenOnStartUpSetting();
    void InitSyncData();
    void LoadIgnoreOptionsTextSettings();
    void LoadIgnoreOptionsFolderSettings();
    void LoadIgnoreOptionsTableSettings();
    void LoadDisplaySettings();
    void LoadAppLayoutSettings();
    void LoadFileHandlingSettings();
    void LoadBackupAndSaveSettings();
    void WriteCompareSettings();
    void WriteIgnoreOptionsSettings();
    void WriteDisplaySettings();
    void WriteReloadSessionsSetting();
    void WriteAppLayoutSettings();
    void WriteBackupAndSaveSettings();
    void ApplySyncChanges();
    void ApplyFileHandlingChanges();
    void LoadDisplayFolderDateTimeSettings();
    void WriteDateTimeFormatSettings();
    void LoadFindDuplicateSettings();
    void WriteFindDuplicateSettings();
    void InitFTPData();
    int ApplyFTPChanes();
    void LoadKeyMappingSettings();
    void WriteKeyMappingSettings();

    // Date & time format: the preview of a format (in place), its padding, the element menu and its commands.
    void FormatDateTimeString(wxString& strWindowText, int nAlignment);
    wxString SetAlignment(const wxString& strDateTimeString, const int& nAlignment);
    void CreateFormatPopUp();
    void OnVdIdTextFolderDateTimeFormatTextUpdated(wxCommandEvent& event);
    void OnVdIdButtonFormatElementsClick(wxCommandEvent& event);
    void OnVdIdButtonRestoreSysFormatClick(wxCommandEvent& event);
    void OnInsertFormatElement(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    // Toolbars / Menus.
    void OnCustomizeToolbarClick(wxCommandEvent& event);
    void OnCustomizeMenusClick(wxCommandEvent& event);
    void ApplyToolbarChanges();

    // Key mapping: the command map and key entries, the lists drawn from them, and the editing of keys.
    void LoadCommandsXML(bool bRestoreDefaultsMode);
    void LoadAllKeys();
    void SelectFirstCommand();
    void DeselectCommands();
    void SetCommandsFont(const wxString& strShortcut, const wxString& strCustom, const long& index);
    void SetCommandBold(long index, bool bold);
    void LoadCommandsHotKeys(const wxString& sCommand);
    void OnKeyMapModeSelected(wxCommandEvent& event);
    void OnHKeyPress(wxKeyEvent& event);
    void OnHKeyUp(wxKeyEvent& event);
    void OnVdIdTabKeyClick(wxCommandEvent& event);
    void OnCommandListctrlSelected(wxListEvent& event);
    void OnSelectCmd();
    void OnKeysListctrlSelected(wxListEvent& event);
    void ShowCurrentAssignment(const wxString& str);
    bool CheckExistingKeys(const wxString& str, wxString& strExistingItem);
    long GetExistingKeyIndex(const wxString& strExistingItem) const;
    long SelectedCommandRow() const;
    void OnVdIdButtonAssignClick(wxCommandEvent& event);
    bool AddCommandToList(const wxString& strNewKey);
    void OnVdIdButtonRemoveClick(wxCommandEvent& event);
    void RemoveKey(const wxString& strKey, const long& index);
    // Shows in the current assignment another command that holds the key of keyRow (-1: any key of the selected
    // command) in the current scheme; empties it when none does.
    void ShowSharedKey(long keyRow);
    void OnVdIdButtonDefaultClick(wxCommandEvent& event);
    void RestoreDefaults();
    // Writes the pending key changes into the commands file when there are any.
    void SaveKeysIfChanged();

    // The Git page: its folder field (the chosen entry, else the typed text) and its list of folders.
    wxString GetVCSDir() const;
    void SetVCSDir(const wxString& path);
    void SaveFoundGitPaths();
    void OnChangeGitItem();
    void OnChangeGitEnableItem(bool bSetApply);
    void EnableMappedRemovable(wxWindow* control);
    void OnGitBrowse(wxCommandEvent& event);
    void OnExcludeFolders(wxCommandEvent& event);
    void InitGitData();
    // Sets a key of the user's global Git configuration; false when git refused or could not run.
    bool SetGlobalGitValue(const wxString& key, const wxString& value) const;
    void ApplyGitChanges();

    // Logical line matching: the number shown, and the one a write stores (0 while the box is cleared).
    void SetLCSValue(int value);
    int GetLCSValue() const;
    void OnCLcsCheckClick(wxCommandEvent& event);
    void OnCLcsEditTextUpdated(wxCommandEvent& event);
    void OnFolderMethodSelected(wxCommandEvent& event);
    void OnVdIdCheckForceLoadUnDetectedClick(wxCommandEvent& event);
    void OnSyncPromptClick(wxCommandEvent& event);
    void OnVdxSessionPropertiesClick(wxCommandEvent& event);
    // The encoding choices: the stored number shown, and the number a write stores.
    void SetDefaultEncodingValue(int iEncoding);
    int GetDefaultEncodingValue() const;
    void SetDefaultCodePage(int iEncoding);
    int GetDefaultCodePage() const;
    // The backup folder field and its button follow "Create backup copy".
    void UpdateBackupState();
    void OnCreateBackupCheck(wxCommandEvent& event);
    void OnBackupPathChange(wxCommandEvent& event);
    void OnBackupPathBtn(wxCommandEvent& event);
    // False (the user told) when the backup folder typed names no folder; otherwise it is stored.
    bool WriteBackupFolder();
    // The default ignore rules as stored.
    static stTMSIgnoreOptions StoredIgnoreRules();
    // Whether the rule list was edited since it was loaded.
    bool IgnoreRulesEdited() const;
    // True when a default that open sessions carry differs between the dialog and the store.
    bool CheckActiveSession() const;

    // The page tree: built once, it follows the list book and drives it.
    void PropagateTreeView();
    int SubPageForSession() const;
    void OnVdIDTreeCtrlSelChanged(wxTreeEvent& event);
    void OnVdIDNoteBookPageChanged(wxBookCtrlEvent& event);
    // Selects the first item under parent (searched through items without data) that stands for page selection.
    bool SelectPageItem(const wxTreeItemId& parent, int selection);
    void ShowTreeCtrl(bool show);
    void OnHideShowTreeCtrl(wxCommandEvent& event);
    void OnTreeCtrlKeyDown(wxKeyEvent& event);
    void RememberPage();

    // False (with the reason told) when a value may not be written.
    // Every numeric field whole and in range; the first that is not is named, its page shown and focused.
    bool ValidateNumberFields();
    // Brings forward the pages, outermost first, that hold a field.
    void ShowFieldPage(wxWindow* field);
    bool ValidateAllPages();
    // False when nothing could be written (the backup folder does not exist).
    bool WriteSettings();
    void Commit();
    void EnableApply();
    // Cancel and the close box: the page is remembered, nothing is written.
    void LeaveWithoutWriting();
    void OnInitDialog(wxInitDialogEvent& event);
    // The page list shows every page's entry: the dialog grows as far as the screen allows, then the entries
    // take the small pictures.
    void FitPageList(wxListView& list);
    void OnUxidNotify(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnApplyClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxBoxSizer* m_tbSizer = nullptr;
    wxBoxSizer* m_navSizer = nullptr;
    wxStaticText* m_staticText = nullptr;
    wxButton* m_bApply = nullptr;
    std::unique_ptr<wxImageList> prefImageList_;
    std::unique_ptr<wxImageList> prefSmallImageList_;
    // Working number of logical line matching, kept while the box is cleared.
    int m_iLCSEdit = 20;
    // The code page list: position in the choice to encoding and text.
    std::map<int, stEncodingAndName> m_wsAvailableEncodings;
    // While one of the two page controls follows the other, the other's handler stands down.
    bool m_bSyncingBooks = false;
    // Changes of the Git folder field count only while the page does not fill it itself.
    bool m_bEnableGitComboUpdate = false;
    // Control changes count once the dialog is built.
    bool m_bNotify = false;
    // Settings were written at least once by this dialog.
    bool m_modified = false;
    bool m_bIsMenuModified = false;
    bool m_bSessionDefaultsChanged = false;
    std::unique_ptr<korta_util::CVDOnActivateDisabler> m_pOnActivateDisabler;
    FrameLinks m_links;
};
