// Progress and stop test of one long engine step.
#include "engines/DiffProgress.h"

#include "foundation/services/AppServices.h"
#include "foundation/services/SessionContext.h"

DiffProgress::DiffProgress(vd::SessionContext* session, bool) : m_session(session)
{
    if (vd::AppServices* app = vd::GetAppServices())
        m_appAbortState = app->m_bAppAbortState;
    if (session)
        m_sessionAbortState = session->SessionAbortState();
}

bool DiffProgress::TestAborted()
{
    if (m_stopped)
        return false;
    if (vd::AppServices* app = vd::GetAppServices(); app && app->m_bAppAbortState != m_appAbortState)
        m_stopped = true;
    if (m_session && m_session->SessionAbortState() != m_sessionAbortState)
        m_stopped = true;
    return !m_stopped;
}
