// vdTextView: the text layout: panes, address bars, relation panes and go tools in their grids, either
// side by side (vertical) or one above the other (horizontal).
#include "foundation/compare/GitModeBits.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/aui/auibar.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/GridBagCells.h"
#include "sessionframe/ui/SessionNotice.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/TextViewWindows.h"
#include "text/TextModes.h"
#include "textview/ui/RelPane.h"
#include "widgets/ui/AddressBarTools.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// Thickness of a relation pane before scaling.
constexpr unsigned kRelPaneWidth = 13;

CRelPane* MakeRelPane(TextSideViewSession* session, wxWindow* parent, int id)
{
    return new CRelPane(session, parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
}

} // namespace

void vdTextView::CreateTextCompareFrm(int iNewMode, bool bTextToTextChange, int iPrevMode, bool bNoGUI)
{
    if (!Record())
        return;
    vdSessionDetails& d = *Record();
    const bool wanted = iNewMode == VD_MODE_TEXT_3WAY ? d.m_bVertical3Mode : d.m_bVertical;
    const unsigned flags = d.Git().GetGitCreationFlags();
    if (iNewMode == VD_MODE_GIT && !(flags & (VD_GIT_CREATE_DIFF | VD_GIT_CREATE_VERSIONS)))
        d.Git().SetGitCreationFlags(flags | VD_GIT_CREATE_CONFLICTS);

    if (m_pTMSSizer) {
        if (!bNoGUI && iNewMode != VD_MODE_TEXT)
            CreateThirdPaneWindows();
        m_frame.SetSizer(m_pTMSSizer, false);
        bool old = false;
        bool changed = false;
        if (iPrevMode >= 0) {
            old = iPrevMode == VD_MODE_TEXT_3WAY ? d.m_bVertical3Mode : d.m_bVertical;
            changed = old != wanted;
        }
        m_pSplitButtons->SetSplitButtonIcons(true, false);
        if (!bNoGUI)
            ChangeTMSViewMode(false, wanted, iNewMode == VD_MODE_TEXT_3WAY, bTextToTextChange && !changed, true, 1, 1,
                              1, iPrevMode >= 0 ? (old ? 1 : 0) : -1);
        return;
    }
    if (bNoGUI) {
        for (int n = 1; n <= 3; ++n)
            (n == 1   ? m_pTxtCompareFrm1
             : n == 2 ? m_pTxtCompareFrm2
                      : m_pTxtCompareFrm3) = new vdxTextCompareFrm(&m_frame, n, true);
        return;
    }
    m_pTMSSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pTMSSizer->Add(column, 1, wxEXPAND);
    m_pTMSViewSizerMain = new wxGridBagSizer(0, 0);
    m_pTMSViewAddressBarsSizer = new wxGridBagSizer(0, 0);
    m_pTMSViewTextControlsSizer = new wxGridBagSizer(0, 0);
    m_pTMSViewSizerMain->SetEmptyCellSize(wxSize(0, 1));
    m_pTMSViewSizerMain->Add(m_pTMSViewAddressBarsSizer, wxGBPosition(2, 0), wxDefaultSpan, wxEXPAND);
    m_pTMSViewSizerMain->Add(m_pTMSViewTextControlsSizer, wxGBPosition(3, 0), wxDefaultSpan, wxEXPAND);
    m_pTMSViewSizerMain->AddGrowableCol(0);
    m_pTMSViewSizerMain->AddGrowableRow(3);

    m_pTxtCompareFrm1 = new vdxTextCompareFrm(&m_frame, 1, false);
    m_pRelPane12 = MakeRelPane(this, &m_frame, kRelPane12Id);
    const int goHeight =
        m_pTxtCompareFrm1->GetAddressBar()->GetBestSize().GetHeight() + static_cast<int>(vd::VDScale(14));
    m_toolbarGoButtonTMS1 = CreateGoToolBar(&m_frame, goHeight);
    m_toolbarGoButtonTMS2 = CreateGoToolBar(&m_frame, goHeight);
    // Reached by Tab from the last path box, the go tool takes Enter and Space.
    for (wxAuiToolBar* bar : {m_toolbarGoButtonTMS1, m_toolbarGoButtonTMS2})
        bar->Bind(wxEVT_KEY_DOWN, &vdSessionGoTool::OnGoToolKey, &m_frame.GoTool());
    m_pTxtCompareFrm2 = new vdxTextCompareFrm(&m_frame, 2, false);
    m_pRelPane23 = MakeRelPane(this, &m_frame, kRelPane23Id);
    m_pRelPaneGit = MakeRelPane(this, &m_frame, kRelPaneGitId);
    m_relPaneViews[0] = std::make_unique<vdTextRelPaneWindow>(m_pRelPane12);
    m_relPaneViews[1] = std::make_unique<vdTextRelPaneWindow>(m_pRelPane23);
    m_relPaneViews[2] = std::make_unique<vdTextRelPaneWindow>(m_pRelPaneGit);
    m_pTxtCompareFrm3 = new vdxTextCompareFrm(&m_frame, 3, false, iNewMode == VD_MODE_TEXT);
    m_frame.m_pErrorNotice = new vdSessionNotice(&m_frame);
    m_frame.m_pErrorNotice->Hide();

    m_pTxtALFrm = new wxPanel(&m_frame, wxID_ANY);
    m_pTxtALFrm->SetSizer(new wxBoxSizer(wxVERTICAL));

    ChangeTMSViewMode(true, wanted, iNewMode == VD_MODE_TEXT_3WAY, false, false, 1, 1, 1, -1);
    column->Add(m_pTMSViewSizerMain, 1, wxEXPAND);
    column->Add(m_pTxtALFrm, 0, wxEXPAND);
    column->Add(m_frame.m_pErrorNotice, 0, wxEXPAND | wxALL, 2);
    m_frame.SetSizer(m_pTMSSizer, false);
    m_frame.Layout();
}

