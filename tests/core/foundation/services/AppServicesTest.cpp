// The application's per-session progress list: stop requests and running-operation counters.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/services/AppServices.h"

using vd::AppServices;

TEST(AppServices, UnknownSessionIsNotStoppedAndReportsMissing)
{
    AppServices s;
    int stopped = 7;
    std::int64_t counter = 7;
    bool aborted = false;
    EXPECT_FALSE(s.GetStoppedCounterData(4, &stopped, &counter, &aborted));
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(aborted);
    // A negative id is "no session": not stopped, and found.
    stopped = 7;
    EXPECT_TRUE(s.GetStoppedCounterData(-1, &stopped, nullptr, nullptr));
    EXPECT_EQ(stopped, 0);
}

TEST(AppServices, CountersAndStopRequests)
{
    AppServices s;
    s.SetProgressCounterData(3, 0); // a count-down on a new entry gives -1
    std::int64_t counter = 0;
    int stopped = 0;
    EXPECT_TRUE(s.GetStoppedCounterData(3, &stopped, &counter, nullptr));
    EXPECT_EQ(counter, -1);
    s.SetProgressCounterData(3, 1); // negative jumps to 1
    s.SetProgressCounterData(3, 1);
    s.SetProgressStopData(3, 1);
    bool aborted = false;
    EXPECT_TRUE(s.GetStoppedCounterData(3, &stopped, &counter, &aborted));
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(aborted);
    s.RemoveProgressBySession(3);
    EXPECT_FALSE(s.GetStoppedCounterData(3, &stopped, &counter, nullptr));
}

TEST(AppServices, CountersAreSafeAcrossThreads)
{
    AppServices s;
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&s] {
            for (int i = 0; i < 1000; ++i) s.SetProgressCounterData(1, 1);
        });
    for (auto& w : workers) w.join();
    std::int64_t counter = 0;
    s.GetStoppedCounterData(1, nullptr, &counter, nullptr);
    EXPECT_EQ(counter, 8000);
}
