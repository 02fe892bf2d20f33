// MainFrameMenus: the right-click menu of the compare views, built from the session on top each time it is
// asked for, and the new-session menu of the empty client area and of the empty part of the tab strip. Items
// reach the frame as ordinary menu commands.
#include <memory>

#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "commands/SessionContextMenu.h"
#include "commands/ui/ContextMenuBuilder.h"
#include "folders/DirModes.h"
#include "folders/FolderRecords.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/system/ProcessLaunch.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "text/TextModes.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// What the frame's update handlers answer for the command now, as the menu bar shows it.
bool EnabledNow(wxWindow& frame, int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(&frame);
    frame.GetEventHandler()->ProcessEvent(update);
    return !update.GetSetEnabled() || update.GetEnabled();
}

bool NameSet(const vdSessionDetails& d, int side) { return d.IsFileNameSet(side) && !d.GetFileName(side).empty(); }

// The row bits of a folder result row: the sides it lives on and whether it is a folder.
constexpr std::uint64_t kRowSides = 0x7;
constexpr std::uint64_t kRowIsFolder = 0x1000000;
constexpr unsigned char kDetectedFolder = 4;

} // namespace

std::unique_ptr<wxMenu> MainFrameMenus::MakeContextMenu(int bExtended, unsigned char btFromTo,
                                                       const directory_result_file_data* pItem,
                                                       bool bShowNewSessionsMenuOnly)
{
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    if (!f || bShowNewSessionsMenuOnly)
        return vd::MakeContextMenu(vd::NewSessionMenuEntries(bShowNewSessionsMenuOnly));
    const vdSessionDetails* d = f->GetSessionDetails();
    // A session busy with a compare takes no commands: no menu.
    if (!d || !f->IsToolbarEnabledOnCompare())
        return nullptr;
    const int mode = f->GetCompareMode();
    vd::stSessionMenuState s;
    if (korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode)) {
        if (!f->GetTextModes())
            return nullptr;
        s = f->TextView().ContextMenuState(f->TextView().GetActiveView());
    } else {
        s.mode = mode;
        s.name1 = NameSet(*d, 1);
        s.name2 = NameSet(*d, 2);
        s.name3 = korta_util::Is3WayMode(mode) && NameSet(*d, 3);
        s.readOnlySide = d->m_btReadOnlyMerge;
        s.showFilter = f->GetShowMode();
        s.inProgress = f->IsInProgress();
        s.activeView = f->View<vdFolderView>().m_nCurrentFrame;
    }
    s.extended = bExtended != 0;
    s.btFromTo = btFromTo;
    if (korta_util::IsTableMode(mode)) {
        const CTableMode* tm = f->View<vdTableView>().GetTableGridMode();
        if (!tm)
            return nullptr;
        s.activeView = tm->m_nActiveView;
        f->View<vdTableView>().TableAlignmentMenuState(s);
        // The row merges answer through the same handlers as the menu bar.
        s.pair12 = {EnabledNow(m_frame, ID_MERGE_FIRST_TO_SECOND),        EnabledNow(m_frame, ID_MERGE_SECOND_TO_FIRST),
                    EnabledNow(m_frame, ID_MERGE_FIRST_TO_SECOND_BEFORE), EnabledNow(m_frame, ID_MERGE_FIRST_TO_SECOND_AFTER),
                    EnabledNow(m_frame, ID_MERGE_SECOND_FIRST_TO_BEFORE), EnabledNow(m_frame, ID_MERGE_SECOND_FIRST_TO_AFTER)};
    }
    if (korta_util::IsDSModes(mode)) {
        m_frame.m_folderCommands->UpdateMergeLeftToRight(nullptr);
        m_frame.m_folderCommands->UpdateMergeRightToLeft(nullptr);
        if (const CDirModes* dm = d->GetDirModes()) {
            s.folderLeftToRight = dm->m_bMergeLeftToRightEnabled;
            s.folderRightToLeft = dm->m_bMergeRightToLeftEnabled;
        }
        s.markEnabled = f->View<vdFolderView>().IsMarkFilesEnabled(f->View<vdFolderView>().m_nCurrentFrame);
        s.hideMarkedEnabled = f->View<vdFolderView>().IsHideMarkedEnabled();
        s.showHiddenEnabled = f->View<vdFolderView>().IsShowHiddenEnabled();
        s.deleteEnabled = EnabledNow(m_frame, ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
        if (pItem) {
            s.hasRow = true;
            s.rowSides = static_cast<unsigned>(pItem->dwStatus & kRowSides);
            s.rowIsFolder = pItem->btAutodetect == kDetectedFolder;
            s.rowIsFile = !(pItem->dwStatus & kRowIsFolder);
        }
        const stFileToLoad* chosen[] = {&f->m_stFilesToLoad.aiSelectedFile1, &f->m_stFilesToLoad.aiSelectedFile2,
                                        &f->m_stFilesToLoad.aiSelectedFile3};
        for (int n = 0; n < 3; ++n)
            s.chosen[n] = chosen[n]->FullPath();
    }
    return vd::MakeContextMenu(vd::SessionContextMenuEntries(s));
}

