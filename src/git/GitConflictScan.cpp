// The conflict scan's walk: every folder below the scanned one is listed, its repository's status read once,
// and each file in a merge conflict reported to the conflicts pane's target with its path relative to the
// scanned folder.
#include "git/GitConflictScan.h"

#include <memory>
#include <mutex>

#include <dirent.h>
#include <sys/stat.h>

#include "foundation/paths/PathHelpers.h"
#include "foundation/threads/Thread.h"
#include "git/GitLists.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitStatusCode.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace vdgit {

namespace {

// A repository's own data holds no work-tree file: its folder is not walked.
constexpr const char* kGitFolder = ".git";

bool IsFolder(const std::wstring& path)
{
    struct stat st;
    return ::stat(ToBytes(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether Git holds the path (file or folder) and, for a file, whether it is in a merge conflict.
bool IsConflicted(ConflictWalk& walk, const std::wstring& path)
{
    tagStatusCode sc;
    if (!walk.git.GitControlled(walk.target.AbortFlag(), path, &sc, nullptr, nullptr, nullptr, false, false, false,
                                false, false))
        return false;
    return korta_util::IsGitConflictFile(GetGitItemIcon(GitStatus(sc, false), false, true));
}

} // namespace

int AddConflictFilesToList(ConflictWalk& walk, const std::wstring& sParentPath, int iLastAddedItem,
                           const std::wstring& sRelativePath, bool bFirstCall)
{
    if (sParentPath.empty() || !walk.target.HasWindow())
        return iLastAddedItem;
    if (bFirstCall)
        walk.target.ClearItems();
    const std::string folder = ToBytes(sParentPath);
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0 || !walk.entered.insert({st.st_dev, st.st_ino}).second)
        return iLastAddedItem;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir)
        return iLastAddedItem;
    // A repository root's status is read afresh, once per scan, so that files resolved or conflicted again since
    // show as they are; the files of its folders are answered from it.
    tagStatusCode sc;
    const bool root = walk.git.GitIsRepository(sParentPath, nullptr);
    walk.git.GitControlled(walk.target.AbortFlag(), sParentPath, &sc, nullptr, nullptr, nullptr, false, false, root,
                           false, false);
    int count = iLastAddedItem;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (walk.target.IsAborted()) {
            walk.aborted = true;
            break;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == kGitFolder)
            continue;
        const std::string fullBytes = folder + "/" + name;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat entryStat;
            if (::lstat(fullBytes.c_str(), &entryStat) != 0)
                continue;
            type = S_ISDIR(entryStat.st_mode) ? DT_DIR : S_ISLNK(entryStat.st_mode) ? DT_LNK : DT_REG;
        }
        const std::wstring wideName = FromBytes(name);
        const std::wstring full = sParentPath + L"/" + wideName;
        if (type == DT_DIR) {
            const std::wstring relative = sRelativePath.empty() ? wideName : sRelativePath + L"/" + wideName;
            count = AddConflictFilesToList(walk, full, count, relative, false);
            if (walk.aborted)
                break;
            continue;
        }
        // A link is reported as Git holds it, never followed: it may lead out of the tree or back into it.
        if (type != DT_REG && type != DT_LNK)
            continue;
        if (!IsConflicted(walk, full))
            continue;
        stGitListItem item;
        item.wsName_ = wideName;
        item.wsRelativePath_ = sRelativePath;
        item.wsFullPath_ = full;
        item.iSelectThisPath_ =
            !walk.pathToSelect.empty() && korta_util::TestPaths(full.c_str(), walk.pathToSelect.c_str(), false) == 0
                ? 1
                : 0;
        item.iIconType_ = item.iRepositoryIconNum_ = item.iParentNumber_ = item.iParentsCount_ =
            item.iPreviousNumber_ = item.iItemNum_ = -1;
        ++count;
        walk.target.AddItem(item);
    }
    if (bFirstCall && !walk.aborted)
        walk.target.SearchFinished();
    return count;
}

int StartSearchConflictsThreads(void* pParams)
{
    const std::unique_ptr<stGitSearchThreadParams> params(static_cast<stGitSearchThreadParams*>(pParams));
    if (!params || !params->pAbortableWnd_ || !params->pGit_ || !params->pAbortableWnd_->HasWindow() ||
        params->searchParams_.wsRepostiory_.empty())
        return 0;
    CGitScanTarget& target = *params->pAbortableWnd_;
    std::wstring path = params->searchParams_.wsRepostiory_;
    std::wstring select;
    if ((params->iScanFlags_ & kConflictScanFileGiven) && !IsFolder(path)) {
        if (!path.empty() && path.back() == L'/')
            path.pop_back();
        const std::size_t slash = path.rfind(L'/');
        if (slash != std::wstring::npos && slash > 0 && !path.empty()) {
            select = path;
            path = path.substr(0, slash);
            target.NavigateToFile(select); // the pane opens it in a merge session
        }
    }
    ConflictWalk walk{*params->pGit_, target, select};
    AddConflictFilesToList(walk, path, 0, L"", true);
    target.UseThreadCounter(1);
    return 0;
}

void RegisterConflictScanThread()
{
    static std::once_flag once;
    std::call_once(once, [] { vd::SetThreadBody(kSearchConflictsThread, &StartSearchConflictsThreads); });
}

} // namespace vdgit
