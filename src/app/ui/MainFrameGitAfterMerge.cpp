// MainFrameGitPanes: a conflict resolved (its file staged) or a merge committed. A worker asks git for the
// repository's state; the repositories pane's row then shows it, and the branch browser, when it shows that
// repository, reads its tree again, so that neither keeps showing the conflict.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <atomic>
#include <cstdint>
#include <memory>

#include <wx/app.h>

#include "app/ui/ReadyGit.h"
#include "app/ui/ReportedThread.h"
#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/PostedParams.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/GitLists.h"
#include "git/GitScanRepositories.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "git/ui/GitRepositoriesPane.h"

namespace {

constexpr int kAfterMergeThreadType = 22;

std::atomic<int> g_afterMergeUpdates{0};

int UpdateRepositoryAfterMergeThread(void* pParams)
{
    const std::unique_ptr<stSendMessageParams> request(static_cast<stSendMessageParams*>(pParams));
    struct Counted {
        ~Counted() { --g_afterMergeUpdates; }
    } counted;
    if (!request || VeldaneXFrame::IsVDxClosed())
        return 0;
    wxString path = request->sAux1;
    while (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    wxString root, inside;
    if (!korta_util::GetGitFileRepositoryPathAndFilePath(path, root, inside))
        return 0;
    CGitWrapper git;
    if (!ReadyGit(git, nullptr, true))
        return 0;
    // The status git has now, not what a search cached before the resolve.
    const std::wstring repository = CGitWrapper::gitpath(root.ToStdWstring());
    const int icon = CGitScanRepositories::GetRepositoryIcon(git, repository, 1);
    vd::CallOnApplication([repository, icon] {
        if (VeldaneXFrame* frame = VeldaneXFrame::Existing(); frame && !VeldaneXFrame::IsVDxClosed())
            frame->GitPanes().ShowRepositoryAfterMerge(repository, icon);
    });
    return 0;
}

} // namespace

void InstallGitAfterMergeWorker() { vd::SetThreadBody(kAfterMergeThreadType, &UpdateRepositoryAfterMergeThread); }

bool IsGitAfterMergeUpdateRunning() { return g_afterMergeUpdates.load() > 0; }

void MainFrameGitPanes::StartGitUpdateRepositoryAfterMergeThread(const std::wstring& sInitialPath)
{
    if (!vdConfig::Instance()->Git() || sInitialPath.empty())
        return;
    auto* request = new stSendMessageParams;
    request->sAux1 = sInitialPath;
    ++g_afterMergeUpdates;
    if (StartReportedThread(request, kAfterMergeThreadType, L"Error in creating main compare thread",
                            L"Unable to Run thread"))
        return;
    --g_afterMergeUpdates;
    delete request;
}

void MainFrameGitPanes::OnGitUpdateRepositoryAfterMerge(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> posted(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!posted)
        return;
    const std::unique_ptr<wxString> path(reinterpret_cast<wxString*>(static_cast<std::uintptr_t>(posted->lParam)));
    // A commit (wParam 1) changed every file's state, a resolve one file's: the tree is read again either way.
    if (path)
        StartGitUpdateRepositoryAfterMergeThread(path->ToStdWstring());
}

void MainFrameGitPanes::ShowRepositoryAfterMerge(const std::wstring& sRepository, int iRepositoryIcon)
{
    if (auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane); pane && iRepositoryIcon >= 0)
        pane->GetRepositoriesList()->SetRepositoryIcon(sRepository.c_str(), iRepositoryIcon);
    if (BranchBrowserShows(sRepository))
        dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane)->RefreshBranch();
}
