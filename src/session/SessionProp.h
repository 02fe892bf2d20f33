// One open or saved session as the saved-sessions tree takes it, and the fields of a stored session.
#pragma once

#include <wx/string.h>

struct stSessionProp_Instances {
    wxString strSessionProp; // the stored form of the session
    wxString strSessionUUID;
    wxString strSessionName;
};

// Field n (from 1) of a stored session (fields joined by ";", no escaping); empty past the last field.
wxString SessionStringField(const wxString& sSession, int n);
