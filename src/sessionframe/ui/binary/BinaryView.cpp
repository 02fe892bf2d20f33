// vdBinaryView: the binary session's view: layout, the refresh and run of a compare, its completion, navigation.
#include "sessionframe/ui/binary/BinaryView.h"

#include <wx/aui/auibar.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <cerrno>
#include <mutex>

#include "binary/BinModes.h"
#include "binary/BinaryDifferenceText.h"
#include "binary/HeadlessBinaryCompare.h"
#include "binary/ui/BMSShowConfirmDlg.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "binary/ui/BinaryCtrl.h"
#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/ReadOnlyOverwrite.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "foundation/text/SystemError.h"
#include "foundation/threads/MainThreadCalls.h"
#include "foundation/threads/Thread.h"
#include "model/Result.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionInputs.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "textview/Navigation.h"
#include "textview/ui/RowFill.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The generic worker's type that runs a binary compare and reports its end to the session.
constexpr int kBinaryThreadType = 3;
// Space around the go tool.
constexpr int kGoBorder = 2;

struct stBinaryWorkerParams {
    vdBinaryView* side = nullptr;
    bool bNoCompareOnLoad = false;
};

void RegisterBinaryWorker()
{
    static std::once_flag once;
    std::call_once(once, [] {
        vd::SetThreadBody(kBinaryThreadType, [](void* p) {
            std::unique_ptr<stBinaryWorkerParams> params(static_cast<stBinaryWorkerParams*>(p));
            if (params && params->side)
                params->side->RunOnWorker(params->bNoCompareOnLoad);
            return 0;
        });
    });
}

bool OnMainThread() { return wxIsMainThread(); }

} // namespace

vdBinaryView::vdBinaryView(vdMDIChildFrame& frame) : m_frame(frame) { RegisterBinaryWorker(); }

vdBinaryView::~vdBinaryView() { EndWorker(); }

void vdBinaryView::EndWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_askLock);
        m_bClosing = true;
    }
    m_asked.notify_all();
    if (m_thread) {
        StopBinaryCompare();
        m_thread->Wait();
        m_thread.reset();
    }
    m_bBinaryComparisonRunning = false;
}

vdSessionDetails* vdBinaryView::Record() const { return m_frame.GetSessionDetails(); }

// ---- the frame's view of the binary mode ----

bool vdBinaryView::ServesMode(int iMode) const { return korta_util::IsBSModes(iMode); }

void vdBinaryView::ShowLayout()
{
    CreateBinaryCompareFrm();
    m_frame.HideOtherLayouts(Sizer());
    InitialUpdate();
}

wxSizer* vdBinaryView::Sizer() const { return m_pBMSSizer; }

std::vector<wxAuiToolBar*> vdBinaryView::GoToolBars() const
{
    if (!m_toolbarGoButtonBMS)
        return {};
    return {m_toolbarGoButtonBMS};
}

vdxComboBox* vdBinaryView::PathBox(int pane) const
{
    vdxBinaryCompareFrm* side = Pane(pane);
    return side ? side->GetFileCombo() : nullptr;
}

bool vdBinaryView::SetAddressText(int iPane, const std::wstring& wsText)
{
    vdxBinaryCompareFrm* pane = Pane(iPane);
    if (!pane)
        return false;
    // A binary pane loads the file it is given, the second file named starting the compare; a server's file
    // is fetched by the compare. A name that cannot be read is only shown, the user having been told already.
    const bool readable = wxFileExists(wsText) || korta_util::IsFTPFile(wsText.c_str(), nullptr);
    m_sShownUnread[vd::ZeroBasedOf(iPane)] = readable ? std::wstring() : wsText;
    if (readable)
        pane->TryToLoadFileBin(wsText);
    else if (pane->GetFileCombo())
        pane->GetFileCombo()->SetWindowText(wsText, wsText, true);
    return true;
}

bool vdBinaryView::LoadRemoteInput(int pane, const std::wstring& url)
{
    return (pane == 1 || pane == 2) && korta_util::IsFTPFile(url.c_str(), nullptr) && SetAddressText(pane, url);
}

void vdBinaryView::ShowRemoteSaveAs(int pane, const std::wstring& url)
{
    if (vdxBinaryCompareFrm* p = Pane(pane))
        p->ShowSavedAs(url);
    m_frame.UpdateTabCaption(false);
}

bool vdBinaryView::CloseFiles(std::wstring names[3])
{
    if (IsRunning())
        return false;
    CloseBinarySession(&names[0], &names[1]);
    return true;
}

bool vdBinaryView::CanCloseFiles() { return m_pBinCompareFrm1 && !IsRunning() && m_frame.HasInputsToClose(); }

