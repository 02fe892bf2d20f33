// MainFrameGitPanes: the close of the main window while a Git pane scans. The close is refused; a worker stops the
// panes' searches and waits for them (their workers may wait for the window thread, which stays free), then the
// close is asked for again.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameClosing.h"
#include "app/ui/VeldaneXFrame.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <wx/app.h>

#include "app/ui/ReportedThread.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/ui/GitPanes.h"

namespace {

constexpr int kPaneClosingThreadType = 23;

std::atomic<int> g_paneClosings{0};

int GitPaneClosingThread(void*)
{
    struct Counted {
        ~Counted() { --g_paneClosings; }
    } counted;
    // The frame is closing already (IsVDxClosed): it stays while the close is refused, which it is until this
    // worker has asked for the close again.
    VeldaneXFrame* frame = VeldaneXFrame::Existing();
    if (!frame)
        return 0;
    MainFrameGitPanes& panes = frame->GitPanes();
    auto* repositories = dynamic_cast<CVD_WS_GitRepositoriesPane*>(panes.RepositoriesPaneIfMade());
    auto* conflicts = dynamic_cast<CVD_WS_GitConflictsPane*>(panes.ConflictsPaneIfMade());
    if (repositories && conflicts) {
        if (repositories->IsScanningRunning())
            repositories->TryToStopGitSearchThread();
        if (conflicts->IsScanningRunning())
            conflicts->TryToStopGitSearchThread();
        // What else still uses the panes (a request on the cancel worker, a resolve's worker) ends by itself.
        while (VeldaneXFrame::Existing() && panes.GitPanesScanning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    vd::CallOnApplication([] {
        if (VeldaneXFrame* open = VeldaneXFrame::Existing())
            open->GitPanes().FinishGitPaneClosing();
    });
    return 0;
}

} // namespace

bool IsGitPaneClosingRunning() { return g_paneClosings.load() > 0; }

bool MainFrameGitPanes::StartGitPaneClosingThread()
{
    vd::SetThreadBody(kPaneClosingThreadType, &GitPaneClosingThread);
    ++g_paneClosings;
    if (StartReportedThread(nullptr, kPaneClosingThreadType, L"Error in creating main compare thread",
                            L"Unable to Run thread"))
        return true;
    --g_paneClosings;
    return false;
}

void MainFrameGitPanes::FinishGitPaneClosing()
{
    m_frame.Closing().FinishGitClosing();
}
