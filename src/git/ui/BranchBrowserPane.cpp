// The branch browser pane: branch requests become branch searches of one folder on workers, a branch that is not
// checked out first becomes a temporary repository of empty files, and the searches' reports build the rows.
#include "foundation/threads/MainThreadCalls.h"
#include "git/ui/GitPanes.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include <wx/intl.h>
#include <wx/sizer.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitBranchesList.h"
#include "git/GitListItem.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPaneRequests.h"
#include "git/ui/GitTreeCtrl.h"
#include "git/ui/SearchFailedNotice.h"

namespace sf = vdgit::scan;

// The searches' side of the pane. Each report is copied and handed to the window thread with the number of the
// search it belongs to; a report of a search that was stopped since, or that arrives once the pane is going, is
// dropped. A new search counts from the window thread at once, but its reports are taken only once the stop of
// the searches before it has been waited for: until then a report can only be an older search's. Nothing here
// waits for the window.
class CVD_BranchBrowserPane::Target : public CGitScanTarget {
public:
    explicit Target(CVD_BranchBrowserPane* pane) : m_pane(pane) {}

    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pane = nullptr;
    }
    // A new search (window thread): what the ones before it still have queued or report is dropped.
    int NextSearch() { return m_search.fetch_add(1, std::memory_order_acq_rel) + 1; }
    bool IsLatestSearch(int iSearch) const { return m_search.load(std::memory_order_acquire) == iSearch; }
    // No worker of a search before this one runs any more: its own reports count.
    void AcceptSearch(int iSearch) { m_accepted.store(iSearch, std::memory_order_release); }
    // One request's stop and start at a time: a request run late would stop the newer one's worker.
    std::mutex& RequestLock() { return m_requestLock; }

    int AddItem(const stGitListItem& item) override
    {
        Hand([item](CVD_BranchBrowserPane* pane) { pane->m_pBranchTree->AddItem(item, false); });
        return ++m_reported;
    }
    void ClearItems() override
    {
        m_reported = 0;
        Hand([](CVD_BranchBrowserPane* pane) { pane->m_pBranchTree->ResetAllItems(); });
    }
    void SearchFinished() override
    {
        Hand([](CVD_BranchBrowserPane* pane) { EndSearch(pane); });
    }
    // A failed search ends as a finished one, so the rows it did not reach go, then says why unless its
    // pass has said so already.
    void SearchFailed(const std::wstring& reason, bool bWarn) override
    {
        Hand([reason, bWarn](CVD_BranchBrowserPane* pane) {
            EndSearch(pane);
            if (bWarn)
                vdgit::ui::WarnSearchFailed(reason);
        });
    }
    void ReplaceItems(const std::vector<stGitListItem>& items) override
    {
        // The whole tree of the search: the emptied list takes it as it is. The search confirmed every row of it,
        // so they take the update mark here: an expansion's closing sweep would otherwise drop every row but the
        // folder's new children.
        Hand([items](CVD_BranchBrowserPane* pane) {
            pane->m_pBranchTree->ResetAllItems();
            for (stGitListItem item : items) {
                item.bUpdated_ = true;
                pane->m_pBranchTree->AddItem(item, true);
            }
            pane->ShowRows();
        });
    }
    void AppendExpandedItems(std::vector<stGitListItem> items, const std::wstring& folder) override
    {
        Hand([items = std::move(items), folder](CVD_BranchBrowserPane* pane) {
            pane->m_pBranchTree->AddRemoveExpanedItems(folder.c_str(), items, true);
            pane->ShowRows();
        });
    }
    void NavigateToFile(const std::wstring& path) override
    {
        Hand([path](CVD_BranchBrowserPane* pane) { pane->NavigateBranchToFile(path); });
    }
    void Invalidate() override
    {
        Hand([](CVD_BranchBrowserPane* pane) { pane->ShowRows(); });
    }
    void SetBranchBrowserPath(int iScanFlags, const std::vector<std::wstring>& paths) override
    {
        // A temporary repository nobody will show is removed here: no tree owns it yet.
        const std::wstring temporary =
            (iScanFlags & sf::kTempRepository) && !paths.empty() ? paths[0] : std::wstring();
        Hand([iScanFlags, paths](CVD_BranchBrowserPane* pane) { pane->OnSetBranchBrowserPath(iScanFlags, paths); },
             [temporary] { CGitBranchesList::RemoveTempRepository(temporary); });
    }
    bool HasWindow() const override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_pane != nullptr;
    }

