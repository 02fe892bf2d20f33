// MainFrameViewCommands: Session > Sync Folders..., the switch of a folder session to a synchronisation of two of
// its panes' folders.
#include <iterator>
#include <utility>

#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The panes each item synchronises, in the order of their ids (1 to 2 first, 3 to 2 last).
constexpr std::pair<int, int> kSyncPanes[] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
static_assert(std::size(kSyncPanes) == ID_MODE_FOLDER_SYNC_3_2_POP - ID_MODE_FOLDER_SYNC_1_2_POP + 1);

} // namespace

void MainFrameViewCommands::OnFolderSyncCommand(wxCommandEvent& event)
{
    const auto [left, right] = kSyncPanes[event.GetId() - ID_MODE_FOLDER_SYNC_1_2_POP];
    OnFolderSyncNN(left, right);
}

void MainFrameViewCommands::OnFolderSyncNN(int iLeft, int iRight)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails())
        return;
    const int mode = session->GetCompareMode();
    if (mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_3WAY)
        return;
    // The boxes keep the folder under a title the pane may show; a two-way session has no third folder.
    const auto folderOf = [&](int pane) {
        const vdxComboBox* box = pane == 3 && mode != VD_MODE_FOLDER_3WAY ? nullptr
                                                                          : session->View<vdFolderView>().PathBox(pane);
        return box ? box->GetWindowText() : wxString();
    };
    const wxString left = folderOf(iLeft);
    const wxString right = folderOf(iRight);
    if (!session->TryToReOpenSession(VD_MODE_FOLDER_SYNC, mode, 0))
        return;
    vdFolderView& view = session->View<vdFolderView>();
    // A pane that already holds its folder keeps it and its result: 1 to 2 only turns the switch.
    const wxString wanted[] = {left, right};
    bool moved = false;
    for (int pane = 1; pane <= 2; ++pane) {
        const vdxComboBox* box = view.PathBox(pane);
        if (!box || box->GetWindowText() == wanted[pane - 1])
            continue;
        moved = true;
        if (wanted[pane - 1].empty())
            view.CloseFolderPane(pane);
        else
            view.LoadFolderIntoPane(pane, wanted[pane - 1]);
    }
    // A result of other folders, of these the other way round, or of three, is no plan for this pair: Go makes
    // one.
    if (moved || mode == VD_MODE_FOLDER_3WAY)
        view.DropResultOfOtherFolders();
    ShowReopenedSession(*session, VD_MODE_FOLDER_SYNC);
    view.SetDirFocus(1);
}
