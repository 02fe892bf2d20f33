// The Git menu's repository and file commands: Add Repository asks for a folder and searches it for
// repositories, Refresh Active Repository refreshes what follows the active repository, the Refresh submenu's
// Repository and Branch items read the repositories pane and the branch browser again, and Diff, Compare
// Versions, Resolve conflicts and Blame work on the file selected in the Conflicts pane or the Branch browser,
// whichever has the focus or had it last.
#include "app/ui/MainFrameGitMenuCommands.h"

#include <wx/intl.h>

#include "app/ui/ProgramGit.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/FileDialogs.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"

namespace {

CVD_WS_GitRepositoriesPane* RepositoriesPane(VeldaneXFrame& frame)
{
    return dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame.GitPanes().GetGitRepositoriesPane());
}

// A command acting on a Git pane shows it first, docked, when it is not on screen.
void ShowDocked(VeldaneXFrame& frame, const wxString& sPaneName)
{
    if (!frame.DockedPanes().IsVDDockWndVisible(sPaneName))
        frame.DockedPanes().EditMainOnBarCheck(sPaneName, false, true);
}

void AddRepository(VeldaneXFrame& frame)
{
    CVD_WS_GitRepositoriesPane* pane = RepositoriesPane(frame);
    if (!pane || !vdConfig::Instance()->Git())
        return;
    ShowDocked(frame, _("Repositories"));
    pane->GitRepositoryAddBtn();
}

// The Refresh submenu's Repository item: the repositories pane's own refresh button.
void RefreshRepositories(VeldaneXFrame& frame)
{
    if (CVD_WS_GitRepositoriesPane* pane = RepositoriesPane(frame)) {
        ShowDocked(frame, _("Repositories"));
        pane->GitRepositoryRefreshBtn();
    }
}

// The Refresh submenu's Branch item: the branch the branch browser shows, read again.
void RefreshBranch(VeldaneXFrame& frame)
{
    if (auto* pane = dynamic_cast<CVD_BranchBrowserPane*>(frame.GitPanes().GetGitBranchBrowserPane())) {
        ShowDocked(frame, _("Branch browser"));
        pane->RefreshBranch();
    }
}

// A file command of the Git menu: the action it asks of the pane and which panes' rows it takes (1: a conflicted
// file's, -1: any file's). Resolving has two ids: the command table's and the Git menu's item.
struct GitFileCommand {
    int id;
    int action;
    int rowMode;
};
constexpr GitFileCommand kGitFileCommands[] = {{ID_GIT_FILE_DIFF, 4, 1},
                                               {ID_GIT_FILE_VERSION_COMPARE, 16, -1},
                                               {ID_RESOLVE_GIT_CONFLICT, 0, 1},
                                               {ID_GIT_FILE_RESOLVE_CONFLICTS, 0, 1},
                                               {ID_GIT_FILE_BLAME, 256, -1}};

// The selected row of the Git pane the command works on, and that pane; -1 without Git or a row.
int GitFileRow(VeldaneXFrame& frame, const GitFileCommand& command, unsigned& paneId)
{
    paneId = 0;
    if (!vdConfig::Instance()->Git() || !vd::GetAppServices())
        return -1;
    const MainFrameGitPanes& panes = frame.GitPanes();
    return panes.GetGitSelectedItemRow(paneId, command.rowMode, panes.LastFocusedGitPane());
}

void RunGitFileCommand(VeldaneXFrame& frame, const GitFileCommand& command)
{
    unsigned paneId = 0;
    const int row = GitFileRow(frame, command, paneId);
    if (row < 0)
        return;
    CVD_GitPane* pane = frame.GitPanes().GetGitConflictsPane();
    if (auto* conflicts = dynamic_cast<CVD_WS_GitConflictsPane*>(pane); conflicts && paneId == unsigned(pane->GetId()))
        conflicts->ProcessSelectedItem(command.action, row);
    else if (auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(frame.GitPanes().GetGitBranchBrowserPane()))
        browser->ProcessSelectedItem(command.action, row);
}

} // namespace

void BindGitMenuCommands(VeldaneXFrame& frame)
{
    BindGitConflictCommands(frame);
    VeldaneXFrame* main = &frame;
    main->Bind(wxEVT_MENU, [main](wxCommandEvent&) { AddRepository(*main); }, ID_GIT_REPOSITORY_ADD);
    main->Bind(
        wxEVT_MENU, [main](wxCommandEvent&) { RefreshRepositories(*main); }, ID_GIT_REPOSITORY_REFRESH_REPOSITORY);
    main->Bind(wxEVT_MENU, [main](wxCommandEvent&) { RefreshBranch(*main); }, ID_GIT_REPOSITORY_REFRESH_BRANCH);
    main->Bind(
        wxEVT_MENU,
        [main](wxCommandEvent&) {
            if (CVD_WS_GitRepositoriesPane* pane = RepositoriesPane(*main))
                pane->GitRepositoryRefreshBtn();
        },
        ID_GIT_REPOSITORY_REFRESH);
    // The same refresh as the repositories pane's own Refresh, which asks nothing of the Git switch either.
    main->Bind(
        wxEVT_MENU,
        [main](wxCommandEvent&) {
            if (CVD_WS_GitRepositoriesPane* pane = RepositoriesPane(*main))
                pane->PostRefreshActive();
        },
        ID_GIT_REFRESH_ACTIVE_REPOSITORY);
    main->Bind(
        // Enabled while the pane is there or can be made; asking makes nothing.
        wxEVT_UPDATE_UI, [main](wxUpdateUIEvent& event) { event.Enable(main->DockedPanes().HasGitPanes()); },
        ID_GIT_REFRESH_ACTIVE_REPOSITORY);
    for (const GitFileCommand& command : kGitFileCommands) {
        main->Bind(wxEVT_MENU, [main, command](wxCommandEvent&) { RunGitFileCommand(*main, command); }, command.id);
        main->Bind(
            wxEVT_UPDATE_UI,
            [main, command](wxUpdateUIEvent& event) {
                unsigned paneId = 0;
                event.Enable(GitFileRow(*main, command, paneId) >= 0 && paneId != 0);
            },
            command.id);
    }
}