private:
    static void EndSearch(CVD_BranchBrowserPane* pane)
    {
        pane->m_pBranchTree->RemoveNotUpdatedItems();
        pane->ShowRows();
    }
    // `dropped` runs instead of the work when the report is dropped.
    void Hand(std::function<void(CVD_BranchBrowserPane*)> work, std::function<void()> dropped = {})
    {
        const int search = m_search.load(std::memory_order_acquire);
        std::unique_lock<std::mutex> lock(m_lock);
        CVD_BranchBrowserPane* pane = m_pane;
        if (!pane || m_accepted.load(std::memory_order_acquire) != search) {
            lock.unlock();
            if (dropped)
                dropped();
            return;
        }
        vd::CallOnMainThread(*pane, [this, pane, search, work, dropped] {
            if (search == m_search.load(std::memory_order_acquire))
                work(pane);
            else if (dropped)
                dropped();
        }, dropped);
    }

    mutable std::mutex m_lock;
    CVD_BranchBrowserPane* m_pane;
    std::atomic<int> m_search{0};
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_reported{0};
    std::mutex m_requestLock;
};

CVD_BranchBrowserPane::CVD_BranchBrowserPane(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                             long style)
    : CVD_GitPane(parent, id, _("Branches"), pos, size, style), m_target(std::make_unique<Target>(this))
{
    m_pBranchTree = new CVD_GitTreeCtrl(this, kTreeId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_pBranchTree->SetParentWnd(this);
    GetSizer()->Add(m_pBranchTree, 3, wxEXPAND | wxALL, 1);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_SET_BRANCH_BROWSER_PATH),
         &CVD_BranchBrowserPane::OnBranchBrowserPathEvent, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_EXPAND_BRANCH_TREE), &CVD_BranchBrowserPane::OnExpandBranchTree,
         this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_REFRESH_BRANCH), &CVD_BranchBrowserPane::OnRefreshBranch, this);
}

CVD_BranchBrowserPane::~CVD_BranchBrowserPane()
{
    m_target->Detach();
    m_target->AbortThread();
    m_pBranchTree->SetGitCore(nullptr); // a temporary repository it shows goes with its model
}

void CVD_BranchBrowserPane::SetGitCore(CGitWrapper* pGit)
{
    if (pGit == m_pGit)
        return;
    {
        // A request on the worker that is past its check starts no search with the core going now.
        const std::lock_guard<std::mutex> lock(m_target->RequestLock());
        m_target->NextSearch();
        m_target->AbortThread();
    }
    m_pGit = pGit;
    m_pBranchTree->SetGitCore(pGit);
    ShowRows();
}

void CVD_BranchBrowserPane::OnExpandBranchTree(wxCommandEvent& event)
{
    const std::unique_ptr<stGitExpandRequest> request(static_cast<stGitExpandRequest*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!request || request->paths.empty())
        return;
    const std::wstring& folder = request->paths[0];
    if (!(request->iFlags & stGitExpandRequest::kExpand)) {
        m_pBranchTree->AddRemoveExpanedItems(folder.c_str(), {}, false);
        ShowRows();
        return;
    }
    int flags = sf::kExpandBranchItems;
    if (request->iFlags & stGitExpandRequest::kTempRepository)
        flags |= sf::kTempRepository;
    if (m_pGit && m_pGit->m_bGitBranchSortByStatus)
        flags |= sf::kSortByStatus;
    if (m_pGit && m_pGit->m_bGitShowChangesConflicts)
        flags |= sf::kShowMode;
    const std::wstring navigateTo = request->paths.size() > 1 && (request->iFlags & stGitExpandRequest::kNavigate)
                                        ? request->paths[1]
                                        : std::wstring();
    StartGitBranchesScan1(folder, flags, L"", L"", false, navigateTo);
}

void CVD_BranchBrowserPane::OnRefreshBranch(wxCommandEvent& event)
{
    delete static_cast<stPostMessageParams*>(event.GetClientData());
    event.SetClientData(nullptr);
    RefreshBranch();
}

