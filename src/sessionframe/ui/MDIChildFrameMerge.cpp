// vdMDIChildFrame: the merge and undo commands and their availability, answered by the view of the session's mode;
// a folder session's pair merges its selected rows.
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/folder/FolderView.h"

void vdMDIChildFrame::InvokeMergeLeftToRight(int nPair)
{
    // A folder session copies its selected rows within the pair; a text session merges its active pair.
    if (korta_util::IsDSModes(GetCompareMode())) {
        if (m_pSessionDetails && nPair > 0)
            View<vdFolderView>().MergeFolderRows(nPair, true, false);
        return;
    }
    MergeText(true, 0);
}

void vdMDIChildFrame::InvokeMergeRightToLeft(int nPair)
{
    if (korta_util::IsDSModes(GetCompareMode())) {
        if (m_pSessionDetails && nPair > 0)
            View<vdFolderView>().MergeFolderRows(nPair, false, false);
        return;
    }
    MergeText(false, 0);
}

bool vdMDIChildFrame::AcceptAll(bool bLeftToRight)
{
    vdSessionView* view = CommandView();
    return view && view->AcceptAll(bLeftToRight);
}

void vdMDIChildFrame::MergeText(bool bLeftToRight, int nPosition)
{
    if (vdSessionView* view = CommandView())
        view->Merge(bLeftToRight, nPosition);
}

bool vdMDIChildFrame::IsMergeEnabled(bool bLeftToRight, int nPosition)
{
    vdSessionView* view = CommandView();
    return view && view->CanMerge(bLeftToRight, nPosition);
}

void vdMDIChildFrame::EditMergeUndo()
{
    if (vdSessionView* view = CommandView())
        view->Undo(false);
}

void vdMDIChildFrame::UndoAllMerges()
{
    if (vdSessionView* view = CommandView())
        view->Undo(true);
}

bool vdMDIChildFrame::IsEditUndoEnabled()
{
    vdSessionView* view = CommandView();
    return view && view->CanUndo();
}
