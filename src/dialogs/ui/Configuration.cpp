// The options dialog's frame: tree, page book and buttons, the page asked for, and the OK, Apply and Cancel cycle.
#include "dialogs/ui/Configuration.h"

#include <algorithm>
#include <cwchar>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "config/Config.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/services/ActivateDisabler.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/FittedDialog.h"
#include "widgets/ui/BmpProvider.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/ThemedWindowTree.h"

using vd_options::kPageBorder;

namespace {

// The page titles in book order.
const char* const kPageTitles[Configuration::kPageCount] = {
    "Compare",      "Ignore Options",   "Sessions", "Display", "Application Layout", "Date & Time Format",
    "File Handling", "Backup & Save", "Toolbars / Menus", "Key Mapping", "FTP", "Git Integration",
    "Find Duplicates"};
// The page icons in book order.
const VDBMP_ID kPageIcons[Configuration::kPageCount] = {
    VDBMP_PREFERENCES_COMPARE,         VDBMP_PREFERENCES_IGNORE,        VDBMP_PREFERENCES_SESSIONS,
    VDBMP_PREFERENCES_DISPLAY,         VDBMP_PREFERENCES_LAYOUT,        VDBMP_PREFERENCES_TIMESTAMPS,
    VDBMP_PREFERENCES_FILE_HANDLING,   VDBMP_PREFERENCES_BACKUP_SAVE,   VDBMP_PREFERENCES_TOOLBAR_MENUBAR,
    VDBMP_PREFERENCES_KEYMAPPING,      VDBMP_PREFERENCES_FTP,           VDBMP_PREFERENCES_GIT_INTEGRATION,
    VDBMP_PREFERENCES_FIND_DUPLICATES};
constexpr int kTreeId = 11001;
constexpr int kNoteBookId = 11110;
constexpr int kNavTextId = 11165;
constexpr int kOpenCloseTreeId = 11166;
constexpr int kIconSize = 32;
// The page list's pictures on a screen too short for the entries with the large ones.
constexpr int kSmallIconSize = 16;
// The date format's preview follows the clock this often.
constexpr int kPreviewTickMs = 1000;
// The guard lets activation work start again this long after the dialog went.
constexpr int kActivationDelayMs = 500;

// How many pixels the page list's entries need beyond the list's height; 0 when all of them fit. Measured from
// the first entry, so that a list scrolled to a page far down counts the entries above its edge too.
int PageListShortfall(wxListView& list)
{
    wxRect first;
    wxRect last;
    if (list.GetItemCount() == 0 || !list.GetItemRect(0, first) || !list.GetItemRect(list.GetItemCount() - 1, last))
        return 0;
    return std::max(0, last.GetBottom() + 1 - std::min(first.GetTop(), 0) - list.GetClientSize().y);
}

// Makes the dialog tall enough for every entry of its page list, as far as the screen allows: the book is as tall
// as its tallest page, which cut the last entries off with no scroll bar to reach them.
void GrowForPageList(wxDialog& dialog, wxListView& list)
{
    const int missing = PageListShortfall(list);
    if (missing <= 0)
        return;
    const wxRect area = vd_options::ScreenAreaOf(dialog);
    const int grow = std::min(missing, vd_options::TallestDialog(dialog) - dialog.GetSize().y);
    if (grow <= 0)
        return;
    list.SetMinSize(wxSize(-1, list.GetSize().y + grow));
    wxRect placed = dialog.GetScreenRect();
    placed.height += grow;
    // Grown downwards off the screen, it moves up into it.
    if (placed.GetBottom() > area.GetBottom())
        placed.y = std::max(area.y, area.GetBottom() + 1 - placed.height);
    dialog.SetSize(placed);
    dialog.Layout();
}

} // namespace

