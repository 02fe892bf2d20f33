// CTextBottomLines: the panes' current lines, the page frames the difference maps draw, the maps moving the
// panes, and the panes following a far jump.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "model/LineHelpers.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "textview/ListScrollMath.h"

// Keeps each pane's current line in the shared CTextModes object and ties the difference maps to
// the panes' scroll positions. SetBottomLine turns a list row into an unfiltered row, a real line
// and a difference kind, which the getters hand out later. The page frames are rectangles in the
// parent session's text state, recomputed from the lists' top rows, so a list or map has to be
// scrolled before its frame is redrawn. ViewsFollowScroll carries a pane's scroll to the maps, and
// SetDiffMapsActiveLine carries a line to the map and both panes of a pair.
void CTextBottomLines::SetBottomLine(unsigned char btFrame, int nBottomLine, int bConvert, int bSetBottomOnNavigation,
                                     int bSetGoNextGoPrev, int bSelectActiveLine, bool bThirdGitFrame)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return;
    const int n = btFrame;
    if (n == 1)
        m_tm.m_iBottomAnyLine1 = nBottomLine;
    else if (n == 2)
        m_tm.m_iBottomAnyLine2 = nBottomLine;
    else if (n == 3)
        m_tm.m_iBottomAnyLine3 = nBottomLine;
    // A negative row has already been stored above, so GetBottomLine reports the line as faked,
    // but during navigation the last real line and the selected row stay as they were.
    if (nBottomLine < 0 && bSetBottomOnNavigation)
        return;
    const unsigned char side = n >= 1 && n <= 3 ? m_tm.SideOfPane(n) : 0;
    int row = nBottomLine;
    int kind = 0;
    const int filter = d->GetTextShowMode();
    // In a wrapped or filtered list the row shown is not the row of the whole text. Without
    // bConvert the row is taken as it comes.
    if (bConvert) {
        if (d->m_bWrapLongLines) {
            if (filter == 1 || filter == 2) {
                const int all = filter == 1
                                    ? m_tm.m_pParentSession->GetWrappedVirtLineNumByDiffAndFakeNum(btFrame, row, 1, 1)
                                    : m_tm.m_pParentSession->GetWrappedVirtLineNumByMatchNum(btFrame, row, 1, 1);
                if (all >= 0)
                    row = all;
            } else {
                vd::stWrappedBlock block;
                // The wrapped block also yields a difference kind, which takes precedence over the
                // one looked up below unless it is 0.
                const int line = m_tm.m_pParentSession->GetWrappedBlockBorder(row, btFrame, 0, &block);
                if (line >= 0) {
                    row = line;
                    kind = block.iDiffNew;
                }
            }
        } else if (filter == 1 || filter == 2) {
            const int v = filter == 1 ? static_cast<int>(m_tm.m_pMTW->GetVirtLineNumByDiffAndFakeNum(side, row + 1))
                                      : static_cast<int>(m_tm.m_pMTW->GetVirtLineNumByMatchNum(side, row + 1));
            if (v - 1 >= 0)
                row = v - 1;
        }
    }
    const int real = m_tm.m_pMTW->GetRealLineNum(side, row + 1, false, true);
    bool isReal = false;
    // A negative number is not a line but a packed set of kinds. The first one is kept, and isReal
    // stays false.
    if (real < 0) {
        unsigned char k1 = 0, k2 = 0, k3 = 0;
        korta_util::GetDiffFromNegative(real, k1, k2, k3);
        kind = k1;
    } else if (d->m_bRelationLinesMode) {
        isReal = true;
    } else {
        const int k = m_tm.m_pMTW->GetDiff(side, row + 1, 0, 0);
        if (kind == 0)
            kind = k;
        // Kinds 0 and 1 have text on this side. This tests the kind just looked up, not the one
        // the wrapped block may have supplied.
        isReal = k == 0 || k == 1;
    }
    m_tm.m_bSetBottomOnNavigation = bSetBottomOnNavigation;
    if (isReal && real != 0) {
        if (n == 1)
            m_tm.m_nBottomLine1 = real;
        else if (n == 2)
            m_tm.m_nBottomLine2 = real;
        else if (n == 3)
            m_tm.m_nBottomLine3 = real;
    }
    if (n == 1) {
        m_tm.m_nSelected1 = row;
        m_tm.m_nBottomDiff1 = kind;
    } else if (n == 2) {
        m_tm.m_nSelected2 = row;
        m_tm.m_nBottomDiff2 = kind;
    } else if (n == 3) {
        m_tm.m_nSelected3 = row;
        m_tm.m_nBottomDiff3 = kind;
    }
    if (bSelectActiveLine)
        if (vd::TextListView* list = m_tm.PaneList(n))
            list->Invalidate(1);
    for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
        if (vd::TextListView* bottom = m_tm.List(which))
            bottom->Invalidate(1);
    // Passes on the stored real line rather than the row, so on a filler row the next and previous
    // state is worked out from the last real line.
    if (bSetGoNextGoPrev && n >= 1 && n <= 3) {
        const int line = n == 1 ? m_tm.m_nBottomLine1 : n == 2 ? m_tm.m_nBottomLine2 : m_tm.m_nBottomLine3;
        m_tm.SetGoNextGoPrev(m_tm.m_nViewMode, n, line, false, bThirdGitFrame);
    }
}

