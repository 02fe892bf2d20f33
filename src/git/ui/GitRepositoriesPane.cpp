// The repositories pane: its search workers' side and its rows.
#include "git/ui/GitRepositoriesPane.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/MainThreadCalls.h"
#include "git/GitScanMessages.h"
#include "git/GitScanRepositories.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/WindowMessages.h"
#include "git/ui/GitHeaderCtrl.h"
#include "git/ui/GitPaneRequests.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "git/ui/SearchFailedNotice.h"
#include "widgets/ui/VDStatic.h"

// The search workers' side of the repositories pane: each report is copied and handed to the window thread, so a
// worker never waits for the window; once the pane is going, reports are dropped.
class CVD_WS_GitRepositoriesPane::Target : public CGitScanTarget {
public:
    // Runs while the pane is being constructed, so it only stores the pointer; the target is a
    // member of the pane and cannot outlive it.
    explicit Target(CVD_WS_GitRepositoriesPane* pane) : m_pane(pane) {}

    // Takes the same lock as the reports, so once it returns no report can still be using the pane
    // pointer. From then on AddItem returns 0 and Hand drops its work.
    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pane = nullptr;
    }
    // Called on a worker thread. The count returned is of different paths since the last
    // ClearItems: reporting A, B and A again gives 1, 2, 2, although all three go into the batch.
    // The first row of a batch also schedules the call that will collect it; later rows just join.
    int AddItem(const stGitListItem& item) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_pane)
            return 0;
        m_reported.insert(item.wsFullPath_);
        // Rows go over in batches: all those reported before the window thread takes them are added at once,
        // with one count and one repaint.
        if (!m_batch) {
            m_batch = std::make_shared<std::vector<stGitListItem>>();
            CVD_WS_GitRepositoriesPane* pane = m_pane;
            vd::CallOnMainThread(*pane, [pane, batch = m_batch] {
                pane->AddOrUpdateRepositories(pane->m_target->Take(batch));
            });
        }
        m_batch->push_back(item);
        return static_cast<int>(m_reported.size());
    }
    // Runs on the window thread. The batch is closed and emptied under one lock, so a row arriving
    // afterwards opens a new batch with its own call. The comparison matters when Hand has already
    // closed this batch and a newer one is open: that newer one must stay open.
    std::vector<stGitListItem> Take(const std::shared_ptr<std::vector<stGitListItem>>& batch)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_batch == batch)
            m_batch.reset();
        return std::move(*batch);
    }
    // The only report that restarts the count of reported paths, since the rows counted so far go
    // with it.
    void ClearItems() override
    {
        Hand([](CVD_WS_GitRepositoriesPane* pane) { pane->ClearRepositories(); }, true);
    }
    // Handed over like any other report, so the pass ends only after the rows reported before it
    // have been added.
    void SearchFinished() override
    {
        Hand([](CVD_WS_GitRepositoriesPane* pane) { pane->FinishSearchPass(); }, false);
    }
    // A failed search ends its pass as a finished one would (the label stops saying it searches), then says why
    // unless its pass has said so already.
    void SearchFailed(const std::wstring& reason, bool bWarn) override
    {
        Hand([reason, bWarn](CVD_WS_GitRepositoriesPane* pane) {
            pane->FinishSearchPass();
            if (bWarn)
                vdgit::ui::WarnSearchFailed(reason);
        }, false);
    }
    // The rows are captured by value, because the worker's own vector may be gone when the window
    // thread gets to them.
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
    // The count label tells whether a search still runs.
    void ThreadCountChanged() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_pane)
            korta_util::PostMessage(m_pane, vdxWM_GIT_UPDATE_THREAD_STATE, 0, 0);
    }

private:
    // Keeps reports in order around batches. For A, B, finish, C the window thread gets the batch
    // {A, B}, then the finish, then the batch {C}; if the batch stayed open, C would be added
    // before the finish it was reported after. The batch and the count are reset even when the
    // pane has gone.
    void Hand(std::function<void(CVD_WS_GitRepositoriesPane*)> work, bool bRestartCount)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_batch.reset(); // rows reported after this work go in a batch behind it
        if (bRestartCount)
            m_reported.clear();
        if (CVD_WS_GitRepositoriesPane* pane = m_pane)
            vd::CallOnMainThread(*pane, [pane, work] { work(pane); });
    }

    // Guards the three members below, which workers and the window thread both use; mutable
    // because HasWindow is const and still has to lock.
    mutable std::mutex m_lock;
    CVD_WS_GitRepositoriesPane* m_pane;
    // A set rather than a counter, so a repository found twice counts once.
    std::set<std::wstring> m_reported;
    std::shared_ptr<std::vector<stGitListItem>> m_batch; // the rows not yet taken by the window thread
};

