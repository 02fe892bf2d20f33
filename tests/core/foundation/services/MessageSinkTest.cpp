// The headless message sink: posts reach the test's receiver with their record, or the record is freed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"

namespace {

int g_freed = 0;

struct CountedRecord {
    int value = 0;
    ~CountedRecord() { ++g_freed; }
};

struct CountedObject : wxClientData {
    ~CountedObject() override { ++g_freed; }
};

class MessageSinkTest : public testing::Test {
protected:
    void SetUp() override { g_freed = 0; }
    void TearDown() override { vd::SetHeadlessReceiver(nullptr); }
};

TEST_F(MessageSinkTest, ReceiverGetsTargetTypeIdAndRecord)
{
    std::vector<vd::PostedMessage> got;
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) { got.push_back(std::move(m)); });
    wxEvtHandler handler;
    EXPECT_TRUE(vd::PostToHandler(&handler, vdxEVT_CURSOR_STATE, 7, vd::PostedRecord::Data(new CountedRecord{5})));
    EXPECT_TRUE(vd::PostToMainFrame(vdxEVT_WM_STATUS_BAR_WRITE, vd::PostedRecord::Object(new CountedObject)));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].target, &handler);
    EXPECT_EQ(got[0].type, vdxEVT_CURSOR_STATE);
    EXPECT_EQ(got[0].id, 7);
    EXPECT_EQ(static_cast<CountedRecord*>(got[0].record.GetData())->value, 5);
    EXPECT_EQ(got[1].target, nullptr); // the main frame
    EXPECT_NE(got[1].record.GetObject(), nullptr);
    EXPECT_EQ(g_freed, 0);
    got.clear(); // the receiver owned them; dropping the messages frees both records once
    EXPECT_EQ(g_freed, 2);
}

TEST_F(MessageSinkTest, RecordsNobodyTakesAreFreedOnce)
{
    wxEvtHandler handler;
    EXPECT_TRUE(vd::PostToHandler(&handler, vdxEVT_CURSOR_STATE, -1, vd::PostedRecord::Data(new CountedRecord)));
    EXPECT_EQ(g_freed, 1); // no receiver
    EXPECT_FALSE(vd::PostToHandler(nullptr, vdxEVT_CURSOR_STATE, -1, vd::PostedRecord::Object(new CountedObject)));
    EXPECT_EQ(g_freed, 2); // no target
}

TEST_F(MessageSinkTest, RecordOwnershipMovesAndReleases)
{
    {
        vd::PostedRecord a = vd::PostedRecord::Data(new CountedRecord);
        vd::PostedRecord b = std::move(a);
        EXPECT_TRUE(a.Empty());
        vd::PostedRecord c;
        c = std::move(b);
        EXPECT_EQ(g_freed, 0);
    }
    EXPECT_EQ(g_freed, 1);

    auto* kept = new CountedRecord;
    {
        vd::PostedRecord r = vd::PostedRecord::Data(kept);
        r.Release(); // whoever took the pointer frees it
    }
    EXPECT_EQ(g_freed, 1);
    delete kept;
}

// A sink that keeps what it is given, as the window loop's queue would.
class QueueingSink : public vd::MessageSink {
public:
    bool Post(vd::PostedMessage message) override
    {
        queued.push_back(std::move(message));
        return true;
    }
    std::vector<vd::PostedMessage> queued;
};

