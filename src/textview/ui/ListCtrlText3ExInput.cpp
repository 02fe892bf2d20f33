// The text pane list's input: clicks and keys move the focused and selected rows (the other panes follow in
// aligned mode) and the session's caret and character selection; the wheel scrolls the pane.
#include <algorithm>

#include <wx/event.h>
#include <wx/time.h>
#include <wx/tooltip.h>

#include "foundation/compare/ViewMode.h"
#include "model/WrappedBlocks.h"
#include "textview/ListKeys.h"
#include "textview/TextSelection.h"
#include "textview/VScrollStep.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/TextPaneSession.h"

namespace {

// Left-button presses hit-test here, so that every column of a row hits the row.
constexpr int kClickHitX = 15;
// Milliseconds before a row's tool tip shows.
constexpr long kToolTipDelay = 100;
// Milliseconds between the presses of a triple click.
constexpr long long kClickDelay = 900;

long long NowMillis() { return wxGetLocalTimeMillis().GetValue(); }

} // namespace

void CListCtrlText3Ex::BindInput()
{
    Bind(wxEVT_MOUSEWHEEL, &CListCtrlText3Ex::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &CListCtrlText3Ex::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CListCtrlText3Ex::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &CListCtrlText3Ex::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CListCtrlText3Ex::OnLButtonUp, this);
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
    return state.threeWay && state.viewMode == VD_VIEW_PAIR23 ? 2 : 1;
}

void CListCtrlText3Ex::RowChosen(int row, bool bClicked)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || row < 0 || !Pane())
        return;
    const int pair = PanePair(*state);
    // The row is the pair's line before the switch, which brings that line in view and shows it below.
    m_pParentSession->SetActiveLine(row, pair);
    if (bClicked) {
        GetViewModeOnAddFrames();
        m_pParentSession->PaneClicked(Pane());
    } else {
        m_pParentSession->SetActivePane(Pane());
    }
    // Aligned rows hold the same place in every file: the pair's other pane takes the row as its current line
    // too, so that the line-detail pane shows two lines that stand opposite each other.
    if (!state->relationLines) {
        const int partner = Pane() != 2 ? 2 : pair == 2 ? 3 : 1;
        if (m_pParentSession->GetPaneList(partner))
            m_pParentSession->SetBottomLine(partner, row);
    }
    Active_Line_Windows_SelectLine_External(static_cast<unsigned>(row));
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

int CListCtrlText3Ex::PositionAt(int row, int x)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || !Pane())
        return 0;
    const int pos = CVDUniDraw(state, m_paintBuffers).SourceAtX(this, row, x, GetTrackScrollOffset());
    return std::max(pos, 0);
}

int CListCtrlText3Ex::TextLeft()
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    return state ? CVDUniDraw(state, m_paintBuffers).TextCellLeft(this) : 0;
}

int CListCtrlText3Ex::RowAtY(int y)
{
    const int rows = RowCount();
    if (rows <= 0 || m_nItemHeight < 1)
        return -1;
    // Above or below the rows a drag goes on into the rows out of view.
    const int offset = y - GetRulerHeight();
    const int row = GetTopIndex() + (offset < 0 ? -1 : offset / m_nItemHeight);
    return std::clamp(row, 0, rows - 1);
}

bool CListCtrlText3Ex::ClickSeries(int row)
{
    const long long now = NowMillis();
    const bool fits = m_dwLastClick >= 1 && m_dwPrevLastClick >= 1 && m_dwLastClick - m_dwPrevLastClick <= kClickDelay &&
                      now - m_dwLastClick <= kClickDelay;
    const bool triple = fits && (m_iFirstClickLine == -1 || m_iFirstClickLine == row);
    // A fourth press starts a new series.
    if (fits)
        m_dwLastClick = 0;
    if (row != m_iFirstClickLine) {
        m_dwLastClick = 0;
        m_iFirstClickLine = row;
    }
    m_dwPrevLastClick = m_dwLastClick;
    m_dwLastClick = now;
    return triple;
}