CVD_WS_GitRepositoriesPane::CVD_WS_GitRepositoriesPane(wxWindow* parent, int id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : CVD_WS_GitManagerPane(kHeaderId, parent, id, _("Repositories"), pos, size, style),
      m_target(std::make_unique<Target>(this))
{
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_REFRESH_ACTIVE_REPO),
         &CVD_WS_GitRepositoriesPane::OnRefreshActiveRepository, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_HIDE_REPOSITORY), &CVD_WS_GitRepositoriesPane::OnGitHideRepository,
         this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CLEAR_ALL_REPOSITORIES),
         &CVD_WS_GitRepositoriesPane::OnGitClearAllRepositories, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_SET_REPOSITORIES_COUNT_TEXT),
         &CVD_WS_GitRepositoriesPane::OnGitSetRepositoriesCountText, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_UPDATE_THREAD_STATE),
         &CVD_WS_GitRepositoriesPane::OnWMUpdateThreadState, this);
    // The list's Refresh climbs here after the list has refreshed its branches.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { PostRefreshActive(); }, kRefreshMenuId);
    CreateControls();
}

namespace {

constexpr int kRepositoriesMinColumnsWidth = 240;
constexpr double kRepositoriesNameShare = 0.4;
constexpr int kRepositoriesColumnSlack = 14;
constexpr int kRepositoriesColumnCount = 2;

} // namespace

