// Modules the program loads at run time rather than links (../lib/vdx): opened, their entry function called, and
// the table it returns taken only when its version is the one this build was made with. A stale module left in a
// build or an installation is refused (its table is not used), and why is kept for the caller to tell.
#pragma once

#include <cstddef>
#include <type_traits>

#include <wx/string.h>

namespace vd {

// Opens the module at `path` (its symbols shared with later modules when `globalSymbols`), calls its entry
// function `entry` and returns the table it answers when the table's leading int, its version, is `version`. Else
// null with the module closed again, and `why` says what failed: the loader's own text, or the versions expected
// and found. A table taken keeps its module loaded to the end of the run.
const void* LoadModuleTable(const wxString& path, const char* entry, int version, bool globalSymbols,
                            wxString& why);

// The same for a table type whose first member is `int version`.
template <class Api>
const Api* LoadModuleApi(const wxString& path, const char* entry, int version, bool globalSymbols, wxString& why)
{
    static_assert(std::is_standard_layout_v<Api> && offsetof(Api, version) == 0,
                  "a module table starts with its version");
    return static_cast<const Api*>(LoadModuleTable(path, entry, version, globalSymbols, why));
}

} // namespace vd
