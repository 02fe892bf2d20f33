// The repository bar's workers: its repository search and its file listings run on Git search workers, which
// report into the bar on the main thread; stops run on the cancel worker (thread type 19), since a stop waits for
// the bar's workers and git runs and the main thread must not.
#include "app/ui/MainFrameGitBarWorkers.h"
#include "app/ui/ReportedThread.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <wx/app.h>
#include <wx/intl.h>

#include "app/ui/ProgramGit.h"
#include "app/ui/ReadyGit.h"
#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/Thread.h"
#include "foundation/ui/ApplicationCalls.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ui/SearchFailedNotice.h"

namespace {

constexpr int kCancelRepositoriesThread = 19;
constexpr int kStopBarSearch = 32771;
constexpr int kStopBarSearchThenList = 32773;
constexpr int kFileListingFlags = 2097152;

// The bar's side of the workers: each report is handed to the main thread; once the bar is gone, nothing more.
class BarTarget : public CGitScanTarget {
public:
    explicit BarTarget(vd::GitBarReceiver* receiver) : m_link(std::make_shared<Link>())
    {
        m_link->receiver = receiver;
    }

    // Main thread, when the bar goes.
    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_link->lock);
        m_link->receiver = nullptr;
    }
    bool HasWindow() const override
    {
        std::lock_guard<std::mutex> lock(m_link->lock);
        return m_link->receiver != nullptr;
    }
    int AddItem(const stGitListItem& item) override
    {
        Hand([item](vd::GitBarReceiver& bar) { bar.OnGitAddRepositoryDataToList(0, &item); });
        return ++m_added;
    }
    void ClearItems() override
    {
        m_added = 0;
        Hand([](vd::GitBarReceiver& bar) { bar.OnGitAddRepositoryDataToList(4, nullptr); });
    }
    void SearchFinished() override
    {
        Hand([](vd::GitBarReceiver& bar) { bar.OnGitAddRepositoryDataToList(2, nullptr); });
    }
    // A failed search ends the bar's list as a finished one would, then says why unless its pass has
    // said so already.
    void SearchFailed(const std::wstring& reason, bool bWarn) override
    {
        Hand([reason, bWarn](vd::GitBarReceiver& bar) {
            bar.OnGitAddRepositoryDataToList(2, nullptr);
            if (bWarn)
                vdgit::ui::WarnSearchFailed(reason);
        });
    }
    void SetFileList(const std::vector<stGitListItem>& files) override
    {
        Hand([files](vd::GitBarReceiver& bar) { bar.OnGitUpdateFileComboWithFiles(files); });
    }
    int AddressBarFrame() const override { return 1; }

    // The newest listing asked for: an older request still waiting to run lists nothing.
    int NextRequest() { return ++m_latestRequest; }
    bool IsLatestRequest(int iRequest) const { return m_latestRequest == iRequest; }
    std::mutex& RequestLock() { return m_requestLock; }

    void SetAlwaysAborted()
    {
        m_bAlwaysAborted = true;
        SetAborted(true);
    }
    bool IsAlwaysAborted() const { return m_bAlwaysAborted; }

    // A listing's own core: its status cache is fresh, so files committed since an earlier listing count. The
    // cores of earlier listings go once no worker runs (the listing starts after a stop that waited).
    CGitWrapper* NewListingCore()
    {
        std::lock_guard<std::mutex> lock(m_coresLock);
        if (ThreadCount() == 0)
            m_cores.clear();
        m_cores.push_back(std::make_unique<CGitWrapper>());
        return m_cores.back().get();
    }

private:
    struct Link {
        std::mutex lock;
        vd::GitBarReceiver* receiver = nullptr;
    };
    void Hand(std::function<void(vd::GitBarReceiver&)> work)
    {
        if (!HasWindow())
            return;
        std::shared_ptr<Link> link = m_link;
        // The receiver is cleared on the main thread only, so reading it there needs no lock.
        vd::CallOnApplication([link, work] {
            if (link->receiver)
                work(*link->receiver);
        });
    }

    std::shared_ptr<Link> m_link;
    std::atomic<int> m_added{0};
    std::atomic<bool> m_bAlwaysAborted{false};
    std::atomic<int> m_latestRequest{0};
    std::mutex m_requestLock;
    std::mutex m_coresLock;
    std::vector<std::unique_ptr<CGitWrapper>> m_cores;
};

// The bars' targets by key, so that a cancel request names its bar without owning it.
std::mutex g_barsLock;
std::map<int, std::weak_ptr<BarTarget>> g_bars;
int g_nextBar = 1;

std::shared_ptr<BarTarget> FindBar(int key)
{
    std::lock_guard<std::mutex> lock(g_barsLock);
    const auto found = g_bars.find(key);
    return found == g_bars.end() ? nullptr : found->second.lock();
}

void StartListing(BarTarget& target, const wxString& repository, const wxString& file, bool bRefreshMode)
{
    if (target.IsAlwaysAborted() || !vdConfig::Instance()->Git())
        return;
    CGitWrapper* git = target.NewListingCore();
    if (!ReadyGit(*git, nullptr, true))
        return;
    auto* block = new stGitSearchThreadParams;
    block->searchParams_.wsRepostiory_ = repository.ToStdWstring();
    block->searchParams_.wsFilePath_ = file.ToStdWstring();
    block->searchParams_.bRefreshMode_ = bRefreshMode;
    block->pAbortableWnd_ = &target;
    block->iScanFlags_ = kFileListingFlags;
    block->pGit_ = git;
    StartGitSearchWorker(kUpdateGitFileComboThread, block);
}

