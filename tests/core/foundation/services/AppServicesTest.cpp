// The application services: the per-session progress list with its edge cases, stopping the session on top, errors
// given by number, the encodings menu and the files queued for deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "foundation/services/CPData.h"
#include "foundation/services/AppServices.h"
#include "support/RecordingPrompt.h"
#include "support/StubSession.h"

using vd::AppServices;

// Drives AppServices objects directly and reads back what they keep. Progress is held per session
// id: the counter and stop calls make an entry on first use, GetStoppedCounterData reads it and
// RemoveProgressBySession drops it. Stopping also depends on the session on top, set by
// SetActiveSession, and on the flag m_bStopPressed, which is not tied to a session id. The menu
// test takes command ids from GetEncodings and hands them to EncodingOfCommand, while the deletion
// queue keeps a path with one session until that session takes it.
TEST(AppServices, UnknownSessionIsNotStoppedAndReportsMissing)
{
    AppServices s;
    // Starting values other than the expected 0 show that the outputs are written even when the
    // answer is false.
    int stopped = 7;
    std::int64_t counter = 7;
    bool aborted = false;
    EXPECT_FALSE(s.GetStoppedCounterData(4, &stopped, &counter, &aborted));
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(aborted);
    // A negative id is "no session": not stopped, and found.
    stopped = 7;
    // Null may be passed for an answer that is not wanted.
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
    // The stop mark leaves the count at 2: marking a session does not end its operations.
    EXPECT_TRUE(s.GetStoppedCounterData(3, &stopped, &counter, &aborted));
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(aborted);
    // After removal the id is unknown again, just like one never used.
    s.RemoveProgressBySession(3);
    EXPECT_FALSE(s.GetStoppedCounterData(3, &stopped, &counter, nullptr));
}

TEST(AppServices, ACounterStartsFromZeroAndAnIncrementLiftsANegativeOneToOne)
{
    struct Case {
        const char* name;
        std::vector<int> increments; // each 1 an increment, 0 a decrement
        std::int64_t counter;
    };
    // Only an increment has the special step. Three decrements reach -3 and the next increment
    // gives 1, not -2, whereas decrements count straight through zero: 1, 2, 1 for the fourth row
    // and 1, 0, -1 for the last.
    const Case cases[] = {
        {"an increment of a new session", {1}, 1},
        {"a decrement of a new session", {0}, -1},
        {"an increment from -3", {0, 0, 0, 1}, 1},
        {"two operations and one ended", {1, 1, 0}, 1},
        {"more ended than started", {1, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        AppServices s;
        for (int increment : c.increments)
            s.SetProgressCounterData(9, increment);
        std::int64_t counter = 99;
        int stopped = 99;
        EXPECT_TRUE(s.GetStoppedCounterData(9, &stopped, &counter, nullptr)) << c.name;
        EXPECT_EQ(counter, c.counter) << c.name;
        EXPECT_EQ(stopped, 0) << c.name;
    }
}

// Setting or clearing a session's stop mark clears the pending stop command when that session is on top and none
// of its operations runs (its counter below 1); the mark of a session without entry makes a marked one.
TEST(AppServices, AStopMarkOfTheSessionOnTopWithNothingRunningEndsThePendingStop)
{
    struct Case {
        const char* name;
        int running;   // increments before the mark (negative: decrements)
        bool onTop;
        int mark;      // 1 set, 0 clear
        int stopPressedAfter;
    };
    const Case cases[] = {
        {"marked without entry, on top", 0, true, 1, 0},
        {"marked while an operation runs", 1, true, 1, 1},
        {"marked while another session is on top", 0, false, 1, 1},
        {"mark cleared, idle, on top", 0, true, 0, 0},
        {"marked with a negative counter", -1, true, 1, 0},
    };
    for (const Case& c : cases) {
        AppServices s;
        StubSession top;      // id 7
        if (c.onTop)
            s.SetActiveSession(&top);
        // A running value of -1 makes one pass with a decrement, so the counter ends at -1. With 0
        // no pass is made, and the entry comes from the mark itself.
        for (int i = 0; i < std::abs(c.running); ++i)
            s.SetProgressCounterData(7, c.running > 0 ? 1 : 0);
        // Set just before the mark, so a change of the flag can only come from that call.
        s.m_bStopPressed = 1;
        s.SetProgressStopData(7, c.mark);
        EXPECT_EQ(s.m_bStopPressed.load(), c.stopPressedAfter) << c.name;
        int stopped = -1;
        std::int64_t counter = 99;
        bool aborted = false;
        // Found in the rows without counter calls too, since even clearing a mark makes an entry.
        EXPECT_TRUE(s.GetStoppedCounterData(7, &stopped, &counter, &aborted)) << c.name;
        EXPECT_EQ(stopped, c.mark) << c.name;
        EXPECT_EQ(aborted, c.mark == 1) << c.name;
        EXPECT_EQ(counter, c.running) << c.name;
        // The stub is destroyed before the services, being declared after them, so its pointer is
        // withdrawn first.
        s.SetActiveSession(nullptr);
    }
}

TEST(AppServices, OnStopMarksOnlyTheSessionOnTopStopped)
{
    AppServices s;
    s.OnStop(); // no session on top: nothing to stop, no entry made
    EXPECT_FALSE(s.GetStoppedCounterData(7, nullptr, nullptr, nullptr));

    StubSession top; // id 7
    // Session 3 has an entry but is not on top; session 7 has none until OnStop makes it.
    s.SetProgressCounterData(3, 1);
    s.SetActiveSession(&top);
    s.OnStop();
    int stopped = 0;
    EXPECT_TRUE(s.GetStoppedCounterData(7, &stopped, nullptr, nullptr));
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(s.GetStoppedCounterData(3, &stopped, nullptr, nullptr));
    EXPECT_EQ(stopped, 0) << "another session goes on";
    s.SetActiveSession(nullptr);
}

TEST(AppServices, AnErrorByNumberShowsNothingAndAnswersZero)
{
    vdtest::RecordingPrompt prompt(wxID_OK);
    const AppServices s;
    // Zero, a small code and the largest 32-bit value are all treated alike.
    for (unsigned long code : {0ul, 1ul, 0xFFFFFFFFul})
        EXPECT_EQ(s.ErrorMsg(code), 0) << code;
    EXPECT_EQ(prompt.asked, 0);
}

// Eight threads add 1000 each to the same session, so they also compete to create its entry. A
// lost update or a second entry would leave the total below 8000.
TEST(AppServices, CountersAreSafeAcrossThreads)
{
    AppServices s;
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&s] {
            for (int i = 0; i < 1000; ++i) s.SetProgressCounterData(1, 1);
        });
    // All workers must be done before the counter is read, or the total would not be final.
    for (auto& w : workers) w.join();
    std::int64_t counter = 0;
    s.GetStoppedCounterData(1, nullptr, &counter, nullptr);
    EXPECT_EQ(counter, 8000);
}

