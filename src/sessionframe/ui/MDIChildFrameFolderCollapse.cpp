// vdMDIChildFrame: every folder row of the result trees opened or closed at once.
#include "sessionframe/ui/MDIChildFrame.h"

#include "folders/FolderRecords.h"
#include "folders/ui/VDTreeCtrlEx.h"

namespace {

bool HasContents(const directory_result_file_data& row) { return row.pFirstFile || row.pFirstFolder; }

} // namespace

void vdMDIChildFrame::SetRecursiveCollapse(bool bExpand)
{
    // The panes mirror each other row by row: each is changed here, so nothing mirrors while it happens.
    m_bMirroringFolderPanes = true;
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane))
            tree->Freeze();
    const auto change = [this, bExpand](stDirTreeListIndex& entry) {
        if (bExpand && !(entry.pItem->btAutodetect == 4 && HasContents(*entry.pItem)))
            return;
        if (bExpand)
            entry.pItem->btItemState |= 0x02;
        else
            entry.pItem->btItemState &= static_cast<unsigned char>(~0x02);
        for (int pane = 1; pane <= 3; ++pane) {
            CVDTreeCtrlEx* tree = FolderTree(pane);
            const wxTreeItemId& item = entry.lTreeListIndex[pane - 1];
            if (!tree || !item.IsOk() || tree->IsExpanded(item) == bExpand)
                continue;
            if (bExpand)
                tree->Expand(item);
            else
                tree->Collapse(item);
        }
    };
    // Parents open before their rows; closing goes deepest first, so a row closed under a closed parent stays
    // closed when the parent opens again.
    if (bExpand)
        for (stDirTreeListIndex& entry : m_lTreeListIndex)
            change(entry);
    else
        for (auto entry = m_lTreeListIndex.rbegin(); entry != m_lTreeListIndex.rend(); ++entry)
            change(*entry);
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane))
            tree->Thaw();
    m_bMirroringFolderPanes = false;
}

bool vdMDIChildFrame::AnyFolderRowNotCompared() const
{
    for (const stDirTreeListIndex& entry : m_lTreeListIndex) {
        const directory_result_file_data& row = *entry.pItem;
        if (row.btAutodetect == 4 && !(row.btAuxFlags & 0x14) && !HasContents(row))
            return true;
    }
    return false;
}
