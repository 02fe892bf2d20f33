// CTextModes: difference navigation: the hand-over to the navigator, which of the next and previous
// commands can be used at the current line, centring on the current difference and the painters' queries.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "session/SessionDetails.h"
#include "textview/Navigation.h"

namespace {

// A file counts as loaded when its slot is set and named.
bool Loaded(const vdSessionDetails& d, int slot) { return d.IsFileNameSet(slot) && !d.GetFileName(slot).empty(); }

} // namespace

// The navigator is loaded with the session's state, takes one step, and its answers are copied
// back into the members. Anything GoNextText reads must be set before the call, and anything it
// may change must be fetched after it, or the session and the navigator drift apart. Without a
// navigator nothing happens.
void CTextModes::OnGoNext(bool bConflict, bool bDelayed, bool bAfterMerge)
{
    if (!m_pNavigator)
        return;
    vd::CNavigation& nav = *m_pNavigator;
    nav.SetViewMode(m_nViewMode);
    nav.SetActiveView(m_nActiveView);
    nav.SetResults(m_pResult12.get(), m_pResult23.get());
    nav.SetMergeLeftRight(m_bMergeLeftToRight12_Enabled, m_bMergeLeftToRight23_Enabled);
    nav.SetMergeRightLeft(m_bMergeRightToLeft12_Enabled, m_bMergeRightToLeft23_Enabled);
    nav.SetMergeLeftRightBeforeAfter(m_bMergeLeftToRightBefore12_Enabled, m_bMergeLeftToRightBefore23_Enabled,
                                     m_bMergeLeftToRightAfter12_Enabled, m_bMergeLeftToRightAfter23_Enabled);
    nav.SetMergeRightLeftBeforeAfter(m_bMergeRightToLeftBefore12_Enabled, m_bMergeRightToLeftBefore23_Enabled,
                                     m_bMergeRightToLeftAfter12_Enabled, m_bMergeRightToLeftAfter23_Enabled);
    // The pair is settled once, before the step, and the view mode is not read back. The line and
    // click flag returned by the navigator therefore go to the same pair they were taken from.
    const bool pair12 = m_nViewMode == VD_VIEW_PAIR12;
    nav.SetActiveLine(pair12 ? m_nActiveLine12 : m_nActiveLine23);
    nav.SetClick3Mode((pair12 ? m_bClick12 : m_bClick23) != 0);
    nav.GoNextText(bConflict, bDelayed, bAfterMerge);

    m_nActiveView = nav.GetActiveView();
    nav.GetMergeLeftRight(&m_bMergeLeftToRight12_Enabled, &m_bMergeLeftToRight23_Enabled);
    nav.GetMergeRightLeft(&m_bMergeRightToLeft12_Enabled, &m_bMergeRightToLeft23_Enabled);
    nav.GetMergeLeftRightBeforeAfter(&m_bMergeLeftToRightBefore12_Enabled, &m_bMergeLeftToRightBefore23_Enabled,
                                     &m_bMergeLeftToRightAfter12_Enabled, &m_bMergeLeftToRightAfter23_Enabled);
    nav.GetMergeRightLeftBeforeAfter(&m_bMergeRightToLeftBefore12_Enabled, &m_bMergeRightToLeftBefore23_Enabled,
                                     &m_bMergeRightToLeftAfter12_Enabled, &m_bMergeRightToLeftAfter23_Enabled);
    (pair12 ? m_bClick12 : m_bClick23) = nav.GetClick3Mode() ? 1 : 0;
    SetActiveLine(nav.GetActiveLine(), pair12 ? 1 : 2);
    UpdateRelPanes(0);
}

