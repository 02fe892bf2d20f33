// vdCompareSession: the worker that writes a report while the session stays usable and its stop can reach it.
#include "session/CompareSession.h"

#include <optional>
#include <string>

#include <wx/defs.h>
#include <wx/intl.h>
#include <wx/thread.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/MainThreadCalls.h"
#include "foundation/threads/ThreadFailure.h"

bool vdCompareSession::StartReportWorker(std::function<bool()> write)
{
    wxEvtHandler* handler = m_pEventHandler.load();
    if (!handler || !wxThread::IsMain() || in_progress.load() || m_bSessionClosed.load() || IsReportRunning())
        return false;
    // A stop left from an earlier run must not end this report.
    m_bSessionAbortState = 0;
    if (m_pSessionDetails)
        m_pSessionDetails->m_bSessionProgressAborted = false;
    if (vd::AppServices* app = vd::GetAppServices())
        app->SetProgressStopData(GetSessionId(), 0);
    SetInProgress(true, false, false);
    m_reportWorker = std::thread([this, handler, write = std::move(write)] {
        bool written = false;
        // A writer that throws fails the report, naming why, rather than the process.
        if (std::optional<std::string> failure = vd::FailureOf("report worker", [&] { written = write(); }))
            m_sReportError = (_("The result could not be saved.") + "\n" + wxString::FromUTF8(*failure)).ToStdWstring();
        // A handler that goes first drops what is queued for it, so a closed window hears nothing.
        vd::CallOnMainThread(*handler, [this, written] { ReportWorkerEnded(written); });
    });
    return true;
}

void vdCompareSession::JoinReportWorker()
{
    if (!m_reportWorker.joinable())
        return;
    m_reportWorker.join();
    // A closed session hears nothing of the worker's end (its queued end is dropped), so it is idle from here:
    // a busy mark left behind would keep the closing window waiting for a worker that is gone.
    if (m_bSessionClosed.load())
        in_progress = false;
}

void vdCompareSession::ReportWorkerEnded(bool written)
{
    JoinReportWorker();
    if (m_bSessionClosed.load())
        return;
    SetInProgress(false, false, false);
    if (!written)
        vd::GetPrompt().MessageBox(m_sReportError.empty() ? _("The result could not be saved.").ToStdWstring()
                                                          : m_sReportError,
                                   _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
}
