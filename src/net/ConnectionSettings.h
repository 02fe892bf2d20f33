// What a protocol needs of an account to reach its server: the plain settings the account model fills in.
#pragma once

#include <map>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "net/ProtocolType.h"
#include "net/ServerType.h"

namespace korta {

struct ConnectionSettings {
    wxString accountId;
    AccountType accountType = AccountTypeFTP; // picks the protocol class
    ProtocolType protocol = ProtocolTypeFTP;  // and, for FTPS, the mode
    ServerType serverType = ServerTypeAuto;
    wxString host;
    int port = 21;
    wxString user;
    wxString password;
    wxString userAccount; // the FTP ACCT text, sent when not empty
    bool noPassword = false;
    bool savePassword = true;
    bool cachePassword = true;
    bool passive = true;
    bool ignoreServerIP = true; // a passive reply's address is not trusted: the control connection's is used
    TransferType transferType = TransferTypeBinary;
    int cwdMethod = 0; // 1 a single CWD to the full path, otherwise one CWD per folder
    wxString initialDirectory;
    wxString lastDirectory;
    wxString defaultListFilter;
    bool useMdtmAndSize = false;
    int nameIndex = -1; // listing columns: -1 for the syntax's own
    int sizeIndex = -1;
    int dateIndex = -1;
    wxString separator = "/";
    bool useProxy = false;
    ProxyType proxyType = ProxyTypeNone;
    wxString proxyHost;
    int proxyPort = 0;
    wxString proxyUser;
    wxString proxyPassword;
    // SFTP
    AuthenticationType sshAuthentication = AuthenticationTypePassword;
    KeyFormat sshKeyFormat = KeyFormatOpenSSH;
    wxString sshPrivateKey;
    wxString sshPublicKey;
    bool sshKeyNeedsPhrase = false;
    // FTPS
    AuthenticationType sslAuthentication = AuthenticationTypePassword;
    wxString sslCertificate;
    bool sslKeyNeedsPhrase = false;
    // The certificate authorities that vouch for FTPS servers; empty: the system's store.
    wxString trustedCAFile;
    // The known-hosts file SFTP host keys are checked against; empty: the user's own.
    wxString knownHostsFile;
    // Seconds: to connect, to wait for a reply, and without a byte before a transfer counts as stalled.
    int connectTimeout = 30;
    int responseTimeout = 60;
    int stallTimeout = 60;
    // The account's settings map the fields above were filled from: one setting changed later is laid over it
    // and the fields filled again.
    std::map<wxString, wxString> accountSettings;

    bool operator==(const ConnectionSettings&) const = default;
};

} // namespace korta
