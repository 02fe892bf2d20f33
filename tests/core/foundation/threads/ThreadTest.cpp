// The generic worker thread: which bodies each type runs, its completion reports and signal.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <utility>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/StubSession.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/Thread.h"

namespace {

// Which type's body ran, and with which block; every row is filled with its own recorder.
struct BodyCall {
    int type;
    void* block;
};
std::mutex g_callsLock;
std::vector<BodyCall> g_calls;

template <int Type>
int Record(void* block)
{
    std::lock_guard<std::mutex> lock(g_callsLock);
    g_calls.push_back({Type, block});
    return 40 + Type;
}

template <int... Types>
void FillAllRows(std::integer_sequence<int, Types...>)
{
    (vd::SetThreadBody(Types, &Record<Types>, [](void* block) -> vd::SessionContext* {
         return static_cast<vd::SessionContext*>(block);
     }), ...);
}

template <int... Types>
void EmptyAllRows(std::integer_sequence<int, Types...>)
{
    (vd::SetThreadBody(Types, nullptr), ...);
}

class SessionWithWindow : public StubSession {
public:
    using StubSession::StubSession;
    wxEvtHandler* SessionEventHandler() const override { return const_cast<wxEvtHandler*>(&handler); }
    void CompareWorkerFailed(const std::wstring& why) override { failures.push_back(why); }
    wxEvtHandler handler;
    std::vector<std::wstring> failures;
};

struct NotStandard {};

int ThrowsStandard(void*) { throw std::out_of_range("row 12 past the end"); }
int ThrowsOther(void*) { throw NotStandard{}; }

class ServicesRecorder : public vd::AppServices {
public:
    void ResetLoaingSession() override { ++resets; }
    std::atomic<int> resets{0};
};

class ThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        FillAllRows(std::make_integer_sequence<int, 32>());
        vd::InstallAppServices(&app);
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) { posts.push_back(std::move(m)); });
    }
    void TearDown() override
    {
        vd::SetHeadlessReceiver(nullptr);
        vd::InstallAppServices(nullptr);
        EmptyAllRows(std::make_integer_sequence<int, 32>());
    }
    // Runs a joinable thread of the type to its end.
    void RunToEnd(int type, void* block, vd::SessionContext* child = nullptr)
    {
        auto* thread = new vdxThread(wxTHREAD_JOINABLE, block, type);
        thread->SetMDIChildIndex(child);
        ASSERT_EQ(thread->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        thread->Wait();
        delete thread;
    }
    std::vector<int> RanTypes()
    {
        std::vector<int> types;
        for (const BodyCall& c : g_calls)
            types.push_back(c.type);
        return types;
    }
    ServicesRecorder app;
    std::vector<vd::PostedMessage> posts;
};

TEST_F(ThreadTest, EachTypeRunsItsOwnBodyUnderItsConditions)
{
    int block = 0;
    struct Case {
        int type;
        void* block;
        std::vector<int> ran;
        bool seesBlock;
    };
    const std::vector<Case> cases = {
        {0, &block, {}, false},   {2, &block, {}, false},   {7, &block, {}, false},
        {32, &block, {}, false},  {-1, &block, {}, false},  {9, nullptr, {}, false},
        {22, nullptr, {}, false}, {25, nullptr, {}, false}, {31, nullptr, {}, false},
        {9, &block, {9}, true},   {13, &block, {13}, true}, {31, &block, {31}, true},
        {23, &block, {23}, false}, // runs without its block
        {24, nullptr, {24}, false},
        {4, nullptr, {4}, false}, // no null test
        {6, &block, {6}, true},   {8, &block, {8}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        g_calls.clear();
        RunToEnd(c.type, c.block);
        EXPECT_EQ(RanTypes(), c.ran);
        if (!c.ran.empty()) {
            EXPECT_EQ(g_calls[0].block, c.seesBlock ? c.block : nullptr);
        }
    }
    EXPECT_TRUE(posts.empty());
}

TEST_F(ThreadTest, EmptyRowRunsNothing)
{
    vd::SetThreadBody(13, nullptr);
    int block = 0;
    RunToEnd(13, &block);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ThreadTest, CompareAndConversionRunOnlyForTextTableAndGitSessions)
{
    for (int mode = VD_MODE_FOLDER; mode <= VD_MODE_GIT; ++mode) {
        SCOPED_TRACE(mode);
        const bool runs =
            mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_TABLE || mode == VD_MODE_GIT;
        SessionWithWindow session(mode);
        g_calls.clear();
        posts.clear();
        RunToEnd(5, &session);
        RunToEnd(1, &session, &session);
        EXPECT_EQ(RanTypes(), (runs ? std::vector<int>{5, 1} : std::vector<int>{}));
        EXPECT_EQ(posts.size(), runs ? 1u : 0u);
    }
}

TEST_F(ThreadTest, CompareReportsItsResultToTheSession)
{
    SessionWithWindow session(VD_MODE_TEXT);
    RunToEnd(1, &session, &session);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].target, &session.handler);
    EXPECT_EQ(posts[0].type, vdxEVT_THREAD_COMPLETED_EVENT);
    EXPECT_EQ(posts[0].id, -1);
    auto* record = static_cast<stKORTASendMessageParams*>(posts[0].record.GetData());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->iAux1, 41); // the body's result
}