bool vdBinaryView::CloseAllFiles()
{
    if (!CanCloseFiles())
        return false;
    for (int pane = 1; pane <= 2; ++pane)
        ClosePaneFile(pane);
    m_frame.UpdateTabCaption(false);
    return true;
}

void vdBinaryView::TabInPathCombo(int pane)
{
    if (korta_util::IsBSModes(m_frame.GetCompareMode()))
        m_frame.PathBoxes().FocusAfterPairPane(pane, true);
}

// ---- layout ----

void vdBinaryView::CreateBinaryCompareFrm()
{
    const bool vertical = m_frame.GetVerticalMode();
    if (m_pBMSSizer) {
        m_frame.SetSizer(m_pBMSSizer, false);
        m_pBMSSizer->ShowItems(true);
        ShowBinaryReviewBar();
        ChangeBMSViewMode(vertical);
        return;
    }
    if (!Record())
        return;
    m_pBMSSizer = new wxBoxSizer(wxVERTICAL);
    m_frame.SetSizer(m_pBMSSizer, false);
    m_toolbarGoButtonBMS = CreateGoStrip(&m_frame, m_pBMSSizer, kGoBorder);
    m_toolbarGoButtonBMS->Bind(wxEVT_KEY_DOWN, &vdSessionGoTool::OnGoToolKey, &m_frame.GoTool());
    m_pAddressBarReviewBMS = new vdGitReviewBar(&m_frame, vd::addressbar::kBinaryReviewBar);
    m_pAddressBarReviewBMS->SetGitStatus(m_frame.m_iGitStatusIcon);
    m_pBMSSizer->Add(m_pAddressBarReviewBMS, 0, wxEXPAND);
    m_pPaneSizer = new wxBoxSizer(vertical ? wxHORIZONTAL : wxVERTICAL);
    m_pBinCompareFrm1 = new vdxBinaryCompareFrm(&m_frame, &m_frame, this, this, 1, m_frame.GetSessionId());
    m_pBinCompareFrm2 = new vdxBinaryCompareFrm(&m_frame, &m_frame, this, this, 2, m_frame.GetSessionId());
    m_pPaneSizer->Add(m_pBinCompareFrm1, 1, wxEXPAND);
    m_pPaneSizer->Add(m_pBinCompareFrm2, 1, wxEXPAND);
    m_pBMSSizer->Add(m_pPaneSizer, 1, wxEXPAND);
    // Scrolling one view moves the other to the same rows.
    m_pBinCompareFrm1->GetBinaryListCtrl()->SetPartner(m_pBinCompareFrm2->GetBinaryListCtrl());
    m_pBinCompareFrm2->GetBinaryListCtrl()->SetPartner(m_pBinCompareFrm1->GetBinaryListCtrl());
    ShowBinaryReviewBar();
    // A pane waits for its file behind the invitation to drop one; the name it is given takes it away.
    if (m_frame.TextView().DropHere().GetDropHereEnabled())
        for (vdxBinaryCompareFrm* p : {m_pBinCompareFrm1, m_pBinCompareFrm2})
            if (p->GetFileName().empty())
                p->ShowDropHere(true);
    m_frame.Layout();
}

void vdBinaryView::ChangeBMSViewMode(bool bVertical)
{
    if (!m_pPaneSizer || !Record())
        return;
    // Laying a pane out again starts it at its first row: each goes back to the rows it showed.
    std::int64_t tops[2] = {0, 0};
    for (int pane = 1; pane <= 2; ++pane)
        if (vdxBinaryCompareFrm* p = Pane(pane))
            tops[vd::ZeroBasedOf(pane)] = p->GetBinaryListCtrl()->GetBinCtrlTopIndex();
    m_pPaneSizer->SetOrientation(bVertical ? wxHORIZONTAL : wxVERTICAL);
    m_frame.SetVerticalMode(bVertical);
    m_frame.Layout();
    for (int pane = 1; pane <= 2; ++pane)
        if (vdxBinaryCompareFrm* p = Pane(pane); p && p->m_lItemCount > 0) {
            p->DrawList(static_cast<unsigned char>(vd::ZeroBasedOf(pane)));
            if (const std::int64_t top = tops[vd::ZeroBasedOf(pane)]; top > 0)
                p->GetBinaryListCtrl()->ShowRowsFrom(top);
        }
}

vdBinaryReviewBar* vdBinaryView::GetReviewBar()
{
    if (!m_pAddressBarReviewBMS)
        return nullptr;
    // A session made a review session after its panes were laid out shows the bar from its first review on; a
    // session turned into another mode keeps it hidden with the binary layout.
    if (korta_util::IsBSModes(m_frame.GetCompareMode()) && ShowBinaryReviewBar())
        m_frame.Layout();
    return m_pAddressBarReviewBMS;
}

