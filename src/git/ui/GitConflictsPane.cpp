// The conflicts pane: its scan worker's side, its rows, and Complete merge.
#include "git/ui/GitConflictsPane.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/Translated.h"
#include "foundation/threads/MainThreadCalls.h"
#include "foundation/threads/Thread.h"
#include "git/GitConflictScan.h"
#include "git/GitScanMessages.h"
#include "git/GitScanTarget.h"
#include "git/GitWrapper.h"
#include "git/ResolvedGitFile.h"
#include "config/Config.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/WindowMessages.h"
#include "git/ui/ConflictsPaneBtn.h"
#include "git/ui/GitConflictFilesListCtrl.h"
#include "git/ui/GitHeaderCtrl.h"
#include "git/ui/SearchFailedNotice.h"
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
        // The lock is the one Hand holds while it reads the pane and posts, so once this returns
        // no report can still pick up the old pointer.
        std::lock_guard<std::mutex> lock(m_lock);
        m_pane = nullptr;
    }
    // Called on the window's side just before a new scan starts. Reports queued under the number
    // before it find a different number when their turn comes and do nothing.
    void NextScan() { m_scan.fetch_add(1, std::memory_order_acq_rel); }

    void ClearItems() override
    {
        Hand([](CVD_WS_GitConflictsPane* pane) { pane->ClearConflictFiles(); });
    }
    int AddItem(const stGitListItem& item) override
    {
        // The record is captured by value, because the work runs later on the window thread, when
        // the worker's own record may have changed or gone.
        Hand([item](CVD_WS_GitConflictsPane* pane) { pane->AddConflictItem(item); });
        // Counts reports and not rows: the pane may still drop the item as a duplicate when its
        // turn comes.
        return ++m_reported;
    }
    void NavigateToFile(const std::wstring& path) override
    {
        Hand([path](CVD_WS_GitConflictsPane* pane) { pane->OnGitCFileSelected(path, 0); });
    }
    void ScannedFolder(const std::wstring& folder) override
    {
        Hand([folder](CVD_WS_GitConflictsPane* pane) { pane->OnGitCFAddRepositoryToCombobox(folder); });
    }
    // The pane shows no search running, so a failure only warns.
    void SearchFailed(const std::wstring& reason, bool bWarn) override
    {
        if (bWarn)
            Hand([reason](CVD_WS_GitConflictsPane*) { vdgit::ui::WarnSearchFailed(reason); });
    }
    bool HasWindow() const override
    {
        // The worker may ask while the window thread detaches the pane, so even this plain test
        // takes the lock.
        std::lock_guard<std::mutex> lock(m_lock);
        return m_pane != nullptr;
    }
    // Of any scan: the count label tells whether one still runs.
    void ThreadCountChanged() override
    {
        Hand([](CVD_WS_GitConflictsPane* pane) { pane->UpdateThreadsState(); }, false);
    }

private:
    // Queues work for the window thread, with the scan number current at the time of the report.
    // The number is compared only when the work runs: a report queued at 4 is skipped if NextScan
    // has made it 5 meanwhile. With bThisScanOnly false the comparison is left out.
    void Hand(std::function<void(CVD_WS_GitConflictsPane*)> work, bool bThisScanOnly = true)
    {
        const int scan = m_scan.load(std::memory_order_acquire);
        // Held until the call is queued, so the pane cannot be detached between the test for null
        // and its use in CallOnMainThread.
        std::lock_guard<std::mutex> lock(m_lock);
        CVD_WS_GitConflictsPane* pane = m_pane;
        if (!pane)
            return;
        vd::CallOnMainThread(*pane, [this, pane, scan, work, bThisScanOnly] {
            if (!bThisScanOnly || scan == m_scan.load(std::memory_order_acquire))
                work(pane);
        });
    }

    mutable std::mutex m_lock;
    CVD_WS_GitConflictsPane* m_pane;
    // Atomic because the window thread raises it while a worker may be reading it in Hand.
    std::atomic<int> m_scan{0};
    std::atomic<int> m_reported{0};
};

