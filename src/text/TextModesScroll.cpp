// CTextModes: panes scrolling in step: the vertical follow of the passive panes, the coupled horizontal
// bars, bringing a cursor column into view, the vertical positions kept over a recompare and the relation
// panes.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/ChangeInfo.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "session/SessionDetails.h"

namespace {

// One step of a walk over a result: the lines of a block on the side followed and on the other side.
struct stBlockSides {
    // Both ends are inclusive: Follow counts a line equal to last as inside the block.
    long long first = 0, last = 0, otherFirst = 0, otherLast = 0;
};

// Turns a block around so that the followed side comes first. The values are listed in the field
// order of stBlockSides, so the two must change together.
stBlockSides SidesOf(const ChangeInfoInterface& block, int activeSide)
{
    if (activeSide == 0)
        return {block.From0(), block.To0(), block.From1(), block.To1()};
    return {block.From1(), block.To1(), block.From0(), block.To0()};
}

long long FirstOnSide(const ChangeInfoInterface& block, int side) { return side == 0 ? block.From0() : block.From1(); }

// Where a line of the followed side lies: before the first block (where both sides run equal, the block found
// is null), inside a block or in the equal stretch after one. The matching lines are given back; false past the
// walk.
bool Follow(CResult& result, int activeSide, long long line, long long& shown, long long& otherShown,
            const ChangeInfoInterface** found, long long* stretch)
{
    // The walk has to start from the first block, wherever an earlier user left the result. A
    // block whose Chr() is 0 ends the list and is not a difference.
    result.Reset();
    const ChangeInfoInterface* head = result.GetCurrent();
    if (!head || head->Chr() == 0 || line < FirstOnSide(*head, activeSide)) {
        shown = otherShown = line;
        *found = nullptr;
        *stretch = 0;
        return true;
    }
    const ChangeInfoInterface* last = nullptr;
    for (const ChangeInfoInterface* p = result.GetCurrent(); p && p->Chr() != 0; p = p->Next()) {
        last = p;
        const stBlockSides s = SidesOf(*p, activeSide);
        if (s.first <= line && line <= s.last) {
            shown = s.first;
            otherShown = s.otherFirst;
            *found = p;
            *stretch = -1;
            return true;
        }
        const ChangeInfoInterface* next = p->Next();
        if (s.first < line && next && next->Chr() != 0 && line < FirstOnSide(*next, activeSide)) {
            const long long d = line - s.last;
            shown = s.last + d;
            otherShown = s.otherLast + d;
            *found = p;
            *stretch = d;
            return true;
        }
        if (!next)
            break;
    }
    // Past the last block the sides run equal to their ends: without this the panes would stop following
    // after the last difference.
    if (last) {
        const stBlockSides s = SidesOf(*last, activeSide);
        if (s.last < line) {
            shown = line;
            otherShown = s.otherLast + (line - s.last);
            *found = last;
            *stretch = line - s.last;
            return true;
        }
    }
    // The output values are left untouched here, so a caller may use them only after true.
    return false;
}

// Scales a position from one bar's range to another's and cuts off the fraction: ranges 50 and 200
// with value 30 give 7.5, so 7. The cast to double comes before the division, as integers would
// turn 50 / 200 into 0. A zero denominator, as from an empty bar, gives 0.
int TruncatedRatio(int numerator, int denominator, int value)
{
    if (denominator == 0)
        return 0;
    return static_cast<int>(static_cast<double>(numerator) / denominator * value);
}

} // namespace

