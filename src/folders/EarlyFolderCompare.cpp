// The early folder compare: its worker, the hand-over of its result to a session, and the one offered at start.
#include "folders/EarlyFolderCompare.h"

#include <pthread.h>

#include <chrono>
#include <system_error>
#include <utility>

#include "folders/FilePairText.h"
#include "folders/FolderResult.h"
#include "foundation/system/HeapThresholds.h"
#include "foundation/threads/OfferedOnce.h"

namespace vd {

namespace {

// Rules count as equal by what they match; their identities and derived forms do not change a compare.
bool SameRules(const vIgnoreRules& a, const vIgnoreRules& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].iType != b[i].iType || a[i].wsFrom != b[i].wsFrom || a[i].wsTo != b[i].wsTo)
            return false;
    return true;
}

bool SameTextOptions(const stTMSIgnoreOptions& a, const stTMSIgnoreOptions& b)
{
    return a.m_nIgnoreFromBegin == b.m_nIgnoreFromBegin && a.m_nIgnoreTillEnd == b.m_nIgnoreTillEnd &&
           a.m_bIgnoreBlankLines == b.m_bIgnoreBlankLines && a.m_bIgnoreWSpace == b.m_bIgnoreWSpace &&
           a.m_bIgnoreCase == b.m_bIgnoreCase && a.m_bIgnoreLineTermDiffs == b.m_bIgnoreLineTermDiffs &&
           SameRules(a.m_vsIgnoreBeginsWith, b.m_vsIgnoreBeginsWith) &&
           SameRules(a.m_vsIgnoreEndsWith, b.m_vsIgnoreEndsWith) &&
           SameRules(a.m_vsIgnoreContains, b.m_vsIgnoreContains) && SameRules(a.m_vsIgnoreBetween, b.m_vsIgnoreBetween);
}

OfferedOnce<EarlyFolderCompare>& Offered()
{
    static OfferedOnce<EarlyFolderCompare> offered;
    return offered;
}
std::atomic<int> g_handedOver{0};

} // namespace

bool FolderCompareInputs::operator==(const FolderCompareInputs& o) const
{
    if (textOptions.has_value() != o.textOptions.has_value() ||
        (textOptions && !SameTextOptions(*textOptions, *o.textOptions)))
        return false;
    return mode == o.mode && paths == o.paths && shortRoot == o.shortRoot && method == o.method &&
           ignoreFilter == o.ignoreFilter && matchFilter == o.matchFilter && textModeResult == o.textModeResult &&
           filterDirHide == o.filterDirHide && ignoreTimestamps == o.ignoreTimestamps &&
           ignoreIdentical == o.ignoreIdentical && recursive == o.recursive &&
           followOutsideLinks == o.followOutsideLinks && crcMode == o.crcMode && integrityMode == o.integrityMode &&
           noCompareOnLoad == o.noCompareOnLoad && auxFlags == o.auxFlags;
}

FolderCompareInputs FolderCompareInputsOf(const vdFolderSession& session)
{
    const stFolderSettings& s = session.Settings();
    FolderCompareInputs in;
    in.mode = session.GetCompareMode();
    in.shortRoot = s.m_bFMS_DisplayRootDir;
    in.method = s.m_iFMSCompareMode;
    in.ignoreFilter = s.m_sDirCompIgnoreFilter;
    in.matchFilter = s.m_sDirCompMatchFilter;
    in.textModeResult = s.m_bTextModeCompareResultInDirMode;
    in.filterDirHide = s.m_nFilterDirHide;
    in.ignoreTimestamps = s.m_bFMS_IgnoreTimestampDifferences;
    in.ignoreIdentical = s.m_bFMS_IgnoreIdentical;
    in.recursive = in.mode == VD_MODE_FOLDER_3WAY ? s.m_bRecursyD3M : s.m_bRecursy;
    in.followOutsideLinks = s.m_bFollowOutsideLinks;
    // As the session's compare start reads them.
    in.crcMode = s.m_bUseCRC ? 1 : 0;
    in.integrityMode = in.crcMode ? s.m_iCRCMethodOnly : 0;
    // Only a compare as text reads the text compare's options.
    if (in.method == kFMSSmart)
        in.textOptions = session.m_textCompareOptions;
    return in;
}

