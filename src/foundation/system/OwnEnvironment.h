// Variables the program sets in its own environment for itself alone, and the environment the programs it starts
// are given: the process's own less those.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vd {

// Sets `name` to `value` for this process alone, unless the environment names it already: a choice the user made
// there stays, and is passed on. Only while the process has a single thread: setenv beside a getenv on another
// thread is undefined behaviour, so the environment is settled before the first thread starts and never changed
// after.
void SetForThisProcessOnly(const char* name, const char* value);
// The names set by SetForThisProcessOnly, which no started program sees.
const std::vector<std::string>& OwnVariables();
bool IsOwnVariable(const std::string& name);
// The "NAME=value" entries a started program is given: the process's environment less the program's own variables,
// those `overrides` names and those `removed` names, then `overrides`.
std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& overrides = {},
                                          const std::vector<std::string>& removed = {});

} // namespace vd
