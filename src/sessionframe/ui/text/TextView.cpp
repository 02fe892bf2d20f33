// vdTextView: the frame's view of the text modes: the layout, the go tools, the path boxes, Tab between them,
// the inputs the command line names and the difference walk.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/text/TextSplitButtons.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/TextViewWindows.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

vdTextView::vdTextView(vdMDIChildFrame& frame)
    : m_frame(frame), m_pSplitButtons(std::make_unique<vdTextSplitButtons>(frame, *this)),
      m_pPaneSizes(std::make_unique<vdTextPaneSizes>(frame, *this)),
      m_pDropHere(std::make_unique<vdTextDropHere>(frame, *this)),
      m_pWebViews(std::make_unique<vdTextWebViews>(frame, *this)),
      m_pTyping(std::make_unique<vdTextTyping>(frame, *this))
{
    // The text controller asks the session for its windows; these are they.
    m_frame.SetTextWindows(this);
    m_frame.Bind(wxEVT_IDLE, &vdTextView::OnIdleCheckComparedRows, this);
}

vdTextView::~vdTextView()
{
    m_frame.Unbind(wxEVT_IDLE, &vdTextView::OnIdleCheckComparedRows, this);
    m_frame.SetTextWindows(nullptr);
}

vdSessionDetails* vdTextView::Record() const { return m_frame.GetSessionDetails(); }

void vdTextView::MoveRelPane(CRelPane* pane, bool bGitPane) { m_pPaneSizes->MoveRelPane(pane, bGitPane); }

void vdTextView::LoadDropHere(int iFrameNum) { m_pDropHere->LoadDropHere(iFrameNum); }

void vdTextView::UnloadDropHere(int iFrameNum) { m_pDropHere->UnloadDropHere(iFrameNum); }

void vdTextView::ShowTextInPane(int pane) { m_pWebViews->ShowTextInPane(pane); }

bool vdTextView::InsertCharToText(int pane, wchar_t ch) { return m_pTyping->InsertCharToText(pane, ch); }

bool vdTextView::RemoveFromFile(int pane, bool bBack) { return m_pTyping->RemoveFromFile(pane, bBack); }

bool vdTextView::CutFromPane(int pane) { return m_pTyping->CutFromPane(pane); }

bool vdTextView::PasteIntoPane(int pane) { return m_pTyping->PasteIntoPane(pane); }

bool vdTextView::RedoEditInPane(int pane) { return m_pTyping->RedoEditInPane(pane); }

bool vdTextView::HoldKey(int pane, const ProcessKeyData& key, wchar_t typed)
{
    return m_pTyping->HoldKey(pane, key, typed);
}

void vdTextView::RestoreTypedCaret() { m_pTyping->RestoreTypedCaret(); }

// ---- the frame's view of the text modes ----

bool vdTextView::ServesMode(int iMode) const { return korta_util::IsTSModes(iMode, 0); }

void vdTextView::ShowLayout()
{
    CreateTextCompareFrm(m_frame.GetCompareMode(), false, -1, m_frame.m_bNoGUI);
    if (!m_frame.m_bNoGUI) {
        CreatePaneViews();
        m_pSplitButtons->CreateSplitButtons();
        m_pSplitButtons->SetSplitButtonIcons(false, false);
    }
}

wxSizer* vdTextView::Sizer() const { return m_pTMSSizer; }

std::vector<wxAuiToolBar*> vdTextView::GoToolBars() const
{
    std::vector<wxAuiToolBar*> bars;
    for (wxAuiToolBar* bar : {m_toolbarGoButtonTMS1, m_toolbarGoButtonTMS2})
        if (bar)
            bars.push_back(bar);
    return bars;
}

vdxTextCompareFrm* vdTextView::TextPane(int pane) const
{
    return pane == 1 ? m_pTxtCompareFrm1 : pane == 2 ? m_pTxtCompareFrm2 : pane == 3 ? m_pTxtCompareFrm3 : nullptr;
}

vdxComboBox* vdTextView::PathBox(int pane) const
{
    vdxTextCompareFrm* frm = TextPane(pane);
    return frm ? frm->GetFileCombo() : nullptr;
}

void vdTextView::TabInPathCombo(int pane)
{
    const int mode = m_frame.GetCompareMode();
    if (!korta_util::IsTSModes(mode, 0))
        return;
    if (pane == 1)
        m_frame.PathBoxes().FocusPathBox(2, false);
    else if (pane == 2 && !(mode == VD_MODE_TEXT_3WAY && m_frame.PathBoxes().FocusPathBox(3, false)))
        m_frame.GoTool().FocusGoTool();
    else if (pane == 3)
        m_frame.GoTool().FocusGoTool();
}

bool vdTextView::SetAddressText(int pane, const std::wstring& text)
{
    vdxTextCompareFrm* frm = TextPane(pane);
    if (!frm || !frm->GetFileCombo())
        return false;
    frm->GetFileCombo()->SetWindowText(text, text, true);
    return true;
}

bool vdTextView::LoadRemoteInput(int pane, const std::wstring& url)
{
    vdxTextCompareFrm* frm = TextPane(pane);
    return frm && frm->TryToLoadFTPFile(wxString(url), wxString());
}

void vdTextView::ShowRemoteSaveAs(int pane, const std::wstring& url)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm)
        return;
    // The dialog waits for the user, who may have gone on merging or typing meanwhile: those changes were not
    // sent, so the pane then keeps them, unsaved, and only names its new place.
    if (!tm->Saving().TakeRemoteCopyUnchanged(pane)) {
        SetAddressText(pane, url);
        m_frame.UpdateTabCaption(false);
        return;
    }
    // The pane's text went there whole, its changes with it: nothing is left to ask about or take back, and
    // the pane is read from its new place and compared again.
    tm->Saving().DropReadPane(pane);
    LoadRemoteInput(pane, url);
}

// The walk of a text or Git session: offered while the session is open, every line is shown and the compare found
// something to compare.
void vdTextView::GoNext()
{
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->OnGoNext(false, false, false);
}

void vdTextView::GoPrev()
{
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->OnGoPrev(false);
}

bool vdTextView::CanGoNext() const
{
    if (!Record() || m_frame.m_bSessionClosed || m_frame.GetShowMode() != 0)
        return false;
    const vd::stTextFrameState& state = m_frame.TextState();
    return state.m_bGoToNext && !Record()->m_bCompareNothing && state.m_bEnToolbarOnComp;
}

bool vdTextView::CanGoPrev() const
{
    if (!Record() || m_frame.m_bSessionClosed || m_frame.GetShowMode() != 0)
        return false;
    const vd::stTextFrameState& state = m_frame.TextState();
    return state.m_bGoToPrevious && !Record()->m_bCompareNothing && state.m_bEnToolbarOnComp;
}

// ---- what the panes ask that the frame keeps for every mode ----

void vdTextView::OnDoubleClickOpen(int pane, bool bOnRow) { m_frame.OnDoubleClickOpen(pane, bOnRow); }

vd::SplitButtonStyle vdTextView::GetSplitButtonStyle(bool rightStrip)
{
    return m_pSplitButtons->GetSplitButtonStyle(rightStrip);
}

bool vdTextView::HasSessionRecord() { return Record() != nullptr; }

bool vdTextView::PanesSideBySide() { return m_frame.GetVerticalMode(); }

void vdTextView::EnableSplitButtons(bool bEnable, bool bLeftToRight, bool bCell)
{
    m_pSplitButtons->EnableSplitButtons(bEnable, bLeftToRight, bCell);
}