TEST_F(ThreadTest, CompareReportVariants)
{
    SessionWithWindow session(VD_MODE_GIT);
    app.m_RunCmdLineOpSilentlyAndQuit = true;
    RunToEnd(1, &session, &session);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].type, vdxEVT_RUNCMDSILENT_CLOSE);
    EXPECT_TRUE(posts[0].record.Empty());

    posts.clear();
    app.m_bWinCloseClicked = true; // closing: the compare runs, nothing is reported
    RunToEnd(1, &session, &session);
    EXPECT_TRUE(posts.empty());
    app.m_bWinCloseClicked = false;

    g_calls.clear();
    RunToEnd(1, &session, nullptr); // no session frame to report to
    EXPECT_EQ(RanTypes(), std::vector<int>{1});
    EXPECT_TRUE(posts.empty());

    g_calls.clear();
    RunToEnd(1, nullptr, &session); // a null block runs nothing
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ThreadTest, BinaryCompareReportsToItsSessionOrResetsTheBranchBrowser)
{
    SessionWithWindow session(VD_MODE_BINARY_FAST);
    int block = 0;
    app.m_bWinCloseClicked = true; // not looked at by the binary report
    RunToEnd(3, &block, &session);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].target, &session.handler);
    EXPECT_EQ(posts[0].type, vdxEVT_THREAD_COMPLETED_EVENT);
    EXPECT_TRUE(posts[0].record.Empty());
    EXPECT_EQ(app.resets, 0);

    RunToEnd(3, &block, nullptr);
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_EQ(app.resets, 1);
}

