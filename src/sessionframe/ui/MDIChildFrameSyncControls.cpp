// vdMDIChildFrame: the sync row of a two-way folder session: the " Sync Folders" switch, the rule set chosen in
// the combo box, "Start Sync" and "Cancel Sync", and the gauge of a running synchronisation.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/intl.h>

#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "folders/FolderResult.h"
#include "folders/SyncRules.h"
#include "folders/ui/RulesComboWidth.h"
#include "folders/ui/SyncRulesDlg.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/FolderOpFrameHost.h"

// The gate for most handlers below: it yields the folder controller only while the session has its
// record, is not closed and is in the two-way sync mode. A non-null result therefore also proves
// m_pSessionDetails non-null, which callers rely on when they dereference it without a test of
// their own.
CDirModes* vdMDIChildFrame::SyncModes() const
{
    if (!m_pSessionDetails || m_bSessionClosed || GetCompareMode() != VD_MODE_FOLDER_SYNC)
        return nullptr;
    return m_pSessionDetails->GetDirModes();
}

void vdMDIChildFrame::BindSyncControls()
{
    if (m_pSyncFolderCheck)
        m_pSyncFolderCheck->Bind(wxEVT_CHECKBOX, &vdMDIChildFrame::OnSyncCheckBoxClick, this);
    if (m_pRulesCmbx)
        m_pRulesCmbx->Bind(wxEVT_COMBOBOX, &vdMDIChildFrame::OnSyncRulesCmbbxClicked, this);
    if (m_pCustomBtn)
        m_pCustomBtn->Bind(wxEVT_BUTTON, &vdMDIChildFrame::OnSyncCustomClicked, this);
    if (m_pStartBtn)
        m_pStartBtn->Bind(wxEVT_BUTTON, &vdMDIChildFrame::OnSyncStartClicked, this);
    if (m_pCancelBtn)
        m_pCancelBtn->Bind(wxEVT_BUTTON, &vdMDIChildFrame::OnSyncCanselClicked, this);
}

// Replaces the controller's whole rule list with the default sets, so edits held only in that list
// are lost. It asks the record for the controller rather than SyncModes(), so it also works while
// the session is in another mode.
void vdMDIChildFrame::ReadSessionRules(int /*bUseDefaults*/)
{
    CDirModes* dm = m_pSessionDetails ? m_pSessionDetails->GetDirModes() : nullptr;
    if (!dm)
        return;
    dm->m_lstRules = vd::DefaultRuleSets();
    FillSessionRulesCombo();
}

// Rebuilds the combo from the sets not flagged deleted and makes sure the current rule names one
// of them. With sets A, B and C, where B is current and flagged deleted, the combo gets A and C
// and the current rule becomes A; with none left it becomes empty, which keeps Start disabled.
void vdMDIChildFrame::FillSessionRulesCombo()
{
    CDirModes* dm = m_pSessionDetails ? m_pSessionDetails->GetDirModes() : nullptr;
    if (!dm)
        return;
    m_comboRulesStrings.Clear();
    for (const stRules& rules : dm->m_lstRules)
        if (!(rules.btFlags & kRulesDeleted))
            m_comboRulesStrings.Add(rules.wsRulesName);
    // The search ignores case, so a current rule that differs from a listed name only in case is
    // kept as it is spelled.
    if (dm->m_sCurrentRule.empty() || m_comboRulesStrings.Index(dm->m_sCurrentRule, false) == wxNOT_FOUND)
        dm->m_sCurrentRule = m_comboRulesStrings.empty() ? wxString() : m_comboRulesStrings[0];
    if (m_pRulesCmbx) {
        m_pRulesCmbx->Set(m_comboRulesStrings);
        // Selecting from code sends no wxEVT_COMBOBOX, so this does not run
        // OnSyncRulesCmbbxClicked again.
        m_pRulesCmbx->SetStringSelection(dm->m_sCurrentRule);
        // Wide enough for the longest name; the row is laid out again around it.
        GetDefaultRulesWidth(m_pRulesCmbx, dm->m_lstRules);
        if (m_pRulesCmbxContainer) {
            m_pRulesCmbxContainer->SetMinSize(m_pRulesCmbx->GetSize());
            m_pRulesCmbxContainer->SetSize(m_pRulesCmbx->GetSize());
            if (wxWindow* strip = m_pRulesCmbxContainer->GetParent())
                strip->Layout();
        }
    }
}

