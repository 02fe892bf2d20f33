// MainFrameGitPanes: the Git state of a review session's file as the picture on its tab, and of a repository as
// its row's picture in the repositories pane. The question goes to the Git core's worker; its answer comes back to
// the main frame, which gives the session the file's overlay and draws it over the mode's picture on the tab.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/ProgramGit.h"
#include "app/ui/VeldaneXFrame.h"

#include <memory>

#include "git/GitLists.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitStatusCode.h"
#include "git/ui/GitRepositoriesPane.h"
#include "session/GitPathKind.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/git/GitView.h"

namespace {

// The answer names the session whose tab icon it is.
constexpr int kSessionIconResponse = 32769;
// The pictures of a repository's state: clean, changed, conflicted.
constexpr int kFirstRepositoryState = 6;
constexpr int kLastRepositoryState = 8;

} // namespace

void MainFrameGitPanes::SetGitSessionIcon(int iSessionId, const std::wstring& sPath, bool bUpdateHere)
{
    if (sPath.empty())
        return;
    RegisterGitScanThreads();
    stGitControlledThread request;
    request.wsPath_ = sPath;
    request.iResponseId_ = kSessionIconResponse;
    request.bIgnoreCache_ = 1;
    request.bFullScan_ = true;
    // A session may compare a file of a repository no pane has read (opened from the command line).
    request.bScanBack_ = true;
    request.iSessionId_ = iSessionId;
    request.bAux1_ = bUpdateHere;
    request.pGit_ = &ProgramGit();
    tagStatusCode status{};
    CGitScanRepositories::GitControlled(ProgramGit(), nullptr, sPath, &status, 1, true, &request, false);
}

void MainFrameGitPanes::OnGitControlledResponse(wxCommandEvent& event)
{
    const std::unique_ptr<stGitControlledThread> answer(static_cast<stGitControlledThread*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!answer || answer->iResponseId_ != kSessionIconResponse || m_frame.IsVDxClosed())
        return;
    auto* page = dynamic_cast<vdSessionPage*>(m_frame.GetSessionById(answer->iSessionId_));
    vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
    if (!session || session->m_bSessionClosed || !answer->iResult_)
        return;
    const int overlay =
        korta_util::GitIconToOvrlIcon(vdgit::GetGitItemIcon(vdgit::GitStatus(answer->sc_, false), false, false));
    if (overlay < 0)
        return;
    session->View<vdGitView>().SetGitSessionIcon(overlay, answer->bAux1_);
    m_frame.SessionNotebook().SetSessionTabImage(page, session->GetCompareMode(), overlay);
}

void MainFrameGitPanes::OnUpdateRepPaneRepositoryIcon(wxCommandEvent& event)
{
    const std::unique_ptr<stGitListItem> item(static_cast<stGitListItem*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!item || m_frame.IsVDxClosed())
        return;
    if (auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane))
        pane->AddOrUpdateRepository(*item);
    // A review or version session of that very path asks for its state again.
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    const vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    const int state = item->iRepositoryIconNum_;
    if (!d || (!session->IsGitReviewMode() && !session->IsGitVersionMode()) || state < kFirstRepositoryState ||
        state > kLastRepositoryState || state == session->View<vdGitView>().GetGitSessionIcon())
        return;
    const std::wstring& path =
        d->Git().GetGitFilePath(session->IsGitReviewMode() ? vd::GitPathKind::Review : vd::GitPathKind::Version);
    if (!path.empty() && path == item->wsFullPath_)
        SetGitSessionIcon(session->GetSessionId(), path, true);
}
