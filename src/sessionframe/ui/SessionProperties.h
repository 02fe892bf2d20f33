// The session properties dialog: edits one saved or open session's settings string, page by compare mode.
#pragma once

#include <array>
#include <string>

#include "foundation/compare/TextIgnoreOptions.h"

#include <wx/treebase.h>

#include "widgets/ui/VdDialog.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxRadioButton;
class wxTextCtrl;
class vdSessionDetails;
class CIgnoreRulesListCtrl;

class vdxSessionProperties : public vdDialog {
public:
    // What the modal loop ends with.
    enum Result { kOk = 1, kOkAndRun = 2, kCancel = 16 };
    enum ButtonId { kIdOkAndRun = 10291, kIdOk, kIdCancel, kIdApply };
    // The page kept for each kind of session.
    enum Page { kTextPage = 0, kBinaryPage = 1, kFolderPage = 2, kTablePage = 3 };

    // pSessionDetails must not be null: it gives the compare mode and is refreshed from every string stored.
    // When pParentTree is the saved-sessions tree, the stored string goes to it.
    vdxSessionProperties(wxWindow* parent, wxWindow* pParentTree, const wxString& strSessionProperties,
                         vdSessionDetails* pSessionDetails, bool bOpened, wxTreeItemId itemId,
                         bool bIsOtherPagesEnable, wxWindowID id = 10290,
                         const wxString& caption = _("Session Properties"), const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize,
                         long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // The settings string the page describes; empty when the UUID or the session name is empty.
    wxString SaveSettings(bool& bSaved);
    // The compare type the string is written with (a sync session keeps its own type).
    wxString GetCompareType() const;
    wxString GetSessionName() const;
    // Sets the name field as typing would.
    void SetSessionName(const wxString& sName);
    // A remote name into the path field of the pane on the session type's page (with a text event); nothing for
    // an empty name, a pane the page has no field for, or a session of no compare type.
    void TryToSetFTPNames(int pane, const wxString& name);
    // The group-name field of the page of a compare mode; null for a mode without a page.
    wxTextCtrl* GroupNameField(int iMode) const;
    static int PageOfMode(int iMode);
    bool IsApplyEnabled() const;

    wxNotebook* m_nbSessionProperties = nullptr;
    wxString m_strGrpName;
    wxTextCtrl* m_txtGroupNameTMode = nullptr;
    wxTextCtrl* m_txtGroupNameBMode = nullptr;
    wxTextCtrl* m_txtGroupNameFMode = nullptr;
    wxTextCtrl* m_txtGroupNameTableMode = nullptr;

    // Name fields and inputs of the pages.
    wxTextCtrl* m_txtSessionNameTMode = nullptr;
    wxTextCtrl* m_txtSessionNameBMode = nullptr;
    wxTextCtrl* m_txtSessionNameFMode = nullptr;
    wxTextCtrl* m_txtSessionNameTableMode = nullptr;
    std::array<wxTextCtrl*, 3> m_txtFileTMode{};
    std::array<wxTextCtrl*, 2> m_txtFileBMode{};
    std::array<wxTextCtrl*, 3> m_txtFolderFMode{};
    std::array<wxTextCtrl*, 2> m_txtFileTableMode{};

    // Text page.
    wxCheckBox* m_chkRelationalLineMode = nullptr;
    wxCheckBox* m_checkLCS = nullptr;
    wxTextCtrl* m_editLCS = nullptr;
    wxCheckBox* m_chkUseCharacter = nullptr;
    wxCheckBox* m_chkLineModeMerge = nullptr;
    wxCheckBox* m_chkMarkEmptyLines = nullptr;
    wxCheckBox* m_chkShowTabs = nullptr;
    wxTextCtrl* m_txtTabStopValue = nullptr;
    wxCheckBox* m_chkShowLineTerminators = nullptr;
    wxCheckBox* m_chkWordWrap = nullptr;
    wxRadioBox* m_pHighlightingRadio = nullptr;
    wxCheckBox* m_chkShowScaledMap = nullptr;
    wxCheckBox* m_CompareCheck = nullptr;
    wxTextCtrl* m_CompareRangesEdit = nullptr;
    wxCheckBox* m_chkIgnoreBlankLInes = nullptr;
    wxCheckBox* m_chkIgnoreWhiteSpaces = nullptr;
    wxCheckBox* m_chkIgnoreCase = nullptr;
    wxCheckBox* m_chkIgnoreLineTerminators = nullptr;
    wxTextCtrl* m_IgnoreFromBegin = nullptr;
    wxTextCtrl* m_IgnoreTillEnd = nullptr;
    wxCheckBox* m_IgnoreCheck = nullptr;
    wxTextCtrl* m_IgnoreRangesEdit = nullptr;
    CIgnoreRulesListCtrl* m_lstIgnoreRules = nullptr;
    wxButton* m_btnAddRule = nullptr;
    wxButton* m_btnModifyRule = nullptr;
    wxButton* m_btnDeleteRule = nullptr;

    // Binary page.
    wxRadioButton* m_radioFastBinCompare = nullptr;
    wxRadioButton* m_radioSmartBinCompare = nullptr;
    wxCheckBox* m_chkDisplayOffsetasDecimal = nullptr;

    // Folder page.
    wxRadioButton* m_radioBasic = nullptr;
    wxRadioButton* m_radioFull = nullptr;
    wxRadioButton* m_radioSmart = nullptr;
    // Only the smart method compares files as text: its result mode and its text ignore options.
    wxCheckBox* m_chkTextModeInResult = nullptr;
    wxCheckBox* m_chkRecursiveCompare = nullptr;
    wxCheckBox* m_pCmbbxUseCRC = nullptr;
    wxTextCtrl* m_txtIgnoreTypes = nullptr;
    wxCheckBox* m_chkIgnoreTSDiff = nullptr;
    // Hide same, different, common and unique files, then the same for folders.
    std::array<wxCheckBox*, 8> m_chkHide{};
    wxCheckBox* m_chkDisplayRootDirs = nullptr;
    wxButton* m_btnTextIgnoreOptions = nullptr;

    // Table page.
    // The sheets of each side's workbook; disabled for a file of another kind.
    std::array<wxComboBox*, 2> m_cmbSheet{};
    std::array<wxTextCtrl*, 2> m_pDelimiterTxt{};
    std::array<wxCheckBox*, 2> m_pUseRow1AsHeaderCheck{};
    wxTextCtrl* m_pIgnoreColumnsTxt = nullptr;
    wxTextCtrl* m_pIgnoreRowsTxt = nullptr;
    wxTextCtrl* m_pIgnoreCellsContainingTxt = nullptr;
    wxCheckBox* m_pIgnoreCaseTableCheck = nullptr;
    wxCheckBox* m_pHideSameColumnsCheck = nullptr;
    wxCheckBox* m_pHideSameRowsCheck = nullptr;

    wxButton* m_btnOkAndRun = nullptr;
    wxButton* m_btnOk = nullptr;
    wxButton* m_btnCancel = nullptr;
    wxButton* m_btnApply = nullptr;

private:
    void EnableLogicalLineMatchingRow();
    void CreateControls();
    wxPanel* CreateTextPage();
    wxPanel* CreateBinaryPage();
    wxPanel* CreateFolderPage();
    wxPanel* CreateTablePage();
    // The name and group row and the input rows every page starts with.
    wxTextCtrl* AddNameRow(wxWindow* page, wxSizer* column, wxTextCtrl** pGroup);
    // An input of the given pane: its field, browse button and remote-open button, which asks for a file of the
    // given session mode; a lockable one is disabled while remote access is locked.
    wxTextCtrl* AddInputRow(wxWindow* page, wxSizer* rows, const wxString& label, bool bFolder, int pane,
                            int remoteMode, bool lockable);
    // The label, field and browse button of an input's row disabled.
    static void DisableInputRow(wxTextCtrl* field);
    void AddHead(wxWindow* page, wxSizer* column, wxTextCtrl** pName, wxTextCtrl** pGroup, const wxString& title,
                 const wxString& labelFormat, wxTextCtrl** inputs, int count, bool bFolder,
                 const std::array<int, 3>& remoteModes, bool lockable);
    // Asks the main frame for a remote file of the pane and writes its name into the pane's field.
    void OnFTPOpen(int pane, int mode);
    wxTextCtrl* SessionNameField() const;
    wxTextCtrl* InputField(int slot) const;

    // Controls from the record, and the record from the controls.
    void LoadPage();
    void StorePage(vdSessionDetails& d) const;
    // The table show filter the two hide-same boxes stand for.
    int HideSameFilter() const;
    // False, with its message, when a value of the page cannot be stored.
    bool CheckPage();
    // Stores the string into the tree and the record; false when there was nothing to store.
    bool StoreSettings();
    // An open binary session takes the page: names that differ from those the page showed go to its panes'
    // path boxes, the names to the record, a changed offset base asks for a compare again as a new name does.
    // `decimal` is the record's offset base before the page was stored.
    void Apply_BinaryMode(bool decimal);

    void OnOkButtonClicked(wxCommandEvent& event);
    void OnApplyClicked(wxCommandEvent& event);
    void OnOkRunButtonClicked(wxCommandEvent& event);
    void OnCancelClicked(wxCommandEvent& event);
    void OnEdited(wxCommandEvent& event);
    void OnLeftClick(wxMouseEvent& event);
    // Modify and Delete need a selected rule; an edited list is a change Apply can take.
    void OnRulesChanged();
    void OnTextIgnoreOptionsClicked(wxCommandEvent& event);

    wxWindow* m_pParentTree;
    vdSessionDetails* m_pSessionDetails;
    // The binary page's two names as it showed them.
    std::wstring m_binaryNamesShown[2];
    wxString m_strSessionProperties;
    wxString m_strUUID;
    wxTreeItemId m_itemId;
    bool m_bOtherPageEnable;
    bool m_bOpened;
    bool m_bApply = false;
    int m_nSessionModeType;
    int m_nSessionModePage;
    // The text ignore options a folder session's smart compare uses, as its "Text Ignore Options" dialog left
    // them; written to the session only when that dialog was accepted.
    stTMSIgnoreOptions m_stFolderTextIgnore;
    bool m_bFolderTextIgnoreChanged = false;
    // A hide-same box of the table page was clicked: the session's show filter then follows the boxes;
    // otherwise it stays as loaded, with the matching-only filters the page has no box for.
    bool m_bShowModeChanged = false;
    // The table page's sheet of each side: as loaded, until the user picks one from its list.
    std::array<wxString, 2> m_sActiveSheet;
    // Fills the side's sheet list from the session's known sheets or the workbook (SessionPropertiesSheets.cpp).
    void LoadSheetList(int side);
    // The separator the side's table is read with: the open compare's, else the one found in its file; empty when
    // neither gives one.
    wxString FoundSeparator(int side) const;
    // The folder page's controls that only the smart method uses follow the method chosen.
    void EnableSmartMethodControls();
    // The stored inputs OK and Run cannot compare, one per line under a heading; empty when all are there.
    wxString MissingInputsText() const;
    // Where the writer takes each page's inputs and its folder column layouts from.
    std::array<wxString, 3> m_sColData;
};