namespace {

// The width the columns are made from when the pane is narrower, the name column's share of it, and the room
// each column keeps for the header's own drawing.
constexpr int kMinColumnsWidth = 240;
// At the smallest width of 240 the name column gets 168 and the path column the remaining 72; at
// scale 1 the slack leaves 154 and 58.
constexpr double kNameColumnShare = 0.7;
constexpr int kColumnSlack = 14;
constexpr int kConflictsColumnCount = 2;

} // namespace

CVD_WS_GitConflictsPane::CVD_WS_GitConflictsPane(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                                 long style)
    : CVD_WS_GitManagerPane(kHeaderId, parent, id, _("Conflicts"), pos, size, style),
      m_target(std::make_unique<Target>(this))
{
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_DELETE_FROM_LIST),
         &CVD_WS_GitConflictsPane::OnGitCFileDeleteFromList, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_SELECTED), &CVD_WS_GitConflictsPane::OnGitCFileSelectedEvent,
         this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_SET_MERGE_OPENED),
         &CVD_WS_GitConflictsPane::OnGitCFileSetMergeOpened, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_SET_CONFLICTS_COUNT_TEXT),
         &CVD_WS_GitConflictsPane::OnGetSetConflictsCountText, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_UPDATE_LAYOUT), &CVD_WS_GitConflictsPane::OnUpdateLayout, this);
    // Bound to the range between the two ids, so the remote id must not be the larger one.
    // OnTakeAll treats every id but the remote one as the local one, so no other command may be
    // numbered between them.
    Bind(wxEVT_MENU, &CVD_WS_GitConflictsPane::OnTakeAll, this, CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE,
         CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_LOCAL);
    // The list's take-all menu shares its ids with the Git session's commands; answered here, the main frame's
    // rule for the active session never greys out the pane's own entries.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& event) {
            // Without a selected row StartCompare would ask its question and then do nothing, so
            // the entries need a row.
            event.Enable(m_pLstConflictFiles && m_pLstConflictFiles->GetSelectedItemRow() >= 0);
        },
        CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE, CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_LOCAL);
    Bind(wxEVT_BUTTON, &CVD_WS_GitConflictsPane::OnCommitResolvedClicked, this, kCommitButtonId);
    Bind(wxEVT_SIZE, &CVD_WS_GitConflictsPane::OnSize, this);
    CreateControls();
}

void CVD_WS_GitConflictsPane::CreateControls()
{
    // The order of the Add calls is the order from top to bottom. The list alone has a proportion
    // of 1 and takes the height that is left. The controls of both states share the sizer, and
    // ShowControls decides which are seen.
    wxSizer* sizer = GetSizer();
    CreateFolderRow(sizer);
    m_pSttcFoundConflicts = new CVDStatic(this, kFoundConflictsId, wxEmptyString);
    SetFoundConflictsLabelText(0, false);
    sizer->Add(m_pSttcFoundConflicts, 0, wxEXPAND | wxALL, 5);
    // Shown in place of the list once the last conflict is resolved.
    m_pSttcAllResolved = new CVDStatic(this, kAllResolvedId, _("Static text"));
    sizer->Add(m_pSttcAllResolved, 0, wxEXPAND | wxALL, 5);
    m_pBtnCommit = new CVDConflictsPaneBtn(this, kCommitButtonId, _("Complete merge"));
    sizer->Add(m_pBtnCommit, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 3);
    m_pHdrGitControl = new CVDGitHeaderCtrl(this, kHeaderId);
    sizer->Add(m_pHdrGitControl, 0, wxEXPAND | wxALL, 3);
    m_pLstConflictFiles = new CVDGitConflictFilesListCtrl(this, kListId, wxDefaultPosition, wxDefaultSize,
                                                          wxVSCROLL | wxHSCROLL | wxBORDER_NONE);
    sizer->Add(m_pLstConflictFiles, 1, wxEXPAND | wxALL, 3);
    m_pLstConflictFiles->CreateSelectedButtons();
    // The pane's own starter is looked up at the click, not here, so it may be set or replaced
    // after the controls are made.
    m_pLstConflictFiles->SetBlameStarter([this](const std::wstring& path) {
        if (m_blameRequest)
            m_blameRequest(path);
    });

    // The pane may have next to no width while it is being built, hence the minimum for the
    // columns' first widths.
    const int width = std::max(UpdatePaneSize(true), kMinColumnsWidth);
    const int name = static_cast<int>(width * kNameColumnShare);
    const int slack = korta_util::Scale(kColumnSlack);
    m_pHdrGitControl->AppendColumn(wxHeaderColumnSimple(_("Name"), name - slack, wxALIGN_NOT, wxCOL_DEFAULT_FLAGS));
    m_pHdrGitControl->AppendColumn(
        wxHeaderColumnSimple(_("Path"), width - name - slack, wxALIGN_NOT, wxCOL_DEFAULT_FLAGS));
    // Comes after both columns exist, as the loaded widths are for them, and before the list works
    // out its horizontal extent. The destructor saves under the same key.
    LoadCoulmnsWidths(m_pHdrGitControl, kConflictsColumns, kConflictsColumnCount);
    m_pLstConflictFiles->UpdateHorizontalWidth();
    // The pane starts with the list showing; these two wait for the state in which all conflicts
    // are resolved.
    m_pSttcAllResolved->Hide();
    m_pBtnCommit->Hide();
    m_pBtnCommit->Disable();
    m_bCreated = true;
}

