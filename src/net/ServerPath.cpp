// Remote paths in each server's own syntax, and the URLs of remote paths.
#include "net/ServerPath.h"

#include <algorithm>
#include <vector>

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

#include "foundation/encoding/Utf8Codec.h"

namespace korta {

namespace {

wxString StripSlashes(wxString path)
{
    while (path.StartsWith("/"))
        path.Remove(0, 1);
    while (path.EndsWith("/"))
        path.RemoveLast();
    return path;
}

wxString StripTrailing(wxString path, const wxString& end)
{
    while (!path.empty() && path.EndsWith(end))
        path.RemoveLast();
    return path;
}

wxString Default(const wxString& remotePath, const wxString& name, bool isDir)
{
    wxString path = FixLeadingCharacter("/", remotePath);
    path = FixTrailingCharacter("/", path) + StripSlashes(name);
    return isDir ? FixTrailingCharacter("/", path) : path;
}

wxString Stratus(const wxString& remotePath, const wxString& name, bool isDir)
{
    wxString path = FixLeadingCharacter("%", StripSlashes(remotePath));
    path = StripTrailing(FixTrailingCharacter(">", path) + name, ">");
    return isDir ? FixTrailingCharacter("/", path) : path;
}

wxString Guardian(const wxString& remotePath, const wxString& name, bool isDir)
{
    wxString node, volume, subVolume, file;
    ParseTandemGuardianPath(StripSlashes(remotePath), node, volume, subVolume, file);
    const wxString base = node.empty() ? wxString() : node + ".";
    if (isDir) {
        wxString path = remotePath;
        if (!name.empty())
            path = volume.empty() ? name : base + volume + "." + name;
        return FixTrailingCharacter("/", path);
    }
    if (name.empty())
        return remotePath;
    return volume.empty() || subVolume.empty() ? name : base + volume + "." + subVolume + "." + name;
}

wxString OpenVms(const wxString& remotePath, wxString name, bool isDir)
{
    wxString path = StripSlashes(remotePath);
    const int dirMark = name.Find(".DIR;");
    if (dirMark != wxNOT_FOUND)
        name = name.Left(dirMark);
    const int open = path.Find('[');
    const int close = path.Find(']', true);
    const bool named = !name.empty() && name != ".";
    if (open != wxNOT_FOUND && close != wxNOT_FOUND) {
        if (!isDir)
            return path + name;
        if (named)
            path.insert(close, "." + name);
        return path + "/";
    }
    if (named)
        path += "." + name;
    return isDir ? path + "/" : path;
}

// A name in the ISO-8859-1 bytes it was listed in, or in UTF-8.
std::string Bytes(const wxString& text, bool listed)
{
    // A name a folder side read from a server or a mirror keeps each byte that is not UTF-8 as U+DC00 + byte: it
    // goes back as that byte, where plain UTF-8 would give no bytes at all. A name with a character that has no
    // bytes never gets here: the command naming it is refused (RemoteNameSendable).
    if (!listed) {
        std::string out;
        vd::EncodeUtf8EscapedBytes(text.ToStdWstring(), out);
        return out;
    }
    const wxScopedCharBuffer bytes = text.mb_str(wxConvISO8859_1);
    return std::string(bytes.data(), bytes.length());
}

// Every byte outside the unreserved set as "%XX", so names with blanks, "#", "?", "%" or non-ASCII letters reach
// the server as they are; "/" kept as the separator unless told. Names among `listed` go in the bytes listed.
wxString EscapePath(ServerType serverType, const wxString& path, bool keepSlash = true,
                    const NonUtf8Names* listed = nullptr, const AddressNames* addressed = nullptr)
{
    return EscapedBytes(RemotePathBytes(serverType, path, listed, {}, addressed), keepSlash);
}

// One component of a remote path: where it lies in the path, and the path of the entry it names, under which a
// listing keeps whether that entry's name came in bytes that are not UTF-8.
// `folder`, empty where the syntax gives none, is the folder whose listing names the entry.
struct PathPiece {
    size_t begin = 0;
    size_t end = 0;
    wxString entry;
    wxString folder;
};

size_t WithoutTrailingSlashes(const wxString& path)
{
    size_t end = path.length();
    while (end > 0 && path[end - 1] == '/')
        --end;
    return end;
}

std::vector<PathPiece> SlashPieces(const wxString& path, const wxString& currentFolder)
{
    std::vector<PathPiece> pieces;
    wxString entry = path.StartsWith("/") ? wxString() : currentFolder;
    for (size_t begin = 0; begin < path.length();) {
        size_t end = path.find('/', begin);
        if (end == wxString::npos)
            end = path.length();
        if (end > begin) {
            entry += "/" + path.Mid(begin, end - begin);
            pieces.push_back({begin, end, entry, begin == 0 ? wxString() : path.Left(begin)});
        }
        begin = end + 1;
    }
    return pieces;
}

// "DISK:[A.B]FILE.TXT;1": folder A is the entry "DISK:[A]", B "DISK:[A.B]", the file the whole path, as a
// listing of each folder joins them. A path without brackets is one entry.
std::vector<PathPiece> OpenVmsPieces(const wxString& path)
{
    const size_t end = WithoutTrailingSlashes(path);
    const size_t open = path.find('[');
    const size_t close = path.rfind(']');
    if (open == wxString::npos || close == wxString::npos || close < open || close >= end)
        return {{0, end, path.Left(end), {}}};
    std::vector<PathPiece> pieces;
    size_t begin = open + 1;
    for (size_t at = begin; at <= close; ++at)
        if (path[at] == '.' || path[at] == ']') {
            // The first folder's own folder is the volume's top, which the path does not name.
            const wxString folder = begin == open + 1 ? wxString() : path.Left(begin - 1) + "]";
            pieces.push_back({begin, at, path.Left(at) + "]", folder});
            begin = at + 1;
        }
    if (end > close + 1)
        pieces.push_back({close + 1, end, path.Left(end), path.Left(close + 1)});
    return pieces;
}

// "%sys#m1>home>user>notes.txt": each ">" ends the entry of one folder.
std::vector<PathPiece> StratusPieces(const wxString& path)
{
    const size_t end = WithoutTrailingSlashes(path);
    std::vector<PathPiece> pieces;
    for (size_t begin = 0, at = 0; at <= end; ++at)
        if (at == end || path[at] == '>') {
            if (at > begin)
                pieces.push_back({begin, at, path.Left(at), begin == 0 ? wxString() : path.Left(begin - 1)});
            begin = at + 1;
        }
    return pieces;
}

std::vector<PathPiece> PiecesOf(ServerType serverType, const wxString& path, const wxString& currentFolder)
{
    switch (serverType) {
    case ServerTypeOpenVMS: return OpenVmsPieces(path);
    case ServerTypeStratusVOS: return StratusPieces(path);
    default: return SlashPieces(path, currentFolder);
    }
}

// Text a listing could have read from ISO-8859-1: some letter beyond ASCII, none beyond that set.
bool MayBeReadFromLatin1(const wxString& text)
{
    bool beyondAscii = false;
    for (const wxUniChar c : text) {
        if (c.GetValue() > 0xFF)
            return false;
        beyondAscii = beyondAscii || c.GetValue() > 0x7F;
    }
    return beyondAscii;
}

} // namespace

bool RemoteNameSendable(const wxString& text)
{
    std::string bytes;
    return vd::EncodeUtf8EscapedBytes(text.ToStdWstring(), bytes);
}

wxString ServerText(const char* bytes, size_t size)
{
    return vd::IsStrictUtf8(std::string_view(bytes, size)) ? wxString::FromUTF8(bytes, size)
                                                           : wxString(bytes, wxConvISO8859_1, size);
}

wxString FixLeadingCharacter(const wxString& leading, const wxString& path)
{
    if (path.empty())
        return leading.empty() ? wxString("/") : leading;
    if (leading.empty())
        return path;
    const wxUniChar c = leading[0];
    if (path[0] != c)
        return leading + path;
    size_t first = 0;
    while (first < path.length() && path[first] == c)
        ++first;
    return leading + path.Mid(first);
}

wxString FixTrailingCharacter(const wxString& trailing, const wxString& path)
{
    if (path.empty())
        return trailing.empty() ? wxString("/") : trailing;
    if (!trailing.empty() && path.Last() != trailing[0])
        return path + trailing;
    return path;
}

void ParseTandemGuardianPath(const wxString& path, wxString& node, wxString& volume, wxString& subVolume,
                             wxString& filename)
{
    wxStringTokenizer pieces(path, ".", wxTOKEN_RET_EMPTY_ALL);
    bool subVolumeSet = false; // an empty piece takes the place too
    while (pieces.HasMoreTokens()) {
        const wxString piece = pieces.GetNextToken();
        if (piece.StartsWith("\\"))
            node = piece;
        else if (piece.StartsWith("$"))
            volume = piece;
        else if (volume.empty() || subVolumeSet)
            filename = piece;
        else {
            subVolume = piece;
            subVolumeSet = true;
        }
    }
}

std::wstring BuildPathFromParts(ServerType serverType, const std::wstring& remotePath, const std::wstring& name,
                                bool isDir)
{
    const wxString folder(remotePath), entry(name);
    switch (serverType) {
    case ServerTypeStratusVOS: return Stratus(folder, entry, isDir).ToStdWstring();
    case ServerTypeTandemGuardian: return Guardian(folder, entry, isDir).ToStdWstring();
    case ServerTypeOpenVMS: return OpenVms(folder, entry, isDir).ToStdWstring();
    default: return Default(folder, entry, isDir).ToStdWstring();
    }
}

std::wstring ProcessSubDirName(ServerType serverType, const std::wstring& subDirName)
{
    if (serverType != ServerTypeOpenVMS)
        return subDirName;
    const size_t mark = subDirName.find(L".DIR;");
    return mark == std::wstring::npos ? subDirName : subDirName.substr(0, mark);
}

wxString FolderHolding(const wxString& path)
{
    wxString within = path;
    while (within.EndsWith("/"))
        within.RemoveLast();
    const int slash = within.Find('/', true);
    return slash == wxNOT_FOUND ? wxString() : within.Left(static_cast<size_t>(slash) + 1);
}

wxString RemoteFileName(ServerType serverType, const wxString& path)
{
    wxString separators = "/";
    if (serverType == ServerTypeOpenVMS)
        separators += "]";
    else if (serverType == ServerTypeStratusVOS)
        separators += ">";
    size_t cut = 0;
    for (size_t i = 0; i < path.length(); ++i)
        if (separators.Find(path[i]) != wxNOT_FOUND)
            cut = i + 1;
    return path.Mid(cut);
}

wxString SanitizePathComponent(wxString name)
{
    for (const char c : {'?', '|', '<', '>', ':', '\\', '/', '"', '*'})
        name.Replace(wxString(c), "_");
    return name;
}

wxString RemotePathKey(const wxString& path)
{
    wxString key;
    for (const wxString& part : wxSplit(path, '/', '\0'))
        if (!part.empty())
            key += (key.empty() ? "" : "/") + part;
    return key;
}

AddressNames::AddressNames(ServerType serverType, const std::vector<Part>& parts)
{
    // The bytes in order, and for each character of the text where it begins in them and whether an escape gave
    // it, so that any piece of the text has its bytes.
    std::string pathBytes;
    std::vector<size_t> startOf;
    std::vector<bool> given;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text_ += '/';
            startOf.push_back(pathBytes.size());
            given.push_back(false);
            pathBytes += '/';
        }
        const std::string& part = parts[i].bytes;
        text_ += ServerText(part.data(), part.size());
        const bool utf8 = vd::IsStrictUtf8(part);
        for (size_t at = 0; at < part.size();) {
            startOf.push_back(pathBytes.size() + at);
            given.push_back(parts[i].escaped);
            at += utf8 ? vd::StrictUtf8SequenceLength(part.data(), part.size(), at) : 1;
        }
        pathBytes += part;
    }
    startOf.push_back(pathBytes.size());
    for (const PathPiece& piece : PiecesOf(serverType, text_, {}))
        if (std::find(given.begin() + piece.begin, given.begin() + piece.end, true) != given.begin() + piece.end)
            bytes_[RemotePathKey(piece.entry)] =
                pathBytes.substr(startOf[piece.begin], startOf[piece.end] - startOf[piece.begin]);
}

