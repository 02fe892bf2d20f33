// vdFolderView: a folder build's result made ready to show once its workers have ended: which rows open,
// the order the user chose and the checksum columns.
#include "sessionframe/ui/folder/FolderView.h"

#include <algorithm>
#include <cstdint>

#include "sessionframe/ui/MDIChildFrame.h"

#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderExpansion.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowSort.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"

int vdFolderView::ValidateResult(int /*bFTP1*/, int /*bFTP2*/, int /*bFTP3*/)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!dm) {
        m_frame.SetGoBtnState(VD_GO_READY, false);
        return 0;
    }
    CDirResultNew* builder = dm->GetDirResult();
    // A stopped build left rows half compared: the next one starts afresh, and nothing here builds on them.
    if (dm->Session().IsStopped()) {
        builder->SetReCompare(1);
        m_frame.SetGoBtnState(VD_GO_READY, false);
        return 0;
    }
    vdSessionDetails& d = *Record();
    // Sums of unconfirmed checksums are not shown.
    const bool checksums = d.GetCRCConfirmed(-1) != 0;
    for (int pane = 1; pane <= 3; ++pane) {
        CVDTreeCtrlEx* tree = FolderTree(pane);
        const bool show = checksums && (pane < 3 || m_frame.GetCompareMode() == VD_MODE_FOLDER_3WAY);
        if (tree && tree->Columns().IsColOn(kColCRC) != show)
            tree->ShowHideColumn(kColCRC, show);
    }
    if (!FolderTree(1))
        return -1;
    const int count = static_cast<int>(builder->m_nResultItemsCount & 0xFFFFFFFFu);
    directory_result_file_data* row = builder->GetBuildParentItem();
    const bool nested = builder->IsNestedBuild();
    // The rows the build compared open: a folder compared on demand opens itself; a whole build opens the
    // first level, or every level when it was recursive.
    bool expanded = false;
    // The expand-all pass renumbers the rows it opened; nothing after it but a reset of what it did not open
    // changes them, and a renumbering of rows it settled leaves them as they are.
    bool numbered = false;
    if (nested && row) {
        // Closed while its compare ran (by hand or by collapse-all), the folder stays closed: its new rows, shown
        // by the build, wait under it. The expand-all command's compare opens it whatever it was.
        if (m_bExpandAll || (row->btItemState & vd::folderstatus::kRowExpanded))
            ExpandItem(row, true);
        expanded = true;
    } else if (!nested) {
        const int recursive = d.GetRecursy(-1);
        expanded = ExpandAll(1, nullptr, row ? row : builder->GetRootItem(), 1, recursive, 1, 0, recursive, 0) != 0;
        numbered = expanded;
    }
    if (!nested)
        dm->InitAll();
    if (!expanded)
        builder->ResetExpanded(row, true);
    if (!numbered)
        ReNumber(0);
    // The rows come in name order; the column the user sorted by last orders them again.
    if (dm->m_uiSortColumn != 0) {
        const int pane = m_nCurrentFrame >= 1 && m_nCurrentFrame <= 3 ? m_nCurrentFrame : 1;
        if (vd::SortFolderRows(nested && row ? row : builder->GetRootItem(), pane, dm->m_uiSortColumn,
                               d.m_iSortDirection != 0 ? d.m_iSortDirection : 1))
            ReNumber(0);
    }
    return count;
}

bool vdFolderView::FolderRowsSettled() const
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    return dm && !m_frame.IsInProgress() && !dm->IsInProgress() && m_frame.m_nFMSThreadsCounter <= 0 &&
           dm->Session().m_nFMSThreadsCounter.load() <= 0;
}

unsigned vdFolderView::ExpandAll(int bFirstCall, directory_result_file_data* pParent,
                                 directory_result_file_data* pItem, int bExpand, int /*bJustDifferent*/,
                                 int /*bChangeVScroll*/, int bApplyToAllItems, int bRecursive,
                                 int bKeepPreviousExpandState)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!pItem || !dm)
        return 0;
    // The compare links rows into the same lists while it runs.
    if (bFirstCall && (!FolderRowsSettled() || (pItem->btInsertUpdated & vd::folderstatus::kBeingCompared)))
        return 0;
    vd::stExpandAllFlags flags;
    flags.bExpand = bExpand != 0;
    flags.bApplyToAllItems = bApplyToAllItems != 0;
    flags.bRecursive = bRecursive != 0;
    flags.bKeepPreviousExpandState = bKeepPreviousExpandState != 0;
    flags.bShortRoot = Record()->GetUseShortRoot(-1) != 0;
    if (const CDirResultNew* builder = dm->GetDirResult())
        flags.workers = vd::RowWalkWorkers(builder->m_nResultItemsCount);
    const unsigned bits = vd::ExpandAllRows(pParent, pItem, flags);
    if (CDirResultNewList* list = dm->GetDirResult() ? dm->GetDirResult()->GetList() : nullptr)
        list->NoteShownChanged();
    if (bFirstCall)
        ReNumber(0);
    return bits;
}

void vdFolderView::ExpandItem(directory_result_file_data* pStart, int bShow)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    CDirResultNewList* list = dm && dm->GetDirResult() ? dm->GetDirResult()->GetList() : nullptr;
    if (!pStart || !list)
        return;
    if (vd::folderrow::IsFolderRow(pStart)) {
        if (bShow)
            pStart->btItemState |= vd::folderstatus::kRowExpanded;
        else
            pStart->btItemState &= static_cast<unsigned char>(~vd::folderstatus::kRowExpanded);
        list->ShowChild(pStart, bShow != 0);
    } else if (!pStart->pParent && pStart->pFirstFolder) {
        list->ShowChild(pStart->pFirstFolder, bShow != 0);
    }
}
