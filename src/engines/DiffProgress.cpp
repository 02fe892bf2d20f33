// Progress and stop test of one long engine step.
#include "engines/DiffProgress.h"

#include "foundation/services/SessionContext.h"

namespace {

int SessionIdOf(const vd::SessionContext* session) { return session ? session->GetSessionId() : -1; }
int AbortStateOf(const vd::SessionContext* session) { return session ? session->SessionAbortState() : 0; }

} // namespace

DiffProgress::DiffProgress(vd::SessionContext* session, bool bShow, const wxString& caption, std::uint64_t total)
    : m_session(session), m_progress(SessionIdOf(session), AbortStateOf(session))
{
    m_progress.SetInitData(total, caption, bShow ? 1 : 0, session && session->ForbidAnyProgresses());
}

bool DiffProgress::TestAborted()
{
    if (m_stopped)
        return false;
    m_stopped = !m_progress.setIncrement(m_pos, AbortStateOf(m_session), false, nullptr);
    return !m_stopped;
}

void DiffProgress::SetComplete()
{
    m_status = 2;
    m_progress.SetComplete(m_status);
}

void DiffProgress::SetAborted()
{
    m_status = 5;
    m_progress.SetAborted(m_status);
}
