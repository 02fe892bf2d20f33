// The options dialog's Application Layout page: application-wide behaviour, from the settings store and back; the
// application keeps copies of some of these settings, and a commit hands it the new values.
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "dialogs/ui/ConfigurationLayout.h"
#include "foundation/services/AppServices.h"
#include "themes/ui/KortaPanel.h"

using vd_options::AddCheckBox;
using vd_options::kPageBorder;

namespace {


} // namespace

// Builds the controls without giving them any stored values. LoadAppLayoutSettings fills them and
// WriteAppLayoutSettings reads them back, and both use the pointers kept here without a null
// check, so the page has to be created before either is called.
wxWindow* Configuration::CreateApplicationLayoutPage(wxWindow* parent)
{
    auto* page = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::PF_NONDOCKABLE, parent);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The lambda captures the page and the sizer by reference, which is fine as long as it is
    // called only inside this method. Boxes that need no id get wxID_ANY.
    const auto box = [&](const wxString& label, int id = wxID_ANY) { return AddCheckBox(page, column, label, id); };
    m_ChkMultipleInstance = box(_("Allow multiple instances"));
    itemCheckShowProgress = box(_("Show progress"));
    itemCheckMoveToFirstDiffAfterComp = box(_("Move to first difference after compare"));
    itemCheckMoveToNextDiffAfterMerge = box(_("Move to next difference after merge"));
    itemCheckScanOnRefresh = box(_("Scan on refresh only"));
    itemCheckShowSessionTabsTop = box(_("Show session tabs at the top"));
    itemCheckAppendSummaryToOutWin = box(_("Append summary to Output Window"));
    // No member keeps this box. The load and write methods find it again through its id, so the id
    // has to stay unique among the dialog's windows.
    box(_("Load file/folder before comparison"), kLoadBeforeCompareId);
    m_chkMinimizeSysTray = box(_("Minimize to System Tray"));
    // The index of each choice is the value that gets stored: 0 for the last used file or folder,
    // 1 for the path in the address bar. Reordering the strings would change what already saved
    // settings mean.
    const wxString choices[] = {_("&Open file/folder browse dialog to last used file/folder"),
                                _("O&pen file/folder browse dialog to path in address bar")};
    itemRadioBrowseSetting = new wxRadioBox(page, wxID_ANY, _("Browse File/Folder Setting"), wxDefaultPosition,
                                            wxDefaultSize, 2, choices, 1, wxRA_SPECIFY_COLS);
    column->Add(itemRadioBrowseSetting, 0, wxALL | wxEXPAND, kPageBorder);
    m_chkManualFileCompare = box(_("&Manually launch file compare (do not run automatically)"));
    m_chkManualFolderCompare = box(_("Manually launch f&older compare (do not run automatically)"));
    page->SetSizer(column);
    return page;
}

void Configuration::LoadAppLayoutSettings()
{
    const vdConfig& c = *vdConfig::Instance();
    m_ChkMultipleInstance->SetValue(c.AllowMultipleInstance());
    itemCheckShowProgress->SetValue(c.ShowProgress());
    itemCheckMoveToFirstDiffAfterComp->SetValue(c.MoveToFirstDiffAfterCompare());
    itemCheckMoveToNextDiffAfterMerge->SetValue(c.MoveToNextDiffAfterMerge());
    itemCheckScanOnRefresh->SetValue(c.ScanOnRefreshOnly());
    itemCheckShowSessionTabsTop->SetValue(c.ShowSessionstabOnTheTop());
    const int browse = c.BrowseFolderPathToUse();
    // A stored number outside the choices, such as -1 or 2, is skipped and the radio box keeps the
    // selection it has, because wxRadioBox does not accept an index it has no button for.
    if (browse >= 0 && browse < static_cast<int>(itemRadioBrowseSetting->GetCount()))
        itemRadioBrowseSetting->SetSelection(browse);
    itemCheckAppendSummaryToOutWin->SetValue(c.AppendSummaryToOutputWindow());
    // FindWindow searches the dialog's children and gives null when the id is not there. The cast
    // passes null on, so the setting is then left out instead of crashing.
    if (auto* load = dynamic_cast<wxCheckBox*>(FindWindow(kLoadBeforeCompareId)))
        load->SetValue(c.LoadFileBeforeCompare());
    m_chkMinimizeSysTray->SetValue(c.MinimizeToSystemTray());
    m_chkManualFileCompare->SetValue(c.ManualFileCompare());
    m_chkManualFolderCompare->SetValue(c.ManualFolderCompare());
}

void Configuration::WriteAppLayoutSettings()
{
    vdConfig& c = *vdConfig::Instance();
    // This may be null. The store is then still written in full, and only the running
    // application's copies are left as they were.
    vd::AppServices* app = vd::GetAppServices();
    c.SetAllowMultipleInstance(m_ChkMultipleInstance->GetValue());
    c.SetShowProgress(itemCheckShowProgress->GetValue());
    c.SetMoveToFirstDiffAfterCompare(itemCheckMoveToFirstDiffAfterComp->GetValue());
    c.SetMoveToNextDiffAfterMerge(itemCheckMoveToNextDiffAfterMerge->GetValue());
    c.SetManualFileCompare(m_chkManualFileCompare->GetValue());
    c.SetManualFolderCompare(m_chkManualFolderCompare->GetValue());
    // The manual compare flags live in two places: the file flag in the text view's settings, the
    // folder flag in the application object itself.
    if (app) {
        app->m_textView.m_bManualFileCompare = m_chkManualFileCompare->GetValue();
        app->m_bManualFolderCompare = m_chkManualFolderCompare->GetValue();
    }
    c.SetScanOnRefreshOnly(itemCheckScanOnRefresh->GetValue());
    c.SetShowSessionstabOnTheTop(itemCheckShowSessionTabsTop->GetValue());
    c.SetBrowseFolderPathToUse(itemRadioBrowseSetting->GetSelection());
    c.SetAppendSummaryToOutputWindow(itemCheckAppendSummaryToOutWin->GetValue());
    // The same tick goes to the store and to the application's flag without being inverted:
    // loading first means that no comparison starts on load.
    if (auto* load = dynamic_cast<wxCheckBox*>(FindWindow(kLoadBeforeCompareId))) {
        c.SetLoadFileBeforeCompare(load->GetValue());
        if (app)
            app->m_bFMSNoCompareOnLoad = load->GetValue();
    }
    c.SetMinimizeToSystemTray(m_chkMinimizeSysTray->GetValue());
    if (app) {
        // These two are read back from the store and not from the boxes, so this block has to stay
        // below the setters for them. A ticked box becomes 1, a cleared one 0.
        app->m_bNavigateAfterStart = c.MoveToFirstDiffAfterCompare() ? 1 : 0;
        app->m_bNavigateAfterMerge = c.MoveToNextDiffAfterMerge() ? 1 : 0;
    }
}
