// The options dialog's Git Integration page: Git on or off, the folder of the git program and the folders found
// before, the user's name and e-mail in the global Git configuration, the tool registrations, the repository scan
// switches and the stage confirmation.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/GitSettingsHost.h"
#include "foundation/services/Prompt.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/ui/DesktopOpener.h"
#include "foundation/ui/FileDialogs.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"

using vd_options::AddCheckBox;
using vd_options::kPageBorder;

namespace {

enum {
    kIdGitPage = 10032, kIdGitEnable = 10033, kIdGitPathLabel = 10034, kIdGitPath = 10035, kIdGitBrowse = 10036,
    kIdGitUserName = 10037, kIdGitEmail = 10038, kIdGitUserNameLabel = 10039, kIdGitEmailLabel = 10040,
    kIdGitDefDiff = 10041, kIdGitDefMerge = 10042, kIdGitAutoScan = 10043, kIdGitExclude = 10044,
    kIdGitRemovable = 10046,
    kIdGitStageConfirm = 10047, kIdGitDownload = 10048, kIdGitMounted = 10056
};
const char* const kGitDownloadAddress = "https://git-scm.com/download/linux";
// Bit 0 of the stored stage confirmation shows it; the bits above remember an answer.
constexpr int kShowStageConfirm = 1;

wxString WithoutTrailingSlash(const wxString& folder) { return korta_util::AddRemoveSlashes(folder, 0, 0); }

// The git program in a folder, when there is one.
bool HoldsGit(const wxString& folder)
{
    return !folder.empty() && korta_util::IsFileExistW((korta_util::AddRemoveSlashes(folder, 1, 0) + "git").wc_str(),
                                                       true);
}

} // namespace

