// The conflicts pane: its scan worker's side, its rows, and Complete merge.
#include "git/ui/GitConflictsPane.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <wx/sizer.h>
#include <wx/treectrl.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/Thread.h"
#include "git/GitConflictScan.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ResolvedGitFile.h"
#include "git/ui/GitPaneRequests.h"
#include "themes/ui/KortaButton.h"
#include "widgets/ui/VDStatic.h"

// The scan worker's side of the conflicts pane: each report is handed to the window thread with the number of
// the scan it belongs to, so a scan stopped since, or reports that arrive once the pane is going, are dropped.
// Nothing here waits for the window.
class CVD_WS_GitConflictsPane::Target : public CGitScanTarget {
public:
    explicit Target(CVD_WS_GitConflictsPane* pane) : m_pane(pane) {}

    void Detach()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pane = nullptr;
    }
    void NextScan() { m_scan.fetch_add(1, std::memory_order_acq_rel); }

    void ClearItems() override
    {
        Hand([](CVD_WS_GitConflictsPane* pane) { pane->ClearConflictFiles(); });
    }
    int AddItem(const stGitListItem& item) override
    {
        Hand([item](CVD_WS_GitConflictsPane* pane) { pane->AddConflictItem(item); });
        return ++m_reported;
    }
    void NavigateToFile(const std::wstring& path) override
    {
        Hand([path](CVD_WS_GitConflictsPane* pane) { pane->OnGitCFileSelected(path, 0); });
    }
    bool HasWindow() const override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_pane != nullptr;
    }

private:
    void Hand(std::function<void(CVD_WS_GitConflictsPane*)> work)
    {
        const int scan = m_scan.load(std::memory_order_acquire);
        std::lock_guard<std::mutex> lock(m_lock);
        CVD_WS_GitConflictsPane* pane = m_pane;
        if (!pane)
            return;
        pane->CallAfter([this, pane, scan, work] {
            if (scan == m_scan.load(std::memory_order_acquire))
                work(pane);
        });
    }

    mutable std::mutex m_lock;
    CVD_WS_GitConflictsPane* m_pane;
    std::atomic<int> m_scan{0};
    std::atomic<int> m_reported{0};
};

CVD_WS_GitConflictsPane::CVD_WS_GitConflictsPane(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                                 long style)
    : CVD_GitPane(parent, id, _("Conflicts"), pos, size, style), m_target(std::make_unique<Target>(this))
{
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_DELETE_FROM_LIST),
         &CVD_WS_GitConflictsPane::OnGitCFileDeleteFromList, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_SELECTED), &CVD_WS_GitConflictsPane::OnGitCFileSelectedEvent,
         this);
    // Shown in place of the list once the last conflict is resolved.
    m_pSttcAllResolved = new CVDStatic(this, kAllResolvedId, _("Static text"));
    m_pBtnCommit = new kortaThemes::kortaButton(this, kCommitButtonId, _("Complete merge"));
    GetSizer()->Add(m_pSttcAllResolved, 0, wxEXPAND | wxALL, 5);
    GetSizer()->Add(m_pBtnCommit, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
    m_pSttcAllResolved->Hide();
    m_pBtnCommit->Hide();
    m_pBtnCommit->Disable();
    Bind(wxEVT_BUTTON, &CVD_WS_GitConflictsPane::OnCommitResolvedClicked, this, kCommitButtonId);
    Bind(wxEVT_SIZE, &CVD_WS_GitConflictsPane::OnSize, this);
}

void CVD_WS_GitConflictsPane::SetCurrentRepository(const std::wstring& sPath)
{
    wxString path = sPath;
    if (path.EndsWith("/") && path.length() > 1)
        path.RemoveLast();
    m_sCurrentRepositoryPath = path;
    const int slash = path.Find('/', true);
    if (slash > 0 && slash < static_cast<int>(path.length()) - 1)
        m_sCurrentRepositoryName = path.Mid(static_cast<std::size_t>(slash) + 1);
}

void CVD_WS_GitConflictsPane::ChangeGitCpState(int iState)
{
    m_iState = iState;
    const bool resolved = iState == kStateAllResolved;
    if (HasTree())
        Tree()->Show(iState == kStateConflicts);
    m_pSttcAllResolved->Show(resolved);
    m_pBtnCommit->Show(resolved);
    m_pBtnCommit->Enable(resolved);
    if (resolved) {
        wxString text = _("All conflicts in %REPOSITORY% have been resolved. Would you like to complete the Git "
                          "merge now?");
        text.Replace("%REPOSITORY%", m_sCurrentRepositoryName);
        m_pSttcAllResolved->SetLabelTextEx(text, true, GetClientSize().x);
        m_pBtnCommit->Refresh();
    }
    Layout();
}

void CVD_WS_GitConflictsPane::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The message is wrapped again to the pane's new width.
    if (m_iState == kStateAllResolved)
        m_pSttcAllResolved->SetLabelTextEx(m_pSttcAllResolved->GetLabelText(), true, GetClientSize().x - 1);
}

