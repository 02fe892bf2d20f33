// MainFrameGitPanes: the panes' requests that stop a running search and start the next. The running search is
// stopped and waited for on the cancel worker, never on the window thread. The conflicts pane's new scan then
// starts on the window thread, which owns the pane's state; the branch browser's starts on the worker, its
// reports reaching the window thread by themselves.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <atomic>

#include <wx/app.h>

#include "foundation/services/MessageParams.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/ui/GitConflictsPane.h"
#include "git/ui/GitPanes.h"

namespace {

std::atomic<int> g_conflictsRescans{0};

CVD_WS_GitConflictsPane* ConflictsPane()
{
    VeldaneXFrame* frame = VeldaneXFrame::Existing();
    return frame && !VeldaneXFrame::IsVDxClosed()
               ? dynamic_cast<CVD_WS_GitConflictsPane*>(frame->GitPanes().ConflictsPaneIfMade())
               : nullptr;
}

} // namespace

bool IsConflictsRescanRunning() { return g_conflictsRescans.load() > 0; }

namespace {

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
    vd::CallOnApplication([sPath] {
        if (CVD_WS_GitConflictsPane* shown = ConflictsPane())
            shown->StartSearchConflictsThread(sPath, 0);
    });
}

} // namespace

bool RunPaneRequestOnCancelWorker(const stSendMessageParams& request)
{
    switch (request.iAux1) {
    case kRescanConflicts:
        RescanConflictsOnCancelWorker(request.sAux1.ToStdWstring());
        return true;
    case CVD_BranchBrowserPane::kScanBranchRequest:
    case CVD_BranchBrowserPane::kCreateBranchRequest:
        // The pane outlives a request it handed over: the quit waits while one is pending.
        if (auto* pane = static_cast<CVD_BranchBrowserPane*>(request.pAux1))
            pane->RunWorkerRequest(request);
        return true;
    case CVD_WS_GitRepositoriesPane::kScanRequest:
        if (auto* pane = static_cast<CVD_WS_GitRepositoriesPane*>(request.pAux1))
            pane->RunWorkerRequest(request);
        return true;
    default:
        return false;
    }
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
