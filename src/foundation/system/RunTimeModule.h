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

// Starts every toolkit part whose class is loaded but that neither the toolkit's start nor an earlier call
// started; nothing before the toolkit's start. Window thread only.
void StartLateToolkitParts();

// The same for a module that brings toolkit libraries the program does not link. The toolkit starts the parts
// of its libraries (their wxModule classes: an HTML view's tag handlers, say) once, at its own start, and only
// those loaded then; the parts the module's load brought in are started here, once each, and kept to the end of
// the run.
template <class Api>
const Api* LoadToolkitModuleApi(const wxString& path, const char* entry, int version, wxString& why)
{
    const Api* api = LoadModuleApi<Api>(path, entry, version, false, why);
    if (api)
        StartLateToolkitParts();
    return api;
}

} // namespace vd
