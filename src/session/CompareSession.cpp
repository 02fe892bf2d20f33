// vdCompareSession: mode predicates, the session seam, requests to the window side and the compare worker's life.
#include "session/CompareSession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <wx/filename.h>
#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/compare/CompareIgnoreRanges.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileOps.h"
#include "foundation/files/TempFiles.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/Thread.h"
#include "model/MainTextWrapper.h"
#include "session/CompareJob.h"
#include "session/SessionHost.h"

namespace {

// How often a worker waiting for its event to be handled looks whether the session was stopped or closed meanwhile;
// the handler's answer wakes it at once.
constexpr auto kHandshakePoll = std::chrono::milliseconds(5);

void PostSessionState(wxEvtHandler* handler, wxEventType type, stKORTASendMessageParams* params)
{
    vd::PostToHandler(handler, type, -1, vd::PostedRecord::Data(params));
}

} // namespace

vdCompareSession::vdCompareSession() = default;

vdCompareSession::~vdCompareSession()
{
    // Normally the window side has done this already; a worker must never outlive the data it reads.
    m_bSessionClosed = 1;
    StopCompare();
    JoinCompareThread();
    JoinReportWorker();
    DeleteSessionData();
}

void vdCompareSession::InitModes()
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    switch (GetCompareMode()) {
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
        d.InitTextModes();
        d.SetCurrentTextMode(GetCompareMode() == VD_MODE_TEXT_3WAY ? d.GetText3Mode() : d.GetTextMode());
        break;
    case VD_MODE_GIT:
        d.InitGitMode();
        break;
    case VD_MODE_TABLE:
        d.InitTableMode();
        break;
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART:
        d.InitBinModes();
        d.SetBinModes(GetCompareMode() == VD_MODE_BINARY_SMART ? d.GetBinModeSmart() : d.GetBinModeFast());
        break;
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
        d.InitDirModes();
        d.SetDirModes(GetCompareMode() == VD_MODE_FOLDER_3WAY ? d.GetDir3Mode() : d.GetDirMode());
        break;
    case VD_MODE_FOLDER_SYNC:
        // A synchronisation compares two folders: coming from three, the two-way controller takes over.
        d.InitDirModes();
        d.SetDirModes(d.GetDirMode());
        d.InitSyncModes();
        break;
    default:
        break;
    }
}

bool vdCompareSession::HasModeController() const
{
    if (!m_pSessionDetails)
        return false;
    return korta_util::IsTableMode(GetCompareMode()) ? m_pSessionDetails->GetTableMode() != nullptr
                                                      : GetTextMode() != nullptr;
}

void vdCompareSession::DeleteSessionData()
{
    // The controllers call back into this session as they go, so they go while the record still answers.
    if (m_pSessionDetails)
        m_pSessionDetails->DeleteControllers();
    // The files queued for the session are found by its id, which goes with the record.
    int sessionId = -1;
    if (m_pSessionDetails) {
        sessionId = m_pSessionDetails->GetSessionID();
        if (vd::AppServices* app = vd::GetAppServices())
            app->RemoveProgressBySession(sessionId);
        m_pSessionDetails.reset();
    }
    DeleteTempFiles(sessionId);
}

void vdCompareSession::ResetNames(unsigned char btFileNum, int bClose)
{
    if (!m_pSessionDetails)
        return;
    for (unsigned char slot = 1; slot <= 3; ++slot)
        if ((btFileNum == 0 || btFileNum == slot) && m_pSessionDetails->RestoreDocumentName(slot, bClose != 0) &&
            bClose)
            ClearPaneName(slot);
}

int vdCompareSession::GetCompareMode() const { return m_pSessionDetails ? m_pSessionDetails->GetCompareMode() : -1; }

void vdCompareSession::SetCompareMode(int iMode)
{
    if (m_pSessionDetails)
        m_pSessionDetails->SetCompareMode(iMode);
}

bool vdCompareSession::Is3WayOrGitMode() const
{
    const int mode = GetCompareMode();
    return mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT;
}

