// The server, login and path a bench tool's URL names: ftp://, ftpes:// (TLS on control and data), ftps://
// (implicit TLS) or sftp://, with user[:password]@ and the port. BENCH_CA names the CA that vouches for a TLS
// server, BENCH_KEY an SSH key (its ".pub" beside it), BENCH_KNOWN_HOSTS the known-hosts file (a key not in it is
// trusted and added), BENCH_REFINE=1 asks each listed entry's size and time as well.
#pragma once

#include <cstdlib>
#include <string>

#include <wx/string.h>
#include <wx/uri.h>

#include "net/ConnectionSettings.h"

namespace vdbench {

struct Target {
    korta::ConnectionSettings settings;
    wxString path;
};

inline wxString Unescaped(const wxString& text) { return wxURI::Unescape(text); }

inline bool ParseUrl(const std::string& url, Target& target)
{
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos)
        return false;
    const std::string scheme = url.substr(0, schemeEnd);
    korta::ConnectionSettings& s = target.settings;
    if (scheme == "ftp")
        s.protocol = korta::ProtocolTypeFTP, s.accountType = korta::AccountTypeFTP, s.port = 21;
    else if (scheme == "ftpes")
        s.protocol = korta::ProtocolTypeFTPSControlData, s.accountType = korta::AccountTypeFTPS, s.port = 21;
    else if (scheme == "ftps")
        s.protocol = korta::ProtocolTypeFTPSImplicit, s.accountType = korta::AccountTypeFTPS, s.port = 990;
    else if (scheme == "sftp")
        s.protocol = korta::ProtocolTypeSFTP, s.accountType = korta::AccountTypeSFTP, s.port = 22;
    else
        return false;
    std::string rest = url.substr(schemeEnd + 3);
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    target.path = slash == std::string::npos ? wxString("/") : Unescaped(wxString::FromUTF8(rest.substr(slash)));
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        const std::string login = authority.substr(0, at);
        authority = authority.substr(at + 1);
        const size_t colon = login.find(':');
        s.user = Unescaped(wxString::FromUTF8(login.substr(0, colon)));
        if (colon != std::string::npos)
            s.password = Unescaped(wxString::FromUTF8(login.substr(colon + 1)));
    }
    const size_t colon = authority.rfind(':');
    s.host = wxString::FromUTF8(authority.substr(0, colon));
    if (colon != std::string::npos)
        s.port = std::atoi(authority.c_str() + colon + 1);
    if (const char* ca = std::getenv("BENCH_CA"))
        s.trustedCAFile = wxString::FromUTF8(ca);
    if (const char* key = std::getenv("BENCH_KEY")) {
        s.sshAuthentication = korta::AuthenticationTypePublicKey;
        s.sshPrivateKey = wxString::FromUTF8(key);
        s.sshPublicKey = s.sshPrivateKey + ".pub";
    }
    // The listing asks each entry's size and date as well, as accounts with "Use MDTM and SIZE" do.
    if (const char* refine = std::getenv("BENCH_REFINE"))
        s.useMdtmAndSize = std::string(refine) == "1";
    if (const char* hosts = std::getenv("BENCH_KNOWN_HOSTS"))
        s.knownHostsFile = wxString::FromUTF8(hosts);
    return !s.host.empty();
}

} // namespace vdbench