// Brings the passive panes to the place that matches the active pane's current line. Aligned panes
// just share a top row. With relation lines, Follow maps the line through the shown pair's result,
// and pane 2's line is then mapped through the other pair's result to place the third pane. A
// negative iForceSyncToLine means no forced row.
void CTextModes::OnSync(int bCenter, int iForceSyncToLine)
{
    if (!Details())
        return;
    const bool pair12 = m_nViewMode != VD_VIEW_PAIR23;
    vd::TextListView* a = nullptr;
    vd::TextListView* p = nullptr;
    int activePane = m_nActiveView, passivePane = 0;
    if (pair12) {
        // An active pane outside the shown pair falls back to the pair's outer pane: with pane 3
        // active in pair 1-2, pane 1 leads and pane 2 follows.
        activePane = m_nActiveView == 2 ? 2 : 1;
        passivePane = activePane == 2 ? 1 : 2;
    } else {
        activePane = m_nActiveView == 2 ? 2 : 3;
        passivePane = activePane == 2 ? 3 : 2;
    }
    a = PaneList(activePane);
    p = PaneList(passivePane);
    if (!a || !p)
        return;
    if (!RelationLines()) {
        // Aligned panes share their rows: every other pane, the third of a three-way session too, takes A's top.
        const int top = a->GetTopIndex();
        for (int pane = 1; pane <= 3; ++pane)
            if (vd::TextListView* other = pane == activePane ? nullptr : PaneList(pane))
                other->ScrollTo(top);
        return;
    }
    const int line = activePane == 1 ? m_nBottomLine1 : activePane == 2 ? m_nBottomLine2 : m_nBottomLine3;
    CResult* result = pair12 ? m_pResult12.get() : m_pResult23.get();
    // Pane 2 is side 1 of pair 1-2 but side 0 of pair 2-3, so the side depends on the pair as well
    // as the pane.
    const int activeSide = pair12 ? (activePane == 1 ? 0 : 1) : (activePane == 2 ? 0 : 1);
    // Carries pane 2's line over to the second Follow below. The stored bottom line serves when
    // the first Follow finds no match.
    int pane2Line = m_nBottomLine2;
    if (!result)
        return;
    const bool wrapped = WrapLongLines();
    // Results count lines while lists count rows. The two are equal until long lines wrap and one
    // line can take several rows.
    auto rowOf = [&](long long l, int pane) {
        return wrapped ? m_pParentSession->GetWrappedItemByLine(static_cast<int>(l), static_cast<unsigned char>(pane))
                       : static_cast<int>(l);
    };
    long long shown = 0, otherShown = 0, stretch = -1;
    const ChangeInfoInterface* block = nullptr;
    if (Follow(*result, activeSide, line, shown, otherShown, &block, &stretch)) {
        a->EnsureVisible(rowOf(shown, activePane), bCenter, 0);
        p->EnsureVisible(rowOf(otherShown, passivePane), bCenter, 0);
        // Pane 2 may be the leading or the following pane, so its line is worked out anew for each
        // outcome of Follow: the same number before the first block, the block's start inside one,
        // and its end plus the stretch after one. If pane 2's side ends at 25 and the stretch is
        // 3, it is 28.
        if (!block) {
            pane2Line = static_cast<int>(line);
        } else if (stretch < 0) {
            pane2Line = static_cast<int>(pair12 ? block->From1() : block->From0());
            // Inside a block the forced row may replace the block's start, but only when side 1
            // leads and lines are not wrapped. It is used as a row directly, without rowOf.
            if (activeSide == 1 && !wrapped && iForceSyncToLine >= 0)
                p->EnsureVisible(iForceSyncToLine, bCenter, 0);
        } else {
            pane2Line = static_cast<int>((pair12 ? block->To1() : block->To0()) + stretch);
        }
    } else if (iForceSyncToLine >= 0) {
        p->EnsureVisible(iForceSyncToLine, bCenter, 0);
    }
    BottomLines().Redraw_list3_page_bounds3Mode(1, 1);
    CResult* other = pair12 ? m_pResult23.get() : m_pResult12.get();
    if (!other)
        return;
    // The pane outside the shown pair; a two-way session has none, and the sync ends once the
    // relation panes are updated.
    vd::TextListView* third = m_bIs3ModeOnCreate ? PaneList(pair12 ? 3 : 1) : nullptr;
    if (!third) {
        UpdateRelPanes(0);
        return;
    }
    // The third pane follows pane 2 through the other pair's result.
    const int pane2Side = pair12 ? 0 : 1;
    const int thirdPane = pair12 ? 3 : 1;
    // Only the far side is used, as pane 2 was already placed by the first step. With no match the
    // third pane stays where it is.
    if (Follow(*other, pane2Side, pane2Line, shown, otherShown, &block, &stretch))
        third->EnsureVisible(rowOf(otherShown, thirdPane), bCenter, 0);
    BottomLines().Redraw_list3_page_bounds3Mode(2, 1);
    UpdateRelPanes(0);
}

// Takes a table number, not a pane number: tables 1 and 2 both belong to pane 2 and share its bar.
// Number 4 is the bottom bar, and other numbers give null.
vd::TextScrollBarView* CTextModes::get_scroll3Mode(unsigned char n)
{
    if (!m_pParentSession)
        return nullptr;
    switch (n) {
    case 0: return m_pParentSession->GetScrollBar(1);
    case 1:
    case 2: return m_pParentSession->GetScrollBar(2);
    case 3: return m_pParentSession->GetScrollBar(3);
    case 4: return m_pParentSession->GetScrollBar(4);
    default: return nullptr;
    }
}

