// Progress and stop test of one long engine step.
#include "engines/DiffProgress.h"

#include <wx/translation.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/SessionContext.h"

using vd::AbortStateOf;

// Turns a step's position reports into one stop answer, by one of two routes chosen here. With its
// own record, the session's abort state is handed to that record and setIncrement decides. Without
// one, the constructor keeps the session and application abort states and TestAborted compares
// against them, so a stop raised before the step began does not end it.
DiffProgress::DiffProgress(vd::SessionContext* session, bool bShow, const char* caption, std::uint64_t total,
                           bool bOwnRecord)
    : m_session(session), m_sessionAbort(AbortStateOf(session))
{
    if (!bOwnRecord) {
        if (const vd::AppServices* app = vd::GetAppServices())
            m_appAbort = app->m_bAppAbortState;
        return;
    }
    m_progress.emplace(vd::ProgressIdOf(session), m_sessionAbort);
    m_progress->SetInitData(total, bShow && caption ? wxGetTranslation(caption) : wxString(), bShow ? 1 : 0,
                            vd::ProgressForbidden(session));
}

bool DiffProgress::TestAborted()
{
    // A stop is final: once seen, the states are not asked again.
    if (m_stopped)
        return false;
    if (m_progress) {
        m_stopped = !m_progress->setIncrement(m_pos, AbortStateOf(m_session), false, nullptr);
    } else {
        const vd::AppServices* app = vd::GetAppServices();
        m_stopped = AbortStateOf(m_session) != m_sessionAbort || (app && app->m_bAppAbortState != m_appAbort);
    }
    return !m_stopped;
}

void DiffProgress::SetComplete()
{
    m_status = 2;
    if (m_progress)
        m_progress->SetComplete(m_status);
}

void DiffProgress::SetAborted()
{
    m_status = 5;
    if (m_progress)
        m_progress->SetAborted(m_status);
}