// The line comes back through nBottomLine, which is left untouched for a pane outside 1 to 3. The
// return value is the navigation flag of the last SetBottomLine that got past its early returns.
int CTextBottomLines::GetBottomLine(unsigned char btFrame, int& nBottomLine, bool* pbAnyLineFaked) const
{
    switch (btFrame) {
    case 1:
        nBottomLine = m_tm.m_nBottomLine1;
        if (pbAnyLineFaked)
            *pbAnyLineFaked = m_tm.m_iBottomAnyLine1 < 0;
        break;
    case 2:
        nBottomLine = m_tm.m_nBottomLine2;
        if (pbAnyLineFaked)
            *pbAnyLineFaked = m_tm.m_iBottomAnyLine2 < 0;
        break;
    case 3:
        nBottomLine = m_tm.m_nBottomLine3;
        if (pbAnyLineFaked)
            *pbAnyLineFaked = m_tm.m_iBottomAnyLine3 < 0;
        break;
    default: break;
    }
    return m_tm.m_bSetBottomOnNavigation;
}

// Stores the raw row alone, without the conversion, selection and repainting of SetBottomLine.
void CTextBottomLines::SetBottomAnyLine(unsigned char ucFrame, int iBottomLine)
{
    if (ucFrame == 1)
        m_tm.m_iBottomAnyLine1 = iBottomLine;
    else if (ucFrame == 2)
        m_tm.m_iBottomAnyLine2 = iBottomLine;
    else if (ucFrame == 3)
        m_tm.m_iBottomAnyLine3 = iBottomLine;
}

// A pane outside 1 to 3 reads 0, not a negative value.
int CTextBottomLines::GetBottomAnyLine(unsigned char ucFrame) const
{
    switch (ucFrame) {
    case 1: return m_tm.m_iBottomAnyLine1;
    case 2: return m_tm.m_iBottomAnyLine2;
    case 3: return m_tm.m_iBottomAnyLine3;
    default: return 0;
    }
}

// Works out the frame relative to the map's own top row, in pixels. With list top 40, map top 30,
// 25 rows per page and a row height of 2, it runs from 20 to 70. The top is negative when the list
// starts above the map's first shown row, and a null list gives a frame of no height.
void CTextBottomLines::PageBoundsOfList(vd::TextListView* list, vd::TextListView* map, int left, int right,
                                        tagRECTVDX& rect) const
{
    const int h = m_tm.m_pParentSession->TextState().m_iDiffMapRowHeight;
    const int mapTop = map->GetTopIndex();
    const int top = list ? list->GetTopIndex() : 0;
    const int page = list ? list->GetCountPerPage() : 0;
    rect.left = left;
    rect.right = right;
    // Widened before the multiplication, so that a far row times the row height does not overflow
    // an int.
    rect.top = static_cast<std::int64_t>(top - mapTop) * h;
    rect.bottom = static_cast<std::int64_t>(top + page - mapTop) * h;
}

// The common gate for computing and drawing frames: it answers null unless the pair has its map
// list, both file names set and something compared. Pair 1-3 has no map of its own and gets null
// too.
vd::TextListView* CTextBottomLines::MapWithPageFrame(int nViewMode)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return nullptr;
    if (nViewMode == VD_VIEW_PAIR12) {
        vd::TextListView* map = m_tm.List(vd::TextList::MapLeft);
        return map && d->IsFileNameSet(1) && d->IsFileNameSet(2) && !m_tm.m_bCompareNothing12 ? map : nullptr;
    }
    if (nViewMode == VD_VIEW_PAIR23) {
        vd::TextListView* map = m_tm.m_bIs3ModeOnCreate ? m_tm.List(vd::TextList::MapRight) : nullptr;
        return map && d->IsFileNameSet(3) && d->IsFileNameSet(2) && !m_tm.m_bCompareNothing23 ? map : nullptr;
    }
    return nullptr;
}