Configuration::Configuration(wxWindow* parent, vdMDIChildFrame* pParentSession, int nPageIndex, wxWindowID id,
                             const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : m_pParentSession(pParentSession), m_nPageIndex(nPageIndex)
{
    prefImageList_ = std::make_unique<wxImageList>(kIconSize, kIconSize, true);
    prefSmallImageList_ = std::make_unique<wxImageList>(kSmallIconSize, kSmallIconSize, true);
    for (VDBMP_ID icon : kPageIcons) {
        if (const wxBitmap picture = vdBmpProvider::GetBmp32(icon, imagesNormal); picture.IsOk())
            prefImageList_->Add(picture);
        if (const wxBitmap picture = vdBmpProvider::GetBmp16(icon, imagesNormal); picture.IsOk())
            prefSmallImageList_->Add(picture);
    }
    // The window system sizes a window without a resize border to its content, which would undo the tree's
    // hiding and showing.
    vd::CreateFittedDialog(
        *this, parent, id, caption, pos, size, style | wxRESIZE_BORDER,
        [this] {
            CreateControls();
            kortaThemes::ThemedWindowTree::Attach(this);
        },
        true);
    m_treeIsShown = vdConfig::Instance()->ShowPreferencesTree();
    Bind(wxEVT_INIT_DIALOG, &Configuration::OnInitDialog, this);
    for (const auto& type : {wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_RADIOBOX, wxEVT_CHOICE, wxEVT_SLIDER,
                             wxEVT_TEXT})
        Bind(type, &Configuration::OnUxidNotify, this);
    Bind(wxEVT_BUTTON, &Configuration::OnOkClick, this, wxID_OK);
    Bind(wxEVT_BUTTON, &Configuration::OnApplyClick, this, wxID_APPLY);
    Bind(wxEVT_BUTTON, &Configuration::OnCancelClick, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &Configuration::OnHelpClick, this, wxID_HELP);
    Bind(wxEVT_BUTTON, &Configuration::OnHideShowTreeCtrl, this, kOpenCloseTreeId);
    Bind(wxEVT_CLOSE_WINDOW, &Configuration::OnCloseWindow, this);
    PropagateTreeView();
    LoadCommandsXML(false);
    LoadAllKeys();
    SelectFirstCommand();
    m_bNotify = true;
    m_timer.Start(kPreviewTickMs);
}

Configuration::~Configuration() = default;

wxWindow* Configuration::CreatePage(int page, wxWindow* parent)
{
    switch (page) {
    case kPageCompare: return CreateComparePage(parent);
    case kPageIgnoreOptions: return CreateIgnoreOptionsPage(parent);
    case kPageSessions: return CreateSessionsPage(parent);
    case kPageDisplay: return CreateDisplayPage(parent);
    case kPageApplicationLayout: return CreateApplicationLayoutPage(parent);
    case kPageDateTimeFormat: return CreateDateTimeFormatPage(parent);
    case kPageFileHandling: return CreateFileHandlingPage(parent);
    case kPageBackupSave: return CreateBackupAndSavePage(parent);
    case kPageToolbarsMenus: return CreateToolbarsMenusPage(parent);
    case kPageKeyMapping: return CreateKeyMappingPage(parent);
    case kPageFTP: return CreateFtpPage(parent);
    case kPageGitIntegration: return CreateGitPage(parent);
    case kPageFindDuplicates: return CreateFindDuplicatesPage(parent);
    default:
        return new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent);
    }
}

void Configuration::CreateControls()
{
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableRow(0);
    grid->AddGrowableCol(1);

    m_tbSizer = new wxBoxSizer(wxVERTICAL);
    m_cTree = new wxTreeCtrl(this, kTreeId, wxDefaultPosition, wxSize(200, -1),
                             wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_HIDE_ROOT | wxBORDER_THEME);
    m_tbSizer->Add(m_cTree, 1, wxGROW | wxALL, kPageBorder);
    grid->Add(m_tbSizer, 0, wxGROW, 0);

    // The page list stands at the left: in a row above the pages its thirteen titles would run off the screen.
    m_cNoteBook = new wxListbook(this, kNoteBookId, wxDefaultPosition, wxDefaultSize, wxLB_LEFT);
    for (int page = 0; page < kPageCount; ++page)
        m_cNoteBook->AddPage(CreatePage(page, m_cNoteBook), wxGetTranslation(kPageTitles[page]), false);
    // Without its pictures (the provider not yet set up) the page list shows the titles alone.
    if (prefImageList_->GetImageCount() == kPageCount) {
        m_cNoteBook->SetImageList(prefImageList_.get());
        for (int page = 0; page < kPageCount; ++page)
            m_cNoteBook->SetPageImage(static_cast<size_t>(page), page);
    }
    grid->Add(m_cNoteBook, 0, wxGROW | wxALL, kPageBorder);

    m_navSizer = new wxBoxSizer(wxHORIZONTAL);
    m_staticText = new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, this,
                                                    kNavTextId, wxEmptyString, wxDefaultPosition, wxSize(200, 25));
    m_navSizer->Add(m_staticText, 0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    grid->Add(m_navSizer, 1, wxGROW, 0);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    m_OpenCloseTreeCtrlButton = new wxBitmapButton(this, kOpenCloseTreeId, wxNullBitmap);
    bottom->Add(m_OpenCloseTreeCtrlButton, 0, wxGROW | wxALL, 10);
    bottom->Add(5, 5, 1, wxALL, kPageBorder);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new kortaThemes::kortaButton(0, this, wxID_CANCEL, _("&Cancel")));
    buttons->AddButton(new kortaThemes::kortaButton(0, this, wxID_HELP, _("&Help")));
    m_bApply = new kortaThemes::kortaButton(0, this, wxID_APPLY, _("&Apply"));
    buttons->AddButton(m_bApply);
    buttons->AddButton(new kortaThemes::kortaButton(0, this, wxID_OK, _("&OK")));
    buttons->Realize();
    bottom->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    grid->Add(bottom, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 0);
    SetSizer(grid);

    m_cTree->Bind(wxEVT_KEY_DOWN, &Configuration::OnTreeCtrlKeyDown, this);
    m_cTree->Bind(wxEVT_TREE_SEL_CHANGED, &Configuration::OnVdIDTreeCtrlSelChanged, this);
    m_cNoteBook->Bind(wxEVT_LISTBOOK_PAGE_CHANGED, &Configuration::OnVdIDNoteBookPageChanged, this);
}

