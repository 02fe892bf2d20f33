// The smaller Git workers: the Git-controlled test (kind 17), the address bar's file list (kind 14) and
// the temporary repository of a branch that is not checked out (kind 15); starting any of them.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <sys/stat.h>

#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/files/FileOps.h"
#include "foundation/files/FileTests.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/SubstringHelpers.h"
#include "foundation/threads/Thread.h"
#include "git/FakedFileSystem.h"
#include "git/GitScanWalk.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace sf = vdgit::scan;
using namespace vdgit::scanning;

namespace {

// Temporary folders longer than this cannot hold a branch's tree below them.
constexpr std::size_t kMaxTempFolderLength = 4095;

// Tells the user a worker could not run, as every worker start of the program does.
void ReportThreadFailure(const wchar_t* text)
{
    vd::GetPrompt().MessageBox(wxGetTranslation(text).ToStdWstring(), wxGetTranslation(L"Veldane").ToStdWstring(), 5);
}

std::wstring TempFolder()
{
    return wxFileName::GetTempDir().ToStdWstring();
}

// Makes one level, so the parent must exist. A folder that is already there counts as failure, so
// a caller that got true may delete the folder as its own.
bool MakeFolder(const std::wstring& path)
{
    return ::mkdir(vdgit::ToBytes(path).c_str(), 0777) == 0;
}

} // namespace

namespace vdgit::scanning {

// A null target, or one whose window is gone, is told nothing. The failure text is read as UTF-8.
void TellSearchFailed(CGitScanTarget* target, const std::string& failure)
{
    if (target && target->HasWindow())
        target->TellFailure(
            (_("The search stopped on an internal error: ") + wxString::FromUTF8(failure)).ToStdWstring());
}

} // namespace vdgit::scanning

// Works in two ways. Without a request it tests the path at once on the calling thread, fills sc
// and returns 1 for a controlled path. With a request it starts a worker and leaves sc untouched:
// the 1 then means that the worker runs, and the result arrives later as a message from
// GitControlledThread.
int CGitScanRepositories::GitControlled(CGitWrapper& git, CGitScanTarget* pTarget, const std::wstring& path,
                                        tagStatusCode* sc, int bIgnoreCache, bool bFullScan,
                                        const stGitControlledThread* pRequest, bool bCachedOnly)
{
    if (!HasMainFrame())
        return 0;
    if (!pRequest) {
        // The target's flag lets a long test stop early; without a target the test runs to its
        // end.
        const std::atomic<bool>* aborted = pTarget ? pTarget->AbortFlag() : nullptr;
        return git.GitControlled(aborted, path, sc, nullptr, nullptr, nullptr, false, false, bIgnoreCache != 0,
                                 bFullScan, bCachedOnly)
                   ? 1
                   : 0;
    }
    // The worker gets a heap copy, so the caller may drop its own request as soon as this returns.
    // Until Run succeeds the copy and the thread object belong to this method, which is why both
    // failure paths delete the two.
    auto* copy = new stGitControlledThread(*pRequest);
    // The copy holds a bare pointer, so the wrapper must outlive the worker.
    if (!copy->pGit_)
        copy->pGit_ = &git;
    auto* thread = new vdxThread(copy, kGitControlledThread);
    if (thread->Create() != wxTHREAD_NO_ERROR) {
        ReportThreadFailure(L"Error in creating main compare thread");
        delete thread;
        delete copy;
        return 0;
    }
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        ReportThreadFailure(L"Unable to Run thread");
        delete thread;
        delete copy;
        return 0;
    }
    return 1;
}

// Body of the worker that GitControlled starts. It owns the request from its first statement, so
// the early return frees it too; in that case no answer is posted.
void CGitScanRepositories::GitControlledThread(stGitControlledThread* pRequest)
{
    std::unique_ptr<stGitControlledThread> request(pRequest);
    if (!request || !request->pGit_ || !HasMainFrame())
        return;
    // The answer starts as a copy of the request, so the receiver finds the tested path and its
    // options beside the result and the status code.
    auto answer = std::make_unique<stGitControlledThread>(*request);
    answer->iResult_ = request->pGit_->GitControlled(nullptr, request->wsPath_, &answer->sc_, nullptr, nullptr,
                                                     nullptr, request->bScanBack_, false, request->bIgnoreCache_ != 0,
                                                     request->bFullScan_, false)
                           ? 1
                           : 0;
    // Ownership of the answer leaves this thread with the post, so it must not be touched
    // afterwards.
    vd::PostToMainFrame(vdxWM_GIT_CONTROLLED_RESPONSE, vd::PostedRecord::Data(answer.release()));
}

