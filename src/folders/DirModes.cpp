// The folder session controller: compare starts on a worker, on-demand sub-folder compares and stops.
#include "folders/DirModes.h"
#include "foundation/compare/PaneNumbers.h"
#include "net/RemoteOperations.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <wx/filefn.h>
#include <wx/intl.h>

#include "folders/EarlyFolderCompare.h"
#include "folders/FolderPathCheck.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowResult.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/ThreadFailure.h"
#include "model/CompareModes.h"
#include "foundation/compare/CompareMode.h"

CDirModes::CDirModes(vdSessionFrameLink* pParentSession, int bDir3Mode, int bSyncMode)
    : m_bDir3Mode(bDir3Mode ? 1 : 0), m_bSyncMode(bSyncMode ? 1 : 0), m_pParentSession(pParentSession),
      m_session(bSyncMode ? 7 : bDir3Mode ? 2 : 1)
{
    m_lstActions[1] = wxGetTranslation("Copy->");
    m_lstActions[2] = wxGetTranslation("<-Copy");
    m_lstActions[3] = wxGetTranslation("Delete");
    m_lstActions[4] = wxGetTranslation("None");
    // The result leaves out only what the user hid; a mark alone keeps the row shown until Hide Marked.
    m_session.IsFileHidden = [this](int side, const wchar_t* dir, const wchar_t* name) {
        const stHideFileItem* entry = FindHideEntry(static_cast<unsigned char>(side), dir, name);
        return entry && (entry->btState & 1);
    };
}

CDirModes::~CDirModes() { Stop(); }

void CDirModes::SetSidePath(int side, const wxString& sPath)
{
    if (side < 1 || side > 3)
        return;
    m_sPaths[vd::ZeroBasedOf(side)] = sPath;
    m_session.SetFileNameSet(side, !sPath.empty());
}

int CDirModes::LoadFileDir(const wxString& sPath, int pane, bool bCompare, bool bDisableAutoCompare,
                           bool bIgnoreFileSearch)
{
    if (pane < 1 || pane > 3 || (pane == 3 && !m_session.IsThreeWay()))
        return 0;
    // Names are stored in a fixed record field of 4096 characters.
    constexpr std::size_t kMaxName = 4095;
    const wxString name = sPath.Left(kMaxName);
    m_ulArcType[vd::ZeroBasedOf(pane)] = 0;
    m_bRemote[vd::ZeroBasedOf(pane)] = vd::IsRemoteFolderPath(name);
    if (m_bRemote[vd::ZeroBasedOf(pane)]) {
        SetSidePath(pane, name);
    } else {
        const unsigned long kind = bIgnoreFileSearch ? korta_util::VD_PATH_FOLDER
                                                     : korta_util::IsArchiveOrFolderOrFile(name, 0);
        wxString bare = name;
        while (bare.size() > 1 && bare.EndsWith("/"))
            bare.RemoveLast();
        if (korta_util::IsArchive(kind)) {
            if (!bIgnoreFileSearch && !wxFileExists(bare))
                return 0;
            m_ulArcType[vd::ZeroBasedOf(pane)] = kind;
            SetSidePath(pane, bare);
        } else if (kind == korta_util::VD_PATH_FOLDER && (bIgnoreFileSearch || wxDirExists(bare))) {
            SetSidePath(pane, bare == "/" ? bare : bare + "/");
        } else {
            SetSidePath(pane, wxString());
            return 0;
        }
    }
    const bool allLoaded = m_session.IsFileNameSet(1) && m_session.IsFileNameSet(2) &&
                           (!m_session.IsThreeWay() || m_session.IsFileNameSet(3));
    if (!bDisableAutoCompare && allLoaded && (bCompare || !m_bRemote[vd::ZeroBasedOf(pane)])) {
        Compare(0, 0, false);
        return 2;
    }
    if (m_bAppNoCompareOnLoad && !m_bRemote[vd::ZeroBasedOf(pane)])
        Compare(1, 1, true);
    return 1;
}

CDirResultNew* CDirModes::GetDirResult()
{
    if (!m_pDirResult)
        m_pDirResult = std::make_unique<CDirResultNew>(&m_session);
    return m_pDirResult.get();
}

