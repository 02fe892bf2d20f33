// vdMDIChildFrame: every folder row of the result trees closed at once.
#include "sessionframe/ui/MDIChildFrame.h"

#include "folders/FolderRecords.h"
#include "folders/ui/VDTreeCtrlEx.h"

void vdMDIChildFrame::SetRecursiveCollapse(bool bExpand)
{
    if (bExpand)
        return;
    // The panes mirror each other row by row: each is closed here, so nothing mirrors while it happens.
    m_bMirroringFolderPanes = true;
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane))
            tree->Freeze();
    // Deepest rows first: a row closed under a closed parent stays closed when the parent opens again.
    for (auto entry = m_lTreeListIndex.rbegin(); entry != m_lTreeListIndex.rend(); ++entry) {
        entry->pItem->btItemState &= static_cast<unsigned char>(~0x02);
        for (int pane = 1; pane <= 3; ++pane) {
            CVDTreeCtrlEx* tree = FolderTree(pane);
            const wxTreeItemId& item = entry->lTreeListIndex[pane - 1];
            if (tree && item.IsOk() && tree->IsExpanded(item))
                tree->Collapse(item);
        }
    }
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane))
            tree->Thaw();
    m_bMirroringFolderPanes = false;
}
