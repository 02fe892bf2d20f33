// Splitting a name box's text into names and placing each in the remote folder.
#include "net/TypedRemoteNames.h"

#include "net/RemotePathHelpers.h"

namespace korta {

namespace {

// The list decides whether "/" splits a name: on a type outside it, text that is no full path
// stays whole.
bool TypedAsSlashPath(ServerType type)
{
    return type == ServerTypeAuto || type == ServerTypeAIX || type == ServerTypeUNIX || type == ServerTypeVShell;
}

// The entry starts as folder and whole name, which stands unless split overwrites it. With folder
// "/home" on a slash server, "a/b" is split as "/home/a/b".
TypedRemoteName Place(ServerType type, const wxString& folder, const wxString& name, bool quoted)
{
    TypedRemoteName entry{folder, name, false};
    auto split = [&](const wxString& path) { SplitFTPPath(path, type, entry.remotePath, entry.name, entry.fullPathOnly); };
    if (IsFullFTPPath(type, name)) {
        split(name);
    } else if (TypedAsSlashPath(type)) {
        // A quoted name is relative from a leading dot on, a bare one from "./" or "../":
        // ".profile" goes through ParseRelativePath only when quoted.
        const bool relative = quoted ? name.StartsWith(".") || name.Contains("/../")
                                     : name.StartsWith("./") || name.StartsWith("../") || name.Contains("/../");
        if (relative)
            split(ParseRelativePath(folder, name));
        else if (name.Contains("/"))
            split(folder + "/" + name);
    }
    return entry;
}

} // namespace

// For "a" "b" in quotes, pos moves to 3, then to 7, the length, and the loop returns both; the
// blank between them is dropped. An empty pair of quotes adds nothing.
std::vector<TypedRemoteName> ParseTypedRemoteNames(ServerType serverType, const wxString& remoteFolder,
                                                   const wxString& typed)
{
    std::vector<TypedRemoteName> names;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = typed.find('"', pos);
        if (open == wxString::npos)
            break;
        const std::size_t close = typed.find('"', open + 1);
        if (close == wxString::npos)
            break;
        const wxString name = typed.substr(open + 1, close - open - 1);
        if (!name.empty())
            names.push_back(Place(serverType, remoteFolder, name, true));
        pos = close + 1;
        if (pos == typed.length())
            return names;
    }
    // Whatever follows the last complete quoted name is one more name, blanks and a lone quote included.
    const wxString rest = typed.substr(pos);
    if (!rest.empty())
        names.push_back(Place(serverType, remoteFolder, rest, false));
    return names;
}

} // namespace korta
