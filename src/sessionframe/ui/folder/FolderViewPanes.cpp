// vdFolderView: the layout of a folder session: three folder panes in sash windows under their address bars and go
// tools, and the synchronisation row (check box, rule sets, buttons and progress) below them.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/aui/auibar.h>
#include <wx/gbsizer.h>
#include <wx/laywin.h>
#include <wx/sizer.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/UiScale.h"
#include "folders/DirModes.h"
#include "folders/FolderAddressText.h"
#include "folders/FolderColumns.h"
#include "folders/FolderResult.h"
#include "folders/ui/DirAddressBar.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "folders/ui/DirTreeFrame.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/GoButton.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaSplitterWindow.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaStatusBar.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

constexpr int kSashPanelId = 16021;
constexpr int kSashIds[3] = {16022, 16024, 16026};
constexpr int kDirPaneId = 10004;
constexpr int kSyncCheckId = 29999;
constexpr int kRulesComboId = 29997;
constexpr int kCustomButtonId = 29996;
constexpr int kProgressLabelId = 29995;
constexpr int kProgressGaugeId = 29994;
constexpr int kStartButtonId = 29993;
constexpr int kCancelButtonId = 29992;
// The sash windows' size before the first layout shares the room out.
constexpr int kSashDefaultSize = 100;
// The progress gauge's size, before scaling.
constexpr int kGaugeWidth = 150;
constexpr int kGaugeHeight = 22;
// The go tools stand this much taller than the address bars, before scaling.
constexpr int kGoBarExtraHeight = 14;
// Gaps and borders of the synchronisation row.
constexpr int kSyncBorder = 2;
constexpr int kSpacerBorder = 5;


// The window of pane n (1 to 3), null for another number.
template <class Window>
Window* OneOfThree(int n, Window* first, Window* second, Window* third)
{
    return n == 1 ? first : n == 2 ? second : n == 3 ? third : nullptr;
}

// Shows or hides every item of a sizer, the windows of nested sizers too.
void ShowItems(wxSizer* sizer, bool show)
{
    if (sizer)
        sizer->ShowItems(show);
}

} // namespace