void Configuration::LoadConfig()
{
    m_timer.Start(kPreviewTickMs);
    m_treeIsShown = vdConfig::Instance()->ShowPreferencesTree();
    PropagateTreeView();
    // The key entries are read again: what a cancelled showing changed is gone.
    m_listKeysObject.clear();
    m_bIsSaveKeysInfo = false;
    m_bIsRestoreKeys = false;
    // The list shows the stored scheme, not one chosen in a showing that was cancelled.
    m_iOSKeyMapMode = vdConfig::Instance()->KeyMapMode();
    LoadCommandsXML(false);
    LoadAllKeys();
    SelectFirstCommand();
    m_bNotify = true;
}

void Configuration::LoadOnInit()
{
    LoadCompareTextSettings();
    LoadCompareBinarySettings();
    LoadCompareFolderSettings();
    LoadIgnoreOptionsTextSettings();
    LoadIgnoreOptionsFolderSettings();
    LoadIgnoreOptionsTableSettings();
    LoadDisplaySettings();
    LoadDisplayFolderDateTimeSettings();
    LoadAppLayoutSettings();
    LoadFileHandlingSettings();
    LoadBackupAndSaveSettings();
    LoadKeyMappingSettings();
    LoadReloadSessionsPreviouslyOpenOnStartUpSetting();
    LoadFindDuplicateSettings();
    InitSyncData();
    InitFTPData();
    InitGitData();
    m_bApply->Disable();
}

void Configuration::OnInitDialog(wxInitDialogEvent&)
{
    m_bApply->Disable();
    ShowTreeCtrl(m_treeIsShown);
    if (wxListView* list = m_cNoteBook->GetListView())
        FitPageList(*list);
    UpdateBackupState();
}

void Configuration::FitPageList(wxListView& list)
{
    if (list.GetItemCount() == 0)
        return;
    // Measured from the top: a page far down chosen while the list was too short scrolled it.
    list.EnsureVisible(0);
    // A screen too short for the entries with their large pictures takes the small ones: the list has no scroll
    // bar to reach an entry below its edge. Chosen before the dialog grows, so that it grows only by what the
    // entries it keeps still need: grown for the large pictures first, it stayed taller than its entries until a
    // later layout (a theme change) fitted it again.
    // A screen too short even for the small ones (600 pixels) shows the titles alone.
    const auto tooShort = [&] {
        return PageListShortfall(list) > std::max(0, vd_options::TallestDialog(*this) - GetSize().y);
    };
    const auto take = [&](wxImageList* pictures) {
        m_cNoteBook->SetImageList(pictures);
        list.Arrange();
        m_cNoteBook->InvalidateBestSize();
        Layout();
        list.EnsureVisible(0);
    };
    if (tooShort() && m_cNoteBook->GetImageList() == prefImageList_.get() &&
        prefSmallImageList_->GetImageCount() == kPageCount)
        take(prefSmallImageList_.get());
    if (tooShort() && m_cNoteBook->GetImageList() != nullptr)
        take(nullptr);
    GrowForPageList(*this, list);
    if (const long selected = list.GetFirstSelected(); selected >= 0)
        list.EnsureVisible(selected);
}

