// One open or saved session as the saved-sessions tree takes it, and the fields of a stored session.
#pragma once

#include <vector>

#include <wx/string.h>

struct stSessionProp_Instances {
    wxString strSessionProp; // the stored form of the session
    wxString strSessionUUID;
    wxString strSessionName;
};

// Field n (from 1) of a stored session; empty past the last field.
wxString SessionStringField(const wxString& sSession, int n);
// The stored session under another name (field 2); the other fields stay. A string of fewer than two fields
// has no name to change and comes back as it is.
wxString SessionStringWithName(const wxString& sSession, const wxString& sName);
// The stored session under another UUID (field 1).
wxString SessionStringWithUUID(const wxString& sSession, const wxString& sUUID);

// One item of the stored saved-sessions list: a session's stored form, or a group's name and its sessions.
struct stSavedListItem {
    bool bGroup = false;
    wxString sName;                 // groups
    std::vector<wxString> sessions; // a group's sessions; for a session item, its stored form alone
};

// Reads one item: "name^S1^S2" and a bare name without ";" are groups, anything else with ";" a session.
// A group whose name holds "^" or ";" is written in an escaped form behind a marker, which is read first.
stSavedListItem ReadSavedListItem(const wxString& sItem);
// The item of a group; empty for a group without name and sessions, which is not stored.
wxString WriteSavedListGroup(const wxString& sName, const std::vector<wxString>& sessions);
