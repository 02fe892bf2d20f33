// Posted and sent messages between a worker thread and real windows, including windows that die first.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/MessageEvent.h"
#include "foundation/ui/WindowMessageSink.h"
#include "foundation/ui/WindowMessages.h"
#include "support/PumpUntil.h"

namespace {

// Only a guard against hanging: the tests wait for events, never for a time.
constexpr auto kHangGuard = std::chrono::seconds(30);

bool PumpUntil(const std::function<bool()>& done) { return vdtest::PumpUntil(done, kHangGuard); }

template <class T>
bool Ready(std::future<T>& f)
{
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

wxEventTypeTag<wxCommandEvent> Tag(wxEventType type) { return wxEventTypeTag<wxCommandEvent>(type); }

class WindowMessagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "messages");
        panel_ = new wxPanel(frame_);
        frame_->Show();
        wxTheApp->Yield(true);
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
    wxFrame* frame_ = nullptr;
    wxPanel* panel_ = nullptr;
};

TEST_F(WindowMessagesTest, WorkerPostReachesTheHandlerOnceWithItsParameters)
{
    int calls = 0;
    stPostMessageParams seen;
    panel_->Bind(Tag(vdxWM_SET_BUSY_CURSOR), [&](wxCommandEvent& e) {
        auto* record = static_cast<stPostMessageParams*>(e.GetClientData());
        ++calls;
        seen = *record;
        delete record;
    });
    auto posted = std::async(std::launch::async,
                             [&] { return korta_util::PostMessage(panel_, vdxWM_SET_BUSY_CURSOR, 1, 0xABCDEF0123ULL); });
    ASSERT_TRUE(PumpUntil([&] { return Ready(posted) && calls > 0; }));
    EXPECT_TRUE(posted.get());
    for (int i = 0; i < 5; ++i)
        wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.wParam, 1u);
    EXPECT_EQ(seen.lParam, 0xABCDEF0123ULL);
}

TEST_F(WindowMessagesTest, AWorkersPostIsHandledBeforeTheWindowIsNextDrawn)
{
    std::vector<std::string> order;
    panel_->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(panel_);
        order.push_back("paint");
    });
    panel_->Bind(Tag(vdxWM_SET_BUSY_CURSOR), [&](wxCommandEvent& e) {
        delete static_cast<stPostMessageParams*>(e.GetClientData());
        order.push_back("message");
    });
    // Only the main loop runs: nothing here handles queued events by hand.
    auto loopUntil = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            wxTheApp->Yield(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    panel_->Refresh();
    ASSERT_TRUE(loopUntil([&] { return !order.empty(); })) << "the panel is drawn once first";
    for (int round = 0; round < 3; ++round) {
        order.clear();
        // Both are due by the time the loop runs again: the panel needs drawing, its frame is due (the main thread
        // was busy for longer than a frame) and the worker's message waits.
        panel_->Refresh();
        std::thread worker([&] { korta_util::PostMessage(panel_, vdxWM_SET_BUSY_CURSOR, 0, 0); });
        worker.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(loopUntil([&] { return order.size() >= 2; }));
        EXPECT_EQ(order, (std::vector<std::string>{"message", "paint"})) << "round " << round;
    }
}

TEST_F(WindowMessagesTest, PostToMissingOrUnrealisedWindowFails)
{
    EXPECT_FALSE(korta_util::PostMessage(nullptr, vdxWM_SET_BUSY_CURSOR, 1, 0));
    wxFrame unrealised; // no native window yet
    EXPECT_FALSE(korta_util::PostMessage(&unrealised, vdxWM_SET_BUSY_CURSOR, 1, 0));
}

struct CountedRecord {
    static int freed;
    ~CountedRecord() { ++freed; }
};
int CountedRecord::freed = 0;

TEST_F(WindowMessagesTest, RecordQueuedForAWindowThatIsDestroyedIsFreed)
{
    CountedRecord::freed = 0;
    auto* doomed = new wxPanel(frame_);
    bool handled = false;
    doomed->Bind(Tag(vdxWM_SET_BUSY_CURSOR), [&](wxCommandEvent&) { handled = true; });
    vd::QueueMessage(doomed->GetEventHandler(), vdxWM_SET_BUSY_CURSOR, -1,
                     vd::PostedRecord::Data(new CountedRecord));
    EXPECT_TRUE(korta_util::PostMessage(doomed, vdxWM_SET_BUSY_CURSOR, 0, 0));
    delete doomed;
    EXPECT_EQ(CountedRecord::freed, 1);
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(handled);
}

