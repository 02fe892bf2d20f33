// The repository search and branch tree walk (worker kind 13), and the operations the search workers share.
#include "git/GitScanRepositories.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "git/GitWorkTreeData.h"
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
    bool repository = false; // a folder whose ".git" may make it a work tree (looked at with `foldersOnly` only)
};

// The folder's identity on disk (links followed) and its entries by name, in one read: the entry types the
// folder gives are taken as they are, only links and entries of unknown type are looked up. With
// `foldersOnly` the other entries are left out, and each folder is looked at for a ".git", from the open folder (no
// path to resolve again): a folder of repository data, or a ".git" file that leads to the data of a work tree (a
// linked work tree's, a submodule's, a repository's kept elsewhere). False when the folder cannot be opened.
bool ReadFolder(const std::wstring& folder, bool foldersOnly, std::pair<dev_t, ino_t>& id,
                std::vector<FolderEntry>& entries)
{
    const int fd = ::open(vdgit::ToBytes(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    id = {st.st_dev, st.st_ino};
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat target;
            isFolder = ::fstatat(fd, name, &target, 0) == 0 && S_ISDIR(target.st_mode);
        }
        if (!isFolder && foldersOnly)
            continue;
        bool repository = false;
        if (isFolder && foldersOnly) {
            struct stat dotGit;
            if (::fstatat(fd, (std::string(name) + "/.git").c_str(), &dotGit, 0) == 0)
                // Git's test decides for a folder; a file is read now, as a stale one would cost a git run.
                repository = S_ISDIR(dotGit.st_mode) ||
                             (S_ISREG(dotGit.st_mode) &&
                              vdgit::IsFolderGitWorksIn(std::filesystem::path(vdgit::ToBytes(folder)) / name));
        }
        entries.push_back({vdgit::FromBytes(name), isFolder, repository});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return true;
}

// Tells the status pane the folder being walked, a few times a second at most.
void ShowWalkedPath(CGitScanRepositories::Walk& walk, const std::wstring& folder)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - walk.pathShown < std::chrono::milliseconds(100))
        return;
    walk.pathShown = now;
    CGitScanRepositories::UpdateStatusWithPath(folder);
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

void CGitScanRepositories::TakeAnswers(Walk& walk, bool wait)
{
    CGitControlledPool::Answer answer;
    while (walk.pool && !walk.aborted && walk.pool->Take(answer, wait, walk.target->AbortFlag())) {
        const Walk::Queued queued = walk.queued.front();
        walk.queued.pop_front();
        if (walk.target->IsAborted()) {
            walk.aborted = true;
            return;
        }
        const std::wstring childRelative = queued.relative.empty() ? queued.name : queued.relative + L"/" + queued.name;
        if (!answer.controlled) {
            // Not a repository after all (git refused it): walked as any folder, in its place, its tests run one
            // by one so that its rows come before those queued after it.
            std::unique_ptr<CGitControlledPool> pool = std::move(walk.pool);
            std::deque<Walk::Queued> later = std::move(walk.queued);
            walk.queued.clear();
            AddRepositoriesToList(walk, answer.folder, childRelative, queued.parentNumber, queued.parentsCount + 1);
            walk.pool = std::move(pool);
            walk.queued = std::move(later);
            continue;
        }
        stGitListItem item;
        item.wsFullPath_ = answer.folder;
        item.wsRelativePath_ = queued.relative;
        item.wsName_ = queued.name;
        item.iDrawingState_ = 0x40 | 0x80;
        item.iParentNumber_ = queued.parentNumber;
        item.iParentsCount_ = queued.parentsCount;
        item.iPreviousNumber_ = *queued.lastAdded;
        item.iRepositoryIconNum_ = GetRepositoryIcon(answer.sc);
        if (walk.Has(sf::kSelectThisPath) && !walk.fileToCompare.empty() &&
            korta_util::TestPaths(walk.fileToCompare.c_str(), answer.folder.c_str(), false) == 0) {
            item.iSelectThisPath_ = 1;
            item.wsFileToCompareVersions_ = walk.fileToCompare;
        }
        *queued.lastAdded = walk.target->AddItem(item) - 1;
        if (HasMainFrame() && !walk.ABScanning())
            vd::PostToMainFrame(vdxWM_GIT_ADD_DATA_TO_REP_LIST, vd::PostedRecord::Data(new stGitRepListAdd{0, item}));
    }
    if (wait && walk.pool && !walk.pool->Empty())
        walk.aborted = true; // stopped while waiting
}

int CGitScanRepositories::AddRepositoriesToList(Walk& walk, const std::wstring& parent, const std::wstring& relative,
                                                int iParentNumber, int iParentsCount)
{
    if (parent.empty() || !walk.target || !walk.target->HasWindow())
        return -1;
    const bool branchTree = walk.Has(sf::kBranchSearch) || walk.Has(sf::kExpandBranchItems);
    std::pair<dev_t, ino_t> id;
    std::vector<FolderEntry> entries;
    if (!ReadFolder(parent, !branchTree, id, entries) || !walk.entered.insert(id).second)
        return -1; // unreadable, or reached again through a link
    TakeAnswers(walk, false);
    std::unique_ptr<std::vector<stGitListItem>> children;
    if (walk.Has(sf::kExpandBranchItems))
        children = std::make_unique<std::vector<stGitListItem>>();
    if (!walk.ABScanning())
        ShowWalkedPath(walk, parent);

    int result = -1;
    const auto folderLast = std::make_shared<int>(-1); // this folder's last row, for the rows the pool answers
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
            ShowWalkedPath(walk, parent);
    };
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
        // A folder is queued by its ".git" alone, whatever git runs came before (the work tree the environment
        // names has none), unless it is one passed over as a repository.
        if (walk.pool && entry.repository && !walk.git.IsPassedOver(path)) {
            // Its test runs git: queued, the walk goes on (a repository is not entered unless the test fails).
            walk.queued.push_back({relative, entry.name, iParentNumber, iParentsCount, folderLast});
            walk.pool->Add(path);
            continue;
        }
        const bool fullScan = !walk.Has(sf::kBranchSearch) && !walk.Has(sf::kExpandBranchItems);
        std::wstring inside;
        if (walk.pool && !walk.git.gitcachefind(path, nullptr, nullptr, &inside, true)) {
            // Neither a repository nor inside one the cache knows: a plain folder, walked.
            descendInto(path, childRelative, iParentNumber);
            if (walk.aborted)
                break;
            continue;
        }
        if (walk.Controlled(path, sc, fullScan)) {
            if (walk.pool) {
                // Inside a repository the cache knows: answered, its row still waits for the folders before it.
                walk.queued.push_back({relative, entry.name, iParentNumber, iParentsCount, folderLast});
                walk.pool->AddAnswered(path, true, sc);
                continue;
            }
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
            *folderLast = lastAdded;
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
