// MainFrameFolderCommands: the right-click menus of a folder session's result trees. A right click on a row (or on empty
// space) opens the session menu with the row's sides; a right click on a column header opens the column
// chooser. Both come up from the trees as their notifications, so the trees need not know the frame.
#include <memory>

#include <wx/menu.h>
#include <wx/listbase.h>
#include <wx/treebase.h>

#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/SessionContextMenu.h"
#include "commands/ui/ContextMenuBuilder.h"
#include "folders/FolderColumns.h"
#include "folders/FolderRecords.h"
#include "folders/ui/FolderTreeIndex.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The active folder session that owns the tree, and the tree's pane; null when it is none of its trees, or
// while a pane waits for a file to load.
vdMDIChildFrame* FolderSessionOf(vdMDIChildFrame* f, const wxObject* tree, int& pane)
{
    if (!f || !f->GetSessionDetails() || !korta_util::IsDSModes(f->GetCompareMode()) ||
        !f->GetSessionDetails()->GetDirModes() || f->FrameToLoad() != -1)
        return nullptr;
    for (pane = 1; pane <= 3; ++pane)
        if (tree && f->View<vdFolderView>().FolderTree(pane) == tree)
            return f;
    return nullptr;
}

bool SideNameSet(const vdSessionDetails& d, int side) { return d.IsFileNameSet(side) && !d.GetFileName(side).empty(); }

// The header column of the last column menu: the lock item acts on it.
struct HeaderColumn {
    int pane = 0;
    int position = -1;
};
HeaderColumn g_headerColumn;

} // namespace

std::unique_ptr<wxMenu> MainFrameFolderCommands::MakeFolderRowMenu(const wxTreeEvent& event, bool& handled)
{
    int pane = 0;
    vdMDIChildFrame* f = FolderSessionOf(m_frame.GetActiveSessionFrame(), event.GetEventObject(), pane);
    handled = f != nullptr;
    if (!f)
        return nullptr;
    f->View<vdFolderView>().m_nCurrentFrame = pane;
    f->SetInProgress(false, false, false);
    directory_result_file_data* row = nullptr;
    if (event.GetItem().IsOk())
        if (const stDirTreeListIndex* entry = f->View<vdFolderView>().FolderIndexEntry(pane, event.GetItem())) {
            row = entry->Row();
            // The menu acts on the selection: a row outside it becomes the selection, as a click would make it.
            CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
            if (!tree->IsSelected(event.GetItem()))
                tree->SelectItem(event.GetItem(), wxTreeItemId(), true);
        }
    unsigned char fromTo = vd::kLeftToRightWanted | vd::kRightToLeftWanted;
    if (row) {
        if (row->dwStatus & 0x1)
            fromTo |= vd::kFromFirstToSecond | vd::kFromFirstToThird;
        if (row->dwStatus & 0x2)
            fromTo |= vd::kFromSecondToFirst | vd::kFromSecondToThird;
        if (row->dwStatus & 0x4)
            fromTo |= vd::kFromThirdToFirst | vd::kFromThirdToSecond;
    }
    // A pane without a folder has nothing to offer.
    if (!SideNameSet(*f->GetSessionDetails(), pane))
        return nullptr;
    return m_frame.Menus().MakeContextMenu(1, fromTo, row, false);
}

void MainFrameFolderCommands::OnFolderTreeItemMenu(wxTreeEvent& event)
{
    bool handled = false;
    std::unique_ptr<wxMenu> menu = MakeFolderRowMenu(event, handled);
    if (!handled)
        event.Skip();
    if (menu)
        m_frame.PopupMenu(menu.get(), m_frame.ScreenToClient(wxGetMousePosition()));
}

std::unique_ptr<wxMenu> MainFrameFolderCommands::MakeTreeColumnMenu(int nFrameId, unsigned int btLocked)
{
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    if (!f || !f->GetSessionDetails())
        return nullptr;
    vd::stColumnChooserState s;
    s.mode = f->GetCompareMode();
    s.crcConfirmed = f->GetSessionDetails()->GetCRCConfirmed(s.mode) != 0;
    s.locked = btLocked == 1;
    for (int pane = 1; pane <= 3; ++pane)
        if (const CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane))
            for (std::uint32_t id = kColName; id <= kColStatus; ++id)
                s.shown[vd::ZeroBasedOf(pane)][id] = tree->IsColOn(id);
    return vd::MakeContextMenu(vd::ColumnChooserEntries(s, nFrameId));
}

void MainFrameFolderCommands::ShowTreeColumnShowHideContextMenu(int nFrameId, unsigned int btLocked)
{
    std::unique_ptr<wxMenu> menu = MakeTreeColumnMenu(nFrameId, btLocked);
    if (menu)
        m_frame.PopupMenu(menu.get());
}

void MainFrameFolderCommands::OnFolderColumnRightClick(wxListEvent& event)
{
    int pane = 0;
    vdMDIChildFrame* f = FolderSessionOf(m_frame.GetActiveSessionFrame(), event.GetEventObject(), pane);
    if (!f) {
        event.Skip();
        return;
    }
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
    g_headerColumn = {pane, event.GetColumn()};
    const stDirTreeColumnData* c = tree->Columns().AtPosition(event.GetColumn());
    const bool locked = c && (c->uiState & kColShown) && !(c->uiState & kColExcluded) && (c->uiState & kColLocked);
    ShowTreeColumnShowHideContextMenu(pane, locked ? 1 : 0);
    // Whatever was chosen, the panes show the result again.
    if (vdMDIChildFrame* still = m_frame.GetActiveSessionFrame(); still == f)
        f->View<vdFolderView>().FillTree(nullptr);
}

void MainFrameFolderCommands::LockFolderColumn(int pane)
{
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    if (!f || !f->GetSessionDetails() || !korta_util::IsDSModes(f->GetCompareMode()))
        return;
    // The lock acts on the column whose header menu was opened last, in that pane only.
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
    if (!tree || g_headerColumn.pane != pane || g_headerColumn.position < 0)
        return;
    tree->Columns().ToggleLocked(g_headerColumn.position);
}

void MainFrameFolderCommands::OnLockWidthFirst(wxCommandEvent&) { LockFolderColumn(1); }
void MainFrameFolderCommands::OnLockWidthSecond(wxCommandEvent&) { LockFolderColumn(2); }
void MainFrameFolderCommands::OnLockWidthThird(wxCommandEvent&) { LockFolderColumn(3); }
