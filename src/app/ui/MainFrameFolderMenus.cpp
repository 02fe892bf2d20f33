// VeldaneXFrame: the right-click menus of a folder session's result trees. A right click on a row (or on empty
// space) opens the session menu with the row's sides; a right click on a column header opens the column
// chooser. Both come up from the trees as their notifications, so the trees need not know the frame.
#include <memory>

#include <wx/menu.h>
#include <wx/listbase.h>
#include <wx/treebase.h>

#include "app/ui/VeldaneXFrame.h"
#include "commands/SessionContextMenu.h"
#include "commands/ui/ContextMenuBuilder.h"
#include "folders/FolderColumns.h"
#include "folders/FolderRecords.h"
#include "folders/ui/FolderTreeIndex.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

// The active folder session that owns the tree, and the tree's pane; null when it is none of its trees, or
// while a pane waits for a file to load.
vdMDIChildFrame* FolderSessionOf(vdMDIChildFrame* f, const wxObject* tree, int& pane)
{
    if (!f || !f->GetSessionDetails() || !korta_util::IsDSModes(f->GetCompareMode()) ||
        !f->GetSessionDetails()->GetDirModes() || f->FrameToLoad() != -1)
        return nullptr;
    for (pane = 1; pane <= 3; ++pane)
        if (tree && f->FolderTree(pane) == tree)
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

std::unique_ptr<wxMenu> VeldaneXFrame::MakeFolderRowMenu(const wxTreeEvent& event, bool& handled)
{
    int pane = 0;
    vdMDIChildFrame* f = FolderSessionOf(GetActiveSessionFrame(), event.GetEventObject(), pane);
    handled = f != nullptr;
    if (!f)
        return nullptr;
    f->m_nCurrentFrame = pane;
    f->SetInProgress(false, false, false);
    directory_result_file_data* row = nullptr;
    if (event.GetItem().IsOk())
        if (const stDirTreeListIndex* entry = f->FolderIndexEntry(pane, event.GetItem())) {
            row = entry->pItem;
            // The menu acts on the selection: a row outside it becomes the selection, as a click would make it.
            CVDTreeCtrlEx* tree = f->FolderTree(pane);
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
    return MakeContextMenu(1, fromTo, row, false);
}

void VeldaneXFrame::OnFolderTreeItemMenu(wxTreeEvent& event)
{
    bool handled = false;
    std::unique_ptr<wxMenu> menu = MakeFolderRowMenu(event, handled);
    if (!handled)
        event.Skip();
    if (menu)
        PopupMenu(menu.get(), ScreenToClient(wxGetMousePosition()));
}

std::unique_ptr<wxMenu> VeldaneXFrame::MakeTreeColumnMenu(int nFrameId, unsigned int btLocked)
{
    vdMDIChildFrame* f = GetActiveSessionFrame();
    if (!f || !f->GetSessionDetails())
        return nullptr;
    vd::stColumnChooserState s;
    s.mode = f->GetCompareMode();
    s.crcConfirmed = f->GetSessionDetails()->GetCRCConfirmed(s.mode) != 0;
    s.locked = btLocked == 1;
    for (int pane = 1; pane <= 3; ++pane)
        if (const CVDTreeCtrlEx* tree = f->FolderTree(pane))
            for (std::uint32_t id = kColName; id <= kColStatus; ++id)
                s.shown[pane - 1][id] = tree->IsColOn(id);
    return vd::MakeContextMenu(vd::ColumnChooserEntries(s, nFrameId));
}

void VeldaneXFrame::ShowTreeColumnShowHideContextMenu(int nFrameId, unsigned int btLocked)
{
    std::unique_ptr<wxMenu> menu = MakeTreeColumnMenu(nFrameId, btLocked);
    if (menu)
        PopupMenu(menu.get());
}

void VeldaneXFrame::OnFolderColumnRightClick(wxListEvent& event)
{
    int pane = 0;
    vdMDIChildFrame* f = FolderSessionOf(GetActiveSessionFrame(), event.GetEventObject(), pane);
    if (!f) {
        event.Skip();
        return;
    }
    CVDTreeCtrlEx* tree = f->FolderTree(pane);
    g_headerColumn = {pane, event.GetColumn()};
    const stDirTreeColumnData* c = tree->Columns().AtPosition(event.GetColumn());
    const bool locked = c && (c->uiState & kColShown) && !(c->uiState & kColExcluded) && (c->uiState & kColLocked);
    ShowTreeColumnShowHideContextMenu(pane, locked ? 1 : 0);
    // Whatever was chosen, the panes show the result again.
    if (vdMDIChildFrame* still = GetActiveSessionFrame(); still == f)
        f->FillTree(nullptr);
}

bool VeldaneXFrame::RunTreeColumnCommand(int id)
{
    vdMDIChildFrame* f = GetActiveSessionFrame();
    if (!f || !f->GetSessionDetails() || !korta_util::IsDSModes(f->GetCompareMode()))
        return false;
    // The column items of panes 1, 2, 3 by column id.
    struct Item {
        int id, pane;
        std::uint32_t column;
    };
    static const Item kItems[] = {
        {803, 1, kColName}, {804, 1, kColSize}, {805, 1, kColDate}, {815, 1, kColAction}, {817, 1, kColCRC},
        {812, 1, kColType}, {909, 1, kColStatus}, {806, 2, kColName}, {807, 2, kColSize}, {808, 2, kColDate},
        {816, 2, kColAction}, {818, 2, kColCRC}, {813, 2, kColType}, {910, 2, kColStatus}, {809, 3, kColName},
        {810, 3, kColSize}, {811, 3, kColDate}, {819, 3, kColCRC}, {814, 3, kColType},
    };
    for (const Item& item : kItems)
        if (item.id == id) {
            CVDTreeCtrlEx* tree = f->FolderTree(item.pane);
            if (!tree)
                return false;
            const bool show = !tree->IsColOn(item.column);
            // Checksums are shown only once the compare confirmed them; hiding them always works.
            if (show && item.column == kColCRC && !f->GetSessionDetails()->GetCRCConfirmed(-1))
                return true;
            tree->ShowHideColumn(item.column, show);
            return true;
        }
    const int lockIds[] = {911, 912, 913};
    for (int pane = 1; pane <= 3; ++pane)
        if (id == lockIds[pane - 1]) {
            CVDTreeCtrlEx* tree = f->FolderTree(pane);
            if (!tree || g_headerColumn.pane != pane || g_headerColumn.position < 0)
                return false;
            tree->Columns().ToggleLocked(g_headerColumn.position);
            return true;
        }
    if (id == 1105 || id == 1106) {
        f->SortFolderRows(id == 1105 ? 1 : 2, kColStatus);
        return true;
    }
    return false;
}

void VeldaneXFrame::BindFolderMenus()
{
    Bind(wxEVT_TREE_ITEM_MENU, &VeldaneXFrame::OnFolderTreeItemMenu, this);
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, &VeldaneXFrame::OnFolderColumnRightClick, this);
    const auto run = [this](wxCommandEvent& event) {
        if (!RunTreeColumnCommand(event.GetId()))
            event.Skip();
    };
    Bind(wxEVT_MENU, run, 803, 819);
    Bind(wxEVT_MENU, run, 909, 913);
    Bind(wxEVT_MENU, run, 1105, 1106);
}
