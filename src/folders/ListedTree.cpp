// Scan trees made from listed entries, for the sides no folder walk lists.
#include "folders/ListedTree.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <new>
#include <string>
#include <unordered_map>

#include "folders/FolderScan.h"

namespace vd {

namespace {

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

// A path whose every part is a name: an empty part, "." or ".." would put a node beside or above its folder.
bool IsPlainPath(const wxString& path)
{
    if (path.empty())
        return false;
    for (const wxString& part : wxSplit(path, '/', '\0'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

void SetCRC(directory_file_data* node, const wxString& crc)
{
    std::free(node->FileData.ptszCRC);
    node->FileData.ptszCRC = crc.empty() ? nullptr : DupWideText(crc.wc_str());
}

} // namespace

std::uint64_t FillListedTree(directory_file_data* pRoot, const std::vector<ListedEntry>& entries, bool bRecursive,
                             const wxString& sFolderBase)
{
    if (!pRoot)
        return 0;
    struct Folder {
        directory_file_data* node;
        std::vector<directory_file_data*> files, folders;
    };
    // Folders by their path below the compared folder ("" for it) with "/" at the end, files by their path:
    // each node made once.
    std::unordered_map<std::wstring, Folder> folders;
    std::unordered_map<std::wstring, directory_file_data*> files;
    folders[L""] = {pRoot, {}, {}};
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
                if (bRecursive && !sFolderBase.empty())
                    node->ptszPath = DupWideText((sFolderBase + cumulative).wc_str());
                CScanListed::SetListed(node);
                at->folders.push_back(node);
                found = folders.emplace(cumulative.ToStdWstring(), Folder{node, {}, {}}).first;
            }
            at = &found->second;
            from = slash + 1;
        }
        return at;
    };
    for (const ListedEntry& e : entries) {
        if (!IsPlainPath(e.sPath))
            continue;
        const int slash = e.sPath.Find('/', true);
        const wxString folderPart = slash == wxNOT_FOUND ? wxString() : e.sPath.Left(static_cast<size_t>(slash));
        const wxString name = slash == wxNOT_FOUND ? e.sPath : e.sPath.Mid(static_cast<size_t>(slash) + 1);
        if (!bRecursive && !folderPart.empty()) {
            // A flat compare shows the top folders only; their entries wait for the folder to be opened.
            if (!folderAt(folderPart.BeforeFirst('/')))
                break;
            continue;
        }
        if (e.bFolder) {
            Folder* f = folderAt(e.sPath);
            if (!f)
                break; // no memory: the listing ends here, as a folder's does
            f->node->FileData.ftLastWriteTime = e.when;
            continue;
        }
        Folder* parent = folderAt(folderPart);
        if (!parent)
            break;
        directory_file_data*& node = files[e.sPath.ToStdWstring()];
        if (!node) {
            node = NewNode(name, parent->node);
            if (!node)
                break;
            CScanListed::SetListed(node);
            parent->files.push_back(node);
        }
        node->FileData.nFileSize = e.nSize;
        node->FileData.ftLastWriteTime = e.when;
        node->FileData.bDateOnly = e.bDateOnly;
        SetCRC(node, e.sCRC);
    }
    std::uint64_t added = 0;
    for (auto& [rel, f] : folders) {
        LinkSorted(f.node->pFirstFile, f.files);
        LinkSorted(f.node->pFirstFolder, f.folders);
        added += f.files.size() + f.folders.size();
    }
    CountScanNodesBelow(pRoot);
    return added;
}

} // namespace vd