// Returns how many entries of frames were filled: 0 without a frame or with the scaled map shown,
// 1 normally, 2 in relation-lines mode, where the two panes scroll apart.
int CTextBottomLines::GetMapPageFrames(int nView, tagRECTVDX frames[2])
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || d->m_bShowScaledMap || !MapWithPageFrame(nView))
        return 0;
    // Recomputed at each call, so the frames match the current scroll positions; the former bounds
    // are not needed here.
    Set_list3_page_bounds3Mode(nView, nullptr, nullptr);
    const vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    frames[0] = nView == 1 ? state.list3_page_bounds_rect3ModeLeft : state.list3_page_bounds_rect3ModeRight;
    if (!d->m_bRelationLinesMode)
        return 1;
    frames[1] = nView == 1 ? state.list3_page_bounds_rect3ModeLeft_L : state.list3_page_bounds_rect3ModeRight_L;
    return 2;
}

void CTextBottomLines::Set_list3_page_bounds3Mode(int nViewMode, tagRECTVDX* old_bounds, tagRECTVDX* old_bounds_L)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return;
    const bool leftMap = nViewMode == VD_VIEW_PAIR12;
    vd::TextListView* map = MapWithPageFrame(nViewMode);
    if (!map)
        return;
    vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    tagRECTVDX& frame = leftMap ? state.list3_page_bounds_rect3ModeLeft : state.list3_page_bounds_rect3ModeRight;
    tagRECTVDX& frameL = leftMap ? state.list3_page_bounds_rect3ModeLeft_L : state.list3_page_bounds_rect3ModeRight_L;
    const int w = map->GetColumnWidth(0);
    // The former frame has to be copied before it is overwritten, as the caller repaints the place
    // it leaves. When an early return is taken, the output rectangles are not written.
    if (old_bounds)
        *old_bounds = frame;
    if (!d->m_bRelationLinesMode) {
        // One frame serves both panes, taken from pane 2 when it is active and otherwise from the
        // outer pane of the pair, 1 or 3.
        const int listPane = m_tm.m_nActiveView == 2 ? 2 : leftMap ? 1 : 3;
        PageBoundsOfList(m_tm.PaneList(listPane), map, 1, w - 1, frame);
        return;
    }
    if (old_bounds_L)
        *old_bounds_L = frameL;
    // Each pane gets half the column: at width 100 the first frame spans 1 to 49 and the second 50
    // to 99. The second call reads frame.right, so the order matters.
    PageBoundsOfList(m_tm.PaneList(leftMap ? 1 : 2), map, 1, w / 2 - 1, frame);
    PageBoundsOfList(m_tm.PaneList(leftMap ? 2 : 3), map, static_cast<int>(frame.right) + 1, w - 1, frameL);
}

void CTextBottomLines::Redraw_list3_page_bounds3Mode(int nView, int bRedraw)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || (nView != 1 && nView != 2))
        return;
    tagRECTVDX old, oldL;
    Set_list3_page_bounds3Mode(nView, &old, &oldL);
    const bool leftMap = nView == 1;
    vd::TextScaleMapView* scale = m_tm.m_pParentSession->GetScaleMap(leftMap);
    // The scaled map works out its own view region, so no list rows need repainting.
    if (scale && d->m_bShowScaledMap) {
        scale->RecalcViewRegion();
        return;
    }
    vd::TextListView* map = m_tm.List(leftMap ? vd::TextList::MapLeft : vd::TextList::MapRight);
    if (!bRedraw || !map)
        return;
    const int h = m_tm.m_pParentSession->TextState().m_iDiffMapRowHeight;
    auto repaint = [&](tagRECTVDX r) {
        // Starts one row higher, so that the row just above the frame is repainted as well.
        r.top -= h;
        map->RefreshRect(r, false);
    };
    // The map list draws the frame with its rows: where the frame was and where it is now are repainted.
    const vd::stTextFrameState& state = m_tm.m_pParentSession->TextState();
    // Without the old place, the former frame would stay visible on the map.
    repaint(old);
    repaint(leftMap ? state.list3_page_bounds_rect3ModeLeft : state.list3_page_bounds_rect3ModeRight);
    if (d->m_bRelationLinesMode) {
        repaint(oldL);
        repaint(leftMap ? state.list3_page_bounds_rect3ModeLeft_L : state.list3_page_bounds_rect3ModeRight_L);
    }
}

