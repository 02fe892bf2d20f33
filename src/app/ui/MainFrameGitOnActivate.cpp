// MainFrameGitPanes: the program comes to the front. Branches may have changed meanwhile (a commit or a checkout in
// a terminal), so the active repository's branches are read again. A worker waits a little first, so that a
// flurry of activations (a dialog opening and closing) starts one refresh.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameClosing.h"
#include "app/ui/VeldaneXFrame.h"

#include <chrono>
#include <thread>

#include <wx/app.h>

#include "app/ui/ProgramGit.h"
#include "app/ui/ReportedThread.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"

namespace {

constexpr int kOnActivateThreadType = 24;
constexpr auto kActivationSettle = std::chrono::milliseconds(100);
constexpr auto kActivationStep = std::chrono::milliseconds(2);

int GitOnActivateThread(void*)
{
    // The wait ends early once the frame goes: the program may be ending.
    const auto until = std::chrono::steady_clock::now() + kActivationSettle;
    while (std::chrono::steady_clock::now() < until && OpenGitFrame())
        std::this_thread::sleep_for(kActivationStep);
    // The refresh runs where the list lives; the flag is cleared there too, in every case.
    vd::CallOnApplication([] {
        if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
            frame->GitPanes().RefreshOnActivate();
    });
    return 0;
}

} // namespace

void MainFrameGitPanes::OnFrameActivated()
{
    if (!ProgramGit().m_bGit || m_bGitOnActivateRunning || m_frame.Closing().GitClosingStarted() ||
        VeldaneXFrame::IsVDxClosed() || !m_pGitRepositoriesPane)
        return;
    m_bGitOnActivateRunning = true;
    vd::SetThreadBody(kOnActivateThreadType, &GitOnActivateThread);
    if (!StartReportedThread(nullptr, kOnActivateThreadType, L"Error in creating main compare thread",
                             L"Unable to Run thread"))
        m_bGitOnActivateRunning = false;
}

void MainFrameGitPanes::RefreshOnActivate()
{
    m_bGitOnActivateRunning = false;
    if (m_frame.Closing().GitClosingStarted() || VeldaneXFrame::IsVDxClosed() || !ProgramGit().m_bGit)
        return;
    if (auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane))
        pane->GetRepositoriesList()->RefreshActiveBranch();
}
