// The Git menu's repository and file commands: Add Repository asks for a folder and searches it for
// repositories, Refresh Active Repository refreshes what follows the active repository, and Blame, Compare
// Versions and Diff, which work on the file selected in the Conflicts pane or the Branch browser, say so while
// those panes offer no file to select.
#include "app/ui/MainFrameGitMenuCommands.h"

#include <wx/intl.h>

#include "app/ui/ProgramGit.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/FileDialogs.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"

namespace {

// The repository search of a folder the user added.
constexpr int kAddedFolderScan = 4;

CVD_WS_GitRepositoriesPane* RepositoriesPane(VeldaneXFrame& frame)
{
    return dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame.GitPanes().GetGitRepositoriesPane());
}

// The folder the chooser opens at: the one last added, else the program's folder, with a trailing "/".
wxString AddStartFolder()
{
    wxString folder = vdConfig::Instance()->InitPathGitRepo();
    if (folder.empty())
        if (const vd::AppServices* app = vd::GetAppServices())
            folder = app->m_szAppDir;
    if (!folder.EndsWith("/"))
        folder += "/";
    return folder;
}

void AddRepository(VeldaneXFrame& frame)
{
    CVD_WS_GitRepositoriesPane* pane = RepositoriesPane(frame);
    if (!pane || !vdConfig::Instance()->Git())
        return;
    const wxString repositories = _("Repositories");
    if (!frame.IsVDDockWndVisible(repositories))
        frame.EditMainOnBarCheck(repositories, false, true);
    wxString chosen;
    if (!korta_util::KORTA_GetOpenFilePathW(&frame, _("Open folder with repositories"), AddStartFolder(), chosen,
                                            false, nullptr, false, 0) ||
        chosen.empty())
        return;
    vdConfig::Instance()->SetInitPathGitRepo(chosen);
    pane->StartSearchRepositoriesThread(ProgramGit(), chosen.ToStdWstring(), kAddedFolderScan);
}

// The file commands need a file selected in a Git pane; the panes list no files to select yet, and a command
// that does nothing would leave the user guessing.
void TellNoFileToWorkOn(const wxString& command)
{
    wxString text = _("%COMMAND% works on the file selected in the Conflicts pane or the Branch browser. These "
                      "panes cannot select a file yet: open the file in a new \"Git diff versions\" session instead, "
                      "whose selectors compare its versions and whose tool tips show its blame.");
    text.Replace("%COMMAND%", command);
    vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
}

} // namespace

void BindGitMenuCommands(VeldaneXFrame& frame)
{
    VeldaneXFrame* main = &frame;
    const auto gitOn = [](wxUpdateUIEvent& event) { event.Enable(vdConfig::Instance()->Git()); };
    main->Bind(wxEVT_MENU, [main](wxCommandEvent&) { AddRepository(*main); }, ID_GIT_REPOSITORY_ADD);
    // The same refresh as the repositories pane's own Refresh, which asks nothing of the Git switch either.
    main->Bind(
        wxEVT_MENU,
        [main](wxCommandEvent&) {
            if (CVD_WS_GitRepositoriesPane* pane = RepositoriesPane(*main))
                pane->PostRefreshActive();
        },
        ID_GIT_REFRESH_ACTIVE_REPOSITORY);
    main->Bind(
        wxEVT_UPDATE_UI, [main](wxUpdateUIEvent& event) { event.Enable(RepositoriesPane(*main) != nullptr); },
        ID_GIT_REFRESH_ACTIVE_REPOSITORY);
    for (const auto& [id, name] : {std::pair{ID_GIT_FILE_BLAME, wxTRANSLATE("Blame")},
                                   std::pair{ID_GIT_FILE_VERSION_COMPARE, wxTRANSLATE("Compare Versions")},
                                   std::pair{ID_GIT_FILE_DIFF, wxTRANSLATE("Diff")}}) {
        const wxString command = wxGetTranslation(name);
        main->Bind(wxEVT_MENU, [command](wxCommandEvent&) { TellNoFileToWorkOn(command); }, id);
        main->Bind(wxEVT_UPDATE_UI, gitOn, id);
    }
}
