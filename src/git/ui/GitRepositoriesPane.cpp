// The repositories pane: its search workers' side and its rows.
#include "git/ui/GitRepositoriesPane.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

#include <wx/menu.h>
#include <wx/treectrl.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPaneRequests.h"

// The search workers' side of the repositories pane: each report is copied and handed to the window thread, so a
// worker never waits for the window; once the pane is going, reports are dropped.
class CVD_WS_GitRepositoriesPane::Target : public CGitScanTarget {
public:
    explicit Target(CVD_WS_GitRepositoriesPane* pane) : m_pane(pane) {}

    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pane = nullptr;
    }
    int AddItem(const stGitListItem& item) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_pane)
            return 0;
        m_reported.insert(item.wsFullPath_);
        CVD_WS_GitRepositoriesPane* pane = m_pane;
        pane->CallAfter([pane, item] { pane->AddOrUpdateRepository(item); });
        return static_cast<int>(m_reported.size());
    }
    void ClearItems() override
    {
        Hand([](CVD_WS_GitRepositoriesPane* pane) { pane->ClearRepositories(); }, true);
    }
    void SearchFinished() override
    {
        Hand([](CVD_WS_GitRepositoriesPane* pane) { pane->FinishSearchPass(); }, false);
    }
    void ReplaceItems(const std::vector<stGitListItem>& items) override
    {
        Hand([items](CVD_WS_GitRepositoriesPane* pane) { pane->ReplaceRepositories(items); }, false);
    }
    void HideRepository(const std::wstring& folder) override
    {
        Hand([folder](CVD_WS_GitRepositoriesPane* pane) { pane->RemoveRepositoriesBelow(folder); }, false);
    }
    bool HasWindow() const override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_pane != nullptr;
    }

private:
    void Hand(std::function<void(CVD_WS_GitRepositoriesPane*)> work, bool bRestartCount)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (bRestartCount)
            m_reported.clear();
        if (CVD_WS_GitRepositoriesPane* pane = m_pane)
            pane->CallAfter([pane, work] { work(pane); });
    }

    mutable std::mutex m_lock;
    CVD_WS_GitRepositoriesPane* m_pane;
    std::set<std::wstring> m_reported;
};

CVD_WS_GitRepositoriesPane::CVD_WS_GitRepositoriesPane(wxWindow* parent, int id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : CVD_GitPane(parent, id, _("Repositories"), pos, size, style), m_target(std::make_unique<Target>(this))
{
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_REFRESH_ACTIVE_REPO),
         &CVD_WS_GitRepositoriesPane::OnRefreshActiveRepository, this);
    // The tree's menu event climbs to the pane, which is there before the tree.
    Bind(wxEVT_TREE_ITEM_MENU, &CVD_WS_GitRepositoriesPane::OnTreeMenu, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PostRefreshActive(); }, kRefreshMenuId);
}

void CVD_WS_GitRepositoriesPane::PostRefreshActive()
{
    wxCommandEvent event(vdxWM_GIT_REFRESH_ACTIVE_REPO);
    event.SetClientData(new stPostMessageParams{});
    GetEventHandler()->AddPendingEvent(event);
}

void CVD_WS_GitRepositoriesPane::OnRefreshActiveRepository(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (record && m_refreshActive)
        m_refreshActive();
}

void CVD_WS_GitRepositoriesPane::OnTreeMenu(wxTreeEvent&)
{
    wxMenu menu;
    menu.Append(kRefreshMenuId, _("Refresh"));
    PopupMenu(&menu);
}

CVD_WS_GitRepositoriesPane::~CVD_WS_GitRepositoriesPane()
{
    m_target->Detach();
    m_target->AbortThread();
}

CGitScanTarget& CVD_WS_GitRepositoriesPane::ScanTarget() { return *m_target; }

bool CVD_WS_GitRepositoriesPane::StartSearchRepositoriesThread(CGitWrapper& git, const std::wstring& sPath,
                                                               int iScanFlags)
{
    if (!git.m_bGit)
        return false;
    auto* block = new stGitSearchThreadParams;
    block->searchParams_.wsRepostiory_ = sPath;
    block->pAbortableWnd_ = m_target.get();
    block->iScanFlags_ = iScanFlags;
    block->pGit_ = &git;
    return StartGitSearchWorker(kSearchRepositoriesThread, block);
}

