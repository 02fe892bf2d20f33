// vdMDIChildFrame: merging the current difference of a text session from the commands, the merge and undo
// commands' availability, and taking merges back; table sessions go to their view.
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "text/TextModes.h"

namespace {

// The merge commands act on two- and three-way text sessions; Git sessions merge through their own panes.
bool IsPlainText(int mode) { return korta_util::IsTSModes(mode, 0); }

} // namespace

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
    if (korta_util::IsTableMode(GetCompareMode()))
        return View<vdTableView>().AcceptAllTables(bLeftToRight);
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || !IsPlainText(GetCompareMode()))
        return false;
    return tm->AcceptAll(bLeftToRight);
}

void vdMDIChildFrame::MergeText(bool bLeftToRight, int nPosition)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        View<vdTableView>().MergeTable(bLeftToRight, nPosition);
        return;
    }
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || !IsPlainText(GetCompareMode()))
        return;
    if (m_pSessionDetails->m_bMergeLineMode) {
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

bool vdMDIChildFrame::IsMergeEnabled(bool bLeftToRight, int nPosition)
{
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || m_bSessionClosed || !IsPlainText(GetCompareMode()))
        return false;
    switch (nPosition) {
    case 1: return bLeftToRight ? tm->UpdateMergeLeftToRightBefore() : tm->UpdateMergeRightToLeftBefore();
    case 2: return bLeftToRight ? tm->UpdateMergeLeftToRightAfter() : tm->UpdateMergeRightToLeftAfter();
    default: return bLeftToRight ? tm->UpdateMergeLeftToRight() : tm->UpdateMergeRightToLeft();
    }
}

void vdMDIChildFrame::EditMergeUndo()
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        View<vdTableView>().UndoTableChange(false);
        return;
    }
    if (CTextModes* tm = GetTextModes(); tm && m_pSessionDetails && IsPlainText(GetCompareMode())) {
        // A merge taken back takes its merged block with it; an edit taken back leaves the blocks alone.
        if (IsEditUndoEnabled() && !tm->NextUndoIsEdit())
            TextView().m_MergedList.SetUndoOperation(true);
        tm->EditMergeUndoRedo(0, true, false);
    }
}

void vdMDIChildFrame::UndoAllMerges()
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        View<vdTableView>().UndoTableChange(true);
        return;
    }
    if (CTextModes* tm = GetTextModes(); tm && m_pSessionDetails && IsPlainText(GetCompareMode()))
        tm->ToOriginal();
}

bool vdMDIChildFrame::IsEditUndoEnabled()
{
    // A table session's merges and edits are all steps of its merge undo.
    if (korta_util::IsTableMode(GetCompareMode())) {
        const CTableMode* table = View<vdTableView>().GetTableGridMode();
        return table && m_pSessionDetails && !m_bSessionClosed && !IsInProgress() && table->TestUndoEnable() &&
               (m_pSessionDetails->IsFileNameSet(1) || m_pSessionDetails->IsFileNameSet(2));
    }
    CTextModes* tm = GetTextModes();
    if (!tm || !m_pSessionDetails || m_bSessionClosed || !korta_util::IsTSModes(GetCompareMode(), 0))
        return false;
    const vdSessionDetails& d = *m_pSessionDetails;
    return (tm->TestUndoEnable() || tm->NextUndoIsEdit()) && (d.IsFileNameSet(1) || d.IsFileNameSet(2)) &&
           TextState().m_bEnToolbarOnComp && GetShowMode() == 0;
}