bool vdCompareSession::IsTSModes(int iKind) const
{
    return GetTextMode() && korta_util::IsTSModes(GetCompareMode(), iKind);
}

bool vdCompareSession::IsGitMode(int bReturnFalseIfGitDiffMode) const
{
    if (!GetTextMode() || GetCompareMode() != VD_MODE_GIT)
        return false;
    return !(bReturnFalseIfGitDiffMode && m_pSessionDetails->Git().GetGitDiffMode(false));
}

bool vdCompareSession::IsTSOrGitMode(int iKind) const { return IsTSModes(iKind) || IsGitMode(false); }

bool vdCompareSession::IsGitReviewMode() const
{
    return GetCompareMode() == VD_MODE_GIT && m_pSessionDetails->Git().GetGitReviewMode();
}

bool vdCompareSession::IsGitDiffMode() const
{
    return GetCompareMode() == VD_MODE_GIT && m_pSessionDetails->Git().GetGitDiffMode(false);
}

bool vdCompareSession::IsGitVersionMode() const
{
    return GetCompareMode() == VD_MODE_GIT && m_pSessionDetails->Git().GetGitVersionMode();
}

bool vdCompareSession::IsGitDelayedInitializationEnabled() const
{
    return !(IsGitConflictMode() && !m_pSessionDetails->GetLoadedFromKorta());
}

bool vdCompareSession::NeedsGitDelayedInitialization(bool bTestDelayedInit) const
{
    if (!bTestDelayedInit || !m_pSessionDetails || IsGitReviewMode() || m_pSessionDetails->Git().GetGitReviewMode())
        return false;
    return !IsGitDelayedInitializationEnabled();
}

bool vdCompareSession::IsGitConflictMode() const
{
    return GetCompareMode() == VD_MODE_GIT && !IsGitReviewMode() && !IsGitDiffMode() && !IsGitVersionMode() &&
           GetTextMode();
}

bool vdCompareSession::IsSingleFileGitMode() const
{
    return GetCompareMode() == VD_MODE_GIT && GetTextMode() && m_pSessionDetails->Git().GetGitSingleFileMode();
}

int vdCompareSession::GetGitCaptionFlags() const
{
    if (!m_pSessionDetails || (!IsGitMode(false) && !m_pSessionDetails->Git().GetGitReviewMode()))
        return 0;
    int flags = 0;
    if (m_pSessionDetails->Git().GetGitSingleFileMode())
        flags |= VD_GIT_SPECIAL_SINGLE_FILE;
    if (m_pSessionDetails->Git().GetGitVersionMode())
        flags |= VD_GIT_SPECIAL_VERSIONS;
    if (m_pSessionDetails->Git().GetGitDiffMode(false))
        flags |= VD_GIT_SPECIAL_DIFF;
    if (m_pSessionDetails->Git().GetGitReviewMode())
        flags |= VD_GIT_SPECIAL_REVIEW;
    return flags;
}

int vdCompareSession::GetSessionId() const { return m_pSessionDetails ? m_pSessionDetails->GetSessionID() : 0; }

void vdCompareSession::RegisterTempFile(const std::wstring& path)
{
    if (!path.empty())
        m_lstTempFiles.push_back(path);
}

std::wstring vdCompareSession::PrivateTempPrefix()
{
    if (m_sPrivateTempDir.empty()) {
        std::string pattern((wxFileName::GetTempDir() + "/VDX-XXXXXX").fn_str().data());
        if (!::mkdtemp(pattern.data()))
            return {};
        m_sPrivateTempDir = wxString(pattern.c_str(), wxConvFile).ToStdWstring();
    }
    return m_sPrivateTempDir + L"/VDX-";
}

bool vdCompareSession::CreateEmptyTempFile(std::wstring& fileName, int bStoreName)
{
    const std::wstring prefix = PrivateTempPrefix();
    return !prefix.empty() && korta_util::CreateEmptyTempFile(fileName, bStoreName ? this : nullptr, prefix.c_str());
}