void CVD_WS_GitRepositoriesPane::DelayedInitialization()
{
    CVD_GitPane::DelayedInitialization();
    if (m_pGit)
        StartSearchRepositoriesThread(*m_pGit, L"",
                                      m_pGit->m_bGitAutoScanRepositories ? 0 : vdgit::scan::kJustCopySavedList);
}

bool CVD_WS_GitRepositoriesPane::IsScanningRunning() const
{
    return m_target->ThreadCount() > 0 || CVD_GitPane::IsScanningRunning();
}

void CVD_WS_GitRepositoriesPane::AbortScanning()
{
    // The workers hand their reports over without waiting for the window: a stop that finds no thread of its
    // own may wait for them here.
    m_target->AbortThreadAside();
}

std::vector<std::wstring> CVD_WS_GitRepositoriesPane::GetRepositoryPaths() const { return m_paths; }

void CVD_WS_GitRepositoriesPane::AddOrUpdateRepository(const stGitListItem& item)
{
    if (item.wsFullPath_.empty())
        return;
    m_refreshed.insert(item.wsFullPath_);
    const wxString label = item.wsName_.empty() ? wxString(item.wsFullPath_) : wxString(item.wsName_);
    const auto found = std::find(m_paths.begin(), m_paths.end(), item.wsFullPath_);
    wxTreeCtrl* tree = Tree();
    const wxTreeItemId root = tree->GetRootItem();
    if (found == m_paths.end()) {
        tree->AppendItem(root, label);
        m_paths.push_back(item.wsFullPath_);
        tree->Expand(root);
        return;
    }
    wxTreeItemIdValue cookie;
    wxTreeItemId row = tree->GetFirstChild(root, cookie);
    for (auto at = m_paths.begin(); at != found && row.IsOk(); ++at)
        row = tree->GetNextChild(root, cookie);
    if (row.IsOk())
        tree->SetItemText(row, label);
}

void CVD_WS_GitRepositoriesPane::ClearRepositories()
{
    if (HasTree())
        Tree()->DeleteChildren(Tree()->GetRootItem());
    m_paths.clear();
    m_refreshed.clear();
}

void CVD_WS_GitRepositoriesPane::FinishSearchPass()
{
    const std::set<std::wstring> keep = std::move(m_refreshed);
    std::vector<std::wstring> paths = m_paths;
    for (const std::wstring& path : paths)
        if (!keep.count(path))
            RemoveRepositoriesBelow(path);
    m_refreshed.clear();
}

void CVD_WS_GitRepositoriesPane::ReplaceRepositories(const std::vector<stGitListItem>& items)
{
    ClearRepositories();
    for (const stGitListItem& item : items)
        AddOrUpdateRepository(item);
}

void CVD_WS_GitRepositoriesPane::RemoveRepositoriesBelow(const std::wstring& sFolder)
{
    const std::wstring folder = CGitWrapper::gitpath(sFolder);
    const auto below = [&folder](const std::wstring& path) {
        const std::wstring p = CGitWrapper::gitpath(path);
        return p == folder || (p.size() > folder.size() && p.compare(0, folder.size(), folder) == 0 &&
                               p[folder.size()] == L'/');
    };
    wxTreeCtrl* tree = Tree();
    const wxTreeItemId root = tree->GetRootItem();
    wxTreeItemIdValue cookie;
    wxTreeItemId row = tree->GetFirstChild(root, cookie);
    std::vector<wxTreeItemId> gone;
    std::vector<std::wstring> kept;
    for (const std::wstring& path : m_paths) {
        if (below(path))
            gone.push_back(row);
        else
            kept.push_back(path);
        row = tree->GetNextChild(root, cookie);
    }
    for (const wxTreeItemId& id : gone)
        if (id.IsOk())
            tree->Delete(id);
    m_paths = std::move(kept);
}
