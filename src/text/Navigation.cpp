// CNavigation: navigator state and the next/previous block walks of a text session.
#include "text/Navigation.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "text/TextSessionFrame.h"

namespace {

bool IsAlignment(char kind) { return kind == VD_KIND_GAP_LEFT || kind == VD_KIND_GAP_RIGHT; }

void Tell(const char* text)
{
    vd::GetPrompt().MessageBox(wxGetTranslation(text).ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(),
                               wxOK | wxICON_INFORMATION);
}

} // namespace

// The working values of one walk.
struct CNavigation::Walk {
    // The pair's compare result; the walk moves its current block, which is where the next walk
    // starts from.
    CResult* result = nullptr;
    vd::TextListView* left = nullptr;   // side 1 pane of the pair
    vd::TextListView* right = nullptr;  // side 2 pane
    // Either left or right, the pane the user is in.
    vd::TextListView* active = nullptr;
    int leftPane = 1, rightPane = 2, activePane = 1;
    // The middle pane is table 1 in pair 1-2 but table 2 in pair 2-3, so a table number must be
    // taken from here and not worked out from the pane number.
    unsigned char leftTable = 0, rightTable = 1, activeTable = 0;
    int vm = 1;
    bool relation = false;
    // These two point at the navigator's own flags for the pair, so writing through them changes
    // what the next walk does.
    bool* click = nullptr;
    bool* first = nullptr;
    // The rows marked before this walk, -1 where nothing was marked; the walks compare the new
    // rows with them to see which side moved.
    int old1 = -1, old2 = -1, oldEnd1 = -1, oldEnd2 = -1;
    // Handed to MoveToNext and MoveToPrev to be set; a side flagged alone is shown at the other
    // side's row by Show.
    bool fakedLeft = false, fakedRight = false;
};

CNavigation::CNavigation(vdTextSessionFrame* pParentSession, CTextModes* pTextModes)
    : m_pParentSession(pParentSession), m_pTextModes(pTextModes)
{
}

void CNavigation::SetFirstNext3Mode(bool bFirst12, bool bFirst23, int nAll)
{
    // nAll 1 sets the first pair only, 2 the second only, and other values set both.
    if (nAll != 2)
        m_bFirst_next12 = bFirst12;
    if (nAll != 1)
        m_bFirst_next23 = bFirst23;
}

void CNavigation::SetClick3Mode(bool bClick)
{
    if (m_nViewMode == 1)
        m_bClick12 = bClick;
    else if (m_nViewMode == 2)
        m_bClick23 = bClick;
}

bool CNavigation::GetClick3Mode() const
{
    return m_nViewMode == 1 ? m_bClick12 : m_nViewMode == 2 ? m_bClick23 : false;
}

void CNavigation::SetResults(CResult* res12, CResult* res23)
{
    // A null leaves the pair's present result in place, so one pair can be replaced without
    // touching the other.
    if (res12)
        m_Result12 = res12;
    if (res23)
        m_Result23 = res23;
}

void CNavigation::SetMergeLeftRightBeforeAfter(bool before12, bool before23, bool after12, bool after23)
{
    m_bMergeLeftToRightBefore12 = before12;
    m_bMergeLeftToRightBefore23 = before23;
    m_bMergeLeftToRightAfter12 = after12;
    m_bMergeLeftToRightAfter23 = after23;
}

void CNavigation::SetMergeRightLeftBeforeAfter(bool before12, bool before23, bool after12, bool after23)
{
    m_bMergeRightToLeftBefore12 = before12;
    m_bMergeRightToLeftBefore23 = before23;
    m_bMergeRightToLeftAfter12 = after12;
    m_bMergeRightToLeftAfter23 = after23;
}

// b23 may be null when only the first pair is wanted; b12 must point to a bool.
void CNavigation::GetMergeLeftRight(bool* b12, bool* b23) const
{
    *b12 = m_bMergeLeftToRight12;
    if (b23)
        *b23 = m_bMergeLeftToRight23;
}