void CDirModes::RequestReCompare()
{
    // Always kept for the next start as well: "not in progress" can still be a finished early compare not yet
    // swapped in, or a refused start beside a running build, whose results would drop a flag set on them now.
    m_bReCompareAtNextStart = true;
    const bool workerRunning = m_worker.joinable() || m_session.m_nFMSThreadsCounter.load() > 0;
    if (!IsInProgress() && !workerRunning && m_pDirResult && !m_pDirResult->IsCompareRunning())
        m_pDirResult->SetReCompare(1);
}

void CDirModes::InitAll()
{
    int set = 0;
    for (int side = 1; side <= 3; ++side)
        set += m_session.IsFileNameSet(side) ? 1 : 0;
    m_bCompareNothing = set < 2;
}

int CDirModes::GetDirResultStatusData(directory_result_file_data* pData, bool bUpdateSummary) const
{
    return korta_util::GetDirResultStatusData(pData, LoadedSides(m_session).data(), bUpdateSummary);
}

int CDirModes::IsIdentical(std::uint64_t dwStatus) const
{
    return korta_util::IsIdentical(dwStatus, LoadedSides(m_session).data());
}

int CDirModes::IsNotIdenticalOrName(int index, std::uint64_t dwStatus, bool bStatusOnly) const
{
    return korta_util::IsNotIdenticalOrName(index, dwStatus, bStatusOnly, LoadedSides(m_session).data());
}

int CDirModes::IsNotExist(int index, bool bFolder, const directory_result_file_data* pData) const
{
    return korta_util::IsNotExist(index, bFolder, pData, LoadedSides(m_session).data(), GetCompareMode());
}

wxString CDirModes::GetItemText(const directory_result_file_data* pData, int pane, int column, bool bTextReport,
                                double depth, const wchar_t* ptcszHtmlSpace) const
{
    return korta_util::GetItemText(pData, pane, column, bTextReport, depth, ptcszHtmlSpace, m_lstActions);
}

void CDirModes::JoinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
    if (!m_early)
        return;
    const std::unique_ptr<vd::EarlyFolderCompare> early = std::move(m_early);
    if (!m_bEarlyCompared.exchange(false))
        return; // stopped and joined with `early`: the session compared, or was stopped, itself
    if (std::unique_ptr<CDirResultNew> built = early->TakeResult(m_session)) {
        // The unbuilt result asks the session to stop as it goes; the session was not asked by anyone else.
        const bool stopped = m_session.IsStopped();
        m_pDirResult.swap(built);
        built.reset();
        if (!stopped)
            m_session.ClearStop();
    }
}

std::optional<vd::FolderCompareInputs> CDirModes::EarlyCompareInputs(bool bNoCompareOnLoad, unsigned char btAuxFlags)
{
    const CDirResultNew* kept = m_pDirResult.get();
    if (kept && (kept->GetRootItem() || kept->m_nResultItemsCount || kept->GetReCompare()))
        return std::nullopt;
    // A compare as text through hooks of unknown options could give other rows.
    const bool unknownText = (m_session.CompareTextFilesT || m_session.DetectFileType) &&
                             !m_session.m_textCompareOptions && m_session.Settings().m_iFMSCompareMode == kFMSSmart;
    if (m_session.View().GetResultOnly() || unknownText)
        return std::nullopt;
    for (int side = 0; side < 3; ++side)
        if (m_ulArcType[side] || m_bRemote[side] || !m_lstPathsToHide[side].Empty())
            return std::nullopt;
    vd::FolderCompareInputs in = vd::FolderCompareInputsOf(m_session);
    for (std::size_t side = 0; side < 3; ++side)
        in.paths[side] = m_sPaths[side];
    in.noCompareOnLoad = bNoCompareOnLoad;
    in.auxFlags = btAuxFlags;
    return in;
}