wxWindow* Configuration::CreateGitPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent, kIdGitPage);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pGitEnableGitCheck = AddCheckBox(page, column, _("&Enable Git integration"), kIdGitEnable);
    column->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page,
                                                 kIdGitPathLabel, _("&Full path to the Git binary:")),
                0, wxLEFT | wxRIGHT | wxTOP, kPageBorder);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_pGitFullPathCombo = new kortaThemes::kortaComboBox(0, page, kIdGitPath, wxEmptyString, wxDefaultPosition,
                                                         wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    m_pGitBrowseBtn = new kortaThemes::kortaButton(0, page, kIdGitBrowse, _("Browse..."));
    pathRow->Add(m_pGitFullPathCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    pathRow->Add(m_pGitBrowseBtn, 0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    column->Add(pathRow, 0, wxEXPAND);

    auto* who = new wxFlexGridSizer(2, 2, 0, 10);
    who->AddGrowableCol(0);
    who->AddGrowableCol(1);
    who->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page,
                                              kIdGitUserNameLabel, "\n" + _("Username:")));
    who->Add(new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, page,
                                              kIdGitEmailLabel, "\n" + _("Email address:")));
    m_pGitUserNameEdit = new kortaThemes::kortaTextCtrl(0, page, kIdGitUserName, wxEmptyString);
    m_pGitEmailAddressEdit = new kortaThemes::kortaTextCtrl(0, page, kIdGitEmail, wxEmptyString);
    who->Add(m_pGitUserNameEdit, 0, wxEXPAND);
    who->Add(m_pGitEmailAddressEdit, 0, wxEXPAND);
    column->Add(who, 0, wxEXPAND | wxALL, kPageBorder);

    m_pGitSetAsDiffToolCheck =
        AddCheckBox(page, column, _("Set &Veldane as diff tool for all repositories"), kIdGitDefDiff);
    m_pGitSetAsMergeToolCheck =
        AddCheckBox(page, column, _("&Set Veldane as merge tool for all repositories"), kIdGitDefMerge);
    auto* scanRow = new wxBoxSizer(wxHORIZONTAL);
    m_pGitAutomaticallyScanCheck =
        AddCheckBox(page, scanRow, _("&Automatically scan local drives for Git repositories on startup"),
                    kIdGitAutoScan, wxALIGN_CENTER_VERTICAL | wxALL);
    scanRow->GetItem(m_pGitAutomaticallyScanCheck)->SetProportion(1);
    m_pGitExcludeFoldersBtn = new kortaThemes::kortaButton(0, page, kIdGitExclude, _("E&xclude folders..."));
    scanRow->Add(m_pGitExcludeFoldersBtn, 0, wxALIGN_CENTER_VERTICAL | wxALL, kPageBorder);
    column->Add(scanRow, 0, wxEXPAND);
    m_pGitIncludeMountedCheck =
        new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, page, kIdGitMounted,
                                       _("Include &mounted drives (may decrease performance)"));
    m_pGitIncludeRemovableCheck =
        new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::PF_NONDOCKABLE, page, kIdGitRemovable,
                                       _("Include &removable drives (may decrease performance)"));
    for (wxCheckBox* box : {m_pGitIncludeMountedCheck, m_pGitIncludeRemovableCheck}) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(25, 15);
        row->Add(box, 0, wxALIGN_CENTER_VERTICAL);
        column->Add(row, 0, wxALL, kPageBorder);
    }
    m_pGitShowGitConfirmationCheck = AddCheckBox(
        page, column, _("Show Git sta&ge confirmation dialog when invoked from mergetool"), kIdGitStageConfirm);
    auto* linkRow = new wxBoxSizer(wxHORIZONTAL);
    linkRow->AddStretchSpacer();
    linkRow->Add(new wxHyperlinkCtrl(page, kIdGitDownload, "Download Git for Linux", kGitDownloadAddress));
    vd::OpenLinksInDefaultBrowser(*page);
    column->Add(linkRow, 0, wxEXPAND | wxALL, kPageBorder);
    page->SetSizer(column);

    const auto onChange = [this](wxCommandEvent& event) {
        event.Skip();
        OnChangeGitItem();
    };
    m_pGitEnableGitCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        event.Skip();
        OnChangeGitEnableItem(true);
    });
    m_pGitFullPathCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        if (m_bEnableGitComboUpdate) {
            OnChangeGitItem();
            SetVCSDir(GetVCSDir());
        }
    });
    m_pGitFullPathCombo->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        if (m_bEnableGitComboUpdate)
            OnChangeGitItem();
    });
    m_pGitFullPathCombo->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& event) {
        event.Skip();
        const wxString folder = GetVCSDir();
        if (m_bEnableGitComboUpdate && HoldsGit(folder))
            SetVCSDir(WithoutTrailingSlash(folder));
    });
    m_pGitBrowseBtn->Bind(wxEVT_BUTTON, &Configuration::OnGitBrowse, this);
    m_pGitExcludeFoldersBtn->Bind(wxEVT_BUTTON, &Configuration::OnExcludeFolders, this);
    for (wxWindow* control : {static_cast<wxWindow*>(m_pGitUserNameEdit), static_cast<wxWindow*>(m_pGitEmailAddressEdit)})
        control->Bind(wxEVT_TEXT, onChange);
    for (wxCheckBox* box : {m_pGitSetAsDiffToolCheck, m_pGitAutomaticallyScanCheck, m_pGitIncludeRemovableCheck,
                            m_pGitShowGitConfirmationCheck})
        box->Bind(wxEVT_CHECKBOX, onChange);
    return page;
}

wxString Configuration::GetVCSDir() const
{
    if (!m_pGitFullPathCombo)
        return {};
    const int selected = m_pGitFullPathCombo->GetSelection();
    return selected != wxNOT_FOUND ? m_pGitFullPathCombo->GetString(static_cast<unsigned>(selected))
                                   : m_pGitFullPathCombo->GetValue();
}

void Configuration::SetVCSDir(const wxString& path)
{
    if (path.empty())
        return;
    m_bEnableGitComboUpdate = false;
    bool listed = false;
    for (unsigned i = 0; i < m_pGitFullPathCombo->GetCount() && !listed; ++i)
        listed = m_pGitFullPathCombo->GetString(i).IsSameAs(path, false);
    if (!listed)
        m_pGitFullPathCombo->SetSelection(m_pGitFullPathCombo->Append(path));
    m_bEnableGitComboUpdate = true;
}

void Configuration::SaveFoundGitPaths()
{
    if (!m_pGitFullPathCombo)
        return;
    wxArrayString found;
    for (unsigned i = 0; i < m_pGitFullPathCombo->GetCount(); ++i) {
        const wxString folder = WithoutTrailingSlash(m_pGitFullPathCombo->GetString(i));
        if (korta_util::IsFileExistW(folder.wc_str(), false))
            found.Add(folder);
    }
    vdConfig::Instance()->SetFoundGitPaths(found);
}

void Configuration::OnChangeGitItem()
{
    m_bApply->Enable();
    EnableMappedRemovable(m_pGitIncludeMountedCheck);
    EnableMappedRemovable(m_pGitIncludeRemovableCheck);
}