bool vdBinaryView::ShowBinaryReviewBar()
{
    if (!m_pAddressBarReviewBMS)
        return false;
    const bool review = IsNonGitGitReviewMode();
    const bool changed = m_pAddressBarReviewBMS->IsShown() != review;
    m_pAddressBarReviewBMS->Show(review);
    for (vdxBinaryCompareFrm* pane : {m_pBinCompareFrm1, m_pBinCompareFrm2})
        if (pane)
            pane->ShowPathBar(!review);
    return changed;
}

bool vdBinaryView::IsNonGitGitReviewMode() const
{
    const vdSessionDetails* d = Record();
    return d && d->Git().GetGitReviewMode();
}

std::wstring vdBinaryView::ActiveBranchName() const
{
    const vdSessionHost* host = GetSessionHost();
    return host ? host->ActiveBranchName() : std::wstring();
}

vdxBinaryCompareFrm* vdBinaryView::Pane(int pane) const
{
    return pane == 1 ? m_pBinCompareFrm1 : pane == 2 ? m_pBinCompareFrm2 : nullptr;
}

std::wstring vdBinaryView::GetPaneFileName(int pane) const
{
    const vdxBinaryCompareFrm* p = Pane(pane);
    return p ? p->GetFileName().ToStdWstring() : std::wstring();
}

void vdBinaryView::InitialUpdate()
{
    vdSessionDetails* d = Record();
    if (CBinModes* modes = d ? d->GetBinModes() : nullptr)
        modes->OnInitialUpdateBM(false);
    for (int pane = 1; pane <= 2; ++pane)
        if (vdxBinaryCompareFrm* p = Pane(pane); p && d && d->IsFileNameSet(pane) && !d->GetFileName(pane).empty())
            p->SetFileName(false, d->SelectFileName(static_cast<unsigned char>(pane), 0));
}

bool vdBinaryView::ShowsUnreadName(int pane, const std::wstring& text) const
{
    return !text.empty() && text == m_sShownUnread[vd::ZeroBasedOf(pane)] && !wxFileExists(text);
}

int vdBinaryView::OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool /*bIgnoreAbsent*/)
{
    vdxBinaryCompareFrm* p = Pane(pane);
    vdSessionDetails* d = Record();
    if (!p || !d)
        return 0;
    const wxString typed = p->GetFileName();
    if (typed.empty())
        return 1;
    if (d->IsFileNameSet(pane) && !bIgnoreExisting && typed.IsSameAs(d->GetFileName(pane), false))
        return 1;
    if (ShowsUnreadName(pane, typed.ToStdWstring())) {
        // Enter in the box tells again why the name shown is not read; taken on the way to a compare, the name
        // holds nothing back.
        if (!bCombo)
            return 1;
        m_frame.Inputs().FileNotExist(typed);
        return 0;
    }
    p->TryToLoadFileBin(typed);
    return p->m_bFileLoaded ? 1 : 0;
}

// ---- the run ----

void vdBinaryView::OnBinaryRefresh(int nFrameNum, bool bNoCompareOnLoad)
{
    vdSessionDetails* d = Record();
    // A refresh never takes the files or rows from under a run that still uses them.
    if (!d || FilesInUse()) {
        ResetLoadingSession();
        return;
    }
    d->SetBinaryComparator(nullptr);
    if (nFrameNum == -1) {
        m_files = {};
        d->ResetBinary();
    } else {
        // The other pane's file stays open for the worker; the rows over both go until the run ends.
        for (int pane = 1; pane <= 2; ++pane)
            m_files.file[vd::ZeroBasedOf(pane)] = d->TakeBinaryFile(pane);
        d->ResetBinary();
    }
    CBinModes* modes = d->GetBinModes();
    bool nameChanged = false;
    std::vector<std::wstring> unread;
    for (int slot = 1; slot <= 2; ++slot) {
        if (d->IsFileNameSet(slot) || !d->GetFileName(slot).empty() || !modes)
            continue;
        std::wstring typed;
        modes->GetWindowTextC(static_cast<unsigned char>(slot), typed);
        if (ShowsUnreadName(slot, typed)) {
            unread.push_back(typed);
            continue;
        }
        d->CopyStringToFileName(static_cast<unsigned char>(slot), typed);
        d->SetFileNameSet(slot, true);
        nameChanged = true;
    }
    const std::wstring name1 = d->GetFileName(1), name2 = d->GetFileName(2);
    const int panes = BinaryPanesToLoad(name1, name2);
    // A name shown unread is left out only beside a pane that has a file to load; with none, the refresh names
    // the unread ones again instead of running a compare of nothing.
    std::vector<std::wstring> missing = BinaryMissingNames(name1, name2);
    if (name1.empty() && name2.empty())
        missing.insert(missing.end(), unread.begin(), unread.end());
    if (!missing.empty()) {
        ClearViews(panes);
        // The cleared views show no compare: nothing of the last one may still be offered or counted.
        d->m_bCompareNothing = true;
        d->m_bSame = false;
        m_frame.m_bComparisonCompleted = false;
        ForgetCompareShown();
        m_frame.Inputs().FileNotExist(missing);
        SetGoBtnState(VD_GO_READY);
        ResetLoadingSession();
        return;
    }
    m_run.m_nFrameToLoad = panes;
    m_frame.SetFileNames(panes == 2 ? wxString() : wxString(name1), panes == 1 ? wxString() : wxString(name2),
                         wxString());
    m_run.m_bComparisonCompleted = false;
    // The frame's mark tells every mode's commands whether the result on show is this compare's.
    m_frame.m_bComparisonCompleted = false;
    m_run.m_bSessionAbortState = 1;
    for (int pane = 1; pane <= 2; ++pane)
        if (vdxBinaryCompareFrm* p = Pane(pane))
            p->SetAddressBarState(false);
    ClearViews(panes);
    m_pBinNavigation = std::make_unique<vd::CNavigation>(this);
    m_pBinNavigation->SetViewMode(VD_VIEW_PAIR12);
    m_pBinNavigation->SetCompareMode(GetCompareMode());
    if (nameChanged)
        UpdateTabCaption(false);
    BinaryCompare(bNoCompareOnLoad);
    SetGoBtnState(bNoCompareOnLoad ? VD_GO_READY : VD_GO_REFRESH);
}

