// The thread type table, the dispatch of a thread's body and the reports around it.
#include "foundation/threads/Thread.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SessionContext.h"
#include "foundation/threads/ThreadFailure.h"

namespace {

// What Entry does around a type's body.
enum class Around {
    Nothing,     // no body at all
    SkipNull,    // the body runs only with a block
    NoBlock,     // the body runs without parameters
    Signal,      // the body runs, then the completion signal
    Compare,     // text, table or Git compare: session-mode check, then the completion report
    Binary,      // binary compare, then its completion report
    SessionMode, // input conversion: runs only for a session in a text, table or Git mode
};

struct ThreadRow {
    const char* name;
    Around around;
    vd::ThreadBody body = nullptr;
    vd::ThreadBlockSession sessionOf = nullptr;
    vd::ThreadBlockDiscard discard = nullptr;
};

constexpr int kThreadTypes = 32;
// The result a compare job gives for a failed compare, reported for a body that threw.
constexpr int kCompareFailed = 2;

std::array<ThreadRow, kThreadTypes> g_rows = {{
    {"default", Around::Nothing},
    {"COMP_TEXT_MODE_THREAD", Around::Compare},
    {"COMP_DIR_MODE_THREAD", Around::Nothing},
    {"COMP_BIN_MODE_THREAD", Around::Binary},
    {"WRAPPER_CLEAN_THREAD", Around::Signal},
    {"CONVERTER_THREAD", Around::SessionMode},
    {"SESS_CLOSE_THREAD", Around::Signal},
    {"WAIT_PROGRESS_THREAD", Around::Nothing},
    {"GETURL_DATA_THREAD", Around::Signal},
    {"SEND_TO_MGX_THREAD", Around::SkipNull},
    {"SEND_TO_PFX_THREAD", Around::SkipNull},
    {"PROLONG_AUTOHIDE_THREAD", Around::SkipNull},
    {"SEARCH_CONFLICTS_THREAD", Around::SkipNull},
    {"SEARCH_REPOSITORIES_THREAD", Around::SkipNull},
    {"UPDATE_GIT_FILE_COMBO_THREAD", Around::SkipNull},
    {"CREATE_NON_ACTIVE_BRANCH_THREAD", Around::SkipNull},
    {"TAKE_SRC_TARGET_THREAD", Around::SkipNull},
    {"GET_GIT_CONTROLLED_THREAD", Around::SkipNull},
    {"GIT_LOAD_GIT_FILE_THREAD", Around::SkipNull},
    {"CANCEL_REPOSITORIES_THREAD", Around::SkipNull},
    {"INVOKE_GIT_STATUS_THREAD", Around::SkipNull},
    {"GIT_INIT_BLAME_WRAPPER_THREAD", Around::SkipNull},
    {"GIT_UPD_REP_AFTER_MERGE", Around::SkipNull},
    {"GIT_PANE_CLOSING_THREAD", Around::NoBlock},
    {"GIT_ON_ACTIVATE_THREAD", Around::NoBlock},
    {"MESSAGE_BOX_THREAD", Around::SkipNull},
    {"GIT_CLOSE_ADDRESS_BAR_THREAD", Around::SkipNull},
    {"SAVE_RESULT_THREAD", Around::SkipNull},
    {"GIT_TREE_CTRL_LB_DOWN_THREAD", Around::SkipNull},
    {"TRY_TO_LOAD_COMMIT_FILES_THREAD", Around::SkipNull},
    {"GIT_OPEN_IN_HVs_EXPLORER_THREAD", Around::SkipNull},
    {"GIT_BLAME_LOG_THREAD", Around::SkipNull},
}};

bool ValidType(int type) { return type >= 0 && type < kThreadTypes; }

// Text, table and Git compares; the other modes have their own threads.
bool IsTextTableOrGitMode(int mode)
{
    return korta_util::IsTSModes(mode, 0) || korta_util::IsTableMode(mode) || korta_util::IsGitMode(mode);
}

bool BlockSessionQualifies(const ThreadRow& row, void* params)
{
    if (!row.sessionOf)
        return false;
    vd::SessionContext* session = row.sessionOf(params);
    return session && IsTextTableOrGitMode(session->GetCompareMode());
}

// The body's result; none when it threw, the failure told to the error stream and handed back in why. The thread
// then goes on to what its starter waits for (a signal, a completion), which an exception would skip.
std::optional<int> RunBody(const ThreadRow& row, void* params, std::string& why)
{
    int result = 0;
    if (std::optional<std::string> failure = vd::FailureOf(row.name, [&] { result = row.body(params); })) {
        why = std::move(*failure);
        return std::nullopt;
    }
    return result;
}

// A block that a body owns goes with the worker when the body does not run for it.
void DiscardUnrun(const ThreadRow& row, void* params)
{
    if (params && row.discard)
        row.discard(params);
}

int NextSerial()
{
    static std::atomic<int> last{0};
    return ++last;
}

} // namespace

