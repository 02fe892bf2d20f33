// The connection settings of a remote account on a loopback FTP server, for tests that reach it through the
// remote operations. Header only: included by tests whose areas use the remote-file library.
#pragma once

#include <wx/string.h>

#include "net/ConnectionSettings.h"
#include "support/LoopbackServer.h"

namespace vdtest {

inline korta::ConnectionSettings LoopbackFtpAccount(const LoopbackServer& server, const wxString& accountId)
{
    korta::ConnectionSettings s;
    s.accountId = accountId;
    s.protocol = korta::ProtocolTypeFTP;
    s.accountType = korta::AccountTypeFTP;
    s.host = "127.0.0.1";
    s.port = server.port;
    s.user = wxString::FromUTF8(server.user);
    s.password = wxString::FromUTF8(server.password);
    s.connectTimeout = s.responseTimeout = s.stallTimeout = 20;
    return s;
}

} // namespace vdtest
