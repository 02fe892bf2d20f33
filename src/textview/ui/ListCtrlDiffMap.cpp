// The scrollable difference map list: its rows painted by the map row painter, the panes' page framed over
// them, and presses and scrolls that move the panes or the map.
#include "textview/ui/ListCtrlDiffMap.h"

#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include "foundation/compare/ViewMode.h"
#include "textview/TextRow.h"
#include "textview/VScrollStep.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/RowFill.h"
#include "textview/ui/TextSideViewSession.h"
#include "themes/CompareColours.h"

namespace {

// The frame of the panes' page, as the scaled map draws it.
const wxColour kPageFrameRed(255, 0, 0);
// The item of the map's context menu.
constexpr int kScaledMapItem = 1;

} // namespace

CListCtrlDiffMap::CListCtrlDiffMap(TextSideViewSession* session, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size)
    : CListCtrlWnd(2, parent, id, pos, size, 0), m_pSession(session)
{
    SetFrameID(id == kRightMapId ? 4 : 3);
    // wxAutoBufferedPaintDC needs this style. With the empty erase handler below, nothing is drawn
    // before the buffered paint, which would otherwise flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CListCtrlDiffMap::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &CListCtrlDiffMap::OnResize, this);
    Bind(wxEVT_LEFT_DOWN, &CListCtrlDiffMap::OnLButtonDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CListCtrlDiffMap::OnMouseWheel, this);
    Bind(wxEVT_RIGHT_DOWN, &CListCtrlDiffMap::OnRMouseDown, this);
    Bind(wxEVT_MENU, &CListCtrlDiffMap::OnMenuCommand, this);
    for (wxEventType type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                             wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                             wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(wxEventTypeTag<wxScrollWinEvent>(type), &CListCtrlDiffMap::OnVScroll, this);
    // The row height of a map is its own, whatever the font.
    SetFontNew(GetFont(), 0);
    UpdateCountPerPage();
}

int CListCtrlDiffMap::DrawItemNew(vdxtagDRAWITEMSTRUCT* dis)
{
    const vd::stTextPaneState* state = m_pSession ? m_pSession->GetPaneState() : nullptr;
    if (!state || !dis)
        return 0;
    CVDUniDraw painter(state, m_paintBuffers);
    painter.drawitem_Maps(0, dis, this, m_pSession);
    return 1;
}

void CListCtrlDiffMap::InvalidateItem(int row)
{
    wxRect r;
    if (GetItemRect(row, &r, 0))
        RefreshRect(r, false);
}

void CListCtrlDiffMap::SelectSingleLine(unsigned nLine, unsigned, bool, bool)
{
    // Clearing every row first leaves nLine as the single selected and focused one.
    deselect_and_unfocus_all_items();
    SetItemState(static_cast<int>(nLine), LVIS_FOCUSED | LVIS_SELECTED, 3, 1);
}

void CListCtrlDiffMap::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintMap(dc);
}

void CListCtrlDiffMap::PaintMap(wxDC& dc)
{
    // Below the last row the map keeps the theme's background, not the toolkit's.
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(
        theme ? RowBackground(kortaThemes::GetCompare(theme), vd::ROWCLR_MATCH) : GetBackgroundColour()));
    dc.Clear();
    PaintRows(dc);
    // The frames go on last, since the rows would otherwise paint over them.
    DrawPageFrames(dc);
}

