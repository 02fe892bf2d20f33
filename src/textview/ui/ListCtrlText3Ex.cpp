// The text pane list: painting the visible rows, vertical scroll steps and the panes that follow them.
#include "textview/ui/ListCtrlText3Ex.h"

#include <wx/dcbuffer.h>
#include <wx/imaglist.h>

#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "model/MainTextWrapper.h"
#include "textview/GitArea.h"
#include "textview/PartnerScroll.h"
#include "textview/RowLineNumber.h"
#include "textview/ui/RowFill.h"
#include "textview/ui/TextPaneSession.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/BmpProvider.h"

CListCtrlText3Ex::CListCtrlText3Ex(TextPaneSession* pParentSession, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : CListCtrlWnd(2, parent, id, pos, size, style), m_pParentSession(pParentSession)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CListCtrlText3Ex::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &CListCtrlText3Ex::OnResize, this);
    BindInput();
    for (wxEventType type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                             wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                             wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(wxEventTypeTag<wxScrollWinEvent>(type), &CListCtrlText3Ex::OnVScroll, this);
    ZeroVariables();
}

void CListCtrlText3Ex::ZeroVariables()
{
    CListCtrlWnd::ZeroVariables();
    m_nViewMode = m_nActiveView = 1;
    m_b_Frame1 = m_b_Frame2 = m_b_Frame3 = false;
    m_vctrGitCheckBoxes.clear();
    m_bGitResultCtrl = false;
}

void CListCtrlText3Ex::GetAddVariables()
{
    m_b_Frame1 = m_b_Frame2 = m_b_Frame3 = false;
    m_nViewMode = m_nActiveView = 1;
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state)
        return;
    m_b_Frame1 = m_btFrameID == 0;
    m_b_Frame2 = m_btFrameID == 1;
    m_b_Frame3 = m_btFrameID == 2 && (state->threeWay || state->file3);
    m_nViewMode = state->viewMode;
}

int CListCtrlText3Ex::GetViewModeOnAddFrames()
{
    const int current = m_pParentSession ? m_pParentSession->GetViewMode() : 0;
    if (current < 1)
        return 1;
    GetAddVariables();
    // Pane 2 and the line-detail rows belong to both pairs: a click there keeps the pair worked in.
    const int viewMode = OneRowList() || m_b_Frame2 ? current : m_b_Frame3 ? 2 : 1;
    m_pParentSession->SetViewMode(viewMode);
    return viewMode;
}

int CListCtrlText3Ex::GetTrackScrollOffset()
{
    const int pane = vd::OneBasedOf(m_nControlID - kPaneList1Id);
    return m_pParentSession && pane >= 1 && pane <= 3 ? m_pParentSession->GetScrollColumns(pane) : 0;
}

void CListCtrlText3Ex::CorrectLineNumber3Mode(unsigned char btFile, int& nItem)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || !state->mtw || !state->mtw->GetInited())
        return;
    // Wrapped rows are counted per pane: pane 2 shows file 2 of either pair.
    const unsigned char wrapSide = btFile == 0 ? 1 : btFile <= 2 ? 2 : btFile == 3 ? 3 : 1;
    vd::stRowLineSource source;
    source.lineOfRow = [&](int row) { return m_pParentSession->GetTextModeLineByControlItem(btFile, row, wrapSide); };
    if (state->wrapped)
        source.wrappedLine = [&](int line) {
            return m_pParentSession->GetWrappedBlockBorder(line, wrapSide, 0, nullptr);
        };
    source.lineState = [&](int line) { return state->mtw->GetDiff(btFile, line, 0, 0); };
    nItem = vd::RowLineNumber(source, nItem);
}