// Table numbers end at 3, so the bottom bar cannot be asked for here. Without a bar the offsets
// keep the caller's values.
void CTextModes::GetScrollOffset(unsigned char btFileNum, int& nOffsetInChars, int& nOffsetInPixels,
                                 int bJustControlScrollPos, int* pAddedTabSpaces, void* pnUTF8Offset)
{
    if (btFileNum > 3)
        return;
    if (vd::TextScrollBarView* bar = get_scroll3Mode(btFileNum))
        bar->GetOffset(nOffsetInChars, nOffsetInPixels, bJustControlScrollPos, pAddedTabSpaces, pnUTF8Offset);
}

// Moves one horizontal bar, then carries the move to the coupled bars by calling itself once for
// each with m_bCoupledHScroll set, and last repaints what the bar controls. bFromThis makes nPos
// the final position whatever the scroll code is.
void CTextModes::OnHScroll(unsigned nSBCode, unsigned nPos, vd::TextScrollBarView* pScrollBar, int bFromThis,
                           bool bUseThumbPos)
{
    vdSessionDetails* d = Details();
    vd::stTextScrollInfo info;
    if (!d || !pScrollBar || !pScrollBar->GetScrollInfo(info))
        return;
    const int p = info.nPos, m = info.nMax, g = info.nPage;
    int newPos = 0;
    bool setBar = true;
    switch (nSBCode) {
    case kHScrollTop: newPos = 0; break;
    case kHScrollBottom: newPos = m; break;
    case kHScrollLineUp: newPos = p - 1; break;
    case kHScrollLineDown: newPos = p + 1; break;
    case kHScrollTenRight: newPos = p + 10; break;
    case kHScrollTenLeft: newPos = p - 10; break;
    case kHScrollThumbTrack: newPos = static_cast<int>(nPos); break;
    case kHScrollPageUp: newPos = p - g; break;
    case kHScrollPageDown: newPos = p + g; break;
    case kHScrollThumbRelease:
        setBar = false;
        if (bUseThumbPos) {
            newPos = static_cast<int>(nPos);
            // The thumb may not pass the last full page: with nMax 100 and nPage 20, position 95
            // becomes 80. When the page is larger than the range the result would be negative, so
            // it is raised to 0 afterwards.
            if (newPos + g > m)
                newPos = m - g;
            newPos = std::max(newPos, 0);
            pScrollBar->SetScrollPosNew(newPos, 0, -1);
        }
        break;
    default: setBar = false; break;
    }
    if (setBar) {
        pScrollBar->SetScrollPosNew(newPos, 0, -1);
        pScrollBar->SetScrollPosNew(newPos, 1, -1);
    }
    if (bFromThis) {
        pScrollBar->SetScrollPosNew(static_cast<int>(nPos), 0, -1);
        newPos = static_cast<int>(nPos);
    }
    // m_nPrevLeft is shared by all bars, so an unmoved bar is skipped only if the last recorded
    // position is the same too. This return can come before the coupled flag is cleared below.
    if (newPos == p && newPos == m_nPrevLeft)
        return;
    m_nPrevLeft = newPos;

    const vd::stTextViewSettings& app = vd::TextViewSettings();
    const bool threeOrGit = ThreeWayOrGit();
    vd::TextScrollBarView* bars[5] = {nullptr, m_pParentSession->GetScrollBar(1), m_pParentSession->GetScrollBar(2),
                                      threeOrGit ? m_pParentSession->GetScrollBar(3) : nullptr,
                                      m_pParentSession->GetScrollBar(4)};
    // Stays 0 for a bar that is not in the table, which then neither moves other bars nor repaints
    // a list.
    int which = 0;
    for (int i = 1; i <= 4; ++i)
        if (bars[i] == pScrollBar)
            which = i;
    // Read once, before the flag is cleared below, because it tells for the rest of the call
    // whether this step may move other bars.
    const bool userStep = !m_bCoupledHScroll;
    // The scrolled pane becomes the active one; a coupled step leaves the active pane alone.
    if (which >= 1 && which <= 3 && m_nActiveView != which && !(which == 3 && IsGit())) {
        if (userStep || !app.m_bUseHSyncScroll)
            SwitchPanes(which);
    }
    if (!userStep) {
        m_bCoupledHScroll = false;
    } else if (which != 0) {
        // Read again after the move, so the coupled bars are scaled from the position the bar now
        // reports and not from the one it had on entry.
        vd::stTextScrollInfo now;
        pScrollBar->GetScrollInfo(now);
        const int q = now.nPos;
        int range[5] = {0, 0, 0, 0, 0};
        for (int i = 1; i <= 4; ++i)
            if (bars[i])
                range[i] = bars[i]->GetRange();
        // The flag stops the nested call from coupling in turn, which would send the bars back and
        // forth between each other. It is cleared again afterwards because the nested call can
        // return early with it still set. Negative targets become 0 before the cast to unsigned.
        auto move = [&](int j, int v, unsigned code) {
            if (!bars[j])
                return;
            m_bCoupledHScroll = true;
            OnHScroll(code, static_cast<unsigned>(std::max(v, 0)), bars[j], 1, false);
            m_bCoupledHScroll = false;
        };
        // A pane's bar drives the other panes and the bottom bar, each under its own setting. With
        // ranges 200 here and 50 there, position 30 puts the other bar at 7.
        if (which <= 3) {
            if (app.m_bUseHSyncScroll)
                for (int j = 1; j <= 3; ++j)
                    if (j != which)
                        move(j, TruncatedRatio(range[j], range[which], q), kHScrollThumbTrack);
            if (app.m_bUseBSyncScroll)
                move(4, TruncatedRatio(range[4], range[which], q), kHScrollThumbTrack);
        } else if (app.m_bUseBSyncScroll && !d->m_bWrapLongLines) {
            // The bottom bar moves all panes when they scroll together, otherwise just the active
            // one. The scroll code is passed on so that a nested kHScrollEnd also leaves without a
            // repaint.
            for (int j = 1; j <= 3; ++j)
                if (app.m_bUseHSyncScroll || m_nActiveView == j)
                    move(j, TruncatedRatio(range[j], range[4], q), nSBCode);
        }
    }
    // The end of a scroll still takes part in the coupling above, but needs no repaint of its own.
    if (nSBCode == kHScrollEnd)
        return;
    if (which >= 1 && which <= 3) {
        if (vd::TextListView* list = PaneList(which))
            list->Refresh(false);
    } else if (which == 4) {
        if (app.m_bShowAdditionalFrame)
            UpdateBottomListControls(0);
        if (m_nViewMode == VD_VIEW_PAIR12 && m_bShowList_Left) {
            if (vd::TextListView* map = List(vd::TextList::MapLeft))
                map->Refresh(false);
        } else if (m_nViewMode == VD_VIEW_PAIR23 && m_bShowList_Right) {
            if (vd::TextListView* map = List(vd::TextList::MapRight))
                map->Refresh(false);
        }
    }
}

