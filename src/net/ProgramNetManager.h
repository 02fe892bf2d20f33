// The program's one remote-file manager as every thread reaches it. A look-up holds the manager until it returns,
// and taking the manager away waits for the look-ups under way, so a compare worker asking for an account's
// settings never reads a manager the closing window is freeing.
#pragma once

#include <functional>

#include <wx/string.h>

#include "net/ConnectionSettings.h"

namespace korta {
class NetManager;
}

namespace vd {

// Makes manager the program's one; null takes it away, returning once no thread uses the one before.
void SetProgramNetManager(korta::NetManager* manager);

// Calls use with the program's manager, held against its going away until use returns; false, without calling
// use, while there is none. Any thread; use must not wait for the thread that takes the manager away.
bool WithProgramNetManager(const std::function<void(korta::NetManager&)>& use);

// The connection settings of one of the program's accounts, for the remote bridge; false for an id that names
// no FTP-family account or while there is no manager.
bool ProgramAccountSettings(const wxString& accountId, korta::ConnectionSettings& settings);

// The account of the program's that serves the URL's exact server; empty when none does or there is no manager.
wxString ProgramAccountFor(const wxString& url);

} // namespace vd
