// Progress of long operations: display steps, the messages posted for the session on top, stop answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StubSession.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/ProgressData.h"
#include "foundation/services/StatusInfo.h"

namespace {

class TopSession : public StubSession {
public:
    TopSession(int id, int mode) : StubSession(mode), id_(id) {}
    int GetSessionId() const override { return id_; }
    void SetProgressTemp(int v) override { progressTemp = v; }
    bool IsFolderSyncRunning() const override { return syncRunning; }
    bool HasSessionDetails() const override { return hasDetails; }
    int id_;
    // Starts at -1, a value the tests never expect to be set, so "never called" differs from both
    // 0 and 1.
    int progressTemp = -1;
    bool syncRunning = false;
    bool hasDetails = true;
};

class GaugeServices : public vd::AppServices {
public:
    void HideProgressGauge() override { ++gaugeHides; }
    int gaugeHides = 0;
};

struct Posted {
    wxEventType type;
    STATUSINFO info;
};

class ProgressTest : public testing::Test {
protected:
    void SetUp() override
    {
        vd::InstallAppServices(&app);
        app.SetActiveSession(&session);
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            // On a mismatch ASSERT_EQ returns from the lambda, so the message fails the test and
            // is not added to posts.
            ASSERT_EQ(m.target, nullptr); // always the main frame
            // The record belongs to the message, so the status is copied out. The cast is
            // unchecked and relies on these tests posting nothing but STATUSINFO records.
            posts.push_back({m.type, *static_cast<STATUSINFO*>(m.record.GetObject())});
        });
    }
    void TearDown() override
    {
        // The receiver captures the fixture and the services point at its members, so both are
        // withdrawn before those are destroyed.
        vd::SetHeadlessReceiver(nullptr);
        vd::InstallAppServices(nullptr);
    }
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const Posted& p : posts)
            texts.push_back(p.info.text_);
        return texts;
    }
    GaugeServices app;
    TopSession session{7, VD_MODE_TEXT};
    std::vector<Posted> posts;
};

TEST_F(ProgressTest, DisplayStepsFollowTheSizeClasses)
{
    struct Case {
        std::uint64_t total;
        bool bySize;
        std::uint64_t step;
    };
    // Each limit belongs to the lower class. By size, the total is divided by 4 up to 1 MiB, by 10
    // up to 10 MiB, by 100 up to 100 MiB, by 1000 up to 1 GiB, by 10000 up to 100 GiB and by
    // 1000000 above. So 1048576 gives 262144, but one more gives 104857, rounded down. Without the
    // size flag, 100 is divided by 10 instead of 4.
    const Case cases[] = {
        {100, true, 25},
        {100, false, 10},
        {1048576, true, 262144},
        {1048577, true, 104857},
        {10485760, false, 1048576},
        {10485761, true, 104857},
        {104857600, true, 1048576},
        {104857601, true, 104857},
        {1073741824, true, 1073741},
        {1073741825, true, 107374},
        {107374182400ULL, true, 10737418},
        {107374182401ULL, true, 107374},
        {0, true, 0},
    };
    for (const Case& c : cases) {
        progressData p(7, 0);
        // Must come before InitPercentage, which derives the step from it.
        p.total_ = c.total;
        p.InitPercentage(0, 100, c.bySize);
        EXPECT_EQ(p.m_dwOnePercent, c.step) << c.total;
    }
}

TEST_F(ProgressTest, PositionsPostOnlyAtStepBoundariesThenTheFinalStatus)
{
    progressData p(7, 0);
    p.SetInitData(100, "Comparing", 1, false);
    for (std::uint64_t pos = 1; pos <= 100; ++pos)
        EXPECT_TRUE(p.setIncrement(pos, 0, false, nullptr));
    p.SetComplete(2);
    // The updates lie 25 positions apart. The next would be due at 101, past the total, so no 100%
    // appears before the final status.
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Comparing 0% Completed", L"Comparing 26% Completed",
                                                  L"Comparing 51% Completed", L"Comparing 76% Completed",
                                                  L"Complete"}));
    for (const Posted& post : posts) {
        EXPECT_EQ(post.type, vdxEVT_WM_STATUS_BAR_WRITE);
        EXPECT_EQ(post.info.nSessionID, 7);
        EXPECT_EQ(post.info.iCompareMode, VD_MODE_TEXT);
    }
    EXPECT_EQ(posts[1].info.pos_, 26u);
    EXPECT_EQ(posts[1].info.nFlags_, 0u); // gauge wanted
    EXPECT_TRUE(posts.back().info.bCompleted);
    EXPECT_EQ(posts.back().info.nFlags_, 1u);
    EXPECT_EQ(session.progressTemp, 0); // set when shown progress started, cleared at the end
    EXPECT_EQ(app.gaugeHides, 1);
}

