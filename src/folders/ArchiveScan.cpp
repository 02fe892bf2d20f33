// The scan tree of an archive side, made from the archive's member list.
#include "folders/ArchiveScan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>
#include <unordered_map>

#include "archives/ArchiveMembers.h"
#include "folders/FolderScan.h"
#include "foundation/paths/NativePath.h"

namespace vd {

namespace {

bool IsRegularFile(const wxString& path)
{
    struct stat st {};
    return ::stat(korta_util::PathToNative(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

directory_file_data* NewNode(const wxString& name, directory_file_data* parent)
{
    auto* node = new (std::nothrow) directory_file_data{};
    if (!node)
        return nullptr;
    node->FileData.ptszFileName = DupWideText(name.wc_str());
    node->pParent = parent;
    return node;
}

// Links the children of each folder into its two chains in code-point order, the order pairing walks them in.
void LinkSorted(directory_file_data*& first, std::vector<directory_file_data*>& nodes)
{
    std::sort(nodes.begin(), nodes.end(), [](const directory_file_data* a, const directory_file_data* b) {
        return std::wcscmp(a->FileData.ptszFileName, b->FileData.ptszFileName) < 0;
    });
    directory_file_data** at = &first;
    for (directory_file_data* n : nodes) {
        *at = n;
        at = &n->pNextItem;
    }
    *at = nullptr;
}

std::uint32_t CountBelow(directory_file_data* folder)
{
    std::uint32_t n = 0;
    for (directory_file_data* f = folder->pFirstFile; f; f = f->pNextItem)
        ++n;
    for (directory_file_data* f = folder->pFirstFolder; f; f = f->pNextItem)
        n += 1 + CountBelow(f);
    folder->dwItemsCount = n;
    return n;
}

} // namespace

bool SplitArchiveSidePath(const wxString& sSidePath, wxString& sArchive, wxString& sInner)
{
    wxString path = sSidePath;
    while (path.size() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    // The longest leading part that is a file: an archive's folders are no folders on disk.
    for (wxString head = path; !head.empty() && head != "/";) {
        if (IsRegularFile(head)) {
            sArchive = head;
            sInner = path.Mid(head.size());
            while (sInner.StartsWith("/"))
                sInner.Remove(0, 1);
            if (!sInner.empty())
                sInner += "/";
            return true;
        }
        const int slash = head.Find('/', true);
        if (slash == wxNOT_FOUND)
            break;
        head = head.Left(static_cast<size_t>(slash));
    }
    return false;
}

std::uint64_t FillArchiveTree(directory_file_data* pRoot, const wxString& sArchive, const wxString& sInner,
                              const std::vector<stArchiveMember>& members, bool bRecursive)
{
    if (!pRoot)
        return 0;
    struct Folder {
        directory_file_data* node;
        std::vector<directory_file_data*> files, folders;
    };
    // Folders by their path below the compared folder ("" for it), each node made once.
    std::unordered_map<std::wstring, Folder> folders;
    folders[L""] = {pRoot, {}, {}};
    const wxString base = sArchive + "/" + sInner;
    auto folderAt = [&](const wxString& rel) -> Folder* {
        Folder* at = &folders[L""];
        wxString cumulative;
        for (size_t from = 0; from < rel.size();) {
            size_t slash = rel.find('/', from);
            if (slash == wxString::npos)
                slash = rel.size();
            const wxString part = rel.Mid(from, slash - from);
            cumulative += part + "/";
            auto found = folders.find(cumulative.ToStdWstring());
            if (found == folders.end()) {
                directory_file_data* node = NewNode(part, at->node);
                if (!node)
                    return nullptr;
                if (bRecursive)
                    node->ptszPath = DupWideText((base + cumulative).wc_str());
                CScanListed::SetListed(node);
                at->folders.push_back(node);
                found = folders.emplace(cumulative.ToStdWstring(), Folder{node, {}, {}}).first;
            }
            at = &found->second;
            from = slash + 1;
        }
        return at;
    };
    std::uint64_t added = 0;
    for (const stArchiveMember& m : members) {
        if (!sInner.empty() && !(m.sPath + "/").StartsWith(sInner))
            continue;
        wxString rel = m.sPath.Mid(sInner.size());
        if (rel.empty())
            continue; // the compared folder's own entry
        const int slash = rel.Find('/', true);
        wxString folderPart = slash == wxNOT_FOUND ? wxString() : rel.Left(static_cast<size_t>(slash));
        const wxString name = slash == wxNOT_FOUND ? rel : rel.Mid(static_cast<size_t>(slash) + 1);
        if (!bRecursive && !folderPart.empty()) {
            // A flat compare shows the top folders only; their members wait for the folder to be opened.
            folderAt(folderPart.BeforeFirst('/'));
            continue;
        }
        if (m.bFolder) {
            Folder* f = folderAt(rel);
            if (f)
                f->node->FileData.ftLastWriteTime = m.when;
            continue;
        }
        Folder* parent = folderAt(folderPart);
        if (!parent)
            break; // no memory: the listing ends here, as a folder's does
        directory_file_data* node = NewNode(name, parent->node);
        if (!node)
            break;
        node->FileData.nFileSize = m.nSize;
        node->FileData.ftLastWriteTime = m.when;
        CScanListed::SetListed(node);
        parent->files.push_back(node);
    }
    for (auto& [rel, f] : folders) {
        LinkSorted(f.node->pFirstFile, f.files);
        LinkSorted(f.node->pFirstFolder, f.folders);
        added += f.files.size() + f.folders.size();
    }
    CountBelow(pRoot);
    return added;
}

} // namespace vd
