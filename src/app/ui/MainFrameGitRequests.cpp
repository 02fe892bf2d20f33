// A Git pane's request for a file: a Git session opened on it, or, for a request to keep one side of a conflicted
// file, the take-one-side worker, which tells the conflicts pane when the file is resolved.
#include "app/ui/VeldaneXFrame.h"

#include <wx/filefn.h>

#include "app/GitFileRequest.h"
#include "app/StartupSession.h"
#include "app/ui/VeldaneXApp.h"
#include "foundation/ui/MessageBox.h"
#include "git/ui/GitPanes.h"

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
    auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp);
    if (!app)
        return;
    const stGitFileRequest request = ComposeGitFileRequest(sFileName, iGitSpecialCompareMode);
    CCmdLineProcessor& processor = app->m_cmdProcessor;
    processor.ResetCmdLineOptions();
    if (ParseCommandLine(processor, request.args, wxGetCwd()) == 0)
        InitStartupSession(processor, *this, false);
}