TEST_F(ProgressTest, JumpToTheTotalShowsFullPercentTwice)
{
    progressData p(7, 0);
    p.SetInitData(100, "Loading", 1, false);
    p.setIncrement(100, 0, false, nullptr);
    p.SetComplete(2);
    // The steps skipped by the jump are not made up for: no 26%, 51% or 76% appears.
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Loading 0% Completed", L"Loading 100% Completed",
                                                  L"Loading 100% Completed", L"Complete"}));
}

TEST_F(ProgressTest, AdditionalMessageForcesAnUpdateAndDroppingItDoesNot)
{
    progressData p(7, 0);
    p.SetInitData(100, "Saving", 1, false);
    // Positions 5 to 8 all lie below the first step at 26, so an update among them can come only
    // from the message.
    const wxString file = "a.txt";
    p.setIncrement(5, 0, false, &file);
    p.setIncrement(6, 0, false, &file); // same message: inside the step
    p.setIncrement(7, 0, false, nullptr); // dropped: no update
    p.setIncrement(8, 0, true, &file); // given again: an update, as a block count
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Saving 0% Completed", L"Saving 5% Completed", L"Saving 8/100"}));
    EXPECT_EQ(posts[1].info.wsAdditionalMessage_, "a.txt");
}

TEST_F(ProgressTest, NestedPhaseThenCompleteShowsCaptionZeroPercentAndStatus)
{
    progressData p(7, 0);
    int show = 1;
    p.SetInitDataReqursive("Hashing", show, 3, 0, false);
    p.SetComplete(2);
    // No position was ever set, so the percentage stays at 0 even though the phase completes.
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"Hashing", L"Hashing 0% Completed", L"Complete"}));
    EXPECT_TRUE(posts[0].info.bHideOnReqursive);
}

TEST_F(ProgressTest, TextIdFormsCaptionInDecimalAndAlwaysMarkTheProgressTemporary)
{
    progressData hidden(7, 0);
    hidden.SetInitData(100, "Comparing", 0, false);
    EXPECT_EQ(session.progressTemp, -1); // the caption form marks only a shown progress

    progressData p(7, 0);
    p.SetInitData(100, 4242u, 0, false);
    // The progress is not shown and nothing is posted, yet the form with a text id sets the
    // temporary mark.
    EXPECT_EQ(session.progressTemp, 1);
    EXPECT_EQ(p.statusText_, "4242");
    EXPECT_TRUE(posts.empty());

    int show = 1;
    // The largest 32-bit unsigned value; treated as signed it would come out as -1.
    p.SetInitDataReqursive(4294967295u, show, 3, 0, false);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].info.text_, L"4294967295");

    // A total beyond 32 bits must arrive uncut. The ull suffix matters, because shifting a plain
    // int by 40 is undefined.
    p.setProgressTotal(1ull << 40);
    EXPECT_TRUE(p.bForFMS);
    EXPECT_EQ(p.m_dwTotal, 1ull << 40);
}

TEST_F(ProgressTest, FinalStatusTexts)
{
    // An unlisted status such as 7 still posts a completed record, with an empty text.
    const std::pair<unsigned, std::wstring> cases[] = {
        {2, L"Complete"}, {3, L"Failure"}, {4, L"Incomplete"}, {5, L"Aborted"}, {7, L""}};
    for (const auto& [status, text] : cases) {
        posts.clear();
        progressData p(7, 0); // never initialised, as an out-of-memory notice is sent
        EXPECT_TRUE(p.displayProgressComplete(status));
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].info.text_, text);
        EXPECT_TRUE(posts[0].info.bCompleted);
    }
}

TEST_F(ProgressTest, SessionNotOnTopOrForbiddenPostsNothingButStillAnswers)
{
    TopSession other(9, 3);
    app.SetActiveSession(&other);
    progressData p(7, 0);
    p.SetInitData(100, "Comparing", 1, false);
    EXPECT_TRUE(p.setIncrement(50, 0, false, nullptr));
    p.SetComplete(2);
    EXPECT_TRUE(posts.empty());
    // Nothing was shown, so the last shown percentage still has its starting value, which no real
    // percentage can equal.
    EXPECT_EQ(p.previousPercent_, UINT64_MAX);

    app.SetActiveSession(&session);
    progressData q(7, 0);
    // The last argument forbids posting even though the right session is on top. The stop below
    // must still be reported, so the abort test cannot depend on whether anything is displayed.
    q.SetInitData(100, "Comparing", 1, true);
    EXPECT_TRUE(q.setIncrement(50, 0, false, nullptr));
    app.SetProgressStopData(7, 1);
    EXPECT_FALSE(q.setIncrement(60, 1, false, nullptr));
    EXPECT_TRUE(posts.empty());
}