// The order counts: the tool row supplies the count label used at the end, and the columns must
// exist before their saved widths are loaded and the list measures itself against them.
void CVD_WS_GitRepositoriesPane::CreateControls()
{
    wxSizer* sizer = GetSizer();
    CreateToolRow(sizer);
    m_pHdrGitControl = new CVDGitHeaderCtrl(this, kHeaderId);
    sizer->Add(m_pHdrGitControl, 0, wxEXPAND | wxALL, 3);
    m_pLstRepositories = new CVDGitRepositoriesListCtrl(this, kListId, wxDefaultPosition, wxDefaultSize,
                                                        wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
    sizer->Add(m_pLstRepositories, 1, wxEXPAND | wxALL, 3);
    m_pLstRepositories->CreateSelectedButtons();
    // With a client width of 501, width is 500 and name is 200; at a slack of 14 the columns start
    // at 186 and 286, leaving 28 free. A pane still tiny at creation is treated as 240 wide, so
    // neither column starts at a negative width.
    const int width = std::max(GetClientSize().x - 1, kRepositoriesMinColumnsWidth);
    const int name = static_cast<int>(width * kRepositoriesNameShare);
    const int slack = korta_util::Scale(kRepositoriesColumnSlack);
    m_pHdrGitControl->AppendColumn(wxHeaderColumnSimple(_("Name"), name - slack, wxALIGN_NOT, wxCOL_DEFAULT_FLAGS));
    m_pHdrGitControl->AppendColumn(
        wxHeaderColumnSimple(_("Path"), width - name - slack, wxALIGN_NOT, wxCOL_DEFAULT_FLAGS));
    LoadCoulmnsWidths(m_pHdrGitControl, kRepositoriesColumns, kRepositoriesColumnCount);
    m_pLstRepositories->UpdateHorizontalWidth();
    SetRepositoriesLabelText(0, false);
    // Set last: until then UpdatePaneSize leaves the label alone.
    m_bCreated = true;
}

CVDGitListCtrl* CVD_WS_GitRepositoriesPane::GitList() const { return m_pLstRepositories; }

void CVD_WS_GitRepositoriesPane::SetGitCore(CGitWrapper* pGit)
{
    m_pGit = pGit;
    m_pLstRepositories->SetGitCore(pGit);
}

void CVD_WS_GitRepositoriesPane::SetBranchBrowser(wxEvtHandler* pBranchBrowser)
{
    m_pLstRepositories->SetBranchBrowser(pBranchBrowser);
}

// The refresh mode wins over both arguments, so no count shows while only the known repositories
// are gone through. The placeholder is replaced after translation, which lets a translator move
// the number, and a negative count is shown as 0.
void CVD_WS_GitRepositoriesPane::SetRepositoriesLabelText(int iCount, bool bInProgress)
{
    wxString text;
    if (m_bRefreshRepositoriesMode.load()) {
        text = _("Refreshing repositories");
    } else {
        text = bInProgress ? _("Scanning for repositories (%NNN% found) ") : _("%NNN% Git repositories found on system");
        text.Replace("%NNN%", wxString::Format("%d", std::max(iCount, 0)));
    }
    // A narrow pane wraps the text rather than cutting it off.
    m_pSttcCount->SetLabelTextEx(text, true, CountLabelWidth());
    // Update paints the label at once instead of with the next paint event, so the count keeps
    // moving while the window thread is busy adding rows.
    m_pSttcCount->Refresh();
    m_pSttcCount->Update();
    // A longer text may wrap: the row below moves.
    PostInvalidate();
}

// For a client width of 300 and two buttons 24 wide: 300 - 6 for the label's own border, then 24 +
// 6 for each button, leaves 234. The result is at least 1, even when the buttons fill the pane.
int CVD_WS_GitRepositoriesPane::CountLabelWidth() const
{
    constexpr int kBorders = 2 * 3; // each control of the tool row has a border of 3 around it
    int width = GetClientSize().x - kBorders;
    for (const wxWindow* control : m_wndToolBar)
        if (control != m_pSttcCount)
            width -= control->GetSize().x + kBorders;
    return std::max(width, 1);
}

int CVD_WS_GitRepositoriesPane::UpdatePaneSize(bool)
{
    if (m_bCreated && m_pSttcCount)
        m_pSttcCount->SetLabelTextEx(m_pSttcCount->GetLabelText(), true, CountLabelWidth());
    return GetClientSize().x;
}

// A worker may still be counted as running when its end report is handled, so bEndReport shows the
// total whatever the thread count says.
void CVD_WS_GitRepositoriesPane::UpdateCount(bool bEndReport)
{
    const int rows = m_pLstRepositories->RowsCount();
    m_pLstRepositories->UpdateCountPerPage(rows, true);
    m_pLstRepositories->SetAddItemsState(IsScanningRunning());
    PostCountText(rows, m_pLstRepositories->GetAddItemsState() && !bEndReport);
}

// Counts of 1, 2 and 3 posted before the window thread handles the notice give one message, and
// the label goes straight to 3, because the handler reads m_postedCount and not the message. If
// posting fails the flag stays false, so the next count tries again.
void CVD_WS_GitRepositoriesPane::PostCountText(int iCount, bool bInProgress)
{
    // One label change for every row handled before it: each change lays the pane out and repaints it.
    m_postedCount = {iCount, bInProgress};
    if (m_bCountTextPosted)
        return;
    m_bCountTextPosted = korta_util::PostMessage(this, vdxWM_GIT_SET_REPOSITORIES_COUNT_TEXT,
                                                 static_cast<unsigned long long>(iCount), bInProgress ? 1 : 0);
}

void CVD_WS_GitRepositoriesPane::UpdateThreadsState()
{
    if (!m_pLstRepositories)
        return;
    const bool running = IsScanningRunning();
    m_pLstRepositories->SetAddItemsState(running);
    PostCountText(m_pLstRepositories->RowsCount(), running);
}

// The posted record belongs to this handler and is freed on every way out; the event's pointer is
// cleared so that nothing later reaches the freed record. The posted flag is cleared before the
// label changes, so a count arriving meanwhile posts a notice of its own.
void CVD_WS_GitRepositoriesPane::OnGitSetRepositoriesCountText(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    // The latest state posted, when this is the pane's own notice.
    if (std::exchange(m_bCountTextPosted, false))
        SetRepositoriesLabelText(m_postedCount.first, m_postedCount.second);
    else
        SetRepositoriesLabelText(static_cast<int>(record->wParam), record->lParam != 0);
}

void CVD_WS_GitRepositoriesPane::OnWMUpdateThreadState(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (record)
        UpdateThreadsState();
}

// A row index of 0 or more means that single row; a negative index with a path means the folder
// and all below it. Exclusion from later searches goes with the row form, while clearing the
// manually added flag and saving the list go with wParam 1. The record is the sender's and is not
// freed here; it is answered even when no path was found, and iRet is set to 1 only when one was.
void CVD_WS_GitRepositoriesPane::OnGitHideRepository(wxCommandEvent& event)
{
    event.Skip();
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (!record)
        return;
    const auto* params = reinterpret_cast<const stCFileSelectedParams*>(static_cast<std::uintptr_t>(record->lParam));
    std::wstring path;
    bool below = false;
    stGitListItem row;
    if (params && params->iSelectedItem_ >= 0) {
        if (m_pLstRepositories->GetItem(params->iSelectedItem_, row))
            path = row.wsFullPath_;
    } else if (params && !params->wsSelectedPath_.empty()) {
        path = params->wsSelectedPath_;
        below = true;
    }
    if (!path.empty()) {
        const bool fromList = record->wParam == 1;
        if (fromList && m_pGit)
            m_pGit->m_gitRepositories.ResetManuallyAddedFlag({path});
        // Hidden from the list: later searches pass it over too.
        if (!below && m_pGit && m_pGit->m_pExcludedFolders) {
            m_pGit->m_pExcludedFolders->push_back(wxString(path));
            // Comes after the folder is added, since it applies the changed exclusions to the
            // repository list.
            m_pGit->m_gitRepositories.UpdateOnForbiddenPathsChange(nullptr);
        }
        if (below)
            RemoveRepositoriesBelow(path);
        else
            m_pLstRepositories->DeleteFromList(path.c_str(), false);
        if (fromList && m_pGit)
            m_pGit->m_gitRepositories.SaveList(false);
        record->iRet = 1;
        UpdateCount();
    }
    Answer(record);
}

// Without a Git core only the rows go; the sender is answered either way.
void CVD_WS_GitRepositoriesPane::OnGitClearAllRepositories(wxCommandEvent& event)
{
    event.Skip();
    ClearRepositories();
    if (m_pGit) {
        m_pGit->m_gitRepositories.ResetList();
        m_pGit->m_gitRepositories.SaveList(false);
    }
    Answer(static_cast<stSendMessageParams*>(event.GetClientData()));
}

void CVD_WS_GitRepositoriesPane::PostRefreshActive()
{
    wxCommandEvent event(vdxWM_GIT_REFRESH_ACTIVE_REPO);
    // The record carries no values, but the handler ignores an event without one and frees the one
    // it gets.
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

// The widths are read while the header still exists. Detaching comes before the wait, so whatever
// the workers report while they are being stopped is dropped rather than handed to a pane being
// destroyed.
CVD_WS_GitRepositoriesPane::~CVD_WS_GitRepositoriesPane()
{
    SaveCoulmnsWidths(m_pHdrGitControl, kRepositoriesColumns);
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
    // The worker reports to the target, not to the pane, which is why the destructor must wait for
    // it before the target goes.
    block->pAbortableWnd_ = m_target.get();
    block->iScanFlags_ = iScanFlags;
    block->pGit_ = &git;
    // Set before the worker starts, so the first label change of the pass already reads it. Any
    // other search clears it, including a saved-list search with automatic scanning on.
    m_bRefreshRepositoriesMode = (iScanFlags & vdgit::scan::kJustCopySavedList) && !git.m_bGitAutoScanRepositories;
    return StartGitSearchWorker(kSearchRepositoriesThread, block);
}

void CVD_WS_GitRepositoriesPane::DelayedInitialization()
{
    CVD_WS_GitManagerPane::DelayedInitialization();
    if (m_pGit)
        StartGitRepositoriesScan(L"", m_pGit->m_bGitAutoScanRepositories ? 0 : vdgit::scan::kJustCopySavedList);
}

bool CVD_WS_GitRepositoriesPane::IsScanningRunning() const
{
    // A pending request counts too, which covers the time between asking for a search and its
    // worker being counted; without it the label would briefly show a final total.
    return m_requests.IsPending() || m_target->ThreadCount() > 0 || CVD_GitPane::IsScanningRunning();
}

void CVD_WS_GitRepositoriesPane::AbortScanning()
{
    // The workers hand their reports over without waiting for the window: a stop that finds no thread of its
    // own may wait for them here.
    m_target->AbortThreadAside();
}

bool CVD_WS_GitRepositoriesPane::TryToStopGitSearchThread()
{
    m_target->AbortThread();
    return true;
}

// GetItem's result is the test: it fails when the selected index names no row, so the row read is
// not used further.
bool CVD_WS_GitRepositoriesPane::IsRepositorySelected() const
{
    stGitListItem row;
    return vdConfig::Instance()->Git() && m_pLstRepositories &&
           m_pLstRepositories->GetItem(m_pLstRepositories->GetSelectedItemRow(), row);
}

void CVD_WS_GitRepositoriesPane::OnHideGitRepository()
{
    if (vdConfig::Instance()->Git() && m_pLstRepositories)
        m_pLstRepositories->HideGitRepository();
}

// Stops at the first index GetItem refuses. The paths are copies, so callers can delete rows while
// going through them.
std::vector<std::wstring> CVD_WS_GitRepositoriesPane::GetRepositoryPaths() const
{
    std::vector<std::wstring> paths;
    stGitListItem row;
    for (int i = 0; m_pLstRepositories->GetItem(i, row); ++i)
        paths.push_back(row.wsFullPath_);
    return paths;
}

void CVD_WS_GitRepositoriesPane::AddOrUpdateRepository(const stGitListItem& item)
{
    AddOrUpdateRepositories({item});
}

// An item without a path is skipped, as the path identifies the row. The rest are copied because
// the list changes the item it is given, and an item without a name shows its path instead. The
// range and the count are updated once for the whole batch, and not at all if nothing was added.
void CVD_WS_GitRepositoriesPane::AddOrUpdateRepositories(const std::vector<stGitListItem>& items)
{
    bool added = false;
    for (const stGitListItem& item : items) {
        if (item.wsFullPath_.empty())
            continue;
        m_refreshed.insert(item.wsFullPath_);
        stGitListItem row = item;
        if (row.wsName_.empty())
            row.wsName_ = row.wsFullPath_;
        m_pLstRepositories->AddItem(row);
        added = true;
    }
    if (!added)
        return;
    m_pLstRepositories->UpdateVerticallHeight();
    UpdateCount();
}

// Also marks the pass as one that began empty, which allows FinishSearchPass to remove rows later.
void CVD_WS_GitRepositoriesPane::ClearRepositories()
{
    m_pLstRepositories->DeleteAllItems();
    m_refreshed.clear();
    m_bPassCleared = true;
    UpdateCount();
}

// Say A and B were reported and C is listed as well: after a pass that cleared the list C goes,
// after a search of one added folder it stays. The mark is used up here, so the next pass must
// clear the list again to earn the same right.
void CVD_WS_GitRepositoriesPane::FinishSearchPass()
{
    const std::set<std::wstring> keep = std::move(m_refreshed);
    // Only a pass that started from an empty list speaks for every row; a search of one added folder
    // reports that folder's repositories and leaves the others listed.
    if (std::exchange(m_bPassCleared, false))
        for (const std::wstring& path : GetRepositoryPaths())
            if (!keep.count(path))
                RemoveRepositoriesBelow(path);
    // A moved-from set is valid but its contents are unspecified, so it is emptied explicitly
    // before the next pass fills it.
    m_refreshed.clear();
    // Cleared before the count is posted, so the label returns from the refreshing text to the
    // total.
    m_bRefreshRepositoriesMode = false;
    PostInvalidate();
    UpdateCount(true);
}

// Goes through ClearRepositories, so the new rows count as reported in a pass that began empty and
// a following FinishSearchPass keeps them.
void CVD_WS_GitRepositoriesPane::ReplaceRepositories(const std::vector<stGitListItem>& items)
{
    ClearRepositories();
    for (const stGitListItem& item : items)
        AddOrUpdateRepository(item);
}

void CVD_WS_GitRepositoriesPane::RemoveRepositoriesBelow(const std::wstring& sFolder)
{
    const std::wstring folder = CGitWrapper::gitpath(sFolder);
    // Both sides go through gitpath so they compare in one form. The character after the prefix
    // must be a slash: for the folder /src/app, /src/app and /src/app/lib match, but /src/app2
    // does not.
    const auto below = [&folder](const std::wstring& path) {
        const std::wstring p = CGitWrapper::gitpath(path);
        return p == folder || (p.size() > folder.size() && p.compare(0, folder.size(), folder) == 0 &&
                               p[folder.size()] == L'/');
    };
    // Holds back repainting until the function ends, so removing many rows does not redraw the
    // list for each one. The loop walks a copy of the paths, because every deletion shifts the row
    // indexes.
    wxWindowUpdateLocker freeze(m_pLstRepositories);
    for (const std::wstring& path : GetRepositoryPaths())
        if (below(path))
            m_pLstRepositories->DeleteFromList(path.c_str(), false);
    UpdateCount();
}