void vdBinaryView::ClearViews(int nFrameNum)
{
    for (int pane = 1; pane <= 2; ++pane)
        if (vdxBinaryCompareFrm* p = Pane(pane); p && (nFrameNum == -1 || nFrameNum == pane)) {
            p->SetItemCountBin(0);
            p->ClearBinaryCtrl();
        }
}

void vdBinaryView::BinaryCompare(bool bNoCompareOnLoad)
{
    vdSessionDetails* d = Record();
    if (!d) {
        ResetLoadingSession();
        return;
    }
    if (m_bBinaryComparisonRunning)
        return;
    m_bBinaryComparisonRunning = true;
    m_run.m_bBinSessionAborted = false;
    // A file loaded into a pane has no time yet (a mode switch hands the files over so): the run reads them now.
    m_frame.RecordTimesOnRead();
    BeginBinaryRun(*d);
    m_outcome = {};
    // A worker that fails tells it through these; a failure before is not this run's.
    m_frame.m_sCompareError.clear();
    m_frame.m_bCompareAborted = false;
    m_bLoadOnly = bNoCompareOnLoad;
    if (vd::AppServices* app = vd::GetAppServices())
        app->SetProgressStopData(d->GetSessionID(), 0);
    d->SetBinaryComparator(std::make_unique<CBinaryComparator>(
        m_frame.GetSessionContext(), vd::LineCompareOptionsOf(m_frame.GetSessionContext()), false));
    auto* params = new stBinaryWorkerParams{this, bNoCompareOnLoad};
    auto thread = std::make_unique<vdxThread>(wxTHREAD_JOINABLE, params, kBinaryThreadType);
    thread->SetMDIChildIndex(m_frame.GetSessionContext());
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        // No completion follows a thread that never ran: the session goes back to idle here.
        delete params;
        m_bBinaryComparisonRunning = false;
        m_run.m_bComparisonCompleted = true;
        m_frame.m_bComparisonCompleted = true;
        EnableAddressBars();
        SetGoBtnState(VD_GO_READY);
        ResetLoadingSession();
        return;
    }
    m_thread = std::move(thread);
}

void vdBinaryView::RunOnWorker(bool bNoCompareOnLoad)
{
    vdSessionDetails* d = Record();
    vdBinaryCompareRun run(m_frame.GetSessionContext(), this, d, m_files, d ? d->GetBinaryComparator() : nullptr,
                           d ? d->GetResult() : nullptr);
    run.Run(bNoCompareOnLoad);
    m_outcome = run.Outcome();
}