TEST_F(MessageSinkTest, ARoutedHandlersPostsAreHandedOverOnThePostingThreadAndNeverQueued)
{
    QueueingSink sink;
    vd::InstallMessageSink(&sink);
    wxEvtHandler routed, other;
    std::vector<std::thread::id> threads;
    std::vector<int> ids;
    {
        vd::DirectRoute route(&routed, [&](vd::PostedMessage&& m) {
            threads.push_back(std::this_thread::get_id());
            ids.push_back(m.id);
            // The receiver may post to its handler again.
            if (m.id == 1)
                vd::PostToHandler(&routed, vdxEVT_INIT_ALL, 2, vd::PostedRecord());
        });
        std::thread worker([&] {
            EXPECT_TRUE(vd::PostToHandler(&routed, vdxEVT_CURSOR_STATE, 1, vd::PostedRecord::Data(new CountedRecord)));
            EXPECT_EQ(ids.size(), 2u) << "handed over before the post returns";
            EXPECT_EQ(threads.front(), std::this_thread::get_id());
        });
        const std::thread::id workerId = worker.get_id();
        worker.join();
        EXPECT_EQ(threads, (std::vector<std::thread::id>{workerId, workerId}));
        EXPECT_TRUE(vd::PostToHandler(&other, vdxEVT_CURSOR_STATE, 3, vd::PostedRecord()));
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(g_freed, 1) << "the record died with the handed-over message";
    // Another handler's posts, and the handler's own once the route is gone, take the ordinary way.
    EXPECT_TRUE(vd::PostToHandler(&routed, vdxEVT_CURSOR_STATE, 4, vd::PostedRecord()));
    vd::InstallMessageSink(nullptr);
    ASSERT_EQ(sink.queued.size(), 2u);
    EXPECT_EQ(sink.queued[0].target, &other);
    EXPECT_EQ(sink.queued[1].id, 4);
}

// A sent message's ticket settles with that message's handling, and only with it: on the hand-over, later when the
// receiver took the ticket over (a window queue), not at all when the sender gave up first, as not handled when
// nobody takes the message; the same through a handler's direct route.
TEST_F(MessageSinkTest, ASentMessagesTicketSettlesWithItsOwnHandlingOnly)
{
    wxEvtHandler handler;
    const auto send = [&handler](int id, const std::shared_ptr<vd::SendTicket>& ticket) {
        return vd::PostToHandler(&handler, vdxEVT_INIT_ALL, id, vd::PostedRecord::Data(new CountedRecord), ticket);
    };
    const auto settled = [](vd::SendTicket& t) { return t.WaitFor(std::chrono::milliseconds(0)); };

    auto handled = std::make_shared<vd::SendTicket>();
    std::vector<int> got;
    vd::SetHeadlessReceiver([&got](vd::PostedMessage&& m) { got.push_back(m.id); });
    ASSERT_TRUE(send(1, handled));
    EXPECT_TRUE(handled->Handled()) << "the receiver returned";

    // A queue in between: earlier messages of other kinds, and other sends, leave the ticket waiting.
    std::vector<vd::PostedMessage> queue;
    vd::SetHeadlessReceiver([&queue](vd::PostedMessage&& m) { queue.push_back(std::move(m)); });
    auto earlier = std::make_shared<vd::SendTicket>(), mine = std::make_shared<vd::SendTicket>();
    ASSERT_TRUE(vd::PostToHandler(&handler, vdxEVT_ENABLE_GO_BUTTON, 2, vd::PostedRecord()));
    ASSERT_TRUE(send(3, earlier));
    ASSERT_TRUE(send(4, mine));
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_FALSE(settled(*mine));
    queue[0] = vd::PostedMessage(); // the go state handled
    queue[1].ticket->Finish();      // the earlier send handled
    EXPECT_TRUE(earlier->Handled());
    EXPECT_FALSE(settled(*mine)) << "released by another message's handling";
    queue[2].ticket->Finish();
    EXPECT_TRUE(mine->Handled());

    // A sender that gave up before the hand-over: its message reaches nobody.
    auto gaveUp = std::make_shared<vd::SendTicket>();
    gaveUp->Cancel();
    g_freed = 0;
    got.clear();
    vd::SetHeadlessReceiver([&got](vd::PostedMessage&& m) { got.push_back(m.id); });
    ASSERT_TRUE(send(5, gaveUp));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(g_freed, 1);
    EXPECT_FALSE(gaveUp->Handled());

    // Nobody listens: the sender is released, told that nothing handled it.
    vd::SetHeadlessReceiver(nullptr);
    auto unheard = std::make_shared<vd::SendTicket>();
    ASSERT_TRUE(send(6, unheard));
    EXPECT_TRUE(settled(*unheard));
    EXPECT_FALSE(unheard->Handled());

    // A handler's direct route hands over the same way.
    auto routed = std::make_shared<vd::SendTicket>();
    {
        vd::DirectRoute route(&handler, [&got](vd::PostedMessage&& m) { got.push_back(m.id); });
        ASSERT_TRUE(send(7, routed));
    }
    EXPECT_TRUE(routed->Handled());
    EXPECT_EQ(got, std::vector<int>{7});
}

// A worker waiting on a ticket wakes as soon as the message is handled, and not before.
TEST_F(MessageSinkTest, AWaitingSenderWakesWhenItsMessageIsHandled)
{
    std::vector<vd::PostedMessage> queue;
    std::mutex lock;
    std::condition_variable arrived;
    vd::SetHeadlessReceiver([&](vd::PostedMessage&& m) {
        std::lock_guard<std::mutex> hold(lock);
        queue.push_back(std::move(m));
        arrived.notify_one();
    });
    wxEvtHandler handler;
    std::atomic<bool> handled{false}, sawHandled{false};
    std::thread sender([&] {
        auto ticket = std::make_shared<vd::SendTicket>();
        ASSERT_TRUE(vd::PostToHandler(&handler, vdxEVT_INIT_ALL, -1, vd::PostedRecord(), ticket));
        ticket->Wait();
        sawHandled = handled.load() && ticket->Handled();
    });
    {
        std::unique_lock<std::mutex> hold(lock);
        arrived.wait(hold, [&queue] { return !queue.empty(); });
    }
    handled = true;
    queue.front().ticket->Finish();
    sender.join();
    EXPECT_TRUE(sawHandled);
}

} // namespace