// Takes a table number; 1 and 2 both lead to pane 2. bScrollLine brings the row into view and puts
// the bar at the cursor column, while without it the row is left alone and the column gets some
// room to its left.
void CTextModes::EnsureVisibleCursor(unsigned char btFileNum, int nLinePos, int nCursorPos, bool bScrollLine)
{
    if (btFileNum > 3)
        return;
    const int pane = btFileNum == 0 ? 1 : btFileNum == 3 ? 3 : 2;
    vd::TextListView* list = PaneList(pane);
    vd::TextScrollBarView* bar = get_scroll3Mode(btFileNum);
    if (!list || !bar)
        return;
    int pos = nCursorPos;
    if (bScrollLine) {
        const int top = list->GetTopIndex();
        // A row already on the page does not scroll the list: with top 100 and 40 rows a page,
        // rows 100 to 139 stay put.
        if (nLinePos < top || nLinePos >= top + list->GetCountPerPage())
            list->EnsureVisible(nLinePos, 0, 0);
    } else {
        vd::stTextScrollInfo info;
        bar->GetScrollInfo(info);
        // Leaves a tenth of the page to the left of the cursor: column 200 with a page of 80
        // scrolls to 192.
        if (nCursorPos - info.nPage / 10 > 0)
            pos = nCursorPos - info.nPage / 10;
        list->Invalidate(1);
    }
    // The bar is placed before the call because OnHScroll has no case of its own for
    // kHScrollCoupled and reads the position back from the bar when it moves the others.
    bar->SetScrollPosNew(pos, 0, -1);
    OnHScroll(kHScrollCoupled, static_cast<unsigned>(pos), bar, 0, false);
}

void CTextModes::ResetScrollBars()
{
    if (!m_pParentSession)
        return;
    const vd::stTextScrollInfo empty{0, 1, 1};
    for (int bar = 1; bar <= 4; ++bar)
        if (vd::TextScrollBarView* b = m_pParentSession->GetScrollBar(bar))
            b->SetScrollInfo(empty, WrapLongLines());
}

