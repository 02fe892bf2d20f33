// The conflict scan's walk: every folder below the scanned one is listed, its repository's status read once,
// and each file in a merge conflict reported to the conflicts pane's target with its path relative to the
// scanned folder.
#include "git/GitConflictScan.h"

#include <algorithm>
#include <cerrno>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <string_view>
#include <utility>
#include <vector>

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

// Whether a file's status letters put it in a merge conflict.
bool IsConflicted(const ConflictWalk& walk, const std::string& letters)
{
    if (!walk.git.m_bGit || letters.size() != 2)
        return false;
    tagStatusCode sc;
    sc.cIndex = letters[0];
    sc.cWorkTree = letters[1];
    return korta_util::IsGitConflictFile(GetGitItemIcon(GitStatus(sc, false), false, true));
}

// The paths the cached status of the folder's repository names: the folder's own when it is a root, else the
// cached repository around it; none when the cache holds neither.
std::shared_ptr<const ConflictWalk::Repository> NamedPaths(CGitWrapper& git, const std::wstring& folder, bool root)
{
    auto repository = std::make_shared<ConflictWalk::Repository>();
    CStringListW lines;
    std::wstring rest, top;
    const std::wstring path = CGitWrapper::gitpath(folder);
    if (!git.gitcachefind(path, &lines, &top, root ? nullptr : &rest, true))
        return nullptr;
    repository->root = ToBytes(top);
    // "XY path" after the "## branch" header.
    constexpr std::size_t kPathStart = 3;
    for (const std::wstring& line : lines)
        if (line.size() > kPathStart && line.rfind(L"## ", 0) != 0)
            repository->named.emplace(ToBytes(line.substr(kPathStart)), ToBytes(line.substr(0, 2)));
    return repository;
}

// A root's own paths; when its status could not be read (its ".git" leads to data git cannot use), those of the
// repository around it, which still holds the folder's files: the walk's so far, else the cached one.
using RepositoryPtr = std::shared_ptr<const ConflictWalk::Repository>;
RepositoryPtr RootOrAround(CGitWrapper& git, const std::wstring& folder, const RepositoryPtr& outer)
{
    if (auto own = NamedPaths(git, folder, true))
        return own;
    return outer ? outer : NamedPaths(git, folder, false);
}

// The folder's path inside its repository with a closing "/", to which a file's name is appended; false outside
// the repository.
bool RelativePrefix(const ConflictWalk& walk, const std::string& folder, std::string& prefix)
{
    if (!walk.repository)
        return false;
    const std::string& root = walk.repository->root;
    if (folder.compare(0, root.size(), root) != 0 || (folder.size() > root.size() && folder[root.size()] != '/'))
        return false;
    prefix = folder.size() > root.size() ? folder.substr(root.size() + 1) + "/" : std::string();
    return true;
}

// Reports the file when its status letters put it in a merge conflict; the count after it.
int ReportIfConflicted(ConflictWalk& walk, const std::wstring& folder, const std::wstring& relative,
                       const std::string& name, const std::string& letters, int count)
{
    if (!IsConflicted(walk, letters))
        return count;
    const std::wstring wideName = FromBytes(name);
    const std::wstring full = folder + L"/" + wideName;
    stGitListItem item;
    item.wsName_ = wideName;
    item.wsRelativePath_ = relative;
    item.wsFullPath_ = full;
    item.iSelectThisPath_ =
        !walk.pathToSelect.empty() && korta_util::TestPaths(full.c_str(), walk.pathToSelect.c_str(), false) == 0 ? 1
                                                                                                                : 0;
    item.iIconType_ = item.iRepositoryIconNum_ = item.iParentNumber_ = item.iParentsCount_ = item.iPreviousNumber_ =
        item.iItemNum_ = -1;
    walk.target.AddItem(item);
    return count + 1;
}

// The files the repository names in a conflict below the folder's key prefix that are absent from disk (a
// rename to two names leaves its old name deleted by both, or a folder of its path is now a file): the walk
// meets no file of theirs. One behind a folder it may not read is not called absent.
int ReportAbsentConflicts(ConflictWalk& walk, const std::wstring& folder, const std::wstring& relative,
                          const std::string& prefix, int count)
{
    if (!walk.repository)
        return count;
    std::vector<std::pair<std::string, std::string>> absent;
    for (const auto& [key, letters] : walk.repository->named) {
        struct stat st;
        if (key.compare(0, prefix.size(), prefix) == 0 && IsConflicted(walk, letters) &&
            ::lstat((walk.repository->root + "/" + key).c_str(), &st) != 0 && errno != EACCES)
            absent.emplace_back(key.substr(prefix.size()), letters);
    }
    std::sort(absent.begin(), absent.end()); // in the order of their names, not of the hash
    for (const auto& [below, letters] : absent) {
        if (walk.target.IsAborted()) {
            walk.aborted = true;
            break;
        }
        const std::size_t slash = below.rfind('/');
        const std::string name = slash == std::string::npos ? below : below.substr(slash + 1);
        std::wstring inFolder = folder, inRelative = relative;
        if (slash != std::string::npos) {
            const std::wstring sub = FromBytes(below.substr(0, slash));
            inFolder += L"/" + sub;
            inRelative = inRelative.empty() ? sub : inRelative + L"/" + sub;
        }
        count = ReportIfConflicted(walk, inFolder, inRelative, name, letters, count);
    }
    return count;
}

