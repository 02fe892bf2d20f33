// RecordedSessions: sessions kept as records with their requests.
#include "app/SessionOpener.h"

#include "foundation/compare/CompareMode.h"

vdSessionSetup* RecordedSessions::NewSessionMode(int iMode)
{
    // Never given twice, as a window's session ids are not: a session closed and another made must not look
    // like the same one.
    const int id = ++m_sessionsMade;
    m_sessions.push_back(std::make_unique<RecordingSession>(iMode, id));
    return m_sessions.back().get();
}

bool RecordedSessions::LoadSessionsByName(const wxString& sName)
{
    m_profiles.push_back(sName);
    for (const wxString& saved : m_saved)
        if (saved.IsSameAs(sName, false))
            return NewSessionMode(VD_MODE_TEXT) != nullptr;
    return false;
}

bool RecordedSessions::StartOpenSessions()
{
    ++m_openSessionStarts;
    return !m_sessions.empty();
}

vdSessionSetup* RecordedSessions::KeepFirstSessionFor(int iMode)
{
    if (m_sessions.empty())
        return nullptr;
    m_sessions.resize(1);
    if (m_sessions.front()->GetCompareMode() == iMode)
        return m_sessions.front().get();
    m_sessions.clear();
    return nullptr;
}
