// MainFrameGitPanes: what Git workers hand to the main thread: git runs, pane refreshes, the blame log, and the
// wake-up of the process watcher.
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"

#include <memory>

#include <wx/app.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/system/ProcessLaunch.h"
#include "git/GitScanMessages.h"
#include "git/InvokeGit.h"
#include "git/ui/GitBlameLogDlg.h"
#include "git/ui/GitPanes.h"

namespace {

constexpr int kGitProcessPriority = 25;
// Asynchronous runs start as process-group leaders without a console; synchronous ones neither show a console
// nor disable the program's windows.
constexpr int kAsyncGitFlags = wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER | wxEXEC_HIDE_CONSOLE;
constexpr int kSyncGitFlags = wxEXEC_SYNC | wxEXEC_NODISABLE | wxEXEC_HIDE_CONSOLE;
constexpr int kGitRunHoldLevel = 2;

void AppendLines(const wxArrayString& lines, CStringListW& to)
{
    for (const wxString& line : lines)
        to.push_back(line.ToStdWstring());
}

} // namespace

void MainFrameGitPanes::OnGitModeNew(wxCommandEvent&) {}

void MainFrameGitPanes::OnGitUpdatePanes(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    // Queued to the panes: each repaints when its own turn comes, never inside a worker's hand-over.
    for (CVD_GitPane* pane : {m_pGitRepositoriesPane, m_pGitBranchBrowserPane, m_pGitConflictsPane})
        if (pane)
            vd::PostToHandler(pane->GetEventHandler(), vdxWM_INVALIDATE_ITEM, -1,
                              vd::PostedRecord::Data(new stPostMessageParams{}));
}

void MainFrameGitPanes::OnSetRefreshBtnState(wxCommandEvent& event)
{
    // The scan's record says whether the refresh may run again.
    std::unique_ptr<stGitRefreshButtonState> record(static_cast<stGitRefreshButtonState*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (auto* pane = dynamic_cast<CVD_WS_GitRepositoriesPane*>(m_pGitRepositoriesPane); pane && record)
        pane->SetRefreshEnabled(record->bEnable_);
}

void MainFrameGitPanes::OnInvokeGit(wxCommandEvent& event)
{
    // The record is the waiting worker's: it is answered, never freed.
    auto* params = static_cast<stInvokeGitParams*>(event.GetClientData());
    event.SetClientData(nullptr);
    if (!params)
        return;
    const wxString command(params->wsCommand_);
    if (params->bAsync_ && params->pProcess_) {
        wxMilliSleep(1);
        params->pProcess_->Redirect();
        params->pProcess_->SetPriority(kGitProcessPriority);
        params->lPid_ = korta_util::VDxExecute(command, kAsyncGitFlags, params->pProcess_, nullptr, false,
                                               kGitRunHoldLevel);
        // A run that never started holds nothing: the activation check is on again unless a longer hold is in place.
        if (params->lPid_ <= 0)
            if (vd::AppServices* app = vd::GetAppServices(); app && app->m_iDisableOnActivate.load() <= kGitRunHoldLevel)
                app->m_iDisableOnActivate = 0;
    } else {
        wxArrayString out;
        wxArrayString errors;
        params->lPid_ = korta_util::VDxExecute(command, out, errors, kSyncGitFlags, nullptr);
        AppendLines(out, params->awsOut_);
        AppendLines(errors, params->awsErrors_);
    }
    // Last: the worker polls this flag and reads the results as soon as it is set.
    params->bProcessed_ = true;
}

void MainFrameGitPanes::OnGitBlameLogFinish(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> posted(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!posted)
        return;
    std::unique_ptr<stSendMessageParams> blame(reinterpret_cast<stSendMessageParams*>(posted->lParam));
    if (!blame)
        return;
    CVDGitBlameLogDlg dialog(&blame->vwsList_, &blame->sAux1, wxTheApp ? wxTheApp->GetTopWindow() : nullptr, 10000,
                             _("Git Blame log"), wxDefaultPosition, wxSize(400, 300));
    dialog.ShowModal();
}

void MainFrameGitPanes::OnGitTimer(wxTimerEvent&)
{
    // Running git processes are polled in idle time.
    wxWakeUpIdle();
}