bool vdCompareSession::CreateEmptyTempFileWithExtension(std::wstring& fileName, const std::wstring& extension)
{
    const std::wstring prefix = PrivateTempPrefix();
    if (prefix.empty() || !korta_util::CreateEmptyTempFileWithExtension(fileName, extension, prefix.c_str()))
        return false;
    RegisterTempFile(fileName);
    return true;
}

int vdCompareSession::CreateBackUp(const wchar_t* path)
{
    // Git keeps the merged file as it was (as ".orig" unless told not to); a second copy would only clutter the
    // work tree.
    if (path && m_pSessionDetails && m_pSessionDetails->Git().IsGitMergeToolSession()) {
        const std::wstring merged = m_pSessionDetails->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
        if (!merged.empty() && korta_util::TestPaths(path, merged.c_str(), false) == 0)
            return 1;
    }
    return vd::TextSessionContext::CreateBackUp(path);
}

void vdCompareSession::DeleteTempFiles(int iSessionId)
{
    vd::AppServices* app = vd::GetAppServices();
    if (app && iSessionId >= 0)
        for (const std::wstring& name : app->TakeFilesToDelete(iSessionId))
            RegisterTempFile(name);
    // Only the names recorded when the files were made, never names derived from them. A queued folder goes
    // with all it holds; links go themselves, never what they point to. What stays is queued again for a later
    // try (the exit's at the latest).
    std::vector<std::wstring> gone;
    for (const std::wstring& name : m_lstTempFiles) {
        korta_util::vdw_delete_dir(name.c_str());
        struct stat st {};
        if (::lstat(wxString(name).fn_str(), &st) != 0)
            gone.push_back(name);
        else if (app && iSessionId >= 0)
            app->SendFileNameToDelete(name.c_str(), iSessionId);
    }
    m_lstTempFiles.clear();
    if (vdSessionHost* host = GetSessionHost(); host && !gone.empty())
        host->DropFromHistory(gone);
    if (!m_sPrivateTempDir.empty()) {
        ::rmdir(wxString(m_sPrivateTempDir).fn_str());
        m_sPrivateTempDir.clear();
    }
}

void vdCompareSession::SendCursorStateEvt(int iState)
{
    auto* params = new stKORTASendMessageParams;
    params->iAux1 = iState;
    PostSessionState(m_pEventHandler, vdxEVT_CURSOR_STATE, params);
}

const stTMSIgnoreOptions* vdCompareSession::GetTMSIgnoreOptions() const
{
    return m_pSessionDetails ? &m_pSessionDetails->m_stTMSIgnoreOptions : nullptr;
}

int vdCompareSession::GetTextAligned(int pane) const
{
    return pane == 0 ? m_nTextAlignedLeft.load() : pane == 1 ? m_nTextAlignedCentral.load() : m_nTextAlignedRight.load();
}

int vdCompareSession::IsTextCompareIgnore() const
{
    if (!m_pSessionDetails)
        return 0;
    const stCompareIgnoreRanges& r = m_pSessionDetails->m_CompareIgnoreData;
    return ((r.nSwitchTextCompareIgnore & kCompareOnlyListedColumns) && r.TC_Compare.dwPositionsListSize > 0) ||
           ((r.nSwitchTextCompareIgnore & kIgnoreListedColumns) && r.TC_Ignore.dwPositionsListSize > 0);
}

bool vdCompareSession::GetTextCompareIgnoreLite(int pos) const
{
    return m_pSessionDetails && korta_util::GetTextCompareIgnoreLite(m_pSessionDetails->m_CompareIgnoreData, pos);
}

stColumnsLeftOut vdCompareSession::GetColumnsLeftOut() const
{
    stColumnsLeftOut out;
    if (!m_pSessionDetails)
        return out;
    stCompareIgnoreRanges& d = m_pSessionDetails->m_CompareIgnoreData;
    // Past the longer list every column answers as an unmarked one.
    const std::uint64_t size = std::max(d.TC_Compare.dwPositionsListSize, d.TC_Ignore.dwPositionsListSize) + 1;
    out.beyond = korta_util::GetTextCompareIgnoreLite(d, -1);
    out.marks.reserve(size);
    for (std::uint64_t c = 0; c < size; ++c)
        out.marks.push_back(korta_util::GetTextCompareIgnoreLite(d, static_cast<int>(c)) ? 1 : 0);
    return out;
}

