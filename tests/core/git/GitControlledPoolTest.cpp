// The pool that runs a repository search's Git-controlled tests beside the walk: answers leave in the order the
// folders came, however the tests finish, and a stop ends a wait.
#include "git/GitControlledPool.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Tests that finish in the reverse order of their folders ("0" long after the others), the odd ones answering
// "not controlled".
bool SlowFirst(const std::wstring& folder, tagStatusCode& sc)
{
    const int n = std::stoi(folder);
    // Folder 0 sleeps 300 ms while 1 to 7 sleep 35 ms down to 5 ms, so the later answers are ready
    // long before the first one may leave.
    std::this_thread::sleep_for(std::chrono::milliseconds(n == 0 ? 300 : 5 * (8 - n)));
    sc.cRepStatus = static_cast<char>('a' + n);
    return n % 2 == 0;
}

} // namespace

TEST(GitControlledPool, AnswersLeaveInTheOrderTheFoldersCame)
{
    CGitControlledPool pool(SlowFirst, 4);
    for (int n = 0; n < 8; ++n) {
        // An answer known beforehand takes its turn like a tested one: queued between "4" and "5",
        // it has to come out there, although it was ready at once.
        if (n == 5)
            pool.AddAnswered(L"answered", true, tagStatusCode{'M', ' ', ' '});
        pool.Add(std::to_wstring(n));
    }
    CGitControlledPool::Answer answer;
    // Without waiting, false only says that the front answer is not ready. In the waiting loop
    // below, false means that nothing is left.
    EXPECT_FALSE(pool.Take(answer, false, nullptr)); // "0" is still running
    std::vector<std::wstring> order;
    while (pool.Take(answer, true, nullptr)) {
        order.push_back(answer.folder);
        if (answer.folder == L"answered") {
            EXPECT_TRUE(answer.controlled);
            EXPECT_EQ(answer.sc.cIndex, 'M');
            continue;
        }
        const int n = std::stoi(answer.folder);
        EXPECT_EQ(answer.controlled, n % 2 == 0) << n;
        // The status byte has to travel with its own folder: "3" carries 'd' and is not
        // controlled, "4" carries 'e' and is.
        EXPECT_EQ(answer.sc.cRepStatus, 'a' + n) << n;
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"answered", L"5", L"6", L"7"}));
    EXPECT_TRUE(pool.Empty());
}

TEST(GitControlledPool, ATestThatThrowsAnswersNotControlledAndTheRestFollow)
{
    CGitControlledPool pool(
        [](const std::wstring& folder, tagStatusCode& sc) {
            // Set before the throw, so that the check for 0 below shows that a half-filled status
            // is dropped with the failed test.
            sc.cRepStatus = 'x';
            if (folder == L"bad")
                throw std::runtime_error("git could not be run");
            return true;
        },
        2);
    for (const wchar_t* folder : {L"a", L"bad", L"b"})
        pool.Add(folder);
    CGitControlledPool::Answer answer;
    std::vector<std::wstring> order;
    while (pool.Take(answer, true, nullptr)) {
        order.push_back(answer.folder);
        EXPECT_EQ(answer.controlled, answer.folder != L"bad");
        EXPECT_EQ(answer.sc.cRepStatus, answer.folder == L"bad" ? 0 : 'x');
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"a", L"bad", L"b"}));
}

TEST(GitControlledPool, AStopEndsAWaitAndTheEndWaitsForTheRunningTests)
{
    // Both atomics are declared outside the pool's scope because its tests and the wait refer to
    // them until the pool is gone.
    std::atomic<bool> stop{false};
    std::atomic<int> running{0};
    {
        CGitControlledPool pool(
            [&](const std::wstring&, tagStatusCode&) {
                ++running;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                --running;
                return true;
            },
            2);
        pool.Add(L"a");
        pool.Add(L"b");
        pool.Add(L"c"); // never started: the end drops it
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            stop = true;
        });
        CGitControlledPool::Answer answer;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(pool.Take(answer, true, &stop));
        // A test takes 200 ms, so a return within 190 ms can only come from the stop set after
        // about 50 ms.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
        // Joined before its scope ends, since destroying a joinable std::thread terminates the
        // program.
        stopper.join();
        EXPECT_FALSE(pool.Empty());
    }
    // Read after the pool's destructor: 0 means that "a" and "b" ran to their end and no test
    // still touches the counters.
    EXPECT_EQ(running.load(), 0);
}
