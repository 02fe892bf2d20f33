// Web pages fetched into files from loopback HTTP and HTTPS servers: redirects followed a few times, never off
// the web; an error status, a loop, an endless, huge or stalled answer and an abort each fail in time, told as
// themselves, and leave no file behind. HTTPS trusts only the authority it is given.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ProtocolFixtures.h"
#include "net/WebPage.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;
using Clock = std::chrono::steady_clock;

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WebPage : public testing::Test {
protected:
    void SetUp() override { NeedTransfer(); }
    LoopbackServer& Server(Kind kind)
    {
        LoopbackServer& server = SharedServer(kind);
        EXPECT_TRUE(server.problem().empty()) << server.problem();
        std::ofstream(server.root / "page.html") << "<p>the page</p>\n";
        std::ofstream(server.root / "empty.html");
        return server;
    }
    // Fetches a path of the server; the error, empty when the page came.
    wxString Fetch(const std::string& address, const vd::WebPageLimits& limits = {},
                   const std::function<bool()>& aborted = {})
    {
        wxString error;
        const bool ok = vd::FetchWebPage(wxString::FromUTF8(address), Local(), limits, aborted, error);
        EXPECT_EQ(ok, error.empty()) << error;
        if (!ok) {
            EXPECT_FALSE(fs::exists(local_)) << "nothing is left of a failed page";
        }
        return error;
    }
    wxString Local() const { return wxString::FromUTF8(local_.string()); }

    TempDir dir_;
    fs::path local_ = dir_.path() / "page.htm";
};

TEST_F(WebPage, AddressesWithoutASchemeAreHttp)
{
    const struct {
        const char* typed;
        const char* fetched;
    } rows[] = {
        {"www.example.org/a", "http://www.example.org/a"},
        {"HTTP://host/x", "HTTP://host/x"},
        {"https://host/x", "https://host/x"},
        {"www.httpbin.example/x", "http://www.httpbin.example/x"},
        {"ftp://host/x", "ftp://host/x"}, // left as it is, to be refused as no web page
    };
    for (const auto& row : rows)
        EXPECT_EQ(vd::WebPageUrl(row.typed), row.fetched) << row.typed;
}

TEST_F(WebPage, PagesAndRedirectsComeAndErrorsRedirectLoopsAndOtherSchemesFail)
{
    LoopbackServer& server = Server(Kind::Web);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port);
    const struct {
        std::string address;
        const char* body;  // the page's bytes when it comes
        const char* error; // else a piece of the reason
    } rows[] = {
        {base + "/page.html", "<p>the page</p>\n", nullptr},
        {"127.0.0.1:" + std::to_string(server.port) + "/page.html", "<p>the page</p>\n", nullptr},
        {base + "/empty.html", "", nullptr},
        {base + "/redirect/5", "<p>the page</p>\n", nullptr},
        {base + "/redirect/6", nullptr, "redirect"},
        {base + "/loop", nullptr, "redirect"},
        {base + "/to-ftp", nullptr, "ftp"},
        {base + "/status/404", nullptr, "status 404"},
        {base + "/status/500", nullptr, "status 500"},
        {base + "/missing.html", nullptr, "status 404"},
        {"ftp://127.0.0.1:" + std::to_string(server.port) + "/page.html", nullptr, "ftp"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        const wxString error = Fetch(row.address);
        if (row.body) {
            EXPECT_EQ(Bytes(local_), row.body);
        } else {
            EXPECT_NE(error.Lower().Find(row.error), wxNOT_FOUND) << error;
        }
    }
}

TEST_F(WebPage, EndlessHugeAndStalledAnswersFailInTime)
{
    LoopbackServer& server = Server(Kind::Web);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port);
    vd::WebPageLimits limits;
    limits.maxBytes = std::int64_t(1) << 20;
    limits.stallSeconds = 2;
    const struct {
        std::string path;
        const char* error;
    } rows[] = {
        {"/endless", "larger than 1 mib"},
        {"/huge/8", "larger than 1 mib"}, // announced: refused before it comes
        {"/stall", "timed out"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const auto start = Clock::now();
        const wxString error = Fetch(base + row.path, limits);
        EXPECT_NE(error.Lower().Find(row.error), wxNOT_FOUND) << error;
        // Bounds against hanging, far above the limits' own times.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
    }
    limits.stallSeconds = 60;
    limits.totalSeconds = 2;
    EXPECT_NE(Fetch(base + "/stall", limits).Lower().Find("timed out"), wxNOT_FOUND) << "the whole request's bound";
}

TEST_F(WebPage, AnAbortStopsAStalledDownload)
{
    LoopbackServer& server = Server(Kind::Web);
    vd::WebPageLimits limits;
    limits.stallSeconds = 100;
    const auto start = Clock::now();
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    const wxString error =
        Fetch("http://127.0.0.1:" + std::to_string(server.port) + "/stall", limits, [&] { return stop.load(); });
    stopper.join();
    EXPECT_NE(error.Find("aborted"), wxNOT_FOUND) << error;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
}

TEST_F(WebPage, HttpsTrustsOnlyTheAuthorityItIsGiven)
{
    LoopbackServer& server = Server(Kind::WebTls);
    const std::string page = "https://127.0.0.1:" + std::to_string(server.port) + "/page.html";
    vd::WebPageLimits limits;
    limits.trustedCAFile = wxString::FromUTF8(server.ca.string());
    EXPECT_EQ(Fetch(page, limits), wxString());
    EXPECT_EQ(Bytes(local_), "<p>the page</p>\n");
    for (const wxString& authorities : {wxString::FromUTF8(server.otherCa.string()), wxString()}) {
        SCOPED_TRACE(authorities.utf8_string());
        limits.trustedCAFile = authorities; // another authority, then the system's store
        EXPECT_NE(Fetch(page, limits).Lower().Find("certificate"), wxNOT_FOUND);
    }
}

} // namespace
} // namespace vdtest
