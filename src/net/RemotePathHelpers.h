// Remote paths in each server's own syntax: splitting into folder and name, telling full from relative paths,
// resolving typed relative names, the URL through which the transfer library reaches an entry, and small
// helpers for separators, account-id braces, local names of remote files and URL escapes.
#pragma once

#include <wx/string.h>

#include "net/RemoteValues.h"
// The separator, Guardian-path and local-name helpers the two share live with the server paths.
#include "net/ServerPath.h"

namespace korta {

class AccountFTP;

// Fills folder, name and the whole-path flag by the server type's rules, on the percent-decoded path; an output
// a rule does not set keeps what the caller passed in.
void SplitFTPPath(const wxString& fullPath, ServerType serverType, wxString& folder, wxString& name,
                  bool& wholePath);
bool IsFullFTPPath(ServerType serverType, const wxString& path);
// SplitFTPPath of the URL's path.
void SplitFTPUrl(const wxString& url, ServerType serverType, wxString& folder, wxString& name, bool& wholePath);
// "ftp://host:port..." (FTP and FTPS) or "sftp://host:port..." with the path in the server's URL form; empty
// for account types without a URL form.
wxString BuildURL(const AccountFTP& account, const wxString& hostName, int port, const wxString& path,
                  bool isFolder);
// The typed relative path against the folder shown: each "../" takes one level off, "/./" folds to "/".
wxString ParseRelativePath(const wxString& folder, const wxString& relativePath);
// A name beside a remote file's path that no listing shows and no other upload picks: an overwriting upload goes
// there first and takes the file's name once whole.
wxString TemporaryUploadPath(const wxString& target);
// A "{...}" account id without its braces.
wxString TrimCurlyBraces(const wxString& accountId);
// There are no system proxy settings to read here: ProxyTypeNone, the outputs untouched.
ProxyType GetIEProxySettings(wxString& host, int& port, wxString& userName, wxString& password);

// Every byte of the UTF-8 text but letters, digits and "-._~" as "%" and two upper-case hex digits.
wxString EscapeURL(const wxString& text);
// "%" and two hex digits (either case) as the byte, every other byte as it is.
std::string UnescapeBytes(const wxString& text);
// "%" and two hex digits (either case) as the byte; "+" stays. Bytes that are not UTF-8 give the empty text.
wxString UnescapeURL(const wxString& text);
// A URL's path with its escapes decoded, each "/" component's bytes read as UTF-8 or, when they are not UTF-8, as
// ISO-8859-1, as a listing reads such names: "a%E9" is the listed "a\u00E9", never nothing.
wxString UnescapeRemotePath(const wxString& path);
// The bytes a URL's path gives its components, under the text UnescapeRemotePath reads from it: a request made
// from an address sends them as they are (AddressNames).
AddressNames AddressNamesOf(ServerType serverType, const wxString& path);
// Whether an escape of a URL's path puts a "/" or a NUL inside one of its components ("a%2Fb"): no file has such
// a name, and the text read from it would name another path, so such an address names no file.
bool EscapesHideSeparator(const wxString& path);

// Whether two addresses name one place: the scheme and host compared without letter case, the user name (any
// password aside), port and path by the bytes their escapes give.
bool SameRemoteAddress(const wxString& a, const wxString& b);
// Whether the address names the base's place or one below it: the same server as SameRemoteAddress reads it, and
// the base's path followed in the address by a "/" or nothing, so "/pub" holds "/pub/x" but never "/public".
bool RemoteAddressWithin(const wxString& address, const wxString& base);

} // namespace korta