void CListCtrlText3Ex::FollowSelection()
{
    int anchor = -1, caret = -1;
    if (!m_pParentSession || !m_pParentSession->GetSelectionRows(Pane(), anchor, caret))
        return;
    // The rows a character selection covers are the selected rows that merges and copies of lines act on.
    const stRowSpan span = m_rowStates.SelectRange(anchor, caret, RowCount());
    if (!span.Empty())
        RedrawItems(span.from, span.to);
    // A caret that leaves the page brings its row to the middle; within the page nothing scrolls.
    const int top = GetTopIndex(), page = std::max(GetCountPerPage(), 1);
    const bool leaves = caret < top || caret >= top + page;
    auto follow = [leaves, caret](CListCtrlText3Ex* list) {
        if (leaves)
            list->EnsureVisible(caret, 1, 0);
        list->Refresh(false);
    };
    follow(this);
    if (m_pParentSession->SyncVerticalScroll())
        for (int pane = 1; pane <= 3; ++pane) {
            CListCtrlText3Ex* other = m_pParentSession->GetPaneList(pane);
            if (!other || other == this)
                continue;
            other->m_rowStates = m_rowStates;
            follow(other);
        }
    // In relation-lines mode the partner follows a page the caret brought into view by the same rule as a
    // scroll, which also moves the maps and relation panes; in aligned mode they only need the new page.
    if (GetTopIndex() != top) {
        if (m_pParentSession->SyncVerticalScroll())
            m_pParentSession->PaneScrolled(Pane());
        else
            RedrawOnVScroll(GetTopIndex() - top, GetTopIndex(), 0);
    }
    RowChosen(caret);
}

bool CListCtrlText3Ex::ClickGitCheckBox(const vd::stTextPaneState& state, const wxPoint& point)
{
    if (!state.gitConflict || state.showFilter != 0)
        return false;
    stGitCheckBoxData box;
    // A box of block 0 reads as a miss, as it does for every caller of the hit test.
    if (!IsCursorOverGitCheckBox(point, &box))
        return false;
    m_pParentSession->MergeGitCheckBox(m_nControlID == kPaneList1Id ? 1 : 2, box);
    return true;
}

void CListCtrlText3Ex::ProcessLButtonDown(wxMouseEvent& event, bool /*bEnableCaptureChange*/)
{
    event.Skip();
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state)
        return;
    m_pParentSession->ResetLineDetailScroll();
    GetAddVariables();
    if (ClickGitCheckBox(*state, event.GetPosition()))
        return;
    // Only the program presses a pane behind another tab (a compare's end placing the caret): the focus taken
    // there would bring that tab over the one the user works in.
    if (IsShownOnScreen())
        SetFocus();
    if (!Pane() || m_nItemHeight < 1)
        return;
    vdxtagLVHITTESTINFO hit;
    hit.pt = wxPoint(kClickHitX, event.GetY());
    const int row = SubItemHitTest(&hit);
    if (row < 0) {
        ResetSelectionOfEmptyList();
        return;
    }
    const bool triple = ClickSeries(row) && m_pParentSession->TripleClickSelectsLine();
    const int pos = PositionAt(row, event.GetX());
    m_bMoving = 0;
    // The selection and its rows stay as they are while it is dragged.
    if (!triple && !event.ShiftDown() && m_pParentSession->BeginTextDrag(Pane(), row, pos)) {
        m_bTextDrag = true;
        m_bPressed = 1;
        RowChosen(row, true);
        Refresh(false);
        return;
    }
    // The modifiers come with the press: the keyboard's state may already have changed when it is handled.
    ClickRow(row, event.ControlDown(), event.ShiftDown() && !triple);
    m_bSpecialSelection = triple;
    if (triple)
        m_pParentSession->CalcSelection(Pane(), row, pos, 1, vd::SPAN_LINE);
    else
        m_pParentSession->CalcSelection(Pane(), row, pos, event.ShiftDown() ? 0 : 1, vd::SPAN_NONE);
    if (triple || event.ShiftDown())
        FollowSelection();
    // A drag from here selects characters; the rows follow it. The toolkit keeps sending the pointer's moves to
    // this window while the button is down, out of it too.
    m_bPressed = triple ? 0 : 1;
    Refresh(false);
}

