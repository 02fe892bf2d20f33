// The options dialog's Backup & Save page: saving results in Unicode, backup copies and the folder they go to
// (checked before anything else is written), and the output format of compare results.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/ThemedWindowTree.h"

using vd_options::AddCheckBox;
using vd_options::kPageBorder;

namespace {

// The output formats in choice order; the last one sets none of the application's result flags.
enum OutputFormat { kSideBySide, kDifferencesInContext, kOneFrameOnly, kAllFrames };

} // namespace

// Creates the page in two stages: first all controls, then the event bindings. The handlers use
// the backup box, the path field and the browse button together, so binding comes last, when all
// three exist. Stored values arrive later through LoadBackupAndSaveSettings.
wxWindow* Configuration::CreateBackupAndSavePage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent);
    auto* column = new wxBoxSizer(wxVERTICAL);
    itemCheckSaveResultUnicode = AddCheckBox(page, column, _("Save result in Unicode"), wxID_ANY);

    auto* backup = kortaThemes::NewThemedBoxSizer(wxVERTICAL, page, _("Backup settings:"));
    // Controls inside the group take the static box as their parent, not the page, which is how
    // wxWidgets expects the contents of a wxStaticBoxSizer to be created.
    wxWindow* box = backup->GetStaticBox();
    itemCheckCreateBackupZipArchive = AddCheckBox(box, backup, _("Create backup copy of zip archives"));
    itemCheckCreateBackupCopy = AddCheckBox(box, backup, _("Create backup copy"));
    m_pSttcDefaultBackupDirectory = new kortaThemes::kortaStaticText(
        kortaThemes::ThemePropertyStaticText::PF_NONDOCKABLE, box, wxID_ANY, _("Default backup directory:"));
    backup->Add(m_pSttcDefaultBackupDirectory, 0, wxEXPAND | wxALL, kPageBorder);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_pBackupPathTxt = new kortaThemes::kortaTextCtrl(0, box, wxID_ANY, wxEmptyString);
    m_pBackupPathBtn = new kortaThemes::kortaButton(0, box, wxID_ANY, _("&Browse"));
    pathRow->Add(m_pBackupPathTxt, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, kPageBorder);
    pathRow->Add(m_pBackupPathBtn, 0, wxALIGN_CENTER_VERTICAL);
    backup->Add(pathRow, 0, wxEXPAND | wxALL, kPageBorder);
    column->Add(backup, 0, wxEXPAND | wxALL, kPageBorder);

    // These strings must stay in the order of the OutputFormat enumerators, since the selected
    // index is both stored and compared with them.
    const wxString formats[] = {_("&Side by side result"), _("&Differences in context result"),
                                _("&Display result for one frame only"), _("&Display results for all frames")};
    itemRadioBoxOutputFormats = new wxRadioBox(page, wxID_ANY, _("Output Formats"), wxDefaultPosition,
                                               wxDefaultSize, 4, formats, 1, wxRA_SPECIFY_COLS);
    column->Add(itemRadioBoxOutputFormats, 0, wxEXPAND | wxALL, kPageBorder);
    page->SetSizer(column);

    itemCheckCreateBackupCopy->Bind(wxEVT_CHECKBOX, &Configuration::OnCreateBackupCheck, this);
    m_pBackupPathTxt->Bind(wxEVT_TEXT, &Configuration::OnBackupPathChange, this);
    m_pBackupPathBtn->Bind(wxEVT_BUTTON, &Configuration::OnBackupPathBtn, this);
    return page;
}

// Setting a check box from code raises no event, so OnCreateBackupCheck does not run here. Whether
// the path field and button are enabled is settled by UpdateBackupState, not by this method.
void Configuration::LoadBackupAndSaveSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    itemCheckSaveResultUnicode->SetValue(c.BackupSaveResultInUnicode());
    itemCheckCreateBackupCopy->SetValue(c.CreateBackupCopy());
    itemCheckCreateBackupZipArchive->SetValue(c.CreateBackupCopyOfZipArchives());
    const int format = c.OutputFormat();
    // Only 0 to 3 match a button. With any other stored number the current selection stays.
    if (format >= 0 && format < static_cast<int>(itemRadioBoxOutputFormats->GetCount()))
        itemRadioBoxOutputFormats->SetSelection(format);
    if (m_pBackupPathTxt)
        m_pBackupPathTxt->SetValue(c.BackupPath());
}

