// A Git pane's request for a file: a Git session opened on it, or, for a request to keep one side of a conflicted
// file, the take-one-side worker, which tells the conflicts pane when the file is resolved; and the blame of a
// conflicted file.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <memory>

#include <wx/filefn.h>

#include "app/GitFileRequest.h"
#include "app/ui/MainFrameGitBlame.h"
#include "app/StartupSession.h"
#include "foundation/compare/CompareMode.h"
#include "config/Config.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/ui/MessageBox.h"
#include "git/GitLists.h"
#include "git/ui/GitPanes.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"

void MainFrameGitPanes::TryToAddSessionFromDragAndDrop(const wxString& sFileName, bool bResolveGitConflictMode,
                                                   int iGitSpecialCompareMode)
{
    if (sFileName.empty() || !bResolveGitConflictMode)
        return;
    if (iGitSpecialCompareMode & VD_GIT_PANE_KEEP_SIDE) {
        if (!StartGitKeepSide(sFileName, iGitSpecialCompareMode, m_pGitConflictsPane))
            korta_util::VDxMessageBox(_("Unable to Run thread"), _("Veldane"), wxOK);
        return;
    }
    const stGitFileRequest request = ComposeGitFileRequest(sFileName, iGitSpecialCompareMode);
    // A versions request names nothing a command line would carry: the session opens on the file's versions
    // itself (through the command line it became a text session that never fetched them).
    if (request.iSpecialMode & VD_GIT_SPECIAL_ANY_VERSIONS) {
        const int special = request.iSpecialMode & ~VD_GIT_SPECIAL_DIFF;
        vdOpenSession* opened = nullptr;
        m_frame.NewSessionMode(VD_MODE_GIT, -1, GitCreationFlagsOf(special), &opened, -1);
        if (auto* page = dynamic_cast<vdSessionPage*>(opened))
            page->GetSessionFrame()->InitSession(false, special, request.sVersionsFile.wc_str(), false, false);
        return;
    }
    // The words go to the application's own processor, as a command line handed over by another run would.
    if (!m_pCmdProcessor)
        return;
    m_pCmdProcessor->ResetCmdLineOptions();
    if (ParseCommandLine(*m_pCmdProcessor, request.args, wxGetCwd()) != 0)
        return;
    vdOpenSession* opened = nullptr;
    m_frame.NewSessionMode(VD_MODE_GIT, -1, GitCreationFlagsOf(request.iSpecialMode), &opened, -1);
    if (!opened)
        return;
    m_pCmdProcessor->m_pParentSession = opened->GetSessionSetup();
    m_pCmdProcessor->ProcessParameter();
    // The session takes the Git kind asked for and, for a conflict or a diff, compares at once; a versions or
    // review session is handed its file, which its command line left out.
    if (auto* page = dynamic_cast<vdSessionPage*>(opened))
        page->GetSessionFrame()->InitSession(true, request.iSpecialMode,
                                             request.sVersionsFile.empty() ? nullptr : request.sVersionsFile.wc_str(),
                                             false, false);
}

void MainFrameGitPanes::ConnectGitConflictsPane(CVD_WS_GitConflictsPane* pane)
{
    pane->SetFileRequestHandler([this](const wxString& sPath, int iGitSpecialCompareMode) {
        TryToAddSessionFromDragAndDrop(sPath, true, iGitSpecialCompareMode);
    });
    pane->SetBlameRequestHandler(
        [this](const std::wstring& sPath) { StartGitBlameLogThread(sPath, BranchShownFor(sPath)); });
}

bool MainFrameGitPanes::BranchBrowserShows(const std::wstring& sRepository) const
{
    auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane);
    if (!browser)
        return false;
    // A temporary tree of a branch not checked out stands for the repository it was made from.
    const std::wstring& shown =
        browser->GetRecentRepositoryName().empty() ? browser->GetRecentPath() : browser->GetRecentRepositoryName();
    return !shown.empty() && korta_util::TestPaths(shown.c_str(), sRepository.c_str(), false) == 0;
}

std::wstring MainFrameGitPanes::BranchShownFor(const std::wstring& sPath) const
{
    wxString repository, inside;
    if (!korta_util::GetGitFileRepositoryPathAndFilePath(sPath, repository, inside))
        return {};
    // A branch of another repository names nothing in this one.
    return BranchBrowserShows(repository.ToStdWstring())
               ? dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane)->GetActiveBranchName()
               : std::wstring();
}

void MainFrameGitPanes::OnGitResolveConflictsBtn(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> posted(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!posted)
        return;
    const std::unique_ptr<wxString> path(reinterpret_cast<wxString*>(static_cast<std::uintptr_t>(posted->lParam)));
    auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(m_pGitConflictsPane);
    if (!path || path->empty() || !pane || !vdConfig::Instance()->Git())
        return;
    pane->StartGitConflictsScan(*path, true, true);
    if (posted->wParam == 1 && !m_frame.DockedPanes().IsVDDockWndVisible(_("Conflicts")))
        ShowGitPane(_("Conflicts"));
}

void MainFrameGitPanes::OnGitOpenDirBtn(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> posted(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!posted)
        return;
    const std::unique_ptr<wxString> path(reinterpret_cast<wxString*>(static_cast<std::uintptr_t>(posted->lParam)));
    if (!path)
        return;
    wxString folder = *path;
    while (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    // The folder goes to the opener as its one argument, never through a shell.
    if (!folder.empty() && wxDirExists(folder))
        korta_util::ShellExecute(&m_frame, L"open", folder.wc_str(), nullptr, folder.wc_str(), 1);
}
