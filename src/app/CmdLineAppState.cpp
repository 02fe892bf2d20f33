// Storing the defaults a command line set as the configuration's.
#include "app/CmdLineAppState.h"

#include <wx/debug.h>
#include <wx/thread.h>

#include "config/Config.h"

void StoreCommandLineDefaults(vdCmdLineAppState& state)
{
    wxASSERT_MSG(wxIsMainThread(), "the configuration is written from the window thread only");
    if (state.m_FolderCompareRecursiveMode >= 0)
        vdConfig::Instance()->SetFolderCompareRecursiveMode(state.m_FolderCompareRecursiveMode != 0);
    if (state.m_ForceLoadFilesinTextMode >= 0)
        vdConfig::Instance()->SetForceLoadFilesinTextMode(state.m_ForceLoadFilesinTextMode != 0);
    // Stored once: a later command line that does not give the switch leaves the setting as the user has it.
    state.m_FolderCompareRecursiveMode = -1;
    state.m_ForceLoadFilesinTextMode = -1;
}