void vdBinaryView::DisplayResult()
{
    if (m_thread) {
        m_thread->Wait();
        m_thread.reset();
    }
    vdSessionDetails* d = Record();
    vdSessionHost* host = GetSessionHost();
    m_bBinaryComparisonRunning = false;
    if (!d) {
        if (host)
            host->ResetLoaingSession();
        return;
    }
    // The user's Stop, read before the store turns the mark into "stopped or failed".
    const bool userStopped = d->m_bSessionProgressAborted;
    // The status bar tells the outcome from the record.
    StoreBinaryRun(*d, m_files, m_outcome, m_bLoadOnly, m_run.m_bBinSessionAborted);
    if (CBinaryComparator* cmp = d->GetBinaryComparator(); cmp && (d->IsFileNameSet(1) || d->IsFileNameSet(2))) {
        stBinaryCompareSide left, right;
        left.name = GetPaneFileName(1);
        right.name = GetPaneFileName(2);
        left.named = d->IsFileNameSet(1) && !left.name.empty();
        right.named = d->IsFileNameSet(2) && !right.name.empty();
        // The summary counts the bytes of each side, whether its pane maps the file whole or in windows.
        if (const vdxBinaryFile* file = d->GetBinaryFile(1))
            left.size = static_cast<std::int64_t>(file->OpenSize());
        if (const vdxBinaryFile* file = d->GetBinaryFile(2))
            right.size = static_cast<std::int64_t>(file->OpenSize());
        d->m_i64NumBytes1 = left.size;
        d->m_i64NumBytes2 = right.size;
        d->m_nNumLines1 = m_outcome.rows1;
        d->m_nNumLines2 = m_outcome.rows2;
        const bool declined = m_run.m_nBMSDlgReturnValue == 2 || (m_run.m_iShowBMSConfirm & 2) != 0;
        const bool aborted = m_outcome.aborted || m_run.m_bBinSessionAborted || !m_outcome.compared;
        std::wstring text, statistics;
        if (!m_bLoadOnly) {
            cmp->WriteOutputString(d->GetResult(), declined && !m_outcome.compared, aborted,
                                   userStopped, left, right, text, statistics);
            if (host && !text.empty())
                host->WriteToOutput(text);
            d->m_strResult = text;
            m_frame.TextState().m_sStatistics = statistics;
        }
        m_run.m_nBMSDlgReturnValue = 0;
    }
    ShowRows();
    m_run.m_bComparisonCompleted = true;
    m_frame.m_bComparisonCompleted = true;
    for (int pane = 1; pane <= 2; ++pane)
        if (vdxBinaryCompareFrm* p = Pane(pane))
            p->SetAddressBarState(true);
    if (host)
        host->UpdateStatusBarOnResult(GetCompareMode());
    // A file there but not readable is told as a missing one is; the notice gives the system's reason.
    if (!m_outcome.unopened.empty())
        m_frame.ShowFileError(m_outcome.unopened, m_outcome.unopenedReason);
    if (const wxString failure = m_frame.GetErrorNotice(); !failure.empty())
        m_frame.ShowNotice(failure);
    // Only a compare of two files with rows has a difference to walk to; a file shown alone has none to tell of.
    if (!m_run.m_bBinSessionAborted && m_outcome.compared && !m_outcome.same && m_pBinNavigation &&
        !m_outcome.compareNothing) {
        m_pBinNavigation->SetFirstNext(true);
        m_pBinNavigation->GoNext();
    }
    if (host)
        host->ResetLoaingSession();
}

void vdBinaryView::ShowRows()
{
    const std::int64_t rows[2] = {m_outcome.rows1, m_outcome.rows2};
    for (int pane = 1; pane <= 2; ++pane) {
        vdxBinaryCompareFrm* p = Pane(pane);
        if (!p)
            continue;
        p->SetItemCountBin(GetRowSource() ? rows[vd::ZeroBasedOf(pane)] : 0);
        p->DrawList(static_cast<unsigned char>(vd::ZeroBasedOf(pane)));
    }
}

void vdBinaryView::StopBinaryCompare()
{
    vdSessionDetails* d = Record();
    if (!d)
        return;
    m_run.m_bSessionAbortState = 0;
    d->m_bSessionProgressAborted = true;
    if (vd::AppServices* app = vd::GetAppServices())
        app->SetProgressStopData(d->GetSessionID(), 1);
    m_run.m_bBinSessionAborted = true;
    m_run.m_bComparisonCompleted = true;
}

int vdBinaryView::CloseBinarySession(std::wstring* psFileName1, std::wstring* psFileName2)
{
    if (!m_pBinCompareFrm1)
        return 1;
    if (psFileName1)
        *psFileName1 = GetPaneFileName(1);
    if (psFileName2)
        *psFileName2 = GetPaneFileName(2);
    WriteHistory(true);
    m_pBinCompareFrm1->CloseFile();
    if (m_pBinCompareFrm2)
        m_pBinCompareFrm2->CloseFile();
    if (vdSessionDetails* d = Record())
        d->ResetBinary();
    return 1;
}

void vdBinaryView::GoNext()
{
    if (m_pBinNavigation && !m_bBinaryComparisonRunning)
        m_pBinNavigation->GoNext();
}

void vdBinaryView::GoPrev()
{
    if (m_pBinNavigation && !m_bBinaryComparisonRunning)
        m_pBinNavigation->GoPrev();
}

bool vdBinaryView::CanGoNext() const
{
    return m_pBinNavigation && !m_bBinaryComparisonRunning && m_pBinNavigation->GetGotoNext();
}

bool vdBinaryView::CanGoPrev() const
{
    return m_pBinNavigation && !m_bBinaryComparisonRunning && m_pBinNavigation->GetGotoPrev();
}