void CVD_WS_GitConflictsPane::SetCurrentRepository(const std::wstring& sPath)
{
    // "/work/app/" is stored as "/work/app" and gives the name "app", which the message about
    // resolved conflicts shows. A lone "/" keeps its slash. AddConflictFile relies on the missing
    // end slash when it adds its own.
    wxString path = sPath;
    if (path.EndsWith("/") && path.length() > 1)
        path.RemoveLast();
    m_sCurrentRepositoryPath = path;
    const int slash = path.Find('/', true);
    if (slash > 0 && slash < static_cast<int>(path.length()) - 1)
        m_sCurrentRepositoryName = path.Mid(static_cast<std::size_t>(slash) + 1);
}

void CVD_WS_GitConflictsPane::ShowControls(int iState)
{
    // Any value other than the two states, such as the -1 ChangeGitCpState passes, hides all of
    // these controls. The folder row is left alone and stays visible in each state.
    const bool conflicts = iState == kStateConflicts;
    const bool resolved = iState == kStateAllResolved;
    m_pSttcFoundConflicts->Show(conflicts);
    m_pLstConflictFiles->Show(conflicts);
    m_pHdrGitControl->Show(conflicts);
    m_pSttcAllResolved->Show(resolved);
    m_pBtnCommit->Show(resolved);
    m_pBtnCommit->Enable(resolved);
    // The text is made anew each time, since the repository may have changed since the pane last
    // showed it, and is wrapped to the present client width.
    if (resolved) {
        wxString text = _("All conflicts in %REPOSITORY% have been resolved. Would you like to complete the Git "
                          "merge now?");
        text.Replace("%REPOSITORY%", m_sCurrentRepositoryName);
        m_pSttcAllResolved->SetLabelTextEx(text, true, GetClientSize().x);
        m_pBtnCommit->Refresh();
    }
    Layout();
}

void CVD_WS_GitConflictsPane::ChangeGitCpState(int iState)
{
    // The state is set first because UpdatePaneSize tests it to decide whether the message needs
    // wrapping. Everything is hidden in between, so the controls of the old and the new state are
    // not laid out together.
    m_iState = iState;
    ShowControls(-1);
    UpdatePaneSize(false);
    ShowControls(m_iState);
}