bool CDirModes::Compare(int bTestRescan, int bReFill, bool bFMSNoCompareOnLoad)
{
    m_bInProgress = false;
    const int mode = m_session.GetCompareMode();
    if (!korta_util::IsDSModes(mode))
        return false;
    wxString texts[3] = {m_sPaths[0], m_sPaths[1], m_sPaths[2]};
    bool usable[3];
    if (vd::CheckValidDirectory(texts, mode, usable) == -1)
        return false;
    for (int side = 1; side <= 3; ++side)
        if (usable[vd::ZeroBasedOf(side)])
            m_sPaths[vd::ZeroBasedOf(side)] = texts[vd::ZeroBasedOf(side)]; // trimmed as the pane shows it
    CFolderSettingsView view = m_session.View();
    view.SetResultOnly(bTestRescan && (bReFill || m_bAppRescanOnRefresh) ? 1 : 0);
    if (m_session.m_nFMSThreadsCounter.load() > 0 || (m_pDirResult && m_pDirResult->IsCompareRunning()))
        return false;
    m_sStatisticalData.clear();
    m_sScaningData.clear();
    m_bUpdateScanning = 1;
    m_bInProgress = true;
    if (m_bAppNoCompareOnLoad) {
        if (bFMSNoCompareOnLoad) {
            m_bFMSForceRecompareAfterLoad = true;
        } else if (m_bFMSForceRecompareAfterLoad && m_pDirResult) {
            m_pDirResult->SetReCompare(1);
            m_bFMSForceRecompareAfterLoad = false;
        }
    }
    const unsigned char aux = m_bResetExpandedState ? 1 : 0;
    m_bResetExpandedState = false;
    StartWorker(false, nullptr, bFMSNoCompareOnLoad, aux);
    return true;
}

bool CDirModes::GetNestedResult(const wxString& path1, const wxString& path2, const wxString& path3,
                                directory_result_file_data* pParentRow)
{
    if (!pParentRow || IsInProgress())
        return false;
    m_session.View().SetResultOnly(0);
    m_bUpdateStatistical = 1;
    m_bUpdateScanning = 1;
    m_sStatisticalData.clear();
    m_sScaningData.clear();
    m_bInProgress = true;
    m_sNestedFile1 = path1;
    m_sNestedFile2 = path2;
    m_sNestedFile3 = path3;
    StartWorker(true, pParentRow, m_bAppNoCompareOnLoad, 0);
    return true;
}

void CDirModes::StartWorker(bool bNested, directory_result_file_data* pParentRow, bool bNoCompareOnLoad,
                            unsigned char btAuxFlags)
{
    JoinWorker();
    // Taken only once the last worker is joined, whose result may just have been swapped in; a session never
    // compared has no rows to judge afresh, and keeps its start's early compare.
    if (!bNested && std::exchange(m_bReCompareAtNextStart, false) && m_pDirResult)
        m_pDirResult->SetReCompare(1);
    m_session.ClearStop();
    CDirResultNew* builder = GetDirResult();
    const wxString p1 = bNested ? m_sNestedFile1 : m_sPaths[0];
    const wxString p2 = bNested ? m_sNestedFile2 : m_sPaths[1];
    const wxString p3 = bNested ? m_sNestedFile3 : m_sPaths[2];
    const int crc = m_session.Settings().m_bUseCRC ? 1 : 0;
    const int integrity = crc ? m_session.Settings().m_iCRCMethodOnly : 0;
    if (!bNested) {
        m_btLastUsedCRCMode = crc;
        m_btLastUsedIntegrity = integrity;
    }
    const int crcMode = bNested ? m_btLastUsedCRCMode : crc;
    const int integrityMode = bNested ? m_btLastUsedIntegrity : integrity;
    // A whole compare may find its result built at the program's start from exactly these inputs; one built
    // from others is stopped and dropped here.
    vd::EarlyFolderCompare* early = nullptr;
    if (!bNested) {
        m_early = vd::TakeEarlyFolderCompare(EarlyCompareInputs(bNoCompareOnLoad, btAuxFlags));
        early = m_early.get();
    }
    // The build scans on workers of its own and then compares on its compare thread; this worker waits for
    // both so that the session leaves its in-progress state when the result is complete.
    m_bLastCompareFailed = false;
    m_sLastFailure.clear();
    // The end is told once: a listener that throws on hearing it does not undo a compare that ended.
    auto endTold = std::make_shared<bool>(false);
    const auto tellEnd = [this, bNested, pParentRow, endTold] {
        *endTold = true;
        m_bInProgress = false;
        if (m_onCompareEnd)
            m_onCompareEnd(bNested, pParentRow);
    };
    // Ended before anything was built, or with nothing to show.
    const auto endFailed = [this, tellEnd] {
        m_bLastCompareFailed = true;
        m_iLastResult = 0;
        tellEnd();
    };
    auto run = [=, this] {
        int runCRCMode = crcMode, runIntegrity = integrityMode;
        if (!bNested && !SettleRemoteChecksums(runCRCMode, runIntegrity)) {
            endFailed();
            return;
        }
        if (early && early->Wait(m_session.StopFlag())) {
            m_bEarlyCompared = true; // taken over when the worker is joined
            m_iLastResult = 1;
            tellEnd();
            return;
        }
        // Failed or stopped: the session compares as it always does, and reports what it meets.
        wxString paths[3] = {p1, p2, p3};
        if (!FetchRemoteSides(bNested, runCRCMode, runIntegrity, paths)) {
            endFailed();
            return;
        }
        bool started = false;
        FolderBuildRequest request;
        for (int k = 0; k < 3; ++k)
            request.paths[k] = paths[k];
        request.resultOnly = m_session.View().GetResultOnly() != 0;
        request.nested = bNested;
        request.parentItem = pParentRow;
        request.crcMode = runCRCMode;
        request.integrityMode = runIntegrity;
        request.noCompareOnLoad = bNoCompareOnLoad;
        request.auxFlags = btAuxFlags;
        builder->GetDirResult(request, started);
        m_iLastResult = started ? builder->WaitForCompare() : 0;
        if (!builder->CompareFailure().empty()) {
            m_sLastFailure = wxString::FromUTF8(builder->CompareFailure()).ToStdWstring();
            endFailed();
            return;
        }
        tellEnd();
    };
    auto guarded = [this, run, endFailed, endTold] {
        std::optional<std::string> failure = vd::FailureOf("folder compare worker", run);
        if (failure && !*endTold) {
            m_sLastFailure = wxString::FromUTF8(*failure).ToStdWstring();
            endFailed();
        }
    };
    try {
        m_worker = std::thread(guarded);
    } catch (const std::system_error&) {
        // No worker to be had: nothing is compared, the user is told, and the end comes as a failed compare's
        // so that the session is idle again.
        vd::GetPrompt().MessageBox(wxGetTranslation(L"Error in creating main compare thread").ToStdWstring(),
                                   wxGetTranslation(L"Veldane").ToStdWstring(), wxOK | wxCENTRE);
        endFailed();
    }
}