// Collects the files of a work tree by calling itself for each folder it enters. The first call
// creates the list and hands it to the target; the nested calls fill that same list through pFiles
// and report a stop through bAborted. A false from a nested call ends the loops of all the callers
// above it.
bool CGitScanRepositories::AddGitFileToCombo(CGitWrapper& git, CGitScanTarget* pTarget, const std::wstring& parent,
                                             const std::wstring& relative, bool& bAborted, bool bFirstCall,
                                             const std::wstring& fileToCompare, bool bRefreshMode,
                                             std::vector<stGitListItem>* pFiles, bool bCachedOnly, bool bFromThread)
{
    (void)bFromThread; // the target's hook waits for the window either way
    if (parent.empty() || !pTarget || !pTarget->HasWindow())
        return false;
    // Set in the first call alone, which is how the end of the method knows that it is the
    // outermost one.
    std::unique_ptr<std::vector<stGitListItem>> own;
    if (bFirstCall) {
        // A linked work tree or a submodule is no repository root to the status cache, which then reads nothing
        // for it by itself: its status is read here, as a root's would be.
        if (!bCachedOnly && git.m_bGit && !git.GitIsRepository(parent, nullptr) && git.GitIsWorkTreeTop(parent))
            git.InvokeGitStatus(CGitWrapper::gitpath(parent), pTarget->AbortFlag());
        tagStatusCode sc;
        if (!GitControlled(git, pTarget, parent, &sc, 0, false, nullptr, bCachedOnly))
            return false;
        // The list opens with an entry that has the compared file as its relative path and no full
        // path. The insertion below starts behind it, so it keeps the first place.
        own = std::make_unique<std::vector<stGitListItem>>();
        stGitListItem first;
        first.wsRelativePath_ = fileToCompare;
        own->push_back(first);
        pFiles = own.get();
    }
    bool ok = true;
    std::error_code ec;
    // The names are read completely before any is handled. An unreadable folder gives no entries
    // and still counts as success, and an error midway keeps the names read so far.
    std::filesystem::directory_iterator it(vdgit::ToBytes(parent), ec), end;
    std::vector<std::pair<std::wstring, bool>> entries;
    for (; !ec && it != end; it.increment(ec)) {
        // Has its own error variable, so that one entry whose kind can't be read doesn't end the
        // loop; such an entry is treated as a file.
        std::error_code kindError;
        entries.emplace_back(vdgit::FromBytes(it->path().filename().string()), it->is_directory(kindError));
    }
    for (const auto& [name, isFolder] : entries) {
        if (pTarget->IsAborted()) {
            bAborted = true;
            ok = false;
            break;
        }
        if (name == L"." || name == L".." || vdgit::EqualNoCase(name, L".git"))
            continue;
        const std::wstring path = parent + L"/" + name;
        // Below /w/app the folder src gets the relative path "src", and a.cpp inside it gets
        // "src/a.cpp".
        const std::wstring childRelative = relative.empty() ? name : relative + L"/" + name;
        if (isFolder) {
            // A link to a folder above would lead back here for ever: linked folders are not entered.
            if (std::filesystem::is_symlink(vdgit::ToBytes(path), ec))
                continue;
            // A submodule or a repository of its own: its files are in none of this repository's revisions.
            if (std::filesystem::exists(vdgit::ToBytes(path + L"/.git"), ec))
                continue;
            if (!AddGitFileToCombo(git, pTarget, path, childRelative, bAborted, false, fileToCompare, bRefreshMode,
                                   pFiles, bCachedOnly, bFromThread)) {
                ok = false;
                break;
            }
            continue;
        }
        tagStatusCode sc;
        if (!GitControlled(git, pTarget, path, &sc, 0, false, nullptr, bCachedOnly))
            continue;
        if (!korta_util::IsGitFile(vdgit::GetGitItemIcon(StatusNumber(sc, false), false, true)))
            continue;
        // An untracked file is in no revision: there would be nothing to compare.
        if (sc.cIndex == '?' && sc.cWorkTree == '?')
            continue;
        stGitListItem item;
        item.wsFullPath_ = path;
        item.wsRelativePath_ = childRelative;
        item.wsName_ = name;
        // The entry that compares equal to the requested file carries its path as well, except in
        // refresh mode.
        if (!fileToCompare.empty() && !bRefreshMode &&
            korta_util::TestPaths(fileToCompare.c_str(), path.c_str(), false) == 0)
            item.wsFileToCompareVersions_ = fileToCompare;
        // After the first item, in path order.
        auto pos = pFiles->begin() + 1;
        // With the first item, /w/a and /w/c in the list, /w/b passes /w/a, stops at /w/c and goes
        // in at index 2. Equal paths are passed too, so a later one lands behind an earlier one.
        while (pos != pFiles->end() && korta_util::TestPaths(pos->wsFullPath_.c_str(), path.c_str(), false) <= 0)
            ++pos;
        pFiles->insert(pos, item);
    }
    // The target gets the list in one piece, and after an abort it gets none, so its old list
    // isn't replaced by half a new one.
    if (own && !bAborted)
        pTarget->SetFileList(*own);
    return ok;
}

// Returns 0 whatever happens; the list reaches the window through the target's SetFileList.
int CGitScanRepositories::StartUpdateGitFileComboThread(void* pParams)
{
    const WorkerFrame frame(pParams);
    return frame.Run([&]() -> int {
        if (!frame.Ready())
            return 0;
        const auto& block = frame.block;
        CGitScanTarget* target = frame.Target();
        bool aborted = false;
        AddGitFileToCombo(*block->pGit_, target, block->searchParams_.wsRepostiory_, L"", aborted, true,
                          block->searchParams_.wsFilePath_, block->searchParams_.bRefreshMode_, nullptr, false, true);
        return 0;
    });
}