// The step back follows the same hand-over as OnGoNext, but the merge flags are neither passed in
// nor fetched, so they keep the values they had before the call.
void CTextModes::OnGoPrev(bool bConflict)
{
    if (!m_pNavigator)
        return;
    vd::CNavigation& nav = *m_pNavigator;
    const bool pair12 = m_nViewMode == VD_VIEW_PAIR12;
    nav.SetViewMode(m_nViewMode);
    nav.SetActiveView(m_nActiveView);
    nav.SetResults(m_pResult12.get(), m_pResult23.get());
    nav.SetActiveLine(pair12 ? m_nActiveLine12 : m_nActiveLine23);
    nav.SetClick3Mode((pair12 ? m_bClick12 : m_bClick23) != 0);
    nav.GoPrevText(bConflict);
    m_nActiveView = nav.GetActiveView();
    (pair12 ? m_bClick12 : m_bClick23) = nav.GetClick3Mode() ? 1 : 0;
    SetActiveLine(nav.GetActiveLine(), pair12 ? 1 : 2);
    UpdateRelPanes(0);
}

// Puts the navigator back to a state with no current difference. Only the positions stored for the
// given view mode are reset to -1. Without wrapping, OnCenterDiff ignores such a position because
// it scrolls only to rows above 0.
void CTextModes::SetNavigator(int nCompareMode, int nViewMode)
{
    if (!m_pNavigator)
        return;
    m_pNavigator->SetViewMode(nViewMode);
    m_pNavigator->SetCompareMode(nCompareMode);
    m_pNavigator->SetDiffPos1(-1, nViewMode);
    m_pNavigator->SetDiffPos2(-1, nViewMode);
    m_pNavigator->SetActiveLine(-1);
    m_pNavigator->SetFirstNext3Mode(true, true, 3);
}

// Recomputes the next and previous commands for both panes of the active pair, starting from the
// selected row of the active pane.
void CTextModes::OnUpdateGoNP(bool bFromInit)
{
    if (!AllIsHere(1))
        return;
    int row = GetSelectedLine(m_nActiveView);
    if (row < 0) {
        // With nothing selected the present answers stay, except during initialisation, when row 1
        // serves as the starting point.
        if (!bFromInit)
            return;
        row = 1;
    }
    // Both calls write the same line flags of the pair and the same command state, so the later
    // one decides if both get through. The middle pane comes last in either pair. The character
    // flags are kept per pane and do not overwrite each other.
    if (m_nViewMode == VD_VIEW_PAIR12) {
        TryToSetGoNextPrev(1, 1, 0, row, bFromInit);
        TryToSetGoNextPrev(1, 2, 1, row, bFromInit);
    } else {
        TryToSetGoNextPrev(2, 3, 3, row, bFromInit);
        TryToSetGoNextPrev(2, 2, 2, row, bFromInit);
    }
}

// Finds the real line to test for one pane. File numbers 0 and 1 are the left and right sides of
// pair 12, 2 and 3 those of pair 23, which is why the middle pane appears as file 1 or file 2.
void CTextModes::TryToSetGoNextPrev(int iViewNum, int iFrameNum, int iFileNum, int iActiveLine, bool bFromInit)
{
    const int current = iFrameNum == 1 ? m_nBottomLine1 : iFrameNum == 2 ? m_nBottomLine2 : m_nBottomLine3;
    // A remembered bottom line of this pane takes precedence over the row passed in. It goes on
    // without conversion, whereas the row must first be turned into a real line.
    if (iFrameNum >= 1 && iFrameNum <= 3 && current >= 0 && m_pMTW) {
        SetGoNextGoPrev(iViewNum, iFrameNum, current, bFromInit, false);
        return;
    }
    const int real = m_pMTW->GetRealLineNum(static_cast<unsigned char>(iFileNum), iActiveLine, false, true);
    // A negative result means the row has no real line to test, so the earlier answers are left
    // alone.
    if (real >= 0)
        SetGoNextGoPrev(iViewNum, iFrameNum, real, bFromInit, false);
}