const std::string* AddressNames::BytesOf(const wxString& entry) const
{
    if (bytes_.empty())
        return nullptr;
    const auto found = bytes_.find(RemotePathKey(entry));
    return found == bytes_.end() ? nullptr : &found->second;
}

std::string RemotePathBytes(ServerType serverType, const wxString& path, const NonUtf8Names* listed,
                            const wxString& currentFolder, const AddressNames* addressed, bool typedName)
{
    const bool anyListed = listed && !listed->Empty();
    const bool anyAddressed = addressed && !addressed->Empty();
    if (!anyListed && !anyAddressed)
        return Bytes(path, false);
    const std::vector<PathPiece> pieces = PiecesOf(serverType, path, currentFolder);
    std::string bytes;
    size_t at = 0;
    for (const PathPiece& piece : pieces) {
        bytes += Bytes(path.Mid(at, piece.begin - at), false);
        if (typedName && &piece == &pieces.back())
            bytes += Bytes(path.Mid(piece.begin, piece.end - piece.begin), false);
        else if (const std::string* given = anyAddressed ? addressed->BytesOf(piece.entry) : nullptr)
            bytes += *given;
        else
            bytes += Bytes(path.Mid(piece.begin, piece.end - piece.begin), anyListed && listed->Has(piece.entry));
        at = piece.end;
    }
    return bytes + Bytes(path.Mid(at), false);
}

