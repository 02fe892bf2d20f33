// The caller's own data that rides along with a remote operation and comes back unchanged in its result.
#pragma once

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/string.h>

namespace korta {

struct NET_USER_DATA {
    wxUint64 Flags = 0; // handed to the protocol with a batch download
    wxUint64 Id = 0;
    wxUint64 Int = 0;
    wxString String;
    wxArrayString matchFileSpec;  // names a batch download takes
    wxArrayString ignoreFileSpec; // names a batch download skips
    int crcIntegrity = 0;
    void* Other = nullptr; // the caller's; never followed, never freed here
};

// What a caller without data of its own passes.
inline const NET_USER_DATA NET_USER_DATA_DEFAULT{};

} // namespace korta