void CListCtrlDiffMap::DrawPageFrames(wxDC& dc)
{
    tagRECTVDX frames[2];
    // The array has room for two frames, so the session must not report more. Without a session
    // the count is 0 and nothing is framed.
    const int count = m_pSession ? m_pSession->GetMapPageFrames(IsRightMap(), frames) : 0;
    dc.SetPen(*wxThePenList->FindOrCreatePen(kPageFrameRed, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int i = 0; i < count; ++i) {
        const tagRECTVDX& f = frames[i];
        // Empty or inverted frames are passed over, and so is one whose edges coincide.
        if (f.bottom <= f.top || f.right <= f.left)
            continue;
        // Right and bottom are inclusive, hence the + 1: top 10 and bottom 19 give a height of 10.
        dc.DrawRectangle(static_cast<int>(f.left), static_cast<int>(f.top), static_cast<int>(f.right - f.left + 1),
                         static_cast<int>(f.bottom - f.top + 1));
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
}

void CListCtrlDiffMap::OnResize(wxSizeEvent& event)
{
    UpdateCountPerPage();
    Refresh(false);
    event.Skip();
}

// With relation lines each half of the map stands for one pane of its pair: in a column 40 wide, x
// = 20 still counts as left and 21 as right. In aligned mode the half does not matter: the left
// map gives pane 1, and the right map gives pane 3 while pair 2-3 is viewed, otherwise pane 1.
int CListCtrlDiffMap::GetActiveViewOnAddFrames(long x)
{
    const vd::stTextPaneState* state = m_pSession ? m_pSession->GetPaneState() : nullptr;
    if (!state)
        return 1;
    const bool rightHalf = x > GetColumnWidth(0) / 2;
    if (!IsRightMap())
        return state->relationLines && rightHalf ? 2 : 1;
    if (state->relationLines)
        return rightHalf ? 3 : 2;
    return state->viewMode == VD_VIEW_PAIR23 ? 3 : 1;
}

bool CListCtrlDiffMap::ScrollableMap_MoveToLine(unsigned nLine)
{
    const vd::stTextPaneState* state = m_pSession ? m_pSession->GetPaneState() : nullptr;
    if (!state)
        return false;
    SelectSingleLine(nLine, 0, true, false);
    // The map's own pair first; scrolling together, the third pane follows.
    int panes[3] = {IsRightMap() ? 3 : 1, 2, 0};
    // The left map moves panes 1, 2 and then 3, the right map 3, 2 and then 1. The last slot stays
    // 0 unless a three-way compare scrolls in step.
    if (state->threeWay && m_pSession->SyncVerticalScroll())
        panes[2] = IsRightMap() ? 1 : 3;
    for (int pane : panes) {
        CListCtrlText3Ex* list = pane ? m_pSession->GetPaneList(pane) : nullptr;
        if (!list) {
            // A missing pane of the map's own pair ends the move with false, while a missing third
            // pane is just passed over.
            if (pane && pane != panes[2])
                return false;
            continue;
        }
        list->EnsureVisible(static_cast<int>(nLine), 0, 0);
        list->SelectSingleLine(nLine, 0, true, false);
        list->Refresh(false);
    }
    // Scrolling together, the other pair's map shows the line too.
    if (panes[2])
        if (CListCtrlText3Ex* middle = m_pSession->GetPaneList(2)) {
            // The middle pane serves as the way to the opposite map: the right map asks it to mark
            // the line in the left one, and the other way round.
            if (IsRightMap())
                middle->LeftScrollableMap_SelectLine_External(nLine);
            else
                middle->RightScrollableMap_SelectLine_External(nLine);
        }
    EnsureVisible(static_cast<int>(nLine), 0, 0);
    // The outer pane of the pair, 1 or 3, is reported as the scrolled one once all lists have
    // moved.
    m_pSession->PaneScrolled(panes[0]);
    return true;
}

bool CListCtrlDiffMap::ProcessClickInDiffMap(const wxPoint& point)
{
    const vd::stTextPaneState* state = m_pSession ? m_pSession->GetPaneState() : nullptr;
    if (!state || m_nItemHeight < 1)
        return false;
    const int pane = GetActiveViewOnAddFrames(point.x);
    const int pair = IsRightMap() ? 2 : 1;
    vdxtagLVHITTESTINFO hit;
    // Only the height of the press picks the row. Its x has already been used to pick the pane.
    hit.pt = wxPoint(0, point.y);
    const int row = SubItemHitTest(&hit);
    // A press below the last row moves no line, but the pane switch after this block still takes
    // place.
    if (row >= 0 && row < GetTotalCount()) {
        m_pSession->SetActiveLine(row, pair);
        // The current lines under the panes become the clicked row of both panes of the pair.
        for (int p : {IsRightMap() ? 3 : 1, 2})
            if (m_pSession->GetPaneList(p))
                m_pSession->SetBottomLine(p, row);
        ScrollableMap_MoveToLine(static_cast<unsigned>(row));
    }
    m_pSession->SwitchPanes(pane, pair);
    m_pSession->UpdateRelPanes();
    Refresh(false);
    return true;
}

void CListCtrlDiffMap::OnLButtonDown(wxMouseEvent& event)
{
    // A press the map could not act on is passed on to the default handling.
    if (!ProcessClickInDiffMap(event.GetPosition()))
        event.Skip();
}

void CListCtrlDiffMap::OnVScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() != wxVERTICAL)
        return;
    // Unlike a press, this handler tells the session nothing: it scrolls the map and repaints it
    // if the step reports a change. The position matters for thumb drags.
    if (ScrollStep(VScrollCodeOf(event.GetEventType()), event.GetPosition(), 0))
        Refresh(false);
}

void CListCtrlDiffMap::OnMouseWheel(wxMouseEvent& event)
{
    const int lines = vd::WheelLines(event.GetWheelRotation(), event.GetWheelDelta(), event.GetLinesPerAction(),
                                     m_nCountPerPage, m_mouseWheelScrollLines);
    // The sign gives the direction and the size the number of rows: 3 steps up by three, -3 down
    // by three. A result of 0 scrolls nothing.
    if (lines != 0 && ScrollStep(lines > 0 ? vd::VSCROLL_STEP_UP : vd::VSCROLL_STEP_DOWN, std::abs(lines), 1))
        Refresh(false);
}

void CListCtrlDiffMap::OnRMouseDown(wxMouseEvent& event)
{
    wxMenu menu;
    menu.Append(kScaledMapItem, _("Scaled Map"));
    // PopupMenu returns after the menu has closed, so the menu can live on the stack. The choice
    // reaches OnMenuCommand as a menu event of this window.
    PopupMenu(&menu, event.GetPosition());
}

void CListCtrlDiffMap::OnMenuCommand(wxCommandEvent& event)
{
    // Other commands, or this one without a session, are skipped so that further handlers can
    // still take them.
    if (event.GetId() == kScaledMapItem && m_pSession)
        m_pSession->ToggleScaledMap();
    else
        event.Skip();
}