void vdCompareSession::ResetSwitchTextCompareIgnore()
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    int& switches = d.m_CompareIgnoreData.nSwitchTextCompareIgnore;
    // Clearing a switch also clears the bits above bit 6 of the word, and bit 7 of the seen byte.
    auto apply = [&](bool resets, int bit) {
        const auto seen = static_cast<unsigned char>(bit);
        if (!resets) {
            m_btResetSwitchTextCompareIgnore &= static_cast<unsigned char>(~seen & 0x7F);
        } else if (m_btResetSwitchTextCompareIgnore & seen) {
            switches &= ~bit & 0x7F;
            m_btResetSwitchTextCompareIgnore &= static_cast<unsigned char>(~seen & 0x7F);
        } else if (switches & bit) {
            m_btResetSwitchTextCompareIgnore |= seen;
        }
    };
    apply(d.m_bResetCompareColumnRanges, kCompareOnlyListedColumns);
    apply(d.m_bResetIgnoreColumnRanges, kIgnoreListedColumns);
}

int vdCompareSession::GetDiffBlockSizeInFile() const
{
    return m_pSessionDetails ? m_pSessionDetails->m_iDiffBlockSizeInFile : -1;
}

std::optional<int> vdCompareSession::GetDiffBlockSizeInLine() const
{
    return vdCfg()->DiffBlockSizeInLine();
}

bool vdCompareSession::RelationLinesMode() const { return m_pSessionDetails && m_pSessionDetails->m_bRelationLinesMode; }

int vdCompareSession::IsFileNameSet(int file) const
{
    return m_pSessionDetails && m_pSessionDetails->IsFileNameSet(file) ? 1 : 0;
}

CTextResultWrapper* vdCompareSession::GetTextResultWrapper() const
{
    if (!GetTextMode() || !GetTextMode()->GetMTW())
        return nullptr;
    // The controller's current tables: in memory or, for large files, on disk.
    unsigned char table = 0;
    return GetTextMode()->GetMTW()->GetTextData(table, false, false);
}

CResult* vdCompareSession::GetPairResult(bool secondPair) const
{
    if (!GetTextMode())
        return nullptr;
    return secondPair ? GetTextMode()->GetResult23() : GetTextMode()->GetResult12();
}

CUndoRedo* vdCompareSession::GetMergeUndoStore() const { return GetTextMode() ? GetTextMode()->GetUndoRedo() : nullptr; }

int vdCompareSession::GetHighlightingMode() const
{
    return m_pSessionDetails ? m_pSessionDetails->m_iHighlightingMode : 1;
}

bool vdCompareSession::UseByteToByteForHighlighting() const
{
    return m_pSessionDetails && m_pSessionDetails->m_bUseByteToByteForHighlighting;
}

int vdCompareSession::ConvertMergedLineEndings() const
{
    return m_pSessionDetails ? m_pSessionDetails->m_iConvertMergedLineEndings : 0;
}

std::wstring vdCompareSession::GetFileName(int file) const
{
    return m_pSessionDetails ? m_pSessionDetails->GetFileName(file) : std::wstring();
}

CTextFile* vdCompareSession::GetTextDocument(unsigned char frame) const
{
    return GetTextMode() ? GetTextMode()->GetDocument(vd::OneBasedOf(frame)) : nullptr;
}

bool vdCompareSession::WrapLongLines() const { return m_pSessionDetails && m_pSessionDetails->m_bWrapLongLines; }

korta_util::CVD_CPData* vdCompareSession::GetCPData(int file)
{
    return m_pSessionDetails && file >= 1 && file <= 3 ? &m_pSessionDetails->m_cpData[file - 1] : nullptr;
}