void vdFolderView::CreateFolderCompareFrm(int /*nFirstFrameRatio*/, int /*nSecondFrameRatio*/,
                                          int /*nThirdFrameRatio*/)
{
    const int mode = Record() ? m_frame.GetCompareMode() : -1;
    const bool threeWay = mode == VD_MODE_FOLDER_3WAY;
    if (m_pFMSSizer) {
        const bool maximized =
            m_frame.TextView().m_bPane1 || m_frame.TextView().m_bPane2 || m_frame.TextView().m_bPane3;
        m_frame.TextView().m_bPane1 = m_frame.TextView().m_bPane2 = m_frame.TextView().m_bPane3 = 0;
        m_frame.SetSizer(m_pFMSSizer, false);
        m_pFMSSizer->ShowItems(true);
        if (threeWay != (m_folderPanesMode == VD_MODE_FOLDER_3WAY))
            UseFolderPanesOf(mode);
        if (threeWay) {
            // A three-way compare has no actions to offer, so no synchronisation either.
            ShowItems(m_pSMSSizer1, false);
        } else if (m_pSMSSizer1) {
            ShowItems(m_pSMSSizer1, true);
            EnableDisableSyncMode(mode == VD_MODE_FOLDER_SYNC);
        }
        ChangeFMSViewMode(false, threeWay, 1, 1, 1);
        if (maximized)
            m_frame.TextView().PaneSizes().MaximizeFrame(1, true);
        return;
    }

    m_pFMSSizer = new wxBoxSizer(wxVERTICAL);
    m_frame.SetSizer(m_pFMSSizer, false);
    m_pFMSViewASizer = new wxGridBagSizer(0, 0);
    m_pFMSViewASizer->SetEmptyCellSize(wxSize(0, 0));
    m_pFMSViewCSizer = new wxGridBagSizer(0, 0);
    m_pFMSViewCSizer->SetEmptyCellSize(wxSize(0, 0));

    // The mode the panes are made for; a third pane made later for a three-way switch is made alike.
    m_folderPanesMode = mode;
    wxAuiToolBar** goBars[2] = {&m_toolbarGoButtonFMS1, &m_toolbarGoButtonFMS2};
    for (int n = 1; n <= 3; ++n) {
        if (n == 3) {
            if (threeWay)
                MakeFolderAddressBar(3);
            continue;
        }
        vdxDirAddressBar* bar = MakeFolderAddressBar(n);
        wxAuiToolBar*& go = *goBars[vd::ZeroBasedOf(n)];
        if (!go) {
            go = CreateGoToolBar(&m_frame, bar->GetBestSize().GetHeight() +
                                           static_cast<int>(vd::VDScale(kGoBarExtraHeight)));
            go->Bind(wxEVT_KEY_DOWN, &vdSessionGoTool::OnGoToolKey, &m_frame.GoTool());
        }
    }
    m_pFMSSizer->Add(m_pFMSViewASizer, 0, wxEXPAND | wxALL, 0);
    if (!m_pFMSSashPanel)
        m_pFMSSashPanel = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, &m_frame,
                                                      kSashPanelId);
    m_pFMSSizer->Add(m_pFMSSashPanel, 1, wxEXPAND | wxALL, 0);
    m_pFMSSashPanel->SetSizer(m_pFMSViewCSizer);

    for (int n = 1; n <= 3; ++n) {
        if (n < 3 || threeWay)
            MakeFolderPane(n);
        if (m_frame.TextView().DropHere().m_bDropHereEnabled)
            m_frame.LoadDropHere(n);
        if (n == 2)
            m_pFMSSash2->SetSashVisible(wxSASH_RIGHT, threeWay);
    }

    // The row stands on a strip in the theme's colours, with themed controls: the session's own ground and the
    // toolkit's controls stay light in a dark theme. The outer sizer holds only the strip, so hiding its items
    // hides the whole row.
    auto* strip = new kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, &m_frame);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const int rowFlags = wxALL | wxALIGN_CENTER_VERTICAL;
    m_pSyncFolderCheck = new kortaThemes::kortaCheckBox(kortaThemes::ThemePropertyCheckbox::DEFAULT, strip,
                                                        kSyncCheckId, _(" Sync Folders"));
    row->Add(m_pSyncFolderCheck, 0, rowFlags, kSyncBorder);
    auto* rulesHolder = new kortaThemes::kortaComboBoxOutlineContainer(
        0, strip, kRulesComboId, wxString(), wxDefaultPosition, wxDefaultSize, m_comboRulesStrings, wxCB_READONLY);
    m_pRulesCmbxContainer = rulesHolder;
    m_pRulesCmbx = rulesHolder->GetComboBox();
    row->Add(m_pRulesCmbxContainer, 0, rowFlags, kSyncBorder);
    m_pCustomBtn = new kortaThemes::kortaButton(0, strip, kCustomButtonId, _("Customize Rules"));
    row->Add(m_pCustomBtn, 0, rowFlags, kSyncBorder);
    row->Add(kSpacerBorder, kSpacerBorder, 1, wxALL, kSpacerBorder);
    m_pProgresStatic = new kortaThemes::kortaStaticText(kortaThemes::ThemePropertyStaticText::DEFAULT, strip,
                                                        kProgressLabelId, _("Progress"), wxDefaultPosition,
                                                        wxDefaultSize, wxALIGN_RIGHT | wxST_ELLIPSIZE_END);
    row->Add(m_pProgresStatic, 0, rowFlags, kSyncBorder);
    m_pProgressCtrl = new kortaThemes::kortaGauge(
        0, strip, kProgressGaugeId, 100, wxDefaultPosition,
        wxSize(static_cast<int>(vd::VDScale(kGaugeWidth)), static_cast<int>(vd::VDScale(kGaugeHeight))),
        wxGA_HORIZONTAL | wxGA_SMOOTH);
    m_pProgressCtrl->SetValue(0);
    row->Add(m_pProgressCtrl, 0, rowFlags, kSyncBorder);
    m_pStartBtn = new kortaThemes::kortaButton(0, strip, kStartButtonId, _("Start Sync"));
    m_bStartBtnEnable = false;
    row->Add(m_pStartBtn, 0, rowFlags, kSyncBorder);
    m_pCancelBtn = new kortaThemes::kortaButton(0, strip, kCancelButtonId, _("Cancel Sync"));
    m_bCancelBtnEnable = false;
    row->Add(m_pCancelBtn, 0, rowFlags, kSyncBorder);
    strip->SetSizer(row);
    // A step's caption takes what the row leaves it, whatever the session's width.
    strip->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        FitSyncCaption();
    });
    m_pSMSSizer1 = new wxBoxSizer(wxHORIZONTAL);
    m_pSMSSizer1->Add(strip, 1, wxEXPAND);
    m_pFMSSizer->Add(m_pSMSSizer1, 0, wxEXPAND | wxALL, 0);

    BindSyncControls();
    ReadSessionRules(1);
    if (threeWay) {
        ShowItems(m_pSMSSizer1, false);
    } else {
        EnableDisableSyncMode(mode == VD_MODE_FOLDER_SYNC);
    }
    m_frame.Bind(wxEVT_SIZE, &vdFolderView::OnSizeSashMain, this);
    for (wxSashLayoutWindow* sash : {m_pFMSSash1, m_pFMSSash2, m_pFMSSash3})
        if (sash)
            sash->Bind(wxEVT_SIZE, &vdFolderView::OnSizeSash, this, sash->GetId());
    ChangeFMSViewMode(true, threeWay, 1, 1, 1);
    m_frame.Layout();
}