void CListCtrlText3Ex::ClickRow(int row, bool control, bool shift)
{
    ApplyClick(row, control, shift, 1);
    // Rows that lost their focus or selection are repainted as well.
    Refresh(false);
    OthersTakeRowStates();
    DiffMaps_SelectLine_External(static_cast<unsigned>(row));
    RowChosen(row, true);
}

void CListCtrlText3Ex::PlainPress(int row, int x, bool control)
{
    ClickRow(row, control, false);
    m_pParentSession->CalcSelection(Pane(), row, PositionAt(row, x), 1, vd::SPAN_NONE);
}

void CListCtrlText3Ex::OnLButtonUp(wxMouseEvent& event)
{
    event.Skip();
    if (m_bPressed && m_bTextDrag && m_pParentSession && Pane()) {
        m_bTextDrag = false;
        const int row = RowAtY(event.GetY());
        // A drag that went nowhere, or back onto the selection, is a plain click where it was let go.
        if (row >= 0 && !(m_bMoving && m_pParentSession->DropText(Pane(), row, PositionAt(row, event.GetX())))) {
            m_pParentSession->EndTextDrag();
            PlainPress(row, event.GetX(), event.ControlDown());
        }
    }
    EndPress();
}

void CListCtrlText3Ex::EndPress()
{
    if (m_bTextDrag && m_pParentSession)
        m_pParentSession->EndTextDrag();
    m_bTextDrag = false;
    m_bPressed = 0;
    m_bMoving = 0;
    m_bSpecialSelection = false;
}

bool CListCtrlText3Ex::ProcessMouseMove(wxPoint point)
{
    if (!m_bPressed || m_bSpecialSelection || !Pane())
        return false;
    const int row = RowAtY(point.y);
    if (row < 0)
        return false;
    m_bMoving = 1;
    if (m_bTextDrag) {
        // The drop caret follows the pointer; the page scrolls when it leaves the rows in view, the panes that
        // scroll with this one too.
        if (row < GetTopIndex() || row >= GetTopIndex() + std::max(GetCountPerPage(), 1)) {
            for (int pane = 1; pane <= 3; ++pane) {
                CListCtrlText3Ex* list = m_pParentSession->GetPaneList(pane);
                if (list && (list == this || m_pParentSession->SyncVerticalScroll()))
                    list->EnsureVisible(row, 0, 0);
            }
            m_pParentSession->PaneScrolled(Pane());
        }
        m_pParentSession->DragTextTo(Pane(), row, PositionAt(row, point.x));
        return true;
    }
    m_pParentSession->CalcSelection(Pane(), row, PositionAt(row, point.x), 0, vd::SPAN_NONE);
    FollowSelection();
    return true;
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
    EndPress();
    if (!Pane() || m_nItemHeight < 1)
        return;
    SetFocus();
    vdxtagLVHITTESTINFO hit;
    hit.pt = event.GetPosition();
    const int row = SubItemHitTest(&hit);
    if (row >= 0) {
        // A right click within the selected rows or characters keeps them for the menu's commands.
        const int pos = PositionAt(row, event.GetX());
        const bool onSelection = m_pParentSession->IsOnSelectedPressed(Pane(), row, pos) ||
                                 (IsPressedOnSelectedItem(row) && (GetItemState(row, 3) & LVIS_SELECTED));
        if (onSelection) {
            RowChosen(row, true);
        } else {
            ClickRow(row, false, false);
            m_pParentSession->CalcSelection(Pane(), row, pos, 1, vd::SPAN_NONE);
        }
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
    EndPress();
    // A line-detail row opens its line in the line editor.
    if (OneRowList()) {
        SetFocus();
        m_pParentSession->EditLineDetail(m_nControlID == kBottomViewTopId, this, event.GetX());
        return;
    }
    if (!Pane() || m_nItemHeight < 1)
        return;
    vdxtagLVHITTESTINFO hit;
    hit.pt = wxPoint(kClickHitX, event.GetY());
    const int row = SubItemHitTest(&hit);
    const bool triple = row >= 0 && ClickSeries(row);
    const bool word = m_pParentSession->DoubleClickSelectsWord();
    const bool line = m_pParentSession->TripleClickSelectsLine();
    if (row >= 0)
        ClickRow(row, false, false);
    // With Control, or when neither setting selects, a double click opens the files rather than selecting.
    if (event.ControlDown() || (!word && !line)) {
        m_pParentSession->OnDoubleClickOpen(Pane(), row >= 0);
        return;
    }
    if (row < 0) {
        ResetSelectionOfEmptyList();
        return;
    }
    if (!word || (triple && !line))
        return;
    m_pParentSession->CalcSelection(Pane(), row, PositionAt(row, event.GetX()), 1,
                                    triple ? vd::SPAN_LINE : vd::SPAN_WORD);
    m_bSpecialSelection = true;
    FollowSelection();
}

void CListCtrlText3Ex::ResetSelectionOfEmptyList()
{
    // With no row left there is nothing a caret or selection could stand on.
    if (RowCount() == 0)
        m_pParentSession->ResetWordSelection();
}

void CListCtrlText3Ex::OnMouseWheel(wxMouseEvent& event)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state) {
        event.Skip();
        return;
    }
    EndPress();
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
    if (m_pParentSession && Pane() && TakesKey(key) && m_pParentSession->HoldKey(Pane(), key, 0))
        return;
    if (!ProcessKeyEvent(key))
        event.Skip();
}