// Decides whether a difference still lies after or before nLine, for whole blocks and for
// characters within a line. The flags are negative: true means nothing is left in that direction,
// and the command state receives their inverse. Conflicts are then handled by
// SetGoNextGoPrevConflict.
void CTextModes::SetGoNextGoPrev(int nView, int nFrame, int nLine, bool bFromInit, bool bThirdGitFrame)
{
    vdSessionDetails* d = Details();
    if (!d || nView < 0 || nFrame < 0)
        return;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    // Gathers what differs between panes, so that one calculation serves them all. The pointers
    // lead straight to members, so writing through them changes the session. Line and character
    // sides are separate because the third git pane takes lines from the left side and characters
    // from the right.
    struct Case {
        CResult* chain;
        bool *noNext, *noPrev, *noPrevChar, *noNextChar;
        bool linesRight, charsRight;
        unsigned char file;
    };
    Case c{};
    bool known = true;
    if (nView == 1 && nFrame == 1 && Loaded(*d, 1))
        c = {m_pResult12.get(), &m_bClickAfterLast12, &m_bClickBeforeFirst12, &m_bClickBeforeFirstDIFF1_12,
             &m_bClickAfterLastDIFF1_12, false, false, 0};
    else if (nView == 1 && nFrame == 2 && Loaded(*d, 2))
        c = {m_pResult12.get(), &m_bClickAfterLast12, &m_bClickBeforeFirst12, &m_bClickBeforeFirstDIFF2_12,
             &m_bClickAfterLastDIFF2_12, true, true, 1};
    else if (nView == 1 && nFrame == 3 && IsGit() && Loaded(*d, 1) && Loaded(*d, 2) && Loaded(*d, 3))
        c = {m_pResult12.get(), &m_bClickAfterLast12, &m_bClickBeforeFirst12, &m_bClickBeforeFirstDIFF1_12,
             &m_bClickAfterLastDIFF1_12, false, true, 0};
    else if (nView == 2 && nFrame == 2 && Loaded(*d, 2))
        c = {m_pResult23.get(), &m_bClickAfterLast23, &m_bClickBeforeFirst23, &m_bClickBeforeFirstDIFF2_23,
             &m_bClickAfterLastDIFF2_23, false, false, 2};
    else if (nView == 2 && nFrame == 3 && Loaded(*d, 3))
        c = {m_pResult23.get(), &m_bClickAfterLast23, &m_bClickBeforeFirst23, &m_bClickBeforeFirstDIFF3_23,
             &m_bClickAfterLastDIFF3_23, true, true, 3};
    else
        known = false;
    if (!known) {
        // A pane without a loaded file disables the commands rather than keep stale answers.
        state.enableGotoNext(0);
        state.enableGotoPrev(0);
        SetGoNextGoPrevConflict(nView, nFrame, nLine, bFromInit, bThirdGitFrame);
        return;
    }
    const bool oldNoNext = *c.noNext, oldNoPrev = *c.noPrev;
    *c.noNext = *c.noPrev = *c.noPrevChar = *c.noNextChar = false;
    ChangeInfoInterface* first = c.chain ? c.chain->GetList(true, false) : nullptr;
    // A missing chain, a negative line or a list whose first block has kind 0 leaves nowhere to
    // go, so all four flags are set.
    if (!c.chain || nLine < 0 || !first || first->Chr() == 0) {
        *c.noNext = *c.noPrev = *c.noPrevChar = *c.noNextChar = true;
    } else {
        ChangeInfoInterface* last = c.chain->GetListEnd(true, false);
        auto from = [&](const ChangeInfoInterface* b, bool right) {
            return static_cast<int>(right ? b->From1(bThirdGitFrame) : b->From0(bThirdGitFrame));
        };
        auto to = [&](const ChangeInfoInterface* b, bool right) {
            return static_cast<int>(right ? b->To1(bThirdGitFrame) : b->To0(bThirdGitFrame));
        };
        // A block with no lines on this side: added seen from the left, deleted seen from the right.
        const char absentKind = c.linesRight ? VD_KIND_DELETED : VD_KIND_ADDED;
        if (nLine == 0) {
            if (last && last->Chr() == absentKind)
                *c.noNext = oldNoNext;
            if (first->Chr() == absentKind)
                *c.noPrev = oldNoPrev;
        } else {
            *c.noNext = !last || nLine >= to(last, c.linesRight);
            *c.noPrev = nLine <= to(first, c.linesRight);
            if (last) {
                // Characters only need a closer look on the last line of the last block. Below it
                // nothing can follow, above it something does, and on it the cursor position
                // decides.
                const int lastTo = to(last, c.charsRight);
                *c.noNextChar = nLine > lastTo || (nLine == lastTo && TestNextPrevDIFF(c.file, 1, nLine));
            }
            // The mirror case: the first line of the first block is the only one where the cursor
            // matters for going back.
            const int firstFrom = from(first, c.charsRight);
            *c.noPrevChar = nLine < firstFrom || (nLine == firstFrom && TestNextPrevDIFF(c.file, 0, nLine));
            auto inside = [&](const ChangeInfoInterface* b) {
                if (nLine >= from(b, c.linesRight) && nLine <= to(b, c.linesRight))
                    return true;
                // A block with no lines on this side can only be located by its lines on the other
                // side, and that is done during initialisation only.
                return bFromInit && b->Chr() == absentKind && nLine >= from(b, !c.linesRight) &&
                       nLine <= to(b, !c.linesRight);
            };
            if (!*c.noNext && last && inside(last))
                *c.noNext = true;
            // Here the line is already past the end of the first block on this side, so only the
            // look at the other side during initialisation can still match.
            if (!*c.noPrev && inside(first))
                *c.noPrev = true;
        }
    }
    BottomLines().Redraw_list3_page_bounds3Mode(nView, 1);
    state.enableGotoNext(!*c.noNext);
    state.enableGotoPrev(!*c.noPrev);
    SetGoNextGoPrevConflict(nView, nFrame, nLine, bFromInit, bThirdGitFrame);
}

