// What the saved-sessions tree asks of the window that holds the open sessions (the main frame).
#pragma once

#include <list>

#include <wx/string.h>

#include "session/SessionProp.h"

class vdOpenSession;

// Loading saved sessions stops while this many sessions are open.
inline constexpr int kMaxLoadedSessions = 10;

class vdSavedSessionsHost {
public:
    virtual ~vdSavedSessionsHost() = default;
    virtual int GetSessionsCount() const = 0;
    // The session at notebook position iPage, null for another kind of page or none.
    virtual vdOpenSession* GetSessionAt(int iPage) const = 0;
    virtual vdOpenSession* GetActiveSession() const = 0;
    // The open sessions as saved entries, each renumbered with a fresh UUID that its stored form carries.
    virtual std::list<stSessionProp_Instances> GetAllOpenSessionsProp_Instance() = 0;
    // Opens a saved session as a new tab; a copy of a session open already gets a fresh UUID, and
    // *psLoaded receives the stored form actually opened. With bCompare it compares at once, as a session
    // opened from the command line does, unless the settings launch compares by hand. False when nothing could
    // be opened.
    virtual bool LoadSavedSession(const wxString& sSessionString, wxString* psLoaded, bool bCompare) = 0;
    // Closes every open session as the close command does (save prompts, running work stopped and waited
    // for); false when the user kept one open.
    virtual bool CloseAllSessionsForLoad() = 0;
};