// ---- vdBinarySessionFrame ----

vdBinaryPathCombo* vdBinaryView::GetPathCombo(int pane)
{
    vdxBinaryCompareFrm* p = Pane(pane);
    return p ? p->GetPathCombo() : nullptr;
}

vdBinaryHexView* vdBinaryView::GetHexView(int pane)
{
    vdxBinaryCompareFrm* p = Pane(pane);
    return p ? p->GetHexView() : nullptr;
}

vdxBinaryFile* vdBinaryView::GetBinaryFile(int pane)
{
    vdSessionDetails* d = Record();
    return d && !m_bBinaryComparisonRunning ? d->GetBinaryFile(pane) : nullptr;
}

vdxBinaryResultWrapper* vdBinaryView::GetBinaryResultWrapper() { return GetRowSource(); }

void vdBinaryView::SetGoBtnState(int iState) { m_frame.SetGoBtnState(iState, false); }

// The binary panes show no drop-here page: an empty pane invites a drop with its empty path box.
void vdBinaryView::UnloadDropHere(int pane)
{
    if (vdxBinaryCompareFrm* p = Pane(pane))
        p->ShowDropHere(false);
}

// The counts told and the differences walked stand for the compare, which a closed or missing file ends.
void vdBinaryView::ForgetCompareShown()
{
    m_frame.TextState().m_sStatistics.clear();
    m_pBinNavigation.reset();
    if (vdSessionHost* host = GetSessionHost())
        host->UpdateStatusBarOnResult(GetCompareMode());
}

void vdBinaryView::PaneClosed(int pane)
{
    m_frame.SetGoStateOnClose();
    ForgetCompareShown();
    if (vdxBinaryCompareFrm* p = Pane(pane); p && m_frame.TextView().DropHere().GetDropHereEnabled())
        p->ShowDropHere(true);
}

std::wstring vdBinaryView::OpenStartFolder(int pane, const std::wstring& shown)
{
    return m_frame.PathBoxes().PaneOpenStartFolder(pane, shown).ToStdWstring();
}

void vdBinaryView::RememberOpenedPaths() { m_frame.PathBoxes().SaveLastUsedFileOrFolder(); }

void vdBinaryView::UpdateTabCaption(bool bFull) { m_frame.UpdateTabCaption(bFull); }

int vdBinaryView::InsertString(int pane, int nIndex, const std::wstring& text)
{
    return m_frame.InsertString(pane, nIndex, text);
}

bool vdBinaryView::ClearHistory(int pane, const std::wstring& path) { return m_frame.ClearHistory(pane, path); }

void vdBinaryView::WriteHistory(bool) { m_frame.WriteHistory(); }

void vdBinaryView::ReadHistory() { m_frame.ReadHistory(); }

void vdBinaryView::FlipNames()
{
    vdSessionDetails* d = Record();
    if (!d)
        return;
    const vdSessionDetails::stSlotInput one = d->GetSlotInput(1), two = d->GetSlotInput(2);
    const std::wstring name1 = d->GetFileName(1), name2 = d->GetFileName(2);
    const bool set1 = d->IsFileNameSet(1), set2 = d->IsFileNameSet(2);
    d->SetSlotInput(1, two);
    d->SetSlotInput(2, one);
    d->CopyStringToFileName(1, name2);
    d->CopyStringToFileName(2, name1);
    d->SetFileNameSet(1, set2);
    d->SetFileNameSet(2, set1);
    std::swap(d->m_tFileDate[0], d->m_tFileDate[1]);
    std::swap(d->m_fileSizeAt[0], d->m_fileSizeAt[1]);
}

void vdBinaryView::SetFileNameToDelete(const std::wstring& path)
{
    vd::AppServices* app = vd::GetAppServices();
    if (app && Record())
        app->SendFileNameToDelete(path.c_str(), Record()->GetSessionID());
}