// Lists the branch's files, builds a folder tree from their names below the temporary folder and
// announces it through SetBranchBrowserPath. The return value is 0 in every case, so the
// announcement is the sole sign of success.
int CGitScanRepositories::StartCreateNonActiveBrancheThread(void* pParams)
{
    const WorkerFrame frame(pParams);
    return frame.Run([&]() -> int {
        if (!frame.Ready())
            return 0;
        const auto& block = frame.block;
        CGitScanTarget* target = frame.Target();
        int flags = block->iScanFlags_;
        std::wstring repository = block->searchParams_.wsFilePath_;
        const std::wstring branch = block->searchParams_.wsBranch1_;
        const std::wstring navigateTo = block->searchParams_.wsCommit1_;
        std::wstring realRepository;

        CStringListW files;
        // The list ends with an empty entry: a branch without files lists that one alone.
        if (block->pGit_->GitGetBranchesFiles(files, repository, branch) <= 0 ||
            std::none_of(files.begin(), files.end(), [](const std::wstring& f) { return !f.empty(); }))
            return 0;
        std::wstring temp = TempFolder();
        if (temp.empty() || temp.size() > kMaxTempFolderLength)
            return 0;
        if (temp.back() != L'/')
            temp += L'/';
        // The fresh id gives this run an outer folder of its own, and the repository's name goes
        // below it: /home/u/app becomes <temp>/<id>/app. SendBranchRoot shows the last component,
        // so the tree appears under the familiar name.
        std::wstring folder = temp + korta::CreateId();
        if (!MakeFolder(folder))
            return 0;
        // A stopped or failed creation leaves nothing behind; once announced, the tree's owner removes it.
        struct Unannounced {
            std::wstring folder;
            ~Unannounced()
            {
                // The guard holds the outer folder, so deleting it takes the inner one along. An
                // empty name means that it has been disarmed.
                if (!folder.empty())
                    korta_util::vdw_delete_dir(folder.c_str());
            }
        } unannounced{folder};
        folder += L"/" + LastComponent(repository);
        if (!MakeFolder(folder))
            return 0;

        // Paths that differ only in case make one file: the later one listed.
        std::map<std::wstring, std::wstring> byKey;
        for (const std::wstring& file : files) {
            if (target->IsAborted())
                return 0;
            if (!file.empty())
                byKey[vdgit::LowerCase(file)] = file;
        }
        korta_util::CFakedFileSystem tree;
        tree.m_sMainPath = folder + L"/";
        for (const auto& [key, file] : byKey) {
            if (target->IsAborted())
                return 0;
            if (!tree.AddFile(file))
                return 0; // a name that would leave the tree: nothing is announced
        }
        // From here on repository names the temporary tree, and the true path travels separately
        // so that the branch's root entry can still point to it.
        realRepository = repository;
        repository = folder;
        flags |= sf::kTempRepository;
        if (target->IsAborted())
            return 0;
        // Disarmed before the tree is handed over: a guard still armed would delete the folder as
        // this lambda returns, while the browser is using it.
        unannounced.folder.clear();
        target->SetBranchBrowserPath(flags | sf::kFinishedTempRepository, {repository, branch, navigateTo, realRepository});
        return 0;
    });
}

// Takes over pParams in both outcomes: the worker has it after a successful start, and a failed
// start deletes it here. The caller must not use it after the call.
bool StartGitSearchWorker(int iKind, stGitSearchThreadParams* pParams)
{
    if (!pParams)
        return false;
    // Must come before the start, because a thread of this kind needs its body registered by the
    // time it runs.
    RegisterGitScanThreads();
    // Read out now, since pParams may be gone once the worker runs and is deleted on the failure
    // path, where the target is still needed.
    CGitScanTarget* target = pParams->pAbortableWnd_;
    if (target)
        target->UseThreadCounter(0);
    auto* thread = new vdxThread(pParams, iKind);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        delete pParams;
        // Balances the call with 0 made before the start.
        if (target)
            target->UseThreadCounter(1);
        return false;
    }
    return true;
}

// May be called before every start and from several threads: the registration happens once, and
// the others wait until it is done.
void RegisterGitScanThreads()
{
    static std::once_flag once;
    std::call_once(once, [] {
        vd::SetThreadBody(kSearchRepositoriesThread, &CGitScanRepositories::StartSearchRepositoriesThread);
        vd::SetThreadBody(kUpdateGitFileComboThread, &CGitScanRepositories::StartUpdateGitFileComboThread);
        vd::SetThreadBody(kCreateNonActiveBranchThread, &CGitScanRepositories::StartCreateNonActiveBrancheThread);
        vd::SetThreadBody(kGitControlledThread, [](void* p) {
            CGitScanRepositories::GitControlledThread(static_cast<stGitControlledThread*>(p));
            return 0;
        });
    });
}
