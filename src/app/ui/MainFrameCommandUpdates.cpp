// MainFrameMenus: the update handlers of their own for the Git switches, the remote-file commands, the toolbar
// display choices, the new-session popups, the browser commands and the font size; they answer every request
// they get, so the catch-all handler never sees these ids.
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The mode of the session on top, or -1 without one (or without its record).
int ActiveMode(vdMDIChildFrame* s)
{
    return s && s->GetSessionDetails() ? s->GetSessionDetails()->GetCompareMode() : -1;
}

bool InputSet(vdMDIChildFrame* s, int pane)
{
    return s && s->GetSessionDetails() && s->GetSessionDetails()->IsFileNameSet(pane);
}

// A folder pane's path box holds text.
bool FolderPathFilled(const DirTreeFrame* pane)
{
    const vdxComboBox* box = pane ? pane->GetCombo() : nullptr;
    return box && !box->GetValue().empty();
}

} // namespace

void MainFrameMenus::OnUpdateToolbarSize(wxUpdateUIEvent& event)
{
    if (!m_frame.m_toolbarManager)
        return;
    const TBDisplayMode wanted = event.GetId() == ID_VIEW_TOOLBAR_SMALL_SIZE ? SMALL_MODE : LARGE_MODE;
    event.Check(m_frame.m_toolbarManager->GetDisplayMode() == wanted);
}

void MainFrameMenus::OnUpdateToolbarButtons(wxUpdateUIEvent& event)
{
    const int state = vdConfig::Instance()->MainTBButtonsState();
    const int wanted = event.GetId() == ID_VIEW_TBB_ICON_TEXT   ? TOOLBAR_ICONANDTEXT
                       : event.GetId() == ID_VIEW_TBB_ICON_ONLY ? TOOLBAR_ICONONLY
                                                                : TOOLBAR_TEXTONLY;
    event.Enable(true);
    event.Check(state == wanted);
}

void MainFrameMenus::OnUpdateNewModeSessionPopup(wxUpdateUIEvent& event)
{
    event.Enable(m_frame.GetActiveSessionFrame() != nullptr);
}

void MainFrameMenus::OnUpdateNewFolderSyncSessionPopup(wxUpdateUIEvent& event)
{
    event.Enable(true);
    event.Check(ActiveMode(m_frame.GetActiveSessionFrame()) == VD_MODE_FOLDER_SYNC);
}

void MainFrameMenus::OnUpdateNewFolderSyncSessionFrom(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s)
        return;
    const int mode = ActiveMode(s);
    if (mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_3WAY) {
        event.Enable(false);
        return;
    }
    // 1-2 and 2-1 need the first two folders; 1-3 and 3-1 the first, 2-3 and 3-2 the second, a three-way
    // session also the third.
    const int id = event.GetId();
    const vdFolderView& view = s->View<vdFolderView>();
    bool enable = false;
    if (id == ID_MODE_FOLDER_SYNC_1_2_POP || id == ID_MODE_FOLDER_SYNC_2_1_POP) {
        enable = FolderPathFilled(view.GetDirFrm1()) && FolderPathFilled(view.GetDirFrm2());
    } else {
        const bool first = id == ID_MODE_FOLDER_SYNC_1_3_POP || id == ID_MODE_FOLDER_SYNC_3_1_POP;
        enable = FolderPathFilled(first ? view.GetDirFrm1() : view.GetDirFrm2());
        if (mode == VD_MODE_FOLDER_3WAY)
            enable = enable && FolderPathFilled(view.GetDirFrm3());
    }
    event.Enable(enable);
}

void MainFrameMenus::OnUpdateShowFileInBrowser(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    const int pane = event.GetId() - ID_VIEW_SHOW_FILE_IN_BROWSER1 + 1;
    const int mode = ActiveMode(s);
    bool modeShows = mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_BINARY_FAST ||
                     mode == VD_MODE_BINARY_SMART;
    // A Git session shows a file of its own only in its first pane.
    if (pane == 1 && mode == VD_MODE_GIT)
        modeShows = true;
    event.Enable(modeShows && InputSet(s, pane));
}

void MainFrameMenus::OnUpdateToggleBrowserTBar(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    const int mode = ActiveMode(s);
    const bool text = (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY) && s->GetTextModes();
    event.Enable(text && (InputSet(s, 1) || InputSet(s, 2)));
}

void MainFrameMenus::OnUpdateIfView(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    event.Enable(s && !korta_util::IsDSModes(ActiveMode(s)));
}