vdxDirAddressBar* vdFolderView::MakeFolderAddressBar(int n)
{
    vdxDirAddressBar*& bar = *OneOfThree(n, &m_pFMSAddressBar1, &m_pFMSAddressBar2, &m_pFMSAddressBar3);
    if (!bar)
        bar = new vdxDirAddressBar(this, m_frame.GetSessionId(), m_folderPanesMode, n, &m_frame, n, wxString(),
                                   wxBORDER_NONE);
    return bar;
}

void vdFolderView::UseFolderPanesOf(int mode)
{
    // Three folders and two have columns and pictures of their own. The rows shown compared other folders in
    // another way: they go, and with them what Go would only refresh.
    m_folderPanesMode = mode;
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane))
            tree->UseColumnsOf(mode);
    m_frame.m_bComparisonCompleted = false;
    m_frame.SetGoBtnState(VD_GO_READY, false);
}

void vdFolderView::MakeFolderPane(int n)
{
    wxSashLayoutWindow*& sash = *OneOfThree(n, &m_pFMSSash1, &m_pFMSSash2, &m_pFMSSash3);
    if (!sash) {
        // Themed: the bars between the panes take the theme's divider colour, not the toolkit's light one.
        sash = new kortaThemes::kortaSashLayoutWindow(0, m_pFMSSashPanel, kSashIds[vd::ZeroBasedOf(n)],
                                                      wxDefaultPosition, wxSize(kSashDefaultSize, kSashDefaultSize),
                                                      wxSW_3DSASH | wxNO_BORDER);
        sash->SetAlignment(wxLAYOUT_LEFT);
        sash->SetOrientation(wxLAYOUT_VERTICAL);
        sash->SetDefaultSize(wxSize(kSashDefaultSize, kSashDefaultSize));
        sash->SetSashVisible(wxSASH_RIGHT, n == 1);
    }
    DirTreeFrame*& pane = *OneOfThree(n, &m_pFMSDirCompareFrm1, &m_pFMSDirCompareFrm2, &m_pFMSDirCompareFrm3);
    if (!pane) {
        pane = new DirTreeFrame(this, m_folderPanesMode, MakeFolderAddressBar(n), sash, kDirPaneId, n);
        // The pane fills its sash window, whose sash stays free at the side.
        auto* fill = new wxBoxSizer(wxVERTICAL);
        fill->Add(pane, 1, wxEXPAND);
        sash->SetSizer(fill);
    }
}

void vdFolderView::MakeLateThirdFolderPane()
{
    if (m_pFMSDirCompareFrm3)
        return;
    MakeFolderAddressBar(3);
    // Keyboard navigation meets the bar where it would had it been made with the others: after the second go tool.
    m_pFMSAddressBar3->MoveAfterInTabOrder(m_toolbarGoButtonFMS2);
    MakeFolderPane(3);
    PlaceThirdFolderPane();
    m_pFMSSash3->Bind(wxEVT_SIZE, &vdFolderView::OnSizeSash, this, m_pFMSSash3->GetId());
}