namespace vd {

void SetThreadBody(int type, ThreadBody body, ThreadBlockSession sessionOf, ThreadBlockDiscard discard)
{
    if (!ValidType(type) || g_rows[type].around == Around::Nothing)
        return;
    g_rows[type].body = body;
    g_rows[type].sessionOf = sessionOf;
    g_rows[type].discard = discard;
}

bool HasThreadBody(int type) { return ValidType(type) && g_rows[type].body != nullptr; }

void CompletionSignal::Signal()
{
    std::lock_guard<std::mutex> lock(lock_);
    signalled_ = true;
    done_.notify_all();
}

void CompletionSignal::Wait()
{
    std::unique_lock<std::mutex> lock(lock_);
    done_.wait(lock, [this] { return signalled_; });
}

} // namespace vd

vdxThread::vdxThread(void* params, int nThread_Type) : vdxThread(wxTHREAD_DETACHED, params, nThread_Type) {}

vdxThread::vdxThread(wxThreadKind kind, void* params, int nThread_Type)
    : wxThread(kind),
      m_completion(std::make_shared<vd::CompletionSignal>()),
      m_pParams(params),
      m_nThreadType(nThread_Type),
      m_serial(NextSerial())
{
}

vdxThread::~vdxThread() = default;

wxString vdxThread::GetThreadName(int) const
{
    const char* name = ValidType(m_nThreadType) ? g_rows[m_nThreadType].name : g_rows[0].name;
    return wxString("THREAD_ID:   ") + name;
}

wxThread::ExitCode vdxThread::Entry()
{
    if (!ValidType(m_nThreadType))
        return nullptr;
    const ThreadRow& row = g_rows[m_nThreadType];
    std::string why;
    switch (row.around) {
    case Around::Nothing:
        break;
    case Around::SkipNull:
        if (m_pParams && row.body)
            RunBody(row, m_pParams, why);
        break;
    case Around::NoBlock:
        if (row.body)
            RunBody(row, nullptr, why);
        break;
    case Around::Signal:
        if (row.body)
            RunBody(row, m_pParams, why);
        // Also without a body: the starter is waiting.
        m_completion->Signal();
        break;
    case Around::SessionMode:
        if (row.body && BlockSessionQualifies(row, m_pParams))
            RunBody(row, m_pParams, why);
        else
            DiscardUnrun(row, m_pParams);
        break;
    case Around::Compare:
        if (m_pParams && row.body && BlockSessionQualifies(row, m_pParams)) {
            const std::optional<int> result = RunBody(row, m_pParams, why);
            EndCompare(why, [this, &result] { ReportCompare(result.value_or(kCompareFailed)); });
        } else {
            DiscardUnrun(row, m_pParams);
        }
        break;
    case Around::Binary:
        if (row.body) {
            RunBody(row, m_pParams, why);
            EndCompare(why, [this] { ReportBinaryCompare(); });
        }
        break;
    }
    return nullptr;
}

template <class Report>
void vdxThread::EndCompare(const std::string& why, Report report)
{
    bool bToldWhy = false;
    // The name fits a string's own storage: naming the guard allocates nothing outside it.
    const std::optional<std::string> lost = vd::FailureOf("compare report", [&] {
        if (!why.empty()) {
            TellCompareFailed(why);
            bToldWhy = true;
        }
        report();
    });
    if (!lost)
        return;
    (void)vd::FailureOf("compare end", [&] {
        // The body's own failure is the cause the user is to read; the report's only when the body ran well.
        if (!bToldWhy)
            TellCompareFailed(why.empty() ? *lost : why);
        // Without an end the window would never show the failure: one with no record still counts as the
        // current compare's.
        if (m_pChild)
            vd::PostToHandler(m_pChild->SessionEventHandler(), vdxEVT_THREAD_COMPLETED_EVENT, -1, vd::PostedRecord());
    });
}

void vdxThread::TellCompareFailed(const std::string& why)
{
    if (m_pChild)
        m_pChild->CompareWorkerFailed(wxString::FromUTF8(why).ToStdWstring());
}

void vdxThread::ReportCompare(int result)
{
    vd::AppServices* app = vd::GetAppServices();
    if (app && app->m_bWinCloseClicked)
        return;
    if (!m_pChild)
        return;
    wxEvtHandler* handler = m_pChild->SessionEventHandler();
    if (app && app->m_RunCmdLineOpSilentlyAndQuit) {
        vd::PostToHandler(handler, vdxEVT_RUNCMDSILENT_CLOSE, -1, vd::PostedRecord());
        return;
    }
    auto* record = new stKORTASendMessageParams;
    record->iAux1 = result;
    record->iAux2 = m_serial;
    vd::PostToHandler(handler, vdxEVT_THREAD_COMPLETED_EVENT, -1, vd::PostedRecord::Data(record));
}

void vdxThread::ReportBinaryCompare()
{
    if (m_pChild) {
        vd::PostToHandler(m_pChild->SessionEventHandler(), vdxEVT_THREAD_COMPLETED_EVENT, -1, vd::PostedRecord());
        return;
    }
    if (vd::AppServices* app = vd::GetAppServices())
        app->ResetLoaingSession();
}
