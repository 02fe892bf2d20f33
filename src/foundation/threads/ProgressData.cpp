// Display steps, status messages and the stop question of a long operation.
#include "foundation/threads/ProgressData.h"

#include <wx/translation.h>

#include "foundation/services/AppServices.h"
#include "foundation/text/NumberFormat.h"
#include "foundation/services/SessionContext.h"
#include "foundation/services/StatusInfo.h"

namespace {

// Display-step classes: larger totals are shown in finer steps so a long phase still moves.
constexpr std::uint64_t kOneMiB = 1048576ULL;
constexpr std::uint64_t kTenMiB = 10485760ULL;
constexpr std::uint64_t kHundredMiB = 104857600ULL;
constexpr std::uint64_t kOneGiB = 1073741824ULL;
constexpr std::uint64_t kHundredGiB = 107374182400ULL;

// How far the position must move before the next update is due. With bySize, a total of 1,000,000
// gives 250,000, so four steps; 50 MiB gives 524,288, so a hundred. Integer division makes the
// step 0 for tiny totals (below 4 with bySize, below 10 without), and setIncrement then finds each
// non-zero position due.
std::uint64_t DisplayStep(std::uint64_t total, bool bySize)
{
    if (total <= kOneMiB)
        return bySize ? total / 4 : total / 10;
    if (total <= kTenMiB)
        return total / 10;
    if (total <= kHundredMiB)
        return total / 100;
    if (total <= kOneGiB)
        return total / 1000;
    if (total <= kHundredGiB)
        return total / 10000;
    return total / 1000000;
}

// Any other status gives an empty text; displayProgressComplete still posts its message then,
// marked completed.
wxString StatusText(unsigned int status)
{
    switch (status) {
    case 2: return _("Complete");
    case 3: return _("Failure");
    case 4: return _("Incomplete");
    case 5: return _("Aborted");
    default: return wxString();
    }
}

wxString Decimal(std::uint64_t value) { return korta_util::KORTA_Int2Str(static_cast<long long>(value), 10); }

} // namespace

progressData::progressData(int iSessionId, int bSessionAbortState)
    : sessionId_(iSessionId), m_bSessionAbortState(bSessionAbortState)
{
    vd::AppServices* app = vd::GetAppServices();
    if (app) {
        m_bAppAbortState = app->m_bAppAbortState;
        m_bAppSizeState = app->m_bAppSizeState;
        // A stop left over from an earlier run must not end this one, unless another operation of
        // the session still runs.
        std::int64_t running = 0;
        // Read before this object reports itself with the 1 below, so the count tells of other
        // operations. It stays 0, and the old stop is cleared, if the call writes nothing.
        app->GetStoppedCounterData(sessionId_, nullptr, &running, nullptr);
        if (running <= 0)
            app->SetProgressStopData(sessionId_, 0);
        app->SetProgressCounterData(sessionId_, 1);
    }
}

progressData::~progressData()
{
    // Answers the 1 sent by the constructor, so the object has to live as long as the operation it
    // stands for.
    if (vd::AppServices* app = vd::GetAppServices())
        app->SetProgressCounterData(sessionId_, 0);
}

bool progressData::SessionOnTop(int* compareMode) const
{
    vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return false;
    // Stays false when no session is active or another one is. compareMode is then left untouched,
    // so a caller that reads it presets it.
    bool onTop = false;
    app->WithActiveSession([&](vd::SessionContext* session) {
        onTop = session && session->GetSessionId() == sessionId_;
        if (onTop && compareMode)
            *compareMode = session->GetCompareMode();
    });
    return onTop;
}

void progressData::SetInitData(const std::uint64_t& ui64Total, const wxString& sCaption, const int& bShowProgress,
                               bool bForbidAnyProgresses)
{
    StartPhase(ui64Total, sCaption, bShowProgress, bForbidAnyProgresses, false);
}

void progressData::SetInitData(const std::uint64_t& ui64Total, const unsigned int& nTextID, const int& bShowProgress,
                               bool bForbidAnyProgresses)
{
    StartPhase(ui64Total, wxString::Format("%u", nTextID), bShowProgress, bForbidAnyProgresses, true);
}

void progressData::SetInitDataReqursive(const unsigned int& nTextID, int& bShowProgress, int iCompareMode,
                                        int bSessionAbortState, bool bForbidAnyProgresses)
{
    SetInitDataReqursive(wxString::Format("%u", nTextID), bShowProgress, iCompareMode, bSessionAbortState,
                         bForbidAnyProgresses);
}

