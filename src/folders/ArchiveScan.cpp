// The scan tree of an archive side, made from the archive's member list.
#include "folders/ArchiveScan.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>
#include <unordered_map>

#include "archives/ArchiveMembers.h"
#include "folders/FolderScan.h"
#include "folders/ListedTree.h"
#include "foundation/paths/NativePath.h"

namespace vd {

bool SplitArchiveSidePath(const wxString& sSidePath, wxString& sArchive, wxString& sInner)
{
    wxString path = sSidePath;
    while (path.size() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    // The longest leading part that is a file: an archive's folders are no folders on disk.
    for (wxString head = path; !head.empty() && head != "/";) {
        if (korta_util::IsRegularFileAt(head)) {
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
    std::vector<ListedEntry> entries;
    entries.reserve(members.size());
    for (const stArchiveMember& m : members) {
        if (!sInner.empty() && !(m.sPath + "/").StartsWith(sInner))
            continue;
        wxString rel = m.sPath.Mid(sInner.size());
        if (rel.empty())
            continue; // the compared folder's own entry
        entries.push_back({rel, m.nSize, m.when, m.bFolder, wxString()});
    }
    return FillListedTree(pRoot, entries, bRecursive, sArchive + "/" + sInner);
}

} // namespace vd