void vdTextView::ChangeTMSViewMode(bool bInitalUpdate, bool bVertical, bool b3Mode, bool bForbidCRChange,
                                   bool bForceToResetVHMode, int iProp1, int iProp2, int iProp3, int iOldVertical)
{
    if (!m_pTMSViewAddressBarsSizer || !m_pTMSViewTextControlsSizer || !Record() || !m_pTxtCompareFrm1 ||
        !m_pTxtCompareFrm2 || !m_pTxtCompareFrm3 || !m_toolbarGoButtonTMS1 || !m_toolbarGoButtonTMS2 ||
        !m_pRelPane12 || !m_pRelPane23)
        return;
    const bool current = iOldVertical >= 0 ? iOldVertical != 0 : m_frame.GetVerticalMode();
    const bool same = current == bVertical;
    const unsigned flags = Record()->Git().GetGitCreationFlags();
    const bool review = (flags & VD_GIT_CREATE_REVIEW) != 0;
    const bool conflicts = (flags & VD_GIT_CREATE_CONFLICTS) != 0;
    wxGridBagSizer* bars = m_pTMSViewAddressBarsSizer;
    wxGridBagSizer* panes = m_pTMSViewTextControlsSizer;

    if (bInitalUpdate) {
        bars->SetEmptyCellSize(wxSize(0, 1));
        panes->SetEmptyCellSize(wxSize(0, 1));
        // The frame is not laid out yet: only the least sizes hold, or the panes' and bars' own widths (a
        // long list, a long path) would share out the frame and push the last pane past its edge.
        m_pPaneSizes->LimitPaneSizes(b3Mode, false);
    } else {
        if (!bForceToResetVHMode && same) {
            UpdateTMSCompareMode(b3Mode, bVertical);
            bars->Layout();
            panes->Layout();
            return;
        }
        m_pPaneSizes->LimitPaneSizes(b3Mode, true);
    }

    const int rel = static_cast<int>(vd::VDScale(kRelPaneWidth));
    for (CRelPane* relPane : {m_pRelPane12, m_pRelPane23})
        relPane->SetMinSize(bVertical ? wxSize(rel, -1) : wxSize(-1, rel));
    m_pRelPaneGit->SetMinSize(wxSize(-1, rel));

    if (!bForbidCRChange) {
        vd::ResetGridBag(bars);
        vd::ResetGridBag(panes);
        if (!bVertical) {
            bars->AddGrowableCol(review ? 1 : 0, 1);
            panes->AddGrowableCol(0, 1);
            panes->AddGrowableRow(0, iProp1);
            panes->AddGrowableRow(3, iProp2);
            panes->AddGrowableRow(7, iProp3);
        } else {
            if (review) {
                bars->AddGrowableCol(1, iProp1);
            } else {
                bars->AddGrowableCol(0, iProp1);
                bars->AddGrowableCol(3, iProp2);
                bars->AddGrowableCol(5, iProp3);
            }
            panes->AddGrowableRow(0, 1);
            panes->AddGrowableRow(2, 1);
            panes->AddGrowableCol(0, iProp1);
            panes->AddGrowableCol(2, iProp2);
            panes->AddGrowableCol(4, iProp3);
        }
    } else {
        bars->Clear(false);
        panes->Clear(false);
    }

    wxWindow* bar1 = m_pTxtCompareFrm1->GetAddressBar();
    wxWindow* bar2 = m_pTxtCompareFrm2->GetAddressBar();
    // Null while a two-way session's third pane waits for its windows.
    wxWindow* bar3 = m_pTxtCompareFrm3->GetAddressBar();
    // Null until a review shows or names it; its cell then stays empty, as a hidden bar's would.
    wxWindow* reviewBar = review ? ReviewBar() : m_pAddressBarReviewTMS;
    if (!bVertical) {
        vd::PlaceInGrid(bars, bar1, 0, 0);
        if (review) {
            vd::PlaceInGrid(bars, reviewBar, 0, 1);
            vd::PlaceInGrid(bars, m_toolbarGoButtonTMS1, 0, 2);
        }
        vd::PlaceInGrid(panes, m_pTxtCompareFrm1, 0, 0);
        vd::PlaceInGrid(panes, m_pRelPane12, 1, 0);
        vd::PlaceInGrid(panes, bar2, 2, 0);
        vd::PlaceInGrid(panes, m_pTxtCompareFrm2, 3, 0);
        vd::PlaceInGrid(panes, m_pRelPane23, 4, 0);
        if (bar3)
            vd::PlaceInGrid(panes, bar3, 5, 0);
        vd::PlaceInGrid(panes, m_pRelPaneGit, 6, 0);
        vd::PlaceInGrid(panes, m_pTxtCompareFrm3, 7, 0);
    } else {
        vd::PlaceInGrid(bars, bar1, 0, 0);
        vd::PlaceInGrid(bars, reviewBar, 0, 1);
        vd::PlaceInGrid(bars, m_toolbarGoButtonTMS1, 0, 2);
        vd::PlaceInGrid(bars, bar2, 0, 3);
        vd::PlaceInGrid(bars, m_toolbarGoButtonTMS2, 0, 4);
        if (bar3)
            vd::PlaceInGrid(bars, bar3, 0, 5);
        vd::PlaceInGrid(panes, m_pTxtCompareFrm1, 0, 0);
        vd::PlaceInGrid(panes, m_pRelPane12, 0, 1);
        vd::PlaceInGrid(panes, m_pTxtCompareFrm2, 0, 2);
        vd::PlaceInGrid(panes, m_pRelPane23, 0, 3);
        if (!conflicts) {
            vd::PlaceInGrid(panes, m_pTxtCompareFrm3, 0, 4);
            vd::PlaceInGrid(panes, m_pRelPaneGit, 1, 0, 2, 4);
        } else {
            vd::PlaceInGrid(panes, m_pRelPaneGit, 1, 0, 1, 3);
            vd::PlaceInGrid(panes, m_pTxtCompareFrm3, 2, 0, 1, 3);
        }
    }
    // One above the other, each pane's bar carries the navigation and go tools (the changed-character or conflict
    // tools only on a Git session's first pane); side by side, the go buttons stand between the bars instead.
    // A Git conflict session's first bar steps from conflict to conflict instead.
    const unsigned firstPaneGit = m_frame.GetCompareMode() != VD_MODE_GIT ? 0u
                                  : conflicts                             ? unsigned{VD_GIT_CREATE_CONFLICTS}
                                                                          : 1u;
    for (vdxTextCompareFrm* pane : {m_pTxtCompareFrm1, m_pTxtCompareFrm2, m_pTxtCompareFrm3}) {
        wxAuiToolBar* tools = pane->GetPaneTools();
        if (!tools)
            continue;
        // Taken off first, so that a bar built with its go tool gets the tools in their order.
        DeletePGBarTools(tools);
        if (!bVertical)
            AddPGBarTools(tools, false, pane == m_pTxtCompareFrm1 ? firstPaneGit : 0);
        pane->ShowPaneTools(!bVertical);
    }

    UpdateTMSCompareMode(b3Mode, bVertical);
    if (!bInitalUpdate) {
        if (!bForceToResetVHMode)
            m_frame.SetVerticalMode(bVertical);
        // The plain arrows point along the new orientation.
        m_pSplitButtons->SetSplitButtonIcons(true, false);
    }
    m_frame.SetGoBtnState(m_frame.m_iGoButtonState, false);
    bars->Layout();
    panes->Layout();
    m_frame.Layout();
}

