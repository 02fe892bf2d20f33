// The find-duplicates window: construction, layout, the search set-up and its settings, the search and closing.
#include "duplicates/ui/FindDuplicatesDlg.h"

#include <algorithm>
#include <tuple>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "commands/CommandIds.h"
#include "config/Config.h"
#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateGroupRows.h"
#include "duplicates/FDRemoteSource.h"
#include "duplicates/FDUtils.h"
#include "duplicates/ui/FDListCtrlEx.h"
#include "duplicates/ui/FDScanThread.h"
#include "duplicates/ui/FindDuplicatesHost.h"
#include "duplicates/ui/TarProcess.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/BuiltInImages.h"
#include "net/NetManager.h"
#include "net/ProgramNetManager.h"
#include "themes/ui/KortaListCtrl.h"
#include "themes/ui/ThemedWindowTree.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/DropTarget.h"

namespace {

constexpr int kWindowId = 10243;
// The check images are drawn at the program's normal scale.
constexpr unsigned kImageScale = 100;
// The image list is created as a square of this side, so both check bitmaps have to be 16 pixels
// wide and high. A wider bitmap can be cut into several images, and index 1 would then no longer
// be the checked image.
constexpr int kCheckImageSize = 16;
constexpr int kCriteriaListWidth = 175;
constexpr int kCriteriaListHeight = 125;
constexpr int kCriterionPanelWidth = 400;
constexpr int kCriterionPanelHeight = 100;
constexpr int kGaugeWidth = 150;
constexpr int kLocationsWidth = 480;
constexpr int kLocationsHeight = 400;
// How often a close looks whether the cancelled search has ended.
constexpr int kCloseWaitStepMs = 5;

// Kept untranslated: the window title and Message() each pass it through _() when they need it.
const char* const kCaption = "Find Duplicates";
// The position in this array is the row in the criteria list, so the order has to match the
// kCriterion constants, which the code uses as row numbers. The texts are translated only when the
// rows are inserted.
const char* const kCriteria[] = {"Name", "Size", "Dates", "Content"};
// The row number doubles as the ignore mode: OnListSelectionIgnoreOptions hands it on to
// FilterArray. Moving an entry here means changing the kIgnore constants with it.
const char* const kIgnoreOptions[] = {"Advanced", "Include Filter", "Exclude Filter", "Exclude Folders"};

// A function and not a constant, so that the text is looked up at the time of the call, when the
// program's language is in force, and not during static initialisation.
wxString StartLabel() { return _("&Start"); }
wxString ContinueLabel() { return _("C&ontinue"); }
const char* const kPauseLabel = "&Pause";

// The parent window owns the new check box; the sizer only places it. The box is returned so that
// the caller can keep a pointer for reading and writing the setting.
wxCheckBox* AddCheck(wxWindow* parent, wxSizer* sizer, int id, const wxString& text, bool checked)
{
    auto* box = new wxCheckBox(parent, id, text);
    box->SetValue(checked);
    sizer->Add(box, 0, wxALL, 5);
    return box;
}

} // namespace

// The steps build on each other: the controls are created first, then the list rows are filled in,
// and only then are the stored settings written into both. The check image list is a member
// because the list controls only borrow it through SetImageList and do not take it over.
vdxFindDuplicatesDlg::vdxFindDuplicatesDlg(wxWindow* parent, FindDuplicatesHost* pHost,
                                           const wxArrayString& initialFolders)
    : m_pHost(pHost), m_checkImageList(kCheckImageSize, kCheckImageSize, true)
{
    // These go in before ReadFDSettingsFromConfig runs, which appends the stored folders behind
    // them and then drops repeats, keeping the first copy of each.
    for (const wxString& folder : initialFolders)
        m_sArrSelectedFolderPaths.Add(folder);
    // Command events from the controls stop at this window and do not travel on to the parent,
    // whose own handlers could react to the same ids.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    Create(parent, kWindowId, _(kCaption), wxDefaultPosition, wxSize(300, -1),
           wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER |
               wxTAB_TRAVERSAL);
    // The order of these two calls fixes the meaning of the image index: 0 is unchecked and 1 is
    // checked. IsChecked and SetChecked use the index as the only store of a row's check state.
    m_checkImageList.Add(korta_util::GetBitmapFromName("UNCHECKED_PNG", kImageScale));
    m_checkImageList.Add(korta_util::GetBitmapFromName("CHECKED_PNG", kImageScale));
    CreateControls();
    // Makes the size that the layout needs the smallest one the user can give the window, and fits
    // the window to it. It has to follow CreateControls, which sets the sizer.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Both lists need their rows before the settings are read, since ReadFDSettingsFromConfig sets
    // check images on rows that must already exist.
    InitSearchCriteriaList();
    InitIgnoreOptionsList();
    ReadFDSettingsFromConfig();
    // Opened from a session, the window knows the remote paths it searched before.
    if (m_pHost)
        vdxFDUtils::LoadFTPAccountsList(m_lstFTPAccountsList);
    // Only picks a free name. The path is handed to the remote source when a search starts.
    SetLocalTempPathFTP();
    m_btnRemoveSearchPath->Enable(!m_sArrSelectedFolderPaths.empty());
    ShowProgressBar(false);
    kortaThemes::ThemedWindowTree::Attach(this);
    // The worker's results come in as events, so the window's lists are changed by this handler
    // and not from the scan thread.
    Bind(vdxEVTFD_SET_DATA_PTR, &vdxFindDuplicatesDlg::OnEvtFDBatch, this);
    Bind(wxEVT_CLOSE_WINDOW, &vdxFindDuplicatesDlg::OnCloseWindow, this);
}

// The search is stopped first, so that no worker is left to report to the window or use the
// temporary folder while they go away. The host is told last, when the window has finished its own
// clean-up.
vdxFindDuplicatesDlg::~vdxFindDuplicatesDlg()
{
    // False, because a window under destruction must not run an event loop: handlers would be
    // called on a half-destroyed object. After a normal close the thread is already gone and this
    // does nothing.
    StopScan(false);
    // Editors still open outlive the window: their end must not reach it.
    for (TarProcess* editor : m_openMemberEditors)
        editor->Detach();
    RemoveLocalTempFolder();
    if (m_pHost)
        m_pHost->OnFindDuplicatesClosed(this);
}

// ---- layout

