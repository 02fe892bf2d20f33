// vdTextNavigationHost: the navigator's questions answered by the text controller and its frame.
#include "text/TextNavigationHost.h"

#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "text/TextSessionFrame.h"

// Answers the navigator's questions by forwarding them to the frame, the text controller or one
// pane's list, and keeps no state beyond those two pointers. Pane-specific calls go through Pane,
// whose null result covers a missing frame, a number outside 1 to 3 and a list the frame does not
// have. Either pointer may be null: queries then give a neutral answer (false, null, -1, or 0 for
// the top row) and commands do nothing, so callers need no checks of their own.
vd::TextListView* vdTextNavigationHost::Pane(int pane) const
{
    if (!m_pFrame || pane < 1 || pane > 3)
        return nullptr;
    // Panes count from 1 and the lists from 0, so pane 3 asks for list 2; the range check above
    // has to come before this cast.
    return m_pFrame->GetList(static_cast<vd::TextList>(vd::ZeroBasedOf(pane)));
}

bool vdTextNavigationHost::HasSessionRecord() { return m_pFrame && m_pFrame->GetSessionDetails(); }

bool vdTextNavigationHost::IsGitMode(int bNotInDiffMode) { return m_pFrame && m_pFrame->IsGitMode(bNotInDiffMode); }

bool vdTextNavigationHost::RelationLinesMode()
{
    const vdSessionDetails* d = m_pFrame ? m_pFrame->GetSessionDetails() : nullptr;
    return d && d->m_bRelationLinesMode;
}

bool vdTextNavigationHost::WrapLongLines()
{
    const vdSessionDetails* d = m_pFrame ? m_pFrame->GetSessionDetails() : nullptr;
    return d && d->m_bWrapLongLines;
}

bool vdTextNavigationHost::ShiftDown() { return m_pFrame && m_pFrame->ShiftDown(); }

CMainTextWrapper* vdTextNavigationHost::GetTextData() { return m_pTextModes ? m_pTextModes->GetMTW() : nullptr; }

bool vdTextNavigationHost::AfterMergePending() { return m_pFrame && m_pFrame->TextState().m_bAfterMerge; }

// Lowers the flag that AfterMergePending reads. The source side is not reset, so
// AfterMergeSourceSide still returns its earlier value.
void vdTextNavigationHost::ClearAfterMerge()
{
    if (m_pFrame)
        m_pFrame->TextState().m_bAfterMerge = false;
}

int vdTextNavigationHost::AfterMergeSourceSide() { return m_pFrame ? m_pFrame->TextState().m_nAfterMergeSourceSide : -1; }

long long vdTextNavigationHost::GetFirstSelectedItem(int pane)
{
    vd::TextListView* list = Pane(pane);
    return list ? list->GetFirstSelectedItem() : -1;
}

long long vdTextNavigationHost::GetLastSelectedItem(int pane)
{
    vd::TextListView* list = Pane(pane);
    if (!list)
        return -1;
    const std::vector<int> rows = list->GetSelectedRows();
    // An empty selection is tested first because back() on an empty vector is undefined; -1 stands
    // for both no list and no selection.
    return rows.empty() ? -1 : rows.back();
}

void vdTextNavigationHost::SelectSingleLine(int pane, int row)
{
    // The row is tested before the cast, since -1 would turn into a huge unsigned row number.
    if (vd::TextListView* list = Pane(pane); list && row >= 0)
        list->SelectSingleLine(static_cast<unsigned>(row), 0, true, false);
}

void vdTextNavigationHost::EnsureVisible(int pane, int row)
{
    if (vd::TextListView* list = Pane(pane))
        list->EnsureVisible(row, 1, 0);
}

void vdTextNavigationHost::RedrawRow(int pane, int row)
{
    if (vd::TextListView* list = Pane(pane); list && row >= 0)
        list->RedrawItems(row, row);
}

void vdTextNavigationHost::RedrawPane(int pane)
{
    if (vd::TextListView* list = Pane(pane))
        list->Invalidate(0);
}

void vdTextNavigationHost::ScrollPaneTo(int pane, int top)
{
    if (vd::TextListView* list = Pane(pane))
        list->ScrollTo(top);
}

int vdTextNavigationHost::GetTopIndex(int pane)
{
    vd::TextListView* list = Pane(pane);
    // A missing pane reads as scrolled to the top, not as -1.
    return list ? list->GetTopIndex() : 0;
}

void vdTextNavigationHost::RedrawPageBounds(int pair)
{
    if (m_pTextModes)
        m_pTextModes->BottomLines().Redraw_list3_page_bounds3Mode(pair, 1);
}

void vdTextNavigationHost::MapsFollowPane(int pair, int pane)
{
    const vdSessionDetails* d = m_pFrame ? m_pFrame->GetSessionDetails() : nullptr;
    vd::TextListView* list = Pane(pane);
    // A non-null d also proves that m_pFrame is set, which the map lookup below relies on.
    if (!d || !list)
        return;
    // The scaled map shows the whole file at once; only the scrollable map has rows to follow.
    vd::TextListView* map = d->m_bShowScaledMap
                                ? nullptr
                                : m_pFrame->GetList(pair == 2 ? vd::TextList::MapRight : vd::TextList::MapLeft);
    if (map) {
        const int top = list->GetTopIndex();
        map->EnsureVisible(top, 0, 0);
        // Both ends of the pane's page are requested: with top 40 and 25 rows a page, rows 40 and
        // 64. A page count of 0 would ask for the row above top, so it is skipped.
        if (const int page = list->GetCountPerPage(); page > 0)
            map->EnsureVisible(top + page - 1, 0, 0);
    }
    // Runs for the scaled map too, where only the row following is left out.
    RedrawPageBounds(pair);
}

void vdTextNavigationHost::RedrawBottomLines()
{
    if (!m_pFrame || !vd::TextViewSettings().m_bShowAdditionalFrame)
        return;
    for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
        if (vd::TextListView* list = m_pFrame->GetList(which))
            list->Invalidate(0);
}

bool vdTextNavigationHost::UseVSyncScroll() { return vd::TextViewSettings().m_bUseVSyncScroll; }

int vdTextNavigationHost::GetBottomLine(int frame)
{
    // Stays -1 when there is no controller to fill it in.
    int line = -1;
    if (m_pTextModes)
        m_pTextModes->BottomLines().GetBottomLine(static_cast<unsigned char>(frame), line, nullptr);
    return line;
}

void vdTextNavigationHost::SetBottomLine(int frame, int line, bool bSetGoNextGoPrev)
{
    if (m_pTextModes)
        m_pTextModes->BottomLines().SetBottomLine(static_cast<unsigned char>(frame), line, false, true,
                                                  bSetGoNextGoPrev, false);
}

void vdTextNavigationHost::enableGotoNext(bool bEnable)
{
    if (m_pFrame)
        m_pFrame->TextState().enableGotoNext(bEnable);
}

void vdTextNavigationHost::enableGotoPrev(bool bEnable)
{
    if (m_pFrame)
        m_pFrame->TextState().enableGotoPrev(bEnable);
}

int vdTextNavigationHost::GetWrappedBlockBorder(int row, int pane, int mode)
{
    // The pane is narrowed to a byte without a range check, so callers must pass a real pane
    // number; -1 is the answer when there is no frame.
    return m_pFrame ? m_pFrame->GetWrappedBlockBorder(row, static_cast<unsigned char>(pane), mode, nullptr) : -1;
}