namespace {

// Control with these letters edits the pane's text: cut, paste, redo (Control+A, select all, is no edit).
bool IsEditingControlKey(int code) { return code == 'X' || code == 'V' || code == 'Y'; }

} // namespace

bool CListCtrlText3Ex::TakesKey(ProcessKeyData key)
{
    // The keys ProcessKeyEvent acts on; any other key-down goes on to the menus or comes back as a character.
    if (key.m_ctrlPressed && !key.m_shiftPressed && (key.m_keyCode == 'A' || IsEditingControlKey(key.m_keyCode)))
        return true;
    if ((key.m_keyCode == WXK_RETURN || key.m_keyCode == WXK_F2) && !key.m_shiftPressed)
        return true;
    return vd::ClassifyPaneKey(key) &&
           (key.m_backSpacePressed || key.m_deletePressed || key.m_horizontal || key.m_vertical);
}

void CListCtrlText3Ex::OnChar(wxKeyEvent& event)
{
    // A character typed with Control or Alt is a command's key, not text.
    const wxChar typed = event.GetUnicodeKey();
    if (!m_pParentSession || !Pane() || event.ControlDown() || event.AltDown() || typed == WXK_NONE) {
        event.Skip();
        return;
    }
    // Enter, Backspace and Delete come here too as characters: the merged text of a Git session refuses them
    // where it refuses their keys.
    if (!CheckAvailableEditingKeys(static_cast<unsigned>(typed), 0)) {
        event.Skip();
        return;
    }
    if (!m_pParentSession->HoldKey(Pane(), ProcessKeyData(), static_cast<wchar_t>(typed)) &&
        !m_pParentSession->InsertCharToText(Pane(), static_cast<wchar_t>(typed)))
        event.Skip();
}

bool CListCtrlText3Ex::ProcessKey(ProcessKeyData& key) { return vd::ClassifyPaneKey(key); }

bool CListCtrlText3Ex::CheckAvailableEditingKeys(unsigned uiChar, int)
{
    if (!m_pParentSession)
        return false;
    const vd::stTextPaneState* state = m_pParentSession->GetPaneState();
    if (!m_bGitResultCtrl || !state || !state->mtw)
        return true;
    int row = -1, column = 0, lineChars = 0;
    if (m_pParentSession->GetCaret(3, row, column)) {
        vd::stTextRowData data;
        if (vd::ReadTextRow(*state, 3, row, data) && data.text) {
            // The caret counts the line's characters; a wrapped row shows only part of them.
            const char* line = data.text - data.wrapStartByte;
            int bytes = data.lineLength;
            while (bytes > 0 && (line[bytes - 1] == '\n' || line[bytes - 1] == '\r'))
                --bytes;
            lineChars = vd::Utf8CharCount(line, bytes);
        }
    }
    return vd::GitResultKeyAllowed(static_cast<int>(uiChar), column, lineChars);
}

