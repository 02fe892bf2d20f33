// The activation guard's levels: raised for its scope, released at once or after a delay, higher levels kept.
#include <gtest/gtest.h>

#include <thread>

#include "foundation/services/ActivateDisabler.h"
#include "foundation/services/AppServices.h"

namespace {

// Records level requests instead of applying them, as the main thread would receive them later.
class RecordingServices : public vd::AppServices {
public:
    void PostSetDisableOnActivate(int level, int limit, int delayMs) override
    {
        ++posts;
        lastLevel = level;
        lastLimit = limit;
        lastDelay = delayMs;
    }
    int posts = 0;
    int lastLevel = -9;
    int lastLimit = -9;
    int lastDelay = -9;
};

class ActivateGuard : public testing::Test {
protected:
    void SetUp() override { vd::InstallAppServices(&app); }
    void TearDown() override { vd::InstallAppServices(nullptr); }
    int level() const { return app.m_iDisableOnActivate.load(); }
    RecordingServices app;
};

TEST_F(ActivateGuard, RaisesForItsScopeAndReleasesAtOnce)
{
    {
        korta_util::CVDOnActivateDisabler guard;
        EXPECT_EQ(level(), 1);
        {
            korta_util::CVDOnActivateDisabler inner;
            EXPECT_EQ(level(), 1);
        }
        EXPECT_EQ(level(), 0); // whichever guard ends first clears level 1
    }
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(app.posts, 0);
}

TEST_F(ActivateGuard, NeverLowersALevelAnotherUserRaised)
{
    app.m_iDisableOnActivate = 2;
    {
        korta_util::CVDOnActivateDisabler guard;
        EXPECT_EQ(level(), 2);
    }
    EXPECT_EQ(level(), 2);

    app.m_iDisableOnActivate = -3; // a stray negative level is treated as 0
    {
        korta_util::CVDOnActivateDisabler guard;
        EXPECT_EQ(level(), 1);
    }
    EXPECT_EQ(level(), 0);
}

TEST_F(ActivateGuard, DelayedReleaseRequestsLevelZeroAfterItsDelay)
{
    std::thread worker([] { korta_util::CVDOnActivateDisabler guard(30); });
    worker.join();
    EXPECT_EQ(level(), 1); // the request is not applied by the guard itself
    EXPECT_EQ(app.posts, 1);
    EXPECT_EQ(app.lastLevel, 0);
    EXPECT_EQ(app.lastLimit, 1);
    EXPECT_EQ(app.lastDelay, 30) << "the services wait, not the guard";
}

TEST(ActivateLevelRule, RequestIsTakenOnlyWithinItsLimitOrFromZero)
{
    struct Case {
        int current;
        int level;
        int limit;
        int expected;
    } cases[] = {
        {1, 0, 1, 0}, // the guard's delayed release
        {0, 0, 1, 0},
        {2, 0, 1, 2}, // a Git command raised it in the meantime
        {0, 3, 1, 3}, // from 0 any level is taken
        {3, 0, 5, 0},
        {-1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        vd::AppServices app;
        app.m_iDisableOnActivate = c.current;
        app.SetDisableOnActivate(c.level, c.limit);
        EXPECT_EQ(app.m_iDisableOnActivate.load(), c.expected)
            << c.current << " <- " << c.level << " limit " << c.limit;
    }
}

} // namespace
