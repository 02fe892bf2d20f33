// vdFolderView: the selected rows of a folder session, kept the same in every pane, the rows the user marks,
// hides and shows again, and what of them and of the panes' columns a stored session keeps.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <utility>

#include <wx/filename.h>

#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"

namespace {

CDirModes* ShownFolderModes(vdSessionDetails* d, int mode, bool closed)
{
    return d && !closed && korta_util::IsDSModes(mode) ? d->GetDirModes() : nullptr;
}

} // namespace

std::vector<std::wstring> vdFolderView::OpenSelectedFileInHV() const
{
    std::vector<std::wstring> paths;
    // While a compare rewrites the rows, or once the session is closing, the selection may name rows gone.
    const CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    if (!dm || dm->IsInProgress())
        return paths;
    const int sides = m_frame.GetCompareMode() == VD_MODE_FOLDER_3WAY ? 3 : 2;
    for (const stTreeSelectedItems& node : m_folderSelection.Items()) {
        const directory_result_file_data* row = node.pItem;
        if (!row || vd::folderrow::IsFolderRow(row))
            continue;
        for (int side = 1; side <= sides; ++side) {
            // A member of an archive side, or a file gone since the compare, has no file the editor could open.
            std::wstring path = vd::folderrow::FilePath(row, side);
            if (!path.empty() && wxFileName::FileExists(path))
                paths.push_back(std::move(path));
        }
    }
    return paths;
}

void vdFolderView::SelectItemDirCtrl(int treeIndex, const wxTreeItemId& item)
{
    m_folderSelection.DeleteSelectedList();
    CVDTreeCtrlEx* source = FolderTree(treeIndex);
    if (!source)
        return;
    const bool mirroring = m_bMirroringFolderPanes;
    m_bMirroringFolderPanes = true;
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = pane == treeIndex ? nullptr : FolderTree(pane)) {
            tree->UnselectAll();
            tree->Refresh();
        }
    // A row the result does not know (the tree's own root) leaves nothing selected anywhere.
    if (item.IsOk() && !FolderIndexEntry(treeIndex, item)) {
        source->UnselectAll();
        source->Refresh();
        m_bMirroringFolderPanes = mirroring;
        return;
    }
    wxArrayTreeItemIds selected;
    source->GetSelections(selected);
    for (const wxTreeItemId id : selected) {
        if (!id.IsOk())
            continue;
        const stDirTreeListIndex* entry = FolderIndexEntry(treeIndex, id);
        if (!entry || !entry->Row())
            break;
        for (int pane = 1; pane <= 3; ++pane) {
            CVDTreeCtrlEx* tree = pane == treeIndex ? nullptr : FolderTree(pane);
            const wxTreeItemId& mirror = FolderEntryItem(*entry, pane);
            if (tree && mirror.IsOk() && !tree->IsSelected(mirror))
                tree->SelectItem(mirror, wxTreeItemId(), false);
        }
        m_folderSelection.AddItemToSelectedList(entry->Row(), true);
        m_folderSelection.SetLast(entry->Row());
    }
    m_bMirroringFolderPanes = mirroring;
}

void vdFolderView::MarkFolderRows(bool bAdd)
{
    CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    if (!dm || dm->IsInProgress())
        return;
    dm->AddPathsToHideListStep1(7, bAdd ? 1 : 0, m_folderSelection);
    FillTree(nullptr);
}

void vdFolderView::ResetMarkedFolderRows()
{
    CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    if (!dm || dm->IsInProgress())
        return;
    dm->RemoveMarkedPaths();
    m_folderSelection.DeleteSelectedList();
    FillTree(nullptr);
}

void vdFolderView::HideMarkedFolderRows()
{
    CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    if (!dm || dm->IsInProgress())
        return;
    dm->HideFiles();
    // The selection may name rows that are gone from view.
    m_folderSelection.DeleteSelectedList();
    ReNumber(0);
    FillTree(nullptr);
}

