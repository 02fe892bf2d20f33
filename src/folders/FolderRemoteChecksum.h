// Which checksum the servers of a folder compare's remote sides compute for it, and the notice when they cannot:
// the compare then goes on without remote checksums, or the user ends it.
#pragma once

#include <wx/string.h>

namespace vd::folders {

// One side of the compare as the choice sees it.
struct RemoteChecksumSide {
    bool remote = false;
    // The checksum commands the side's server offers (1 XCRC, 2 XMD5, 4 XSHA1, 8 XSHA256); 0 or below when it offers
    // none or could not be asked. A local side is not asked and keeps -1.
    int mask = -1;
    wxString path; // the side's stored path, which names its server
};

struct RemoteChecksumChoice {
    bool agreed = false;        // every remote server computes hashKind
    unsigned char hashKind = 0; // 0 when no remote checksums are used
    wxString notice;            // what the user is told when not agreed
};

// The choice for the three sides; fmsCompareType is the session's folder compare type (1 Full, 2 Smart, else Basic),
// which the notice says the compare falls back to.
RemoteChecksumChoice ChooseRemoteChecksum(const RemoteChecksumSide sides[3], int fmsCompareType);

// The server a remote path names, "host::port" ("host::" without a port); empty when the path names no host.
wxString ChecksumServerName(const wxString& path);

} // namespace vd::folders
