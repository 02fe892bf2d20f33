// The text pane list's input: clicks and keys move the focused and selected rows (the other panes follow in
// aligned mode) and the wheel scrolls the pane.
#include <wx/event.h>
#include <wx/tooltip.h>

#include "textview/ListKeys.h"
#include "textview/VScrollStep.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/TextPaneSession.h"

namespace {

// Left-button presses hit-test here, so that every column of a row hits the row.
constexpr int kClickHitX = 15;
// Milliseconds before a row's tool tip shows.
constexpr long kToolTipDelay = 100;

} // namespace

void CListCtrlText3Ex::BindInput()
{
    Bind(wxEVT_MOUSEWHEEL, &CListCtrlText3Ex::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &CListCtrlText3Ex::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &CListCtrlText3Ex::OnLButtonDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CListCtrlText3Ex::OnRMouseDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CListCtrlText3Ex::OnLButtonDblClk, this);
    Bind(wxEVT_MOTION, &CListCtrlText3Ex::OnMouseMove, this);
}

int CListCtrlText3Ex::PanePair(const vd::stTextPaneState& state) const
{
    if (m_b_Frame1)
        return 1;
    if (m_b_Frame3)
        return 2;
    return state.threeWay && state.viewMode == 2 ? 2 : 1;
}

void CListCtrlText3Ex::RowChosen(int row)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || row < 0 || !Pane())
        return;
    const int pair = PanePair(*state);
    m_pParentSession->SetActivePane(Pane());
    m_pParentSession->SetActiveLine(row, pair);
    // Aligned rows hold the same place in every file: the pair's other pane takes the row as its current line
    // too, so that the line-detail pane shows two lines that stand opposite each other.
    if (!state->relationLines) {
        const int partner = Pane() != 2 ? 2 : pair == 2 ? 3 : 1;
        if (m_pParentSession->GetPaneList(partner))
            m_pParentSession->SetBottomLine(partner, row);
    }
    m_pParentSession->SetBottomLine(Pane(), row);
}

void CListCtrlText3Ex::OthersTakeRowStates()
{
    if (!m_pParentSession || !m_pParentSession->SyncVerticalScroll())
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        CListCtrlText3Ex* other = m_pParentSession->GetPaneList(pane);
        if (!other || other == this)
            continue;
        other->m_rowStates = m_rowStates;
        other->Refresh(false);
    }
}

void CListCtrlText3Ex::OnLButtonDown(wxMouseEvent& event)
{
    event.Skip();
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state)
        return;
    GetAddVariables();
    SetFocus();
    if (!Pane() || m_nItemHeight < 1)
        return;
    vdxtagLVHITTESTINFO hit;
    hit.pt = wxPoint(kClickHitX, event.GetY());
    const int row = SubItemHitTest(&hit);
    if (row < 0)
        return;
    // The modifiers come with the press: the keyboard's state may already have changed when it is handled.
    ApplyClick(row, event.ControlDown(), event.ShiftDown(), 1);
    // Rows that lost their focus or selection are repainted as well.
    Refresh(false);
    OthersTakeRowStates();
    RowChosen(row);
}

void CListCtrlText3Ex::OnRMouseDown(wxMouseEvent& event)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state) {
        event.Skip();
        return;
    }
    GetAddVariables();
    ListReleaseCapture();
    m_bPressed = 0;
    if (!Pane() || m_nItemHeight < 1)
        return;
    SetFocus();
    vdxtagLVHITTESTINFO hit;
    hit.pt = event.GetPosition();
    const int row = SubItemHitTest(&hit);
    if (row >= 0) {
        // A right click within the selected rows keeps them for the menu's commands.
        if (!IsPressedOnSelectedItem(row) || !(GetItemState(row, 3) & LVIS_SELECTED)) {
            ApplyClick(row, false, false, 1);
            Refresh(false);
            OthersTakeRowStates();
        }
        RowChosen(row);
    }
    m_pParentSession->ShowContextMenu(Pane(), this, ClientToScreen(event.GetPosition()));
}

void CListCtrlText3Ex::OnLButtonDblClk(wxMouseEvent& event)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state) {
        event.Skip();
        return;
    }
    GetAddVariables();
    m_bPressed = 0;
    if (!Pane() || m_nItemHeight < 1)
        return;
    vdxtagLVHITTESTINFO hit;
    hit.pt = wxPoint(kClickHitX, event.GetY());
    const int row = SubItemHitTest(&hit);
    if (row < 0)
        return;
    ApplyClick(row, false, false, 1);
    Refresh(false);
    OthersTakeRowStates();
    RowChosen(row);
    m_pParentSession->OnEditString(1);
}

void CListCtrlText3Ex::OnMouseWheel(wxMouseEvent& event)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state) {
        event.Skip();
        return;
    }
    m_bPressed = 0;
    GetAddVariables();
    const int pane = Pane();
    const bool fileSet = pane == 1 ? state->file1 : pane == 2 ? state->file2 : pane == 3 && state->file3;
    if (!fileSet) {
        event.Skip();
        return;
    }
    const int rotation = event.GetWheelRotation();
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
        if (rotation != 0)
            m_pParentSession->WheelScrollPane(pane, rotation > 0, event.GetLinesPerAction());
        return;
    }
    const int lines =
        vd::WheelLines(rotation, event.GetWheelDelta(), event.GetLinesPerAction(), m_nCountPerPage, m_mouseWheelScrollLines);
    if (lines != 0)
        OnVScrollAux(lines > 0 ? vd::VSCROLL_STEP_UP : vd::VSCROLL_STEP_DOWN, static_cast<unsigned>(std::abs(lines)),
                     nullptr, 1);
}

