// The program's own environment variables and the environment of the programs it starts.
#include "foundation/system/OwnEnvironment.h"

#include <algorithm>
#include <cstdlib>

// Setting a variable here records its name in one shared list; building a child's environment
// walks environ and drops the names on that list. A variable set by another route is passed on
// like an inherited one.
extern char** environ;

namespace vd {

namespace {

// Written only before any thread starts, read by any thread after.
std::vector<std::string>& Names()
{
    static std::vector<std::string> names;
    return names;
}

} // namespace

void SetForThisProcessOnly(const char* name, const char* value)
{
    // A variable present with an empty value counts as set. A repeated call for a name set here
    // also stops, keeping the first value.
    if (std::getenv(name) != nullptr)
        return;
    ::setenv(name, value, 1);
    Names().emplace_back(name);
}

const std::vector<std::string>& OwnVariables() { return Names(); }

bool IsOwnVariable(const std::string& name)
{
    const std::vector<std::string>& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& overrides,
                                          const std::vector<std::string>& removed)
{
    std::vector<std::string> all;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry(*e);
        // "A=b=c" gives A; an entry without "=" is taken whole as the name.
        const std::string name = entry.substr(0, entry.find('='));
        const bool overridden = std::any_of(overrides.begin(), overrides.end(),
                                            [&name](const auto& kv) { return kv.first == name; });
        if (!overridden && !IsOwnVariable(name) && std::find(removed.begin(), removed.end(), name) == removed.end())
            all.push_back(entry);
    }
    // Not filtered: an override reaches the child even when its name is the program's own or in
    // `removed`.
    for (const auto& [key, value] : overrides)
        all.push_back(key + "=" + value);
    return all;
}

} // namespace vd