void vdxFindDuplicatesDlg::CreateControls()
{
    // Creates every control first and binds the handlers afterwards, because the Bind calls go
    // through member pointers that the two page functions and CreateBottomRow set.
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // Stored before the pages are made: both page functions use this member as the parent of their
    // panel.
    m_tbFDTabCtrl = new wxNotebook(this, 10244);
    m_tbFDTabCtrl->AddPage(CreateSearchPage(), _("Search Criteria"), false);
    m_tbFDTabCtrl->AddPage(CreateResultsPage(), _("Results Report"), false);
    top->Add(m_tbFDTabCtrl, 1, wxEXPAND | wxALL, 1);
    auto* bottomArea = new wxBoxSizer(wxVERTICAL);
    top->Add(bottomArea, 0, wxEXPAND | wxALL, 0);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottomArea->Add(bottom, 0, wxEXPAND | wxALL, 8);
    CreateBottomRow(bottom);

    // Enter is caught at key level as well as through the text control's own Enter event.
    // OnKeyDownSearchFolder does not pass the key on, so one key press does not add the folder
    // twice.
    m_edFolderPath->Bind(wxEVT_KEY_DOWN, &vdxFindDuplicatesDlg::OnKeyDownSearchFolder, this);
    m_edFolderPath->Bind(wxEVT_TEXT_ENTER, &vdxFindDuplicatesDlg::OnBtnAddClick, this);
    m_btnBrowse->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnBrowseClick, this);
    m_btnBrowseFTP->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnBrowseFTPPathClick, this);
    // Runs whenever wxWidgets refreshes the state of the button. It acts only when remote access
    // is locked in the configuration, so a lock set while the window is open takes effect without
    // reopening it.
    m_btnBrowseFTP->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) {
        if (vdConfig::Instance()->LockFTP())
            event.Enable(false);
    });
    m_btnAddSearchPath->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnAddClick, this);
    m_btnRemoveSearchPath->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnRemoveClick, this);
    m_edFolderPath->Bind(wxEVT_TEXT, &vdxFindDuplicatesDlg::OnTextUpdatedSearchFolder, this);
    // The text control takes ownership of the drop target and deletes it.
    m_edFolderPath->SetDropTarget(new vdxDropTarget(-1, korta_util::FOLDER_FD));
    m_lstSearchPaths->Bind(wxEVT_MOTION, &vdxFindDuplicatesDlg::OnSearchFolderListMouse, this);
    // The list shows shortened paths that depend on its width, so they are worked out again at
    // each new size. The full paths stay in m_sArrSelectedFolderPaths.
    m_lstSearchPaths->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        SetShortSearchFolderPaths();
    });
    m_edMinFileSize->Bind(wxEVT_TEXT, &vdxFindDuplicatesDlg::OnTxtUpdatedMinFileSize, this);
    m_edMaxFileSize->Bind(wxEVT_TEXT, &vdxFindDuplicatesDlg::OnTxtUpdatedMaxFileSize, this);
    m_comboMinSize->Bind(wxEVT_CHOICE, &vdxFindDuplicatesDlg::OnComboSelectionMinFileSize, this);
    m_comboMaxSize->Bind(wxEVT_CHOICE, &vdxFindDuplicatesDlg::OnComboSelectionMaxFileSize, this);
    for (wxTextCtrl* field : {m_edMinFileSize, m_edMaxFileSize})
        field->Bind(wxEVT_KILL_FOCUS, [field](wxFocusEvent& e) {
            e.Skip();
            field->SetInsertionPointEnd();
        });
    // The Delete key does the same as the Remove button. The handler ignores its event argument,
    // so an empty one will do. Skip leaves the arrow keys and the rest to the list box.
    m_lstSearchPaths->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_DELETE) {
            wxCommandEvent none;
            OnBtnRemoveClick(none);
        }
        e.Skip();
    });
    m_lstCriteriaCtrl->Bind(wxEVT_LIST_ITEM_SELECTED, &vdxFindDuplicatesDlg::OnListSelectionSearchCriteria, this);
    // The second click of a quick pair comes as a double click: it toggles the check again all the same.
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
        ListRowsWindow(m_lstCriteriaCtrl)->Bind(type, &vdxFindDuplicatesDlg::OnLMouseCriteriaList, this);
    m_lstIgnoreCtrl->Bind(wxEVT_LIST_ITEM_SELECTED, &vdxFindDuplicatesDlg::OnListSelectionIgnoreOptions, this);
    m_btnAdd->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnIgnoreAddClick, this);
    m_edIgnoreIncludeFiles->Bind(wxEVT_TEXT_ENTER, &vdxFindDuplicatesDlg::OnBtnIgnoreAddClick, this);
    m_btnDelete->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnIgnoreRemoveClick, this);
    // Delete follows the selection: it can be pressed while at least one filter is selected and is
    // disabled when the last one is deselected.
    m_listIgnoreIncludeFiles->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        wxArrayInt sel;
        m_btnDelete->Enable(m_listIgnoreIncludeFiles->GetSelections(sel) > 0);
    });
    m_lstResult->Bind(wxEVT_LIST_ITEM_SELECTED, &vdxFindDuplicatesDlg::OnListSelectionDuplicatesFound, this);
    m_btnClearAll->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnClearAllClick, this);
    m_btnRefresh->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnRefreshClick, this);
    m_btnCheckAll->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnCheckAllClick, this);
    m_btnUnCheckAll->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnUncheckAllClick, this);
    m_btnDeleteChecked->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnDeleteCheckedClick, this);
    m_btnStart->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnStartClick, this);
    m_btnCancelSearch->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnCancelSearchClick, this);
    m_btnFDClose->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnCloseClick, this);
    m_btnHelp->Bind(wxEVT_BUTTON, &vdxFindDuplicatesDlg::OnBtnHelpClick, this);
    // Clicks and mouse movement in the locations list are taken from its rows window, which also
    // makes the event positions relative to the rows.
    wxWindow* rows = ListRowsWindow(m_lstDuplicatesLocations);
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
        rows->Bind(type, &vdxFindDuplicatesDlg::OnLMouseDuplicatesLocations, this);
    rows->Bind(wxEVT_MOTION, &vdxFindDuplicatesDlg::OnDuplicateLocationListMouse, this);
    m_lstDuplicatesLocations->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &vdxFindDuplicatesDlg::OnRMouseDuplicatesLocations,
                                   this);
    m_lstDuplicatesLocations->Bind(wxEVT_LIST_COL_CLICK, &vdxFindDuplicatesDlg::OnDupListColLeftClick, this);
    m_lstDuplicatesLocations->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &vdxFindDuplicatesDlg::OnDupListBeginLabelEdit, this);
    m_lstDuplicatesLocations->Bind(wxEVT_LIST_END_LABEL_EDIT, &vdxFindDuplicatesDlg::OnDupListEndLabelEdit, this);
    m_lstDuplicatesLocations->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        // Put off until the current event is done, so that the columns are fitted to the size the
        // list has after its own handling and not to the old one.
        CallAfter([this] { FitLocationColumns(); });
    });
    // The context menu's commands are bound on the window itself and told apart by id, so a new
    // menu entry needs its own line here to have any effect.
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnCompareSelected, this, ID_MENU_COMPARE_SELECTED);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnOpen, this, ID_MENU_OPEN);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnRename, this, ID_MENU_RENAME);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnOpenContainingFolder, this, ID_MENU_OPEN_CONTAINING_FOLDER);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnCheck, this, ID_MENU_CHECK);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnUncheck, this, ID_MENU_UNCHECK);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnDelete, this, ID_MENU_DELETE);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnAddToExcludeList, this, ID_MENU_EXCLUDE_NAME);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnExcludeExtension, this, ID_MENU_EXCLUDE_EXTENSION);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnExcludeFolder, this, ID_MENU_EXCLUDE_FOLDER);
    Bind(wxEVT_MENU, &vdxFindDuplicatesDlg::OnAddContainingFolderToSearch, this, ID_MENU_ADD_CONTAINING_FOLDER);
}