void CNavigation::GetMergeRightLeft(bool* b12, bool* b23) const
{
    *b12 = m_bMergeRightToLeft12;
    if (b23)
        *b23 = m_bMergeRightToLeft23;
}

// The two pointers for the second pair may be null, those for the first may not.
void CNavigation::GetMergeLeftRightBeforeAfter(bool* before12, bool* before23, bool* after12, bool* after23) const
{
    *before12 = m_bMergeLeftToRightBefore12;
    *after12 = m_bMergeLeftToRightAfter12;
    if (before23)
        *before23 = m_bMergeLeftToRightBefore23;
    if (after23)
        *after23 = m_bMergeLeftToRightAfter23;
}

void CNavigation::GetMergeRightLeftBeforeAfter(bool* before12, bool* before23, bool* after12, bool* after23) const
{
    *before12 = m_bMergeRightToLeftBefore12;
    *after12 = m_bMergeRightToLeftAfter12;
    if (before23)
        *before23 = m_bMergeRightToLeftBefore23;
    if (after23)
        *after23 = m_bMergeRightToLeftAfter23;
}

int CNavigation::GetValidVirtualLineText(unsigned char btFile, int nFrom, bool& bTriple, int* pnLastFoundItem)
{
    if (!m_pParentSession || !m_pParentSession->GetSessionDetails() || !m_pTextModes || !m_pTextModes->GetMTW())
        return 0;
    CMainTextWrapper& mtw = *m_pTextModes->GetMTW();
    // The shown row of the file line, which the steps below may move further down; pnLastFoundItem
    // is passed on to the lookup.
    int v = mtw.GetVirtualLineNum(btFile, nFrom, pnLastFoundItem, 0);
    bTriple = false;
    const int count = static_cast<int>(mtw.GetVirtCount(btFile));
    if (v >= count)
        return v;
    const int next = mtw.GetDiff(btFile, v + 1, 0, 0);
    // Rows with a difference value above 4 directly below are passed, and the last of them is the
    // answer: from row 10, with such rows at 11 and 12 but not 13, the result is 12.
    if (next > 4)
        while (v < count && mtw.GetDiff(btFile, v + 1, 0, 0) > 4)
            ++v;
    // next was read before the loop, so bTriple can be true only where no rows were passed. The
    // callers then place the block one row lower.
    bTriple = mtw.GetDiff(btFile, v, 0, 0) == 0 && next >= 2 && next <= 4;
    return v;
}

bool CNavigation::Prepare(Walk& w) const
{
    // Everything the walks need is checked here before they change anything; on false they return
    // without a message and leave the marks as they were.
    if (!m_pParentSession || !m_pTextModes)
        return false;
    vdSessionDetails* d = m_pParentSession->GetSessionDetails();
    if (!d)
        return false;
    w.relation = d->m_bRelationLinesMode;
    if (!m_pParentSession->GetList(vd::TextList::Pane2))
        return false;
    w.vm = m_nViewMode;
    // The flags are reached through const_cast because this method is const while the walk has to
    // write them.
    if (m_nViewMode == 1) {
        w.result = m_Result12;
        w.leftPane = 1, w.rightPane = 2;
        w.leftTable = 0, w.rightTable = 1;
        w.click = const_cast<bool*>(&m_bClick12);
        w.first = const_cast<bool*>(&m_bFirst_next12);
    } else if (m_nViewMode == 2) {
        // The second pair exists only in a three-way text compare.
        if (m_nCompareMode != VD_MODE_TEXT_3WAY)
            return false;
        w.result = m_Result23;
        w.leftPane = 2, w.rightPane = 3;
        w.leftTable = 2, w.rightTable = 3;
        w.click = const_cast<bool*>(&m_bClick23);
        w.first = const_cast<bool*>(&m_bFirst_next23);
    } else {
        return false;
    }
    // The walk needs the user's pane to be one of the pair: with pane 1 active there is no walk in
    // pair 2-3.
    if (m_nActiveView != w.leftPane && m_nActiveView != w.rightPane)
        return false;
    // Panes count from 1, the list values from 0.
    w.left = m_pParentSession->GetList(static_cast<vd::TextList>(w.leftPane - 1));
    w.right = m_pParentSession->GetList(static_cast<vd::TextList>(w.rightPane - 1));
    if (!w.result || !w.left || !w.right)
        return false;
    w.activePane = m_nActiveView;
    w.activeTable = m_nActiveView == w.leftPane ? w.leftTable : w.rightTable;
    w.active = m_nActiveView == w.leftPane ? w.left : w.right;
    // Taken before the walk, which overwrites these marks at its end.
    w.old1 = GetDiffPos1(w.vm);
    w.old2 = GetDiffPos2(w.vm);
    w.oldEnd1 = GetDiffEnd1(w.vm);
    w.oldEnd2 = GetDiffEnd2(w.vm);
    return true;
}

