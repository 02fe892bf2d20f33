// vdTextView: merging the current difference of a text session, the merge and undo commands' availability, and
// taking merges and edits back.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"

namespace {

// The merge commands act on two- and three-way text sessions; Git sessions merge through their own panes.
bool IsPlainText(int mode) { return korta_util::IsTSModes(mode, 0); }

} // namespace

bool vdTextView::AcceptAll(bool bLeftToRight)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || !IsPlainText(m_frame.GetCompareMode()))
        return false;
    return tm->AcceptAll(bLeftToRight);
}

void vdTextView::Merge(bool bLeftToRight, int nPosition)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || !IsPlainText(m_frame.GetCompareMode()))
        return;
    if (Record()->m_bMergeLineMode) {
        if (bLeftToRight)
            tm->MergeLeftToRight_LineMode(nPosition);
        else
            tm->MergeRightToLeft_LineMode(nPosition);
        return;
    }
    if (bLeftToRight)
        tm->MergeLeftToRight(nPosition, 0, std::string(), 0, 0, 0);
    else
        tm->MergeRightToLeft(nPosition, 0, std::string(), 0, 0, 0);
}

bool vdTextView::CanMerge(bool bLeftToRight, int nPosition)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || m_frame.m_bSessionClosed || !IsPlainText(m_frame.GetCompareMode()))
        return false;
    switch (nPosition) {
    case 1: return bLeftToRight ? tm->UpdateMergeLeftToRightBefore() : tm->UpdateMergeRightToLeftBefore();
    case 2: return bLeftToRight ? tm->UpdateMergeLeftToRightAfter() : tm->UpdateMergeRightToLeftAfter();
    default: return bLeftToRight ? tm->UpdateMergeLeftToRight() : tm->UpdateMergeRightToLeft();
    }
}

void vdTextView::Undo(bool bAll)
{
    CTextModes* tm = m_frame.GetTextModes();
    const int mode = m_frame.GetCompareMode();
    // A Git session's steps are the sides its check boxes took in or out.
    if (!tm || !Record() || !(IsPlainText(mode) || mode == VD_MODE_GIT))
        return;
    if (bAll) {
        tm->MergeUndo().ToOriginal();
        return;
    }
    // A merge taken back takes its merged block with it; an edit taken back leaves the blocks alone.
    if (IsPlainText(mode) && CanUndo() && !tm->Editing().NextUndoIsEdit())
        m_MergedList.SetUndoOperation(true);
    tm->MergeUndo().EditMergeUndoRedo(0, true, false);
}

bool vdTextView::CanUndo()
{
    CTextModes* tm = m_frame.GetTextModes();
    const int mode = m_frame.GetCompareMode();
    if (!tm || !Record() || m_frame.m_bSessionClosed || !(IsPlainText(mode) || mode == VD_MODE_GIT))
        return false;
    const vdSessionDetails& d = *Record();
    return (tm->MergeUndo().TestUndoEnable() || tm->Editing().NextUndoIsEdit()) && (d.IsFileNameSet(1) || d.IsFileNameSet(2)) &&
           m_frame.TextState().m_bEnToolbarOnComp && m_frame.GetShowMode() == 0;
}
