// The encoding the user's locale names, for text written for the user (reports) after this process set its own
// locale to another: the command line reads file names as UTF-8 whatever encoding the user's locale names.
#pragma once

#include <string>

namespace korta_util {

// Keeps the user's encoding; empty to follow the process's locale again.
void KeepUserCodeset(const std::string& codeset);
// The kept encoding, else the one the process's locale names now.
std::string UserCodeset();

} // namespace korta_util
