// The program-wide folder sync rule sets, kept in the per-user folder between runs.
#pragma once

#include <wx/string.h>

#include "folders/SyncRules.h"

// Names the default rules file and reads it into the emptied list; without a file (or when the user chose to replace
// an out-of-date one) the built-in sets are made and written at once. A file not read whole, or replaced, is first
// kept aside under a free name; the notice naming that copy is returned, empty when there was none.
wxString ReadDefaultRules(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules);
// Writes the list to the default rules file, naming it first when no name is known yet; false without a name,
// and false with "path: the system's reason" in *failure (when given) when the file could not be written.
bool SaveDefaultRules(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules, wxString* failure = nullptr);
// Sessions start from a copy of this list, and their edited sets are merged back into it and saved to the file at
// once; both refer to the caller's list and name until UninstallProgramRuleSets.
void InstallProgramRuleSets(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules);
void UninstallProgramRuleSets();