void vdFolderView::PlaceThirdFolderPane()
{
    // The grids take a growable column only once a window stands in it.
    m_pFMSViewASizer->Add(m_pFMSAddressBar3, wxGBPosition(0, 4), wxGBSpan(1, 1), wxEXPAND | wxALL, 0);
    m_pFMSViewASizer->AddGrowableCol(4, 1);
    m_pFMSViewCSizer->Add(m_pFMSSash3, wxGBPosition(0, 2), wxGBSpan(1, 1), wxEXPAND | wxALL, 0);
    m_pFMSViewCSizer->AddGrowableCol(2, 1);
}

void vdFolderView::ChangeFMSViewMode(bool bInitialUpdate, bool b3Way, int /*iProp1*/, int /*iProp2*/,
                                     int /*iProp3*/)
{
    if (!m_pFMSViewASizer || !m_pFMSViewCSizer)
        return;
    if (bInitialUpdate) {
        // Address row: bar 1, go tool 1, bar 2, go tool 2, then bar 3 with the third pane.
        wxWindow* row[] = {m_pFMSAddressBar1, m_toolbarGoButtonFMS1, m_pFMSAddressBar2, m_toolbarGoButtonFMS2};
        for (int col = 0; col < 4; ++col)
            m_pFMSViewASizer->Add(row[col], wxGBPosition(0, col), wxGBSpan(1, 1), wxEXPAND | wxALL, 0);
        m_pFMSViewCSizer->Add(m_pFMSSash1, wxGBPosition(0, 0), wxGBSpan(1, 1), wxEXPAND | wxALL, 0);
        m_pFMSViewCSizer->Add(m_pFMSSash2, wxGBPosition(0, 1), wxGBSpan(1, 1), wxEXPAND | wxALL, 0);
        for (int c : {0, 2})
            m_pFMSViewASizer->AddGrowableCol(c, 1);
        for (int c : {0, 1})
            m_pFMSViewCSizer->AddGrowableCol(c, 1);
        m_pFMSViewCSizer->AddGrowableRow(0, 1);
        if (m_pFMSDirCompareFrm3)
            PlaceThirdFolderPane();
    }
    // The third pane takes part only in a three-way compare; a column of hidden windows takes no room. A two-way
    // session never shows it, so it is made only once the session goes three-way.
    if (b3Way)
        MakeLateThirdFolderPane();
    if (m_pFMSDirCompareFrm3) {
        m_pFMSAddressBar3->Show(b3Way);
        m_pFMSSash3->Show(b3Way);
    }
    m_pFMSSash2->SetSashVisible(wxSASH_RIGHT, b3Way);
    m_pFMSSashPanel->Layout();
    m_frame.Layout();
}

void vdFolderView::ShowFolderName(int pane, const wxString& folder)
{
    DirTreeFrame* frm = pane == 1 ? GetDirFrm1() : pane == 2 ? GetDirFrm2() : pane == 3 ? GetDirFrm3() : nullptr;
    if (!frm || folder.empty())
        return;
    frm->SetFolderName(folder, false);
    // The field keeps the folder for the compare and shows the title.
    const vdSessionDetails* d = Record();
    if (vdxComboBox* box = frm->GetCombo(); box && d && d->IsAliasSet(pane) && !d->GetAlias(pane).empty())
        box->SetWindowText(vd::FolderComboText(folder), d->GetAlias(pane), false);
}

void vdFolderView::ShowFolderNames()
{
    DirTreeFrame* first = GetDirFrm1();
    DirTreeFrame* second = GetDirFrm2();
    if (first && second) {
        ShowFolderName(1, m_frame.m_strFile1);
        ShowFolderName(2, m_frame.m_strFile2);
        const bool named = !first->GetFolderName().empty() || !second->GetFolderName().empty();
        m_frame.SetGoBtnState(named ? VD_GO_READY : VD_GO_NOT_USABLE, false);
    }
    DirTreeFrame* third = GetDirFrm3();
    if (!third || !Record() || Record()->GetCompareObjectCount() != 3)
        return;
    ShowFolderName(3, m_frame.m_strFile3);
    if (second) {
        const bool named = !second->GetFolderName().empty() || !third->GetFolderName().empty();
        m_frame.SetGoBtnState(named ? VD_GO_READY : VD_GO_NOT_USABLE, false);
    }
}

