// Work handed to the main thread from workers: its place in the target's queue, and what happens to it when the
// target goes first or the application has begun to exit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

// Once the exit has begun nothing reaches the application's queue: a worker's post is refused at once, work queued
// before is dropped at its turn, and a worker asking the window thread a question gets Cancel instead of waiting
// for a loop that no longer runs. In a process of its own, for the exit is for good.
TEST(MainThreadCalls, AfterTheExitHasBegunWorkIsDroppedAndAQuestionAnswersCancelAtOnce)
{
    EXPECT_IN_CHILD_PROCESS({
        wxEvtHandler target;
        bool queuedBeforeRan = false, queuedBeforeDropped = false;
        ASSERT_TRUE(vd::CallOnMainThread(target, [&] { queuedBeforeRan = true; }, [&] { queuedBeforeDropped = true; }));
        vd::StopMainThreadCalls();
        EXPECT_FALSE(vd::MainThreadCallsOpen());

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
        EXPECT_TRUE(queuedBeforeDropped);
    });
}

} // namespace
} // namespace vdtest