void CListCtrlText3Ex::OnKeyDown(wxKeyEvent& event)
{
    ProcessKeyData key;
    key.m_keyCode = event.GetKeyCode();
    key.m_rawKeyCode = event.GetUnicodeKey() != WXK_NONE ? static_cast<int>(event.GetUnicodeKey()) : key.m_keyCode;
    key.m_ctrlPressed = key.m_cmdPressed = event.ControlDown();
    key.m_altPressed = event.AltDown();
    key.m_shiftPressed = event.ShiftDown();
    vd::ConvertKeyPadLinux(key);
    if (!ProcessKeyEvent(key))
        event.Skip();
}

bool CListCtrlText3Ex::ProcessKey(ProcessKeyData& key) { return vd::ClassifyPaneKey(key); }

bool CListCtrlText3Ex::ProcessKeyEvent(ProcessKeyData& key)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || key.m_keyCode == WXK_SHIFT)
        return false;
    GetAddVariables();
    m_bPressed = 0;
    if (!Pane())
        return false;
    const bool edit = key.m_keyCode == WXK_RETURN || key.m_keyCode == WXK_F2;
    if (!ProcessKey(key) && !edit)
        return false;
    SetFocus();
    // Enter and F2 open the line editor on the chosen row.
    if (edit && !key.m_shiftPressed && GetLastSelectedItem() >= 0)
        return m_pParentSession->OnEditString(1) != 0;
    // Shift with a moving key extends the text selection and the horizontal keys move the text cursor: both
    // belong to the session's cursor, not to the row states.
    if (!key.m_updateLine || key.m_shiftPressed)
        return false;
    // With no row chosen yet, the keys start from the top row on the screen.
    if (GetLastSelectedItem() < 0 && GetTotalCount() > 0)
        SetItemState(GetTopIndex(), LVIS_FOCUSED | LVIS_SELECTED, 3, 0);
    int row = -1;
    if (!CalculateNewSelectedLine(key.m_scrollBarCode, row) || row < 0)
        return false;
    SyncCompareFrameSelectLine_External(static_cast<unsigned>(row), true);
    RowChosen(row);
    return true;
}

void CListCtrlText3Ex::SyncCompareFrameSelectLine_External(unsigned nLine, bool bKeepColumnPos)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state)
        return;
    GetAddVariables();
    const int pane = Pane();
    if (!pane)
        return;
    const int topBefore = GetTopIndex();
    SelectSingleLine(nLine, 0, true, bKeepColumnPos);
    EnsureVisible(static_cast<int>(nLine), 1, 0);
    Refresh(false);
    if (m_pParentSession->SyncVerticalScroll()) {
        const bool threeWay = state->threeWay;
        if (pane == 1)
            SetOtherFrames_SelectedLine_External(nLine, 2, threeWay ? 3 : 0);
        else if (pane == 2)
            SetOtherFrames_SelectedLine_External(nLine, 1, threeWay ? 3 : 0);
        else if (threeWay)
            SetOtherFrames_SelectedLine_External(nLine, 1, 2);
    }
    if (GetTopIndex() != topBefore)
        m_pParentSession->PaneScrolled(pane);
}

void CListCtrlText3Ex::SetOtherFrames_SelectedLine_External(unsigned nLine, int other1, int other2)
{
    if (!m_pParentSession)
        return;
    for (int pane : {other1, other2}) {
        if (pane == 0)
            continue;
        CListCtrlText3Ex* other = m_pParentSession->GetPaneList(pane);
        if (!other)
            return;
        other->SelectSingleLine(nLine, 0, true, false);
        other->EnsureVisible(static_cast<int>(nLine), 1, 0);
        other->Refresh(false);
    }
}

void CListCtrlText3Ex::OnAddBookmark()
{
    GetAddVariables();
    if (m_pParentSession && Pane())
        m_pParentSession->AddBookmark(Pane());
}

void CListCtrlText3Ex::OnDelBookmark()
{
    GetAddVariables();
    if (m_pParentSession && Pane())
        m_pParentSession->DeleteBookmark(Pane());
}

wxString CListCtrlText3Ex::GetToolTipText()
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || m_nItemHeight < 1)
        return wxString();
    vdxtagLVHITTESTINFO hit;
    hit.pt = wxPoint(0, m_CurrCursorPos.y);
    const int row = SubItemHitTest(&hit);
    if (row < 0)
        return wxString();
    // Pane 2 answers for the side it shows in the current pair.
    int side = -1;
    switch (GetId()) {
    case kPaneList1Id: side = 0; break;
    case kPaneList2Id: side = state->threeWay && state->viewMode == 2 ? 2 : 1; break;
    case kPaneList3Id: side = 3; break;
    default: return wxString();
    }
    return m_pParentSession->GetRowToolTip(row, side);
}

void CListCtrlText3Ex::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || m_nItemHeight < 1)
        return;
    GetAddVariables();
    if (!event.LeftIsDown())
        m_bPressed = 0;
    const wxPoint pt = event.GetPosition();
    vdxtagLVHITTESTINFO hit;
    hit.pt = pt;
    const int row = Pane() ? SubItemHitTest(&hit) : -1;
    if (row >= 0 && pt.x >= 0 && pt.x <= GetColumnWidth(0) + GetColumnWidth(1)) {
        m_CurrCursorPos = pt;
        const wxString text = GetToolTipText();
        if (text != m_wsPrevTooltipText || row != m_iPrevTooltipItem) {
            m_wsPrevTooltipText = text;
            m_iPrevTooltipItem = row;
            wxToolTip::SetDelay(kToolTipDelay);
            SetToolTip(text);
        }
        return;
    }
    UnsetToolTip();
    m_wsPrevTooltipText.clear();
    m_iPrevTooltipItem = -1;
}