void CNavigation::EnableGoto(bool bNext, bool bEnable)
{
    if (!m_pParentSession)
        return;
    if (bNext)
        m_pParentSession->TextState().enableGotoNext(bEnable);
    else
        m_pParentSession->TextState().enableGotoPrev(bEnable);
}

void CNavigation::GoNextText(bool bConflict, bool /*bDelayed*/, bool bAfterMerge)
{
    Walk w;
    if (!Prepare(w))
        return;
    CResult& result = *w.result;
    CMainTextWrapper& mtw = *m_pTextModes->GetMTW();
    // bAfterMerge only keeps the message back; the search by line after a merge depends on the
    // frame's m_bAfterMerge instead. The result is left at its end, so going back starts from
    // there.
    auto endOfList = [&](bool disable) {
        result.ResetToEnd();
        if (!bAfterMerge)
            Tell("No next difference");
        if (disable)
            EnableGoto(true, false);
    };
    ChangeInfoInterface* block = nullptr;
    // Without a click or a fresh start the walk goes on from the result's current block; otherwise
    // it begins at the first block. The first flag is used up once a block was found.
    if (!*w.click && !*w.first) {
        block = result.MoveToNext(true, &w.fakedLeft, &w.fakedRight, bConflict);
    } else {
        result.Reset();
        block = result.GetCurrent();
        if (block && *w.first)
            *w.first = false;
    }
    // Only this exit switches the "next" command off; the later ones leave it on, as blocks exist
    // and may be reached from another row.
    if (!block)
        return endOfList(true);
    // An alignment block is no place to stop. Its kind tells which side is flagged before the step
    // to the following block.
    if (IsAlignment(block->Chr())) {
        (block->Chr() == VD_KIND_GAP_RIGHT ? w.fakedLeft : w.fakedRight) = true;
        block = result.MoveToNext(true, &w.fakedLeft, &w.fakedRight, bConflict);
        if (!block)
            return endOfList(false);
    }
    const bool activeRight = w.activeTable == 1 || w.activeTable == 3;
    auto startOnActive = [&](const ChangeInfoInterface* b) {
        return static_cast<int>(activeRight ? b->From1() : b->From0());
    };
    vd::stTextFrameState& state = m_pParentSession->TextState();
    // A click overrides the block found above: the search starts again at the first block and runs
    // down to the clicked place. m_bAfterMerge is not looked at in this case and stays set for a
    // later walk.
    if (*w.click) {
        const int row = static_cast<int>(w.active->GetFirstSelectedItem());
        result.Reset();
        block = result.GetCurrent();
        if (block && IsAlignment(block->Chr()))
            block = result.MoveToNext(true, &w.fakedLeft, &w.fakedRight, bConflict);
        if (row >= 0) {
            // A position is one more than the list row, as Show selects position - 1. With row 9
            // selected, a block at position 10 lies on that row and is taken, while one at
            // position 9 is passed.
            while (block && row >= mtw.GetVirtualLineNum(w.activeTable, startOnActive(block), nullptr, 0))
                block = result.MoveToNext(true, &w.fakedLeft, &w.fakedRight, bConflict);
        } else {
            int bottom = 0;
            m_pTextModes->GetBottomLine(static_cast<unsigned char>(w.activePane), bottom, nullptr);
            bottom = std::max(bottom, 0);
            while (block && startOnActive(block) <= bottom)
                block = result.MoveToNext(true, &w.fakedLeft, &w.fakedRight, bConflict);
        }
        if (!block)
            return endOfList(false);
    } else if (state.m_bAfterMerge) {
        // The merge rebuilt the blocks: the block after the one last visited is found again by line.
        result.Reset();
        block = result.GetCurrent();
        // The comparison uses the lines remembered when the last block was shown. With 40
        // remembered and blocks at 12, 40 and 55, the walk stops at 55.
        const bool bySide2 = m_nActiveView == 2;
        while (block && (bySide2 ? block->From1() <= ci_From1_last : block->From0() <= ci_From0_last))
            block = result.MoveToNext(true, &w.fakedLeft, &w.fakedRight, bConflict);
        if (block && IsAlignment(block->Chr()))
            block = result.MoveToNext(true, &w.fakedLeft, &w.fakedRight, bConflict);
        // Used up by one walk, also when no block is left; otherwise the next walk would search by
        // line again.
        state.m_bAfterMerge = false;
        if (!block)
            return endOfList(false);
    }
    // Copied once the search is over, since the rest of the walk needs only the block's lines and
    // kind.
    stChangeInfoTemp chi;
    block->SetDataToChi(chi);

    int pos1 = 1, end1 = 1, pos2 = 1, end2 = 1;
    // Finds the rows of a block's first and last line. last goes back to 0 so that the second
    // lookup does not start from the first one's result. triple holds the answer for the last line
    // by then, and it moves both rows.
    auto place = [&](unsigned char table, wxInt64 from, wxInt64 to, int& pos, int& end) {
        bool triple = false;
        int last = 0;
        pos = GetValidVirtualLineText(table, static_cast<int>(from), triple, &last);
        last = 0;
        end = GetValidVirtualLineText(table, static_cast<int>(to), triple, &last);
        if (triple)
            ++pos, ++end;
    };
    if (w.old1 != -1 || chi.From0 != 0) {
        place(w.leftTable, chi.From0, chi.To0, pos1, end1);
        ci_From0_last = static_cast<int>(chi.From0);
    }
    if (w.old2 != -1 || chi.From1 != 0) {
        place(w.rightTable, chi.From1, chi.To1, pos2, end2);
        ci_From1_last = static_cast<int>(chi.From1);
    }
    // Going forward, both sides should move down. If only one did, the other is moved by the same
    // distance: from rows 10 and 12, a new left row 15 puts the right at 15 - 10 + 12 = 17. In
    // relation mode the unmoved side loses its mark instead. A click may lead upwards, so its rows
    // are taken as found.
    const bool adv1 = pos1 > w.old1, adv2 = pos2 > w.old2;
    if (!(adv1 && adv2) && !*w.click) {
        if (adv1) {
            if (w.relation)
                pos2 = end2 = -1;
            else
                pos2 = pos1 - w.old1 + w.old2, end2 = end1 - w.oldEnd1 + w.oldEnd2;
        } else if (adv2) {
            if (w.relation)
                pos1 = end1 = -1;
            else
                pos1 = w.old1 + pos2 - w.old2, end1 = w.oldEnd1 + end2 - w.oldEnd2;
        } else if (w.relation) {
            pos1 = end1 = pos2 = end2 = -1;
        }
    }
    // Show reads the rows back from these marks, so they must be set before it is called.
    SetDiffPos1(pos1, w.vm);
    SetDiffEnd1(end1, w.vm);
    SetDiffPos2(pos2, w.vm);
    SetDiffEnd2(end2, w.vm);
    Show(w, chi);
}