// A body that throws must not end its thread silently: a compare's session hears why and gets its completion
// (else it waits forever), a starter its signal, and the exception is named with its type and message.
TEST_F(ThreadTest, ABodyThatThrowsStillEndsItsCompareOrSignal)
{
    struct Case {
        const char* name;
        int type;
        vd::ThreadBody body;
        std::wstring why; // what the session is told; empty when no session hears of it
    };
    const Case cases[] = {
        {"text compare, standard", 1, &ThrowsStandard, L"std::out_of_range: row 12 past the end"},
        {"text compare, other type", 1, &ThrowsOther, L"(anonymous namespace)::NotStandard"},
        {"binary compare", 3, &ThrowsStandard, L"std::out_of_range: row 12 past the end"},
        {"signalled worker", 4, &ThrowsOther, L""},
        {"plain worker", 9, &ThrowsStandard, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionWithWindow session(VD_MODE_TEXT);
        posts.clear();
        vd::SetThreadBody(c.type, c.body, [](void* block) -> vd::SessionContext* {
            return static_cast<vd::SessionContext*>(block);
        });
        auto* thread = new vdxThread(wxTHREAD_JOINABLE, &session, c.type);
        thread->SetMDIChildIndex(&session);
        std::shared_ptr<vd::CompletionSignal> done = thread->GetCompletionSignal();
        ASSERT_EQ(thread->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        thread->Wait();
        delete thread;
        EXPECT_EQ(session.failures, c.why.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.why});
        const bool compare = c.type == 1 || c.type == 3;
        ASSERT_EQ(posts.size(), compare ? 1u : 0u);
        if (compare) {
            EXPECT_EQ(posts[0].type, vdxEVT_THREAD_COMPLETED_EVENT);
        }
        if (c.type == 4)
            done->Wait(); // hangs the test, were the signal skipped
    }
}

// The completion report is made after the body: when memory runs out for it (its record, its post), the session
// still ends the compare, as failed, and hears the end (with no record) to show why. A body that threw first is
// the cause it is told, not the report's own failure.
TEST_F(ThreadTest, ACompletionReportThatCannotBeMadeEndsTheCompareAsFailed)
{
    struct Case {
        const char* name;
        int type;
        vd::ThreadBody body; // null: the recording body, which ends well
        std::wstring why;
    };
    const Case cases[] = {
        {"text compare", 1, nullptr, L"std::bad_alloc: std::bad_alloc"},
        {"binary compare", 3, nullptr, L"std::bad_alloc: std::bad_alloc"},
        {"text compare whose body threw", 1, &ThrowsStandard, L"std::out_of_range: row 12 past the end"},
        {"binary compare whose body threw", 3, &ThrowsStandard, L"std::out_of_range: row 12 past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionWithWindow session(VD_MODE_TEXT);
        int binaryBlock = 0;
        if (c.body)
            vd::SetThreadBody(c.type, c.body, [](void* block) -> vd::SessionContext* {
                return static_cast<vd::SessionContext*>(block);
            });
        // The first completion cannot be posted; what comes after it is received.
        std::vector<vd::PostedMessage> ends;
        bool refused = false;
        vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) {
            if (m.type != vdxEVT_THREAD_COMPLETED_EVENT)
                return;
            if (!std::exchange(refused, true))
                throw std::bad_alloc();
            ends.push_back(std::move(m));
        });
        RunToEnd(c.type, c.type == 1 || c.body ? static_cast<void*>(&session) : &binaryBlock, &session);
        EXPECT_EQ(session.failures, std::vector<std::wstring>{c.why});
        ASSERT_EQ(ends.size(), 1u) << "the window hears the end";
        EXPECT_EQ(ends[0].target, &session.handler);
        EXPECT_TRUE(ends[0].record.Empty());
        FillAllRows(std::make_integer_sequence<int, 32>());
    }
}

TEST_F(ThreadTest, ThreadNamesFollowTheTypeTable)
{
    EXPECT_EQ(vdxThread(nullptr, 13).GetThreadName(0), "THREAD_ID:   SEARCH_REPOSITORIES_THREAD");
    EXPECT_EQ(vdxThread(nullptr, 0).GetThreadName(13), "THREAD_ID:   default");
    EXPECT_EQ(vdxThread(nullptr, 32).GetThreadName(0), "THREAD_ID:   default");
    EXPECT_EQ(vdxThread(nullptr, 30).GetThreadName(0), "THREAD_ID:   GIT_OPEN_IN_HVs_EXPLORER_THREAD");
}

// The starter of types 4, 6 and 8 waits for the completion signal. A detached thread deletes itself
// when it ends, possibly before the starter waits; the signal must outlive it.
TEST_F(ThreadTest, StarterWaitsSafelyForASignallingThreadThatHasAlreadyDeletedItself)
{
    for (int type : {4, 6, 8}) {
        SCOPED_TRACE(type);
        g_calls.clear();
        int block = 0;
        auto* thread = new vdxThread(&block, type);
        std::shared_ptr<vd::CompletionSignal> done = thread->GetCompletionSignal();
        ASSERT_EQ(thread->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        // Hang guard only: wait until the thread object has gone (we hold the last share).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (done.use_count() > 1 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(done.use_count(), 1);
        done->Wait(); // returns at once: the signal came before the wait
        EXPECT_EQ(RanTypes(), std::vector<int>{type});
    }
}

} // namespace
