// The application's per-session progress list: stop requests and running-operation counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "foundation/encoding/CPData.h"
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

TEST(AppServices, AnEncodingChosenFromTheMenuIsReadAsChosen)
{
    vd::AppServices services;
    struct Case {
        vdFileEncoding encoding;
        int conversionType;
    };
    const Case cases[] = {
        {ENC_UTF8, korta_util::kCTUtf8},       {ENC_UTF16LE, korta_util::kCTUtf16LE},
        {ENC_UTF32BE, korta_util::kCTUtf16BE}, {ENC_WIN_1252, korta_util::kCTAnsi},
        {ENC_CP37, korta_util::kCTEbcdic},     {ENC_CP950, korta_util::kCTOem},
    };
    const std::vector<stEncodingData> menu = services.GetEncodings();
    for (const Case& c : cases) {
        const auto entry = std::find_if(menu.begin(), menu.end(),
                                        [&c](const stEncodingData& e) { return e.uiCodePage_ == c.encoding; });
        ASSERT_NE(entry, menu.end()) << c.encoding;
        korta_util::CVD_CPData cp(false, ENC_ASCII, korta_util::kCTAnsi, 1);
        cp.iLTType_ = korta_util::kLTMac;
        ASSERT_TRUE(services.EncodingOfCommand(entry->uiCmdId_, cp)) << c.encoding;
        EXPECT_EQ(cp.uiCodePage_, static_cast<unsigned>(c.encoding));
        EXPECT_EQ(cp.iConversionType_, c.conversionType) << c.encoding;
        EXPECT_EQ(cp.iAutodetectEnabled_, 0) << "the file is read as chosen, not detected again";
        EXPECT_EQ(cp.uiCommandId_, entry->uiCmdId_) << "the menu checks the chosen entry";
        EXPECT_EQ(cp.iLTType_, korta_util::kLTMac) << "the file's own line ends stay";
    }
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
    EXPECT_EQ(s.GetFilesToDeleteSize(), 2);
    EXPECT_EQ(s.TakeFilesToDelete(5), std::vector<std::wstring>{L"/tmp/VDX-b"});
    EXPECT_EQ(s.TakeFilesToDelete(3), std::vector<std::wstring>{L"/tmp/VDX-a"});
    EXPECT_EQ(s.GetFilesToDeleteSize(), 0);
    // Once taken (and deleted), the path may be queued anew.
    s.SendFileNameToDelete(L"/tmp/VDX-a", 5);
    EXPECT_EQ(s.TakeFilesToDelete(5), std::vector<std::wstring>{L"/tmp/VDX-a"});
}