void progressData::setProgressTotal(std::uint64_t set)
{
    bForFMS = true;
    m_dwTotal = set;
}

void progressData::StartPhase(const std::uint64_t& ui64Total, const wxString& sCaption, int bShowProgress,
                              bool bForbidAnyProgresses, bool bAlwaysMarkTemp)
{
    vd::AppServices* app = vd::GetAppServices();
    textOnly_ = !app || app->ShowProgressCtrl() == 0;
    m_bShowProgress = bShowProgress;
    // Stays 0 when this session is not the active one, since its own abort state is read only
    // inside the callback.
    int abortState = 0;
    if (app) {
        app->WithActiveSession([&](vd::SessionContext* session) {
            if (!session || session->GetSessionId() != sessionId_)
                return;
            // Tested before bForbidAnyProgresses clears m_bShowProgress below, so a phase asked to
            // show progress marks the session even when display is forbidden.
            if (m_bShowProgress || bAlwaysMarkTemp)
                session->SetProgressTemp(1);
            abortState = session->SessionAbortState() ? 1 : 0;
        });
    }
    if (bForbidAnyProgresses)
        m_bShowProgress = 0;
    total_ = ui64Total;
    statusText_ = sCaption;
    // Comes last: it derives the step from total_ and posts the 0 % message with statusText_, and
    // m_bShowProgress decides whether that message goes out.
    InitPercentage(abortState, 100, true);
}

void progressData::InitPercentage(int bSessionAbortState, unsigned char, bool bSize)
{
    // The counter numbers the step the position is in, so the first update after 0 % is due once
    // the position passes one whole step.
    m_dwPercentCounter = 1;
    m_dwOnePercent = DisplayStep(total_, bSize);
    if (vd::AppServices* app = vd::GetAppServices()) {
        m_bAppAbortState = app->m_bAppAbortState;
        m_bAppSizeState = app->m_bAppSizeState;
    }
    m_bSessionAbortState = bSessionAbortState;
    // The snapshots must be taken before this, because setIncrement tests them first. Position 0
    // never counts as within a step, so a shown phase always asks for its 0 % message; -1 selects
    // the abort state just stored.
    setIncrement(0, -1, false, nullptr);
}

bool progressData::TestAborted(int iSessionAbortState)
{
    const int s = iSessionAbortState < 0 ? m_bSessionAbortState : iSessionAbortState;
    vd::AppServices* app = vd::GetAppServices();
    const int appAbort = app ? app->m_bAppAbortState.load() : m_bAppAbortState;
    // The cheap path for the usual call: nothing has moved since the snapshot, so the list is not
    // asked. Without an application object the snapshot is compared with itself. Session id -1
    // skips this path. The snapshot is not renewed here, so after a change each call asks the list
    // until a new phase begins.
    if (appAbort == m_bAppAbortState && s == m_bSessionAbortState && sessionId_ != -1)
        return true;
    // An abort state changed since the snapshot: only the per-session list knows whether it was a stop.
    if (!app)
        return true;
    // Preset to stopped, so an answer that is never filled in ends the operation rather than
    // letting it run on.
    int stopped = 1;
    app->GetStoppedCounterData(sessionId_, &stopped, nullptr, nullptr);
    return stopped == 0;
}

bool progressData::setIncrement(const std::uint64_t& set, int iSessionAbortState, bool bTextBlockCreation,
                                const wxString* pwsAddtionalMessage)
{
    increment_ = set;
    // The only way to a false result, as displayProgress always returns true. The position is
    // already stored by then, but the previous message is kept.
    if (!TestAborted(iSessionAbortState))
        return false;

    wxString message = m_wsPrevAdditionalMessage;
    bool changed = false;
    if (pwsAddtionalMessage) {
        if (*pwsAddtionalMessage != message) {
            message = *pwsAddtionalMessage;
            changed = true;
        }
    } else {
        message.clear(); // dropping a message forces no update
    }

    vd::AppServices* app = vd::GetAppServices();
    const int sizeState = app ? app->m_bAppSizeState.load() : m_bAppSizeState;
    // Nothing is due while the position stays within the current step, the total, the size state
    // and the message. With total 1000 and step 250, position 200 is skipped, 300 is due and
    // raises the counter to 2, and the next update waits until the position passes 500.
    const bool withinStep = increment_ != 0 && increment_ <= m_dwPercentCounter * m_dwOnePercent &&
                            increment_ <= total_ && sizeState == m_bAppSizeState && !changed;
    bool result = true;
    if (!withinStep) {
        m_bAppSizeState = sizeState;
        if (increment_ != 0) {
            // Rises by one per update, however far the position jumped. After a jump over several
            // steps the following calls are due too, until the counter has caught up.
            if (increment_ < total_)
                ++m_dwPercentCounter;
            // A position past the total is held at it, so the text cannot read 120/100. With total
            // 0 every position becomes 0.
            if (increment_ > total_)
                increment_ = total_;
        }
        if (m_bShowProgress)
            result = displayProgress(bTextBlockCreation, message);
    }
    // Remembered even when progress is hidden, so that the same message does not count as a change
    // on the next call.
    m_wsPrevAdditionalMessage = message;
    return result;
}