int CListCtrlText3Ex::DrawItemNew(vdxtagDRAWITEMSTRUCT* dis)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || !dis)
        return 0;
    if (OneRowList()) {
        vd::stLineDetail detail;
        if (m_pParentSession->GetLineDetail(m_nControlID == kBottomViewTopId, detail))
            CVDUniDraw(state, m_paintBuffers).drawitem_Bottom(dis, this, detail);
        return 1;
    }
    GetAddVariables();
    const int pane = Pane();
    if (pane == 0)
        return 1;
    CVDUniDraw painter(state, m_paintBuffers);
    painter.drawitem_Frame(0, dis, this, m_pParentSession->GetRowSelection(pane, static_cast<int>(dis->itemID)),
                           GetTrackScrollOffset());
    DrawBorders(painter, *state, dis);
    return 1;
}

void CListCtrlText3Ex::DrawBorders(CVDUniDraw& painter, const vd::stTextPaneState& state, vdxtagDRAWITEMSTRUCT* dis)
{
    // Git sessions other than diffs and version views mark their blocks with dashed Git borders instead.
    if (!(state.relationLines || state.gitBorders) || state.showFilter != 0 || !dis->hDC)
        return;
    const int nIndex = static_cast<int>(dis->itemID) + 1;
    auto draw = [&](int table) {
        const bool pair12 = table < 2;
        if (state.gitBorders) {
            if (pair12 ? (state.file1 && state.file2) : (state.file2 && state.file3))
                painter.DrawGitBorders(*dis->hDC, dis->rcItem, table, static_cast<int>(dis->itemID), GetTopIndex());
            return;
        }
        if (pair12 ? !(state.file1 && state.file2) : !(state.threeWay && state.file2 && state.file3))
            return;
        CListCtrlText3Ex* left = m_pParentSession->GetPaneList(pair12 ? 1 : 2);
        CListCtrlText3Ex* right = m_pParentSession->GetPaneList(pair12 ? 2 : 3);
        if (!left || !right)
            return;
        painter.DrawBlockBorders(*dis->hDC, dis->rcItem, table, nIndex, left->GetTopIndex(), right->GetTopIndex(),
                                 GetItemHeight(), GetRulerHeight());
    };
    const int table = vd::PaneTable(state, Pane());
    if (table < 0)
        return;
    draw(table);
    // The middle pane of a three-way compare also shows the other pair's borders.
    if (Pane() == 2 && state.threeWay) {
        if (state.viewMode == VD_VIEW_PAIR12 && state.file3)
            draw(2);
        else if (state.viewMode == VD_VIEW_PAIR23 && state.file1)
            draw(1);
    }
}

void CListCtrlText3Ex::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Below the last row the pane keeps the theme's background, not the toolkit's.
    const kortaThemes::Theme* theme = vd::CurrentPaintTheme();
    const wxColour background =
        theme ? RowBackground(kortaThemes::GetCompare(theme), vd::ROWCLR_MATCH) : GetBackgroundColour();
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetFont(GetFont());
    m_bDoPaint = false;
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || m_nItemHeight < 1)
        return;
    GetAddVariables();
    CVDUniDraw painter(state, m_paintBuffers);
    const int gutter = painter.GutterWidth(this);
    if (GetRulerHeight() > 0) {
        const int columns = Pane() ? GetTrackScrollOffset() : 0;
        const vd::stRulerLook look = painter.RulerLook(this, gutter, columns, background);
        m_rulerImage.Paint(dc, look, [&](wxDC& target) { painter.drawitem_Ruler(target, this, gutter, columns); });
        // The rows go on with the brush the ruler leaves; the caret's mark goes on the ruler with its row, so the
        // kept ruler never holds it.
        dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(look.rulerBackground));
    }
    PaintRows(dc);
    // The Git area sits at the gutter's right end, over the rows just painted.
    int diffWidth = 0;
    const int gitWidth = painter.GetDiffWidth(this, diffWidth);
    if (m_b_Frame1 || m_b_Frame2) {
        const tagRECTVDX area{gutter - gitWidth, GetRulerHeight(), gutter, GetClientSize().GetHeight()};
        OnEDCDrawGitArea(vd::CurrentPaintTheme(), dc, m_b_Frame1 ? 0 : 1, area, GetRulerHeight());
    }
}