void Configuration::OnChangeGitEnableItem(bool bSetApply)
{
    if (bSetApply)
        m_bApply->Enable();
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_pGitBrowseBtn, m_pGitUserNameEdit, m_pGitEmailAddressEdit, m_pGitShowGitConfirmationCheck,
             m_pGitAutomaticallyScanCheck, m_pGitFullPathCombo, m_pGitIncludeMountedCheck,
             m_pGitIncludeRemovableCheck, m_pGitExcludeFoldersBtn})
        control->Enable(m_pGitEnableGitCheck->GetValue());
    EnableMappedRemovable(m_pGitIncludeMountedCheck);
    EnableMappedRemovable(m_pGitIncludeRemovableCheck);
}

void Configuration::EnableMappedRemovable(wxWindow* control)
{
    control->Enable(m_pGitEnableGitCheck->GetValue() && m_pGitAutomaticallyScanCheck->GetValue());
}

void Configuration::OnGitBrowse(wxCommandEvent&)
{
    const wxString current = GetVCSDir();
    wxString chosen;
    korta_util::KORTA_GetOpenFilePathW(wxGetTopLevelParent(this), _("Select Git directory..."), current, chosen,
                                       false, nullptr, false, 0);
    if (chosen.empty() || chosen == current)
        return;
    chosen = WithoutTrailingSlash(chosen);
    if (!HoldsGit(chosen))
        return;
    OnChangeGitItem();
    // The chosen folder is kept at once, as are the folders found so far.
    vdConfig::Instance()->SetGitPath(chosen);
    SetVCSDir(chosen);
    SaveFoundGitPaths();
}

void Configuration::InitGitData()
{
    const vdConfig& c = *vdConfig::Instance();
    m_pGitShowGitConfirmationCheck->SetValue((c.ShowGitStageConfirmDlg() & kShowStageConfirm) != 0);
    m_pGitEnableGitCheck->SetValue(c.Git());
    m_pGitSetAsMergeToolCheck->SetValue(c.GitDefMerge());
    m_pGitSetAsDiffToolCheck->SetValue(c.GitDefDiff());
    m_pGitAutomaticallyScanCheck->SetValue(c.GitAutoScanRepositories());
    m_bEnableGitComboUpdate = false;
    m_pGitFullPathCombo->Clear();
    int current = wxNOT_FOUND;
    for (const wxString& folder : c.FoundGitPaths()) {
        if (folder.empty() || !korta_util::IsFileExistW(folder.wc_str(), false))
            continue;
        const int added = m_pGitFullPathCombo->Append(folder);
        if (current == wxNOT_FOUND && folder == c.GitPath())
            current = added;
    }
    if (current != wxNOT_FOUND)
        m_pGitFullPathCombo->SetSelection(current);
    m_bEnableGitComboUpdate = true;
    m_pGitIncludeMountedCheck->SetValue(c.GitScanMounted());
    m_pGitIncludeRemovableCheck->SetValue(c.GitScanRemovable());
    m_pGitUserNameEdit->SetValue(c.GitName());
    m_pGitEmailAddressEdit->SetValue(c.GitEmail());
    m_lstExcludeFolders.clear();
    m_bExcludeListChanged = false;
    if (vd::GitSettingsHost* host = vd::GetGitSettingsHost())
        m_lstExcludeFolders = host->ExcludedFolders();
    OnChangeGitEnableItem(false);
}

void Configuration::OnExcludeFolders(wxCommandEvent&)
{
    vd::GitSettingsHost* host = vd::GetGitSettingsHost();
    vdxStringList edited = m_lstExcludeFolders;
    if (!host || !host->EditExcludedFolders(edited))
        return;
    m_lstExcludeFolders = edited;
    m_bExcludeListChanged = true;
    OnChangeGitItem();
}

bool Configuration::SetGlobalGitValue(const wxString& key, const wxString& value) const
{
    // The text reaches git as one argument, whatever it holds.
    const wxString folder = vdConfig::Instance()->GitPath();
    wxArrayString argv;
    argv.Add(HoldsGit(folder) ? korta_util::AddRemoveSlashes(folder, 1, 0) + "git" : wxString("git"));
    for (const wxString& argument : {wxString("config"), wxString("--global"), key, value})
        argv.Add(argument);
    wxArrayString output;
    return korta_util::RunAndCapture(argv, output, nullptr, nullptr) == 0;
}