void Configuration::InitOnActivateDisabler()
{
    m_pOnActivateDisabler.reset();
    m_pOnActivateDisabler = std::make_unique<korta_util::CVDOnActivateDisabler>(kActivationDelayMs);
}

void Configuration::DeleteOnActivateDisabler() { m_pOnActivateDisabler.reset(); }

int Configuration::GetCurrentPage() const { return m_cNoteBook->GetSelection(); }

bool Configuration::IsApplyEnabled() const { return m_bApply->IsEnabled(); }

void Configuration::EnableApply()
{
    if (m_bNotify && m_bApply)
        m_bApply->Enable();
}

bool Configuration::ValidateAllPages()
{
    for (size_t page = 0; page < m_cNoteBook->GetPageCount(); ++page)
        if (m_cNoteBook->GetPage(page)->IsEnabled() && !m_cNoteBook->GetPage(page)->Validate())
            return false;
    // Only a leading number below 1 (or none) earns this message: "2.5" is above 0, and is refused below as a
    // number that is not whole.
    const wxString tabStop = itemTextCtrlTabStopVal->GetValue();
    if (!tabStop.empty() && std::wcstol(tabStop.wc_str(), nullptr, 10) < 1) {
        ShowFieldPage(itemTextCtrlTabStopVal);
        itemTextCtrlTabStopVal->SetFocus();
        itemTextCtrlTabStopVal->SelectAll();
        vd::GetPrompt().MessageBox(_("Tab stop value should be greater than 0.").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        return false;
    }
    return ValidateNumberFields();
}

bool Configuration::WriteSettings()
{
    if (!WriteBackupFolder())
        return false;
    m_bSessionDefaultsChanged = CheckActiveSession();
    WriteDisplaySettings();
    WriteCompareSettings();
    WriteIgnoreOptionsSettings();
    WriteDateTimeFormatSettings();
    WriteReloadSessionsSetting();
    WriteAppLayoutSettings();
    WriteBackupAndSaveSettings();
    WriteKeyMappingSettings();
    WriteFindDuplicateSettings();
    ApplySyncChanges();
    ApplyFTPChanes();
    ApplyFileHandlingChanges();
    ApplyGitChanges();
    // Placed at every write, changed or not, so the tabs always stand where the page says.
    if (m_links.placeSessionTabs)
        m_links.placeSessionTabs();
    if (m_bSessionDefaultsChanged && m_links.askApplyDefaults)
        m_links.askApplyDefaults(this);
    ApplyToolbarChanges();
    return true;
}

void Configuration::Commit()
{
    if (m_links.commit)
        m_links.commit(m_modified, m_bIsMenuModified);
    // The menus are built anew once per change of keys, not at every later write.
    if (m_modified)
        m_bIsMenuModified = false;
}

void Configuration::OnUxidNotify(wxCommandEvent&) { EnableApply(); }

void Configuration::OnOkClick(wxCommandEvent& event)
{
    if (m_bApply->IsEnabled()) {
        if (!ValidateAllPages())
            return;
        const bool wasModified = m_modified;
        m_modified = true;
        if (!WriteSettings()) {
            m_modified = wasModified;
            return;
        }
        SaveKeysIfChanged();
    }
    RememberPage();
    vdConfig::Instance()->SetShowPreferencesTree(m_treeIsShown);
    Commit();
    DeleteOnActivateDisabler();
    // The dialog base hides a modeless dialog on OK.
    event.Skip();
}

void Configuration::OnApplyClick(wxCommandEvent& event)
{
    if (!ValidateAllPages())
        return;
    if (GetCurrentPage() >= 0) {
        if (m_nPageIndex == -1)
            vdConfig::Instance()->SetnLastActiveCfgPage(GetCurrentPage());
        if (!WriteSettings())
            return;
        m_modified = true;
        SaveKeysIfChanged();
        m_bApply->Disable();
    }
    Commit();
    event.Skip();
}

void Configuration::LeaveWithoutWriting()
{
    // The command list is brought up to date at the next showing; the preview rests until then.
    m_timer.Stop();
    RememberPage();
    DeleteOnActivateDisabler();
}

void Configuration::OnCancelClick(wxCommandEvent& event)
{
    LeaveWithoutWriting();
    event.Skip();
}

void Configuration::OnHelpClick(wxCommandEvent& event)
{
    if (m_links.showHelp)
        m_links.showHelp();
    event.Skip();
}

void Configuration::OnCloseWindow(wxCloseEvent& event)
{
    LeaveWithoutWriting();
    event.Skip();
}