long CListCtrlText3Ex::OnEDCDrawGitArea(const kortaThemes::Theme* curTheme, wxDC& dc, unsigned char ucFileNum,
                                        const tagRECTVDX& rectClient, int iRulerHeight)
{
    // A hit test sees only the boxes of this paint: none when it draws none.
    m_vctrGitCheckBoxes.clear();
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state || m_nControlID == kPaneList3Id || (m_nControlID != kPaneList1Id && m_nControlID != kPaneList2Id) ||
        !state->gitConflict || state->showFilter != 0)
        return 0;
    const int pane = m_nControlID == kPaneList1Id ? 1 : 2;
    if (ucFileNum != vd::ZeroBasedOf(pane) || rectClient.right <= rectClient.left || !vd::ShowsGitArea(*state, pane))
        return 0;
    vd::stGitAreaLayout layout =
        vd::LayoutGitArea(*state, pane, static_cast<int>(rectClient.left), static_cast<int>(rectClient.right),
                          GetTopIndex(), m_nCountPerPage, m_nItemHeight, iRulerHeight);
    const wxPen previous = dc.GetPen();
    const kortaThemes::Compare& c = kortaThemes::GetCompare(curTheme);
    dc.SetPen(*wxThePenList->FindOrCreatePen(kortaThemes::wxCol(c.textCompare.relationalLines), 1, wxPENSTYLE_SOLID));
    for (const vd::stGitAreaLine& l : layout.lines)
        dc.DrawLine(l.x0, l.y0, l.x1, l.y1);
    // The pictures are fetched for each paint: the theme may have changed them since the last one.
    const wxIcon unticked = vdBmpProvider::GetGitIcon(VDBMP_ID_GIT_UNCHECKED_GRAY, sizeTypeGit16);
    const wxIcon ticked = vdBmpProvider::GetGitIcon(VDBMP_ID_GIT_CHECKED_GRAY, sizeTypeGit16);
    // Without its pictures (none loaded yet) the box is still there to click, only not drawn.
    if (unticked.IsOk() && ticked.IsOk())
        for (const stGitCheckBoxData& box : layout.boxes)
            dc.DrawIcon(box.bMerged_ ? ticked : unticked, static_cast<int>(box.rctBorders_.left),
                        static_cast<int>(box.rctBorders_.top));
    dc.SetPen(previous);
    m_vctrGitCheckBoxes = std::move(layout.boxes);
    return 0;
}

unsigned int CListCtrlText3Ex::IsCursorOverGitCheckBox(const wxPoint& pt, stGitCheckBoxData* pGitCheckBoxData)
{
    return vd::FindGitCheckBoxAt(m_vctrGitCheckBoxes, pt.x, pt.y, pGitCheckBoxData);
}

int CListCtrlText3Ex::GetGitCheckBoxOnClick(int iClickedResultNum, stGitCheckBoxData* pGitCheckBoxData)
{
    return vd::FindGitCheckBoxOf(m_vctrGitCheckBoxes, iClickedResultNum, pGitCheckBoxData);
}

void CListCtrlText3Ex::InvalidateItem(int nItem)
{
    int onScreen = nItem;
    if (nItem < 0 || !m_pParentSession || m_nItemHeight < 1 || !IsItemVisible(onScreen))
        return;
    // The toolkit paints only inside paint events: the row's rectangle is refreshed.
    RefreshRect(wxRect(0, onScreen * m_nItemHeight + GetRulerHeight(), GetClientSize().GetWidth(), m_nItemHeight), false);
}

void CListCtrlText3Ex::OnResize(wxSizeEvent& event)
{
    if (m_nItemHeight > 0)
        UpdateCountPerPage();
    event.Skip();
}

void CListCtrlText3Ex::OnVScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() != wxVERTICAL)
        return;
    OnVScrollAux(static_cast<unsigned>(VScrollCodeOf(event.GetEventType())), static_cast<unsigned>(event.GetPosition()),
                 nullptr, 0);
}

