// Remote listings turned into the entries of a listed folder side.
#include "folders/RemoteSideEntries.h"

#include "foundation/paths/NativePath.h"
#include "net/RemoteBridge.h"

namespace vd {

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
        e.sPath = rel;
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