void CVD_BranchBrowserPane::NavigateBranchToFile(const std::wstring& path)
{
    const std::size_t slash = path.find(L'/');
    if (slash == std::wstring::npos) {
        m_pBranchTree->SelectItem(path.c_str(), true);
        return;
    }
    if (slash == 0 || slash + 1 == path.size())
        return;
    const std::wstring left = path.substr(0, slash), right = path.substr(slash + 1);
    const int row = m_pBranchTree->FindItem(left.c_str(), false);
    if (row >= 0)
        m_pBranchTree->TryToExpnadCollapseItem(row, right.c_str(), true);
}

void CVD_BranchBrowserPane::OnBranchBrowserPathEvent(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    const std::unique_ptr<std::vector<std::wstring>> paths(reinterpret_cast<std::vector<std::wstring>*>(record->lParam));
    if (paths)
        OnSetBranchBrowserPath(static_cast<int>(record->wParam & 0xFFFFFFFFu), *paths);
}

void CVD_BranchBrowserPane::OnSetBranchBrowserPath(int iRequestFlags, const std::vector<std::wstring>& paths)
{
    if (paths.size() < 2)
        return;
    const std::wstring& folder = paths[0];
    const std::wstring& branch = paths[1];
    const std::wstring navigateTo = paths.size() > 2 ? paths[2] : std::wstring();
    const std::wstring realRepository = paths.size() > 3 ? paths[3] : std::wstring();
    int derived = 0;
    if (iRequestFlags & kConflictRepository)
        derived |= sf::kConflictRepository;
    if (iRequestFlags & kRefresh)
        derived |= sf::kUpdateRepoTree | sf::kIgnoreCached;
    if (iRequestFlags & sf::kFinishedTempRepository)
        StartGitBranchesScan1(folder, iRequestFlags, branch, realRepository, true, navigateTo);
    else if (iRequestFlags & kActiveBranch)
        StartGitBranchesScan1(folder, derived, branch, realRepository, true, navigateTo);
    else
        StartGitNotActiveBranchCreation1(folder, derived, branch, navigateTo);
}

void CVD_BranchBrowserPane::StartGitBranchesScan1(const std::wstring& sPath, int iScanFlags, const std::wstring& sBranch,
                                                  const std::wstring& sRealRepository, bool bSetRecent,
                                                  const std::wstring& sNavigateTo)
{
    if (bSetRecent) {
        m_sRecentPath = sPath;
        m_sRecentBranchName = sBranch;
        m_sRecentRepositoryName = sRealRepository;
        if (!sNavigateTo.empty())
            m_sRecentPathToNavigateTo = sNavigateTo;
        m_iRecentFlags = iScanFlags;
    }
    HandRequest(kScanBranchRequest, sPath, iScanFlags, sBranch, sRealRepository, sNavigateTo);
    if (!(iScanFlags & sf::kExpandBranchItems)) {
        // A temporary repository stays only when it is the one to be shown now.
        m_pBranchTree->ResetMainTree((iScanFlags & sf::kTempRepository) ? sPath.c_str() : nullptr);
        ShowRows();
    }
}

void CVD_BranchBrowserPane::StartGitNotActiveBranchCreation1(const std::wstring& sPath, int iScanFlags,
                                                             const std::wstring& sBranch,
                                                             const std::wstring& sNavigateTo)
{
    HandRequest(kCreateBranchRequest, sPath, iScanFlags, sBranch, L"", sNavigateTo);
}

void CVD_BranchBrowserPane::HandRequest(int iCode, const std::wstring& sPath, int iScanFlags,
                                        const std::wstring& sBranch, const std::wstring& sRealRepository,
                                        const std::wstring& sNavigateTo)
{
    auto* request = new stSendMessageParams;
    request->iAux1 = iCode;
    request->iAux2 = iScanFlags;
    request->iAux3 = m_target->NextSearch();
    request->sAux1 = sPath;
    request->sAux2 = sBranch;
    request->sAux3 = sRealRepository;
    request->sAux4 = sNavigateTo;
    request->pAux1 = this;
    request->pAux2 = m_pGit; // read here: the core changes on the window thread only
    // A search with fresh states rebuilds the tree: the folders open now come back open.
    if (iCode == kScanBranchRequest && (iScanFlags & sf::kIgnoreCached) && m_pBranchTree) {
        m_pBranchTree->GetExpandedList(request->vwsList_);
        m_pBranchTree->SetRelativePathsToExpandedList(request->vwsList_);
    }
    m_requests.Hand(request, [this](const stSendMessageParams& here) { RunWorkerRequest(here); });
}

