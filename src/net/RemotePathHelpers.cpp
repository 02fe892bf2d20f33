// The server path syntaxes the library knows, and the URLs built from them.
#include "net/RemotePathHelpers.h"

#include <algorithm>

#include <wx/tokenzr.h>
#include <wx/uri.h>

#include "foundation/paths/HostName.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/text/HexCodec.h"
#include "net/accounts/Account.h"
#include "net/accounts/AccountConnection.h"

namespace korta {

namespace {

// Servers whose paths are slash paths from a root.
bool UsesSlashPaths(ServerType type)
{
    // The old server types are picked out by name. Any number above ServerTypeMLSD also counts as
    // a slash server, while an unlisted number below it, such as that of BS2000 or OpenVMS, gives
    // false and is left to that type's own rules in the callers.
    switch (type) {
    case ServerTypeAuto:
    case ServerTypeAIX:
    case ServerTypeHP3000MPE:
    case ServerTypeTandemOSS:
    case ServerTypeUNIX:
    case ServerTypeVShell:
    case ServerTypeMLSD: return true;
    default: return static_cast<int>(type) > ServerTypeMLSD;
    }
}

// Trailing slashes go first, so a text of slashes alone is already empty when the second loop
// starts. "//a/b/" gives "a/b"; inner slashes stay.
wxString TrimSlashes(wxString text)
{
    while (text.EndsWith("/"))
        text.RemoveLast();
    while (text.StartsWith("/"))
        text.erase(0, 1);
    return text;
}

// The -1 for a non-digit lets callers test for ">= 0", or for ">= 8" where they want the top bit
// of a byte.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string EscapeBytes(const char* bytes, std::size_t length)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        // The byte must be unsigned: a negative char shifted right would index kHex below its
        // start. Byte 0xE9 gives 14 and 9, written "%E9".
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The last "]" decides the case, since a file name follows it and a folder path ends with it.
void SplitOpenVMS(const wxString& full, wxString& folder, wxString& name)
{
    const wxString text = TrimSlashes(full);
    const std::size_t bracket = text.rfind(']');
    if (bracket == wxString::npos) {
        const std::size_t dot = text.rfind('.');
        // Without a bracket the last dot separates the levels: "A.B.C" gives folder "A.B" and name
        // "C". Without a dot the folder is empty.
        folder = dot == wxString::npos ? wxString() : text.substr(0, dot);
        name = dot == wxString::npos ? text : text.substr(dot + 1);
    } else if (bracket + 1 < text.length()) {
        // The bracket stays with the folder: "DISK:[A.B]C.TXT" gives "DISK:[A.B]" and "C.TXT".
        folder = text.substr(0, bracket + 1);
        name = text.substr(bracket + 1);
    } else {
        // A bracketed folder path ("[A.B]"): its last level is an entry of its parent.
        const std::size_t dot = text.rfind('.');
        // In "[A.B]" the dot is at 2 and the bracket at 4, so the folder is "[A" plus a new "]"
        // and the name is the one character between them. "[A]" has no level to take off: it stays
        // the folder and the name is empty.
        folder = dot == wxString::npos ? text : text.substr(0, dot) + "]";
        name = dot == wxString::npos ? wxString() : text.substr(dot + 1, bracket - dot - 1);
    }
}

void SplitTandemGuardian(const wxString& full, wxString& folder, wxString& name)
{
    const wxString text = TrimSlashes(full);
    wxString node, volume, subvolume, fileName;
    ParseTandemGuardianPath(text, node, volume, subvolume, fileName);
    // Without both a volume and a subvolume there is no parent to name, so the whole trimmed text
    // becomes the name.
    if (volume.empty() || subvolume.empty()) {
        folder.clear();
        name = text;
        return;
    }
    // The node is optional and brings its own dot. With node N, volume V, subvolume S and file F
    // the folder is "N.V.S" and the name "F"; without the file they are "N.V" and "S".
    folder = node.empty() ? wxString() : node + ".";
    if (!fileName.empty()) {
        folder += volume + "." + subvolume;
        name = fileName;
    } else {
        folder += volume;
        name = subvolume;
    }
}

} // namespace

std::string UnescapeBytes(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    std::string out;
    for (std::size_t i = 0; i < bytes.length(); ++i) {
        // Both digits must lie inside the text, so a cut or malformed escape such as "%4" or "%zz"
        // is copied as written.
        if (bytes[i] == '%' && i + 2 < bytes.length() && HexDigit(bytes[i + 1]) >= 0 &&
            HexDigit(bytes[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(bytes[i + 1]) * 16 + HexDigit(bytes[i + 2]));
            // Together with the loop's own step this passes the whole escape, so decoded output is
            // not decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            out += bytes[i];
        }
    }
    return out;
}

namespace {

// Whether an escape in the text gives a byte beyond ASCII.
bool EscapesBeyondAscii(const wxString& text)
{
    // The search resumes one character after each "%", so "%%E9" is still found.
    for (std::size_t at = text.find('%'); at != wxString::npos && at + 2 < text.length(); at = text.find('%', at + 1)) {
        const wxUniChar high = text[at + 1], low = text[at + 2];
        // The ASCII test comes before the cast, which could otherwise cut a wide character down to
        // something that looks like a hex digit. A high digit of 8 or more means a byte from 0x80
        // up: "%E9" counts, "%41" does not.
        if (high.IsAscii() && low.IsAscii() && HexDigit(static_cast<char>(high)) >= 8 &&
            HexDigit(static_cast<char>(low)) >= 0)
            return true;
    }
    return false;
}

// The parts of an address that tell which place it names, each in the form it is compared in.
struct AddressKey {
    wxString scheme; // lower case: it has no letter case
    std::string host, user, port, path; // the host as vd::ComparableHostName gives it
};

// A false result can leave the key partly filled, so callers use it only after true.
bool ReadAddressKey(const wxString& address, AddressKey& key)
{
    const std::size_t scheme = address.find("://");
    if (scheme == wxString::npos || scheme == 0)
        return false;
    key.scheme = address.Left(scheme).Lower();
    const std::size_t hostStart = scheme + 3, end = korta_util::RemoteAuthorityEnd(address, hostStart);
    const wxString authority = address.Mid(hostStart, end - hostStart);
    // The last "@" ends the user part, so one written inside a password does no harm: "u:p@q@h"
    // gives user "u" and host "h".
    const std::size_t at = authority.rfind('@');
    wxString hostPort = authority;
    if (at != wxString::npos) {
        key.user = UnescapeBytes(authority.Left(at).BeforeFirst(':'));
        hostPort = authority.Mid(at + 1);
    }
    // "[v6]:port" holds colons of its own.
    const std::size_t bracket = hostPort.rfind(']');
    const std::size_t colon = hostPort.rfind(':');
    // A colon starts a port only after the bracket. In "[::1]:22" the bracket is at 4 and the
    // colon at 5; in "[::1]" the last colon, at 2, belongs to the host and the port stays empty.
    if (colon != wxString::npos && (bracket == wxString::npos || colon > bracket)) {
        key.port = hostPort.Mid(colon + 1).utf8_string();
        hostPort.Truncate(colon);
    }
    key.host = vd::ComparableHostName(UnescapeURL(hostPort));
    if (key.host.empty())
        return false;
    key.path = UnescapeBytes(address.Mid(end));
    if (key.path.empty())
        key.path = "/";
    return true;
}

bool SameServer(const AddressKey& a, const AddressKey& b)
{
    // Ports are compared as written, so a port left out differs from one spelled out, even the
    // standard one.
    return a.scheme == b.scheme && a.host == b.host && a.user == b.user && a.port == b.port;
}

} // namespace

wxString EscapeURL(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    // The escaped text is pure ASCII, and a NUL has become "%00", so c_str() cannot cut it short.
    return wxString::FromAscii(EscapeBytes(bytes.data(), bytes.length()).c_str());
}

wxString UnescapeURL(const wxString& text)
{
    const std::string out = UnescapeBytes(text);
    return wxString::FromUTF8(out.data(), out.size());
}

AddressNames AddressNamesOf(ServerType serverType, const wxString& path)
{
    // Cut at "/" before the escapes are decoded, so a component's bytes are its own; an escaped "/" would still
    // read as a separator in the text, which is why requests refuse such an address (EscapesHideSeparator).
    std::vector<AddressNames::Part> parts;
    // The "<=" keeps the empty component after a final slash: "/a/" gives "", "a" and "", and an
    // empty path gives one empty component.
    for (size_t begin = 0; begin <= path.length();) {
        size_t end = path.find('/', begin);
        if (end == wxString::npos)
            end = path.length();
        const wxString part = path.Mid(begin, end - begin);
        parts.push_back({UnescapeBytes(part), EscapesBeyondAscii(part)});
        begin = end + 1;
    }
    return AddressNames(serverType, parts);
}

wxString UnescapeRemotePath(const wxString& path) { return AddressNamesOf(ServerTypeUNIX, path).Text(); }

bool EscapesHideSeparator(const wxString& path)
{
    // A decoded "/" that the written path does not have came from an escape.
    const std::string bytes = UnescapeBytes(path);
    // "/a%2Fb" has one slash as written and two once decoded, so it is reported. A NUL needs its
    // own test because it does not change the slash count.
    return std::count(bytes.begin(), bytes.end(), '/') != std::count(path.begin(), path.end(), wxUniChar('/')) ||
           bytes.find('\0') != std::string::npos;
}

bool SameRemoteAddress(const wxString& a, const wxString& b)
{
    // An address that cannot be read matches nothing, not even itself.
    AddressKey first, second;
    return ReadAddressKey(a, first) && ReadAddressKey(b, second) && SameServer(first, second) &&
           first.path == second.path;
}

bool RemoteAddressWithin(const wxString& address, const wxString& base)
{
    AddressKey inner, outer;
    if (!ReadAddressKey(address, inner) || !ReadAddressKey(base, outer) || !SameServer(inner, outer))
        return false;
    // An address path shorter than the base fails here, so the index below stays within the text.
    if (inner.path.compare(0, outer.path.length(), outer.path) != 0)
        return false;
    // The base path holds at least "/", so back() is valid. A base ending in a slash already ends
    // at a component boundary.
    return inner.path.length() == outer.path.length() || outer.path.back() == '/' ||
           inner.path[outer.path.length()] == '/';
}

void SplitFTPPath(const wxString& fullPath, ServerType serverType, wxString& folder, wxString& name,
                  bool& wholePath)
{
    // Decoding comes before splitting, so an escaped separator splits like a written one.
    const wxString full = UnescapeURL(fullPath);
    if (UsesSlashPaths(serverType)) {
        // The root has no name of its own, and the caller's name is left as it was.
        if (full == "/") {
            folder = "/";
            return;
        }
        const std::size_t slash = full.rfind('/');
        // A path ending in a slash is not split: "a/b/" becomes the name as a whole, with an empty
        // folder.
        if (slash == wxString::npos || slash + 1 == full.length()) {
            folder.clear();
            name = full;
        } else {
            folder = slash == 0 ? wxString("/") : full.substr(0, slash);
            name = full.substr(slash + 1);
        }
        return;
    }
    switch (serverType) {
    case ServerTypeBS2000: {
        folder.clear();
        name = full;
        wholePath = true;
        // The first dot splits here, not the last: "A.B.C" gives "A" and "B.C". With no dot, or
        // only a final one, the whole path is the name and the flag stays true.
        const std::size_t dot = full.find('.');
        if (dot != wxString::npos && dot + 1 < full.length()) {
            folder = full.substr(0, dot);
            name = full.substr(dot + 1);
            wholePath = false;
        }
        break;
    }
    case ServerTypeOpenVMS: SplitOpenVMS(full, folder, name); break;
    case ServerTypeStratusVOS: {
        const wxString text = TrimSlashes(full);
        // "%S>A>F" gives folder "%S>A" and name "F". The flag is only ever set in this case, so
        // callers must clear it beforehand.
        const std::size_t sep = text.rfind('>');
        if (sep == wxString::npos || sep + 1 == text.length()) {
            folder.clear();
            name = text;
            wholePath = true;
        } else {
            folder = text.substr(0, sep);
            name = text.substr(sep + 1);
        }
        break;
    }
    case ServerTypeTandemGuardian: SplitTandemGuardian(full, folder, name); break;
    // The remaining types have no folder rule: the folder keeps the caller's value.
    default: name = full; break;
    }
}

bool IsFullFTPPath(ServerType serverType, const wxString& path)
{
    if (path.empty())
        return false;
    if (UsesSlashPaths(serverType))
        return path[0] == '/';
    switch (serverType) {
    case ServerTypeBS2000: return path[0] == ':';
    // Both marks are needed: "DISK:[A]" is full, "[A]" is still relative to a device.
    case ServerTypeOpenVMS: return path.find(']') != wxString::npos && path.find(':') != wxString::npos;
    case ServerTypeStratusVOS: return path[0] == '%';
    case ServerTypeTandemGuardian: return path[0] == '\\';
    default: return false;
    }
}

void SplitFTPUrl(const wxString& url, ServerType serverType, wxString& folder, wxString& name, bool& wholePath)
{
    // A raw "/" in the user information would end the authority early for wxURI, and the path
    // would begin inside the password.
    const wxURI uri(korta_util::WithUserInfoSlashesEscaped(url));
    SplitFTPPath(uri.GetPath(), serverType, folder, name, wholePath);
}

wxString BuildURL(const AccountFTP& account, const wxString& hostName, int port, const wxString& path,
                  bool isFolder)
{
    return BuildURL(ConnectionSettingsFor(account), hostName, port, path, isFolder, UrlUse::Account);
}

wxString ParseRelativePath(const wxString& folder, const wxString& relativePath)
{
    wxString result = folder;
    wxString work = relativePath;
    // The test keeps a name such as "a../b" out of the loop, which would otherwise take its "../"
    // for a step up.
    if (relativePath.length() >= 2 && (relativePath.StartsWith("..") || relativePath.Contains("/../"))) {
        for (std::size_t up = work.find("../"); up != wxString::npos; up = work.find("../")) {
            work.erase(up, 3);
            // From "/a/b", "../c" gives "/a/c". Steps beyond the root find no slash and change
            // nothing, so "../../../x" gives "/x".
            const std::size_t slash = result.rfind('/');
            if (slash != wxString::npos)
                result.erase(slash);
        }
    }
    result += "/" + work;
    // Each search starts again from the front because neighbouring matches share a slash: "/././x"
    // needs two rounds to become "/x".
    for (std::size_t dot = result.find("/./"); dot != wxString::npos; dot = result.find("/./"))
        result.replace(dot, 3, "/");
    return result;
}

wxString TemporaryUploadPath(const wxString& target)
{
    constexpr std::size_t kTagChars = 8;
    const int slash = target.Find('/', true);
    // The folder keeps its slash, so "/pub/a.txt" becomes "/pub/.a.txt.", eight tag characters and
    // ".part", and a bare name gets no slash.
    const wxString folder = slash == wxNOT_FOUND ? wxString() : target.Left(static_cast<size_t>(slash) + 1);
    const wxString name = slash == wxNOT_FOUND ? target : target.Mid(static_cast<size_t>(slash) + 1);
    wxString tag(GenerateUUID());
    tag.Replace("-", "");
    return folder + "." + name + "." + tag.Left(kTagChars) + ".part";
}

wxString TrimCurlyBraces(const wxString& accountId)
{
    wxString id = accountId;
    if (id.Contains("{"))
        id.erase(0, 1);
    if (id.Contains("}"))
        id.RemoveLast();
    return id;
}

ProxyType GetIEProxySettings(wxString&, int&, wxString&, wxString&) { return ProxyTypeNone; }

} // namespace korta