// Reads the work tree's status afresh into the cache.
void ReadStatus(ConflictWalk& walk, const std::wstring& root)
{
    if (walk.git.m_bGit)
        walk.git.InvokeGitStatus(CGitWrapper::gitpath(root), walk.target.AbortFlag());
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
    // The entries first: whether the folder is a repository's root decides how its files are looked at.
    struct Entry {
        std::string name;
        unsigned char type;
    };
    std::vector<Entry> entries;
    bool hasGitFolder = false;
    {
        const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
        if (!dir)
            return iLastAddedItem;
        while (const dirent* entry = ::readdir(dir.get())) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            if (name == kGitFolder) {
                hasGitFolder = true; // a repository's own data holds no work-tree file: not walked
                continue;
            }
            entries.push_back({std::string(name), entry->d_type});
        }
    }
    // A repository root's status is read afresh, once per scan, so that files resolved or conflicted again since
    // show as they are; the files of its folders are answered from it. Other folders ask nothing of their own. A
    // linked work tree's or a submodule's conflicts are in its own status, never in that of a repository around.
    const bool root = hasGitFolder && walk.git.GitIsWorkTreeTop(sParentPath);
    const std::shared_ptr<const ConflictWalk::Repository> outer = walk.repository;
    std::future<void> status;
    if (root && bFirstCall) {
        // The scanned repository's status is read while its folders are listed: the walk costs little beyond it.
        auto pending = std::make_shared<ConflictWalk::Repository>();
        pending->root = folder;
        walk.statusPending = walk.repository = pending;
        try {
            status = std::async(std::launch::async, [&walk, sParentPath] { ReadStatus(walk, sParentPath); });
        } catch (const std::system_error&) {
            ReadStatus(walk, sParentPath);
            walk.statusPending = walk.repository = RootOrAround(walk.git, sParentPath, outer);
        }
    } else if (root) {
        ReadStatus(walk, sParentPath);
        walk.repository = RootOrAround(walk.git, sParentPath, outer);
    } else if (bFirstCall && !walk.repository) {
        walk.repository = NamedPaths(walk.git, sParentPath, false);
    }
    std::string key;
    const bool inRepository = RelativePrefix(walk, folder, key);
    const std::size_t prefixLength = key.size();
    int count = iLastAddedItem;
    for (const Entry& entry : entries) {
        if (walk.target.IsAborted()) {
            walk.aborted = true;
            break;
        }
        unsigned char type = entry.type;
        if (type == DT_UNKNOWN) {
            struct stat entryStat;
            if (::lstat((folder + "/" + entry.name).c_str(), &entryStat) != 0)
                continue;
            type = S_ISDIR(entryStat.st_mode) ? DT_DIR : S_ISLNK(entryStat.st_mode) ? DT_LNK : DT_REG;
        }
        if (type == DT_DIR) {
            const std::wstring wideName = FromBytes(entry.name);
            const std::wstring relative = sRelativePath.empty() ? wideName : sRelativePath + L"/" + wideName;
            count = AddConflictFilesToList(walk, sParentPath + L"/" + wideName, count, relative, false);
            if (walk.aborted)
                break;
            continue;
        }
        // A link is reported as Git holds it, never followed: it may lead out of the tree or back into it.
        if ((type != DT_REG && type != DT_LNK) || !inRepository)
            continue;
        key.resize(prefixLength);
        key += entry.name;
        if (walk.statusPending && walk.repository == walk.statusPending) {
            walk.deferred.push_back({sParentPath, sRelativePath, entry.name});
            continue;
        }
        const auto named = walk.repository->named.find(std::string_view(key));
        if (named != walk.repository->named.end())
            count = ReportIfConflicted(walk, sParentPath, sRelativePath, entry.name, named->second, count);
    }
    if (status.valid()) {
        status.wait();
        walk.repository = RootOrAround(walk.git, sParentPath, outer);
        walk.statusPending = nullptr;
        for (const ConflictWalk::Deferred& file : walk.deferred) {
            if (walk.aborted || walk.target.IsAborted()) {
                walk.aborted = true;
                break;
            }
            // Keyed afresh: the repository around stands in when the root's own status could not be read.
            std::string fileKey;
            if (!RelativePrefix(walk, ToBytes(file.folder), fileKey))
                continue;
            fileKey += file.name;
            const auto named = walk.repository->named.find(fileKey);
            if (named != walk.repository->named.end())
                count = ReportIfConflicted(walk, file.folder, file.relative, file.name, named->second, count);
        }
        walk.deferred.clear();
    }
    // A repository's conflicts without a file are reported once, by the folder that took its status: its root,
    // or the scanned folder inside it.
    std::string prefix;
    if (!walk.aborted && (bFirstCall || walk.repository != outer) && RelativePrefix(walk, folder, prefix))
        count = ReportAbsentConflicts(walk, sParentPath, sRelativePath, prefix, count);
    walk.repository = outer;
    if (bFirstCall && !walk.aborted)
        walk.target.SearchFinished();
    return count;
}

int StartSearchConflictsThreads(void* pParams)
{
    const std::unique_ptr<stGitSearchThreadParams> params(static_cast<stGitSearchThreadParams*>(pParams));
    if (!params || !params->pAbortableWnd_)
        return 0;
    CGitScanTarget& target = *params->pAbortableWnd_;
    // The starter counted this worker in: it counts itself out on every way out, or the pane's end would wait
    // for it for ever.
    struct CountOut {
        CGitScanTarget& target;
        ~CountOut() { target.UseThreadCounter(1); }
    } countOut{target};
    if (!params->pGit_ || !target.HasWindow() || params->searchParams_.wsRepostiory_.empty())
        return 0;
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
    target.ScannedFolder(path);
    ConflictWalk walk{*params->pGit_, target, select};
    AddConflictFilesToList(walk, CGitWrapper::gitpath(path), 0, L"", true);
    return 0;
}

void RegisterConflictScanThread()
{
    static std::once_flag once;
    std::call_once(once, [] { vd::SetThreadBody(kSearchConflictsThread, &StartSearchConflictsThreads); });
}

} // namespace vdgit
