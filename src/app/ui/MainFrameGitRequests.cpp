// A Git pane's request for a file: a Git session opened on it, or, for a request to keep one side of a conflicted
// file, the take-one-side worker, which tells the conflicts pane when the file is resolved.
#include "app/ui/VeldaneXFrame.h"

#include <wx/filefn.h>

#include "app/GitFileRequest.h"
#include "app/StartupSession.h"
#include "foundation/ui/MessageBox.h"
#include "git/ui/GitPanes.h"
#include "session/ui/MDIChildFrame.h"
#include "session/ui/SessionPage.h"

void VeldaneXFrame::TryToAddSessionFromDragAndDrop(const wxString& sFileName, bool bResolveGitConflictMode,
                                                   int iGitSpecialCompareMode)
{
    if (sFileName.empty() || !bResolveGitConflictMode)
        return;
    if (iGitSpecialCompareMode & kGitSpecialKeepSide) {
        if (!StartGitKeepSide(sFileName, iGitSpecialCompareMode, m_pGitConflictsPane))
            korta_util::VDxMessageBox(_("Unable to Run thread"), _("Veldane"), wxOK);
        return;
    }
    // The words go to the application's own processor, as a command line handed over by another run would.
    if (!m_pCmdProcessor)
        return;
    const stGitFileRequest request = ComposeGitFileRequest(sFileName, iGitSpecialCompareMode);
    m_pCmdProcessor->ResetCmdLineOptions();
    if (ParseCommandLine(*m_pCmdProcessor, request.args, wxGetCwd()) != 0 ||
        !InitStartupSession(*m_pCmdProcessor, *this, false))
        return;
    // The session the words made takes the Git kind asked for and, for a conflict or a diff, compares at once.
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (auto* page = dynamic_cast<vdSessionPage*>(GetSessionAt(i));
            page && page->GetSessionSetup() == m_pCmdProcessor->m_pParentSession) {
            page->GetSessionFrame()->InitSession(true, request.iSpecialMode, nullptr, false, false);
            return;
        }
}

void VeldaneXFrame::ConnectGitConflictsPane(CVD_WS_GitConflictsPane* pane)
{
    pane->SetFileRequestHandler([this](const wxString& sPath, int iGitSpecialCompareMode) {
        TryToAddSessionFromDragAndDrop(sPath, true, iGitSpecialCompareMode);
    });
}