void CListCtrlText3Ex::OnVScrollAux(unsigned nSBCode, unsigned nPos, wxScrollBar*, unsigned char btSpecialMode)
{
    if (!m_pParentSession)
        return;
    const int oldTop = m_nPrevTop;
    if (!ScrollStep(static_cast<int>(nSBCode), static_cast<int>(nPos), btSpecialMode))
        return;
    const int newTop = m_nPrevTop;
    Refresh(false);
    if (newTop == oldTop && btSpecialMode != 2)
        return;
    GetAddVariables();
    ResetViewMode();
    if (Pane())
        m_pParentSession->SetActivePane(Pane());
    RedrawOnVScroll(newTop - oldTop, newTop, btSpecialMode);
}

void CListCtrlText3Ex::FollowTo(CListCtrlText3Ex* other, int top)
{
    if (!other || other == this)
        return;
    other->Scroll(wxVERTICAL, wxSize(0, top));
}

void CListCtrlText3Ex::RedrawOnVScroll(int nUp, int nNewTopItem, unsigned char btSpecialMode)
{
    if (!m_pParentSession || (nUp == 0 && btSpecialMode != 2))
        return;
    if (flag3) {
        flag3 = false;
        return;
    }
    GetAddVariables();
    const vd::stTextPaneState* state = m_pParentSession->GetPaneState();
    if (!Pane() || !state)
        return;
    flag3 = true;
    if (m_pParentSession->SyncVerticalScroll()) {
        m_bRedraw = 1;
        // In aligned mode every pane shows the same rows: the others take the same top row.
        for (int pane = 1; pane <= 3; ++pane)
            if (pane != Pane())
                FollowTo(m_pParentSession->GetPaneList(pane), nNewTopItem);
    } else if (state->relationLines && m_pParentSession->VerticalScrollCoupled()) {
        FollowInRelationLines(*state, nUp, nNewTopItem);
    }
    flag3 = false;
    // Even a pane that scrolls alone moves the page frame of its map.
    m_pParentSession->PaneScrolled(Pane());
}

void CListCtrlText3Ex::FollowInRelationLines(const vd::stTextPaneState& state, int nUp, int nNewTopItem)
{
    if (!state.relationLines || state.showFilter != 0)
        return;
    const bool pair12 = state.file1 && state.file2;
    const bool pair23 = state.threeWay && state.file2 && state.file3;
    // Moves `partner` after the pane `scrolled` (at top `top`) of the pair whose table of the scrolled side is
    // `table`; returns the rows the partner moved.
    auto follow = [&](int partnerPane, int table, int top, int up) {
        CListCtrlText3Ex* partner = m_pParentSession->GetPaneList(partnerPane);
        if (!partner || up == 0)
            return 0;
        const int partnerTop = partner->GetTopIndex();
        const bool leftRole = table == 0 || table == 2;
        int shift = 0;
        const bool known = vd::ScrollFrames(state, table, leftRole ? top : partnerTop, leftRole ? partnerTop : top,
                                            GetCountPerPage(), up, shift);
        FollowTo(partner, known ? partnerTop + shift : top);
        return partner->GetTopIndex() - partnerTop;
    };
    auto topOf = [this](int pane) {
        CListCtrlText3Ex* list = m_pParentSession->GetPaneList(pane);
        return list ? list->GetTopIndex() : 0;
    };
    switch (Pane()) {
    case 1:
        if (pair12) {
            const int moved = follow(2, 0, nNewTopItem, nUp);
            if (pair23)
                follow(3, 2, topOf(2), moved);
        }
        break;
    case 2:
        if (pair12)
            follow(1, 1, nNewTopItem, nUp);
        if (pair23)
            follow(3, 2, nNewTopItem, nUp);
        break;
    case 3:
        if (pair23) {
            const int moved = follow(2, 3, nNewTopItem, nUp);
            if (pair12)
                follow(1, 1, topOf(2), moved);
        }
        break;
    default: break;
    }
}

