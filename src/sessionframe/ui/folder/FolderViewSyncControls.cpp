// vdFolderView: the sync row of a two-way folder session: the " Sync Folders" switch, the rule set chosen in
// the combo box, "Start Sync" and "Cancel Sync", and the gauge of a running synchronisation.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "folders/FolderResult.h"
#include "folders/FolderResultList.h"
#include "folders/SyncRowLayout.h"
#include "folders/SyncRules.h"
#include "folders/FolderColumns.h"
#include "folders/ui/RulesComboWidth.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "folders/ui/SyncRulesDlg.h"
#include "foundation/compare/CompareMode.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/folder/FolderOpFrameHost.h"
#include "widgets/ui/VdxComboBox.h"

CDirModes* vdFolderView::SyncModes() const
{
    if (!Record() || m_frame.m_bSessionClosed || m_frame.GetCompareMode() != VD_MODE_FOLDER_SYNC)
        return nullptr;
    return Record()->GetDirModes();
}

void vdFolderView::BindSyncControls()
{
    if (m_pSyncFolderCheck)
        m_pSyncFolderCheck->Bind(wxEVT_CHECKBOX, &vdFolderView::OnSyncCheckBoxClick, this);
    if (m_pRulesCmbx)
        m_pRulesCmbx->Bind(wxEVT_COMBOBOX, &vdFolderView::OnSyncRulesCmbbxClicked, this);
    if (m_pCustomBtn)
        m_pCustomBtn->Bind(wxEVT_BUTTON, &vdFolderView::OnSyncCustomClicked, this);
    if (m_pStartBtn)
        m_pStartBtn->Bind(wxEVT_BUTTON, &vdFolderView::OnSyncStartClicked, this);
    if (m_pCancelBtn)
        m_pCancelBtn->Bind(wxEVT_BUTTON, &vdFolderView::OnSyncCanselClicked, this);
}

void vdFolderView::ReadSessionRules(int /*bUseDefaults*/)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!dm)
        return;
    dm->m_lstRules = vd::DefaultRuleSets();
    FillSessionRulesCombo();
}