void MainFrameMenus::ShowContextMenu(const wxPoint& point, int bExtended, unsigned char btFromTo,
                                    unsigned char /*btFlags*/, int /*bConverted*/, directory_result_file_data* pItem,
                                    bool bShowNewSessionsMenuOnly)
{
    // Built anew for each click; a pick is handled after the popup closes, as a menu-bar command.
    std::unique_ptr<wxMenu> menu = MakeContextMenu(bExtended, btFromTo, pItem, bShowNewSessionsMenuOnly);
    if (menu)
        m_frame.PopupMenu(menu.get(), m_frame.ScreenToClient(point));
}

void MainFrameMenus::OnRightClick(wxMouseEvent& event)
{
    wxWindow* from = dynamic_cast<wxWindow*>(event.GetEventObject());
    const wxPoint screen = from ? from->ClientToScreen(event.GetPosition()) : wxGetMousePosition();
    ShowContextMenu(screen, 1, 0, 0, 0, nullptr, false);
    event.Skip();
}

std::unique_ptr<wxMenu> MainFrameMenus::MakeTableCellMenu(const wxWindow* window)
{
    const auto* grid = dynamic_cast<const CTableCtrl*>(window);
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    const CTableMode* tm = f ? f->View<vdTableView>().GetTableGridMode() : nullptr;
    if (!grid || !tm || !f->GetSessionDetails())
        return nullptr;
    unsigned char bookmark = 0;
    if (const CTableWrapper* w = grid->Wrapper()) {
        const int side = grid->Side();
        const int aligned = grid->Shown().AlignedRow(grid->GetActiveRow());
        const int real = aligned >= 0 ? w->GetRealRowNum(side, aligned + 1) : 0;
        const int state = aligned >= 0 ? w->GetDiff(side, aligned + 1) : 0;
        if (f->View<vdTableView>().IsTableRowBookmarked(vd::OneBasedOf(side), real))
            bookmark = vd::kRightToLeftWanted;
        else if (real >= 1 && NameSet(*f->GetSessionDetails(), vd::OneBasedOf(side)) && (state < 2 || state > 4))
            bookmark = vd::kLeftToRightWanted;
    }
    return MakeContextMenu(1, bookmark, nullptr, false);
}

void MainFrameMenus::OnTableCellMenu(wxContextMenuEvent& event)
{
    std::unique_ptr<wxMenu> menu = MakeTableCellMenu(dynamic_cast<wxWindow*>(event.GetEventObject()));
    if (!menu) {
        event.Skip();
        return;
    }
    m_frame.PopupMenu(menu.get(), m_frame.ScreenToClient(event.GetPosition()));
}

void MainFrameMenus::OnNBRMouseUp(wxMouseEvent& event)
{
    auto* tabs = dynamic_cast<wxAuiTabCtrl*>(event.GetEventObject());
    wxWindow* hit = nullptr;
    // A click on a tab is the tab menu's.
    if (!tabs || tabs->TabHitTest(event.GetX(), event.GetY(), &hit)) {
        event.Skip();
        return;
    }
    ShowContextMenu(tabs->ClientToScreen(event.GetPosition()), 1, 0, 0, 0, nullptr, true);
}

void MainFrameMenus::BindTabStripRightClick()
{
    wxAuiNotebook* book = m_frame.GetNotebook();
    if (!book)
        return;
    // The notebook makes its tab strips as pages come; each gets the handler once.
    for (wxWindow* child : book->GetChildren())
        if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child)) {
            tabs->Unbind(wxEVT_RIGHT_UP, &MainFrameMenus::OnNBRMouseUp, this);
            tabs->Bind(wxEVT_RIGHT_UP, &MainFrameMenus::OnNBRMouseUp, this);
        }
}

void MainFrameMenus::BindContextMenus()
{
    if (wxWindow* client = m_frame.GetClientWindow())
        client->Bind(wxEVT_RIGHT_DOWN, &MainFrameMenus::OnRightClick, this);
    BindTabStripRightClick();
    if (wxAuiNotebook* book = m_frame.GetNotebook())
        book->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
            BindTabStripRightClick();
            event.Skip();
        });
}