int CVD_WS_GitConflictsPane::UpdatePaneSize(bool)
{
    // One less than the client width, and the value CreateControls divides between the columns.
    // The parameter has no effect here.
    const int width = GetClientSize().x - 1;
    if (m_iState == kStateAllResolved && m_pSttcAllResolved && m_pBtnCommit) {
        m_pSttcAllResolved->SetLabelTextEx(m_pSttcAllResolved->GetLabelText(), true, width);
        // Posted, not done at once, so the layout runs after the current event has been handled.
        // OnUpdateLayout then wraps the message once more.
        korta_util::PostMessage(this, vdxWM_UPDATE_LAYOUT, 1, 0);
    }
    return width;
}

void CVD_WS_GitConflictsPane::OnUpdateLayout(wxCommandEvent& event)
{
    // The handler owns the posted record and frees it on every way out. The event's pointer is
    // cleared so that nothing else can reach the freed record through it.
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    Layout();
    // The message is wrapped again to the pane's new width, and laid out again for the height that cut needs.
    if (m_iState == kStateAllResolved) {
        m_pSttcAllResolved->SetLabelTextEx(m_pSttcAllResolved->GetLabelText(), true, GetClientSize().x);
        Layout();
    }
    m_pSttcAllResolved->Refresh();
}

void CVD_WS_GitConflictsPane::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The size event is bound before CreateControls, so it can arrive while there is no list yet.
    if (m_pLstConflictFiles)
        m_pLstConflictFiles->UpdateButtonsWidths();
}

// ---- the count label ----

void CVD_WS_GitConflictsPane::SetFoundConflictsLabelText(int iCount, bool bInProgress)
{
    if (!m_pSttcFoundConflicts)
        return;
    wxString text = bInProgress ? _("Scanning for conflicts (%NNN% found) ") : _("%NNN% total conflicts");
    // A negative count is shown as 0. A count of 3 reads "Scanning for conflicts (3 found)" during
    // a scan and "3 total conflicts" after it.
    text.Replace("%NNN%", wxString::Format("%d", std::max(iCount, 0)));
    m_pSttcFoundConflicts->SetLabelText(text);
    // The new text may need another width or height, so each change of the label asks for a
    // layout.
    korta_util::PostMessage(this, vdxWM_UPDATE_LAYOUT, 1, 0);
}

void CVD_WS_GitConflictsPane::OnGetSetConflictsCountText(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    // The list's state now, not the one posted: the scan's reports are queued beside this notice, and rows
    // added after an emptying may be handled before it.
    if (m_pLstConflictFiles)
        SetFoundConflictsLabelText(m_pLstConflictFiles->RowsCount(), m_target->ThreadCount() > 0);
    PostInvalidate();
}

void CVD_WS_GitConflictsPane::UpdateThreadsState()
{
    if (!m_pLstConflictFiles)
        return;
    const bool running = m_target->ThreadCount() > 0;
    // The list keeps this state and sends it along with the count it posts after removing a row.
    m_pLstConflictFiles->SetAddItemsState(running);
    // Written again here because the wording changes when a scan starts or ends, even if the
    // number of rows does not.
    SetFoundConflictsLabelText(m_pLstConflictFiles->RowsCount(), running);
}

// ---- Complete merge ----

