// MainFrameGitPanes: a Git review handed to a session: the two versions, as files, loaded into the session named by
// the request (the active one for -1) and compared by its text, binary or table controller; and what follows a
// refresh of the active repository.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <memory>

#include "binary/BinModes.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitVersionRecords.h"
#include "git/ui/GitPanes.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/git/GitVersionSession.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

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
    if (!session || session->m_bSessionClosed)
        return;
    session->UnloadDropHere(1);
    session->UnloadDropHere(2);
    if (CTextModes* text = session->GetTextModes()) {
        text->GitInitReviewCompare(request.get(), true);
        return;
    }
    vdSessionDetails* d = session->GetSessionDetails();
    if (CBinModes* binary = d ? d->GetBinModes() : nullptr) {
        const stBinaryReviewRequest versions{request->wsCommit1_, request->wsCommit2_, request->wsFilePath_};
        binary->GitInitReviewCompare(&versions, true);
        return;
    }
    CTableMode* table = d && korta_util::IsTableMode(session->GetCompareMode()) ? d->GetTableMode() : nullptr;
    if (table)
        table->GitInitReviewCompare(request.get(), false, static_cast<unsigned char>(event.GetInt() & 0xFF));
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