bool vdCompareSession::IsSnippetsTempFile(int file) const
{
    return m_pSessionDetails && file >= 1 && file <= 3 && m_pSessionDetails->m_bSnippetsTempFile[file - 1];
}

std::string vdCompareSession::GetGitMarker(int kind) const
{
    std::string marker;
    if (m_pSessionDetails)
        m_pSessionDetails->Git().GetGitMarker(kind, marker);
    return marker;
}

std::string vdCompareSession::GetGitBaseSection(unsigned long long ullTimeId) const
{
    return m_pSessionDetails ? m_pSessionDetails->Git().GetGitBaseSection(ullTimeId) : std::string();
}

void vdCompareSession::SetObjectFile(int slot, const std::wstring& text)
{
    (slot == 1 ? m_strFile1 : slot == 2 ? m_strFile2 : m_strFile3) = text;
}

void vdCompareSession::SetColumnsData(int slot, const std::wstring& text)
{
    (slot == 1 ? m_sColumnsData1 : slot == 2 ? m_sColumnsData2 : m_sColumnsData3) = text;
}

void vdCompareSession::ResetPaneOrder()
{
    m_nFirst = 1;
    m_nSecond = 2;
    m_nThird = 3;
}

bool vdCompareSession::GetPlayGoImageAndToolTip(int& iImageId, int* piState, std::wstring* psTipId)
{
    int state = piState ? *piState : VD_GO_READY;
    // Only a state being set forgets the last compare; the tool's update check asks without one and must
    // not turn Refresh back into Go.
    if (piState && (state == VD_GO_NOT_USABLE || state == VD_GO_READY))
        m_bFirstCompareDone = false;
    if (m_nFMSThreadsCounter > 0)
        state = VD_GO_ABORT;
    const int stored = m_iGoButtonState;
    bool enabled = false;
    if ((stored & VD_GO_ABORT) || m_btDownloadingState) {
        enabled = !m_bDisableAbortOperation;
        state = VD_GO_ABORT;
    } else if (stored & VD_GO_READY) {
        state = VD_GO_READY;
        enabled = true;
    } else if (stored & VD_GO_REFRESH) {
        state = VD_GO_REFRESH;
        enabled = true;
    } else if (stored & VD_GO_NOT_USABLE) {
        m_bFirstCompareDone = false;
    }
    if (piState)
        *piState = state;
    const char* tip;
    if (state == VD_GO_ABORT) {
        iImageId = kGoImageStop;
        tip = "Abort";
    } else if (m_bFirstCompareDone) {
        iImageId = kGoImageRefresh;
        tip = "Refresh";
    } else {
        iImageId = kGoImageGo;
        tip = "Go";
    }
    if (psTipId)
        *psTipId = wxGetTranslation(tip).ToStdWstring();
    return enabled;
}

void vdCompareSession::SetGoStateOnClose()
{
    if (!m_pSessionDetails || m_pSessionDetails->IsFileNameSet(1) || m_pSessionDetails->IsFileNameSet(2) ||
        m_pSessionDetails->IsFileNameSet(3))
        return;
    m_bFirstCompareDone = false;
    SetGoBtnState(VD_GO_NOT_USABLE, false);
}

void vdCompareSession::SendSetGoStateMessage(int iState, bool bIgnoreSync, bool bAsSendMessage)
{
    auto* params = new stKORTASendMessageParams;
    params->iAux1 = iState;
    params->bAux1 = bIgnoreSync;
    if (!bAsSendMessage) {
        PostSessionState(m_pEventHandler, vdxEVT_ENABLE_GO_BUTTON, params);
        return;
    }
    PostAndWait(vdxEVT_ENABLE_GO_BUTTON, params, [](void* p) { delete static_cast<stKORTASendMessageParams*>(p); });
}