bool CListCtrlText3Ex::ProcessKeyEvent(ProcessKeyData& key)
{
    if (!CheckAvailableEditingKeys(static_cast<unsigned>(key.m_keyCode), 0))
        return false;
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || key.m_keyCode == WXK_SHIFT)
        return false;
    GetAddVariables();
    ResetViewMode();
    // A key ends the press: a selection being dragged stays where it was (Escape gives a drag up this way).
    EndPress();
    if (!Pane())
        return false;
    // Control+A selects the pane's whole text.
    if (key.m_ctrlPressed && !key.m_shiftPressed && key.m_keyCode == 'A') {
        SetFocus();
        m_pParentSession->CalcSelAll(Pane());
        FollowSelection();
        return true;
    }
    if (key.m_ctrlPressed && !key.m_shiftPressed && IsEditingControlKey(key.m_keyCode)) {
        SetFocus();
        const bool done = key.m_keyCode == 'X'   ? m_pParentSession->CutFromPane(Pane())
                          : key.m_keyCode == 'V' ? m_pParentSession->PasteIntoPane(Pane())
                                                 : m_pParentSession->RedoEditInPane(Pane());
        if (done)
            Refresh(false);
        return done;
    }
    const bool edit = key.m_keyCode == WXK_RETURN || key.m_keyCode == WXK_F2;
    if (!ProcessKey(key) && !edit)
        return false;
    SetFocus();
    // Enter splits the line at the caret; where it cannot (no caret here, a line that takes no edit), Enter and F2
    // open the line editor on the chosen row.
    if (key.m_keyCode == WXK_RETURN && !key.m_shiftPressed && m_pParentSession->InsertCharToText(Pane(), '\r'))
        return true;
    if (edit && !key.m_shiftPressed && GetLastSelectedItem() >= 0)
        return m_pParentSession->OnEditString(1) != 0;
    // Backspace and Delete edit the caret's line; other keys here move nothing.
    if (key.m_backSpacePressed || key.m_deletePressed)
        return m_pParentSession->RemoveFromFile(Pane(), key.m_backSpacePressed);
    if (!key.m_horizontal && !key.m_vertical)
        return false;
    // The selected rows follow the caret.
    UpdateScrollForKeyEvent(key);
    int anchor = -1, caret = -1;
    if (m_pParentSession->GetSelectionRows(Pane(), anchor, caret)) {
        FollowSelection();
        if (key.m_updateLine && !key.m_shiftPressed && caret >= 0)
            DiffMaps_SelectLine_External(static_cast<unsigned>(caret));
        // Control+Home and Control+End leave the page far behind: the other panes come along.
        if (key.m_vertical && (key.m_scrollBarCode == 6 || key.m_scrollBarCode == 7))
            m_pParentSession->OthersFollowJump(Pane());
        return true;
    }
    // A session that keeps no caret has the vertical keys move the selected row.
    if (!key.m_updateLine || key.m_shiftPressed)
        return false;
    // With no row chosen yet, the keys start from the top row on the screen.
    if (GetLastSelectedItem() < 0 && GetTotalCount() > 0)
        SetItemState(GetTopIndex(), LVIS_FOCUSED | LVIS_SELECTED, 3, 0);
    int row = -1;
    if (!CalculateNewSelectedLine(key.m_scrollBarCode, row) || row < 0)
        return false;
    DiffMaps_SelectLine_External(static_cast<unsigned>(row));
    SyncCompareFrameSelectLine_External(static_cast<unsigned>(row), true);
    RowChosen(row);
    return true;
}

void CListCtrlText3Ex::UpdateScrollForKeyEvent(ProcessKeyData key)
{
    if (!m_pParentSession || !Pane() || !(key.m_horizontal || key.m_vertical))
        return;
    const auto code = static_cast<unsigned>(key.m_scrollBarCode);
    if (key.m_shiftPressed)
        m_pParentSession->CalcSelShift(Pane(), key.m_horizontal, code);
    else
        m_pParentSession->CalcSetSameBoth(Pane(), key.m_horizontal, code);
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

void CListCtrlText3Ex::SetOtherFrames_SelectedLine_External(unsigned nLine, unsigned other1, unsigned other2)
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
    case kPaneList2Id: side = state->threeWay && state->viewMode == VD_VIEW_PAIR23 ? 2 : 1; break;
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
        EndPress();
    const wxPoint pt = event.GetPosition();
    if (ProcessMouseMove(pt))
        return;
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