bool progressData::displayProgress(bool bTextBlockCreation, const wxString& wsAddtionalMessage)
{
    int compareMode = 0;
    if (!SessionOnTop(&compareMode))
        return true; // a session that is not on top posts nothing
    // A total of 0 would divide by zero; with 1 the phase shows 0 %, or 0/1 in the counting form.
    const std::uint64_t divisor = total_ ? total_ : 1;
    // Rounded down: 999 of 1000 gives 99, and 100 appears only when the total is reached.
    std::uint64_t percent = increment_ * 100 / divisor;
    if (percent > 100)
        percent = 100;
    previousPercent_ = percent;

    STATUSINFO info;
    if (bTextBlockCreation)
        info.text_ = (statusText_ + " " + Decimal(increment_) + "/" + Decimal(divisor)).ToStdWstring();
    else
        // Translated here, not when the record is made: a compare begun before the program's start has
        // installed its translations makes records, and shows nothing.
        info.text_ = (statusText_ + " " + Decimal(percent) + "%" + _(" Completed")).ToStdWstring();
    info.pos_ = static_cast<std::uint32_t>(percent);
    info.nFlags_ = textOnly_ ? 1 : 0;
    info.nSessionID = sessionId_;
    info.iCompareMode = compareMode;
    info.wsAdditionalMessage_ = wsAddtionalMessage;
    vdxPostPrgrsMessage(info, false);
    return true;
}

void progressData::SetInitDataReqursive(const wxString& sCaption, int& bShowProgress, int iCompareMode,
                                        int bSessionAbortState, bool bForbidAnyProgresses)
{
    statusText_ = sCaption;
    m_bForceHideControl = false;
    if (vd::AppServices* app = vd::GetAppServices()) {
        m_bAppAbortState = app->m_bAppAbortState;
        m_bAppSizeState = app->m_bAppSizeState;
    }
    // Taken from the caller, not from the active session as StartPhase does; later setIncrement
    // calls with a negative state compare against it.
    m_bSessionAbortState = bSessionAbortState;
    m_bShowProgress = bShowProgress;
    if (bForbidAnyProgresses) {
        m_bShowProgress = 0;
        return;
    }
    // The snapshots above are renewed even when nothing is posted, so stop tests work for a
    // session in the background.
    if (!bShowProgress || !SessionOnTop())
        return;
    STATUSINFO info;
    info.text_ = sCaption.ToStdWstring();
    info.bHideOnReqursive = true;
    info.nSessionID = sessionId_;
    info.iCompareMode = iCompareMode;
    vdxPostPrgrsMessage(info, false);
}

void progressData::SetComplete(unsigned int status)
{
    // The result is ignored on purpose of the final report: a stopped operation gets false here
    // and still has its closing message posted.
    setIncrement(total_, -1, false, nullptr);
    if (m_bShowProgress)
        displayProgressComplete(status);
}

bool progressData::displayProgressComplete(unsigned int status)
{
    vd::AppServices* app = vd::GetAppServices();
    if (app) {
        app->WithActiveSession([&](vd::SessionContext* session) {
            if (!session || session->GetSessionId() != sessionId_)
                return;
            STATUSINFO info;
            info.text_ = StatusText(status).ToStdWstring();
            // Set whatever textOnly_ says, unlike in displayProgress, so the closing message
            // carries the same flag as a text-only one.
            info.nFlags_ = 1;
            info.bCompleted = true;
            info.nSessionID = sessionId_;
            info.iCompareMode = session->GetCompareMode();
            if (m_bShowProgress)
                session->SetProgressTemp(0);
            vdxPostPrgrsMessage(info, false);
        });
        // Outside the session test: the gauge is hidden even when another session has come to the
        // top since the phase began.
        if (!textOnly_)
            app->HideProgressGauge();
    }
    return true;
}