void CTextBottomLines::ViewsFollowScroll(int pane)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return;
    for (int view : {1, 2}) {
        const bool leftMap = view == 1;
        const int outer = leftMap ? 1 : 3;
        // Skips a pair whose map is switched off or lacks a file; the right map also needs a
        // session created with three panes.
        if (!(leftMap ? m_tm.m_bShowList_Left : m_tm.m_bShowList_Right) || (!leftMap && !m_tm.m_bIs3ModeOnCreate) ||
            !d->IsFileNameSet(outer) || !d->IsFileNameSet(2))
            continue;
        vd::TextListView* map =
            d->m_bShowScaledMap ? nullptr : m_tm.List(leftMap ? vd::TextList::MapLeft : vd::TextList::MapRight);
        // The map has a row per row of its pair: it shows the scrolled pane's page, or its outer pane's when the
        // scrolled pane is not of its pair.
        vd::TextListView* list = m_tm.PaneList(pane == 2 || pane == outer ? pane : outer);
        if (map && list) {
            const int top = list->GetTopIndex(), mapTop = map->GetTopIndex();
            // The last row is top plus page minus 1, with the page part held at 0 or more so that
            // an empty page does not put the last row above the first.
            const int shown = vd::TopShowingRows(mapTop, map->GetCountPerPage(), top,
                                                 top + std::max(list->GetCountPerPage() - 1, 0));
            if (shown != mapTop)
                map->ScrollTo(shown);
        }
        // Comes after the map's scroll, because the frame is measured from the map's top row.
        Redraw_list3_page_bounds3Mode(view, 1);
    }
    if (d->m_bRelationLinesMode)
        m_tm.UpdateRelPanes(0);
}

// Empties the map on request, then shows or hides it, and selects the given line only when it is
// shown. A null map is accepted, which UpdateRightScrollableMap relies on in a two-pane session.
void CTextBottomLines::UpdateScrollableMap(vd::TextListView* map, int pane, bool showIn, bool resetCountIn,
                                           unsigned selectLineIn)
{
    if (!map)
        return;
    if (resetCountIn) {
        map->SetItemCountEx(0, 0, false, 1, 0);
        map->EnsureVisible(0, 0, 0);
        map->Show(showIn);
    } else if (!showIn) {
        map->Show(false);
    } else {
        // The width is set before the map is shown, and is not touched on the reset path.
        map->SetMinWidth(m_tm.GetDiffMapWidth(pane));
        map->Show(true);
    }
    if (!showIn) {
        map->Invalidate(1);
        return;
    }
    if (vd::TextPaneFrameView* frame = m_tm.m_pParentSession->GetPaneFrame(pane))
        frame->ShowMapList();
    map->SelectSingleLine(selectLineIn, 0, true, false);
    map->EnsureVisible(static_cast<int>(selectLineIn), 1, 0);
    map->Invalidate(1);
}

void CTextBottomLines::UpdateLeftScrollableMap(bool showIn, bool resetCountIn, unsigned selectLineIn)
{
    UpdateScrollableMap(m_tm.List(vd::TextList::MapLeft), 1, showIn, resetCountIn, selectLineIn);
}

void CTextBottomLines::UpdateRightScrollableMap(bool showIn, bool resetCountIn, unsigned selectLineIn)
{
    UpdateScrollableMap(m_tm.m_bIs3ModeOnCreate ? m_tm.List(vd::TextList::MapRight) : nullptr, 3, showIn, resetCountIn,
                        selectLineIn);
}

void CTextBottomLines::ShowScalableMap(bool leftMap, bool showIn)
{
    // The session is tested first since it may be null here. A map being hidden is not repainted.
    if (vd::TextScaleMapView* scale = m_tm.m_pParentSession ? m_tm.m_pParentSession->GetScaleMap(leftMap) : nullptr) {
        scale->Show(showIn);
        if (showIn) {
            scale->Refresh(true);
            scale->Update();
        }
    }
}

