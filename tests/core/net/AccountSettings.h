// Account settings maps for the account tests: an id and the settings a case needs.
#pragma once

#include <initializer_list>
#include <utility>

#include "net/accounts/Account.h"

namespace vdtest {

inline korta::AccountData AccountSettings(const wxString& id,
                                          std::initializer_list<std::pair<const wxString, wxString>> more)
{
    korta::AccountData settings(more);
    settings[korta::keys::kAccountId] = id;
    return settings;
}

} // namespace vdtest