// Ties the path field and the browse button to the backup copy box. The text in the field survives
// being disabled, so ticking the box again brings the same folder back into use.
void Configuration::UpdateBackupState()
{
    // Makes an early call harmless: until all three controls exist there is nothing to update.
    if (!itemCheckCreateBackupCopy || !m_pBackupPathTxt || !m_pBackupPathBtn)
        return;
    m_pBackupPathTxt->Enable(itemCheckCreateBackupCopy->GetValue());
    m_pBackupPathBtn->Enable(itemCheckCreateBackupCopy->GetValue());
}

void Configuration::OnCreateBackupCheck(wxCommandEvent& event)
{
    UpdateBackupState();
    EnableApply();
    event.Skip();
}

void Configuration::OnBackupPathChange(wxCommandEvent& event)
{
    if (!m_pBackupPathTxt->GetValue().empty())
        EnableApply();
    event.Skip();
}

void Configuration::OnBackupPathBtn(wxCommandEvent& event)
{
    wxString start = m_pBackupPathTxt->GetValue();
    // An empty field or a folder that has since been removed cannot serve as a starting point, so
    // the chooser opens at the root.
    if (!wxDirExists(start))
        start = "/";
    wxDirDialog chooser(this, wxDirSelectorPromptStr, start);
    // Cancelling leaves the field alone. The folder is tested once more after the dialog closes,
    // so only one that exists at that moment is taken over.
    if (chooser.ShowModal() == wxID_OK && !chooser.GetPath().empty() && wxDirExists(chooser.GetPath())) {
        // SetValue raises wxEVT_TEXT just as typing does, so OnBackupPathChange runs here as well.
        m_pBackupPathTxt->SetValue(chooser.GetPath());
        EnableApply();
    }
    event.Skip();
}

// Returns false only when a new, non-empty folder does not exist. The user has then been told, and
// neither the store nor the application's copy has changed. An empty field is accepted and clears
// the stored folder.
bool Configuration::WriteBackupFolder()
{
    vdConfig& c = *vdConfig::Instance();
    wxString folder = m_pBackupPathTxt ? m_pBackupPathTxt->GetValue() : wxString();
    // Done before the comparison, so that the text compared, tested and stored is one and the
    // same.
    korta_util::RemoveBothSlashes(folder);
    // An unchanged folder returns before the existence test. A stored folder that has vanished in
    // the meantime therefore does not keep the user from saving other options.
    if (folder == c.BackupPath())
        return true;
    if (!folder.empty() && !korta_util::IsFileExistW(folder.wc_str(), false)) {
        // The placeholder is filled in after translation, so every translated text has to keep
        // %filename% exactly as written.
        wxString message = _("Warning: The specified folder does not exist:\n\n%filename%\n\nYou must enter a path "
                             "for an existing folder.");
        message.Replace("%filename%", folder);
        vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    c.SetBackupPath(folder);
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_sBackupPath = folder.ToStdWstring();
    return true;
}

// Writes everything on the page except the folder, which is WriteBackupFolder's job because that
// step can fail.
void Configuration::WriteBackupAndSaveSettings()
{
    vdConfig& c = *vdConfig::Instance();
    c.SetBackupSaveResultInUnicode(itemCheckSaveResultUnicode->GetValue());
    c.SetCreateBackupCopyOfZipArchives(itemCheckCreateBackupZipArchive->GetValue());
    c.SetCreateBackupCopy(itemCheckCreateBackupCopy->GetValue());
    const int format = itemRadioBoxOutputFormats->GetSelection();
    c.SetOutputFormat(format);
    vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return;
    // At most one of the three flags is 1. Format 1, for example, gives 0, 1, 0, while format 3
    // gives 0, 0, 0, which is how showing the results for all frames is expressed.
    app->m_bSBSResult = format == kSideBySide ? 1 : 0;
    app->m_bDICResult = format == kDifferencesInContext ? 1 : 0;
    app->m_bOFOResult = format == kOneFrameOnly ? 1 : 0;
    app->m_bSaveResInUnicode = c.BackupSaveResultInUnicode() ? 1 : 0;
    app->m_bBackupCopy = c.CreateBackupCopy() ? 1 : 0;
    // Takes the folder from the store and not from the field, so a path that WriteBackupFolder has
    // not accepted never reaches the application this way.
    app->m_sBackupPath = c.BackupPath().ToStdWstring();
}
