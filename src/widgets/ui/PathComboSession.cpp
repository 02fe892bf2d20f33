// The installed finder of path-combo sessions.
#include "widgets/ui/PathComboSession.h"

#include <utility>

namespace {

// Holds the one finder in a function-local static. It starts empty, and the lookup tests for that
// because calling an empty std::function throws.
std::function<vdxPathComboSession*(int)>& Finder()
{
    static std::function<vdxPathComboSession*(int)> finder;
    return finder;
}

} // namespace

vdxPathComboSession* FindPathComboSession(int iSessionId)
{
    return Finder() ? Finder()(iSessionId) : nullptr;
}

void InstallPathComboSessionFinder(std::function<vdxPathComboSession*(int)> finder) { Finder() = std::move(finder); }
