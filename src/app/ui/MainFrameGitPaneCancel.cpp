// MainFrameGitPanes: a new scan of the conflicts pane asked for while one may run. The running scan is stopped and
// waited for on the cancel worker, never on the window thread; the new scan then starts on the window thread,
// which owns the pane's state.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <atomic>

#include <wx/app.h>

#include "foundation/services/MessageParams.h"
#include "git/ui/GitConflictsPane.h"

namespace {

std::atomic<int> g_conflictsRescans{0};

CVD_WS_GitConflictsPane* ConflictsPane()
{
    VeldaneXFrame* frame = VeldaneXFrame::Existing();
    return frame && !VeldaneXFrame::IsVDxClosed()
               ? dynamic_cast<CVD_WS_GitConflictsPane*>(frame->GitPanes().GetGitConflictsPane())
               : nullptr;
}

} // namespace

bool IsConflictsRescanRunning() { return g_conflictsRescans.load() > 0; }

void RescanConflictsOnCancelWorker(const std::wstring& sPath)
{
    struct Counted {
        ~Counted() { --g_conflictsRescans; }
    } counted;
    // The pane outlives this body: the quit waits for it.
    CVD_WS_GitConflictsPane* pane = ConflictsPane();
    if (!pane)
        return;
    pane->TryToStopGitSearchThread();
    if (wxTheApp)
        wxTheApp->CallAfter([sPath] {
            if (CVD_WS_GitConflictsPane* shown = ConflictsPane())
                shown->StartSearchConflictsThread(sPath, 0);
        });
}

void MainFrameGitPanes::StartConflictsRescan(const std::wstring& sPath)
{
    if (sPath.empty())
        return;
    auto* request = new stSendMessageParams;
    request->iAux1 = kRescanConflicts;
    request->sAux1 = sPath;
    ++g_conflictsRescans;
    if (!StartCancelSearchRepositoriesThread(request))
        --g_conflictsRescans;
}
