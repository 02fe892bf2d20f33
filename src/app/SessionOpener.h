// Where sessions that a command line asks for are opened: the main frame, or the record of them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "session/RecordingSession.h"
#include "session/SavedSessionsHost.h"

// Sessions the channel and start-up open stop at this many open sessions, as saved ones loaded do.
inline constexpr int kMaxHandedOverSessions = kMaxLoadedSessions;
// No more session tabs than this are open at once.
inline constexpr int kMaxSessionTabs = 50;

class SessionOpener {
public:
    virtual ~SessionOpener() = default;
    // A new session in the compare mode; null when none could be made.
    virtual vdSessionSetup* NewSessionMode(int iMode) = 0;
    virtual int OpenSessionCount() const = 0;
    // Starts a saved session or group by name; false when there is none of that name. *pOpenedOne tells whether
    // the name was one saved session's (no group's) and the load opened it: it is then the session on top.
    virtual bool LoadSessionsByName(const wxString& sName, bool* pOpenedOne) = 0;
    // Finishes setting up the sessions open at program start (those reopened from the last run), the one on top
    // last; false when no session is open.
    virtual bool StartOpenSessions() = 0;
    // A start-up command line of compare mode iMode takes the place of the sessions reopened from the last run:
    // they close but the first, which takes the command line when it is a session of that mode, and closes as
    // well otherwise. The session kept, or null.
    virtual vdSessionSetup* KeepFirstSessionFor(int iMode)
    {
        (void)iMode;
        return nullptr;
    }
    // What a command line asked for is open; target is the session it went to (null for none).
    virtual void StartupSessionDone(vdSessionSetup* target) { (void)target; }
    // Files handed over by a later invocation compare at once in target, the session they went to, as the files
    // of the program's own command line do once start-up is through.
    virtual void StartHandedOverCompare(vdSessionSetup* target) { (void)target; }
    // One saved session handed over by name compares once it is open, on top, as its own start-up compares it.
    virtual void StartHandedOverTopCompare() {}
};

// Keeps the sessions asked for as records, until windows show them.
class RecordedSessions : public SessionOpener {
public:
    vdSessionSetup* NewSessionMode(int iMode) override;
    int OpenSessionCount() const override { return static_cast<int>(m_sessions.size()); }
    bool LoadSessionsByName(const wxString& sName, bool* pOpenedOne) override;
    bool StartOpenSessions() override;
    vdSessionSetup* KeepFirstSessionFor(int iMode) override;
    void StartupSessionDone(vdSessionSetup* target) override { m_done.push_back(target); }
    void StartHandedOverCompare(vdSessionSetup* target) override { m_compared.push_back(target); }
    void StartHandedOverTopCompare() override { ++m_topCompares; }
    // A saved session of that name, which a load by name opens as one text session.
    void KeepSavedSession(const wxString& sName) { m_saved.push_back({sName, -1}); }
    // A saved group of that name, which a load by name opens as that many text sessions.
    void KeepSavedGroup(const wxString& sName, int sessions) { m_saved.push_back({sName, sessions}); }

    const std::vector<std::unique_ptr<RecordingSession>>& Sessions() const { return m_sessions; }
    // The session each finished command line went to, in order (null for none).
    const std::vector<vdSessionSetup*>& Done() const { return m_done; }
    // Names of saved sessions asked for, in order.
    const std::vector<wxString>& ProfilesAsked() const { return m_profiles; }
    // How often the open sessions were asked to start.
    int OpenSessionStarts() const { return m_openSessionStarts; }
    // The sessions handed-over command lines asked to compare, in order.
    const std::vector<vdSessionSetup*>& HandedOverCompared() const { return m_compared; }
    int HandedOverCompares() const { return static_cast<int>(m_compared.size()); }
    // How often the session on top was asked to compare.
    int TopCompares() const { return m_topCompares; }

private:
    std::vector<std::unique_ptr<RecordingSession>> m_sessions;
    std::vector<wxString> m_profiles;
    std::vector<vdSessionSetup*> m_done;
    int m_openSessionStarts = 0;
    std::vector<vdSessionSetup*> m_compared;
    int m_topCompares = 0;
    std::vector<std::pair<wxString, int>> m_saved; // name, group size (below 0: one saved session)
    int m_sessionsMade = 0;
};
