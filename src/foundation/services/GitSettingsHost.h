// What the options dialog's Git page asks of the program's Git core, which the application keeps: the excluded
// folders, their dialog, and the stored Git settings taken over by the core. Without the host (no main frame)
// the page stores the settings alone.
#pragma once

#include "foundation/text/StringList.h"

namespace vd {

class GitSettingsHost {
public:
    virtual ~GitSettingsHost() = default;
    // The folders the repository search passes over, in the user's order.
    virtual vdxStringList ExcludedFolders() = 0;
    // The user edits the list in the excluded-folders dialog, which applies a confirmed change to the program
    // itself; true, with the edited list, when a change was confirmed.
    virtual bool EditExcludedFolders(vdxStringList& folders) = 0;
    // The Git settings just stored reach the core. With bSave the core saves them (and its entries in the user's
    // Git configuration); the repository search then starts (iScanRequest 1, with the flags) or stops (0; -1
    // leaves it); Git switched off empties the Git panes, and a switched state lays them out again.
    virtual void ApplyGitSettings(bool bSave, int iScanRequest, int iScanFlags, bool bStateChanged) = 0;
};

// The installed host, or null.
GitSettingsHost* GetGitSettingsHost();
// Installs (or with null removes) the host; the caller keeps ownership.
void InstallGitSettingsHost(GitSettingsHost* host);

} // namespace vd