// The options for the criteria are separate panels stacked in one sizer, and those for the ignore
// settings likewise. Showing one and hiding the others, followed by a Layout, makes them look like
// one area with changing content.
wxPanel* vdxFindDuplicatesDlg::CreateSearchPage()
{
    auto* page = new wxPanel(m_tbFDTabCtrl, 10245, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    sizer->Add(new wxStaticText(page, 10246, _("Folders to Search")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(folderRow, 0, wxEXPAND | wxALL, 1);
    // Without wxTE_PROCESS_ENTER the control would send no Enter event, and Enter would go to the
    // window's default button, which is Start.
    m_edFolderPath = new wxTextCtrl(page, ID_FOLDER_PATH, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxTE_PROCESS_ENTER);
    folderRow->Add(m_edFolderPath, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    m_btnBrowse = new wxButton(page, ID_BROWSE, "...", wxDefaultPosition, wxSize(52, -1));
    folderRow->Add(m_btnBrowse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_btnBrowseFTP = new wxBitmapButton(
        page, ID_BROWSE_REMOTE, vdBmpProvider::GetScaledBmp(KORTA_FTP_OPEN, korta_util::GetScale(), imagesNormal));
    folderRow->Add(m_btnBrowseFTP, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(listRow, 1, wxEXPAND | wxALL, 1);
    m_lstSearchPaths = new wxListBox(page, 10250, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                     wxLB_EXTENDED | wxBORDER_SIMPLE);
    listRow->Add(m_lstSearchPaths, 1, wxEXPAND | wxALL, 1);
    auto* listButtons = new wxBoxSizer(wxVERTICAL);
    listRow->Add(listButtons, 0, wxRIGHT | wxTOP | wxBOTTOM, 2);
    m_btnAddSearchPath = new wxButton(page, ID_ADD_SEARCH_PATH, _("&Add"));
    listButtons->Add(m_btnAddSearchPath, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_btnRemoveSearchPath = new wxButton(page, ID_REMOVE_SEARCH_PATH, _("&Remove"));
    listButtons->Add(m_btnRemoveSearchPath, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxStaticBoxSizer* box = kortaThemes::NewThemedBoxSizer(wxVERTICAL, page, _("Criteria Settings"));
    sizer->Add(box, 0, wxEXPAND | wxALL, 2);
    // Controls inside the group are children of the static box and not of the page, which is how
    // wxWidgets wants the contents of a wxStaticBoxSizer to be parented.
    wxWindow* boxWindow = box->GetStaticBox();
    box->Add(new wxStaticText(boxWindow, 10254, _("Check items to evaluate when searching for duplicates.")), 0,
             wxALL, 5);
    auto* criteriaRow = new wxBoxSizer(wxHORIZONTAL);
    box->Add(criteriaRow, 0, wxEXPAND | wxALL, 1);
    m_lstCriteriaCtrl = new kortaThemes::kortaListCtrl(boxWindow, ID_CRITERIA_LIST, wxDefaultPosition,
                                       wxSize(kCriteriaListWidth, kCriteriaListHeight),
                                       wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    criteriaRow->Add(m_lstCriteriaCtrl, 0, wxEXPAND | wxALL, 5);
    m_FDPanelCriteria = new wxPanel(boxWindow, 10256, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    auto* criteriaPanels = new wxBoxSizer(wxVERTICAL);
    m_FDPanelCriteria->SetSizer(criteriaPanels);
    criteriaRow->Add(m_FDPanelCriteria, 1, wxEXPAND | wxALL, 5);
    // All the criterion panels get the same size, so the area does not jump when another one is
    // shown.
    auto makePanel = [&](int id) {
        auto* p = new wxPanel(m_FDPanelCriteria, id, wxDefaultPosition,
                              wxSize(kCriterionPanelWidth, kCriterionPanelHeight), wxTAB_TRAVERSAL);
        p->SetSizer(new wxBoxSizer(wxVERTICAL));
        criteriaPanels->Add(p, 0, wxEXPAND | wxALL, 0);
        return p;
    };
    m_FDPanelNameCriteria = makePanel(10257);
    m_btnIgnoreCase = AddCheck(m_FDPanelNameCriteria, m_FDPanelNameCriteria->GetSizer(), 10258, _("I&gnore Case"), false);
    m_btnIgnoreExtensions = AddCheck(m_FDPanelNameCriteria, m_FDPanelNameCriteria->GetSizer(), 10259,
                                     _("Ignore File &Extensions"), false);
    m_FDPanelSizeCriteria = makePanel(10260);
    auto* grid = new wxFlexGridSizer(2, 3, 0, 0);
    m_FDPanelSizeCriteria->GetSizer()->Add(grid, 0, wxALL, 0);
    const wxString units[] = {_("KB"), _("MB")};
    // Builds one row of the grid and hands the three controls back through the reference
    // arguments. It uses three consecutive ids: the call with 10261 takes 10261, 10262 and 10263,
    // the next one 10264 to 10266. Another row has to leave the same gap.
    auto sizeRow = [&](int checkId, const wxString& text, wxCheckBox*& check, wxTextCtrl*& field, wxChoice*& unit) {
        check = new wxCheckBox(m_FDPanelSizeCriteria, checkId, text);
        grid->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        field = new wxTextCtrl(m_FDPanelSizeCriteria, checkId + 1, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_RIGHT);
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
        unit = new wxChoice(m_FDPanelSizeCriteria, checkId + 2, wxDefaultPosition, wxDefaultSize, 2, units);
        // KB is selected from the start, so there is a valid unit even when the stored settings
        // hold a text that matches neither choice.
        unit->SetSelection(0);
        grid->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    };
    sizeRow(10261, _("Min &File Size"), m_chkMinFileSize, m_edMinFileSize, m_comboMinSize);
    sizeRow(10264, _("Ma&x File Size"), m_chkMaxFileSize, m_edMaxFileSize, m_comboMaxSize);
    m_FDPanelDateCriteria = makePanel(10267);
    m_btnDateCreated = AddCheck(m_FDPanelDateCriteria, m_FDPanelDateCriteria->GetSizer(), 10268, _("Da&te Created"), true);
    m_btnDateModified = AddCheck(m_FDPanelDateCriteria, m_FDPanelDateCriteria->GetSizer(), 10269, _("Date &Modified"), true);
    // Only the name panel stays visible, in step with the Name row that InitSearchCriteriaList
    // selects.
    m_FDPanelSizeCriteria->Hide();
    m_FDPanelDateCriteria->Hide();

    box->Add(new wxStaticText(boxWindow, 10270, _("Ignore Options")), 0, wxALL, 2);
    auto* ignoreRow = new wxBoxSizer(wxHORIZONTAL);
    box->Add(ignoreRow, 1, wxEXPAND | wxALL, 1);
    m_lstIgnoreCtrl = new kortaThemes::kortaListCtrl(boxWindow, ID_IGNORE_LIST, wxDefaultPosition, wxSize(kCriteriaListWidth, -1),
                                     wxLC_LIST | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    ignoreRow->Add(m_lstIgnoreCtrl, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_FDPanelIgnoreOptions = new wxPanel(boxWindow, 10272, wxDefaultPosition, wxDefaultSize,
                                         wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    auto* ignorePanels = new wxBoxSizer(wxVERTICAL);
    m_FDPanelIgnoreOptions->SetSizer(ignorePanels);
    ignoreRow->Add(m_FDPanelIgnoreOptions, 1, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_FDPanelIgnoreAdvanced = new wxPanel(m_FDPanelIgnoreOptions, 10273, wxDefaultPosition,
                                          wxSize(kCriterionPanelWidth, -1), wxTAB_TRAVERSAL);
    auto* advanced = new wxBoxSizer(wxVERTICAL);
    m_FDPanelIgnoreAdvanced->SetSizer(advanced);
    ignorePanels->Add(m_FDPanelIgnoreAdvanced, 0, wxALL, 2);
    m_chkIgnoreZeroByteFiles = AddCheck(m_FDPanelIgnoreAdvanced, advanced, 10274, _("Ignore &Zero Byte Files"), true);
    m_chkIgnoreSystemFiles = AddCheck(m_FDPanelIgnoreAdvanced, advanced, 10275, _("Ignore S&ystem Files"), true);
    m_chkIgnoreHiddenFiles = AddCheck(m_FDPanelIgnoreAdvanced, advanced, 10276, _("&Ignore Hidden Files"), true);
    m_chkIgnoreRecyclebinFiles = AddCheck(m_FDPanelIgnoreAdvanced, advanced, 10278, _("Ignore Fi&les in Trash"), true);
    m_chkIgnoreSubFolders = AddCheck(m_FDPanelIgnoreAdvanced, advanced, 10279, _("Ignore S&ubfolders"), false);
    // One panel serves the include filters, the exclude filters and the excluded folders.
    // ShowFilterOptionsPanel swaps the list's content when another row is chosen.
    m_FDPanelIgnoreFilters = new wxPanel(m_FDPanelIgnoreOptions, 10280, wxDefaultPosition,
                                         wxSize(kCriterionPanelWidth, 170), wxTAB_TRAVERSAL);
    auto* filters = new wxBoxSizer(wxVERTICAL);
    m_FDPanelIgnoreFilters->SetSizer(filters);
    ignorePanels->Add(m_FDPanelIgnoreFilters, 0, wxEXPAND | wxALL, 2);
    auto* entryRow = new wxBoxSizer(wxHORIZONTAL);
    filters->Add(entryRow, 0, wxALL, 5);
    m_edIgnoreIncludeFiles = new wxTextCtrl(m_FDPanelIgnoreFilters, ID_IGNORE_FILTER, wxString(), wxDefaultPosition,
                                            wxSize(250, -1), wxTE_PROCESS_ENTER);
    entryRow->Add(m_edIgnoreIncludeFiles, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    m_btnAdd = new wxButton(m_FDPanelIgnoreFilters, ID_IGNORE_ADD, _("A&dd"), wxDefaultPosition, wxDefaultSize,
                            wxBU_EXACTFIT);
    entryRow->Add(m_btnAdd, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* filterListRow = new wxBoxSizer(wxHORIZONTAL);
    filters->Add(filterListRow, 0, wxALL, 5);
    m_listIgnoreIncludeFiles = new wxListBox(m_FDPanelIgnoreFilters, 10283, wxDefaultPosition, wxSize(250, 80), 0,
                                             nullptr, wxLB_EXTENDED | wxLB_HSCROLL | wxBORDER_SIMPLE);
    filterListRow->Add(m_listIgnoreIncludeFiles, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    m_btnDelete = new wxButton(m_FDPanelIgnoreFilters, ID_IGNORE_DELETE, _("De&lete"), wxDefaultPosition,
                               wxDefaultSize, wxBU_EXACTFIT);
    m_btnDelete->Disable();
    filterListRow->Add(m_btnDelete, 0, wxALL, 5);
    // Hidden at first because InitIgnoreOptionsList selects the Advanced row, which has its own
    // panel.
    m_FDPanelIgnoreFilters->Hide();
    return page;
}

// The duplicate groups are on the left and the locations of the selected group on the right. The
// two columns share the spare width 1 to 2, so of 90 extra pixels the groups get 30 and the
// locations 60.
wxPanel* vdxFindDuplicatesDlg::CreateResultsPage()
{
    auto* page = new wxPanel(m_tbFDTabCtrl, 10285, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    page->SetSizer(sizer);
    auto* groups = new wxBoxSizer(wxVERTICAL);
    sizer->Add(groups, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    groups->Add(new wxStaticText(page, 10286, _("Duplicates Found:")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_lstResult = new kortaThemes::kortaListCtrl(page, ID_RESULT_LIST, wxDefaultPosition, wxSize(100, 100),
                                 wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_lstResult->InsertColumn(0, _("Path"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    groups->Add(m_lstResult, 1, wxEXPAND | wxALL, 5);
    m_txtSummary = new wxStaticText(page, wxID_ANY, wxString());
    // The summary's rows follow the column's width, so its text never widens the column.
    m_txtSummary->SetMinSize(wxSize(0, -1));
    groups->Add(m_txtSummary, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    page->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // The columns take their new widths in the page's own handling of the event.
        CallAfter([this] { ShowSummary(); });
    });
    m_btnClearAll = new wxButton(page, ID_CLEAR_ALL, _("C&lear All"));
    m_btnClearAll->Disable();
    groups->Add(m_btnClearAll, 0, wxALL, 2);

    auto* locations = new wxBoxSizer(wxVERTICAL);
    sizer->Add(locations, 2, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 5);
    locations->Add(new wxStaticText(page, 10289, _("Duplicate Locations:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_lstDuplicatesLocations = new vdxFDListCtrlEx(page, ID_LOCATIONS, wxDefaultPosition,
                                                   wxSize(kLocationsWidth, kLocationsHeight),
                                                   wxLC_REPORT | wxLC_EDIT_LABELS | wxLC_HRULES | wxLC_VRULES |
                                                       wxBORDER_SIMPLE);
    // Uses the same image list as the criteria list, so index 1 means checked here too.
    m_lstDuplicatesLocations->SetImageList(&m_checkImageList, wxIMAGE_LIST_SMALL);
    m_lstDuplicatesLocations->CreateColumns();
    // Gives the list a pointer back to this window, so it must not outlive it. As a child of the
    // page, it is destroyed together with the window.
    m_lstDuplicatesLocations->SetFindDuplicate(this);
    locations->Add(m_lstDuplicatesLocations, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    locations->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    // The buttons start disabled, since there are no results to act on yet.
    auto button = [&](int id, const wxString& text, int flags) {
        auto* b = new wxButton(page, id, text);
        b->Disable();
        buttons->Add(b, 0, wxALIGN_CENTER_VERTICAL | flags, 5);
        return b;
    };
    m_btnRefresh = button(ID_REFRESH, _("R&efresh"), wxRIGHT | wxTOP | wxBOTTOM);
    m_btnCheckAll = button(ID_CHECK_ALL, _("&Check All"), wxALL);
    m_btnUnCheckAll = button(ID_UNCHECK_ALL, _("&Uncheck All"), wxALL);
    // The spacer has proportion 1 and takes all the spare width, which pushes Delete Checked to
    // the right edge, away from the other buttons.
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_btnDeleteChecked = button(ID_DELETE_CHECKED, _("&Delete Checked"), wxLEFT | wxTOP | wxBOTTOM);
    return page;
}

// These controls sit below the notebook and belong to the window, so the search can be paused,
// cancelled or followed from both pages.
void vdxFindDuplicatesDlg::CreateBottomRow(wxSizer* bottom)
{
    m_btnStart = new wxButton(this, ID_START, StartLabel());
    // Enter starts the search unless the control with the focus uses the key itself, as the folder
    // and filter fields do.
    SetDefaultItem(m_btnStart);
    bottom->Add(m_btnStart, 0, wxALIGN_BOTTOM | wxALL, 5);
    m_btnCancelSearch = new wxButton(this, ID_CANCEL_SEARCH, _("Ca&ncel Search"));
    m_btnCancelSearch->Disable();
    bottom->Add(m_btnCancelSearch, 0, wxALIGN_BOTTOM | wxALL, 5);
    bottom->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_txtProgressBar = new wxStaticText(this, 10296, _("Progress:"));
    bottom->Add(m_txtProgressBar, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bottom->Add(2, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_FDProgressbar = new wxGauge(this, 10297, 100, wxDefaultPosition, wxSize(kGaugeWidth, -1), wxGA_HORIZONTAL);
    m_FDProgressbar->SetValue(1);
    bottom->Add(m_FDProgressbar, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // This stretching spacer keeps Close and Help at the right edge, whether the progress controls
    // are shown or hidden.
    bottom->Add(20, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_btnFDClose = new wxButton(this, ID_CLOSE, _("&Close"));
    bottom->Add(m_btnFDClose, 0, wxALIGN_BOTTOM | wxALL, 5);
    m_btnHelp = new wxButton(this, ID_HELP, _("&Help"));
    bottom->Add(m_btnHelp, 0, wxALIGN_BOTTOM | wxALL, 5);
}

// ---- criteria and ignore options

void vdxFindDuplicatesDlg::InitSearchCriteriaList()
{
    m_lstCriteriaCtrl->SetImageList(&m_checkImageList, wxIMAGE_LIST_SMALL);
    m_lstCriteriaCtrl->InsertColumn(0, wxString(), wxLIST_FORMAT_LEFT, kCriteriaListWidth);
    // Only the Name row starts out checked. The images set here are a first state that
    // ReadFDSettingsFromConfig replaces with the stored one.
    for (long row = 0; row < 4; ++row)
        m_lstCriteriaCtrl->InsertItem(row, wxGetTranslation(kCriteria[row]), row == kCriterionName ? 1 : 0);
    m_lstCriteriaCtrl->SetItemState(kCriterionName, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// These rows carry no check image. A row only chooses which options panel is shown, and the
// Advanced row is selected to match the panel left visible by CreateSearchPage.
void vdxFindDuplicatesDlg::InitIgnoreOptionsList()
{
    for (long row = 0; row < 4; ++row)
        m_lstIgnoreCtrl->InsertItem(row, wxGetTranslation(kIgnoreOptions[row]));
    m_lstIgnoreCtrl->SetItemState(kIgnoreAdvanced, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Reads the state back from the row's image, where 1 is checked. Only the image is asked for,
// through the mask. A row that does not exist counts as unchecked.
bool vdxFindDuplicatesDlg::IsChecked(wxListCtrl* list, long row) const
{
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    return list->GetItem(item) && item.GetImage() == 1;
}

// Changes only the image. Panels and buttons that depend on the check have to be updated by the
// caller, for example through ShowCriterionPanel.
void vdxFindDuplicatesDlg::SetChecked(wxListCtrl* list, long row, bool checked)
{
    list->SetItemImage(row, checked ? 1 : 0);
}

// Shows the options of one criterion. The Content row has no options, so all three panels are
// hidden for it, and they are hidden for row -1, meaning no selection, as well.
void vdxFindDuplicatesDlg::ShowCriterionPanel(long row)
{
    m_FDPanelNameCriteria->Show(row == kCriterionName);
    m_FDPanelSizeCriteria->Show(row == kCriterionSize);
    m_FDPanelDateCriteria->Show(row == kCriterionDate);
    const bool checked = row >= 0 && IsChecked(m_lstCriteriaCtrl, row);
    // The options can be used only while their criterion is checked. They stay visible when it is
    // not, so the user can still see what is set.
    for (wxPanel* panel : {m_FDPanelNameCriteria, m_FDPanelSizeCriteria, m_FDPanelDateCriteria})
        panel->Enable(checked);
    // Showing and hiding does not move anything by itself: without a new layout the shown panel
    // would keep its old place in the stack.
    m_FDPanelCriteria->Layout();
}

void vdxFindDuplicatesDlg::OnListSelectionSearchCriteria(wxListEvent& event)
{
    ShowCriterionPanel(event.GetIndex());
    // Start waits for a criterion: a selected unchecked row with no other checked leaves nothing to search by.
    bool anyChecked = false;
    for (long row = kCriterionName; row <= kCriterionContent; ++row)
        anyChecked = anyChecked || IsChecked(m_lstCriteriaCtrl, row);
    // While a search runs this same button is Pause or Continue, so it has to stay usable whatever
    // is checked.
    m_btnStart->Enable(anyChecked || m_bIsSearchRunning);
}

// A click on the check image toggles it and a click elsewhere in the row does not. The row is then
// selected, so the options shown belong to the row just clicked.
void vdxFindDuplicatesDlg::OnLMouseCriteriaList(wxMouseEvent& event)
{
    // Skipped first, so the list still does its own selecting and focusing on every way out of
    // this handler.
    event.Skip();
    const long row = CheckImageRowAt(m_lstCriteriaCtrl, event.GetPosition());
    if (row < 0)
        return;
    // The checks are frozen during a search. The click still selects the row and shows its
    // options.
    if (!m_bIsSearchRunning)
        SetChecked(m_lstCriteriaCtrl, row, !IsChecked(m_lstCriteriaCtrl, row));
    m_lstCriteriaCtrl->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Called directly and not left to the selection event: a row that was already selected need
    // not raise one, and its panel must still follow the new check state.
    ShowCriterionPanel(row);
}

// Gives the array behind an ignore mode, so adding, removing and showing can share one code path.
// The pointer refers to a member of this window. Advanced has no list and yields null, which
// callers have to test for.
wxArrayString* vdxFindDuplicatesDlg::FilterArray(int mode)
{
    switch (mode) {
    case kIgnoreInclude: return &m_sArrIncludeFilters;
    case kIgnoreExclude: return &m_sArrExcludeFilters;
    case kIgnoreFolders: return &m_sArrExcludeFolders;
    default: return nullptr;
    }
}

// Remembers the mode, which Add and Delete read later, and refills the list box in the order of
// the array. The row index in the box is therefore the index in the array, and
// OnBtnIgnoreRemoveClick depends on that.
void vdxFindDuplicatesDlg::ShowFilterOptionsPanel(int mode)
{
    m_nIgnoreOptionMode = mode;
    m_listIgnoreIncludeFiles->Clear();
    if (const wxArrayString* items = FilterArray(mode))
        for (const wxString& s : *items)
            m_listIgnoreIncludeFiles->Append(s);
    // Selecting by code raises no list box event, so Delete has to be enabled here and not in the
    // handler bound for selections.
    if (m_listIgnoreIncludeFiles->GetCount() > 0) {
        m_listIgnoreIncludeFiles->SetSelection(0);
        m_btnDelete->Enable();
    }
}

void vdxFindDuplicatesDlg::OnListSelectionIgnoreOptions(wxListEvent& event)
{
    const long row = event.GetIndex();
    m_FDPanelIgnoreAdvanced->Show(row == kIgnoreAdvanced);
    m_FDPanelIgnoreFilters->Show(row != kIgnoreAdvanced);
    // For the Advanced row the last filter mode is left as it is. That has no effect, because the
    // panel with the Add and Delete buttons is hidden then.
    if (row != kIgnoreAdvanced)
        ShowFilterOptionsPanel(static_cast<int>(row));
    m_FDPanelIgnoreOptions->Layout();
}

// The entry is first turned into a check code, where 0 is accepted, -1 is no valid item and a
// positive value reports special characters. It is then compared with the entries already there,
// and the text field is cleared only after a successful add, so a refused text can be corrected.
void vdxFindDuplicatesDlg::OnBtnIgnoreAddClick(wxCommandEvent&)
{
    const wxString text = m_edIgnoreIncludeFiles->GetValue();
    wxArrayString* list = FilterArray(m_nIgnoreOptionMode);
    if (!list)
        return;
    int check;
    if (m_nIgnoreOptionMode == kIgnoreFolders) {
        // An excluded folder may be given as an archive, as a full path or as a bare folder name.
        // The tests run in that order, and the name test decides only when the first two do not
        // accept the text.
        const unsigned long kind = korta_util::IsArchiveOrFolderOrFile(text, 0);
        check = kind == korta_util::VD_ARCHIVE_TAR || kind == korta_util::VD_ARCHIVE_ZIP ? 0
                : vdxFDUtils::IsValidFolderPath(text) == 0                              ? 0
                                                                                         : vdxFDUtils::IsValidFolderName(text);
    } else {
        // Include and exclude filters are both judged as file names.
        check = vdxFDUtils::IsValidFileName(text);
    }
    if (check == -1) {
        Message(_("Please enter a valid item to be added."));
        return;
    }
    if (check > 0) {
        Message(_("Special characters are not allowed"));
        return;
    }
    // The comparison is case-sensitive: with "build" in the list, "Build" can still be added.
    if (m_nIgnoreOptionMode == kIgnoreFolders && list->Index(text, true) != wxNOT_FOUND) {
        Message(_("Duplicate item. Please add another item."));
        return;
    }
    // A file filter is looked up in both lists, whichever one is being edited, so the same text
    // cannot be included and excluded at once.
    if (m_nIgnoreOptionMode != kIgnoreFolders) {
        if (m_sArrExcludeFilters.Index(text, true) != wxNOT_FOUND) {
            Message(_("Exclude file list has the same item. Please add another item."));
            return;
        }
        if (m_sArrIncludeFilters.Index(text, true) != wxNOT_FOUND) {
            Message(_("Include file list has the same item. Please add another item."));
            return;
        }
    }
    // New entries go to the top. ShowFilterOptionsPanel selects row 0, so the entry just added
    // ends up selected.
    list->Insert(text, 0);
    ShowFilterOptionsPanel(m_nIgnoreOptionMode);
    m_edIgnoreIncludeFiles->Clear();
}

void vdxFindDuplicatesDlg::OnBtnIgnoreRemoveClick(wxCommandEvent&)
{
    wxArrayString* list = FilterArray(m_nIgnoreOptionMode);
    wxArrayInt selected;
    if (!list || m_listIgnoreIncludeFiles->GetSelections(selected) == 0)
        return;
    // Removes from the back, so the remaining indexes stay right: with rows 1 and 3 selected, row
    // 3 goes first and row 1 is still row 1. The size test skips an index that the array does not
    // have.
    for (size_t i = selected.size(); i-- > 0;)
        if (static_cast<size_t>(selected[i]) < list->size())
            list->RemoveAt(static_cast<size_t>(selected[i]));
    ShowFilterOptionsPanel(m_nIgnoreOptionMode);
    // ShowFilterOptionsPanel only ever enables Delete, so an emptied list has to disable it here.
    if (list->empty())
        m_btnDelete->Disable();
}

// ---- search folders

void vdxFindDuplicatesDlg::FillSearchPaths()
{
    // Called after each change of the folder array. The rows shown must keep the order of the
    // array, since OnBtnRemoveClick uses the selected row numbers as indexes into it.
    m_lstSearchPaths->DeselectAll();
    SetShortSearchFolderPaths();
    m_btnRemoveSearchPath->Enable(!m_sArrSelectedFolderPaths.empty());
}

void vdxFindDuplicatesDlg::SetLocalTempPathFTP()
{
    const wxString base = wxFileName::GetTempDir() + "/";
    // Takes the first number whose folder does not exist: with FDFTP0 and FDFTP1 present, the path
    // becomes FDFTP2. A folder left by another window or an earlier run is therefore not shared.
    // The loop ends only when a free name is found.
    for (int n = 0;; ++n) {
        const wxString candidate = base + wxString::Format("FDFTP%d", n);
        if (!wxDirExists(candidate)) {
            // The trailing slash is part of the stored path.
            m_sTempFolderPath = candidate + "/";
            return;
        }
    }
}

// Deletes the folder with everything in it, and so has to run when no search is using it. An empty
// path or a missing folder is not an error. The path itself is kept, and the next search uses it
// again.
void vdxFindDuplicatesDlg::RemoveLocalTempFolder()
{
    if (!m_sTempFolderPath.empty() && wxDirExists(m_sTempFolderPath))
        wxFileName::Rmdir(m_sTempFolderPath, wxPATH_RMDIR_RECURSIVE);
}

// Brings the typed text into its stored form, checks it and puts it at the top of the list. The
// duplicate test comes after the clean-up, so "/data/" is recognised when "/data" is already
// listed.
void vdxFindDuplicatesDlg::OnBtnAddClick(wxCommandEvent&)
{
    wxString text = m_edFolderPath->GetValue();
    const bool remote = korta_util::IsFTPFile(text.wc_str(), nullptr);
    // A password typed into an address would be kept with the search folders: the account holds it.
    if (remote)
        text = korta_util::RemovePasswordFromRemotePath(text);
    // A tar or zip archive can be searched like a folder, so it passes without having to be a
    // directory.
    const unsigned long kind = korta_util::IsArchiveOrFolderOrFile(text, 0);
    const bool archive = kind == korta_util::VD_ARCHIVE_TAR || kind == korta_util::VD_ARCHIVE_ZIP;
    bool valid = archive || vdxFDUtils::IsValidFolderPath(text) == 0;
    if (remote) {
        if (text.EndsWith("/"))
            text.RemoveLast();
    } else {
        korta_util::RemoveExtraSlases(text);
        // The root folder must keep its slash, because removing it would leave an empty path.
        // "/home/me/" becomes "/home/me".
        if (text != "/" && text.EndsWith("/"))
            text.RemoveLast();
        // A local folder has to exist at the time it is added.
        valid = valid && (archive || wxDirExists(text));
    }
    // Only local paths are turned down here. Whether a remote folder can be reached is not tested
    // at this point.
    if (!valid && !remote) {
        Message(_("Please enter a valid folder path to be added"));
        return;
    }
    if (m_sArrSelectedFolderPaths.Index(text, true) != wxNOT_FOUND) {
        Message(_("Duplicate folder path. Please add another path"));
        return;
    }
    m_sArrSelectedFolderPaths.Insert(text, 0);
    // Passes on the address and account id that OnBtnBrowseFTPPathClick remembered, so the list of
    // accounts can later tell which account a remote folder belongs to.
    vdxFDUtils::AddFTPAccontToList(m_lstFTPAccountsList, m_AccountList.sFTPPath, m_AccountList.sFTPAccountId);
    FillSearchPaths();
    m_lstSearchPaths->DeselectAll();
    m_lstSearchPaths->SetSelection(0);
    m_edFolderPath->Clear();
}

// Removes all selected folders together with their account entries, then selects a neighbour so
// that the key or button can be used again at once.
void vdxFindDuplicatesDlg::OnBtnRemoveClick(wxCommandEvent&)
{
    wxArrayInt selected;
    if (m_sArrSelectedFolderPaths.empty() || m_lstSearchPaths->GetSelections(selected) == 0)
        return;
    // In ascending order the first index is the lowest row, and the loop can run from the highest
    // down without shifting the rows still to be removed.
    std::sort(selected.begin(), selected.end());
    const int lowest = selected[0];
    for (size_t i = selected.size(); i-- > 0;) {
        const size_t at = static_cast<size_t>(selected[i]);
        wxString id;
        // The account entry is looked up by path, so this has to happen before the path itself is
        // removed. A local folder has no entry and skips the block.
        if (const stFTPAccountsList* entry =
                vdxFDUtils::FindAccountByPath(m_lstFTPAccountsList, m_sArrSelectedFolderPaths[at], id, false)) {
            // The lookup gives a pointer into the list while erase needs an iterator, so the
            // element is found again by its address. The pointer must not be used after the erase.
            const auto it = std::find_if(m_lstFTPAccountsList.begin(), m_lstFTPAccountsList.end(),
                                         [&](const stFTPAccountsList& e) { return &e == entry; });
            m_lstFTPAccountsList.erase(it);
        }
        m_sArrSelectedFolderPaths.RemoveAt(at);
    }
    FillSearchPaths();
    // Selects the row that moved up into the lowest gap, or the last row if there is none. With
    // five folders and rows 3 and 4 removed, three are left and min(3, 2) selects row 2.
    if (!m_sArrSelectedFolderPaths.empty())
        m_lstSearchPaths->SetSelection(std::min(lowest, static_cast<int>(m_sArrSelectedFolderPaths.size()) - 1));
}

// Only fills in the text field. The folder joins the search when the user presses Add, which also
// checks it.
void vdxFindDuplicatesDlg::OnBtnBrowseClick(wxCommandEvent&)
{
    wxDirDialog dialog(this, wxDirSelectorPromptStr, m_edFolderPath->GetValue(), wxDD_DEFAULT_STYLE);
    if (dialog.ShowModal() == wxID_OK)
        m_edFolderPath->SetValue(dialog.GetPath());
}

// The host shows the dialog for choosing a remote folder. Without a host, after a cancel or with
// an empty address, nothing changes. The address and its account id are kept for OnBtnAddClick,
// since the text field can hold only the address.
void vdxFindDuplicatesDlg::OnBtnBrowseFTPPathClick(wxCommandEvent& event)
{
    event.Skip();
    wxString address, accountId;
    if (!m_pHost || !m_pHost->ChooseRemoteFolder(this, address, accountId) || address.empty())
        return;
    m_edFolderPath->SetValue(address);
    m_AccountList.sFTPPath = address;
    m_AccountList.sFTPAccountId = accountId;
}

// The Enter key is used up here and not skipped. Passed on, it could add the folder a second time
// or press the default button.
void vdxFindDuplicatesDlg::OnKeyDownSearchFolder(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        wxCommandEvent none;
        OnBtnAddClick(none);
        return;
    }
    event.Skip();
}

// ---- settings

void vdxFindDuplicatesDlg::ReadFDSettingsFromConfig()
{
    // Fills the controls and filter arrays from the configuration. The lists must have their rows
    // by now, and the folders handed to the constructor must already be in the array.
    const vdConfig* cfg = vdConfig::Instance();
    for (const wxString& folder : cfg->FDSearchFolderPath())
        m_sArrSelectedFolderPaths.Add(folder);
    // Folders handed over by the main window come first; a stored copy of one of them is not listed twice.
    wxArrayString unique;
    // The comparison is case-sensitive, and empty entries are dropped. From "/a", "/b" and a
    // stored "/a" the list keeps "/a" and "/b".
    for (const wxString& folder : m_sArrSelectedFolderPaths)
        if (!folder.empty() && unique.Index(folder, true) == wxNOT_FOUND)
            unique.Add(folder);
    m_sArrSelectedFolderPaths = unique;
    FillSearchPaths();
    if (!m_sArrSelectedFolderPaths.empty())
        m_lstSearchPaths->SetSelection(0);
    // Listed in row order, so that the loop below can use the same index for the setting and the
    // row.
    const bool criteria[] = {cfg->FDIsFileNameChecked(), cfg->FDIsFileSizeChecked(), cfg->FDIsFileDateChecked(),
                             cfg->FDIsFileContentChecked()};
    for (long row = 0; row < 4; ++row)
        SetChecked(m_lstCriteriaCtrl, row, criteria[row]);
    ShowCriterionPanel(kCriterionName);
    // The include filters are stored under the configuration's ignore list, and
    // SaveFDSettingsToConfig writes them back to the same entry. The two functions have to stay in
    // step.
    m_sArrIncludeFilters = cfg->FDIgnoreList();
    m_sArrExcludeFilters = cfg->FDExcludeList();
    m_sArrExcludeFolders = cfg->FDExcludeFolderList();
    m_btnIgnoreCase->SetValue(cfg->FDIsFileNameIgnoreCaseChecked());
    m_btnIgnoreExtensions->SetValue(cfg->FDIsFileNameIgnoreExtensionChecked());
    m_chkMinFileSize->SetValue(cfg->FDIsFileMinSizeChecked());
    // ChangeValue sends no text event, so the handler for typed text does not run before the last
    // valid values are set further down.
    m_edMinFileSize->ChangeValue(cfg->FDFileMinSizeValue());
    // The unit is stored as its text. If that text is not among the choices, the unit selected
    // before stays.
    if (const int unit = m_comboMinSize->FindString(cfg->FDFileMinSizeType()); unit != wxNOT_FOUND)
        m_comboMinSize->SetSelection(unit);
    m_chkMaxFileSize->SetValue(cfg->FDIsFileMaxSizeChecked());
    m_edMaxFileSize->ChangeValue(cfg->FDFileMaxSizeValue());
    if (const int unit = m_comboMaxSize->FindString(cfg->FDFileMaxSizeType()); unit != wxNOT_FOUND)
        m_comboMaxSize->SetSelection(unit);
    // What the settings held is where typing starts from; a text that could not have been typed is dropped.
    for (auto [field, unit, last] : {std::tuple{m_edMinFileSize, m_comboMinSize, &m_sLastValidMinSize},
                                     std::tuple{m_edMaxFileSize, m_comboMaxSize, &m_sLastValidMaxSize}}) {
        const wxString text = field->GetValue();
        // Whether a number is acceptable depends on its unit as well, so this has to come after
        // both units have been selected.
        const bool valid = vdxFDUtils::IsValidDecimal(text) && vdxFDUtils::IsValidMinMaxSize(text, unit->GetStringSelection());
        *last = valid ? text : wxString();
        if (!valid)
            field->ChangeValue(wxString());
    }
    m_btnDateCreated->SetValue(cfg->FDIsFileDateCreatedChecked());
    m_btnDateModified->SetValue(cfg->FDIsFileDateModifiedChecked());
    m_chkIgnoreZeroByteFiles->SetValue(cfg->FDIsIgnoreZeroBytes());
    m_chkIgnoreSystemFiles->SetValue(cfg->FDIsIgnoreSystemFiles());
    m_chkIgnoreHiddenFiles->SetValue(cfg->FDIsIgnoreHiddenFiles());
    m_chkIgnoreRecyclebinFiles->SetValue(cfg->FDIsIgnoreRecyclebinFiles());
    m_chkIgnoreSubFolders->SetValue(cfg->FDIsIgnoreSubFolders());
}

// The counterpart of ReadFDSettingsFromConfig: each option added there needs its line here too. It
// reads the controls, so it has to run while they still exist. CloseFD calls it only if a search
// was started in this window.
void vdxFindDuplicatesDlg::SaveFDSettingsToConfig()
{
    vdConfig* cfg = vdConfig::Instance();
    cfg->SetFDSearchFolderPath(m_sArrSelectedFolderPaths);
    vdxFDUtils::SaveFTPAccountsList(m_lstFTPAccountsList);
    cfg->SetFDIsFileNameChecked(IsChecked(m_lstCriteriaCtrl, kCriterionName));
    cfg->SetFDIsFileSizeChecked(IsChecked(m_lstCriteriaCtrl, kCriterionSize));
    cfg->SetFDIsFileDateChecked(IsChecked(m_lstCriteriaCtrl, kCriterionDate));
    cfg->SetFDIsFileContentChecked(IsChecked(m_lstCriteriaCtrl, kCriterionContent));
    cfg->SetFDIgnoreList(m_sArrIncludeFilters);
    cfg->SetFDExcludeList(m_sArrExcludeFilters);
    cfg->SetFDExcludeFolderList(m_sArrExcludeFolders);
    cfg->SetFDIsFileNameIgnoreCaseChecked(m_btnIgnoreCase->GetValue());
    cfg->SetFDIsFileNameIgnoreExtensionChecked(m_btnIgnoreExtensions->GetValue());
    cfg->SetFDIsFileMinSizeChecked(m_chkMinFileSize->GetValue());
    cfg->SetFDFileMinSizeValue(m_edMinFileSize->GetValue());
    cfg->SetFDFileMinSizeType(m_comboMinSize->GetStringSelection());
    cfg->SetFDIsFileMaxSizeChecked(m_chkMaxFileSize->GetValue());
    cfg->SetFDFileMaxSizeValue(m_edMaxFileSize->GetValue());
    cfg->SetFDFileMaxSizeType(m_comboMaxSize->GetStringSelection());
    cfg->SetFDIsFileDateCreatedChecked(m_btnDateCreated->GetValue());
    cfg->SetFDIsFileDateModifiedChecked(m_btnDateModified->GetValue());
    cfg->SetFDIsIgnoreZeroBytes(m_chkIgnoreZeroByteFiles->GetValue());
    cfg->SetFDIsIgnoreSystemFiles(m_chkIgnoreSystemFiles->GetValue());
    cfg->SetFDIsIgnoreHiddenFiles(m_chkIgnoreHiddenFiles->GetValue());
    cfg->SetFDIsIgnoreRecyclebinFiles(m_chkIgnoreRecyclebinFiles->GetValue());
    cfg->SetFDIsIgnoreSubFolders(m_chkIgnoreSubFolders->GetValue());
}

// ---- the search

int vdxFindDuplicatesDlg::Message(const wxString& text, long style)
{
    // A style of 0 stands for a plain message with an OK button. The return value is the button
    // pressed, which matters to callers that pass a style with a choice.
    return vd::GetPrompt().MessageBox(text.ToStdWstring(), _(kCaption).ToStdWstring(),
                                      style ? style : (wxOK | wxCENTRE));
}

// Checks only limits that are switched on, and nothing at all when the Size criterion is
// unchecked, so a leftover text in an unused field does not block the search.
bool vdxFindDuplicatesDlg::ValidateSizeCriteria()
{
    if (!IsChecked(m_lstCriteriaCtrl, kCriterionSize))
        return true;
    for (auto [check, field] : {std::pair{m_chkMaxFileSize, m_edMaxFileSize}, std::pair{m_chkMinFileSize, m_edMinFileSize}}) {
        const wxString text = field->GetValue();
        double value = 0;
        // ToCDouble expects a point as the decimal sign in every language. "1.5" and "0" pass,
        // while an empty field, "5." and "-1" are refused.
        if (check->GetValue() && (text.empty() || text.EndsWith(".") || !text.ToCDouble(&value) || value < 0)) {
            // The Size options are brought into view before the message, because a field on a
            // hidden panel could not take the focus afterwards.
            m_lstCriteriaCtrl->SetItemState(kCriterionSize, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ShowCriterionPanel(kCriterionSize);
            Message(_("Please insert a valid positive decimal number in size criteria option."));
            field->SetFocus();
            field->SetInsertionPointEnd();
            return false;
        }
    }
    return true;
}

// Copies the window's settings into the shared criteria object that the search reads. It stops
// with false at the first thing that needs correcting, after the user has been told, and
// OnBtnStartClick then starts nothing.
bool vdxFindDuplicatesDlg::FillCriteria()
{
    vdxDuplicateCriteria* c = vdxDuplicateCriteria::GetInstance();
    c->m_sSearchFolderPaths = m_sArrSelectedFolderPaths;
    if (m_sArrSelectedFolderPaths.empty()) {
        Message(_("Please specify a folder path to search."));
        return false;
    }
    if (!ValidateSizeCriteria())
        return false;
    c->m_bFileName = IsChecked(m_lstCriteriaCtrl, kCriterionName);
    // An option counts only together with its criterion: Ignore Case left ticked under an
    // unchecked Name row is stored as false. The size and date options are handled the same way.
    c->m_bIgnoreCase = c->m_bFileName && m_btnIgnoreCase->GetValue();
    c->m_bIgnoreExtension = c->m_bFileName && m_btnIgnoreExtensions->GetValue();
    c->m_bFileSize = IsChecked(m_lstCriteriaCtrl, kCriterionSize);
    c->m_bMinFileSize = c->m_bFileSize && m_chkMinFileSize->GetValue();
    c->m_bMaxFileSize = c->m_bFileSize && m_chkMaxFileSize->GetValue();
    // Set to 0 first, so an empty field does not keep the value of an earlier search.
    c->m_dbMinFileValue = 0;
    c->m_dbMaxFileValue = 0;
    m_edMinFileSize->GetValue().ToCDouble(&c->m_dbMinFileValue);
    m_edMaxFileSize->GetValue().ToCDouble(&c->m_dbMaxFileValue);
    c->m_sMinFileType = m_comboMinSize->GetStringSelection();
    c->m_sMaxFileType = m_comboMaxSize->GetStringSelection();
    // Runs only after both values and both units have been stored. The comparison of the limits
    // matters only when Size is a criterion.
    if (c->m_bFileSize && !ValidateMinMaxRange())
        return false;
    c->m_bFileDate = IsChecked(m_lstCriteriaCtrl, kCriterionDate);
    c->m_bCreationDate = c->m_bFileDate && m_btnDateCreated->GetValue();
    c->m_bModifiedDate = c->m_bFileDate && m_btnDateModified->GetValue();
    c->m_bFileContent = IsChecked(m_lstCriteriaCtrl, kCriterionContent);
    c->m_bIgnoreZeroByte = m_chkIgnoreZeroByteFiles->GetValue();
    c->m_bIgnoreSystemFiles = m_chkIgnoreSystemFiles->GetValue();
    c->m_bIgnoreHiddenFiles = m_chkIgnoreHiddenFiles->GetValue();
    c->m_bIgnoreRecyclebinFiles = m_chkIgnoreRecyclebinFiles->GetValue();
    c->m_bIgnoreSubFolders = m_chkIgnoreSubFolders->GetValue();
    c->m_vecAddIncludeList = m_sArrIncludeFilters;
    c->m_vecAddExcludeList = m_sArrExcludeFilters;
    c->m_vecAddExcludeFolder = m_sArrExcludeFolders;
    // Dates alone are not enough for a search: at least one of Name, Size and Content has to be
    // checked as well.
    if (!c->m_bFileName && !c->m_bFileSize && !c->m_bFileContent) {
        Message(_("Please select at least one search criteria: Name, Size or Content."));
        return false;
    }
    return true;
}

// One button does three things. With no search running it starts one; during a search each press
// switches between pausing and resuming, and the label names what the next press will do.
void vdxFindDuplicatesDlg::OnBtnStartClick(wxCommandEvent&)
{
    if (m_bIsSearchRunning) {
        if (!m_pScanFolderThread)
            return;
        if (m_bPaused)
            m_pScanFolderThread->DoResume();
        else
            m_pScanFolderThread->DoPause();
        m_bPaused = !m_bPaused;
        m_btnStart->SetLabel(m_bPaused ? ContinueLabel() : wxString(kPauseLabel));
        return;
    }
    if (!FillCriteria())
        return;
    // Set only once the criteria have been accepted. It makes CloseFD save the settings, so
    // closing the window without having searched leaves the stored ones alone.
    m_bIsSearchStarted = true;
    DoStart();
}

// Goes straight to DoStart without FillCriteria, so folders or filters changed since the last
// start do not take part until Start is pressed.
void vdxFindDuplicatesDlg::OnBtnRefreshClick(wxCommandEvent&)
{
    if (m_bIsSearchRunning)
        return;
    // The criteria of the last start stand; only the subfolder box is read again.
    vdxDuplicateCriteria::GetInstance()->m_bIgnoreSubFolders = m_chkIgnoreSubFolders->GetValue();
    DoStart();
}

// Shared by Start and Refresh, and expects the criteria to be filled in. The old thread must be
// gone before the results and the temporary folder are cleared, since it could still be using
// them.
void vdxFindDuplicatesDlg::DoStart()
{
    // A cancelled search that has not ended yet ends here before the next begins.
    m_pScanFolderThread.reset();
    ResetData();
    m_bIsSearchRunning = true;
    m_bPaused = false;
    EnableAllCtrl(false);
    // EnableAllCtrl leaves these buttons out, because at the end of a search they depend on
    // whether there are results. OnSearchFinished decides about Clear All and Refresh.
    for (wxWindow* w : {static_cast<wxWindow*>(m_btnCheckAll), static_cast<wxWindow*>(m_btnUnCheckAll),
                        static_cast<wxWindow*>(m_btnDeleteChecked), static_cast<wxWindow*>(m_btnClearAll),
                        static_cast<wxWindow*>(m_btnRefresh)})
        w->Disable();
    m_btnStart->SetLabel(kPauseLabel);
    m_btnCancelSearch->Enable();
    ShowProgressBar(true);
    // Page 1 is the results report, so the user sees the groups as they come in.
    m_tbFDTabCtrl->SetSelection(1);
    // Clears out what the previous search left behind, before the new remote source is given the
    // same path.
    RemoveLocalTempFolder();
    // The accounts as they are now: one added since the window opened serves the search too.
    std::vector<RemoteAccountAddress> accounts;
    // The manager is available only inside the callback, so the addresses are gathered there and
    // kept in a local list for the worker.
    vd::WithProgramNetManager(
        [&](korta::NetManager& manager) { accounts = vdxRemoteSearch::AccountAddresses(manager.Accounts()); });
    // The worker takes over the remote source, and the source takes over the gathered addresses,
    // so the accounts vector must not be used after this call.
    m_pScanFolderThread = std::make_unique<vdxFDScanThread>(
        this, *vdxDuplicateCriteria::GetInstance(),
        std::make_unique<FDRemoteSource>(m_lstFTPAccountsList, std::move(accounts), m_sTempFolderPath));
    m_pScanFolderThread->RunIt();
    Layout();
}

void vdxFindDuplicatesDlg::OnBtnCancelSearchClick(wxCommandEvent&)
{
    // Only asks the worker to stop. The search still counts as running until OnSearchFinished is
    // reached, so Start cannot begin a second one in between.
    if (!m_bIsSearchRunning)
        return;
    if (m_pScanFolderThread)
        m_pScanFolderThread->DoDelete();
    // The worker stops at its next check; its last batch then ends the search here.
    m_btnCancelSearch->Disable();
}

// Does nothing without a thread, so it may be called more than once: CloseFD and the destructor
// both do. The argument says whether the window should stay alive on screen while the worker comes
// to its end.
void vdxFindDuplicatesDlg::StopScan(bool bKeepHandlingEvents)
{
    if (!m_pScanFolderThread)
        return;
    m_pScanFolderThread->DoDelete();
    // A worker inside a slow folder listing sees the cancel only when the listing returns.
    if (bKeepHandlingEvents)
        WaitKeepingWindowDrawn([this] { return !m_pScanFolderThread || m_pScanFolderThread->Finished(); });
    m_pScanFolderThread.reset();
}

// Returns only when the condition holds, so that must be something certain to happen. Other
// handlers can run in the meantime, and the caller has to expect changed members afterwards.
void vdxFindDuplicatesDlg::WaitKeepingWindowDrawn(const std::function<bool()>& done)
{
    // The window goes on painting and handling what the system sends it meanwhile, but takes no input.
    while (!done()) {
        // There may be no active event loop, for instance while the program is shutting down. The
        // wait then goes on without the yield.
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT);
        // A filtered yield leaves the program's own queued events alone (the remote answers among them).
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        // Gives up the processor for 5 ms between rounds. Without the pause the loop would keep
        // one core busy until the worker ends.
        wxMilliSleep(kCloseWaitStepMs);
    }
}

// Locks the settings and lists during a search and releases them afterwards. Start and Cancel are
// not touched, since they control the running search.
void vdxFindDuplicatesDlg::EnableAllCtrl(bool enable)
{
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_edFolderPath, m_btnBrowse, m_btnAddSearchPath,
                                                        m_FDPanelCriteria, m_FDPanelIgnoreAdvanced,
                                                        m_edIgnoreIncludeFiles, m_btnAdd, m_lstDuplicatesLocations,
                                                        m_lstCriteriaCtrl, m_lstResult})
        w->Enable(enable);
    // Being enabled is not enough for Remove and Delete: each also needs something to remove, so
    // their own condition is tested again here.
    m_btnRemoveSearchPath->Enable(enable && !m_sArrSelectedFolderPaths.empty());
    wxArrayInt sel;
    m_btnDelete->Enable(enable && m_listIgnoreIncludeFiles->GetSelections(sel) > 0);
    // The criterion panels depend on their check marks, so they are set again for the selected
    // row. With nothing selected GetNextItem gives -1, which hides them all.
    if (enable)
        ShowCriterionPanel(m_lstCriteriaCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// The gauge starts from 0 each time. Layout is needed because hidden controls give up their place
// in the bottom row.
void vdxFindDuplicatesDlg::ShowProgressBar(bool show)
{
    m_FDProgressbar->SetValue(0);
    m_txtProgressBar->Show(show);
    m_FDProgressbar->Show(show);
    Layout();
}

// Brings the window back to its idle state, both after a complete search and after a cancelled
// one. Only a complete search gets its group list rebuilt in sorted order.
void vdxFindDuplicatesDlg::OnSearchFinished(bool bCancelled)
{
    if (!bCancelled) {
        SortGroupKeys(m_groupRows);
        m_lstResult->DeleteAllItems();
        // The map from group to row is built anew with the list, because sorting moves the groups
        // and the old row numbers would point to the wrong ones.
        m_groupRowOf.clear();
        for (size_t i = 0; i < m_groupRows.size(); ++i) {
            // The label is made from the group's key and the number of files in it, which is final
            // only now that the search is complete.
            const long row = m_lstResult->InsertItem(static_cast<long>(i),
                                                     GroupLabel(m_groupRows[i], m_duplicateItemMap[m_groupRows[i]].size()));
            m_groupRowOf[m_groupRows[i]] = row;
        }
        // Autosize measures the texts that are in the list, so it has to come after the last row.
        m_lstResult->SetColumnWidth(0, wxLIST_AUTOSIZE);
    }
    m_btnStart->SetLabel(StartLabel());
    ShowProgressBar(false);
    m_btnCancelSearch->Disable();
    // After a search without duplicates both buttons stay disabled, as there is nothing to clear
    // or refresh.
    m_btnClearAll->Enable(m_lstResult->GetItemCount() > 0);
    m_btnRefresh->Enable(m_lstResult->GetItemCount() > 0);
    // From here on the Start button begins a new search again, where before it paused the running
    // one.
    m_bIsSearchRunning = false;
    m_bPaused = false;
    EnableAllCtrl(true);
    // This can be reached while CloseFD waits for the worker, and there is no point in changing
    // the page of a window that is closing.
    if (!m_bClosing && m_tbFDTabCtrl->GetSelection() != 1)
        m_tbFDTabCtrl->SetSelection(1);
    Layout();
    ShowSummary();
}

// Drops the results only. The folders, criteria and filters stay, so Start can run the same search
// again.
void vdxFindDuplicatesDlg::OnBtnClearAllClick(wxCommandEvent&)
{
    ResetData();
    for (wxButton* b : {m_btnClearAll, m_btnCheckAll, m_btnUnCheckAll, m_btnDeleteChecked, m_btnRefresh})
        b->Disable();
}

// ---- closing

void vdxFindDuplicatesDlg::CloseFD()
{
    // Set before the wait in StopScan, because a second close request or the end of the search can
    // be handled during that wait, and both look at this flag.
    m_bClosing = true;
    // The worker has to be finished before the results are reset below, as it must not go on
    // reporting into data that is being cleared.
    StopScan(true);
    RestoreOpenTarFiles();
    if (m_bIsSearchStarted)
        SaveFDSettingsToConfig();
    ResetData();
    delete vdxDuplicateCriteria::GetInstance();
}

void vdxFindDuplicatesDlg::OnCloseWindow(wxCloseEvent& event)
{
    // A close asked again while the first waits for the search: the first one finishes the job.
    if (m_bClosing)
        return;
    // May take a while if the worker is in the middle of a slow listing. Skipping the event
    // afterwards lets wxWidgets carry on with the normal close, which must not happen before the
    // clean-up is complete.
    CloseFD();
    event.Skip();
}

// Goes through the normal close event, so the button and the title bar's close box both end up in
// OnCloseWindow and do the same clean-up.
void vdxFindDuplicatesDlg::OnBtnCloseClick(wxCommandEvent&) { Close(false); }

void vdxFindDuplicatesDlg::OnBtnHelpClick(wxCommandEvent&)
{
    if (m_pHost)
        m_pHost->DisplayHelpTopic();
}