// A posted record belongs to the handler that takes it; one that no handler takes, or whose handlers only look
// at it and let the event go on, is freed with its delivery instead of being lost.
TEST_F(WindowMessagesTest, APostedRecordThatNoHandlerTakesIsFreed)
{
    struct Case {
        const char* name;
        std::function<void(wxCommandEvent&)> handler; // empty: none bound
    };
    const Case cases[] = {
        {"no handler for its type", {}},
        {"a handler that looks and lets it go on", [](wxCommandEvent& e) { e.Skip(); }},
        {"a handler that takes it", [](wxCommandEvent& e) { delete static_cast<CountedRecord*>(e.GetClientData()); }},
        {"a handler that takes it and lets the event go on",
         [](wxCommandEvent& e) {
             e.Skip();
             delete static_cast<CountedRecord*>(e.GetClientData());
             e.SetClientData(nullptr);
         }},
    };
    for (const Case& c : cases) {
        auto* target = new wxPanel(frame_);
        int calls = 0;
        if (c.handler)
            target->Bind(Tag(vdxWM_SET_BUSY_CURSOR), [&](wxCommandEvent& e) {
                ++calls;
                c.handler(e);
            });
        vd::QueueMessage(target->GetEventHandler(), vdxWM_SET_BUSY_CURSOR, -1,
                         vd::PostedRecord::Data(new CountedRecord));
        CountedRecord::freed = 0;
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(calls, c.handler ? 1 : 0) << c.name;
        // Freed once: by the handler that took it, else by the delivery.
        EXPECT_EQ(CountedRecord::freed, 1) << c.name;
        delete target;
    }
}

// Notices a worker posts to a handler that lets them wait: they come, in the order posted, and a message that
// is not a notice never overtakes them; a handler that stops holding loses those still held, freed.
class HeldNoticesTest : public WindowMessagesTest {
protected:
    void SetUp() override
    {
        WindowMessagesTest::SetUp();
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        handler_.Bind(Tag(kType), [this](wxCommandEvent& e) {
            seen_.push_back(e.GetId());
            delete static_cast<CountedRecord*>(e.GetClientData());
        });
    }
    void TearDown() override
    {
        vd::InstallMessageSink(nullptr);
        WindowMessagesTest::TearDown();
    }
    // On a worker: notices numbered from 1, then, when `last` is above 0, a message that is not one.
    void PostFromWorker(int notices, int last)
    {
        std::thread worker([&] {
            for (int id = 1; id <= notices; ++id)
                vd::PostNoticeToHandler(&handler_, kType, id, vd::PostedRecord::Data(new CountedRecord));
            if (last > 0)
                vd::PostToHandler(&handler_, kType, last, vd::PostedRecord::Data(new CountedRecord));
        });
        worker.join();
    }
    static std::vector<int> Numbers(int from, int to)
    {
        std::vector<int> numbers;
        for (int id = from; id <= to; ++id)
            numbers.push_back(id);
        return numbers;
    }

    const wxEventType kType = wxNewEventType();
    wxEvtHandler handler_;
    std::vector<int> seen_;
};

TEST_F(HeldNoticesTest, NoticesComeInOrderAndAWorkersOtherMessageAfterThem)
{
    CountedRecord::freed = 0;
    {
        const vd::NoticeBatching batching(&handler_);
        // Alone, the notices come a moment later all the same.
        PostFromWorker(5, 0);
        ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 5; }));
        EXPECT_EQ(seen_, Numbers(1, 5));
        seen_.clear();
        PostFromWorker(20, 21);
        ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 21; }));
        EXPECT_EQ(seen_, Numbers(1, 21));
        // The window thread's own message comes after them too.
        seen_.clear();
        PostFromWorker(3, 0);
        vd::PostToHandler(&handler_, kType, 4, vd::PostedRecord::Data(new CountedRecord));
        ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 4; }));
        EXPECT_EQ(seen_, Numbers(1, 4));
    }
    // Without holding, notices go as any message does.
    seen_.clear();
    PostFromWorker(3, 4);
    ASSERT_TRUE(PumpUntil([&] { return seen_.size() == 4; }));
    EXPECT_EQ(seen_, Numbers(1, 4));
    EXPECT_EQ(CountedRecord::freed, 34);
}