// The same decision for conflicts, always taken from the conflict blocks of m_pResult12, whichever
// pair is active. The view number is only checked for being negative; the pane chooses the side of
// the block to compare.
void CTextModes::SetGoNextGoPrevConflict(int nView, int nFrame, int nLine, bool bFromInit, bool bThirdGitFrame)
{
    vdSessionDetails* d = Details();
    if (!d || nView < 0 || nFrame < 0)
        return;
    vd::stTextFrameState& state = m_pParentSession->TextState();
    bool known = false, right = false;
    if (nFrame == 1 && Loaded(*d, 1))
        known = true;
    else if (nFrame == 2 && Loaded(*d, 2))
        known = right = true;
    else if (nFrame != 1 && nFrame != 2 && IsGit() && nFrame == 3 && Loaded(*d, 1) && Loaded(*d, 2) && Loaded(*d, 3))
        known = true;
    // Pane 3 outside a git session ends here too, so both conflict commands are off for it.
    if (!known) {
        state.m_bGoToNextConflict = state.m_bGoToPreviousConflict = false;
        return;
    }
    const bool oldNoNext = m_bClickAfterLastConflict12, oldNoPrev = m_bClickBeforeFirstConflict12;
    bool& noNext = m_bClickAfterLastConflict12;
    bool& noPrev = m_bClickBeforeFirstConflict12;
    noNext = noPrev = false;
    ChangeInfoInterface* first = m_pResult12 ? m_pResult12->GetList(true, true) : nullptr;
    if (nLine < 0 || !first || first->Chr() == 0) {
        noNext = noPrev = true;
    } else {
        ChangeInfoInterface* last = m_pResult12->GetListEnd(true, true);
        auto from = [&](const ChangeInfoInterface* b) {
            return static_cast<int>(right ? b->From1(bThirdGitFrame) : b->From0(bThirdGitFrame));
        };
        auto to = [&](const ChangeInfoInterface* b) {
            return static_cast<int>(right ? b->To1(bThirdGitFrame) : b->To0(bThirdGitFrame));
        };
        const char absentKind = right ? VD_KIND_DELETED : VD_KIND_ADDED;
        if (nLine == 0) {
            if (last && last->Chr() == absentKind)
                noNext = oldNoNext;
            if (first->Chr() == absentKind)
                noPrev = oldNoPrev;
        } else {
            noNext = !last || nLine >= to(last);
            noPrev = nLine <= to(first);
            // Being inside the last conflict also ends the way forward, even when the line is
            // above its final one.
            if (!noNext && last && nLine >= from(last) && nLine <= to(last))
                noNext = true;
            if (!noPrev && nLine >= from(first) && nLine <= to(first))
                noPrev = true;
        }
    }
    (void)bFromInit;
    state.m_bGoToNextConflict = !noNext;
    state.m_bGoToPreviousConflict = !noPrev;
}