void vdCompareSession::SetInProgress(bool bSet, bool bDisableGo, bool bCheckOnClose)
{
    auto* params = new stKORTASendMessageParams;
    params->bAux1 = bCheckOnClose;
    params->bAux2 = bDisableGo;
    params->bAux3 = bSet;
    // Set before the window hears of it: its handler reads the state (the table grids repaint once the compare
    // no longer holds the tables).
    if (!in_progress.exchange(bSet) && bSet)
        ++m_uBusyStarts;
    PostSessionState(m_pEventHandler, vdxEVT_SET_GO_BTN_STATE, params);
}

bool vdCompareSession::SaveResult(int /*nShowID*/, bool /*bUseThread*/, bool /*bHtml*/, bool /*bAskFileName*/)
{
    m_sReportError = _("Unsupported operation").ToStdWstring();
    return false;
}

bool vdCompareSession::IsStopRequested() const
{
    if (m_bSessionClosed.load() || m_bSessionAbortState.load())
        return true;
    vd::AppServices* app = vd::GetAppServices();
    if (!app || !m_pSessionDetails)
        return false;
    int stopped = 0;
    app->GetStoppedCounterData(m_pSessionDetails->GetSessionID(), &stopped, nullptr, nullptr);
    return stopped != 0;
}

bool vdCompareSession::PostAndWait(wxEventType type, void* pRecord, void (*deleter)(void*))
{
    // The event's own handshake: handlers of other events queued before it cannot release this worker.
    auto ticket = std::make_shared<vd::SendTicket>();
    vd::PostedRecord record = pRecord ? vd::PostedRecord::Data(pRecord, deleter) : vd::PostedRecord();
    if (!vd::PostToHandler(m_pEventHandler, type, -1, std::move(record), ticket))
        return false;
    // A stop or close ends the wait too, so a closing window never leaves its worker waiting for an event it will
    // not handle; the event stays queued and is handled as usual.
    while (!ticket->WaitFor(kHandshakePoll))
        if (m_bSessionClosed.load() || IsStopRequested())
            return false;
    return ticket->Handled();
}

int vdCompareSession::CompleteFailedComparison(bool bGUI, bool bDeleteParams, stCompareParams** ppThreadParams,
                                               int bCloseSession, int /*bComUnInit*/, int bExtended, int bStopped)
{
    if (m_pSessionDetails) {
        m_bForbidStatusUpdate = false;
        EndTextEditing();
        m_nTextAlignedLeft = m_nTextAlignedCentral = m_nTextAlignedRight = -1;
        const bool third = m_pSessionDetails->IsFileNameSet(3);
        SetInProgress(false, false, false);
        m_bCompareAborted = true;
        m_bCompareOnClose = m_pSessionDetails->IsFileNameSet(1) || m_pSessionDetails->IsFileNameSet(2) || third;
    }
    vd::AppServices* app = vd::GetAppServices();
    if (!bStopped) {
        enable_but(1, true);
        if (!(app && app->m_bWinCloseClicked)) {
            SendSetGoStateMessage(VD_GO_READY, false, false);
            bGUI = false;
        }
    }
    if (bCloseSession)
        m_bEnToolbarOnComp = 1;
    if (bExtended)
        m_bAllInited = true;
    if (bGUI)
        SendSetGoStateMessage(VD_GO_READY, false, false);
    if (bDeleteParams && ppThreadParams && *ppThreadParams) {
        delete *ppThreadParams;
        *ppThreadParams = nullptr;
    }
    TellLoadingEnded();
    return 0;
}

void vdCompareSession::TellLoadingEnded() const
{
    if (m_bHiddenSession)
        return;
    if (vdSessionHost* host = GetSessionHost())
        host->ResetLoaingSession();
}

bool vdCompareSession::TakeBackEndedWorker()
{
    if (m_pCompareThread && !m_pCompareThread->IsAlive())
        JoinCompareThread();
    return !m_pCompareThread;
}