void vdFolderView::RemoveHiddenFiles()
{
    CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    if (!dm || dm->IsInProgress())
        return;
    for (unsigned char pane = 1; pane <= 3; ++pane)
        dm->RemoveHiddenFilesFromList(pane);
    if (dm->GetDirResult()->GetRootItem())
        dm->GetDirResult()->ResetVisible();
    // Nothing is hidden any more, so no folder holds hidden rows.
    ReNumber(2);
    FillTree(nullptr);
    dm->m_nHasHiddenFilesOnCompare = 0;
}

bool vdFolderView::IsMarkFilesEnabled(int pane) const
{
    const CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    const CVDTreeCtrlEx* tree = FolderTree(pane);
    return dm && !dm->IsInProgress() && GetLastSelectedItem() && tree && tree->GetCount() > 0;
}

bool vdFolderView::IsHideMarkedEnabled() const
{
    const CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    return dm && !dm->IsInProgress() && dm->AreMarkedHiddenFiles(1);
}

bool vdFolderView::IsShowHiddenEnabled() const
{
    const CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    return dm && !dm->IsInProgress() && dm->AreMarkedHiddenFiles(0);
}

bool vdFolderView::FolderComparing() const
{
    const CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    return dm && dm->IsInProgress();
}

void vdFolderView::UpdateTreeItems()
{
    CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), m_frame.m_bSessionClosed);
    if (!dm || dm->IsInProgress())
        return;
    dm->Session().Settings().m_nFilterDirHide = Record()->GetFilterDirHide(-1);
    m_folderSelection.DeleteSelectedList();
    // Rows the old filter left out are judged again by the new one.
    if (dm->GetDirResult()->GetRootItem())
        dm->GetDirResult()->ResetVisible();
    ReNumber(0);
    FillTree(nullptr);
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane))
            tree->SetVerticalScrollPosition(0);
}

bool vdFolderView::GetFolderHidePaths(std::array<std::wstring, 3>& paths) const
{
    const CDirModes* dm = ShownFolderModes(Record(), m_frame.GetCompareMode(), false);
    if (!dm)
        return false;
    for (unsigned char pane = 1; pane <= 3; ++pane) {
        wxString held;
        dm->GetHidePaths(pane, held);
        const std::wstring& stored = Record()->m_sHide[vd::ZeroBasedOf(pane)];
        paths[vd::ZeroBasedOf(pane)] = held.empty() ? stored : held.ToStdWstring();
    }
    return true;
}

void vdFolderView::TakeStoredHidePaths(CDirModes& dm)
{
    // From here on the controller is the home of the hidden paths: the user may show them again.
    for (unsigned char pane = 1; pane <= 3; ++pane) {
        std::wstring& stored = Record()->m_sHide[vd::ZeroBasedOf(pane)];
        if (!stored.empty())
            dm.LoadHidePaths(pane, stored);
        stored.clear();
    }
}

bool vdFolderView::GetFolderColumnLayouts(std::array<std::wstring, 3>& layouts) const
{
    if (!ShownFolderModes(Record(), m_frame.GetCompareMode(), false))
        return false;
    const std::wstring* stored[3] = {&m_frame.m_sColumnsData1, &m_frame.m_sColumnsData2, &m_frame.m_sColumnsData3};
    for (int pane = 1; pane <= 3; ++pane) {
        const CVDTreeCtrlEx* tree = FolderTree(pane);
        const wxString layout = tree ? tree->Columns().SaveColumnsData() : wxString();
        const int at = vd::ZeroBasedOf(pane);
        layouts[at] = layout.empty() ? *stored[at] : ("|" + layout).ToStdWstring();
    }
    return true;
}

void vdFolderView::TakeStoredColumnLayouts()
{
    std::wstring* stored[3] = {&m_frame.m_sColumnsData1, &m_frame.m_sColumnsData2, &m_frame.m_sColumnsData3};
    for (int pane = 1; pane <= 3; ++pane)
        if (CVDTreeCtrlEx* tree = FolderTree(pane); tree && !stored[vd::ZeroBasedOf(pane)]->empty()) {
            tree->RestoreColumns(*stored[vd::ZeroBasedOf(pane)]);
            stored[vd::ZeroBasedOf(pane)]->clear();
        }
}