TEST_F(HeldNoticesTest, NoticesStillHeldWhenTheHandlerStopsHoldingAreFreedUndelivered)
{
    CountedRecord::freed = 0;
    auto batching = std::make_unique<vd::NoticeBatching>(&handler_);
    // The window loop does not run meanwhile, so nothing held can have been delivered.
    PostFromWorker(4, 0);
    EXPECT_EQ(CountedRecord::freed, 0);
    batching.reset();
    EXPECT_EQ(CountedRecord::freed, 4);
    for (int pass = 0; pass < 5; ++pass) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
    EXPECT_TRUE(seen_.empty());
}

void BindDoubler(wxWindow* window, int* calls)
{
    window->Bind(Tag(vdxWM_GIT_ADD_DATA_TO_LIST), [calls](wxCommandEvent& e) {
        auto* record = static_cast<stSendMessageParams*>(e.GetClientData());
        ++*calls;
        record->iRet = record->wParam * 2 + record->lParam;
        record->bProcessed_ = true;
    });
}

TEST_F(WindowMessagesTest, SendFromWorkerReturnsTheHandlersResult)
{
    int calls = 0;
    BindDoubler(panel_, &calls);
    auto sent = std::async(std::launch::async, [&] { return korta_util::SendMessage(panel_, 60009, 20, 2, true); });
    ASSERT_TRUE(PumpUntil([&] { return Ready(sent); }));
    EXPECT_EQ(sent.get(), 42u);
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowMessagesTest, SendOnTheMainThreadRunsTheHandlerAtOnce)
{
    int calls = 0;
    BindDoubler(panel_, &calls);
    EXPECT_EQ(korta_util::SendMessage(panel_, 60009, 5, 0, false), 10u);
    // A main-thread caller that claims to be a worker cannot be served by waiting: handled at once too.
    EXPECT_EQ(korta_util::SendMessage(panel_, 60009, 6, 0, true), 12u);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(korta_util::SendMessage(panel_, 60001, 5, 0, false), 0u); // no event type
    EXPECT_EQ(korta_util::SendMessage(nullptr, 60009, 5, 0, false), 0u);
    EXPECT_EQ(calls, 2);
}

TEST_F(WindowMessagesTest, SendThatNoHandlerTakesFailsInsteadOfWaiting)
{
    auto sent = std::async(std::launch::async, [&] { return korta_util::SendMessage(panel_, 60010, 1, 0, true); });
    ASSERT_TRUE(PumpUntil([&] { return Ready(sent); }));
    EXPECT_EQ(sent.get(), 0u);
}

// Waits, without handling events, until the worker's message is queued and it is waiting.
bool WaitForWaitingSender()
{
    const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
    while (vd::PendingSendCount() == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(WindowMessagesTest, SendFailsWhenTheTargetDiesWhileTheWorkerWaits)
{
    int calls = 0;
    auto* target = new wxPanel(frame_);
    BindDoubler(target, &calls);
    auto sent = std::async(std::launch::async, [&] { return korta_util::SendMessage(target, 60009, 20, 2, true); });
    ASSERT_TRUE(WaitForWaitingSender());
    delete target;
    ASSERT_EQ(sent.wait_for(kHangGuard), std::future_status::ready);
    EXPECT_EQ(sent.get(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(WindowMessagesTest, ShutDownReleasesWaitingSendersAndTheirMessagesRunNoHandler)
{
    int calls = 0;
    BindDoubler(panel_, &calls);
    auto sent = std::async(std::launch::async, [&] { return korta_util::SendMessage(panel_, 60009, 20, 2, true); });
    ASSERT_TRUE(WaitForWaitingSender());
    vd::CancelOutstandingSends(false);
    ASSERT_EQ(sent.wait_for(kHangGuard), std::future_status::ready);
    EXPECT_EQ(sent.get(), 0u);
    // The sender's record is gone; its queued message must not reach the handler any more.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(vd::PendingSendCount(), 0u);
}

} // namespace