void vdTextView::UpdateTMSCompareMode(bool b3Mode, bool bVertical)
{
    if (!Record() || !m_pTxtCompareFrm3 || !m_toolbarGoButtonTMS2)
        return;
    const unsigned flags = Record()->Git().GetGitCreationFlags();
    const bool review = (flags & VD_GIT_CREATE_REVIEW) != 0;
    const bool conflicts = m_frame.GetCompareMode() == VD_MODE_GIT && (flags & VD_GIT_CREATE_CONFLICTS) != 0;
    const bool anyGit = m_frame.GetCompareMode() == VD_MODE_GIT &&
                        (flags & (VD_GIT_CREATE_DIFF | VD_GIT_CREATE_VERSIONS | VD_GIT_CREATE_CONFLICTS)) != 0;
    m_pRelPane23->Show(b3Mode && !anyGit);
    m_pRelPaneGit->Show(conflicts);
    m_bReviewBarShown = review;
    if (wxWindow* bar = review ? ReviewBar() : m_pAddressBarReviewTMS)
        bar->Show(review);
    m_pTxtCompareFrm1->GetAddressBar()->Show(!review);
    m_pTxtCompareFrm2->GetAddressBar()->Show(!review);
    if (wxWindow* bar3 = m_pTxtCompareFrm3->GetAddressBar())
        bar3->Show(b3Mode && !review);
    m_toolbarGoButtonTMS1->Show(bVertical);
    m_toolbarGoButtonTMS2->Show(b3Mode && bVertical);
    m_pTxtCompareFrm3->Show(b3Mode || conflicts);
    m_pRelPane12->Show(true);
    m_pTxtCompareFrm1->Show(true);
    m_pTxtCompareFrm2->Show(true);
}

