// The early folder compare: its worker, the hand-over of its result to a session, and the one offered at start.
#include "folders/EarlyFolderCompare.h"

#include <pthread.h>

#include <chrono>
#include <system_error>
#include <tuple>
#include <utility>

#include "folders/FilePairText.h"
#include "folders/FolderResult.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/system/HeapThresholds.h"
#include "foundation/threads/OfferedOnce.h"
#include "foundation/threads/StartersLocale.h"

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

// The options a folder compare reads: the scans, the compare and the rows' visibility. The others are the views'.
constexpr auto kComparedSettings = std::make_tuple(
    &stFolderSettings::m_bFMS_DisplayRootDir, &stFolderSettings::m_iFMSCompareMode,
    &stFolderSettings::m_sDirCompIgnoreFilter, &stFolderSettings::m_sDirCompMatchFilter,
    &stFolderSettings::m_bTextModeCompareResultInDirMode, &stFolderSettings::m_nFilterDirHide,
    &stFolderSettings::m_bFMS_IgnoreTimestampDifferences, &stFolderSettings::m_bFMS_IgnoreIdentical,
    &stFolderSettings::m_bRecursy, &stFolderSettings::m_bRecursyD3M, &stFolderSettings::m_bFollowOutsideLinks,
    &stFolderSettings::m_bUseCRC, &stFolderSettings::m_iCRCMethodOnly);

template <class Visit>
void ForEachComparedSetting(Visit&& visit)
{
    std::apply([&visit](auto... member) { (visit(member), ...); }, kComparedSettings);
}

bool SameComparedSettings(const stFolderSettings& a, const stFolderSettings& b)
{
    bool same = true;
    ForEachComparedSetting([&](auto member) { same = same && a.*member == b.*member; });
    return same;
}

} // namespace

stFolderSettings ComparedFolderSettings(const stFolderSettings& s, int mode)
{
    stFolderSettings c;
    ForEachComparedSetting([&](auto member) { c.*member = s.*member; });
    // The three-way mode keeps its own recursion flag; the other one is not read.
    (mode == VD_MODE_FOLDER_3WAY ? c.m_bRecursy : c.m_bRecursyD3M) = 0;
    // A checksum compare or none, and its kind only with one.
    c.m_bUseCRC = s.m_bUseCRC ? 1 : 0;
    if (!c.m_bUseCRC)
        c.m_iCRCMethodOnly = 0;
    return c;
}

bool FolderCompareInputs::operator==(const FolderCompareInputs& o) const
{
    if (textOptions.has_value() != o.textOptions.has_value() ||
        (textOptions && !SameTextOptions(*textOptions, *o.textOptions)))
        return false;
    return mode == o.mode && paths == o.paths && SameComparedSettings(settings, o.settings) &&
           noCompareOnLoad == o.noCompareOnLoad && auxFlags == o.auxFlags;
}

FolderCompareInputs FolderCompareInputsOf(const vdFolderSession& session)
{
    FolderCompareInputs in;
    in.mode = session.GetCompareMode();
    in.settings = ComparedFolderSettings(session.Settings(), in.mode);
    // Only a compare as text reads the text compare's options.
    if (in.settings.m_iFMSCompareMode == kFMSSmart)
        in.textOptions = session.m_textCompareOptions;
    return in;
}

EarlyFolderCompare::EarlyFolderCompare(FolderCompareInputs inputs)
    : m_inputs(std::move(inputs)), m_session(m_inputs.mode)
{
    m_session.Settings() = m_inputs.settings;
    if (m_inputs.textOptions)
        UsePlainTextCompare(m_session, *m_inputs.textOptions);
    for (int side = 1; side <= 3; ++side)
        m_session.SetFileNameSet(side, !m_inputs.paths[static_cast<std::size_t>(vd::ZeroBasedOf(side))].empty());
    // Made once the settings are in: the result reads some of them when it is made.
    m_result = std::make_unique<CDirResultNew>(&m_session);
    m_result->KeepQuietOnNoThread();
    try {
        // The toolkit's start and the language set-up switch the process's locale while this runs: the compare and
        // the threads it starts keep the one the program's main settled on, copied here, where no switch runs.
        m_thread = std::thread(InStartLocale([this] { Run(); }));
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
                                .crcMode = m_inputs.settings.m_bUseCRC,
                                .integrityMode = m_inputs.settings.m_iCRCMethodOnly,
                                .noCompareOnLoad = m_inputs.noCompareOnLoad,
                                .auxFlags = m_inputs.auxFlags,
                                .deferHeapTrim = true},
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