bool vdCompareSession::StartCompare(int bNoCompareOnLoad)
{
    if (!HasModeController() || in_progress.load() || m_bSessionClosed.load() || !TakeBackEndedWorker())
        return false;
    m_bComparisonCompleted = false;
    PrepareNewCompare();
    SetInProgress(true, false, false);
    auto* params = new stCompareParams;
    params->pSession = this;
    params->bNoCompareOnLoad = bNoCompareOnLoad;
    auto thread = std::make_unique<vdxThread>(wxTHREAD_JOINABLE, params, 1);
    thread->SetMDIChildIndex(this);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        m_sCompareError = L"Unable to Run thread";
        CompleteFailedComparison(true, true, &params, 0, 1, 0, 0);
        return false;
    }
    m_pCompareThread = std::move(thread);
    return true;
}

bool vdCompareSession::RunCompareJob(stCompareParams* params)
{
    if (!params || !m_pSessionDetails || m_bSessionClosed.load())
        return false;
    m_bComparisonCompleted = false;
    // The session is idle, so a worker still alive has ended its compare and only hands its end over: this compare
    // takes the session from it, and its report is left to this one.
    if (!TakeBackEndedWorker())
        m_lstWindingDown.push_back(std::move(m_pCompareThread));
    RegisterCompareJob();
    // The failure of a compare before (a file read in an encoding it does not fit) is not this one's.
    m_sCompareError.clear();
    m_lstUnreadableInputs.clear();
    m_bCompareAborted = false;
    auto thread = std::make_unique<vdxThread>(wxTHREAD_JOINABLE, params, 1);
    thread->SetMDIChildIndex(this);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR)
        return false;
    m_pCompareThread = std::move(thread);
    return true;
}

std::wstring vdCompareSession::InternalCompareError(const std::wstring& why)
{
    return _("The comparison stopped on an internal error: ").ToStdWstring() + why;
}

// The worker's last resort, for a throw outside the job's text, Git and table paths (those end a throw as failed).
void vdCompareSession::CompareWorkerFailed(const std::wstring& why)
{
    SetInProgress(false, false, false);
    m_sCompareError = InternalCompareError(why);
    m_bCompareAborted = true;
}

void vdCompareSession::PrepareNewCompare()
{
    RegisterCompareJob();
    if (!m_pSessionDetails)
        return;
    m_bSessionAbortState = 0;
    m_pSessionDetails->m_bSessionProgressAborted = false;
    if (vd::AppServices* app = vd::GetAppServices())
        app->SetProgressStopData(m_pSessionDetails->GetSessionID(), 0);
    m_sCompareError.clear();
    m_lstUnreadableInputs.clear();
    m_bCompareAborted = false;
}

void vdCompareSession::StopCompare()
{
    m_bSessionAbortState = 1;
    if (m_bSessionClosed.load())
        m_bRemoteWaitsEnd = true;
    if (!m_pSessionDetails)
        return;
    m_pSessionDetails->m_bSessionProgressAborted = true;
    if (vd::AppServices* app = vd::GetAppServices())
        app->SetProgressStopData(m_pSessionDetails->GetSessionID(), 1);
}

void vdCompareSession::JoinCompareThread()
{
    if (m_pCompareThread) {
        m_pCompareThread->Wait();
        m_pCompareThread.reset();
    }
    // A worker winding down may still wait for the window thread; only a closing session, whose waits end, or one
    // that has gone is joined.
    std::erase_if(m_lstWindingDown, [this](std::unique_ptr<vdxThread>& worker) {
        if (worker->IsAlive() && !m_bSessionClosed.load())
            return false;
        worker->Wait();
        return true;
    });
}

bool vdCompareSession::IsReportOfCurrentCompare(int serial) const
{
    return serial == 0 || !m_pCompareThread || m_pCompareThread->GetSerial() == serial;
}

// A worker that has ended counts as done although nobody joined it yet: while the main window closes, its end
// is not reported to the session, and a close waiting for it would wait for ever.
bool vdCompareSession::IsCompareRunning() const
{
    if ((m_pCompareThread && m_pCompareThread->IsAlive()) || in_progress.load())
        return true;
    return std::any_of(m_lstWindingDown.begin(), m_lstWindingDown.end(),
                       [](const std::unique_ptr<vdxThread>& worker) { return worker->IsAlive(); });
}
