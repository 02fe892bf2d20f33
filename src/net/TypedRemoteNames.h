// The names typed into a remote file dialog's name box, one bare name or several in double quotes, each made
// into a folder and a name in the account's server syntax.
#pragma once

#include <vector>

#include <wx/string.h>

#include "net/ServerType.h"

namespace korta {

struct TypedRemoteName {
    wxString remotePath;       // the folder the name is in
    wxString name;
    bool fullPathOnly = false; // the syntax gave the whole text as the name
};

// In typed order. Full paths are split; on slash servers relative names ("../x", "./x") are resolved against
// the folder shown and names holding "/" are taken below it; any other name stays whole in that folder.
std::vector<TypedRemoteName> ParseTypedRemoteNames(ServerType serverType, const wxString& remoteFolder,
                                                   const wxString& typed);

} // namespace korta
