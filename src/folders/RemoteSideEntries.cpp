// Remote listings turned into the entries of a listed folder side.
#include "folders/RemoteSideEntries.h"

#include "foundation/encoding/Utf8Codec.h"
#include "foundation/paths/NativePath.h"
#include "net/RemoteBridge.h"
#include "net/RemotePathHelpers.h"

namespace vd {

namespace {

// The path below the compared folder as a local copy of it is named: each component the listing gave in bytes
// that are not UTF-8 keeps them (a byte as U+DC00 plus the byte, as a folder scan reads such a name), so that the
// row of the server's file is the row its copy takes. The address's last components are the path's own.
wxString InOwnBytes(const wxString& rel, const wxString& address)
{
    if (address.empty())
        return rel;
    const std::string bytes = korta::UnescapeBytes(address);
    const wxArrayString own = wxSplit(wxString(DecodeUtf8EscapingBadBytes(bytes.data(), bytes.size())), '/', '\0');
    const wxArrayString parts = wxSplit(rel, '/', '\0');
    std::size_t end = own.size();
    while (end > 0 && own[end - 1].empty())
        --end;
    if (end < parts.size())
        return rel;
    wxString out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? "/" : "") + own[end - parts.size() + i];
    return out;
}

} // namespace

std::vector<ListedEntry> RemoteSideEntries(const FileItemList& items, const wxString& url)
{
    std::vector<ListedEntry> out;
    out.reserve(items.size());
    AppendRemoteSideEntries(items, url, out);
    return out;
}

void AppendRemoteSideEntries(const FileItemList& items, const wxString& url, std::vector<ListedEntry>& out)
{
    const wxString folder = RemoteBridge::RemoteFolderOf(url);
    const wxString prefix = folder.EndsWith("/") ? folder : folder + "/";
    for (const korta::FileItem& item : items) {
        const bool isFolder =
            item.type == korta::FileItemType::Directory || item.type == korta::FileItemType::LinkDirectory;
        if (!isFolder && item.type != korta::FileItemType::File && item.type != korta::FileItemType::LinkFile)
            continue;
        wxString full = item.fullRemoteFilePath;
        if (full.empty())
            full = (item.remotePath.EndsWith("/") ? item.remotePath : item.remotePath + "/") + item.name;
        while (full.Replace("//", "/"))
            ;
        if (!full.StartsWith(prefix))
            continue;
        wxString rel = full.Mid(prefix.length());
        while (rel.EndsWith("/"))
            rel.RemoveLast();
        if (rel.empty())
            continue;
        ListedEntry e;
        e.sPath = InOwnBytes(rel, item.address);
        e.nSize = isFolder || item.size < 0 ? 0 : static_cast<std::uint64_t>(item.size);
        e.when = item.dateTime;
        e.bDateOnly = !isFolder && item.dateOnly;
        e.bFolder = isFolder;
        e.sCRC = isFolder ? wxString() : item.sCRC;
        out.push_back(std::move(e));
    }
}

bool ListedToTheMinute(const std::vector<ListedEntry>& entries)
{
    bool anyFile = false;
    for (const ListedEntry& e : entries) {
        if (e.bFolder)
            continue;
        if (!e.when.IsValid() || e.when.GetValue().GetValue() % 60000 != 0)
            return false;
        anyFile = true;
    }
    return anyFile;
}

std::unordered_set<std::string> DateOnlyDownloads(const FileItemList& items)
{
    std::unordered_set<std::string> out;
    for (const korta::FileItem& item : items)
        if (item.dateOnly && item.success && !item.fullLocalFilePath.empty() &&
            (item.type == korta::FileItemType::File || item.type == korta::FileItemType::LinkFile))
            out.insert(korta_util::PathToNative(item.fullLocalFilePath));
    return out;
}

} // namespace vd