void CNavigation::GoPrevText(bool bConflict)
{
    Walk w;
    if (!Prepare(w))
        return;
    CResult& result = *w.result;
    CMainTextWrapper& mtw = *m_pTextModes->GetMTW();
    vd::stTextFrameState& state = m_pParentSession->TextState();
    auto endOfList = [&](bool disable) {
        result.Reset();
        Tell("No previous difference");
        if (disable)
            EnableGoto(false, false);
    };
    // Without a list of blocks there is nothing to walk, and the "previous" command is switched
    // off.
    if (!result.GetList())
        return endOfList(true);
    // A click goes before a merge here: the merge flag then waits for a later walk.
    const bool afterMerge = !*w.click && state.m_bAfterMerge;
    ChangeInfoInterface* block = nullptr;
    if (afterMerge || !*w.first) {
        if (*w.click || *w.first) {
            result.ResetToEnd();
            block = result.GetCurrent();
        } else {
            block = result.MoveToPrev(true, &w.fakedLeft, &w.fakedRight, bConflict);
            // Nothing lies before the current block, so the walk goes round to the last one.
            if (!block) {
                result.ResetToEnd();
                block = result.GetCurrent();
            }
        }
    } else {
        // On a fresh start with the first row selected in both panes nothing can lie above. The
        // first flag stays set, as no block was visited.
        if (w.left->GetFirstSelectedItem() == 0 && w.right->GetFirstSelectedItem() == 0)
            return Tell("No previous difference");
        result.ResetToEnd();
        block = result.GetCurrent();
    }
    if (block && *w.first)
        *w.first = false;
    const bool activeRight = w.activeTable == 1 || w.activeTable == 3;
    auto startOnActive = [&](const ChangeInfoInterface* b) {
        return static_cast<int>(activeRight ? b->From1() : b->From0());
    };
    // The mirror of the search in GoNextText: from the last block upwards until one starts above
    // the clicked place.
    if (*w.click) {
        const int row = static_cast<int>(w.active->GetFirstSelectedItem());
        result.ResetToEnd();
        block = result.GetCurrent();
        if (block && IsAlignment(block->Chr()))
            block = result.MoveToPrev(true, &w.fakedLeft, &w.fakedRight, bConflict);
        if (row >= 0) {
            // With row 9 selected, a block at position 10 starts on that row and is passed, and
            // one at position 9 is taken.
            while (block && row < mtw.GetVirtualLineNum(w.activeTable, startOnActive(block), nullptr, 0))
                block = result.MoveToPrev(true, &w.fakedLeft, &w.fakedRight, bConflict);
        } else {
            int bottom = 0;
            m_pTextModes->GetBottomLine(static_cast<unsigned char>(w.activePane), bottom, nullptr);
            // A negative bottom line ends the loop at once, which leaves the last block as the
            // answer.
            while (block && bottom >= 0 && bottom < startOnActive(block))
                block = result.MoveToPrev(true, &w.fakedLeft, &w.fakedRight, bConflict);
        }
    } else if (afterMerge) {
        // The merge rebuilt the blocks, so the place is found again from the end by the remembered
        // line; a negative line takes the last block.
        result.ResetToEnd();
        block = result.GetCurrent();
        const bool bySide2 = m_nActiveView == 2;
        const int line = bySide2 ? ci_From1_last - 1 : ci_From0_last;
        while (block && line >= 0 && (bySide2 ? block->From1() : block->From0()) > line)
            block = result.MoveToPrev(true, &w.fakedLeft, &w.fakedRight, bConflict);
        if (block && !bySide2 && IsAlignment(block->Chr()))
            block = result.MoveToPrev(true, &w.fakedLeft, &w.fakedRight, bConflict);
        // Cleared whether or not a block was found, as in GoNextText.
        state.m_bAfterMerge = false;
    } else if (block && IsAlignment(block->Chr())) {
        block = result.MoveToPrev(true, &w.fakedLeft, &w.fakedRight, bConflict);
    }
    if (!block)
        return endOfList(false);
    stChangeInfoTemp chi;
    block->SetDataToChi(chi);
    int pos1 = -1, end1 = -1, pos2 = -1, end2 = -1;
    auto place = [&](unsigned char table, wxInt64 from, wxInt64 to, int& pos, int& end) {
        bool triple = false;
        int last = 0;
        pos = GetValidVirtualLineText(table, static_cast<int>(from), triple, &last);
        last = 0;
        end = GetValidVirtualLineText(table, static_cast<int>(to), triple, &last);
        if (triple)
            ++pos, ++end;
    };
    place(w.leftTable, chi.From0, chi.To0, pos1, end1);
    ci_From0_last = static_cast<int>(chi.From0);
    place(w.rightTable, chi.From1, chi.To1, pos2, end2);
    ci_From1_last = static_cast<int>(chi.From1);
    // A side still on its old row did not move with this block and loses its mark. After a click
    // the block may well be the one already marked, so both rows are kept.
    if (!*w.click) {
        if (pos1 == w.old1)
            pos1 = end1 = -1;
        if (pos2 == w.old2)
            pos2 = end2 = -1;
    }
    SetDiffPos1(pos1, w.vm);
    SetDiffEnd1(end1, w.vm);
    SetDiffPos2(pos2, w.vm);
    SetDiffEnd2(end2, w.vm);
    Show(w, chi);
}