EarlyFolderCompare::EarlyFolderCompare(FolderCompareInputs inputs)
    : m_inputs(std::move(inputs)), m_session(m_inputs.mode)
{
    stFolderSettings& s = m_session.Settings();
    s.m_bFMS_DisplayRootDir = m_inputs.shortRoot;
    s.m_iFMSCompareMode = m_inputs.method;
    s.m_sDirCompIgnoreFilter = m_inputs.ignoreFilter;
    s.m_sDirCompMatchFilter = m_inputs.matchFilter;
    s.m_bTextModeCompareResultInDirMode = m_inputs.textModeResult;
    s.m_nFilterDirHide = m_inputs.filterDirHide;
    s.m_bFMS_IgnoreTimestampDifferences = m_inputs.ignoreTimestamps;
    s.m_bFMS_IgnoreIdentical = m_inputs.ignoreIdentical;
    (m_inputs.mode == VD_MODE_FOLDER_3WAY ? s.m_bRecursyD3M : s.m_bRecursy) = m_inputs.recursive;
    s.m_bFollowOutsideLinks = m_inputs.followOutsideLinks;
    s.m_bUseCRC = m_inputs.crcMode;
    s.m_iCRCMethodOnly = m_inputs.integrityMode;
    if (m_inputs.textOptions)
        UsePlainTextCompare(m_session, *m_inputs.textOptions);
    for (int side = 1; side <= 3; ++side)
        m_session.SetFileNameSet(side, !m_inputs.paths[static_cast<std::size_t>(side - 1)].empty());
    // Made once the settings are in: the result reads some of them when it is made.
    m_result = std::make_unique<CDirResultNew>(&m_session);
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No worker to be had: nothing was compared, and the session compares as it always does.
        m_done = true;
    }
}

EarlyFolderCompare::~EarlyFolderCompare()
{
    Stop();
    if (m_thread.joinable())
        m_thread.join();
}

bool EarlyFolderCompare::Finished()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_done;
}

void EarlyFolderCompare::Run()
{
    pthread_setname_np(pthread_self(), kEarlyFolderThreadName);
    bool compared = false;
    try {
        // The window's start runs beside this compare and its rows.
        const vd::WideHeapSteps wide;
        bool started = false;
        m_result->GetDirResult({.paths = {m_inputs.paths[0], m_inputs.paths[1], m_inputs.paths[2]},
                                .crcMode = m_inputs.crcMode,
                                .integrityMode = m_inputs.integrityMode,
                                .noCompareOnLoad = m_inputs.noCompareOnLoad,
                                .auxFlags = m_inputs.auxFlags},
                               started);
        compared = started && m_result->WaitForCompare() == 1 && !m_session.IsStopped();
    } catch (...) {
        compared = false; // out of memory or any other failure: the session's own compare reports it
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_compared = compared;
    m_done = true;
    m_doneChanged.notify_all();
}

bool EarlyFolderCompare::Wait(const std::atomic<bool>& stop)
{
    {
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_done) {
            if (stop.load())
                Stop(); // the worker ends at its next stop test; its result is not taken
            m_doneChanged.wait_for(lock, std::chrono::milliseconds(20));
        }
    }
    if (m_thread.joinable())
        m_thread.join();
    return m_compared && !m_session.IsStopped();
}

std::unique_ptr<CDirResultNew> EarlyFolderCompare::TakeResult(vdFolderSession& session)
{
    if (!Finished() || !m_compared || m_session.IsStopped() || !m_result)
        return nullptr;
    if (m_thread.joinable())
        m_thread.join();
    m_result->AnswerTo(&session);
    g_handedOver.fetch_add(1);
    return std::move(m_result);
}

void OfferEarlyFolderCompare(std::unique_ptr<EarlyFolderCompare> early) { Offered().Offer(std::move(early)); }

std::unique_ptr<EarlyFolderCompare> TakeEarlyFolderCompare(const std::optional<FolderCompareInputs>& inputs)
{
    // One of other inputs is stopped and joined: its result is not what this compare needs.
    return Offered().TakeMadeFrom(inputs);
}

void DiscardEarlyFolderCompare() { OfferEarlyFolderCompare(nullptr); }

bool IsEarlyFolderCompareOffered() { return Offered().IsOffered(); }

int EarlyFolderComparesHandedOver() { return g_handedOver.load(); }

} // namespace vd