// Returns true when no changed characters remain in the asked direction, matching the negative
// flags it feeds. btTestNext chooses forward or back. A line of 0 or less, or absent session
// details, counts as nothing left.
bool CTextModes::TestNextPrevDIFF(unsigned char btFileNum, unsigned char btTestNext, int nLineNum)
{
    vdSessionDetails* d = Details();
    if (nLineNum <= 0 || !d)
        return true;
    const korta_util::CWordSelection& sel = m_pParentSession->TextState().m_stWordSelection;
    if (nLineNum != sel.nRealLineNum || sel.btFileNum != btFileNum) {
        // Without a cursor in the line every changed character of it still lies ahead, either way.
        CHighlightResult lineRanges(m_pParentSession->GetCompareMode(), 0);
        const bool any = m_pMTW->GetResultForLines(btFileNum, &lineRanges, nLineNum, nullptr, 1, nullptr);
        lineRanges.ForgetList();
        return !any;
    }
    CHighlightResult ranges(m_pParentSession->GetCompareMode(), 0);
    if (!m_pMTW->GetResultForLines(btFileNum, &ranges, sel.nVirtLineNum, nullptr, 0, nullptr))
        return true;
    change_info_hl range;
    ranges.Reset();
    ranges.GetCurrentResult(range, false);
    const int length = m_pMTW->GetLength(btFileNum, nLineNum, 1);
    const bool left = btFileNum == 0 || btFileNum == 2;
    // A range that is empty on this side takes the smaller of its two bounds as its start.
    auto start = [&](const change_info_hl& r) {
        const char kind = hl::getChr(r);
        if (left)
            return kind == VD_KIND_ADDED ? std::min(r.From0, r.To0) : r.From0;
        return kind == VD_KIND_DELETED ? std::min(r.From1, r.To1) : r.From1;
    };
    const int firstEnd = left ? range.To0 : range.To1;
    int lastStart = left ? range.From0 : range.From1;
    bool firstRange = true;
    while (hl::getChr(range) > 0) {
        // Ranges reaching beyond the line's length are not counted: the first is judged by its
        // start, later ones by their end. The loop leaves lastStart at the last range that fits.
        const int fit = firstRange ? (left ? range.From0 : range.From1) : (left ? range.To0 : range.To1);
        if (fit > length)
            break;
        lastStart = start(range);
        firstRange = false;
        if (!ranges.GetNextResult(range, false))
            break;
    }
    // With ranges 5 to 8 and 20 to 24 in a line of length 30, lastStart is 20 and firstEnd is 8. A
    // cursor at 20 has nothing ahead, at 19 it has; at 8 it has nothing behind, at 9 it has.
    return btTestNext ? sel.nCursorPos >= lastStart : firstEnd >= sel.nCursorPos;
}

// Inverts the character flags left by SetGoNextGoPrev. The middle pane belongs to both pairs and
// has a set of flags for each, so the view mode must choose between them.
bool CTextModes::GetNextPrevEnabledDIFF(unsigned char btNext) const
{
    switch (m_nActiveView) {
    case 1: return !(btNext ? m_bClickAfterLastDIFF1_12 : m_bClickBeforeFirstDIFF1_12);
    case 2:
        if (m_nViewMode == VD_VIEW_PAIR12)
            return !(btNext ? m_bClickAfterLastDIFF2_12 : m_bClickBeforeFirstDIFF2_12);
        return !(btNext ? m_bClickAfterLastDIFF2_23 : m_bClickBeforeFirstDIFF2_23);
    case 3: return !(btNext ? m_bClickAfterLastDIFF3_23 : m_bClickBeforeFirstDIFF3_23);
    default: return false;
    }
}