void CListCtrlText3Ex::SelectSingleLine(unsigned nLine, unsigned, bool, bool)
{
    deselect_and_unfocus_all_items();
    SetItemState(static_cast<int>(nLine), LVIS_FOCUSED | LVIS_SELECTED, 3, 1);
}

void CListCtrlText3Ex::ResetViewMode()
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    const int viewMode = m_pParentSession ? m_pParentSession->GetViewMode() : 0;
    if (!state || !state->threeWay || viewMode <= VD_VIEW_NONE)
        return;
    GetAddVariables();
    // The pane's own pair; pane 2 belongs to both and keeps the pair worked in.
    const int pane = Pane();
    const int wantedView = pane == 1 ? 1 : pane == 3 ? 2 : viewMode;
    if (pane && (wantedView != viewMode || pane != m_pParentSession->GetActiveView()))
        m_pParentSession->SetActivePane(pane);
}

void CListCtrlText3Ex::LoadDroppedFile(const wxString& sFile)
{
    // An empty pane takes drops too: its list is known by its window id, not by the compare data it shows.
    const int pane = vd::OneBasedOf(m_nControlID - kPaneList1Id);
    if (m_pParentSession && pane >= 1 && pane <= 3)
        m_pParentSession->LoadDroppedFile(pane, sFile);
}

void CListCtrlText3Ex::DiffMaps_SelectLine_External(unsigned nLine)
{
    if (!m_pParentSession)
        return;
    switch (m_pParentSession->GetShownMaps()) {
    case TextPaneSession::ShownMaps::Scrollable: ScrollableMaps_SelectLine_External(nLine); break;
    case TextPaneSession::ShownMaps::Scaled: m_pParentSession->RefreshScaledMaps(); break;
    case TextPaneSession::ShownMaps::None: break;
    }
}

void CListCtrlText3Ex::ScrollableMaps_SelectLine_External(unsigned nLine)
{
    const vd::stTextPaneState* state = m_pParentSession ? m_pParentSession->GetPaneState() : nullptr;
    if (!state)
        return;
    GetAddVariables();
    // Panes that scroll together show the line in both maps; pane 2 of a three-way compare is in both pairs.
    const bool both = m_pParentSession->VerticalScrollCoupled() || (Pane() == 2 && state->threeWay);
    if (both || Pane() == 1)
        LeftScrollableMap_SelectLine_External(nLine);
    if (both || (Pane() == 3 && state->threeWay))
        RightScrollableMap_SelectLine_External(nLine);
}

namespace {

// A map list shows a line the user chose in a pane: selected alone, in view; its page frame is drawn anew with
// the repaint.
void MapSelectsLine(CListCtrlWnd* map, unsigned nLine)
{
    if (!map)
        return;
    map->SelectSingleLine(nLine, 0, true, false);
    map->EnsureVisible(static_cast<int>(nLine), 0, 0);
    map->Refresh(false);
}

} // namespace

void CListCtrlText3Ex::LeftScrollableMap_SelectLine_External(unsigned nLine)
{
    if (m_pParentSession && m_pParentSession->GetViewMode() > VD_VIEW_NONE)
        MapSelectsLine(m_pParentSession->GetMapList(false), nLine);
}

void CListCtrlText3Ex::RightScrollableMap_SelectLine_External(unsigned nLine)
{
    if (m_pParentSession && m_pParentSession->GetViewMode() > VD_VIEW_NONE)
        MapSelectsLine(m_pParentSession->GetMapList(true), nLine);
}

void CListCtrlText3Ex::Active_Line_Windows_SelectLine_External(unsigned nLine)
{
    GetAddVariables();
    // The controller keeps the current line whether or not the line-detail rows are shown: navigation and the
    // maps start from it.
    if (m_pParentSession && Pane())
        m_pParentSession->SetBottomLine(Pane(), static_cast<int>(nLine));
}