void Configuration::ApplyGitChanges()
{
    vdConfig& c = *vdConfig::Instance();
    const auto refuse = [this](const wxString& message) {
        vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxCENTRE);
        m_pGitEnableGitCheck->SetValue(false);
        OnChangeGitEnableItem(true);
    };
    if (m_pGitEnableGitCheck->GetValue()) {
        const wxString folder = wxString(GetVCSDir()).Trim(false).Trim(true);
        if (folder.empty()) {
            refuse(_("The path to the Git binary is empty.\nGit will be disabled."));
        } else if (!HoldsGit(folder)) {
            refuse(_("The Git binary does not exist in the path specified. Please check this.\nIf you have not yet "
                     "installed Git on your system, please do so first using the link provided."));
            return;
        } else {
            SetVCSDir(WithoutTrailingSlash(folder));
        }
    }
    // What changed decides whether the Git core saves, and whether the repository search starts (1) or stops (0).
    const bool wasOn = c.Git(), isOn = m_pGitEnableGitCheck->GetValue();
    const bool stateChanged = wasOn != isOn;
    bool changed = stateChanged;
    int scanRequest = stateChanged ? (c.GitAutoScanRepositories() ? int(isOn) : 0) : -1;
    c.SetGit(isOn);
    c.SetGitPath(GetVCSDir());
    SaveFoundGitPaths();
    const auto take = [&changed](bool value, bool (vdConfig::*get)() const,
                                  void (vdConfig::*set)(const bool&), vdConfig& cfg) {
        if (value == (cfg.*get)())
            return false;
        (cfg.*set)(value);
        changed = true;
        return true;
    };
    take(m_pGitSetAsMergeToolCheck->GetValue(), &vdConfig::GitDefMerge, &vdConfig::SetGitDefMerge, c);
    take(m_pGitSetAsDiffToolCheck->GetValue(), &vdConfig::GitDefDiff, &vdConfig::SetGitDefDiff, c);
    const bool autoScan = m_pGitAutomaticallyScanCheck->GetValue();
    if (take(autoScan, &vdConfig::GitAutoScanRepositories, &vdConfig::SetGitAutoScanRepositories, c) &&
        scanRequest != 1)
        scanRequest = autoScan ? 1 : 0;
    int scanFlags = 0;
    const bool mounted = m_pGitIncludeMountedCheck->GetValue();
    if (take(mounted, &vdConfig::GitScanMounted, &vdConfig::SetGitScanMounted, c)) {
        scanRequest = 1;
        scanFlags = mounted ? 0x20000 : 0x40000;
    }
    const bool removable = m_pGitIncludeRemovableCheck->GetValue();
    if (take(removable, &vdConfig::GitScanRemovable, &vdConfig::SetGitScanRemovable, c)) {
        scanRequest = 1;
        scanFlags |= removable ? 0x8000 : 0x10000;
    }
    const int stage = c.ShowGitStageConfirmDlg();
    const int newStage =
        m_pGitShowGitConfirmationCheck->GetValue() ? stage | kShowStageConfirm : stage & ~kShowStageConfirm;
    if (newStage != stage) {
        c.SetShowGitStageConfirmDlg(newStage);
        changed = true;
    }
    // An edit of the excluded folders counts for this write alone: a later OK that changes nothing writes nothing.
    const bool save = m_bExcludeListChanged || changed;
    m_bExcludeListChanged = false;
    // The global Git configuration keeps its name and address when the field is emptied.
    const struct {
        wxTextCtrl* field;
        const char* key;
        wxString (vdConfig::*get)() const;
        void (vdConfig::*set)(const wxString&);
    } identity[] = {{m_pGitUserNameEdit, "user.name", &vdConfig::GitName, &vdConfig::SetGitName},
                    {m_pGitEmailAddressEdit, "user.email", &vdConfig::GitEmail, &vdConfig::SetGitEmail}};
    for (const auto& entry : identity) {
        const wxString text = entry.field->GetValue();
        if (text == (c.*entry.get)())
            continue;
        if (text.empty() || SetGlobalGitValue(entry.key, text))
            (c.*entry.set)(text);
    }
    if (save && scanRequest == 0 && isOn && stateChanged) {
        // Git just switched on while the automatic scan is off: one search all the same.
        scanRequest = 1;
        scanFlags = 0x40;
    }
    if (vd::GitSettingsHost* host = vd::GetGitSettingsHost())
        host->ApplyGitSettings(save, save ? scanRequest : -1, scanFlags, stateChanged);
}