bool vdBinaryView::SaveActivePaneAs()
{
    vdSessionDetails* d = Record();
    const int pane = GetActiveView();
    if (!d || (pane != 1 && pane != 2) || !d->IsFileNameSet(pane) || d->GetFileName(pane).empty())
        return false;
    // A server's pane goes to another of a server's places, its local copy sent as it is.
    if (d->m_bFTPFile[static_cast<std::size_t>(vd::ZeroBasedOf(pane))])
        return m_frame.SaveRemoteFileAs(pane);
    const std::wstring current = d->GetFileName(pane);
    std::wstring chosen = current;
    const int other = 3 - pane;
    if (!m_frame.ChooseSaveName(pane, chosen) ||
        !korta_util::MayReplaceChosenFile(chosen, current, {d->GetFileName(other), vd::ComparedPath(*d, other)}))
        return false;
    // The bytes shown are the file's own, so the file is copied; a failed copy leaves the session as it was,
    // and the file it would replace whole, since the copy is renamed over it only once complete.
    errno = 0;
    if (chosen != current && !korta_util::CopyFileTo(vd::ComparedPath(*d, pane).c_str(), chosen.c_str(), false)) {
        const int error = errno ? errno : EIO;
        vd::GetPrompt().MessageBox(wxString::Format(_("Cannot copy %s to %s: %s"), wxString(current), wxString(chosen),
                                                    korta_util::SystemErrorText(error))
                                       .ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
        return false;
    }
    d->SetFileName(pane, chosen);
    // The side is the saved file now: a title given to the file it came from would name it again at the next
    // compare.
    d->ResetAliasData(pane);
    // The copy is this session's own write: its time and size are the pane's from now on, and the other pane's
    // stay as they were, so a change made to it meanwhile is still asked about.
    m_frame.RecordWatchedTime(pane);
    if (vdxBinaryCompareFrm* p = Pane(pane))
        p->ShowSavedAs(chosen);
    m_frame.UpdateTabCaption(false);
    return true;
}

bool vdBinaryView::FilesInUse() const { return m_frame.IsInProgress() || m_bBinaryComparisonRunning; }

void vdBinaryView::ClosePaneFile(int pane)
{
    if (vdxBinaryCompareFrm* p = Pane(pane))
        p->CloseFile();
}

void vdBinaryView::ResetLoadingSession()
{
    if (!OnMainThread()) {
        vd::CallOnMainThread(m_frame, [this] { ResetLoadingSession(); });
        return;
    }
    if (vdSessionHost* host = GetSessionHost())
        host->ResetLoaingSession();
}

bool vdBinaryView::ManualFileCompare() const
{
    return vd::TextViewSettings().m_bManualFileCompare;
}

bool vdBinaryView::SyncVerticalScroll() const { return vd::TextViewSettings().m_bUseVSyncScroll; }

bool vdBinaryView::SyncHorizontalScroll() const { return vd::TextViewSettings().m_bUseHSyncScroll; }

// Loading a file does not show it before the compare: the panes wait for both files.
bool vdBinaryView::LoadFileBeforeCompare() const { return false; }

void vdBinaryView::WarnFolderInFilePane() { m_frame.Inputs().WarnFolderInFilePane(); }

void vdBinaryView::OpenRemoteFile(int pane) { m_frame.Inputs().OpenRemoteInput(pane, VD_MODE_BINARY_FAST); }

// ---- vdBinaryRunFrame ----

void vdBinaryView::SendSetGoStateMessage(int iState)
{
    vd::CallOnMainThread(m_frame, [this, iState] { SetGoBtnState(iState); });
}

// A remote pane is compared through a local copy each compare fetches anew; the pane keeps the address.
bool vdBinaryView::FetchRemote(int pane, const std::wstring& remote, std::wstring& local, std::wstring& error)
{
    vdSessionDetails* d = Record();
    if (!d || pane < 1 || pane > 2)
        return false;
    vd::SetRemoteFile(*d, pane, remote);
    wxString why;
    // The session's closing ends the wait: the window thread that would take the answer joins this worker then.
    if (!vd::FetchRemoteFile(*d, pane, why, &m_frame.m_bRemoteWaitsEnd)) {
        error = vd::NotDownloadedText(remote, why).ToStdWstring();
        return false;
    }
    local = d->m_stFTPData[static_cast<std::size_t>(vd::ZeroBasedOf(pane))]._sLocalFTPDir;
    return true;
}

void vdBinaryView::ShowFileName(int pane, const std::wstring& path) { SetPaneFileName(pane, path); }

void vdBinaryView::AskSmartCompare()
{
    {
        std::lock_guard<std::mutex> lock(m_askLock);
        m_bAnswered = false;
    }
    // Dropped with a closing session, which ends the wait itself.
    vd::CallOnMainThread(m_frame, [this] {
        vdxBMS_ShowConfirmDlg dialog(this, &m_frame, vdxBMS_ShowConfirmDlg::kId, _("Veldane"));
        dialog.ShowModal();
        {
            std::lock_guard<std::mutex> lock(m_askLock);
            m_bAnswered = true;
        }
        m_asked.notify_all();
    });
    std::unique_lock<std::mutex> lock(m_askLock);
    m_asked.wait(lock, [this] { return m_bAnswered || m_bClosing; });
    // A session that closes while asking answers No.
    if (!m_bAnswered)
        StoreSmartCompareAnswer(m_run, false, false);
}

void vdBinaryView::SetPaneFileName(int pane, const std::wstring& name)
{
    if (vdxBinaryCompareFrm* p = Pane(pane))
        p->SetFileName(!OnMainThread(), name);
}

void vdBinaryView::EnableAddressBars()
{
    if (!OnMainThread()) {
        vd::CallOnMainThread(m_frame, [this] { EnableAddressBars(); });
        return;
    }
    for (int pane = 1; pane <= 2; ++pane)
        if (vdxBinaryCompareFrm* p = Pane(pane))
            p->SetAddressBarState(true);
}

bool vdBinaryView::DrawItemBM_Print(unsigned char btMode, int pane, std::int64_t row,
                                    const stBinaryPrintPlace& place, wxDC& dc)
{
    vdxBinaryCompareFrm* p = Pane(pane);
    vdxBinaryCtrl* view = p ? p->GetBinaryListCtrl() : nullptr;
    return view && view->DrawItemBM_Print(btMode, place, row, dc);
}

// ---- vdBinaryViewHost ----

vdxBinaryResultWrapper* vdBinaryView::GetRowSource()
{
    vdSessionDetails* d = Record();
    return d && !m_bBinaryComparisonRunning ? d->GetBinaryResultWrapper() : nullptr;
}

int vdBinaryView::GetCompareMode() const { return m_frame.GetCompareMode(); }

bool vdBinaryView::IsFilePreview() const { return m_bLoadOnly || m_outcome.compareNothing; }

int vdBinaryView::AddressBase() const
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    return d && d->m_bDecimalOffset ? 10 : 16;
}