// Gives the rows their actions and does nothing before there is a result with a root. It does not
// redraw: a caller that wants the new actions shown calls FillTree afterwards.
void vdMDIChildFrame::ApplySyncRules()
{
    CDirModes* dm = SyncModes();
    CDirResultNew* result = dm ? dm->GetDirResult() : nullptr;
    if (!result || !result->GetRootItem())
        return;
    // An empty list is loaded first, which fills the combo too; otherwise the combo is refilled
    // only when TestSyncUpdate reports true.
    if (dm->m_lstRules.empty())
        ReadSessionRules(1);
    else if (dm->TestSyncUpdate())
        FillSessionRulesCombo();
    const stRules* found = nullptr;
    dm->SetActions(1, result->GetRootItem(), found);
}

bool vdMDIChildFrame::SyncStartEnabled() const
{
    CDirModes* dm = SyncModes();
    CDirResultNew* result = dm ? dm->GetDirResult() : nullptr;
    // The order matters: a non-null result implies a non-null dm and record, so the later operands
    // can use both.
    return result && result->GetRootItem() && !dm->IsInProgress() && !FolderOpRunning() &&
           m_bComparisonCompleted && !m_pSessionDetails->m_bSame && !dm->m_sCurrentRule.empty();
}

void vdMDIChildFrame::UpdateSyncControls()
{
    const bool sync = GetCompareMode() == VD_MODE_FOLDER_SYNC;
    const bool running = FolderOpRunning();
    m_bStartBtnEnable = SyncStartEnabled();
    m_bCancelBtnEnable = sync && running;
    // The switch depends on no mode, unlike the other controls, since it is also the way into the
    // sync mode.
    m_bSyncChkBoxEnable = !running;
    if (m_pStartBtn)
        m_pStartBtn->Enable(m_bStartBtnEnable);
    if (m_pCancelBtn)
        m_pCancelBtn->Enable(m_bCancelBtnEnable);
    if (m_pSyncFolderCheck)
        m_pSyncFolderCheck->Enable(!running);
    for (wxWindow* w : {static_cast<wxWindow*>(m_pRulesCmbx), static_cast<wxWindow*>(m_pCustomBtn)})
        if (w)
            w->Enable(sync && !running);
}

void vdMDIChildFrame::OnSyncCheckBoxClick(wxCommandEvent& event)
{
    EnableDisableSyncMode(event.GetInt() != 0);
}

void vdMDIChildFrame::OnSyncRulesCmbbxClicked(wxCommandEvent&)
{
    CDirModes* dm = SyncModes();
    if (!dm || !m_pRulesCmbx || FolderOpRunning())
        return;
    dm->m_sCurrentRule = m_pRulesCmbx->GetStringSelection();
    ApplySyncRules();
    FillTree(nullptr);
    UpdateSyncControls();
}

void vdMDIChildFrame::OnSyncStartClicked(wxCommandEvent&) { SynchronizeFolders(); }

void vdMDIChildFrame::FolderRowActionChanged(int /*pane*/, directory_result_file_data* row)
{
    CDirModes* dm = SyncModes();
    if (!dm || !row || FolderOpRunning())
        return;
    // The controller gets pointers to the record's own prompt fields, set before the call that may
    // use them.
    dm->m_pSyncParentsPrompt = &m_pSessionDetails->m_uiSyncParentsPrompt;
    dm->m_pSyncChildrenPrompt = &m_pSessionDetails->m_uiSyncChildrenPrompt;
    int updated = 0;
    dm->AddChangedRuleFromTree(row, updated, 1);
    // Parents and contents may have changed with the row.
    FillTree(nullptr);
}