TEST(AppServices, AnEncodingChosenFromTheMenuIsReadAsChosen)
{
    vd::AppServices services;
    struct Case {
        vdFileEncoding encoding;
        int conversionType;
    };
    // The type names a family, not the exact encoding: UTF-32BE goes under the UTF-16BE type, and
    // code page 950 under OEM.
    const Case cases[] = {
        {ENC_UTF8, korta_util::kCTUtf8},       {ENC_UTF16LE, korta_util::kCTUtf16LE},
        {ENC_UTF32BE, korta_util::kCTUtf16BE}, {ENC_WIN_1252, korta_util::kCTAnsi},
        {ENC_CP37, korta_util::kCTEbcdic},     {ENC_CP950, korta_util::kCTOem},
    };
    const std::vector<stEncodingData> menu = services.GetEncodings();
    for (const Case& c : cases) {
        const auto entry = std::find_if(menu.begin(), menu.end(),
                                        [&c](const stEncodingData& e) { return e.uiCodePage_ == c.encoding; });
        // Stops the test here, because the end iterator must not be dereferenced below.
        ASSERT_NE(entry, menu.end()) << c.encoding;
        // Starts with detection on and gets Mac line ends next, so the field that must change and
        // the one that must stay can be told apart.
        korta_util::CVD_CPData cp(false, ENC_ASCII, korta_util::kCTAnsi, 1);
        cp.iLTType_ = korta_util::kLTMac;
        ASSERT_TRUE(services.EncodingOfCommand(entry->uiCmdId_, cp)) << c.encoding;
        EXPECT_EQ(cp.uiCodePage_, static_cast<unsigned>(c.encoding));
        EXPECT_EQ(cp.iConversionType_, c.conversionType) << c.encoding;
        EXPECT_EQ(cp.iAutodetectEnabled_, 0) << "the file is read as chosen, not detected again";
        EXPECT_EQ(cp.uiCommandId_, entry->uiCmdId_) << "the menu checks the chosen entry";
        EXPECT_EQ(cp.iLTType_, korta_util::kLTMac) << "the file's own line ends stay";
    }
    // Command 1 belongs to no encoding, so the answer is false and the descriptor keeps its
    // values.
    korta_util::CVD_CPData untouched(false, ENC_UTF8, korta_util::kCTUtf8, 1);
    EXPECT_FALSE(services.EncodingOfCommand(1, untouched));
    EXPECT_EQ(untouched.uiCodePage_, static_cast<unsigned>(ENC_UTF8));
    EXPECT_EQ(untouched.iAutodetectEnabled_, 1);
}

TEST(AppServices, APathQueuedTwiceStaysWithTheFirstSession)
{
    AppServices s;
    s.SendFileNameToDelete(L"/tmp/VDX-a", 3);
    s.SendFileNameToDelete(L"/tmp/VDX-a", 5); // the same working copy handed over by a second session
    s.SendFileNameToDelete(L"/tmp/VDX-b", 5);
    s.SendFileNameToDelete(L"", 5);
    s.SendFileNameToDelete(nullptr, 5);
    // Five calls leave two entries: the repeated path, the empty one and the null one add nothing.
    EXPECT_EQ(s.GetFilesToDeleteSize(), 2);
    // Session 5 does not get the path it queued second, so a working copy is handed out for
    // deletion only once.
    EXPECT_EQ(s.TakeFilesToDelete(5), std::vector<std::wstring>{L"/tmp/VDX-b"});
    EXPECT_EQ(s.TakeFilesToDelete(3), std::vector<std::wstring>{L"/tmp/VDX-a"});
    EXPECT_EQ(s.GetFilesToDeleteSize(), 0);
    // Once taken (and deleted), the path may be queued anew.
    s.SendFileNameToDelete(L"/tmp/VDX-a", 5);
    EXPECT_EQ(s.TakeFilesToDelete(5), std::vector<std::wstring>{L"/tmp/VDX-a"});
}
