// The difference navigator: its state, and the next and previous difference of a text session.
#include "textview/Navigation.h"

#include <algorithm>
#include <optional>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "textview/NavigationHost.h"

namespace vd {

namespace {

// The message box of the end of the list: an OK button and the information icon.
constexpr long kEndOfListStyle = 0x804;

bool IsGap(char chr) { return chr == VD_KIND_GAP_LEFT || chr == VD_KIND_GAP_RIGHT; }

// An alignment block counts as a faked match: 'g' on the left, 'f' on the right.
void RaiseFaked(char chr, bool& fakedLeft, bool& fakedRight)
{
    if (chr == VD_KIND_GAP_RIGHT)
        fakedLeft = true;
    else if (chr == VD_KIND_GAP_LEFT)
        fakedRight = true;
}

// Steps on from block (a next or previous step) until a block meets `found`, whose details are then in chi; null
// when the list ends first. Both walks search the list this way.
template <class Step, class Found>
ChangeInfoInterface* WalkUntil(CResult& result, ChangeInfoInterface* block, stChangeInfoTemp& chi, Step step,
                               Found found)
{
    while (block) {
        result.GetCurrentResult(chi);
        if (found(chi))
            break;
        block = step();
    }
    return block;
}

void Tell(const char* text)
{
    vd::GetPrompt().MessageBox(wxGetTranslation(text).ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(),
                               kEndOfListStyle);
}

} // namespace

struct CNavigation::stPairContext {
    int vm = VD_VIEW_PAIR12;
    CResult* result = nullptr;
    int leftPane = 1, rightPane = 2, addPane = 3, activePane = 1;
    unsigned char leftTable = 0, rightTable = 1, activeTable = 0;
    bool* click = nullptr;
    bool* first = nullptr;
    bool relation = false, wrap = false, git = false;
    bool ActiveIsLeft() const { return activeTable == leftTable; }
    // The controller's frame of the active side's current line.
    int ActiveFrame() const { return activeTable == 0 ? 1 : activeTable == 3 ? 3 : 2; }
};

CNavigation::CNavigation(NavigationHost* pParentSession) : m_pParentSession(pParentSession) {}

void CNavigation::ResetLast()
{
    ci_From0_last = ci_From1_last = -1;
    ci_Chr_last = 0;
}

// ---- positions ----

namespace {

long long* Field(int nViewMode, long long& f12, long long& f23, long long& f13)
{
    switch (nViewMode) {
    case VD_VIEW_PAIR12: return &f12;
    case VD_VIEW_PAIR23: return &f23;
    case VD_VIEW_PAIR13: return &f13;
    default: return nullptr;
    }
}

long long Read(int nViewMode, long long f12, long long f23, long long f13)
{
    switch (nViewMode) {
    case VD_VIEW_PAIR12: return f12;
    case VD_VIEW_PAIR23: return f23;
    case VD_VIEW_PAIR13: return f13;
    default: return -1;
    }
}

} // namespace

void CNavigation::SetDiffPos1(long long nPos, int vm)
{
    if (long long* f = Field(vm, m_nDiffPos1_12, m_nDiffPos1_23, m_nDiffPos1_13))
        *f = nPos;
}
void CNavigation::SetDiffPos2(long long nPos, int vm)
{
    if (long long* f = Field(vm, m_nDiffPos2_12, m_nDiffPos2_23, m_nDiffPos2_13))
        *f = nPos;
}
void CNavigation::SetDiffEnd1(long long nPos, int vm)
{
    if (long long* f = Field(vm, m_nDiffEnd1_12, m_nDiffEnd1_23, m_nDiffEnd1_13))
        *f = nPos;
}
void CNavigation::SetDiffEnd2(long long nPos, int vm)
{
    if (long long* f = Field(vm, m_nDiffEnd2_12, m_nDiffEnd2_23, m_nDiffEnd2_13))
        *f = nPos;
}
long long CNavigation::GetDiffPos1(int vm) const { return Read(vm, m_nDiffPos1_12, m_nDiffPos1_23, m_nDiffPos1_13); }
long long CNavigation::GetDiffPos2(int vm) const { return Read(vm, m_nDiffPos2_12, m_nDiffPos2_23, m_nDiffPos2_13); }
long long CNavigation::GetDiffEnd1(int vm) const { return Read(vm, m_nDiffEnd1_12, m_nDiffEnd1_23, m_nDiffEnd1_13); }
long long CNavigation::GetDiffEnd2(int vm) const { return Read(vm, m_nDiffEnd2_12, m_nDiffEnd2_23, m_nDiffEnd2_13); }

// ---- search start and context ----

void CNavigation::SetFirstNext3Mode(bool bFirst12, bool bFirst23, int nAll)
{
    if (nAll != 2)
        m_bFirst_next12 = bFirst12;
    if (nAll != 1)
        m_bFirst_next23 = bFirst23;
}

void CNavigation::SetClick3Mode(bool bClick)
{
    if (m_nViewMode == VD_VIEW_PAIR12)
        m_bClick12 = bClick;
    else if (m_nViewMode == VD_VIEW_PAIR23)
        m_bClick23 = bClick;
}

bool CNavigation::GetClick3Mode() const
{
    return m_nViewMode == VD_VIEW_PAIR12 ? m_bClick12 : m_nViewMode == VD_VIEW_PAIR23 ? m_bClick23 : false;
}

void CNavigation::SetActiveView(int nNumber)
{
    if (m_pParentSession && m_pParentSession->IsGitMode(0)) {
        m_nActiveViewGit = nNumber;
        if (nNumber <= 2)
            m_nActiveView = nNumber;
        return;
    }
    m_nActiveView = nNumber;
}

void CNavigation::SetResults(CResult* res1, CResult* res2)
{
    if (res1)
        m_Result12 = res1;
    if (res2)
        m_Result23 = res2;
}

// ---- merge flags ----

void CNavigation::SetMergeLeftRight(bool b12, bool b23)
{
    m_bMergeLeftToRight12_Enabled = b12;
    m_bMergeLeftToRight23_Enabled = b23;
}
void CNavigation::SetMergeRightLeft(bool b12, bool b23)
{
    m_bMergeRightToLeft12_Enabled = b12;
    m_bMergeRightToLeft23_Enabled = b23;
}
void CNavigation::SetMergeLeftRightBeforeAfter(bool before12, bool before23, bool after12, bool after23)
{
    m_bMergeLeftToRightBefore12_Enabled = before12;
    m_bMergeLeftToRightBefore23_Enabled = before23;
    m_bMergeLeftToRightAfter12_Enabled = after12;
    m_bMergeLeftToRightAfter23_Enabled = after23;
}
void CNavigation::SetMergeRightLeftBeforeAfter(bool before12, bool before23, bool after12, bool after23)
{
    m_bMergeRightToLeftBefore12_Enabled = before12;
    m_bMergeRightToLeftBefore23_Enabled = before23;
    m_bMergeRightToLeftAfter12_Enabled = after12;
    m_bMergeRightToLeftAfter23_Enabled = after23;
}

namespace {

void Put(bool* out, bool value)
{
    if (out)
        *out = value;
}

} // namespace

void CNavigation::GetMergeLeftRight(bool* b12, bool* b23) const
{
    Put(b12, m_bMergeLeftToRight12_Enabled);
    Put(b23, m_bMergeLeftToRight23_Enabled);
}
void CNavigation::GetMergeRightLeft(bool* b12, bool* b23) const
{
    Put(b12, m_bMergeRightToLeft12_Enabled);
    Put(b23, m_bMergeRightToLeft23_Enabled);
}
void CNavigation::GetMergeLeftRightBeforeAfter(bool* before12, bool* before23, bool* after12, bool* after23) const
{
    Put(before12, m_bMergeLeftToRightBefore12_Enabled);
    Put(before23, m_bMergeLeftToRightBefore23_Enabled);
    Put(after12, m_bMergeLeftToRightAfter12_Enabled);
    Put(after23, m_bMergeLeftToRightAfter23_Enabled);
}
void CNavigation::GetMergeRightLeftBeforeAfter(bool* before12, bool* before23, bool* after12, bool* after23) const
{
    Put(before12, m_bMergeRightToLeftBefore12_Enabled);
    Put(before23, m_bMergeRightToLeftBefore23_Enabled);
    Put(after12, m_bMergeRightToLeftAfter12_Enabled);
    Put(after23, m_bMergeRightToLeftAfter23_Enabled);
}

void CNavigation::EnableGotoNext(bool bEnable)
{
    m_bGotoNext = bEnable;
    if (m_pParentSession)
        m_pParentSession->enableGotoNext(bEnable);
}

void CNavigation::EnableGotoPrev(bool bEnable)
{
    m_bGotoPrev = bEnable;
    if (m_pParentSession)
        m_pParentSession->enableGotoPrev(bEnable);
}

// ---- virtual lines ----

int CNavigation::GetValidVirtualLineText(unsigned char btFile, int nFrom, bool& bTriple, int* pnLastFoundItem)
{
    CMainTextWrapper* mtw = m_pParentSession && m_pParentSession->HasSessionRecord() ? m_pParentSession->GetTextData()
                                                                                      : nullptr;
    if (!mtw)
        return 0;
    int v = mtw->GetVirtualLineNum(btFile, nFrom, pnLastFoundItem, 0);
    bTriple = false;
    const int count = static_cast<int>(mtw->GetVirtCount(btFile));
    if (v >= count)
        return v;
    int next = mtw->GetDiff(btFile, v + 1, 0, 0);
    // After the line a block follows, a run of alignment gap lines is stepped over, never beyond the table's last
    // line. A line of the block itself is where it stands: the gaps after it (ignored lines facing it) are not.
    if (next > 4 && mtw->GetDiff(btFile, v, 0, 0) != VD_ROW_DIFF) {
        while (v < count && mtw->GetDiff(btFile, v + 1, 0, 0) > 4)
            ++v;
        next = v < count ? mtw->GetDiff(btFile, v + 1, 0, 0) : 0;
    }
    bTriple = mtw->GetDiff(btFile, v, 0, 0) == 0 && next >= 2 && next <= 4;
    return v;
}

// ---- navigation ----

bool CNavigation::PairContext(stPairContext& p)
{
    NavigationHost* host = m_pParentSession;
    if (!host || !host->HasSessionRecord())
        return false;
    p.relation = host->RelationLinesMode();
    p.wrap = host->WrapLongLines();
    p.git = host->IsGitMode(0);
    if (!host->GetTextData() || !host->HasPane(2))
        return false;
    p.vm = m_nViewMode;
    if (p.vm == VD_VIEW_PAIR12) {
        if (!m_Result12 || !host->HasPane(1))
            return false;
        p.result = m_Result12;
        p.leftPane = 1, p.rightPane = 2, p.addPane = 3;
        p.leftTable = 0, p.rightTable = 1;
        if (m_nActiveView == 1)
            p.activeTable = 0;
        else if (m_nActiveView == 2)
            p.activeTable = 1;
        else
            return false;
        p.click = &m_bClick12;
        p.first = &m_bFirst_next12;
    } else if (p.vm == VD_VIEW_PAIR23) {
        if (m_nCompareMode != VD_MODE_TEXT_3WAY || !host->HasPane(3) || !m_Result23)
            return false;
        p.result = m_Result23;
        p.leftPane = 2, p.rightPane = 3, p.addPane = 1;
        p.leftTable = 2, p.rightTable = 3;
        if (m_nActiveView == 2)
            p.activeTable = 2;
        else if (m_nActiveView == 3)
            p.activeTable = 3;
        else
            return false;
        p.click = &m_bClick23;
        p.first = &m_bFirst_next23;
    } else {
        return false;
    }
    p.activePane = m_nActiveView;
    return true;
}

int CNavigation::BlockPlace(const stPairContext& p, const stChangeInfoTemp& chi)
{
    const bool rightSide = p.activeTable == 1 || p.activeTable == 3;
    // Aligned rows are the same in both tables of the pair: a block without lines on the active side starts at
    // the row of its first line on the other side, the placeholder after the line it follows on this one.
    const bool absentHere = !p.relation && chi.chr == (rightSide ? VD_KIND_DELETED : VD_KIND_ADDED);
    const bool byRight = absentHere ? !rightSide : rightSide;
    const unsigned char table = absentHere ? (rightSide ? p.leftTable : p.rightTable) : p.activeTable;
    const int from = static_cast<int>(byRight ? chi.From1 : chi.From0);
    return WrappedPlace(p, m_pParentSession->GetTextData()->GetVirtualLineNum(table, from, nullptr, 0));
}

int CNavigation::WrappedPlace(const stPairContext& p, int place)
{
    return p.wrap ? m_pParentSession->GetWrappedBlockBorder(place - 1, p.activePane, 1) : place;
}

int CNavigation::ActiveSidePlace(const stPairContext& p, const stChangeInfoTemp& chi)
{
    // A block before the first line stands at the first line's row: placeholders of the other pair can come first.
    const long long from = std::max(p.ActiveIsLeft() ? chi.From0 : chi.From1, 1LL);
    return std::max(m_pParentSession->GetTextData()->GetVirtualLineNum(p.activeTable, static_cast<int>(from), nullptr, 0),
                    1);
}

bool CNavigation::RefindBySecondSide(const stPairContext& p)
{
    // The side the merge read from keeps its line numbers and the one it wrote does not, so the merged block is
    // found again by the former. A merge that wrote neither side leaves the active side's.
    const int source = m_pParentSession->AfterMergeSourceSide();
    return source >= 0 ? source == 1 : !p.ActiveIsLeft();
}

void CNavigation::KeepLast(const stChangeInfoTemp& chi)
{
    ci_From0_last = static_cast<int>(chi.From0);
    ci_From1_last = static_cast<int>(chi.From1);
    ci_Chr_last = chi.chr;
}

namespace {

// Where a block stands on one side, in half lines: on its first line there, or just after the line a block
// without lines there follows (its start is that line's number), before the next line. Alignment blocks have
// no lines on one side as deleted and added ones do: 'f' none on the second, 'g' none on the first.
long long HalfLinePlace(long long from, char chr, bool second)
{
    const bool noLines = second ? chr == VD_KIND_DELETED || chr == VD_KIND_GAP_LEFT
                                : chr == VD_KIND_ADDED || chr == VD_KIND_GAP_RIGHT;
    return 2 * from + (noLines ? 1 : 0);
}

} // namespace

bool CNavigation::AtOrAfterMerged(bool bySecond, const stChangeInfoTemp& chi) const
{
    const long long place = HalfLinePlace(bySecond ? chi.From1 : chi.From0, chi.chr, bySecond);
    const long long lastPlace = HalfLinePlace(bySecond ? ci_From1_last : ci_From0_last, ci_Chr_last, bySecond);
    if (place != lastPlace)
        return place > lastPlace;
    // Lines at the merged block's first source line are what is left of it (after a deletion, say): it stands
    // there still. Blocks without lines on the source side after one line (beyond an ignored line, say) are
    // ordered by the other side.
    if (place % 2 == 0)
        return true;
    return (bySecond ? chi.From0 : chi.From1) >= (bySecond ? ci_From0_last : ci_From1_last);
}

void CNavigation::SidePositions(unsigned char table, long long from, long long to, int& pos, int& end)
{
    bool triple = false;
    int lastValid = 0;
    pos = GetValidVirtualLineText(table, static_cast<int>(from), triple, &lastValid);
    lastValid = 0;
    end = GetValidVirtualLineText(table, static_cast<int>(to), triple, &lastValid);
    // A block after a matching line that is followed by placeholders starts on the placeholder row.
    if (triple) {
        ++pos;
        ++end;
    }
}

void CNavigation::EndOfList(CResult* result, bool bNext, bool bShowMessage, bool bDisable)
{
    if (bNext)
        result->ResetToEnd();
    else
        result->Reset();
    if (bShowMessage)
        Tell(bNext ? "No next difference" : "No previous difference");
    if (bDisable) {
        if (bNext)
            EnableGotoNext(false);
        else
            EnableGotoPrev(false);
    }
}

void CNavigation::ShowBlock(const stPairContext& p, const stChangeInfoTemp& chi, int show1, int show2, int old1,
                            int old2)
{
    NavigationHost* host = m_pParentSession;
    auto toRow = [&](int value, int pane) {
        int row = value - 1;
        if (p.wrap)
            row = host->GetWrappedBlockBorder(row, pane, 1) - 1;
        return row;
    };
    // Aligned rows are the same in both panes: the block stands on the row of the side that has its lines, and
    // each pane selects that row and makes it the active one, which the merge follows. With related lines each
    // pane shows its own.
    const int alignedShow = chi.chr == VD_KIND_ADDED     ? show2
                            : chi.chr == VD_KIND_DELETED ? show1
                                                         : (p.ActiveIsLeft() ? show1 : show2);
    const int leftShow = p.relation ? show1 : alignedShow;
    const int rightShow = p.relation ? show2 : alignedShow;
    const int leftRow = toRow(leftShow, p.leftPane);
    if (leftRow >= 0) {
        if (p.ActiveIsLeft())
            host->SelectSingleLine(p.leftPane, leftRow);
        host->EnsureVisible(p.leftPane, leftRow);
    }
    host->RedrawRow(p.leftPane, old1 - 1);
    host->RedrawPane(p.leftPane);
    host->RedrawPageBounds(p.vm);

    if (rightShow > 0) {
        const int rightRow = toRow(rightShow, p.rightPane);
        if (!p.ActiveIsLeft())
            host->SelectSingleLine(p.rightPane, rightRow);
        host->EnsureVisible(p.rightPane, rightRow);
    }
    host->RedrawRow(p.rightPane, old2 - 1);
    host->RedrawPane(p.rightPane);
    host->RedrawPageBounds(p.vm);

    m_nActiveLine = (p.ActiveIsLeft() ? leftShow : rightShow) - 1;

    host->RedrawBottomLines();
    if (host->IsGitMode(1))
        host->EnsureVisible(3, static_cast<int>(std::min(chi.gitChange.uiRealLineOffsetA_, chi.gitChange.uiRealLineOffsetB_)));
    if (p.vm == VD_VIEW_PAIR12 || m_nCompareMode == VD_MODE_TEXT_3WAY)
        host->MapsFollowPane(p.vm, p.leftPane);

    const int pos1 = GetDiffPos1(p.vm), pos2 = GetDiffPos2(p.vm);
    host->SetBottomLine(p.leftPane, pos1 - 1, p.ActiveIsLeft());
    host->SetBottomLine(p.rightPane, pos2 - 1, !p.ActiveIsLeft());

    if (host->UseVSyncScroll() && host->HasPane(p.addPane) && !p.git) {
        if (p.vm == VD_VIEW_PAIR12)
            host->ScrollPaneTo(p.addPane, host->GetTopIndex(p.leftPane));
        else
            host->EnsureVisible(p.addPane, toRow(pos2, p.rightPane));
        host->RedrawPageBounds(p.vm == VD_VIEW_PAIR12 && m_nCompareMode == VD_MODE_TEXT_3WAY ? 2 : 1);
    }
}

std::optional<int> CNavigation::SearchStartRow(const stPairContext& p, CResult& result, bool bNext)
{
    NavigationHost* host = m_pParentSession;
    long long selected = bNext ? host->GetFirstSelectedItem(p.activePane) : host->GetLastSelectedItem(p.activePane);
    if (p.git && m_nActiveViewGit == 3 && p.vm == VD_VIEW_PAIR12) {
        const long long gitRow = host->GetLastSelectedItem(3);
        selected = -1;
        if (gitRow >= 0) {
            const int gitLine = static_cast<int>(gitRow) + 1;
            const auto view = static_cast<unsigned char>(m_nActiveView);
            const int real = bNext ? result.GetNextRealLineFromGitLine(gitLine, view)
                                   : result.GetPrevRealLineFromGitLine(gitLine, view);
            const int v = host->GetTextData()->GetVirtualLineNum(p.activeTable, real, nullptr, 0);
            selected = v < 0 ? -1 : v;
        }
    }
    if (selected < 0)
        return std::nullopt;
    int row = static_cast<int>(selected);
    if (p.wrap)
        row = host->GetWrappedBlockBorder(host->GetWrappedBlockBorder(row, p.activePane, 0), p.activePane, 1);
    return row;
}

void CNavigation::MarkAndShowBlock(const stPairContext& p, const stChangeInfoTemp chi, stSidePositions at,
                                   bool fakedLeft, bool fakedRight, int old1, int old2)
{
    int show1 = at.pos1, show2 = at.pos2;
    // Only the side that has lines is marked.
    if (!p.relation && chi.chr == VD_KIND_ADDED)
        at.pos1 = at.end1 = -1;
    if (!p.relation && chi.chr == VD_KIND_DELETED)
        at.pos2 = at.end2 = -1;
    if (fakedLeft && !fakedRight)
        show1 = show2;
    if (fakedRight && !fakedLeft)
        show2 = show1;
    // Each pane shows its own lines: the active one goes to where the block stands on its side, even when that
    // row is the one it showed for the block before (two blocks around one line) or a placeholder follows the
    // line there (the other pair's, in a three-way session), so that a merge finds the block there.
    if (p.relation)
        (p.ActiveIsLeft() ? show1 : show2) = ActiveSidePlace(p, chi);
    *p.click = false;
    SetDiffPos1(at.pos1, p.vm);
    SetDiffEnd1(at.end1, p.vm);
    SetDiffPos2(at.pos2, p.vm);
    SetDiffEnd2(at.end2, p.vm);
    m_ChiTemp = chi;
    ShowBlock(p, chi, show1, show2, old1, old2);
}

void CNavigation::GoNextText(bool bConflict, bool bDelayed, bool bAfterMerge)
{
    NavigationHost* host = m_pParentSession;
    if (!host || !host->HasSessionRecord())
        return;
    if (host->ShiftDown() && host->IsGitMode(1))
        bConflict = true;
    stPairContext p;
    if (!PairContext(p))
        return;
    CResult& result = *p.result;
    const int old1 = GetDiffPos1(p.vm), old2 = GetDiffPos2(p.vm);
    const int oldEnd1 = GetDiffEnd1(p.vm), oldEnd2 = GetDiffEnd2(p.vm);
    bool fakedLeft = false, fakedRight = false;
    auto next = [&] { return result.MoveToNext(true, &fakedLeft, &fakedRight, bConflict); };

    // The landing block.
    ChangeInfoInterface* block = nullptr;
    if (!*p.click && !*p.first) {
        block = next();
    } else {
        result.Reset();
        block = result.GetCurrent();
        if (block && *p.first)
            *p.first = false;
    }
    if (!block) {
        EndOfList(&result, true, !bAfterMerge, true);
        return;
    }
    stChangeInfoTemp chi;
    result.GetCurrentResult(chi);
    if (IsGap(chi.chr)) {
        RaiseFaked(chi.chr, fakedLeft, fakedRight);
        if (!next()) {
            EndOfList(&result, true, !bAfterMerge, false);
            return;
        }
        result.GetCurrentResult(chi);
    }

    if (*p.click) {
        // The search restarts at the top and takes the first block at or after the user's place.
        const std::optional<int> start = SearchStartRow(p, result, true);
        result.Reset();
        block = result.GetCurrent();
        if (block && IsGap(block->Chr()))
            block = next();
        if (start) {
            const int row = *start;
            if (block)
                result.GetCurrentResult(chi);
            const long long firstStart = p.ActiveIsLeft() ? chi.From0 : chi.From1;
            if (!bDelayed || row != firstStart)
                block = WalkUntil(result, block, chi, next, [&](const stChangeInfoTemp& c) {
                    if (row < BlockPlace(p, c))
                        return true;
                    // With related lines a block before the active side's first line stands at that line, so it
                    // is reached from the line's row too. Aligned panes show it on rows of its own above that line,
                    // and a row below its first one (the other pair's placeholders too) is past it: Next does not
                    // go back up.
                    if (!p.relation || (p.ActiveIsLeft() ? c.From0 : c.From1) != 0)
                        return false;
                    return row < WrappedPlace(p, ActiveSidePlace(p, c));
                });
        } else {
            const int bottom = std::max(host->GetBottomLine(p.ActiveFrame()), 0);
            block = WalkUntil(result, block, chi, next, [&](const stChangeInfoTemp& c) {
                return (p.ActiveIsLeft() ? c.From0 : c.From1) > bottom;
            });
        }
        if (!block) {
            EndOfList(&result, true, !bAfterMerge, false);
            return;
        }
        result.GetCurrentResult(chi);
    } else if (host->AfterMergePending()) {
        // The merge rebuilt the list: the block is found again by its line number.
        result.Reset();
        block = result.GetCurrent();
        const bool side2 = RefindBySecondSide(p);
        block = WalkUntil(result, block, chi, next, [&](const stChangeInfoTemp& c) { return AtOrAfterMerged(side2, c); });
        if (block && IsGap(block->Chr()))
            block = next();
        if (!block) {
            EndOfList(&result, true, !bAfterMerge, false);
            return;
        }
        result.GetCurrentResult(chi);
        host->ClearAfterMerge();
    }

    // Both sides' lines are kept whether or not a side is marked: an aligned block is marked only where it has
    // lines, and the side it has none on can be the one a merge reads from, where the other side orders it.
    KeepLast(chi);

    // Positions of the block on both sides.
    int pos1 = 1, end1 = 1, pos2 = 1, end2 = 1;
    if (old1 != -1 || chi.From0 != 0)
        SidePositions(p.leftTable, chi.From0, chi.To0, pos1, end1);
    if (old2 != -1 || chi.From1 != 0)
        SidePositions(p.rightTable, chi.From1, chi.To1, pos2, end2);

    // The sides keep in step.
    const bool adv1 = pos1 > old1, adv2 = pos2 > old2;
    if ((adv1 && adv2) || *p.click) {
    } else if (adv1) {
        if (p.relation) {
            pos2 = end2 = -1;
        } else {
            pos2 = pos1 - old1 + old2;
            end2 = end1 - oldEnd1 + oldEnd2;
        }
    } else if (adv2) {
        if (p.relation) {
            pos1 = end1 = -1;
        } else {
            pos1 = old1 + pos2 - old2;
            end1 = oldEnd1 + end2 - oldEnd2;
        }
    } else if (p.relation) {
        pos1 = end1 = pos2 = end2 = -1;
    }
    MarkAndShowBlock(p, chi, {pos1, end1, pos2, end2}, fakedLeft, fakedRight, old1, old2);
}

void CNavigation::GoPrevText(bool bConflict)
{
    NavigationHost* host = m_pParentSession;
    if (!host || !host->HasSessionRecord())
        return;
    if (host->ShiftDown() && host->IsGitMode(1))
        bConflict = true;
    stPairContext p;
    if (!PairContext(p))
        return;
    CResult& result = *p.result;
    const int old1 = GetDiffPos1(p.vm), old2 = GetDiffPos2(p.vm);
    bool fakedLeft = false, fakedRight = false;
    auto prev = [&] { return result.MoveToPrev(true, &fakedLeft, &fakedRight, bConflict); };
    stChangeInfoTemp& chi = m_ChiTemp;

    // The landing block: the one before the cursor, wrapping to the last; the last one at first.
    const bool mergePending = !*p.click && host->AfterMergePending();
    ChangeInfoInterface* block = nullptr;
    if (mergePending || !*p.first) {
        if (*p.click || *p.first) {
            result.ResetToEnd();
            block = result.GetCurrent();
        } else if (!(block = prev())) {
            result.ResetToEnd();
            block = result.GetCurrent();
        }
    } else {
        if (host->GetFirstSelectedItem(p.leftPane) == 0 && host->GetFirstSelectedItem(p.rightPane) == 0) {
            Tell("No previous difference");
            return;
        }
        result.ResetToEnd();
        block = result.GetCurrent();
    }
    if (!block) {
        EndOfList(&result, false, true, true);
        return;
    }
    if (*p.first)
        *p.first = false;
    result.GetCurrentResult(chi);
    if (IsGap(chi.chr)) {
        RaiseFaked(chi.chr, fakedLeft, fakedRight);
        if (!prev()) {
            EndOfList(&result, false, true, false);
            return;
        }
        result.GetCurrentResult(chi);
    }

    if (*p.click) {
        // The search restarts at the end and takes the last block whose first row lies above the user's place.
        const std::optional<int> start = SearchStartRow(p, result, false);
        result.ResetToEnd();
        block = result.GetCurrent();
        if (block && IsGap(block->Chr()))
            block = prev();
        if (start) {
            const int row = *start;
            if (row >= 0)
                block = WalkUntil(result, block, chi, prev,
                                  [&](const stChangeInfoTemp& c) { return row >= BlockPlace(p, c); });
        } else {
            const int bottom = host->GetBottomLine(p.ActiveFrame());
            if (bottom >= 0)
                block = WalkUntil(result, block, chi, prev, [&](const stChangeInfoTemp& c) {
                    return bottom >= (p.ActiveIsLeft() ? c.From0 : c.From1);
                });
        }
        if (!block) {
            EndOfList(&result, false, true, false);
            return;
        }
        result.GetCurrentResult(chi);
    } else if (mergePending) {
        result.ResetToEnd();
        block = result.GetCurrent();
        // The last block before the one Next would take. The blocks before the merged one kept their lines on
        // both sides, and the side the merge read from kept all of them, so that side orders every block against
        // the merged one; only a block without lines there at the same place needs the other side.
        const bool side2 = RefindBySecondSide(p);
        block = WalkUntil(result, block, chi, prev, [&](const stChangeInfoTemp& c) { return !AtOrAfterMerged(side2, c); });
        if (block && IsGap(block->Chr()))
            block = prev();
        if (!block) {
            EndOfList(&result, false, true, false);
            return;
        }
        result.GetCurrentResult(chi);
        host->ClearAfterMerge();
    }

    int pos1 = 0, end1 = 0, pos2 = 0, end2 = 0;
    SidePositions(p.leftTable, chi.From0, chi.To0, pos1, end1);
    SidePositions(p.rightTable, chi.From1, chi.To1, pos2, end2);
    KeepLast(chi);

    // A side that did not move is not marked.
    if (!*p.click) {
        if (pos1 == old1)
            pos1 = end1 = -1;
        if (pos2 == old2)
            pos2 = end2 = -1;
    }
    MarkAndShowBlock(p, chi, {pos1, end1, pos2, end2}, fakedLeft, fakedRight, old1, old2);
}

// ---- binary sessions ----

namespace {

constexpr long long kBinaryRowBytes = 16;

// Any offset of the block lies before the same offset of the other one.
bool StartsEarlier(const ChangeInfoInterface& next, const ChangeInfoInterface& cur)
{
    return next.From0() < cur.From0() || next.To0() < cur.To0() || next.From1() < cur.From1() ||
           next.To1() < cur.To1();
}

bool IsBlock(const ChangeInfoInterface* p) { return p && p->Chr() != 0; }

// The bytes of a block on side 0 or 1; a side without any has its start at 0.
long long BytesOn(const ChangeInfoInterface& b, int side)
{
    const long long from = side == 0 ? b.From0() : b.From1(), to = side == 0 ? b.To0() : b.To1();
    return from == 0 ? 0 : to - from + 1;
}

// The offset (0-based) at which a block stands on a side: its first byte there, or for a side without any of its
// bytes, where the bytes in common before it end. Those are as many on both sides, so the block stands as far
// into that side as on the other, shifted by what the blocks before it hold more on one side than on the other.
long long PlaceOnSide(const ChangeInfoInterface& block, int side)
{
    const long long own = side == 0 ? block.From0() : block.From1();
    if (own != 0)
        return own - 1;
    const int other = 1 - side;
    long long place = (other == 0 ? block.From0() : block.From1()) - 1;
    for (const ChangeInfoInterface* p = block.Prev(); p; p = p->Prev())
        place += BytesOn(*p, side) - BytesOn(*p, other);
    return place;
}

} // namespace

CResult* CNavigation::BinaryResult()
{
    NavigationHost* host = m_pParentSession;
    if (!host || !korta_util::IsBSModes(m_nCompareMode) || !host->HasBinaryPane(1) || !host->HasBinaryPane(2))
        return nullptr;
    return host->GetBinaryResult();
}

void CNavigation::SetBinaryPositions(const ChangeInfoInterface& block, long long old1, long long old2)
{
    const int vm = VD_VIEW_PAIR12;
    // Byte offsets: files past 4 GiB need every bit of them.
    long long pos1 = block.From0() - 1, end1 = block.To0() - 1;
    long long pos2 = block.From1() - 1, end2 = block.To1() - 1;
    if (!m_bClick && pos1 == old1)
        pos1 = end1 = -1;
    if (!m_bClick && pos2 == old2)
        pos2 = end2 = -1;
    SetDiffPos1(pos1, vm);
    SetDiffEnd1(end1, vm);
    SetDiffPos2(pos2, vm);
    SetDiffEnd2(end2, vm);
}

long long CNavigation::ScrollPlace(const ChangeInfoInterface& block, int side) const
{
    const long long pos = side == 0 ? GetDiffPos1(VD_VIEW_PAIR12) : GetDiffPos2(VD_VIEW_PAIR12);
    if (pos >= 0)
        return pos;
    // A side without the block's bytes is marked nowhere but still brought to where the block stands.
    const bool none = (side == 0 ? block.From0() : block.From1()) == 0;
    return none ? PlaceOnSide(block, side) : -1;
}

void CNavigation::SetBinaryAvailability(CResult* result)
{
    const ChangeInfoInterface* cur = result->GetCurrent();
    EnableGotoPrev(cur && cur->Prev() != nullptr);
    EnableGotoNext(cur && IsBlock(cur->Next()));
}

void CNavigation::GoNext()
{
    CResult* result = BinaryResult();
    if (!result)
        return;
    NavigationHost* host = m_pParentSession;
    const long long old1 = GetDiffPos1(VD_VIEW_PAIR12), old2 = GetDiffPos2(VD_VIEW_PAIR12);
    ChangeInfoInterface* cur = nullptr;
    if (!m_bFirst_next && !m_bClick) {
        cur = result->MoveToNext(true, nullptr, nullptr, false);
    } else {
        result->Reset();
        cur = result->GetCurrent();
    }
    if (!cur) {
        result->ResetToEnd();
        Tell("No next difference");
        EnableGotoNext(false);
        m_bFirst_next = false;
        return;
    }
    m_bFirst_next = false;
    if (cur->Chr() == 0) {
        result->ResetToEnd();
        Tell("No next difference");
        return;
    }
    const long long selected = m_bClick ? host->GetBinSelectedItem(m_nActiveView) : -1;
    if (selected != -1) {
        const long long limit = (selected + 1) * kBinaryRowBytes + 1;
        result->Reset();
        cur = result->GetCurrent();
        while (IsBlock(cur) && (m_nActiveView == 2 ? cur->From1() : cur->From0()) <= limit) {
            const ChangeInfoInterface* next = cur->Next();
            if (m_nActiveView != 2 && IsBlock(next) && StartsEarlier(*next, *cur))
                break;
            cur = result->MoveToNext(true, nullptr, nullptr, false);
        }
        if (!IsBlock(cur)) {
            result->ResetToEnd();
            Tell("No next difference");
            return;
        }
    }
    SetBinaryPositions(*cur, old1, old2);
    if (const long long pos1 = ScrollPlace(*cur, 0); pos1 >= 0) {
        const long long r1 = pos1 / kBinaryRowBytes;
        const long long top = host->GetBinCtrlTopIndex(1), rows = host->GetBinCtrlCountPerPage(1);
        if (!(top <= r1 && r1 < top + rows - 3))
            host->BinEnsureVisibleCenter(1, std::max(r1 - 1, 0LL), true);
        host->BinRefresh(1);
    }
    if (const long long pos2 = ScrollPlace(*cur, 1); pos2 >= 0) {
        const long long r2 = pos2 / kBinaryRowBytes;
        if (r2 < host->GetBinCtrlTopIndex(2)) {
            host->BinEnsureVisibleCenter(2, std::max(r2 - 1, 0LL), false);
            host->BinRefresh(2);
        }
        if (r2 > host->GetBinCtrlTopIndex(2) + host->GetBinCtrlCountPerPage(2)) {
            host->BinEnsureVisibleCenter(2, std::max(r2 - 1, 0LL), false);
            host->BinRefresh(2);
        }
    }
    m_bClick = false;
    SetBinaryAvailability(result);
}

void CNavigation::GoPrev()
{
    CResult* result = BinaryResult();
    if (!result)
        return;
    NavigationHost* host = m_pParentSession;
    const long long old1 = GetDiffPos1(VD_VIEW_PAIR12), old2 = GetDiffPos2(VD_VIEW_PAIR12);
    ChangeInfoInterface* cur = result->MoveToPrev(true, nullptr, nullptr, false);
    if (m_bClick) {
        cur = result->MoveToNext(true, nullptr, nullptr, false);
        m_bFirst_next = false;
    }
    if (!IsBlock(cur)) {
        // Before the first block: round to the last one (the closing node's predecessor).
        result->ResetToEnd();
        cur = result->MoveToPrev(true, nullptr, nullptr, false);
    }
    const long long selected = m_bClick ? host->GetBinSelectedItem(m_nActiveView) : -1;
    if (selected != -1) {
        const long long limit = selected * kBinaryRowBytes;
        result->ResetToEnd();
        cur = result->MoveToPrev(true, nullptr, nullptr, false);
        // The last block that ends at or before the row's first byte on the active side.
        auto end = [this](const ChangeInfoInterface* p) { return m_nActiveView == 2 ? p->To1() : p->To0(); };
        while (cur && (end(cur) == 0 || end(cur) > limit))
            cur = result->MoveToPrev(true, nullptr, nullptr, false);
        if (!cur) {
            result->Reset();
            Tell("No previous difference");
            return;
        }
    }
    if (!IsBlock(cur))
        return; // a result without blocks
    SetBinaryPositions(*cur, old1, old2);
    // Each view goes to the block where it stands on its own side.
    for (const int pane : {1, 2}) {
        const long long pos = ScrollPlace(*cur, vd::ZeroBasedOf(pane));
        if (pos < 0)
            continue;
        const long long r = pos / kBinaryRowBytes;
        const long long top = host->GetBinCtrlTopIndex(pane);
        if (r < top || r > top + host->GetBinCtrlCountPerPage(pane) + 4)
            host->BinEnsureVisibleCenter(pane, std::max(r - 1, 0LL), false);
    }
    host->BinRefresh(1);
    host->BinRefresh(2);
    m_bClick = false;
    SetBinaryAvailability(result);
}

} // namespace vd
