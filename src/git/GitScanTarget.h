// What a repository or branch search reports to: the window that asked for it, seen without its
// window, with the abort flag and the count of workers still running on its behalf.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "git/GitListItem.h"

// The receiving side of the search workers. The window side implements the hooks by sending its
// messages on the main thread; each hook returns once the window has taken what it was handed, so
// the worker may reuse its items. Every hook may run on any worker thread.
class CGitScanTarget {
public:
    CGitScanTarget() = default;
    // Waits until no worker and no stop is using the target any more.
    virtual ~CGitScanTarget();
    CGitScanTarget(const CGitScanTarget&) = delete;
    CGitScanTarget& operator=(const CGitScanTarget&) = delete;

    // One item for the window's list; the window's item count afterwards.
    virtual int AddItem(const stGitListItem& /*item*/) { return 0; }
    // A new search starts: the window drops its items.
    virtual void ClearItems() {}
    // The search has ended: items not refreshed are dropped, the rest redrawn.
    virtual void SearchFinished() {}
    // A refresh in place: all items replaced by these.
    virtual void ReplaceItems(const std::vector<stGitListItem>& /*items*/) {}
    // The repository icon the window shows now, or a negative number.
    virtual int CurrentRepositoryIcon() { return -1; }
    // The children of the folder `folder`, which the window splices in below it.
    virtual void AppendExpandedItems(std::vector<stGitListItem> /*items*/, const std::wstring& /*folder*/) {}
    // The path to select once the tree is built.
    virtual void NavigateToFile(const std::wstring& /*path*/) {}
    virtual void Invalidate() {}
    // The Git files of a repository for a file combo: a first item carrying the file whose versions
    // are compared, then one item per file.
    virtual void SetFileList(const std::vector<stGitListItem>& /*files*/) {}
    // A branch that is not checked out stands ready as a temporary repository: the search flags, then
    // its folder, the branch, the path to navigate to and the real repository folder.
    virtual void SetBranchBrowserPath(int /*iScanFlags*/, const std::vector<std::wstring>& /*paths*/) {}
    // The folder a conflicts scan walks: the one it was given, or the folder of a file it was given.
    virtual void ScannedFolder(const std::wstring& /*folder*/) {}
    // A search could not run (git is missing) or stopped on an error. No SearchFinished follows, so the
    // window ends its search here as that would, always; it warns the user with the reason only when
    // bWarn (false once its pass has warned already).
    virtual void SearchFailed(const std::wstring& /*reason*/, bool /*bWarn*/) {}
    // For an address toolbar: the frame it belongs to (1 the left one); 0 for other windows.
    virtual int AddressBarFrame() const { return 0; }
    // The repositories pane: the rows at and below a folder the user now excludes are removed.
    virtual void HideRepository(const std::wstring& /*folder*/) {}
    // Whether the window still exists; a gone window gets nothing more.
    virtual bool HasWindow() const { return true; }
    // A worker was counted in or out; called on the counting thread under the count's lock, so it must not wait.
    virtual void ThreadCountChanged() {}

    bool IsAborted() const { return m_bAborted.load(std::memory_order_acquire); }
    void SetAborted(bool bAborted) { m_bAborted.store(bAborted, std::memory_order_release); }
    // The flag itself, for the git runs a search makes on the target's behalf.
    const std::atomic<bool>* AbortFlag() const { return &m_bAborted; }
    // A search's failure for its window (SearchFailed): every failing search is ended, but warned of once in
    // a pass (the span in which workers stay counted in), however many of its workers fail; a failure outside
    // a pass is always warned of.
    void TellFailure(const std::wstring& reason);
    // iMode 0 counts a worker in, 1 out; the count now. The first worker counted in starts a new pass.
    int UseThreadCounter(int iMode);
    int ThreadCount() const;
    // Sets the abort flag and waits until every worker counted in has left; the flag is then cleared
    // so the next search may run.
    void AbortThread();
    // AbortThread on a thread of its own, for a caller that must not wait (the main thread); the target's
    // destructor waits for it. With no thread to be had it runs here, which only suits a target whose workers
    // never wait for the caller's thread.
    void AbortThreadAside();
    // Waits until no worker is counted in (no abort asked).
    void WaitForThreads();

private:
    std::atomic<bool> m_bAborted{false};
    mutable std::mutex m_countLock;
    std::condition_variable m_countChanged;
    int m_iThreadCount = 0;
    int m_iStopsRunning = 0;
    // The pass running now has told its failure.
    bool m_bFailureTold = false;

    // The body of a stop already counted in m_iStopsRunning, which it counts out at its end.
    void RunCountedStop();
};