void CVD_BranchBrowserPane::RunWorkerRequest(const stSendMessageParams& request)
{
    const CGitWorkerRequests::Running running(m_requests);
    const std::lock_guard<std::mutex> lock(m_target->RequestLock());
    if (!m_target->IsLatestSearch(request.iAux3))
        return;
    m_target->AbortThread();
    m_target->AcceptSearch(request.iAux3);
    // A request that came while this one waited starts in its place.
    if (!m_target->IsLatestSearch(request.iAux3))
        return;
    if (request.iAux1 == kScanBranchRequest)
        StartGitBranchesScan2(request);
    else if (request.iAux1 == kCreateBranchRequest)
        StartGitNotActiveBranchCreation2(request);
}

void CVD_BranchBrowserPane::StartGitBranchesScan2(const stSendMessageParams& request)
{
    stGitSearchData search;
    search.wsRepostiory_ = request.sAux1.ToStdWstring();
    search.wsBranch1_ = request.sAux2.ToStdWstring();
    search.wsBranch2_ = request.sAux3.ToStdWstring();
    search.wsCommit1_ = request.sAux4.ToStdWstring();
    StartWorker(static_cast<CGitWrapper*>(request.pAux2), kSearchRepositoriesThread, search, request.iAux2,
                request.vwsList_);
}

void CVD_BranchBrowserPane::StartGitNotActiveBranchCreation2(const stSendMessageParams& request)
{
    stGitSearchData search;
    search.wsFilePath_ = request.sAux1.ToStdWstring();
    search.wsBranch1_ = request.sAux2.ToStdWstring();
    search.wsCommit1_ = request.sAux4.ToStdWstring();
    StartWorker(static_cast<CGitWrapper*>(request.pAux2), kCreateNonActiveBranchThread, search, request.iAux2);
}

void CVD_BranchBrowserPane::StartWorker(CGitWrapper* pGit, int iKind, const stGitSearchData& search, int iScanFlags,
                                        const CStringListW& expanded)
{
    // The folder is wsRepostiory_ for a search, wsFilePath_ for a temporary repository.
    if (!pGit || !pGit->m_bGit || (search.wsRepostiory_.empty() && search.wsFilePath_.empty()))
        return;
    auto* block = new stGitSearchThreadParams;
    block->searchParams_ = search;
    block->pAbortableWnd_ = m_target.get();
    block->iScanFlags_ = iScanFlags | sf::kBranchSearch;
    block->vwsExpanedList_ = expanded;
    block->pGit_ = pGit;
    StartGitSearchWorker(iKind, block);
}

void CVD_BranchBrowserPane::RefreshBranch()
{
    if (!m_sRecentPath.empty() && m_iRecentFlags >= 0)
        StartGitBranchesScan1(m_sRecentPath, m_iRecentFlags | sf::kIgnoreCached, m_sRecentBranchName,
                              m_sRecentRepositoryName, false, m_sRecentPathToNavigateTo);
}

int CVD_BranchBrowserPane::GetSelectedItemRow(bool bConflictsOnly) const
{
    const int row = m_pBranchTree ? m_pBranchTree->GetSelectedItemRow() : -1;
    if (row < 0 || (bConflictsOnly && !m_pBranchTree->IsConflictItem(row)))
        return -1;
    return row;
}

void CVD_BranchBrowserPane::ProcessSelectedItem(int iAction, int iRow)
{
    // The tree's compare kinds are the actions' numbers.
    if (m_pBranchTree)
        m_pBranchTree->StartCompare(iAction, iRow);
}

std::vector<std::wstring> CVD_BranchBrowserPane::GetShownPaths() const
{
    std::vector<std::wstring> paths;
    stGitListItem row;
    for (int i = 0; m_pBranchTree->GetDrawingItem(i, row); ++i)
        paths.push_back(row.wsFullPath_);
    return paths;
}

bool CVD_BranchBrowserPane::IsScanningRunning() const
{
    return IsWorkerRequestPending() || m_target->ThreadCount() > 0 || CVD_GitPane::IsScanningRunning();
}

CGitScanTarget& CVD_BranchBrowserPane::ScanTarget() { return *m_target; }

void CVD_BranchBrowserPane::AbortScanning()
{
    // Nothing of the search waits for the window: a stop that finds no thread of its own may wait here.
    m_target->AbortThreadAside();
}

void CVD_BranchBrowserPane::ShowRows()
{
    m_pBranchTree->UpdateVisibleItems(true);
}
