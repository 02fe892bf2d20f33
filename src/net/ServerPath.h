// Remote paths in each server's own syntax: a folder's path and an entry's name joined into a full path, and the
// URL the transfer library is given for a path. A path that ends in "/" names a folder in every syntax.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "net/ConnectionSettings.h"
#include "net/ServerType.h"

namespace korta {

std::wstring BuildPathFromParts(ServerType serverType, const std::wstring& remotePath, const std::wstring& name,
                                bool isDir);
// The folder name an OpenVMS listing gives as "NAME.DIR;n" as "NAME"; every other name unchanged.
std::wstring ProcessSubDirName(ServerType serverType, const std::wstring& subDirName);

// One copy of the leading (trailing) character; the empty path gives the character ("/" when it is empty too).
wxString FixLeadingCharacter(const wxString& leading, const wxString& path);
wxString FixTrailingCharacter(const wxString& trailing, const wxString& path);
// Splits a Guardian path at "." into node (leading backslash), volume (leading "$"), subvolume and file name.
void ParseTandemGuardianPath(const wxString& path, wxString& node, wxString& volume, wxString& subVolume,
                             wxString& filename);
// The last component of a full remote path: the file a path names, empty for a folder path.
wxString RemoteFileName(ServerType serverType, const wxString& path);
// The folder a "/" path (or address) lies in, ending in "/": "/a/b/" and "/a/b" give "/a/"; empty when no "/"
// is left once the trailing ones are gone.
wxString FolderHolding(const wxString& path);

// Two entry names that may be one file on the server: the same but for case, as a server that ignores case sees
// them. For the questions before something is written over, where asking once too often is harmless.
inline bool SameRemoteName(const wxString& a, const wxString& b) { return a.IsSameAs(b, false); }

// A typed name that stays inside its folder: not empty, "." or "..", with no "/" or NUL in it; a remote one has
// no "\\" either, which some servers take as a folder's end.
inline bool IsPlainName(const wxString& name, bool remote)
{
    return !name.empty() && name != "." && name != ".." && !name.Contains("/") && !name.Contains(wxUniChar(0)) &&
           !(remote && name.Contains("\\"));
}

// A name as one component of a local path: "?", "|", "<", ">", ":", "\\", "/", '"' and "*" become "_".
wxString SanitizePathComponent(wxString name);

// A name or text from a server: UTF-8 when it is well formed (no overlong forms such as E0 80 AF, which would
// hide a "/", no surrogates, nothing above U+10FFFF), else byte for byte as ISO-8859-1.
wxString ServerText(const char* bytes, size_t size);
// Whether a remote path has bytes to be sent in: false when it holds a character that has none (a surrogate
// other than the U+DC80 to U+DCFF a listing keeps a byte that is not UTF-8 as, a value above U+10FFFF), which
// would otherwise reach the server as another name.
bool RemoteNameSendable(const wxString& text);

// A remote path as the key of the tables below: without the leading, trailing and doubled "/", so "/a/b/" and
// "a//b" are one path.
wxString RemotePathKey(const wxString& path);

// The entries a server listed in bytes that are not UTF-8, which a listing reads as ISO-8859-1, each by its full
// remote path: a request for one must send the bytes listed, not the UTF-8 of the name read, or it asks for a file
// that is not there. By path, since the same text in another folder may be listed in UTF-8 and be sent so.
class NonUtf8Names {
public:
    void Add(const wxString& fullPath) { paths_.insert(RemotePathKey(fullPath)); }
    void Remove(const wxString& fullPath) { paths_.erase(RemotePathKey(fullPath)); }
    bool Has(const wxString& fullPath) const { return !paths_.empty() && paths_.count(RemotePathKey(fullPath)) != 0; }
    void Clear() { paths_.clear(); }
    bool Empty() const { return paths_.empty(); }

private:
    std::set<wxString> paths_;
};

// The bytes an address (a typed or saved URL) gives the components of its path by "%" escapes, by each component's
// entry as NonUtf8Names keys them. They name the file the address means: two names can read alike
// ("caf\xC3\xA9" in UTF-8 and "caf\xE9" read as ISO-8859-1), so what a listing read must not stand in for them.
// A component written as plain text is the listing's reading of a name, not its bytes; a component of ASCII alone
// reads the same either way. Neither is kept.
class AddressNames {
public:
    // One "/" component of an address's path: its bytes, escapes decoded, and whether an escape gave a byte
    // beyond ASCII.
    struct Part {
        std::string bytes;
        bool escaped = false;
    };
    AddressNames() = default;
    // Each part read as ServerText reads it and joined by "/"; the components kept are then those of the server
    // type's syntax, as RemotePathBytes cuts that text.
    AddressNames(ServerType serverType, const std::vector<Part>& parts);
    // The path as the address reads, for showing and for the requests made of it.
    const wxString& Text() const { return text_; }
    // The bytes the address gave the entry's own component; null when it gave none.
    const std::string* BytesOf(const wxString& entry) const;
    bool Empty() const { return bytes_.empty(); }

private:
    wxString text_;
    std::map<wxString, std::string> bytes_;
};

// The bytes a remote path is sent to the server in: each component whose entry (the path up to and naming it) the
// request's `addressed` names in the bytes it gave, else among `listed` in the ISO-8859-1 bytes it was read from,
// else in UTF-8; with `typedName` the path's own (last) component goes in UTF-8 whatever the tables say, as a new
// name typed to replace one that reads alike. Components are those of the server type's syntax: "/" paths, the
// folders and file of an OpenVMS "DISK:[A.B]FILE", the ">" parts of a Stratus VOS path. A "/" path not starting
// with "/" lies below `currentFolder` (the top when that is empty).
std::string RemotePathBytes(ServerType serverType, const wxString& path, const NonUtf8Names* listed,
                            const wxString& currentFolder = {}, const AddressNames* addressed = nullptr,
                            bool typedName = false);
// The folders, top first, whose listings would tell the bytes of those components of a full path that a listing
// could have read from ISO-8859-1 and that are not among `listed`: for a path asked for before its folders were
// listed on the connection, as a saved session or a typed address names one.
std::vector<wxString> FoldersNamingUnlisted(ServerType serverType, const wxString& path, const NonUtf8Names& listed);
// Bytes as an address writes them: each byte outside the URL's unreserved set as "%XX", "/" kept unless told.
wxString EscapedBytes(const std::string& bytes, bool keepSlash = true);
// The path as an address writes it, in the bytes RemotePathBytes gives it (EscapedBytes). Read back as an
// address, it names the same bytes.
wxString EscapedRemotePath(ServerType serverType, const wxString& path, const NonUtf8Names* listed,
                           const AddressNames* addressed = nullptr);

// What a URL is for: the transfer library, which needs every byte outside the URL's unreserved set escaped and
// implicit TLS told by its own scheme; or an account's stored and shown form, which keeps the path as typed
// (but for Stratus VOS, whose ">" and "/" would read as URL structure) and says "ftp://" for every FTP kind.
enum class UrlUse { Transfer, Account };

// The URL of a remote path on the connection's server: the scheme, host, ":" and port, then the path by the server
// type's rules. A folder's URL ends in "/", a file's does not. Empty for kinds without a URL form. A transfer's
// path components go in the bytes RemotePathBytes gives them.
wxString BuildURL(const ConnectionSettings& settings, const wxString& host, int port, const wxString& path,
                  bool isDir, UrlUse use = UrlUse::Transfer, const NonUtf8Names* listed = nullptr,
                  const AddressNames* addressed = nullptr);

} // namespace korta