void vdBinaryView::GetNavigatedBlock(int side, long long& pos, long long& end) const
{
    pos = end = -1;
    if (!m_pBinNavigation || m_bBinaryComparisonRunning)
        return;
    pos = side == 0 ? m_pBinNavigation->GetDiffPos1(VD_VIEW_PAIR12) : m_pBinNavigation->GetDiffPos2(VD_VIEW_PAIR12);
    end = side == 0 ? m_pBinNavigation->GetDiffEnd1(VD_VIEW_PAIR12) : m_pBinNavigation->GetDiffEnd2(VD_VIEW_PAIR12);
}

std::wstring vdBinaryView::NavigatedBlockText() const
{
    if (!m_pBinNavigation || m_bBinaryComparisonRunning)
        return std::wstring();
    long long pos1 = -1, end1 = -1, pos2 = -1, end2 = -1;
    GetNavigatedBlock(0, pos1, end1);
    GetNavigatedBlock(1, pos2, end2);
    return BinaryDifferenceText(pos1, end1, pos2, end2);
}

bool vdBinaryView::IsSymbolFound(std::uint64_t offset) const
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    const CBinModes* modes = d ? d->GetBinModes() : nullptr;
    return modes && modes->IsSymbolFound(offset);
}

void vdBinaryView::OnRowClicked(int pane, std::int64_t row)
{
    m_state.m_nActiveView = pane;
    m_state.m_nActiveLine = row;
    if (m_pBinNavigation) {
        m_pBinNavigation->SetActiveView(pane);
        m_pBinNavigation->SetActiveLine(static_cast<int>(row));
        m_pBinNavigation->SetClick(true);
    }
}

const kortaThemes::Theme* vdBinaryView::CurrentTheme() const { return vd::CurrentPaintTheme(); }

// ---- NavigationHost ----

bool vdBinaryView::HasSessionRecord() { return Record() != nullptr; }

bool vdBinaryView::HasBinaryPane(int pane) { return Pane(pane) != nullptr; }

CResult* vdBinaryView::GetBinaryResult()
{
    vdSessionDetails* d = Record();
    return d && !m_bBinaryComparisonRunning && GetRowSource() ? d->GetResult() : nullptr;
}

long long vdBinaryView::GetBinSelectedItem(int pane)
{
    vdxBinaryCompareFrm* p = Pane(pane);
    return p ? p->GetBinaryListCtrl()->GetSelectedItem() : -1;
}

long long vdBinaryView::GetBinCtrlTopIndex(int pane)
{
    vdxBinaryCompareFrm* p = Pane(pane);
    return p ? p->GetBinaryListCtrl()->GetBinCtrlTopIndex() : 0;
}

int vdBinaryView::GetBinCtrlCountPerPage(int pane)
{
    vdxBinaryCompareFrm* p = Pane(pane);
    return p ? static_cast<int>(p->GetBinaryListCtrl()->GetBinCtrlCountPerPage()) : 0;
}

void vdBinaryView::BinEnsureVisibleCenter(int pane, long long row, bool bSelect)
{
    if (vdxBinaryCompareFrm* p = Pane(pane))
        p->GetBinaryListCtrl()->EnsureVisibleCenter(row, bSelect);
}

void vdBinaryView::BinRefresh(int pane)
{
    if (vdxBinaryCompareFrm* p = Pane(pane)) {
        p->GetBinaryListCtrl()->Refresh(false);
        p->GetBinaryListCtrl()->Update();
    }
}
