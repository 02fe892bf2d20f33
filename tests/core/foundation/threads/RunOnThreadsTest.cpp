// Pieces of work spread over a few threads kept between runs: every piece runs once, on no more threads than
// asked, also for callers running at once, and the threads of one run serve the next; what a thread other than
// the caller throws reaches the caller, and the threads go on serving.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/threads/RunOnThreads.h"

namespace {

// Which thread ran each piece of one run.
struct PiecesSeen {
    explicit PiecesSeen(std::size_t pieces) : runs(pieces) {}
    void Run(std::size_t piece)
    {
        runs[piece].fetch_add(1);
        std::lock_guard<std::mutex> lock(threadsLock);
        threads.insert(std::this_thread::get_id());
    }
    bool EachOnce() const
    {
        for (const std::atomic<int>& n : runs)
            if (n.load() != 1)
                return false;
        return true;
    }
    std::vector<std::atomic<int>> runs;
    std::mutex threadsLock;
    std::set<std::thread::id> threads;
};

TEST(RunPiecesOnThreads, EveryPieceRunsOnceOnAtMostTheThreadsAsked)
{
    struct Case {
        std::size_t pieces;
        unsigned workers;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{5, 1}, Case{3, 8}, Case{1000, 4}}) {
        SCOPED_TRACE(testing::Message() << c.pieces << " pieces, " << c.workers << " workers");
        PiecesSeen seen(c.pieces);
        vd::RunPiecesOnThreads(c.pieces, c.workers, [&seen](std::size_t i) { seen.Run(i); });
        EXPECT_TRUE(seen.EachOnce());
        EXPECT_LE(seen.threads.size(), std::max<std::size_t>(1, std::min<std::size_t>(c.pieces, c.workers)));
        if (c.workers == 1) {
            EXPECT_EQ(seen.threads, std::set<std::thread::id>{std::this_thread::get_id()});
        }
    }
}

TEST(RunPiecesOnThreads, CallersAtOnceEachGetTheirOwnPiecesOnce)
{
    constexpr int kCallers = 6;
    constexpr std::size_t kPieces = 400;
    std::vector<std::unique_ptr<PiecesSeen>> seen;
    for (int n = 0; n < kCallers; ++n)
        seen.push_back(std::make_unique<PiecesSeen>(kPieces));
    std::vector<std::thread> callers;
    for (int n = 0; n < kCallers; ++n)
        callers.emplace_back([&seen, n] {
            for (int round = 0; round < 20; ++round) {
                PiecesSeen once(kPieces);
                vd::RunPiecesOnThreads(kPieces, 4, [&once](std::size_t i) { once.Run(i); });
                if (!once.EachOnce())
                    return;
            }
            vd::RunPiecesOnThreads(kPieces, 4, [&](std::size_t i) { seen[static_cast<std::size_t>(n)]->Run(i); });
        });
    for (std::thread& caller : callers)
        caller.join();
    for (int n = 0; n < kCallers; ++n)
        EXPECT_TRUE(seen[static_cast<std::size_t>(n)]->EachOnce()) << "caller " << n;
}

TEST(RunPiecesOnThreads, TheThreadsOfOneRunServeTheNext)
{
    // What a thread has served so far: a thread started anew has served nothing, whatever its id.
    static thread_local int served = 0;
    // Pieces that wait for each other: the run takes every thread asked for. The least any of them had served.
    auto run = [] {
        constexpr unsigned kWorkers = 4;
        std::atomic<unsigned> arrived{0};
        std::atomic<int> least{1 << 30};
        PiecesSeen seen(kWorkers);
        // Short of threads the pieces would wait for each other for ever: past the deadline the count fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        vd::RunPiecesOnThreads(kWorkers, kWorkers, [&](std::size_t i) {
            arrived.fetch_add(1);
            while (arrived.load() < kWorkers && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            seen.Run(i);
            for (int was = least.load(); served < was && !least.compare_exchange_weak(was, served);)
                ;
            ++served;
        });
        EXPECT_EQ(seen.threads.size(), kWorkers);
        return least.load();
    };
    run();
    EXPECT_GE(run(), 1) << "every thread of the second run served the first";
}

// Work that throws on any thread but the caller's; the caller's own share waits until one has thrown, so the
// throw comes from another thread whatever the order the threads start in. Short of threads it waits until a
// deadline, and the run then throws nothing.
struct ThrowsOffTheCaller {
    void operator()()
    {
        if (std::this_thread::get_id() != caller) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                thrown = true;
            }
            thrownOnce.notify_all();
            throw std::runtime_error("off the caller");
        }
        std::unique_lock<std::mutex> lock(mutex);
        thrownOnce.wait_for(lock, std::chrono::seconds(30), [this] { return thrown; });
    }
    std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable thrownOnce;
    bool thrown = false;
};

TEST(RunOnThreads, AThrowOffTheCallerReachesTheCallerAndTheThreadsGoOn)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ThrowsOffTheCaller pieces;
        EXPECT_THROW(vd::RunPiecesOnThreads(64, 4, [&pieces](std::size_t) { pieces(); }), std::runtime_error);
        // The thread that threw is parked again: a whole run after it has every piece once.
        PiecesSeen seen(1000);
        vd::RunPiecesOnThreads(1000, 4, [&seen](std::size_t i) { seen.Run(i); });
        EXPECT_TRUE(seen.EachOnce());

        ThrowsOffTheCaller work;
        EXPECT_THROW(vd::RunOnThreads(3, [&work] { work(); }), std::runtime_error);
    }
}

} // namespace