void vdMDIChildFrame::OnSyncCustomClicked(wxCommandEvent&)
{
    CDirModes* dm = SyncModes();
    if (!dm || FolderOpRunning())
        return;
    CVD_SyncRulesDlg dialog(this, &dm->m_lstRules, dm->m_sCurrentRule.wc_str(), 1, wxID_ANY,
                            _("Rule Customization"));
    dialog.ShowModal();
    if (!dialog.GetSaveExternalRules())
        return;
    // The current rule is set before the combo is refilled, because the refill tests that name
    // against the edited list.
    dm->m_sCurrentRule = dialog.GetInitialRules();
    m_pSessionDetails->m_sCurrentRules = dialog.GetInitialRules().ToStdWstring();
    // The rows take the edited set's actions at once, and the program keeps the sets for its next sessions.
    FillSessionRulesCombo();
    ApplySyncRules();
    if (m_bComparisonCompleted)
        FillTree(nullptr);
    // The program's sets are updated before the host is told to pass them on to sessions.
    dm->UpdateGlobalRulesWithSFRules();
    if (vdSessionHost* host = GetSessionHost())
        host->UpdateSessionsWithGlobalRules(m_pSessionDetails->GetSessionID());
    UpdateSyncControls();
}

void vdMDIChildFrame::UpdateSFRulesWithGlobalRules()
{
    CDirModes* dm = SyncModes();
    if (!dm || !dm->UpdateSFRulesWithGlobalRules())
        return;
    // The rows take the merged sets' actions as they would after this session's own editor.
    FillSessionRulesCombo();
    // Copied after the refill, so the record gets the fallback name if the merge removed the old
    // one.
    m_pSessionDetails->m_sCurrentRules = dm->m_sCurrentRule.ToStdWstring();
    ApplySyncRules();
    if (m_bComparisonCompleted)
        FillTree(nullptr);
    UpdateSyncControls();
}

void vdMDIChildFrame::OnSyncCanselClicked(wxCommandEvent&)
{
    // This only asks the run to stop; the buttons are left as they are here.
    if (CDirModes* dm = SyncModes(); dm && FolderOpRunning())
        dm->Session().RequestStop();
}

bool vdMDIChildFrame::SynchronizeFolders()
{
    CDirModes* dm = SyncModes();
    // Start's conditions are tested again at the call, since the button's state dates from the
    // last UpdateSyncControls.
    if (!dm || !SyncStartEnabled())
        return false;
    ApplySyncRules();
    auto host = MakeFolderOpHost(*dm);
    // The row's gauge follows the run; the worker hands each step to the window thread.
    host->m_onPercent = [this](int percent) {
        // The gauge pointer is tested when the queued call runs, not when the worker queues it.
        CallAfter([this, percent] {
            if (m_pProgressCtrl)
                m_pProgressCtrl->SetValue(percent);
        });
    };
    std::unique_ptr<CDirMergeD3M> sync = dm->PrepareSynchronization(host.get());
    if (!sync)
        return false;
    if (vdSessionHost* out = GetSessionHost(); out && m_pSessionDetails->m_bSyncShowLogInOutWnd)
        out->WriteToOutput(_("\n==================================\nSynchronization started.\n").ToStdWstring());
    if (m_pProgressCtrl)
        m_pProgressCtrl->SetValue(0);
    // The prepared run was given the host's raw address. Moving the unique_ptr keeps that address
    // and makes the frame the owner before the run starts; if preparation fails, the earlier
    // return leaves m_folderOpHost untouched.
    m_folderOpHost = std::move(host);
    MergeFolders(std::move(sync), false);
    UpdateSyncControls();
    return true;
}
