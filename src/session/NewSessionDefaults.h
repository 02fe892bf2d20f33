// What a new saved session starts from: the settings string and compare mode of each kind a user can define.
#pragma once

#include <wx/string.h>

struct stNewSessionDefault {
    int iMode = 0;     // 0 for a label that names no kind
    wxString strProp;  // sUUID, ";" and the kind's default fields
};

// The kinds are named by the translated labels "Text Mode | Text Mode", "Binary Fast Mode | Binary Fast Mode",
// "Binary Smart Mode | Binary Smart Mode", "Folder Mode | Folder Mode", "Folder Sync Mode | Folder Sync Mode"
// and "Table Mode | Table Mode".
stNewSessionDefault NewSessionDefault(const wxString& strName, const wxString& sUUID);