int CDirModes::WaitForCompare()
{
    JoinWorker();
    return m_iLastResult.load();
}

void CDirModes::Stop()
{
    m_session.RequestStop();
    if (const int session = m_iRemoteSession.load())
        vd::GetRemoteOperations().AbortSession(session);
    JoinWorker();
    if (m_pDirResult)
        m_pDirResult->WaitForCompare();
    m_bInProgress = false;
}

int CDirModes::GetNextTreeListItem(const std::vector<bool>& mismatch, int selectedEntry, int* pHighlight)
{
    const int n = static_cast<int>(mismatch.size());
    m_bIsPreNavigationEnable = true;
    int start = m_iResultListIndex + 1;
    if (m_bFirstNavigation) {
        m_bFirstNavigation = false;
        m_iResultListIndex = 0;
        const int from = n == 0 ? 0 : selectedEntry < 0 ? n : selectedEntry;
        start = from + 1;
        if (start > n - 1)
            return -1;
    }
    for (int i = std::max(start, 0); i < n; ++i)
        if (mismatch[static_cast<std::size_t>(i)]) {
            m_iResultListIndex = i;
            *pHighlight = i;
            m_bIsNextNavigationEnable = i != n - 1;
            return 0;
        }
    m_bIsNextNavigationEnable = false;
    if (start < n) {
        m_iResultListIndex = n;
        *pHighlight = n - 1;
    } else {
        m_iResultListIndex = start;
        *pHighlight = -1;
    }
    return 0;
}

int CDirModes::GetPreTreeListItem(const std::vector<bool>& mismatch, int selectedEntry, int* pHighlight)
{
    const int n = static_cast<int>(mismatch.size());
    m_bIsNextNavigationEnable = true;
    int start = m_iResultListIndex - 1;
    if (m_bFirstNavigation) {
        m_bFirstNavigation = false;
        if (n == 0 || selectedEntry == 0)
            return -1;
        start = selectedEntry < 0 || selectedEntry >= n ? n - 1 : selectedEntry - 1;
    } else if (start < 0) {
        m_bIsPreNavigationEnable = false;
        m_iResultListIndex = -1;
        *pHighlight = -1;
        return 0;
    }
    for (int i = std::min(start, n - 1); i >= 0; --i)
        if (mismatch[static_cast<std::size_t>(i)]) {
            m_iResultListIndex = i;
            *pHighlight = i;
            if (i == 0)
                m_bIsPreNavigationEnable = false;
            return 0;
        }
    m_bIsPreNavigationEnable = false;
    m_iResultListIndex = -1;
    *pHighlight = 0;
    return 0;
}