void CTextBottomLines::UpdateLeftScalableMap(bool showIn) { ShowScalableMap(true, showIn); }

void CTextBottomLines::UpdateRightScalableMap(bool showIn)
{
    if (m_tm.m_bIs3ModeOnCreate)
        ShowScalableMap(false, showIn);
}

// Moves the map and both panes of the active pair to a line. The two arguments belong to the
// pair's left and right pane, so for pair 2-3 the left one goes to pane 2.
void CTextBottomLines::SetDiffMapsActiveLine(unsigned leftMapLineIn, unsigned rightMapLineIn)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d || !korta_util::IsTSModes(m_tm.m_pParentSession->GetCompareMode(), 0))
        return;
    const int left = static_cast<int>(leftMapLineIn), right = static_cast<int>(rightMapLineIn);
    vd::TextListView* list1 = m_tm.List(vd::TextList::Pane1);
    vd::TextListView* list2 = m_tm.List(vd::TextList::Pane2);
    vd::TextListView* list3 = m_tm.List(vd::TextList::Pane3);
    if (m_tm.m_nViewMode != VD_VIEW_PAIR23) {
        if (!d->m_bShowScaledMap && m_tm.List(vd::TextList::MapLeft)) {
            UpdateLeftScrollableMap(true, false, leftMapLineIn);
            m_tm.List(vd::TextList::MapLeft)->Refresh(true);
        }
        // The active pane takes its turn last and is the one passed true; if pane 2 is not active,
        // pane 1 takes that part.
        if (list1 && list2) {
            if (m_tm.m_nActiveView == 2) {
                list1->UpdateTXTControlOnScaleScroll(left, false);
                list2->UpdateTXTControlOnScaleScroll(right, true);
            } else {
                list2->UpdateTXTControlOnScaleScroll(right, false);
                list1->UpdateTXTControlOnScaleScroll(left, true);
            }
        }
        // Last, since the calls above may have moved the lists from which the frame is measured.
        Redraw_list3_page_bounds3Mode(1, 1);
        return;
    }
    // Pair 2-3 exists only in a three-way session.
    if (m_tm.m_pParentSession->GetCompareMode() != VD_MODE_TEXT_3WAY)
        return;
    if (!d->m_bShowScaledMap && m_tm.List(vd::TextList::MapRight)) {
        UpdateRightScrollableMap(true, false, rightMapLineIn);
        m_tm.List(vd::TextList::MapRight)->Refresh(true);
    }
    if (list2 && list3) {
        if (m_tm.m_nActiveView == 2) {
            list3->UpdateTXTControlOnScaleScroll(right, false);
            list2->UpdateTXTControlOnScaleScroll(left, true);
        } else {
            list2->UpdateTXTControlOnScaleScroll(left, false);
            list3->UpdateTXTControlOnScaleScroll(right, true);
        }
    }
    Redraw_list3_page_bounds3Mode(2, 1);
}

void CTextBottomLines::GetDiffMapsActiveLines(int& leftMapLineOut, int& rightMapLineOut)
{
    const bool pair12 = m_tm.m_nViewMode != VD_VIEW_PAIR23;
    const int leftPane = pair12 ? 1 : 2, rightPane = pair12 ? 2 : 3;
    const int selLeft = pair12 ? m_tm.m_nSelected1 : m_tm.m_nSelected2;
    const int selRight = pair12 ? m_tm.m_nSelected2 : m_tm.m_nSelected3;
    // A negative stored row means none is recorded, so the list's own selection is used instead.
    leftMapLineOut = selLeft >= 0 ? selLeft : m_tm.GetSelectedLine(leftPane);
    rightMapLineOut = selRight >= 0 ? selRight : m_tm.GetSelectedLine(rightPane);
    // Outside relation-lines mode both sides share one row, and the active pane decides: rows 12
    // and 15 with the right pane active both become 15. Any other active pane gives the left row.
    if (!m_tm.RelationLines()) {
        const int value = m_tm.m_nActiveView == rightPane ? rightMapLineOut : leftMapLineOut;
        leftMapLineOut = rightMapLineOut = value;
    }
}

// Outside relation-lines mode, or when the jump was made in a pane that is not active, nothing is
// done; the second test keeps a passive pane's jump from starting a sync.
void CTextBottomLines::OthersFollowJump(int pane)
{
    if (m_tm.RelationLines() && pane == m_tm.m_nActiveView)
        m_tm.OnSync(1, -1);
}
