// What a protocol needs of an account to reach its server, filled from the account's settings.
#pragma once

#include "net/ConnectionSettings.h"

namespace korta {

class AccountFTP;

// Every connection and login setting of the account; the fields no account holds (trust, timeouts) keep their
// defaults.
ConnectionSettings ConnectionSettingsFor(const AccountFTP& account);

// The settings with one account setting changed: the fields are filled again from the changed map, while what no
// account holds stays as it was, and so does a password typed in during the session unless the change is to the
// password or to whom and where it logs in.
ConnectionSettings WithAccountSetting(const ConnectionSettings& settings, const wxString& key, const wxString& value);

} // namespace korta
