// The repository search and branch tree walk (worker kind 13), and the operations the search workers share.
#include "git/GitScanRepositories.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sys/stat.h>

#include <wx/log.h>

#include "foundation/services/CompareChecks.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitScanTarget.h"
#include "git/GitScanWalk.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace sf = vdgit::scan;
using namespace vdgit::scanning;

namespace {

// The trash of sandboxed applications below the home folder, never worth a search.
constexpr const wchar_t* kRecycleFolderName = L"snap";

// One entry of a folder: its name and whether it is a folder (a link to a folder counts as one).
struct FolderEntry {
    std::wstring name;
    bool folder = false;
};

// The folder's entries by name; an unreadable folder has none.
std::vector<FolderEntry> ReadFolder(const std::wstring& folder)
{
    std::vector<FolderEntry> entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(vdgit::ToBytes(folder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        entries.push_back({vdgit::FromBytes(it->path().filename().string()), isFolder});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

// A folder's identity on disk, links followed; false when it cannot be read.
bool FolderIdentity(const std::wstring& folder, std::pair<dev_t, ino_t>& id)
{
    struct stat st;
    if (::stat(vdgit::ToBytes(folder).c_str(), &st) != 0)
        return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

} // namespace

int CGitScanRepositories::GetGitToRepositoryIcon(int iGitItemIcon)
{
    for (int g : {55, 61, 63, 67, 68, 69})
        if (g == iGitItemIcon)
            return 7;
    for (int g : {51, 59, 66})
        if (g == iGitItemIcon)
            return 8;
    return 6;
}

int CGitScanRepositories::GetRepositoryIcon(const tagStatusCode& sc)
{
    const int status = sc.cRepStatus == 'U' ? GIT_STATUS_CONFLICT : StatusNumber(sc, false);
    return GetGitToRepositoryIcon(vdgit::GetGitItemIcon(status, false, false));
}

int CGitScanRepositories::GetRepositoryIcon(CGitWrapper& git, const std::wstring& path, int bIgnoreCache)
{
    tagStatusCode sc;
    if (path.empty() || !GitControlled(git, nullptr, path, &sc, bIgnoreCache, true, nullptr, false))
        return -1;
    const int status = sc.cRepStatus == 'U' ? GIT_STATUS_CONFLICT : StatusNumber(sc, false);
    return GetGitToRepositoryIcon(vdgit::GetGitItemIcon(status, true, true));
}

void CGitScanRepositories::UpdateStatusWithPath(const std::wstring& path)
{
    if (HasMainFrame())
        vd::PostToMainFrame(vdxEVT_SET_PANE_TEXT_EVENT, vd::PostedRecord::Data(new stGitPaneText{path}));
}

void CGitScanRepositories::AddRecycleBinPaths(CStringListW& list)
{
    wxString home = korta_util::GetHomeDirectory(-1);
    if (home.empty())
        return;
    korta_util::AddUniquePatlsthToList(list, korta_util::AddRemoveSlashes(home, 1, 0) + kRecycleFolderName, true);
}

void CGitScanRepositories::GetForbiddenPaths(CGitWrapper& git, CStringListW& list)
{
    if (korta_util::IsValidGUI(false) && git.m_pExcludedFolders)
        for (const wxString& folder : *git.m_pExcludedFolders)
            list.push_back(folder.ToStdWstring());
    AddRecycleBinPaths(list);
}

void CGitScanRepositories::SR_AddSavedRepositoriesToList(CGitScanTarget* pTarget, const mapRepositories& saved)
{
    if (!pTarget || !pTarget->HasWindow())
        return;
    for (const auto& [key, item] : saved) {
        if (pTarget->IsAborted())
            return;
        pTarget->AddItem(item);
    }
}

int CGitScanRepositories::AddRepositoriesToList(Walk& walk, const std::wstring& parent, const std::wstring& relative,
                                                int iParentNumber, int iParentsCount)
{
    if (parent.empty() || !walk.target || !walk.target->HasWindow())
        return -1;
    std::pair<dev_t, ino_t> id;
    if (!FolderIdentity(parent, id) || !walk.entered.insert(id).second)
        return -1; // unreadable, or reached again through a link
    const bool branchTree = walk.Has(sf::kBranchSearch) || walk.Has(sf::kExpandBranchItems);
    std::unique_ptr<std::vector<stGitListItem>> children;
    if (walk.Has(sf::kExpandBranchItems))
        children = std::make_unique<std::vector<stGitListItem>>();
    if (!walk.ABScanning())
        UpdateStatusWithPath(parent);

    int result = -1;
    int lastAdded = -1;
    korta_util::stBranchTreeSearchItem* addedNode = nullptr;
    // Hands an item on as the flags say: into the expansion's list, the off-screen tree, or the target.
    auto addItem = [&](const stGitListItem& item) {
        addedNode = nullptr;
        if (children) {
            korta_util::AddGitItemToBranchesTree(*children, item, true, walk.sortByStatus, walk.showMode, false);
        } else if (walk.UpdateRepoThread()) {
            addedNode = korta_util::CBranchTree::AddItemToTree(walk.node, item, walk.sortByStatus, walk.showMode,
                                                               walk.treeSize, iParentNumber, iParentsCount);
            lastAdded = walk.treeSize;
        } else {
            lastAdded = walk.target->AddItem(item) - 1;
        }
    };
    // Walks a folder below this one; a repository icon found there becomes the result.
    auto descendInto = [&](const std::wstring& path, const std::wstring& childRelative, int parentNumber) {
        const int below = AddRepositoriesToList(walk, path, childRelative, parentNumber, iParentsCount + 1);
        if (below >= 0)
            result = below;
        if (!walk.ABScanning())
            UpdateStatusWithPath(parent);
    };
    const std::vector<FolderEntry> entries = ReadFolder(parent);
    for (const FolderEntry& entry : entries) {
        if (walk.target->IsAborted()) {
            walk.aborted = true;
            break;
        }
        if (!entry.folder || entry.name == L"." || entry.name == L"..")
            continue;
        if (branchTree && vdgit::EqualNoCase(entry.name, L".git"))
            continue;
        const std::wstring path = parent + L"/" + entry.name;
        const std::wstring childRelative = relative.empty() ? entry.name : relative + L"/" + entry.name;
        if (StartsWithForbidden(path, walk.forbidden))
            continue;
        tagStatusCode sc;
        const bool fullScan = !walk.Has(sf::kBranchSearch) && !walk.Has(sf::kExpandBranchItems);
        if (walk.Controlled(path, sc, fullScan)) {
            stGitListItem item;
            item.wsFullPath_ = path;
            item.wsRelativePath_ = relative;
            item.wsName_ = entry.name;
            item.iDrawingState_ = 0x40 | 0x80;
            item.iParentNumber_ = iParentNumber;
            item.iParentsCount_ = iParentsCount;
            item.iPreviousNumber_ = lastAdded;
            bool descend = false;
            if (branchTree) {
                if (walk.Has(sf::kBranchSearch)) {
                    for (auto it = walk.expanded.begin(); it != walk.expanded.end(); ++it)
                        if (korta_util::TestPaths(childRelative.c_str(), it->c_str(), false) == 0) {
                            walk.expanded.erase(it);
                            item.iDrawingState_ |= 0x2;
                            descend = true;
                            break;
                        }
                }
                if (iParentsCount > 0) {
                    item.iDrawingState_ |= 0x1;
                    if (!walk.Has(sf::kTempRepository))
                        item.iRepositoryIconNum_ = OverlayOf(sc, true);
                }
                wxString ext;
                item.iIconType_ = korta_util::VD_GetFileIcon(path.c_str(), 2, ext, false);
                item.wsIconExt_ = ext.ToStdWstring();
            } else {
                item.iRepositoryIconNum_ = GetRepositoryIcon(sc);
            }
            if (walk.Has(sf::kSelectThisPath) && !walk.fileToCompare.empty() &&
                korta_util::TestPaths(walk.fileToCompare.c_str(), path.c_str(), false) == 0) {
                item.iSelectThisPath_ = 1;
                item.wsFileToCompareVersions_ = walk.fileToCompare;
            }
            result = item.iRepositoryIconNum_;
            addItem(item);
            if (HasMainFrame() && !walk.ABScanning() && !walk.UpdateRepoThread())
                vd::PostToMainFrame(vdxWM_GIT_ADD_DATA_TO_REP_LIST, vd::PostedRecord::Data(new stGitRepListAdd{0, item}));
            if (walk.aborted)
                break;
            if (descend) {
                korta_util::stBranchTreeSearchItem* const outer = walk.node;
                if (addedNode)
                    walk.node = addedNode;
                descendInto(path, childRelative, lastAdded);
                walk.node = outer;
                if (walk.aborted)
                    break;
            }
        } else if (!walk.Has(sf::kBranchSearch)) {
            descendInto(path, childRelative, iParentNumber);
            if (walk.aborted)
                break;
        }
    }

    if (iParentsCount > 0 && branchTree && !walk.aborted) {
        for (const FolderEntry& entry : entries) {
            if (walk.target->IsAborted()) {
                walk.aborted = true;
                break;
            }
            if (entry.folder || vdgit::EqualNoCase(entry.name, L".git"))
                continue;
            const std::wstring path = parent + L"/" + entry.name;
            tagStatusCode sc;
            if (!walk.Controlled(path, sc, false))
                continue;
            stGitListItem item;
            item.wsFullPath_ = path;
            item.wsRelativePath_ = relative;
            item.wsName_ = entry.name;
            item.iDrawingState_ = 0x1;
            item.iParentNumber_ = iParentNumber;
            item.iParentsCount_ = iParentsCount;
            item.iPreviousNumber_ = lastAdded;
            if (!walk.Has(sf::kTempRepository))
                item.iRepositoryIconNum_ = OverlayOf(sc, false);
            wxString ext;
            item.iIconType_ = item.iRepositoryIconNum_ == 2 ? korta_util::VD_GetFileIcon(L".txt", 3, ext, true)
                                                            : korta_util::VD_GetFileIcon(entry.name.c_str(), 3, ext, false);
            item.wsIconExt_ = ext.ToStdWstring();
            addItem(item);
        }
    }
    if (children && walk.Has(sf::kBranchSearch) && !walk.aborted && !walk.UpdateRepoThread())
        walk.target->AppendExpandedItems(std::move(*children), parent);
    return result;
}
