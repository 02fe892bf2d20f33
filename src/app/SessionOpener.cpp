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

bool RecordedSessions::LoadSessionsByName(const wxString& sName, bool* pOpenedOne)
{
    m_profiles.push_back(sName);
    if (pOpenedOne)
        *pOpenedOne = false;
    for (const auto& [name, groupSize] : m_saved) {
        if (!name.IsSameAs(sName, false))
            continue;
        if (groupSize < 0 && NewSessionMode(VD_MODE_TEXT) && pOpenedOne)
            *pOpenedOne = true;
        for (int i = 0; i < groupSize; ++i)
            NewSessionMode(VD_MODE_TEXT);
        return true;
    }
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
