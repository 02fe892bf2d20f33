// vdFolderView: every folder row of the result trees closed or opened at once, and the expand-all command
// that compares the whole tree first.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include "folders/DirModes.h"
#include "folders/FolderRecords.h"
#include "folders/FolderResult.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"

void vdFolderView::SetRecursiveCollapse(bool bExpand)
{
    CompleteFolderFill();
    // While a compare runs its worker builds rows into the result and links them to the rows above: the rows'
    // records are left alone until it has ended, the panes' rows close now.
    const CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    const bool records = !(dm && dm->IsInProgress());
    if (!bExpand && !records)
        m_bCollapseAllDue = true;
    // The panes mirror each other row by row: each is changed here, so nothing mirrors while it happens.
    const bool mirroring = m_bMirroringFolderPanes;
    m_bMirroringFolderPanes = true;
    CVDTreeCtrlEx* const trees[3] = {FolderTree(1), FolderTree(2), FolderTree(3)};
    for (CVDTreeCtrlEx* tree : trees)
        if (tree)
            tree->Freeze();
    // Only the rows of folders and of rows holding rows open or close: a large result is mostly files, whose
    // records and pane rows the walk leaves unread.
    if (bExpand) {
        // The compared folders' own row heads the tree and is open already; every folder below opens, in order
        // from the top so that a row opens under an open parent.
        for (stDirTreeListIndex& entry : m_lTreeListIndex) {
            if (!entry.CanOpen())
                continue;
            directory_result_file_data* row = entry.Row();
            if (!row || !entry.Item(0).IsOk() || (row->btAuxFlags & vd::folderstatus::kRootRow))
                continue;
            if (!row->pParent)
                continue;
            if (row->pFirstFile || row->pFirstFolder)
                row->btItemState |= vd::folderstatus::kRowExpanded;
            for (int pane = 1; pane <= 3; ++pane) {
                CVDTreeCtrlEx* tree = trees[vd::ZeroBasedOf(pane)];
                const wxTreeItemId& item = FolderEntryItem(entry, pane);
                if (tree && item.IsOk() && tree->HasChildren(item) && !tree->IsExpanded(item))
                    tree->Expand(item);
            }
        }
    } else {
        // Deepest rows first: a row closed under a closed parent stays closed when the parent opens again.
        for (auto entry = m_lTreeListIndex.rbegin(); entry != m_lTreeListIndex.rend(); ++entry) {
            if (records)
                entry->Row()->btItemState &= static_cast<unsigned char>(~vd::folderstatus::kRowExpanded);
            if (!entry->CanOpen())
                continue;
            for (int pane = 1; pane <= 3; ++pane) {
                CVDTreeCtrlEx* tree = trees[vd::ZeroBasedOf(pane)];
                const wxTreeItemId& item = FolderEntryItem(*entry, pane);
                if (tree && item.IsOk() && tree->IsExpanded(item))
                    tree->Collapse(item);
            }
        }
    }
    for (CVDTreeCtrlEx* tree : trees)
        if (tree)
            tree->Thaw();
    m_bMirroringFolderPanes = mirroring;
}

void vdFolderView::CloseRowsClosedDuringCompare()
{
    if (!m_bCollapseAllDue)
        return;
    // The rows the compare built, and those an expand-all compare would open, close as the user asked.
    m_bCollapseAllDue = false;
    SetRecursiveCollapse(false);
}

void vdFolderView::ExpandAllItems()
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!dm || dm->IsInProgress() || m_frame.m_bSessionClosed)
        return;
    // Rows of folders not compared yet exist only once the tree is compared with its sub-folders; the command
    // asks for that compare alone and leaves a non-recursive session as it found it.
    const bool wasRecursive = Record()->GetRecursy(-1) != 0;
    m_frame.SetRecursy(true);
    m_bExpandAll = true;
    m_bExpandAllItemsSelected = !wasRecursive;
    directory_result_file_data* root = dm->GetDirResult() ? dm->GetDirResult()->GetRootItem() : nullptr;
    if (root && CompareUnderRow(*dm, root))
        return;
    // Nothing to compare: the rows there are open at once.
    SetRecursiveCollapse(true);
    EndExpandAll();
}

void vdFolderView::EndExpandAll()
{
    if (m_bExpandAllItemsSelected && m_bExpandAll && Record() && Record()->GetRecursy(-1)) {
        m_frame.SetRecursy(false);
        m_bExpandAllItemsSelected = false;
    }
    m_bExpandAll = false;
}