// Thread type 19: a stop request of a bar, and for 32773 the listing after it.
int CancelSearchRepositoriesThread(void* pParams)
{
    std::unique_ptr<stSendMessageParams> request(static_cast<stSendMessageParams*>(pParams));
    if (request && RunPaneRequestOnCancelWorker(*request))
        return 0;
    if (!request || VeldaneXFrame::IsVDxClosed())
        return 0;
    const std::shared_ptr<BarTarget> target = FindBar(request->iAux2);
    if (!target || !target->HasWindow())
        return 0;
    // One request of a bar at a time: a listing asked for before a newer one would stop the newer one's worker.
    const std::lock_guard<std::mutex> lock(target->RequestLock());
    if (request->iAux1 == kStopBarSearch) {
        target->AbortThread();
    } else if (request->iAux1 == kStopBarSearchThenList && target->IsLatestRequest(request->iAux3)) {
        target->AbortThread();
        StartListing(*target, request->sAux1, request->sAux2, request->bAux1);
    }
    return 0;
}

class BarWorkers : public vd::GitBarWorkers {
public:
    explicit BarWorkers(vd::GitBarReceiver& receiver) : m_target(std::make_shared<BarTarget>(&receiver))
    {
        std::lock_guard<std::mutex> lock(g_barsLock);
        m_key = g_nextBar++;
        g_bars[m_key] = m_target;
    }
    ~BarWorkers() override
    {
        {
            std::lock_guard<std::mutex> lock(g_barsLock);
            g_bars.erase(m_key);
        }
        m_target->Detach();
        m_target->SetAlwaysAborted();
        // The workers hold the target: it goes once they have ended, waited for off the main thread. With no
        // thread to be had the wait is here: the workers stop at the abort, and hand their reports over without
        // waiting for the main thread.
        const std::shared_ptr<BarTarget> target = std::move(m_target);
        try {
            std::thread([target] { target->WaitForThreads(); }).detach();
        } catch (const std::system_error&) {
            target->WaitForThreads();
        }
    }

    void StartABSearchRepositoriesThread(const stGitSearchData* pRequest, int iScanFlags) override
    {
        if (m_target->IsAlwaysAborted())
            return;
        if (!vdConfig::Instance()->Git()) {
            Cancel(kStopBarSearch, L"", L"", false);
            return;
        }
        auto* block = new stGitSearchThreadParams;
        if (pRequest)
            block->searchParams_ = *pRequest;
        block->pAbortableWnd_ = m_target.get();
        block->iScanFlags_ = iScanFlags | vdgit::scan::kABScanningOnly;
        block->pGit_ = &ProgramGit();
        if (!StartGitSearchWorker(kSearchRepositoriesThread, block))
            vd::GetPrompt().MessageBox(wxGetTranslation(L"Unable to Run thread").ToStdWstring(),
                                       wxGetTranslation(L"Veldane").ToStdWstring(), 5);
    }
    void StartABGitFileComboRefresh(const std::wstring& repository, const std::wstring& file,
                                    bool bRefreshMode) override
    {
        // With Git off no worker runs (and no search needs stopping); a version session, which git may start
        // without the integration, still gets its files, handed over as a worker's would be.
        if (!vdConfig::Instance()->Git()) {
            if (!m_target->IsAlwaysAborted())
                m_target->SetFileList(ListFilesNow(repository, file));
            return;
        }
        Cancel(kStopBarSearchThenList, repository, file, bRefreshMode);
    }
    std::vector<stGitListItem> ListFilesNow(const std::wstring& repository, const std::wstring& file) override
    {
        // A target of this call alone, which keeps the list the walk hands over.
        struct Collect : CGitScanTarget {
            std::vector<stGitListItem> files;
            void SetFileList(const std::vector<stGitListItem>& list) override { files = list; }
        } collect;
        CGitWrapper git;
        bool aborted = false;
        if (!repository.empty() && ReadyGit(git, nullptr, true))
            CGitScanRepositories::AddGitFileToCombo(git, &collect, repository, L"", aborted, true, file, false,
                                                    nullptr, false, false);
        return collect.files;
    }
    bool IsScanningRunning() const override { return m_target->ThreadCount() > 0; }
    void SetAlwaysAborted(bool bSet) override
    {
        if (bSet)
            m_target->SetAlwaysAborted();
    }
    int GetSearchRepositoryThreadCounter() const override { return m_target->ThreadCount(); }

private:
    void Cancel(int iCode, const std::wstring& repository, const std::wstring& file, bool bRefreshMode)
    {
        VeldaneXFrame* frame = VeldaneXFrame::Existing();
        if (!frame || m_target->IsAlwaysAborted())
            return;
        auto* request = new stSendMessageParams;
        request->iAux1 = iCode;
        request->iAux2 = m_key;
        request->sAux1 = repository;
        request->sAux2 = file;
        request->bAux1 = bRefreshMode;
        if (iCode == kStopBarSearchThenList)
            request->iAux3 = m_target->NextRequest();
        frame->GitPanes().StartCancelSearchRepositoriesThread(request);
    }

    std::shared_ptr<BarTarget> m_target;
    int m_key = 0;
};

} // namespace

std::unique_ptr<vd::GitBarWorkers> MakeGitBarWorkers(vd::GitBarReceiver& receiver)
{
    return std::make_unique<BarWorkers>(receiver);
}

bool MainFrameGitPanes::StartCancelSearchRepositoriesThread(stSendMessageParams* pThreadParams)
{
    if (!pThreadParams)
        return false;
    static std::once_flag once;
    std::call_once(once, [] { vd::SetThreadBody(kCancelRepositoriesThread, &CancelSearchRepositoriesThread); });
    if (StartReportedThread(pThreadParams, kCancelRepositoriesThread, L"Error in creating main compare thread",
                            L"Unable to Run thread"))
        return true;
    delete pThreadParams;
    return false;
}
