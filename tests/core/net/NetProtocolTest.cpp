// The protocol without a server: which class serves which account kind, operations a class lacks failing quietly,
// the transfer log with its masked password and held-back partial lines, progress thinned to a thousand steps with
// the abort honoured, and listing text cut into items however it arrives, hostile names left out.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "ProtocolFixtures.h"

namespace vdtest {
namespace {

using namespace korta;

// The created object must match one of the three classes by dynamic_cast and fail the other two,
// so the FTP, FTPS and SFTP classes must not derive from one another. An FTPS object that also
// passed as NetProtocolFTP would fail here.
TEST(NetProtocol, TheAccountKindPicksTheClass)
{
    struct Case {
        AccountType type;
        bool made;
        const char* wantedClass;
    };
    const Case cases[] = {
        {AccountTypeFTP, true, "FTP"},
        {AccountTypeFTPS, true, "FTPS"},
        {AccountTypeSFTP, true, "SFTP"},
        {AccountTypeS3, false, ""},
        {AccountTypeGoogleDocs, false, ""},
        {AccountTypeWebDAV, false, ""},
    };
    for (const Case& c : cases) {
        ConnectionSettings s;
        s.accountType = c.type;
        std::unique_ptr<NetProtocolFileBased> p(ProtocolFactory(s, nullptr));
        // A null result is the expected answer for a kind without a class. ASSERT ends the test on
        // a mismatch, and the test below skips the casts for the null cases.
        ASSERT_EQ(p != nullptr, c.made) << c.type;
        if (!p)
            continue;
        // Held as a std::string so that == compares the characters and not two pointers.
        const std::string wanted = c.wantedClass;
        EXPECT_EQ(dynamic_cast<NetProtocolFTP*>(p.get()) != nullptr, wanted == "FTP");
        EXPECT_EQ(dynamic_cast<NetProtocolFTPS*>(p.get()) != nullptr, wanted == "FTPS");
        EXPECT_EQ(dynamic_cast<NetProtocolSFTP*>(p.get()) != nullptr, wanted == "SFTP");
    }
}

TEST(NetProtocol, OperationsAClassLacksFailWithoutAWord)
{
    EventLog events;
    wxEvtHandler handler;
    ConnectionSettings s;
    s.host = "127.0.0.1";
    s.port = 1;
    // The settings leave the account type at its default, which must be a kind the factory makes a
    // class for, since p is dereferenced below.
    std::unique_ptr<NetProtocolFileBased> p(ProtocolFactory(s, &handler));
    const wxString remote("/a"), local("/tmp/x");
    wxDateTime when;
    NetProtocolFileBased& base = *p;
    EXPECT_FALSE(base.FileDownloadStart(remote, local, &when)); // the three-argument form of the base
    // Zero is the failure result of this call, as false is of the one above.
    EXPECT_EQ(base.FileRemoteCRCStart(remote, 3, 1), 0);
    EXPECT_TRUE(events.Events().empty()) << "nothing was sent, so nothing is told";
    EXPECT_EQ(p->GetErrorString(), "");
}

class TransferLog : public testing::Test {
protected:
    ProbedProtocol Protocol(ProtocolType protocol)
    {
        ConnectionSettings s;
        s.protocol = protocol;
        // Returned as a temporary, so the protocol is built directly in the caller's variable and
        // is neither copied nor moved.
        return ProbedProtocol(s, &handler_);
    }
    // Makes the protocol run a transfer whose progress is timed by `clock_`, which the test steps.
    void StartTimed(ProbedProtocol& p, NetCommand command)
    {
        // The lambda captures the fixture and reads clock_ at the time of the call, so steps made
        // after StartTimed count. The protocol must therefore not use this clock after the fixture
        // is gone; the tests keep it as a local.
        p.progressClock_ = [this] { return clock_; };
        // Set directly, without starting a transfer: ProgressFunction goes by this command,
        // reading the first pair of arguments for a download and the second pair for an upload.
        p.command_ = command;
    }
    std::vector<wxString> Lines(int type) const
    {
        std::vector<wxString> out;
        for (const SeenEvent& e : events_.Of(kortaEVT_NET_LOGGING_EVENT, type))
            out.push_back(e.text);
        return out;
    }
    wxEvtHandler handler_;
    EventLog events_;
    // The real time is just a starting point. The value stands still until a test adds to it, so
    // the gaps between calls are exact.
    std::chrono::steady_clock::time_point clock_ = std::chrono::steady_clock::now();
};

TEST_F(TransferLog, NeverShowsThePassword)
{
    ProbedProtocol p = Protocol(ProtocolTypeFTP);
    // PASS occurs twice and the secret stands between the two, so the mask must run from the first
    // one to the end of the line. Protocol() sets no password, so the masking has to work from the
    // word PASS and not from a known secret.
    const std::string sent = "PASS s3cret PASSword\r\n";
    p.LoggingFunction(vd::TransferLogKind::HeaderOut, sent.data(), sent.size());
    const std::string reply = "230 PASS accepted for s3cret\r\n";
    p.HeaderFunction(reply.data(), reply.size());
    EXPECT_EQ(Lines(kortaID_NET_LOGGING_HEADER_OUT), std::vector<wxString>{"PASS XXXXXXXX"});
    // The reply code before PASS goes too: the whole line is replaced by the masked text, since a
    // server may echo the password anywhere in it.
    EXPECT_EQ(Lines(kortaID_NET_LOGGING_INFO), std::vector<wxString>{"PASS XXXXXXXX"});
    EXPECT_FALSE(events_.LogText().Contains("s3cret"));
}

TEST_F(TransferLog, HoldsAPartialLineForTheNextCall)
{
    ProbedProtocol p = Protocol(ProtocolTypeSFTP);
    const std::string twoLines = "first line\nsecond";
    p.LoggingFunction(vd::TransferLogKind::Text, twoLines.data(), twoLines.size());
    EXPECT_EQ(Lines(kortaID_NET_LOGGING_INFO), std::vector<wxString>{"first line\n"});
    // What follows the last line feed is kept in logRemnant_ and put in front of the next text, so
    // "second" and " half\n" come out as one line.
    EXPECT_EQ(p.logRemnant_, "second");
    const std::string rest = " half\n";
    p.LoggingFunction(vd::TransferLogKind::Text, rest.data(), rest.size());
    EXPECT_EQ(Lines(kortaID_NET_LOGGING_INFO), (std::vector<wxString>{"first line\n", "second half\n"}));
    // Text without any line feed is not held: with nothing kept from before, it is logged at once
    // and leaves the remnant empty.
    const std::string noFeed = "no line feed";
    p.LoggingFunction(vd::TransferLogKind::Text, noFeed.data(), noFeed.size());
    EXPECT_EQ(Lines(kortaID_NET_LOGGING_INFO).back(), "no line feed");
    EXPECT_EQ(p.logRemnant_, "");
}

TEST_F(TransferLog, ShowsListingTextButNoFileContent)
{
    for (const ProtocolType protocol : {ProtocolTypeFTP, ProtocolTypeSFTP}) {
        // The protocols share one event log, so the lines of the first round would spoil the exact
        // comparisons of the second.
        events_.Clear();
        ProbedProtocol p = Protocol(protocol);
        const std::string bytes = "secret file bytes\n";
        // The command decides whether data is shown: the same kind of call that is silent for a
        // download is logged under ListCmd below.
        p.command_ = FileDownloadCmd;
        p.LoggingFunction(vd::TransferLogKind::DataIn, bytes.data(), bytes.size());
        p.command_ = FileUploadCmd;
        p.LoggingFunction(vd::TransferLogKind::DataOut, bytes.data(), bytes.size());
        EXPECT_TRUE(events_.Events().empty()) << protocol;
        p.command_ = ListCmd;
        const std::string listing = "drwxr-xr-x 2 u g 4096 Jan 1 2024 pub\n";
        p.LoggingFunction(vd::TransferLogKind::DataIn, listing.data(), listing.size());
        EXPECT_EQ(Lines(kortaID_NET_LOGGING_DATA_IN), std::vector<wxString>{wxString(listing)}) << protocol;
        // FTP replies reach the log through the reply callback, so the debug copy is not logged twice.
        const std::string reply = "226 Done\r\n";
        p.LoggingFunction(vd::TransferLogKind::HeaderIn, reply.data(), reply.size());
        EXPECT_EQ(Lines(kortaID_NET_LOGGING_HEADER_IN).size(), protocol == ProtocolTypeSFTP ? 1u : 0u);
    }
}

TEST_F(TransferLog, ProgressComesInAThousandStepsAndAnAbortStopsTheTransfer)
{
    ProbedProtocol p = Protocol(ProtocolTypeFTP);
    StartTimed(p, FileDownloadCmd);
    constexpr double kTotal = 10'000'000;
    EXPECT_EQ(p.ProgressFunction(0, 0, 0, 0), 0);
    EXPECT_TRUE(events_.Events().empty()) << "nothing to tell before the total is known";
    // Ten calls a thousandth, 10 ms apart: every thousandth is told.
    for (double now = 0; now < kTotal; now += 1000) {
        clock_ += std::chrono::milliseconds(1);
        ASSERT_EQ(p.ProgressFunction(kTotal, now, 0, 0), 0);
    }
    // The call at the last byte adds no notice, so the count stays at 1,000 and the last one told
    // is still below the total.
    p.ProgressFunction(kTotal, kTotal, 0, 0);
    const auto progress = events_.Of(kortaEVT_NET_PROTOCOL_EVENT, kortaID_NET_PROTOCOL_PROGRESS);
    EXPECT_EQ(progress.size(), 1000u);
    for (size_t i = 1; i < progress.size(); ++i)
        ASSERT_GE(progress[i].now - progress[i - 1].now, kTotal / 1000) << i;
    EXPECT_LT(progress.back().now, kTotal) << "the end is told by the end event";
    EXPECT_TRUE(progress.front().success);

    events_.Clear();
    p.Abort();
    clock_ += std::chrono::milliseconds(10);
    // A result of 1 tells the transfer library to stop, where 0 lets it go on. The doubled total
    // keeps this position, 10,020,000, short of the end.
    EXPECT_EQ(p.ProgressFunction(2 * kTotal, kTotal + 20'000, 0, 0), 1);
    EXPECT_TRUE(p.GetCanceled());
    const auto aborted = events_.Of(kortaEVT_NET_PROTOCOL_EVENT, kortaID_NET_PROTOCOL_PROGRESS);
    ASSERT_EQ(aborted.size(), 1u);
    EXPECT_FALSE(aborted[0].success);
    // Other commands tell no progress but still honour the abort.
    p.command_ = ListCmd;
    EXPECT_EQ(p.ProgressFunction(kTotal, 5, 0, 0), 1);
}

TEST_F(TransferLog, ProgressCloserThanTenMillisecondsWaits)
{
    ProbedProtocol p = Protocol(ProtocolTypeFTP);
    StartTimed(p, FileUploadCmd);
    constexpr double kTotal = 1'000'000;
    struct Case {
        std::chrono::microseconds apart; // between calls, each a thousandth on
        size_t told;
        int every; // thousandths between two notices
    };
    const Case cases[] = {
        {std::chrono::microseconds(0), 1, 0},      // all at once: only the first notice, with the total
        {std::chrono::microseconds(2500), 250, 4}, // 10 ms come at every fourth thousandth
        {std::chrono::microseconds(9999), 500, 2}, // just short of the gap: every second one
    };
    for (const Case& c : cases) {
        events_.Clear();
        // Starts the count afresh, so that the first call of this case is told again at 0 bytes,
        // whatever the case before it reached.
        p.ResetProgress();
        // The step is 1,000 bytes, a whole number that a double holds exactly, so the loop makes
        // 1,000 calls. At 2.5 ms apart the calls 1, 5, 9 and so on are told, 250 in all; at 9.999
        // ms one step falls short of 10 ms and two make 19.998, which gives 500.
        for (double now = 0; now < kTotal; now += kTotal / 1000) {
            clock_ += c.apart;
            ASSERT_EQ(p.ProgressFunction(0, 0, kTotal, now), 0);
        }
        const auto told = events_.Of(kortaEVT_NET_PROTOCOL_EVENT, kortaID_NET_PROTOCOL_PROGRESS);
        ASSERT_EQ(told.size(), c.told) << c.apart.count();
        EXPECT_EQ(told.front().total, kTotal) << "the first notice carries the total";
        EXPECT_EQ(told.front().now, 0);
        for (size_t i = 1; i < told.size(); ++i)
            ASSERT_GE(told[i].now - told[i - 1].now, c.every * kTotal / 1000) << i;
    }
}

// A stop is news the row must show: it is told at the callback that honours it, even where byte counts would
// wait for the next thousandth or the gap.
TEST_F(TransferLog, AnAbortIsToldAtOnce)
{
    ProbedProtocol p = Protocol(ProtocolTypeFTP);
    StartTimed(p, FileDownloadCmd);
    constexpr double kTotal = 1'000'000;
    struct Case {
        const char* when;
        double total, before, at; // a notice at `before` (none when negative), then the abort at `at`
    };
    const Case cases[] = {
        {"just after a notice", kTotal, 0, 1},
        {"a thousandth on, inside the gap", kTotal, 0, 2 * kTotal / 1000},
        {"at the last byte", kTotal, 0, kTotal},
        {"before the total is known", 0, -1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        events_.Clear();
        p.ResetProgress();
        // The abort of the case before stays set until cleared, and would make the call at
        // `before` return 1.
        p.ClearAbort();
        if (c.before >= 0) {
            ASSERT_EQ(p.ProgressFunction(c.total, c.before, 0, 0), 0);
        }
        p.Abort();
        clock_ += std::chrono::milliseconds(1);
        EXPECT_EQ(p.ProgressFunction(c.total, c.at, 0, 0), 1);
        const auto told = events_.Of(kortaEVT_NET_PROTOCOL_EVENT, kortaID_NET_PROTOCOL_PROGRESS);
        // One notice for the call at `before`, where there is one, and one for the abort. The 1 ms
        // step is well inside the 10 ms gap, so the abort has to pass over the throttling.
        ASSERT_EQ(told.size(), c.before >= 0 ? 2u : 1u);
        EXPECT_FALSE(told.back().success);
        EXPECT_EQ(told.back().now, c.at);
    }
}

class ListingText : public testing::Test {
protected:
    FileItemList Parse(const std::vector<std::string>& chunks, ServerType type = ServerTypeUNIX)
    {
        ConnectionSettings s;
        s.serverType = type;
        ProbedProtocol p(s, nullptr);
        p.command_ = ListCmd;
        // The chunks go to the same protocol in turn, so what one call leaves unfinished must
        // carry over to the next.
        for (const std::string& chunk : chunks)
            p.ListEnd(chunk.data(), chunk.size());
        return p.GetFileItemList();
    }
    static std::vector<std::string> Names(const FileItemList& items)
    {
        std::vector<std::string> names;
        for (const FileItem& item : items)
            names.push_back(std::string(item.name.utf8_str()));
        return names;
    }
};

// Mixes both line endings, a blank line and names that must be dropped. The last two names hold é
// as UTF-8 and as the single Latin-1 byte e9, and both are expected as c3 a9. A hex escape takes
// in all hex digits that follow it, so the character after one must not be such a digit; here it
// is a dot.
const char kListing[] = "drwxr-xr-x   2 u g 4096 Jan  1  2024 .\r\n"
                        "drwxr-xr-x   2 u g 4096 Jan  1  2024 ..\r\n"
                        "-rw-r--r--   1 u g   12 Mar  3  2023 a b.txt\r\n"
                        "\r\n"
                        "drwxr-xr-x   2 u g 4096 Feb  2  2024 sub\n"
                        "lrwxrwxrwx   1 u g    3 Feb  2  2024 ln -> sub\n"
                        "-rw-r--r--   1 u g    1 Feb  2  2024 ../x\n"
                        "-rw-r--r--   1 u g    1 Feb  2  2024 a/b\n"
                        "-rw-r--r--   1 u g    7 Feb  2  2024 caf\xc3\xa9.txt\n"
                        "-rw-r--r--   1 u g    7 Feb  2  2024 latin\xe9.txt\n";

TEST_F(ListingText, GivesTheSameItemsHoweverTheLinesArrive)
{
    const std::string all = kListing;
    const std::vector<std::string> expected{"a b.txt", "sub", "ln", "caf\xc3\xa9.txt", "latin\xc3\xa9.txt"};
    const FileItemList whole = Parse({all});
    EXPECT_EQ(Names(whole), expected) << "'.', '..', '../x' and 'a/b' never become items";
    // Stops here on a wrong count, before the items are read by index.
    ASSERT_EQ(whole.size(), expected.size());
    EXPECT_EQ(whole[0].size, 12);
    EXPECT_EQ(whole[0].type, FileItemType::File);
    EXPECT_EQ(whole[0].dateTime.GetYear(), 2023);
    EXPECT_EQ(whole[0].dateTime.GetMonth(), wxDateTime::Mar);
    // Decimal 644, whose digits read like the octal mode rw-r--r--; it is not the octal number
    // 0644, which is 420.
    EXPECT_EQ(whole[0].permissions, 644);
    EXPECT_EQ(whole[1].type, FileItemType::Directory);
    EXPECT_EQ(whole[2].type, FileItemType::Link);
    // Every split that keeps a line feed in each chunk.
    for (size_t cut = 1; cut < all.size(); ++cut) {
        const size_t feed = all.find('\n', cut);
        if (feed == std::string::npos || all.find('\n') >= cut)
            continue;
        ASSERT_EQ(Names(Parse({all.substr(0, cut), all.substr(cut)})), expected) << "cut at " << cut;
    }
}

TEST_F(ListingText, JoinsOpenVmsEntriesSplitOverTwoLines)
{
    const std::string first = "LONGNAME_OF_A_FILE.TXT;1\r\n";
    const std::string second = "      5/8     15-JUL-2023 10:11:12  [USER]  (RWED,RWED,RE,)\r\n";
    // In the second form the first chunk ends with a line feed yet holds just the name. The entry
    // must stay open across the calls until the line with size and date completes it.
    for (const auto& chunks : {std::vector<std::string>{first + second}, std::vector<std::string>{first, second}}) {
        const FileItemList items = Parse(chunks, ServerTypeOpenVMS);
        ASSERT_EQ(items.size(), 1u) << chunks.size();
        EXPECT_EQ(items[0].name, "LONGNAME_OF_A_FILE.TXT;1");
        EXPECT_EQ(items[0].dateTime.GetYear(), 2023);
    }
}

} // namespace
} // namespace vdtest
