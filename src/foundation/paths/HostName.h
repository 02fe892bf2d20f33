// A server's host name in the form two addresses are compared in.
#pragma once

#include <string>

#include <wx/string.h>

namespace vd {

// The host (escapes already decoded, an IPv6 literal with its brackets) as UTF-8 bytes that are equal exactly when
// two hosts name one server: letters without case; a name beyond ASCII in its internationalised ASCII form (the
// UTS #46 mapping, which also folds its case and width); an IPv6 zone id ("%eth0") by its own bytes, which the
// system compares as they are. A name the mapping refuses is kept as its bytes, so it meets only itself.
std::string ComparableHostName(const wxString& host);

} // namespace vd