// Notes the vertical positions that GetNeedScrollData puts back later. The first note wins: until
// it is used up, further calls change nothing unless bResetData is set.
void CTextModes::SetNeedScrollData(bool bResetData, bool bCompareAfterGitEditMerge)
{
    // The ignore mark holds as long as any of the three compared states is set. Once none is, it
    // is dropped and this same call goes on to take the positions.
    if (m_bIgnoreSetScrollData) {
        if (m_pMTW->GetCompared(0) || m_pMTW->GetCompared(1) || m_pMTW->GetCompared(2))
            return;
        m_bIgnoreSetScrollData = false;
    }
    if (m_stNeedScroll.bNeedScroll && !bResetData)
        return;
    m_stNeedScroll.bNeedScroll = true;
    m_stNeedScroll.bCompareAfterGitEditMerge = bCompareAfterGitEditMerge;
    // -1 means no position was taken, so a pane without a list now is not scrolled later, even if
    // it has one by then.
    m_stNeedScroll.iVScrollPos1 = m_stNeedScroll.iVScrollPos2 = m_stNeedScroll.iVScrollPos3 = -1;
    if (vd::TextListView* l = List(vd::TextList::Pane1))
        m_stNeedScroll.iVScrollPos1 = l->GetScrollPos();
    if (vd::TextListView* l = List(vd::TextList::Pane2))
        m_stNeedScroll.iVScrollPos2 = l->GetScrollPos();
    if (vd::TextListView* l = ThreeWayOrGit() ? List(vd::TextList::Pane3) : nullptr)
        m_stNeedScroll.iVScrollPos3 = l->GetScrollPos();
}

// Uses the noted positions up: a second call returns false until SetNeedScrollData runs again. It
// also lifts the ignore mark, even when nothing was noted.
bool CTextModes::GetNeedScrollData()
{
    m_bIgnoreSetScrollData = false;
    if (!m_stNeedScroll.bNeedScroll)
        return false;
    m_stNeedScroll.bNeedScroll = false;
    if (vd::TextListView* l = List(vd::TextList::Pane1); l && m_stNeedScroll.iVScrollPos1 >= 0)
        l->ScrollTo(m_stNeedScroll.iVScrollPos1);
    if (vd::TextListView* l = List(vd::TextList::Pane2); l && m_stNeedScroll.iVScrollPos2 >= 0)
        l->ScrollTo(m_stNeedScroll.iVScrollPos2);
    if (vd::TextListView* l = ThreeWayOrGit() ? List(vd::TextList::Pane3) : nullptr;
        l && m_stNeedScroll.iVScrollPos3 >= 0)
        l->ScrollTo(m_stNeedScroll.iVScrollPos3);
    return true;
}

// bResetData also throws away positions already noted, so the next GetNeedScrollData scrolls
// nothing.
void CTextModes::SetIgnoreNeedScrollData(bool bSet, bool bResetData)
{
    m_bIgnoreSetScrollData = bSet;
    if (bResetData)
        m_stNeedScroll = stNeedScrollData();
}

void CTextModes::UpdateRelPanes(int bErase)
{
    if (!Details())
        return;
    const bool ruler = korta_util::IsTSModes(m_pParentSession->GetCompareMode(), 0) && ShowFilter() == 0;
    // True for a list whose rows do not fill its page, which is then repainted along with the
    // relation panes. A null list gives false, so the lists can be used without a further test.
    auto shortList = [ruler](vd::TextListView* list) {
        return list && list->GetItemCount(ruler) < list->GetCountPerPage();
    };
    if (vd::TextRelPaneView* rel = m_pParentSession->GetRelPane(1))
        rel->Refresh(bErase != 0);
    for (int pane = 1; pane <= 2; ++pane)
        if (vd::TextListView* list = PaneList(pane); shortList(list))
            list->Refresh(true);
    if (m_bIs3ModeOnCreate) {
        if (vd::TextRelPaneView* rel = m_pParentSession->GetRelPane(2))
            rel->Refresh(true);
        if (vd::TextListView* list3 = List(vd::TextList::Pane3); shortList(list3)) {
            if (vd::TextListView* target = bErase ? List(vd::TextList::Pane2) : list3)
                target->Refresh(true);
        }
    }
    // The third relation pane is refreshed only in Git mode, and the second only in a three-way
    // session.
    if (IsGit())
        if (vd::TextRelPaneView* rel = m_pParentSession->GetRelPane(3))
            rel->Refresh(true);
}