// Marks only the side that has lines, scrolls and selects the block in the pair's panes and moves the
// controller's current lines to it.
void CNavigation::Show(Walk& w, const stChangeInfoTemp& block)
{
    // Read before the marks are cleared below, so that a pane without lines in the block can still
    // be scrolled to the place across from it.
    int show1 = GetDiffPos1(w.vm), show2 = GetDiffPos2(w.vm);
    if (!w.relation) {
        if (block.chr == VD_KIND_ADDED)
            SetDiffPos1(-1, w.vm), SetDiffEnd1(-1, w.vm);
        else if (block.chr == VD_KIND_DELETED)
            SetDiffPos2(-1, w.vm), SetDiffEnd2(-1, w.vm);
    }
    // With one side flagged alone, its pane goes to the row of the other. If both or neither are
    // flagged, each keeps its own row.
    if (w.fakedLeft && !w.fakedRight)
        show1 = show2;
    else if (w.fakedRight && !w.fakedLeft)
        show2 = show1;
    *w.click = false;

    const bool activeLeft = w.active == w.left;
    // Positions count from 1 and list rows from 0. A cleared position, -1, gives a negative row
    // and leaves the pane where it is.
    const int r1 = show1 - 1;
    if (r1 >= 0) {
        // Only the active pane gets the selection; the other is just scrolled.
        if (activeLeft)
            w.left->SelectSingleLine(static_cast<unsigned>(r1), 0, true, false);
        w.left->EnsureVisible(r1, 1, 0);
    }
    w.left->Invalidate(0);
    // Outside relation mode this comes out as show1 in either case, because the two panes then
    // share their rows. In relation mode the right pane has rows of its own and goes to show2.
    const int followed = show1 == show2 || w.relation ? show2 : show1;
    if (followed > 0) {
        if (!activeLeft)
            w.right->SelectSingleLine(static_cast<unsigned>(followed - 1), 0, true, false);
        w.right->EnsureVisible(followed - 1, 1, 0);
    }
    w.right->Invalidate(0);
    m_pTextModes->Redraw_list3_page_bounds3Mode(w.vm, 1);
    // The current line is taken from the side that has the block's lines: the right for an added
    // block, the left for a deleted one, else the active pane. For a block shown at row 20 it
    // becomes 19.
    if (!w.relation && block.chr == VD_KIND_ADDED)
        m_nActiveLine = show2 - 1;
    else if (!w.relation && block.chr == VD_KIND_DELETED)
        m_nActiveLine = show1 - 1;
    else
        m_nActiveLine = (activeLeft ? show1 : show2) - 1;
    // These use the marks and not show1 and show2, so a side whose mark was cleared passes -2.
    m_pTextModes->SetBottomLine(static_cast<unsigned char>(w.leftPane), GetDiffPos1(w.vm) - 1, false, true,
                                w.activePane == w.leftPane, false);
    m_pTextModes->SetBottomLine(static_cast<unsigned char>(w.rightPane), GetDiffPos2(w.vm) - 1, false, true,
                                w.activePane == w.rightPane, false);
}
