// Work handed to the main thread from workers: its place in the target's queue, and what happens to it when the
// target goes first or the application has begun to exit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include "foundation/threads/MainThreadCalls.h"
#include "foundation/ui/ApplicationCalls.h"
#include "foundation/ui/MessageBox.h"
#include "support/InChildProcess.h"
#include "support/PumpUntil.h"

namespace vdtest {
namespace {

// Runs `post` on a worker of its own and waits for it to return.
void FromWorker(const std::function<void()>& post) { std::thread(post).join(); }

TEST(MainThreadCalls, WorkRunsInItsTargetsOrderAndGoesWithATargetDestroyedFirst)
{
    wxEvtHandler target;
    std::string order;
    FromWorker([&] { EXPECT_TRUE(vd::CallOnMainThread(target, [&] { order += "worker "; })); });
    target.CallAfter([&] { order += "main "; });
    FromWorker([&] { vd::CallOnApplication([&] { order += "application "; }); });
    ASSERT_TRUE(PumpUntil([&] { return order.size() == std::string("worker main application ").size(); }));
    EXPECT_EQ(order, "worker main application ");

    bool ran = false;
    std::atomic<int> dropped{0};
    auto gone = std::make_unique<wxEvtHandler>();
    FromWorker([&] { vd::CallOnMainThread(*gone, [&] { ran = true; }, [&] { ++dropped; }); });
    gone.reset();
    bool behind = false;
    wxTheApp->CallAfter([&] { behind = true; });
    ASSERT_TRUE(PumpUntil([&] { return behind; }));
    EXPECT_FALSE(ran) << "work ran on a destroyed target";
    EXPECT_EQ(dropped, 1) << "its waiter was never let go";
}

// Waits without handling events, as the exit does, until `ready` holds (ten seconds at most).
bool PumplessWait(const std::function<bool()>& ready)
{
    for (int i = 0; i < 1000 && !ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ready();
}

// Without an application object (before it is made, or after it has gone) the toolkit queues nothing: the call says
// so, and its drop runs outside the gate, free to hand work on. On a worker that is given up on if it hangs.
TEST(MainThreadCalls, WithoutAnApplicationObjectNothingIsQueuedAndTheDropMayCallTheGate)
{
    EXPECT_IN_CHILD_PROCESS({
        struct Outcome {
            std::atomic<bool> done{false}, queued{true}, dropReturned{false}, eventQueued{true};
            std::atomic<int> eventsDeleted{0};
        };
        // An event whose end is seen, for the event form's answer.
        struct CountedEvent : wxThreadEvent {
            explicit CountedEvent(std::atomic<int>& deleted) : deleted_(deleted) {}
            ~CountedEvent() override { ++deleted_; }
            std::atomic<int>& deleted_;
        };
        auto outcome = std::make_shared<Outcome>();
        auto target = std::make_shared<wxEvtHandler>();
        wxAppConsole* app = wxAppConsole::GetInstance();
        wxAppConsole::SetInstance(nullptr);
        std::thread([outcome, target] {
            outcome->queued = vd::CallOnMainThread(*target, [] {}, [outcome] {
                vd::CallOnApplication([] {});
                outcome->dropReturned = true;
            });
            outcome->eventQueued = vd::QueueOnMainThread(*target, new CountedEvent(outcome->eventsDeleted));
            outcome->done = true;
        }).detach();
        const bool returned = PumplessWait([&] { return outcome->done.load(); });
        wxAppConsole::SetInstance(app);
        ASSERT_TRUE(returned) << "the drop ran under the gate's lock and hung on it";
        EXPECT_FALSE(outcome->queued) << "told queued when the toolkit had deleted the call";
        EXPECT_TRUE(outcome->dropReturned);
        EXPECT_FALSE(outcome->eventQueued) << "the event form told queued when the toolkit had deleted the event";
        EXPECT_EQ(outcome->eventsDeleted, 1);
    });
}

// Once the exit has begun nothing reaches the application's queue: a worker's post is refused at once, work queued
// before is dropped at its turn, and a worker asking the window thread a question gets Cancel instead of waiting
// for a loop that no longer runs. In a process of its own, for the exit is for good.
TEST(MainThreadCalls, AfterTheExitHasBegunWorkIsDroppedAndAQuestionAnswersCancelAtOnce)
{
    EXPECT_IN_CHILD_PROCESS({
        // A worker's question queued before the close, with no turn of the loop to come: the close lets it go.
        wxTheApp->ProcessPendingEvents(); // an empty queue first, for the question's post to show
        ASSERT_FALSE(wxTheApp->HasPendingEvents());
        auto askedBefore = std::async(std::launch::async, [] { return vd::OnMainThread([] { return wxID_OK; }); });
        ASSERT_TRUE(PumplessWait([] { return wxTheApp->HasPendingEvents(); })) << "the question was never queued";
        wxEvtHandler target;
        bool queuedBeforeRan = false, queuedBeforeDropped = false;
        ASSERT_TRUE(vd::CallOnMainThread(target, [&] { queuedBeforeRan = true; }, [&] { queuedBeforeDropped = true; }));
        vd::StopMainThreadCalls();
        EXPECT_FALSE(vd::MainThreadCallsOpen());
        EXPECT_TRUE(queuedBeforeDropped) << "work queued before the close waits for a turn that never comes";
        EXPECT_EQ(askedBefore.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "a question queued before the close kept its worker waiting";

        bool refusedRan = false, refusedDropped = false, appRefused = false;
        FromWorker([&] {
            EXPECT_FALSE(vd::CallOnMainThread(target, [&] { refusedRan = true; }, [&] { refusedDropped = true; }));
            appRefused = !vd::CallOnApplication([] {});
        });
        EXPECT_TRUE(refusedDropped) << "a refused post must let its waiter go at once";
        EXPECT_TRUE(appRefused);

        // The main thread is not handling events here, as in the application's exit.
        auto answer = std::async(std::launch::async, [] { return vd::OnMainThread([] { return wxID_OK; }); });
        const bool answered = answer.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        if (!answered) // let the worker go before failing
            PumpUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        ASSERT_TRUE(answered) << "a worker's question waited for the window thread after the exit";
        EXPECT_EQ(answer.get(), wxID_CANCEL);

        bool behind = false;
        wxTheApp->CallAfter([&] { behind = true; });
        ASSERT_TRUE(PumpUntil([&] { return behind; }));
        EXPECT_FALSE(queuedBeforeRan || refusedRan) << "work ran after the exit began";
        EXPECT_EQ(askedBefore.get(), wxID_CANCEL); // after the turn above, which lets a still waiting worker go
    });
}

} // namespace
} // namespace vdtest
