// What a protocol needs of an account to reach its server, filled from the account's settings.
#pragma once

#include "net/ConnectionSettings.h"

namespace korta {

class AccountFTP;

// Every connection and login setting of the account; the fields no account holds (trust, timeouts) keep their
// defaults.
ConnectionSettings ConnectionSettingsFor(const AccountFTP& account);

} // namespace korta
