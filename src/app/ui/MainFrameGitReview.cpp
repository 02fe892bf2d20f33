// MainFrameGitPanes: the Git compares the panes set up through the main frame: a version compare of a repository or
// of one of its files opened as a new session; a Git review handed to a session: the two versions, as files, loaded
// into the session named by the request (the active one for -1) and compared by its text, binary or table
// controller; and what follows a refresh of the active repository.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "binary/BinModes.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/MessageParams.h"
#include "git/ui/GitPanes.h"
#include "session/GitPathKind.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/git/GitVersionSession.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

void MainFrameGitPanes::StartGitVersionCompare(const std::wstring& sPathToLoad, const std::wstring& sFileToSet)
{
    if (sPathToLoad.empty())
        return;
    // Both variants open a version session; the one that names a file starts its selectors on that file.
    const int variant = sFileToSet.empty() ? VD_GIT_PANE_DIFF_VARIANT_A : VD_GIT_PANE_DIFF_VARIANT_B;
    TryToAddSessionFromDragAndDrop(sFileToSet.empty() ? sPathToLoad : sFileToSet, true,
                                   VD_GIT_PANE_DIFF | variant | VD_GIT_PANE_FROM_PANE);
}

void MainFrameGitPanes::OnGitRPCompareVersionsBtn(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> posted(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!posted)
        return;
    const std::unique_ptr<std::vector<std::wstring>> paths(
        reinterpret_cast<std::vector<std::wstring>*>(static_cast<std::uintptr_t>(posted->lParam)));
    if (!paths || paths->empty())
        return;
    StartGitVersionCompare((*paths)[0], paths->size() > 1 ? (*paths)[1] : std::wstring());
}

void MainFrameGitPanes::OnGitInitReviewCompare(wxCommandEvent& event)
{
    const std::unique_ptr<stGitSearchData> request(static_cast<stGitSearchData*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!request)
        return;
    vdOpenSession* open =
        request->iSessionIdToUse_ == -1 ? m_frame.GetActiveSession() : m_frame.GetSessionById(request->iSessionIdToUse_);
    auto* page = dynamic_cast<vdSessionPage*>(open);
    vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
    if (!session || session->m_bSessionClosed) {
        // The session went before its review came: nobody shows the versions.
        if (request->iSessionIdToUse_ != -1)
            SetLoadingSession(nullptr);
        return;
    }
    HandReviewToSession(*session, *request, static_cast<unsigned char>(event.GetInt() & 0xFF));
}

void MainFrameGitPanes::HandReviewToSession(vdMDIChildFrame& session, const stGitSearchData& request,
                                            unsigned char btFileType)
{
    session.UnloadDropHere(1);
    session.UnloadDropHere(2);
    if (CTextModes* text = session.GetTextModes()) {
        text->Git().GitInitReviewCompare(&request, true);
        session.UpdateTabCaption(false);
        return;
    }
    vdSessionDetails* d = session.GetSessionDetails();
    // A table or binary review keeps what it reviews as the session's Git file, as a text review does itself.
    if (d && !request.wsFilePath_.empty())
        for (const vd::GitPathKind kind :
             {vd::GitPathKind::Result, vd::GitPathKind::ResultCommandLine, vd::GitPathKind::Review})
            d->Git().SetGitFilePath(kind, request.wsFilePath_);
    if (CBinModes* binary = d ? d->GetBinModes() : nullptr) {
        const stBinaryReviewRequest versions{request.wsCommit1_, request.wsCommit2_, request.wsFilePath_};
        // The bar names the file and what it is compared with, as a table review's does.
        binary->GitInitReviewCompare(&versions, false);
    } else if (CTableMode* table =
                   d && korta_util::IsTableMode(session.GetCompareMode()) ? d->GetTableMode() : nullptr) {
        table->GitInitReviewCompare(&request, false, btFileType);
    }
    // The tab names the reviewed file.
    session.UpdateTabCaption(false);
}

void MainFrameGitPanes::RefreshActiveRepository()
{
    if (m_frame.IsVDxClosed())
        return;
    if (auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(m_pGitBranchBrowserPane))
        browser->RefreshBranch();
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (session && !session->m_bSessionClosed && session->IsGitVersionMode() && session->GetSessionDetails())
        if (vdGitVersionSession* versions = session->View<vdGitView>().GetGitVersionSession())
            versions->UpdateGitCombos();
}