void vdFolderView::EnableDisableSyncMode(bool bSync)
{
    if (Record()) {
        m_frame.SetCompareMode(bSync ? VD_MODE_FOLDER_SYNC : VD_MODE_FOLDER);
        // The folder controller reads the mode from its own session: a sync asks for its rule sets and notices.
        if (CDirModes* dm = Record()->GetDirModes())
            dm->Session().SetCompareMode(m_frame.GetCompareMode());
    }
    if (m_pSyncFolderCheck)
        m_pSyncFolderCheck->SetValue(bSync);
    // A sync session shows each row's actions by its rule set.
    for (int pane = 1; pane <= 2; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane))
            tree->ShowHideColumn(kColAction, bSync);
    if (bSync) {
        ApplySyncRules();
        if (m_frame.m_bComparisonCompleted)
            FillTree(nullptr);
    }
    // Start is offered at once only on a loaded result whose folders differ.
    CDirModes* dm = SyncRowModes();
    CDirResultNew* result = dm ? dm->GetDirResult() : nullptr;
    if (bSync && dm && !Record()->m_bSame && (m_frame.m_iGoButtonState & VD_GO_REFRESH) &&
        m_frame.GetShowMode() != 2 && result && result->GetRootItem()) {
        dm->EnableCancelBtn(0, true);
        dm->SetSyncState(1);
    } else {
        m_bStartBtnEnable = false;
        m_bCancelBtnEnable = false;
    }
    UpdateSyncControls();
}

void vdFolderView::OnSizeSashMain(wxSizeEvent& event)
{
    event.Skip();
    if (m_pFMSSashPanel && m_frame.GetSizer() == m_pFMSSizer)
        m_pFMSSashPanel->Layout();
    SetFolderSyncRuleControlsLayout();
}

void vdFolderView::OnSizeSash(wxSizeEvent& event)
{
    event.Skip();
    if (auto* sash = dynamic_cast<wxWindow*>(event.GetEventObject()))
        sash->Layout();
}

DirTreeFrame* vdFolderView::GetDirFrm1() const
{
    return korta_util::IsDSModes(m_frame.GetCompareMode()) ? m_pFMSDirCompareFrm1 : nullptr;
}

DirTreeFrame* vdFolderView::GetDirFrm2() const
{
    return korta_util::IsDSModes(m_frame.GetCompareMode()) ? m_pFMSDirCompareFrm2 : nullptr;
}

DirTreeFrame* vdFolderView::GetDirFrm3() const
{
    return m_frame.GetCompareMode() == VD_MODE_FOLDER_3WAY ? m_pFMSDirCompareFrm3 : nullptr;
}

vdxDirAddressBar* vdFolderView::GetFMSSMSAddressBar(int iFrameToSelect) const
{
    if (!korta_util::IsDSModes(m_frame.GetCompareMode()))
        return nullptr;
    return OneOfThree(iFrameToSelect, m_pFMSAddressBar1, m_pFMSAddressBar2, m_pFMSAddressBar3);
}

wxSashLayoutWindow* vdFolderView::GetFMSSMSSash(int iFrameToSelect) const
{
    if (!korta_util::IsDSModes(m_frame.GetCompareMode()))
        return nullptr;
    return OneOfThree(iFrameToSelect, m_pFMSSash1, m_pFMSSash2, m_pFMSSash3);
}

wxString vdFolderView::GetFolder1() const
{
    return m_pFMSDirCompareFrm1 ? m_pFMSDirCompareFrm1->GetFolderName() : wxString();
}

wxString vdFolderView::GetFolder2() const
{
    return m_pFMSDirCompareFrm2 ? m_pFMSDirCompareFrm2->GetFolderName() : wxString();
}

wxString vdFolderView::GetFolder3() const
{
    return m_frame.GetCompareMode() == VD_MODE_FOLDER_3WAY && m_pFMSDirCompareFrm3
               ? m_pFMSDirCompareFrm3->GetFolderName()
               : wxString();
}