std::vector<wxString> FoldersNamingUnlisted(ServerType serverType, const wxString& path, const NonUtf8Names& listed)
{
    std::vector<wxString> folders;
    for (const PathPiece& piece : PiecesOf(serverType, path, {}))
        if (!piece.folder.empty() && !listed.Has(piece.entry) &&
            MayBeReadFromLatin1(path.Mid(piece.begin, piece.end - piece.begin)))
            folders.push_back(FixTrailingCharacter("/", piece.folder));
    return folders;
}

wxString EscapedBytes(const std::string& bytes, bool keepSlash)
{
    static const char kHex[] = "0123456789ABCDEF";
    wxString out;
    for (const char byte : bytes) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || (c == '/' && keepSlash))
            out += wxUniChar(c);
        else
            out << '%' << kHex[c >> 4] << kHex[c & 15];
    }
    return out;
}

wxString EscapedRemotePath(ServerType serverType, const wxString& path, const NonUtf8Names* listed,
                           const AddressNames* addressed)
{
    return EscapePath(serverType, path, true, listed, addressed);
}

wxString BuildURL(const ConnectionSettings& settings, const wxString& host, int port, const wxString& path,
                  bool isDir, UrlUse use, const NonUtf8Names* listed, const AddressNames* addressed)
{
    const bool transfer = use == UrlUse::Transfer;
    const ServerType serverType = settings.serverType;
    const auto escaped = [transfer, listed, addressed, serverType](const wxString& text) {
        return transfer ? EscapePath(serverType, text, true, listed, addressed) : text;
    };
    const wxString authority = host + wxString::Format(":%d", port);
    switch (settings.accountType) {
    case AccountTypeSFTP: {
        wxString url = "sftp://" + authority;
        const wxString rest = StripSlashes(path);
        if (!path.empty())
            url += rest == "~" ? wxString("/~/") : "/" + escaped(rest);
        return isDir ? FixTrailingCharacter("/", url) : StripTrailing(url, "/");
    }
    case AccountTypeFTP:
    case AccountTypeFTPS: {
        // Implicit TLS starts before the first byte of the control connection: only its own scheme makes the
        // library do that, and it never falls back to a plain connection.
        const bool implicit = transfer && settings.protocol == ProtocolTypeFTPSImplicit;
        wxString url = (implicit ? "ftps://" : "ftp://") + authority;
        switch (settings.serverType) {
        case ServerTypeMVS: return url; // its data sets are reached by commands, not by the URL
        case ServerTypeTandemGuardian:
            if (!path.empty())
                url += "/" + escaped(StripSlashes(path));
            return isDir ? FixTrailingCharacter("/", url) : url;
        case ServerTypeOpenVMS:
            if (!path.empty())
                url += (path.StartsWith("/") ? "" : "/") + escaped(StripTrailing(path, "/"));
            return isDir ? FixTrailingCharacter("/", url) : url;
        case ServerTypeStratusVOS:
            // The whole path is one segment, in either use.
            if (!path.empty())
                url += (path.StartsWith("/") ? "" : "/") +
                       EscapePath(serverType, StripTrailing(path, "/"), false, listed, addressed);
            return isDir ? FixTrailingCharacter("/", url) : url;
        default:
            if (!path.empty())
                url += "/" + escaped(FixLeadingCharacter("/", path));
            return isDir ? FixTrailingCharacter("/", url) : StripTrailing(url, "/");
        }
    }
    default: return {};
    }
}

} // namespace korta