void vdTextView::CreateThirdPaneWindows()
{
    vdxTextCompareFrm* pane = m_pTxtCompareFrm3;
    if (!pane || pane->GetAddressBar() || !Record())
        return;
    pane->CreateWindows();
    wxWindow* bar = pane->GetAddressBar();
    if (!bar)
        return;
    // Tab reaches the bar where it would have stood, made with its pane.
    bar->MoveAfterInTabOrder(pane);
    if (m_pList1)
        CreatePaneList(3, NewPaneListFont());
    // The path history the box missed, and the name the record holds for the pane (as the start showed it).
    m_frame.PathBoxes().FillPathBoxList(3);
    if (vdxComboBox* box = pane->GetFileCombo(); box && Record()->IsFileNameSet(3)) {
        const wxString name = Record()->SelectFileName(3, 0);
        box->SetWindowText(name, name, true);
    }
    if (CTextModes* tm = m_frame.GetTextModes(); tm && m_paneViews[2])
        tm->SetCodeIcon(3);
}

vdGitReviewBar* vdTextView::ReviewBar()
{
    if (m_pAddressBarReviewTMS || !m_pTMSSizer || !m_pTxtCompareFrm1)
        return m_pAddressBarReviewTMS;
    auto* bar = new vdGitReviewBar(&m_frame, vd::addressbar::kTextReviewBar);
    m_pAddressBarReviewTMS = bar;
    bar->SetGitStatus(m_frame.m_iGitStatusIcon);
    bar->Show(m_bReviewBarShown);
    // Tab reaches it where it would have stood, made before the first pane.
    bar->MoveBeforeInTabOrder(m_pTxtCompareFrm1);
    // Side by side the bars' row holds a cell for it between the first pane's bar and its go tool.
    wxGridBagSizer* bars = m_pTMSViewAddressBarsSizer;
    if (bars && bars->FindItem(m_toolbarGoButtonTMS1) && !bars->FindItemAtPosition(wxGBPosition(0, 1)))
        vd::PlaceInGrid(bars, bar, 0, 1);
    return bar;
}

vd::GitReviewBar* vdTextView::GetReviewBar() { return ReviewBar(); }
