// A search's target stopped for a caller that must not wait: the stop runs on a thread of its own, which the
// target outlives, or here when no thread can start, instead of ending the program. A pass whose workers fail
// tells its window why once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "git/GitScanTarget.h"
#include "support/ThreadsCannotStart.h"

namespace {

// A worker counted in on the target that leaves once it sees the stop.
std::thread WorkerUntilStopped(CGitScanTarget& target, std::atomic<bool>& sawStop)
{
    target.UseThreadCounter(0);
    return std::thread([&target, &sawStop] {
        while (!target.IsAborted())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawStop = true;
        target.UseThreadCounter(1);
    });
}

TEST(GitScanTargetStop, WithNoThreadToBeHadTheStopRunsHereAndTheNextSearchMayRun)
{
    CGitScanTarget target;
    std::atomic<bool> sawStop{false};
    std::thread worker = WorkerUntilStopped(target, sawStop);
    {
        vdtest::ThreadsCannotStart noThreads;
        EXPECT_NO_THROW(target.AbortThreadAside());
        EXPECT_TRUE(sawStop);
        EXPECT_EQ(target.ThreadCount(), 0);
        EXPECT_FALSE(target.IsAborted());
    }
    worker.join();
}

TEST(GitScanTargetStop, AStopOnItsOwnThreadEndsTheWorkersAndTheTargetWaitsForIt)
{
    {
        CGitScanTarget target;
        std::atomic<bool> sawStop{false};
        std::thread worker = WorkerUntilStopped(target, sawStop);
        target.AbortThreadAside();
        worker.join();
        EXPECT_TRUE(sawStop);
    }
    // A target let go at once, before its stop's thread has taken a step: the address checks of the dev build
    // catch a stop that touches it afterwards.
    for (int i = 0; i < 200; ++i) {
        auto target = std::make_unique<CGitScanTarget>();
        target->AbortThreadAside();
        target.reset();
    }
}

// Workers of one pass that fail at once each end their search but warn of one reason; the next pass, and a
// failure outside any pass, warn again.
TEST(GitScanTargetFailure, EveryFailedSearchEndsButAPassWarnsOnce)
{
    struct Told : CGitScanTarget {
        void SearchFailed(const std::wstring& reason, bool bWarn) override
        {
            std::lock_guard<std::mutex> lock(m);
            ++ends;
            if (bWarn)
                reasons.push_back(reason);
        }
        std::mutex m;
        int ends = 0;
        std::vector<std::wstring> reasons;
    } target;
    constexpr int kWorkers = 4;
    for (int i = 0; i < kWorkers; ++i)
        target.UseThreadCounter(0);
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i)
        workers.emplace_back([&target] {
            target.TellFailure(L"first pass");
            target.UseThreadCounter(1);
        });
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(target.reasons, std::vector<std::wstring>{L"first pass"});
    EXPECT_EQ(target.ends, kWorkers);

    target.UseThreadCounter(0);
    target.TellFailure(L"second pass");
    target.TellFailure(L"second pass again");
    target.UseThreadCounter(1);
    target.TellFailure(L"no pass");
    EXPECT_EQ(target.reasons, (std::vector<std::wstring>{L"first pass", L"second pass", L"no pass"}));
    EXPECT_EQ(target.ends, kWorkers + 3);
}

} // namespace