TEST_F(ProgressTest, StopIsNoticedOnlyAfterAnAbortStateChangeWithAStopRequest)
{
    progressData p(7, 0);
    p.SetInitData(1000, "Comparing", 1, false);
    // Recorded after the object exists, because creating the first running progress clears an
    // earlier stop for the session.
    app.SetProgressStopData(7, 1);
    EXPECT_TRUE(p.TestAborted(0)); // snapshots still match: the cheap path goes on
    EXPECT_FALSE(p.TestAborted(1)); // the session's state changed and a stop is recorded
    EXPECT_FALSE(p.setIncrement(10, 1, false, nullptr));
    EXPECT_EQ(p.increment_, 10u); // the position is kept, nothing posted
    const size_t before = posts.size();
    // With a total of 1000 the step is 250, so 900 is well past the next boundary and gives
    // exactly one more post.
    EXPECT_TRUE(p.setIncrement(900, -1, false, nullptr)); // -1 stands for the snapshot: goes on
    EXPECT_EQ(posts.size(), before + 1);

    app.SetProgressStopData(7, 0);
    EXPECT_TRUE(p.TestAborted(1)); // changed state without a stop request: a restart, go on
    app.m_bAppAbortState = 1;
    app.SetProgressStopData(7, 1);
    EXPECT_FALSE(p.TestAborted(0)); // the application's state changed
}

TEST_F(ProgressTest, NewOperationClearsALeftoverStopUnlessAnotherRuns)
{
    app.SetProgressStopData(7, 1);
    {
        progressData first(7, 0);
        std::int64_t running = 0;
        // Starts at 1, so the 0 below must have been written by the call.
        int stopped = 1;
        app.GetStoppedCounterData(7, &stopped, &running, nullptr);
        EXPECT_EQ(stopped, 0);
        EXPECT_EQ(running, 1);

        app.SetProgressStopData(7, 1);
        progressData second(7, 0); // another operation runs: the stop stays
        app.GetStoppedCounterData(7, &stopped, &running, nullptr);
        EXPECT_EQ(stopped, 1);
        EXPECT_EQ(running, 2);
    }
    // The closing scope destroyed both objects, and each took itself off the running count. The -1
    // shows that the 0 was really written; null is passed for the values not wanted.
    std::int64_t running = -1;
    app.GetStoppedCounterData(7, nullptr, &running, nullptr);
    EXPECT_EQ(running, 0);
}

TEST_F(ProgressTest, NoSessionIsNeverStopped)
{
    // With -1 as session id, even a changed application state together with a recorded stop does
    // not end the operation.
    progressData p(-1, 0);
    app.m_bAppAbortState = 1;
    app.SetProgressStopData(-1, 1);
    EXPECT_TRUE(p.TestAborted(1));
    EXPECT_TRUE(p.setIncrement(1, 1, false, nullptr));
}

TEST_F(ProgressTest, TextOnlyWhenTheGaugeIsSwitchedOff)
{
    // Switched off before the progress starts, so even its first record asks for text only.
    app.SetShowProgressCtrl(0);
    progressData p(7, 0);
    p.SetInitData(10, "Reading", 1, false);
    p.SetComplete(2);
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts[0].info.nFlags_, 1u);
    EXPECT_EQ(app.gaugeHides, 0); // no gauge to hide
}

TEST_F(ProgressTest, StatusRecordsGoToTheSessionOnTopAndItsSyncView)
{
    STATUSINFO info;
    info.text_ = L"Copying";
    // Differs from the session on top, so the check for 7 below shows that the id is replaced.
    info.nSessionID = 4;
    info.iCompareMode = VD_MODE_FOLDER_SYNC;
    // The sync event is used when the mode is folder sync and a sync is running, or when it is
    // forced. Here the mode fits but no sync runs; the next call meets both, the third has the
    // wrong mode, and the last is forced despite it.
    vdxPostPrgrsMessage(info, false); // session 7 on top, no sync running
    session.syncRunning = true;
    vdxPostPrgrsMessage(info, false);
    info.iCompareMode = VD_MODE_TEXT;
    vdxPostPrgrsMessage(info, false);
    vdxPostPrgrsMessage(info, true); // forced
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_EQ(posts[0].type, vdxEVT_WM_STATUS_BAR_WRITE);
    EXPECT_EQ(posts[1].type, vdxEVT_SYNC_PRGRS_UPDATE);
    EXPECT_EQ(posts[2].type, vdxEVT_WM_STATUS_BAR_WRITE);
    EXPECT_EQ(posts[3].type, vdxEVT_SYNC_PRGRS_UPDATE);
    for (const Posted& p : posts) {
        EXPECT_EQ(p.info.nSessionID, 7); // the session on top, whatever the record said
        EXPECT_EQ(p.info.text_, L"Copying");
    }

    posts.clear();
    // Forcing chooses the kind of event but does not replace a receiver: without session details,
    // or without a session on top, nothing is posted.
    session.hasDetails = false;
    vdxPostPrgrsMessage(info, true);
    app.SetActiveSession(nullptr);
    vdxPostPrgrsMessage(info, true);
    EXPECT_TRUE(posts.empty());
}

} // namespace
