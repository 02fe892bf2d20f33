// The branch browser pane: branch requests become branch searches of one folder on workers, a branch that is not
// checked out first becomes a temporary repository of empty files, and the searches' reports build the rows.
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

namespace sf = vdgit::scan;

// The searches' side of the pane. Each report is copied and handed to the window thread with the number of the
// search it belongs to; a report of a search that was stopped since, or that arrives once the pane is going, is
// dropped. Nothing here waits for the window.
class CVD_BranchBrowserPane::Target : public CGitScanTarget {
public:
    explicit Target(CVD_BranchBrowserPane* pane) : m_pane(pane) {}

    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pane = nullptr;
    }
    // A new search: what the ones before it still have queued is dropped.
    void NextSearch() { m_search.fetch_add(1, std::memory_order_acq_rel); }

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
        Hand([](CVD_BranchBrowserPane* pane) {
            pane->m_pBranchTree->RemoveNotUpdatedItems();
            pane->ShowRows();
        });
    }
    void ReplaceItems(const std::vector<stGitListItem>& items) override
    {
        Hand([items](CVD_BranchBrowserPane* pane) {
            pane->m_pBranchTree->ResetAllItems();
            for (const stGitListItem& item : items)
                pane->m_pBranchTree->AddItem(item, true);
            pane->m_pBranchTree->RemoveNotUpdatedItems();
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
        Hand([iScanFlags, paths](CVD_BranchBrowserPane* pane) { pane->OnSetBranchBrowserPath(iScanFlags, paths); });
    }
    bool HasWindow() const override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_pane != nullptr;
    }

private:
    void Hand(std::function<void(CVD_BranchBrowserPane*)> work)
    {
        const int search = m_search.load(std::memory_order_acquire);
        std::lock_guard<std::mutex> lock(m_lock);
        CVD_BranchBrowserPane* pane = m_pane;
        if (!pane)
            return;
        pane->CallAfter([this, pane, search, work] {
            if (search == m_search.load(std::memory_order_acquire))
                work(pane);
        });
    }

    mutable std::mutex m_lock;
    CVD_BranchBrowserPane* m_pane;
    std::atomic<int> m_search{0};
    std::atomic<int> m_reported{0};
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
    m_target->AbortThread();
    m_target->NextSearch();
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
    // The workers never wait for the window, so waiting for them here ends as soon as they see the stop.
    m_target->AbortThread();
    m_target->NextSearch();
    if (!(iScanFlags & sf::kExpandBranchItems)) {
        // A temporary repository stays only when it is the one to be shown now.
        m_pBranchTree->ResetMainTree((iScanFlags & sf::kTempRepository) ? sPath.c_str() : nullptr);
        ShowRows();
    }
    stGitSearchData search;
    search.wsRepostiory_ = sPath;
    search.wsBranch1_ = sBranch;
    search.wsBranch2_ = sRealRepository;
    search.wsCommit1_ = sNavigateTo;
    StartWorker(kSearchRepositoriesThread, search, iScanFlags);
}

void CVD_BranchBrowserPane::StartGitNotActiveBranchCreation1(const std::wstring& sPath, int iScanFlags,
                                                             const std::wstring& sBranch,
                                                             const std::wstring& sNavigateTo)
{
    m_target->AbortThread();
    m_target->NextSearch();
    stGitSearchData search;
    search.wsFilePath_ = sPath;
    search.wsBranch1_ = sBranch;
    search.wsCommit1_ = sNavigateTo;
    StartWorker(kCreateNonActiveBranchThread, search, iScanFlags);
}

void CVD_BranchBrowserPane::StartWorker(int iKind, const stGitSearchData& search, int iScanFlags)
{
    // The folder is wsRepostiory_ for a search, wsFilePath_ for a temporary repository.
    if (!m_pGit || !m_pGit->m_bGit || (search.wsRepostiory_.empty() && search.wsFilePath_.empty()))
        return;
    auto* block = new stGitSearchThreadParams;
    block->searchParams_ = search;
    block->pAbortableWnd_ = m_target.get();
    block->iScanFlags_ = iScanFlags | sf::kBranchSearch;
    block->pGit_ = m_pGit;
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
    return m_target->ThreadCount() > 0 || CVD_GitPane::IsScanningRunning();
}

void CVD_BranchBrowserPane::AbortScanning()
{
    // Nothing of the search waits for the window: a stop that finds no thread of its own may wait here.
    m_target->AbortThreadAside();
}

void CVD_BranchBrowserPane::ShowRows()
{
    m_pBranchTree->UpdateVisibleItems(true);
}
