// Where the remote accounts are stored, as the account-store descriptor the remote-file manager takes, built from
// the options; and handing a changed location to the manager.
#pragma once

#include <wx/string.h>

class vdConfig;

namespace korta {
class NetAccounts;
}

// Shared accounts win; then a file of the user's choice when one is named; else the per-user file.
wxString CreateAccountStoreDescriptor(const vdConfig& config);
// Moves the manager to the location the options now name (it asks whether to copy or merge the accounts);
// false, touching nothing, when the location did not change.
bool ChangeAccountStore(const vdConfig& config, korta::NetAccounts& accounts);