// Switches the line commands off directly in the state and clears the character flags of both
// pairs. The line flags of the pairs, such as m_bClickAfterLast12, keep their values.
void CTextModes::ResetTxtNavigationVars()
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    m_pParentSession->TextState().enableGotoNext(0);
    m_pParentSession->TextState().enableGotoPrev(0);
    d->m_bCompareNothing = true;
    m_bClickBeforeFirstDIFF1_12 = m_bClickAfterLastDIFF1_12 = false;
    m_bClickBeforeFirstDIFF2_12 = m_bClickAfterLastDIFF2_12 = false;
    m_bClickBeforeFirstDIFF2_23 = m_bClickAfterLastDIFF2_23 = false;
    m_bClickBeforeFirstDIFF3_23 = m_bClickAfterLastDIFF3_23 = false;
}

// Scrolls both panes of the active pair to the navigator's current difference. Every pane the
// session needs must exist, otherwise nothing moves.
void CTextModes::OnCenterDiff()
{
    vd::TextListView* l1 = PaneList(1);
    vd::TextListView* l2 = PaneList(2);
    vd::TextListView* l3 = PaneList(3);
    if (!Details() || !l1 || !l2 || (ThreeWayOrGit() && !l3) || !m_pNavigator)
        return;
    struct Target {
        vd::TextListView* list;
        int pane;
        long long row; // the navigator's place; text rows fit an int and are narrowed below
    };
    // Position 2 belongs to the middle pane in both pairs and position 1 to the outer one, so the
    // order is reversed for pair 23.
    Target targets[2];
    if (m_nViewMode == VD_VIEW_PAIR12)
        targets[0] = {l1, 1, m_pNavigator->GetDiffPos1(1)}, targets[1] = {l2, 2, m_pNavigator->GetDiffPos2(1)};
    else if (m_nViewMode == VD_VIEW_PAIR23 && m_bIs3ModeOnCreate)
        targets[0] = {l2, 2, m_pNavigator->GetDiffPos2(2)}, targets[1] = {l3, 3, m_pNavigator->GetDiffPos1(2)};
    else
        return;
    for (Target& t : targets) {
        int row = static_cast<int>(t.row);
        // With wrapping, one line may take several rows, so the position must be converted for
        // each pane separately before scrolling.
        if (WrapLongLines())
            row = m_pParentSession->GetWrappedItemByLine(row, static_cast<unsigned char>(t.pane));
        if (row > 0)
            t.list->EnsureVisible(row, 1, 0);
    }
    if (RelationLines())
        UpdateRelPanes(0);
}

// The return value tells whether the stored position is to be used and does not depend on the
// pane. For a pane other than 1 to 3, nBottomDiff is left as the caller set it.
bool CTextModes::GetBottomDiff(unsigned char btFrame, int& nBottomDiff) const
{
    if (btFrame == 1)
        nBottomDiff = m_nBottomDiff1;
    else if (btFrame == 2)
        nBottomDiff = m_nBottomDiff2;
    else if (btFrame == 3)
        nBottomDiff = m_nBottomDiff3;
    return m_bSetBottomOnNavigation != 0;
}

void CTextModes::TestDiff(unsigned char btFileNum, int iRealLine, int nResultNum, int& nDiffL, int& nDiffR)
{
    CResult* chain = btFileNum >= 2 ? m_pResult23.get() : m_pResult12.get();
    const ChangeInfoInterface* block = chain ? chain->GetResultByNum(nResultNum) : nullptr;
    if (!block || block->Chr() != VD_KIND_CHANGED)
        return;
    const int span = static_cast<int>(std::max(block->To0() - block->From0(), block->To1() - block->From1()));
    const bool left = btFileNum == 0 || btFileNum == 2;
    const int from = static_cast<int>(left ? block->From0() : block->From1());
    if (iRealLine - from > span)
        (left ? nDiffR : nDiffL) = 0;
}

// Reads the pending-update flag and, if asked, clears it in the same call. The value is copied
// first so the caller still learns of the request being consumed; passing false only looks.
bool CTextModes::GetUpdateNavigateData(bool bResetData)
{
    const bool need = m_stUpdateNavigate.bNeedUpdate;
    if (bResetData)
        m_stUpdateNavigate.bNeedUpdate = false;
    return need;
}