void vdFolderView::FillSessionRulesCombo()
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!dm)
        return;
    m_comboRulesStrings.Clear();
    for (const stRules& rules : dm->m_lstRules)
        if (!(rules.btFlags & kRulesDeleted))
            m_comboRulesStrings.Add(rules.wsRulesName);
    if (dm->m_sCurrentRule.empty() || m_comboRulesStrings.Index(dm->m_sCurrentRule, false) == wxNOT_FOUND)
        dm->m_sCurrentRule = m_comboRulesStrings.empty() ? wxString() : m_comboRulesStrings[0];
    if (m_pRulesCmbx) {
        m_pRulesCmbx->Set(m_comboRulesStrings);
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

void vdFolderView::ApplySyncRules()
{
    CDirModes* dm = SyncModes();
    CDirResultNew* result = dm ? dm->GetDirResult() : nullptr;
    if (!result || !result->GetRootItem())
        return;
    if (dm->m_lstRules.empty())
        ReadSessionRules(1);
    else if (dm->TestSyncUpdate())
        FillSessionRulesCombo();
    const stRules* found = nullptr;
    dm->SetActions(1, result->GetRootItem(), found);
}

CDirModes* vdFolderView::SyncRowModes()
{
    const int mode = m_frame.GetCompareMode();
    if (!Record() || (mode != VD_MODE_FOLDER_SYNC && mode != VD_MODE_FOLDER))
        return nullptr;
    CDirModes* dm = Record()->GetDirModes();
    // A frame without the row's buttons gives the controller no flags to write.
    if (dm && m_pStartBtn && m_pCancelBtn)
        dm->SetSyncButtonFlags(&m_bStartBtnEnable, &m_bCancelBtnEnable);
    // The sync warnings ask with the session's saved answers, whichever command raised them.
    if (dm) {
        dm->m_pSyncParentsPrompt = &Record()->m_uiSyncParentsPrompt;
        dm->m_pSyncChildrenPrompt = &Record()->m_uiSyncChildrenPrompt;
        dm->m_pSyncReSyncPrompt = &Record()->m_uiSyncReSyncPrompt;
    }
    return dm;
}

void vdFolderView::SettleSyncState()
{
    CDirModes* dm = SyncRowModes();
    if (!dm)
        return;
    CDirResultNew* result = dm->GetDirResult();
    const bool differs = result && result->GetRootItem() && !Record()->m_bSame;
    if (m_frame.GetCompareMode() == VD_MODE_FOLDER_SYNC && differs) {
        dm->SetSyncState(1);
        dm->EnableCancelBtn(0, true);
    } else {
        dm->ChangeSyncState(1, false);
    }
    UpdateSyncControls();
}

bool vdFolderView::StartOffered() const
{
    if (!m_bStartBtnEnable)
        return false;
    for (int pane = 1; pane <= 2; ++pane) {
        const vdxComboBox* box = PathBox(pane);
        const CVDTreeCtrlEx* tree = FolderTree(pane);
        if (!box || box->GetWindowText().empty() || !tree || !tree->IsColOn(kColAction))
            return false;
    }
    return true;
}

void vdFolderView::WithdrawSyncStart()
{
    if (CDirModes* dm = SyncRowModes())
        dm->ChangeSyncState(1, false);
    m_bStartBtnEnable = false;
    m_bCancelBtnEnable = false;
    UpdateSyncControls();
}

void vdFolderView::DropResultOfOtherFolders()
{
    ClearTree();
    m_folderSelection.DeleteSelectedList();
    if (CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr)
        if (CDirResultNew* result = dm->GetDirResult()) {
            result->SetReCompare(1);
            // The result keeps its rows until Go replaces them, but the panes show none: the line count says
            // so until the rows change.
            if (const CDirResultNewList* list = result->GetList())
                m_shownCount = ShownCount{list->GetShownStamp(), 0};
        }
    WithdrawSyncStart();
    m_frame.SetGoBtnState(VD_GO_READY, false);
    ShowNoFolderOutcome();
    ShowPickedRowState();
}

void vdFolderView::UpdateSyncControls()
{
    const bool sync = m_frame.GetCompareMode() == VD_MODE_FOLDER_SYNC;
    const bool same = Record() && Record()->m_bSame;
    // The main frame's update rule applies the same flags once idle; here they take effect at once.
    if (m_pStartBtn)
        m_pStartBtn->Enable(sync && StartOffered() && !same);
    if (m_pCancelBtn)
        m_pCancelBtn->Enable(sync && m_bCancelBtnEnable && !same);
    if (m_pSyncFolderCheck)
        m_pSyncFolderCheck->Enable(m_bSyncChkBoxEnable);
    for (wxWindow* w : {static_cast<wxWindow*>(m_pRulesCmbx), static_cast<wxWindow*>(m_pCustomBtn),
                        static_cast<wxWindow*>(m_pProgressCtrl)})
        if (w)
            w->Enable(sync && m_bSyncChkBoxEnable);
}

void vdFolderView::ShowHideSyncProgress(int bShow)
{
    if (!m_pProgressCtrl)
        return;
    if (bShow && !m_pProgressCtrl->IsShown())
        m_pProgressCtrl->Show();
    else if (!bShow && m_pProgressCtrl->IsShown())
        m_pProgressCtrl->Hide();
}

void vdFolderView::SetFolderSyncRuleControlsLayout()
{
    const int mode = m_frame.GetCompareMode();
    // A three-way session keeps the whole row hidden.
    if ((mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_SYNC) || !m_pRulesCmbx || !m_pCustomBtn ||
        !m_pProgresStatic || !m_pProgressCtrl || !m_pStartBtn || !m_pCancelBtn || !m_pSyncFolderCheck)
        return;
    // The widths each control takes when shown: the toolkit gives a hidden or squeezed window less or none.
    const wxWindow* combo = m_pRulesCmbxContainer ? static_cast<wxWindow*>(m_pRulesCmbxContainer) : m_pRulesCmbx;
    const auto width = [](const wxWindow* w) { return w->GetBestSize().x; };
    const vd::SyncRowWidths widths{width(combo),           width(m_pCustomBtn), width(m_pProgresStatic),
                                   width(m_pProgressCtrl), width(m_pStartBtn),  width(m_pCancelBtn),
                                   width(m_pSyncFolderCheck)};
    const vd::SyncRowVisibility plan = vd::PlanSyncRowVisibility(m_frame.GetSize().x, widths);
    if (!plan.changes)
        return;
    for (wxWindow* w : {static_cast<wxWindow*>(m_pStartBtn), static_cast<wxWindow*>(m_pProgresStatic)})
        if (w->IsShown() != plan.showStart)
            w->Show(plan.showStart);
    ShowHideSyncProgress(plan.showStart);
    if (m_pCancelBtn->IsShown() != plan.showCancel)
        m_pCancelBtn->Show(plan.showCancel);
}

bool vdFolderView::IsFolderSyncRunning() const
{
    // Asked from workers; the state is atomic and the mode changes only on the window thread.
    const CDirModes* dm = Record() && !m_frame.m_bSessionClosed ? Record()->GetDirModes() : nullptr;
    return dm && dm->GetCompareMode() == VD_MODE_FOLDER_SYNC && dm->GetSyncState() == 1;
}

void vdFolderView::ShowSyncProgressStep(const wchar_t* pwcsText, bool bCompleted, int nPaneNum,
                                        bool bForceToHide, std::uint32_t pos_)
{
    CDirModes* dm = Record() && !m_frame.m_bSessionClosed ? Record()->GetDirModes() : nullptr;
    if (!dm || !m_pProgressCtrl)
        return;
    const CDirModes::SyncProgressStep step = dm->OnDMSSFProgressUpdate(pwcsText, bCompleted, nPaneNum, bForceToHide, pos_);
    if (step.bGoReady)
        m_frame.SetGoBtnState(VD_GO_REFRESH, true);
    if (!step.bShow)
        return;
    SetSyncCaption(step.sText);
    m_pProgressCtrl->SetValue(static_cast<int>(std::min<std::uint32_t>(step.pos, 100)));
}

void vdFolderView::SetSyncCaption(const wxString& text)
{
    if (!m_pProgresStatic || m_pProgresStatic->GetLabel() == text)
        return;
    m_pProgresStatic->SetLabel(text);
    if (text == _("Progress")) {
        m_pProgresStatic->SetMinSize(wxDefaultSize);
        m_pProgresStatic->SetMaxSize(wxDefaultSize);
        m_pProgresStatic->UnsetToolTip();
        if (wxWindow* strip = m_pProgresStatic->GetParent())
            strip->Layout();
        return;
    }
    FitSyncCaption();
    if (m_pSMSSizer1)
        m_pSMSSizer1->Layout();
}

void vdFolderView::FitSyncCaption()
{
    wxWindow* strip = m_pProgresStatic ? m_pProgresStatic->GetParent() : nullptr;
    wxSizer* row = strip ? strip->GetSizer() : nullptr;
    if (!row || !row->GetItem(m_pProgresStatic) || m_pProgresStatic->GetLabel() == _("Progress"))
        return;
    // A step's text would otherwise widen the row past the session and squeeze "Start Sync" and "Cancel Sync"
    // to nothing, leaving a running synchronisation without its stop.
    const auto across = [](const wxSizerItem& item) {
        return ((item.GetFlag() & wxLEFT) ? item.GetBorder() : 0) + ((item.GetFlag() & wxRIGHT) ? item.GetBorder() : 0);
    };
    int room = strip->GetClientSize().x;
    for (const wxSizerItem* item : row->GetChildren()) {
        if (item->GetWindow() == m_pProgresStatic) {
            room -= across(*item);
        } else if (item->IsShown()) {
            const int w = item->GetWindow() ? item->GetWindow()->GetEffectiveMinSize().x : item->GetMinSize().x;
            room -= std::max(0, w) + across(*item);
        }
    }
    const wxString text = m_pProgresStatic->GetLabel();
    int w = 0, h = 0;
    m_pProgresStatic->GetTextExtent(text, &w, &h);
    const int wanted = w + 10;
    const wxSize size(std::clamp(room, 0, wanted), h);
    if (size.x < wanted)
        m_pProgresStatic->SetToolTip(text);
    else
        m_pProgresStatic->UnsetToolTip();
    if (m_pProgresStatic->GetMinSize() == size && m_pProgresStatic->GetMaxSize() == size)
        return;
    m_pProgresStatic->SetMinSize(size);
    m_pProgresStatic->SetMaxSize(size);
    strip->Layout();
}

void vdFolderView::OnSyncCheckBoxClick(wxCommandEvent& event)
{
    EnableDisableSyncMode(event.GetInt() != 0);
}

void vdFolderView::OnSyncRulesCmbbxClicked(wxCommandEvent&)
{
    CDirModes* dm = SyncModes();
    if (!dm || !m_pRulesCmbx || FolderOpRunning())
        return;
    dm->m_sCurrentRule = m_pRulesCmbx->GetStringSelection();
    ApplySyncRules();
    FillTree(nullptr);
    UpdateSyncControls();
}

void vdFolderView::OnSyncStartClicked(wxCommandEvent&)
{
    CDirModes* dm = SyncModes();
    if (!dm || !SyncRowModes() || !StartOffered())
        return;
    dm->EnableCancelBtn(1, true);
    m_bSyncChkBoxEnable = true;
    const bool started = SynchronizeFolders();
    // The switch and the rule controls stay off while the run goes; its end gives them back.
    m_bSyncChkBoxEnable = !started;
    if (!started)
        SettleSyncState(); // nothing runs: Cancel would stop nothing
    UpdateSyncControls();
}

void vdFolderView::FolderRowActionChanged(int /*pane*/, directory_result_file_data* row)
{
    CDirModes* dm = SyncModes();
    if (!dm || !row || FolderOpRunning())
        return;
    SyncRowModes(); // gives the controller the session's saved answers
    int updated = 0;
    dm->AddChangedRuleFromTree(row, updated, 1);
    // Parents and contents may have changed with the row.
    FillTree(nullptr);
}

void vdFolderView::OnSyncCustomClicked(wxCommandEvent&)
{
    CDirModes* dm = SyncModes();
    if (!dm || FolderOpRunning())
        return;
    const std::wstring rulesBefore = dm->CurrentRulesFingerprint(), chosenBefore = dm->CurrentRulesGUID();
    CVD_SyncRulesDlg dialog(&m_frame, &dm->m_lstRules, dm->m_sCurrentRule.wc_str(), 1, wxID_ANY,
                            _("Rule Customization"));
    dialog.ShowModal();
    if (!dialog.GetSaveExternalRules())
        return;
    dm->m_sCurrentRule = dialog.GetInitialRules();
    Record()->m_sCurrentRules = dialog.GetInitialRules().ToStdWstring();
    // The rows take the edited set's actions at once, and the program keeps the sets for its next sessions.
    FillSessionRulesCombo();
    ApplySyncRules();
    if (m_frame.m_bComparisonCompleted)
        FillTree(nullptr);
    dm->UpdateGlobalRulesWithSFRules();
    if (vdSessionHost* host = GetSessionHost())
        host->UpdateSessionsWithGlobalRules(Record()->GetSessionID());
    // A result whose rows took the edited rules of the same set was not scanned for them.
    if (m_frame.m_bComparisonCompleted && !chosenBefore.empty() && dm->CurrentRulesGUID() == chosenBefore &&
        dm->CurrentRulesFingerprint() != rulesBefore)
        dm->SetSessionsReSyncFlag(chosenBefore.c_str());
    dm->TestReSyncFlag();
    UpdateSyncControls();
}

void vdFolderView::UpdateSFRulesWithGlobalRules()
{
    CDirModes* dm = SyncModes();
    if (!dm || !dm->UpdateSFRulesWithGlobalRules())
        return;
    // The rows take the merged sets' actions as they would after this session's own editor.
    FillSessionRulesCombo();
    Record()->m_sCurrentRules = dm->m_sCurrentRule.ToStdWstring();
    ApplySyncRules();
    if (m_frame.m_bComparisonCompleted)
        FillTree(nullptr);
    UpdateSyncControls();
}

void vdFolderView::OnSyncCanselClicked(wxCommandEvent&)
{
    CDirModes* dm = SyncModes();
    if (!dm || !SyncRowModes())
        return;
    dm->OnSFCancelBtn(m_frame.m_bSessionClosed, FolderOpRunning());
    m_bSyncChkBoxEnable = false;
    if (Record()->m_bSame)
        dm->ChangeSyncState(1, true);
    else
        dm->EnableCancelBtn(0, true);
    m_bSyncChkBoxEnable = true;
    UpdateSyncControls();
}

bool vdFolderView::SynchronizeFolders()
{
    CDirModes* dm = SyncModes();
    if (!dm || dm->IsInProgress() || FolderOpRunning() || !m_frame.m_bComparisonCompleted || dm->m_sCurrentRule.empty())
        return false;
    // Rules changed in another session since this result took its actions: said before anything is deleted.
    dm->TestReSyncFlag();
    ApplySyncRules();
    // The run's steps reach the row's gauge as sync progress while the state stays 1.
    auto host = MakeFolderOpHost(*dm);
    std::unique_ptr<CDirMergeD3M> sync = dm->OnSFStartBtn(host.get());
    if (!sync)
        return false;
    if (vdSessionHost* out = GetSessionHost(); out && Record()->m_bSyncShowLogInOutWnd)
        out->WriteToOutput(_("\n==================================\nSynchronization started.\n").ToStdWstring());
    if (m_pProgressCtrl)
        m_pProgressCtrl->SetValue(0);
    m_folderOpHost = std::move(host);
    MergeFolders(std::move(sync), false);
    return true;
}