void CVD_WS_GitConflictsPane::OnCommitResolvedClicked(wxCommandEvent& event)
{
    event.Skip();
    if (m_sCurrentRepositoryPath.empty() || !m_pGit)
        return;
    std::wstring reason;
    if (!m_pGit->CompleteMerge(m_sCurrentRepositoryPath.ToStdWstring(), reason)) {
        wxString told = _("The merge was not completed: nothing was committed.");
        if (!reason.empty())
            told += "\n\n" + wxString(reason);
        vd::GetPrompt().MessageBox(told.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
        return;
    }
    m_wsResolvedPath.clear();
    ChangeGitCpState(kStateConflicts);
}

CVD_WS_GitConflictsPane::~CVD_WS_GitConflictsPane()
{
    m_target->Detach();
    m_target->AbortThread();
}

bool CVD_WS_GitConflictsPane::StartSearchConflictsThread(const std::wstring& sPath, int iScanFlags)
{
    if (!m_pGit || !m_pGit->m_bGit || sPath.empty())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_lastScannedLock);
        m_sLastScannedPath = sPath;
    }
    SetCurrentRepository(sPath);
    vdgit::RegisterConflictScanThread();
    auto* params = new stGitSearchThreadParams;
    params->searchParams_.wsRepostiory_ = sPath;
    params->searchParams_.bRefreshMode_ = true;
    params->pAbortableWnd_ = m_target.get();
    params->iScanFlags_ = iScanFlags;
    params->pGit_ = m_pGit;
    // Reports of the scans before this one are dropped: this scan clears the rows and lists them anew.
    m_target->NextScan();
    m_target->UseThreadCounter(0);
    auto* thread = new vdxThread(params, kSearchConflictsThread);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        delete params;
        m_target->UseThreadCounter(1);
        return false;
    }
    return true;
}

void CVD_WS_GitConflictsPane::RefreshConflictsPane()
{
    const std::wstring path = GetLastScannedPath();
    if (!path.empty())
        StartSearchConflictsThread(path, 0);
}

std::wstring CVD_WS_GitConflictsPane::GetLastScannedPath() const
{
    std::lock_guard<std::mutex> lock(m_lastScannedLock);
    return m_sLastScannedPath;
}

bool CVD_WS_GitConflictsPane::IsScanningRunning() const
{
    return m_target->ThreadCount() > 0 || CVD_GitPane::IsScanningRunning();
}

void CVD_WS_GitConflictsPane::AbortScanning()
{
    m_target->AbortThreadAside();
}

bool CVD_WS_GitConflictsPane::TryToStopGitSearchThread()
{
    m_target->AbortThread();
    return true;
}

void CVD_WS_GitConflictsPane::ClearGitData()
{
    ClearConflictFiles();
}

void CVD_WS_GitConflictsPane::ClearConflictFiles()
{
    m_conflictFiles.clear();
    m_items.clear();
    if (HasTree())
        Tree()->DeleteChildren(Tree()->GetRootItem());
}

void CVD_WS_GitConflictsPane::AddConflictItem(const stGitListItem& item)
{
    m_items.push_back(item);
    AddConflictFile(item.wsFullPath_);
}

void CVD_WS_GitConflictsPane::OnGitCFileSelectedEvent(wxCommandEvent& event)
{
    const std::unique_ptr<stCFileSelectedParams> record(static_cast<stCFileSelectedParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (record)
        OnGitCFileSelected(record->wsSelectedPath_, record->iCompareMode_);
}

void CVD_WS_GitConflictsPane::AddConflictFile(const wxString& sPath)
{
    if (sPath.empty() || std::find(m_conflictFiles.begin(), m_conflictFiles.end(), sPath) != m_conflictFiles.end())
        return;
    m_conflictFiles.push_back(sPath);
    wxTreeCtrl* tree = Tree();
    tree->AppendItem(tree->GetRootItem(), sPath);
}

void CVD_WS_GitConflictsPane::OnGitCFileSelected(const wxString& sPath, int iGitSpecialCompareMode)
{
    if (m_fileRequest && !sPath.empty())
        m_fileRequest(sPath, iGitSpecialCompareMode);
}

void CVD_WS_GitConflictsPane::OnGitCFileDeleteFromList(wxCommandEvent& event)
{
    const std::unique_ptr<stResolvedGitFile> record(static_cast<stResolvedGitFile*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    const auto found = std::find(m_conflictFiles.begin(), m_conflictFiles.end(), record->sPath);
    const bool listed = found != m_conflictFiles.end();
    if (listed)
        m_conflictFiles.erase(found);
    // The last one gone, also when the file was not listed: the merge can be completed.
    if (m_conflictFiles.empty()) {
        m_wsResolvedPath = record->sPath;
        ChangeGitCpState(kStateAllResolved);
    }
    if (!listed)
        return;
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [&](const stGitListItem& item) { return wxString(item.wsFullPath_) == record->sPath; }),
                  m_items.end());
    wxTreeItemIdValue cookie;
    wxTreeCtrl* tree = Tree();
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        if (tree->GetItemText(item) == record->sPath) {
            tree->Delete(item);
            break;
        }
}