void CVD_WS_GitConflictsPane::OnCommitResolvedClicked(wxCommandEvent& event)
{
    event.Skip();
    // Needs the repository set by a scan or by the folder a scan reported, and the Git wrapper;
    // without either the click does nothing.
    if (m_sCurrentRepositoryPath.empty() || !m_pGit)
        return;
    std::wstring reason;
    // On failure the pane keeps its state, so the message and the button remain and the user can
    // try again once the reason is dealt with.
    if (!m_pGit->CompleteMerge(m_sCurrentRepositoryPath.ToStdWstring(), reason)) {
        wxString told = _("The merge was not completed: nothing was committed.");
        if (!reason.empty())
            told += "\n\n" + wxString(reason);
        vd::GetPrompt().MessageBox(told.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
        return;
    }
    m_wsResolvedPath.clear();
    // Back to the list, which was empty when the resolved state was entered.
    ChangeGitCpState(kStateConflicts);
}

CVD_WS_GitConflictsPane::~CVD_WS_GitConflictsPane()
{
    // Here, not on the destroy event: a pane deleted outright sends that only once it is a plain window.
    SaveCoulmnsWidths(m_pHdrGitControl, kConflictsColumns);
    // Detached before the thread is aborted, so that whatever a worker still reports while it is
    // being stopped finds no pane and is dropped.
    m_target->Detach();
    m_target->AbortThread();
}

// ---- scans ----

bool CVD_WS_GitConflictsPane::StartSearchConflictsThread(const std::wstring& sPath, int iScanFlags)
{
    // Refused before anything is changed: the last path, the repository and the scan number stay
    // as they were.
    if (!m_pGit || !m_pGit->m_bGit || sPath.empty())
        return false;
    {
        // Remembered before the thread is started, so RefreshConflictsPane can try the folder
        // again even if the start fails. The lock covers only the assignment, as
        // GetLastScannedPath takes it too.
        std::lock_guard<std::mutex> lock(m_lastScannedLock);
        m_sLastScannedPath = sPath;
    }
    SetCurrentRepository(sPath);
    vdgit::RegisterConflictScanThread();
    auto* params = new stGitSearchThreadParams;
    params->searchParams_.wsRepostiory_ = sPath;
    params->searchParams_.bRefreshMode_ = true;
    // The worker is given the target and never the pane, so all it reports passes through Hand.
    // The target must therefore outlive the thread.
    params->pAbortableWnd_ = m_target.get();
    params->iScanFlags_ = iScanFlags;
    params->pGit_ = m_pGit;
    // Reports of the scans before this one are dropped: this scan clears the rows and lists them anew.
    m_target->NextScan();
    // Called before the thread can run. If it does not start, no worker exists to balance this
    // call, and the failure branch does so with UseThreadCounter(1).
    m_target->UseThreadCounter(0);
    auto* thread = new vdxThread(params, kSearchConflictsThread);
    // Creating or running can fail. The thread object and its parameters are then still owned here
    // and have to be deleted; after a successful start they are no longer touched.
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
    // Takes a copy under the lock. Before the first scan the path is empty and a refresh does
    // nothing.
    const std::wstring path = GetLastScannedPath();
    if (!path.empty())
        StartSearchConflictsThread(path, 0);
}

std::wstring CVD_WS_GitConflictsPane::GetLastScannedPath() const
{
    std::lock_guard<std::mutex> lock(m_lastScannedLock);
    return m_sLastScannedPath;
}

CGitScanTarget& CVD_WS_GitConflictsPane::ScanTarget() { return *m_target; }

bool CVD_WS_GitConflictsPane::IsScanningRunning() const
{
    // True for a scan of this pane's own target, or for one the base class knows of.
    return m_target->ThreadCount() > 0 || CVD_GitPane::IsScanningRunning();
}

void CVD_WS_GitConflictsPane::AbortScanning()
{
    m_target->AbortThreadAside();
}

void CVD_WS_GitConflictsPane::OnGitCFAddRepositoryToCombobox(const wxString& sFolder)
{
    wxString folder = sFolder;
    if (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    if (folder.empty())
        return;
    // Both flags are set, so a folder already listed is selected without the warning a user's own
    // choice would bring.
    AddCFPathToCombobox(folder, true, true);
    // The repository becomes the folder the scan reported, which replaces the path the scan was
    // started with.
    SetCurrentRepository(folder.ToStdWstring());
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

// ---- rows ----

void CVD_WS_GitConflictsPane::ClearConflictFiles()
{
    if (m_pLstConflictFiles)
        m_pLstConflictFiles->DeleteAllItems();
}

void CVD_WS_GitConflictsPane::AddConflictItem(const stGitListItem& item)
{
    if (!m_pLstConflictFiles)
        return;
    // The same file can be reported by a scan and added through AddConflictFile; the first one
    // stays. The comparison is on the exact text of the full path.
    const std::vector<wxString> listed = GetConflictFiles();
    if (std::find(listed.begin(), listed.end(), wxString(item.wsFullPath_)) != listed.end())
        return;
    // Copied because AddItem changes the record it is given.
    stGitListItem row = item;
    m_pLstConflictFiles->AddItem(row);
    m_pLstConflictFiles->UpdateCountPerPage(m_pLstConflictFiles->RowsCount(), true);
    SetFoundConflictsLabelText(m_pLstConflictFiles->RowsCount(), m_target->ThreadCount() > 0);
}

std::vector<wxString> CVD_WS_GitConflictsPane::GetConflictFiles() const
{
    std::vector<wxString> files;
    stGitListItem row;
    // Ends at the first row number GetItem refuses. Each path is copied, so the result stays valid
    // when rows change afterwards.
    for (int i = 0; m_pLstConflictFiles && m_pLstConflictFiles->GetItem(i, row); ++i)
        files.emplace_back(row.wsFullPath_);
    return files;
}

void CVD_WS_GitConflictsPane::AddConflictFile(const wxString& sPath)
{
    // Builds the row from the path alone. With the repository "/r/app", the file
    // "/r/app/src/ui/a.cpp" gets the name "a.cpp" and the folder "src/ui", and "/r/app/a.cpp" gets
    // an empty folder.
    if (sPath.empty())
        return;
    stGitListItem item;
    item.wsFullPath_ = sPath.ToStdWstring();
    const int slash = sPath.Find('/', true);
    item.wsName_ = (slash == wxNOT_FOUND ? sPath : sPath.Mid(static_cast<std::size_t>(slash) + 1)).ToStdWstring();
    // The folder under the repository the pane scans, when the file lies in it.
    wxString inside = sPath;
    // The slash added to the repository keeps "/r/app2/a.cpp" from counting as inside "/r/app".
    // When the start does not match, the whole path stays in place.
    if (!m_sCurrentRepositoryPath.empty())
        sPath.StartsWith(m_sCurrentRepositoryPath + "/", &inside);
    const int folder = inside.Find('/', true);
    item.wsRelativePath_ = folder == wxNOT_FOUND ? std::wstring() : inside.Left(static_cast<std::size_t>(folder)).ToStdWstring();
    // A file outside the repository keeps its full folder, "/tmp/x" becoming "tmp/x", because the
    // list puts a slash before the folder when it paints.
    if (!item.wsRelativePath_.empty() && item.wsRelativePath_[0] == L'/')
        item.wsRelativePath_.erase(0, 1);
    AddConflictItem(item);
}

CVDGitListCtrl* CVD_WS_GitConflictsPane::GitList() const { return m_pLstConflictFiles; }

int CVD_WS_GitConflictsPane::GetSelectedItemRow() const
{
    return m_pLstConflictFiles ? m_pLstConflictFiles->GetSelectedItemRow() : 0;
}

void CVD_WS_GitConflictsPane::ProcessSelectedItem(int iProcessType, int)
{
    if (!m_pLstConflictFiles)
        return;
    // Blame and the version comparison have calls of their own. All other values are passed on as
    // compare modes, and StartCompare ignores those it does not know.
    if (iProcessType == kProcessBlame)
        m_pLstConflictFiles->BlameFile();
    else if (iProcessType == kProcessVersions)
        m_pLstConflictFiles->StartVersionCompare();
    else
        m_pLstConflictFiles->StartCompare(iProcessType);
}

// ---- requests ----

void CVD_WS_GitConflictsPane::OnTakeAll(wxCommandEvent& event)
{
    if (!m_pLstConflictFiles)
        return;
    m_pLstConflictFiles->StartCompare(event.GetId() == CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE
                                          ? CVDGitConflictFilesListCtrl::kTakeAllFromRemote
                                          : CVDGitConflictFilesListCtrl::kKeepAllLocal);
}

void CVD_WS_GitConflictsPane::OnGitCFileSelectedEvent(wxCommandEvent& event)
{
    const std::unique_ptr<stCFileSelectedParams> record(static_cast<stCFileSelectedParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    wxString path = record->wsSelectedPath_;
    stGitListItem row;
    // The list sends a row number, which is turned into a path here. The path in the record counts
    // only when it names no row or the row does not exist.
    if (record->iSelectedItem_ >= 0 && m_pLstConflictFiles && m_pLstConflictFiles->GetItem(record->iSelectedItem_, row))
        path = row.wsFullPath_;
    // The added flag marks the request as coming from the pane; a scan's NavigateToFile passes
    // plain 0 instead.
    OnGitCFileSelected(path, SessionModeOf(record->iCompareMode_) | VD_GIT_PANE_FROM_PANE);
}

int CVD_WS_GitConflictsPane::SessionModeOf(int iCompareMode)
{
    // The sessions name the side they keep: taking all from the remote keeps the remote side.
    switch (iCompareMode) {
    case CVDGitConflictFilesListCtrl::kTakeAllFromRemote:
        return VD_GIT_PANE_KEEP_REMOTE;
    case CVDGitConflictFilesListCtrl::kKeepAllLocal:
        return VD_GIT_PANE_KEEP_LOCAL;
    default:
        // Merge, 0, and diff, 4, have the same value for the pane and for the sessions and pass
        // unchanged.
        return iCompareMode;
    }
}

void CVD_WS_GitConflictsPane::OnGitCFileSelected(const wxString& sPath, int iGitSpecialCompareMode)
{
    // Opening the file is left to whoever set the request; without one, or without a path, nothing
    // happens.
    if (m_fileRequest && !sPath.empty())
        m_fileRequest(sPath, iGitSpecialCompareMode);
}

void CVD_WS_GitConflictsPane::SetGitConflictItemMergeOpened(const std::wstring& sPath, bool bOpened)
{
    if (m_pLstConflictFiles)
        m_pLstConflictFiles->SetGitConflictItemMergeOpened(sPath.c_str(), bOpened);
}

void CVD_WS_GitConflictsPane::OnGitCFileSetMergeOpened(wxCommandEvent& event)
{
    // Unlike the posted records, this one belongs to the sender and is not deleted here. Only the
    // string its lParam points to is taken over and freed, and lParam is zeroed so that the freed
    // string cannot be reached again.
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (record) {
        const std::unique_ptr<wxString> path(
            reinterpret_cast<wxString*>(static_cast<std::uintptr_t>(record->lParam)));
        record->lParam = 0;
        if (path)
            SetGitConflictItemMergeOpened(path->ToStdWstring(), record->wParam != 0);
    }
    // Reached on each path, also when the record is null or carries no string, so the sender gets
    // its answer in any case.
    Answer(record);
}

void CVD_WS_GitConflictsPane::OnGitCFileDeleteFromList(wxCommandEvent& event)
{
    const std::unique_ptr<stResolvedGitFile> record(static_cast<stResolvedGitFile*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record || !m_pLstConflictFiles)
        return;
    // A side kept by a take-all request is only written: git is to count the file resolved before it leaves the
    // list, as a merge session's save has it. Without the main frame's services nothing is staged or told.
    std::wstring reason;
    vd::AppServices* services = vd::GetAppServices();
    // The tests run in this order so that Git is asked only for a file not yet staged, and only
    // when the services exist. A failure that gives no reason is not shown, and the row is removed
    // as after a success.
    if (!record->bStaged && services &&
        !services->MarkGitFileResolved(record->sPath.ToStdWstring(), false, &reason) && !reason.empty()) {
        wxString message = wxGetTranslation("The file %filename% was saved, but Git could not stage it.");
        message.Replace("%filename%", record->sPath);
        message += "\n\n" + wxString(reason);
        vd::GetPrompt().MessageBox(message.ToStdWstring(), vd::Tr("Veldane"), wxOK | wxICON_WARNING);
        // The row stays, so the file still counts as a conflict and the pane does not offer to
        // complete the merge.
        return;
    }
    // The last one gone, also when the file was not listed: the merge can be completed.
    if (m_pLstConflictFiles->DeleteFromList(record->sPath.wc_str()) == 0) {
        m_wsResolvedPath = record->sPath;
        ChangeGitCpState(kStateAllResolved);
    }
}
