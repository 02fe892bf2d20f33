// Web pages as the inputs of a text compare, from a loopback HTTP server: each page is downloaded into a local
// copy that the compare reads while the pane keeps the page's address; a page the server answers with an error
// fails the compare and says which page and why.
#include <gtest/gtest.h>

#include <filesystem>

#include "SessionPageFixture.h"
#include "net/NetManager.h"
#include "support/LoopbackServer.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class WebPageSession : public SessionPageTest {
protected:
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        server_ = std::make_unique<LoopbackServer>(LoopbackServer::Kind::Web);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        std::ofstream(server_->root / "old.html") << "<h1>News</h1>\n<p>old</p>\n";
        std::ofstream(server_->root / "page.html") << "<h1>News</h1>\n<p>new</p>\n";
    }
    void TearDown() override
    {
        DestroyFrame();
        server_.reset();
    }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server_->port) + path;
    }
    std::unique_ptr<LoopbackServer> server_;
};

TEST_F(WebPageSession, TwoPagesAreComparedThroughTheirDownloadedCopies)
{
    // The second page, /page.html, is reached through two redirects.
    vdMDIChildFrame* s = OpenedFromCommandLine({Url("/old.html"), Url("/redirect/2")});
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->m_sCompareError.empty()) << s->m_sCompareError;
    EXPECT_EQ(Held(s, 1, 1), "<p>old</p>");
    EXPECT_EQ(Held(s, 2, 1), "<p>new</p>");
    const vdSessionDetails* d = s->GetSessionDetails();
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        const auto slot = static_cast<std::size_t>(pane - 1);
        EXPECT_EQ(d->m_bPagePath[slot], 1);
        EXPECT_EQ(d->SelectFileName(static_cast<unsigned char>(pane), 0),
                  wxString::FromUTF8(Url(pane == 1 ? "/old.html" : "/redirect/2")).ToStdWstring())
            << "the pane names the page";
        EXPECT_TRUE(fs::exists(d->GetFileName(pane))) << "compared through a local copy";
        // The copy is made under the name it reserved: no other name is left beside it.
        const fs::path copy(wxString(d->GetFileName(pane)).utf8_string());
        EXPECT_EQ(copy.extension(), ".htm");
        for (const fs::directory_entry& e : fs::directory_iterator(copy.parent_path()))
            EXPECT_EQ(e.path().extension(), ".htm") << e.path();
        Pump();
        EXPECT_FALSE(s->TextPane(pane)->IsDropHereShown()) << "the pane shows the page's text";
    }
}

TEST_F(WebPageSession, APageAnsweredWithAnErrorFailsTheCompareAndSaysWhy)
{
    vdMDIChildFrame* s = OpenedFromCommandLine({Url("/old.html"), Url("/status/404")});
    ASSERT_NE(s, nullptr);
    const std::wstring& error = s->m_sCompareError;
    EXPECT_NE(error.find(L"could not be downloaded"), std::wstring::npos) << error;
    EXPECT_NE(error.find(wxString::FromUTF8(Url("/status/404")).ToStdWstring()), std::wstring::npos) << error;
    EXPECT_NE(error.find(L"404"), std::wstring::npos) << error;
    EXPECT_EQ(s->GetSessionDetails()->m_bPagePath[1], 0) << "no page stands in for the one that did not come";
}

} // namespace
} // namespace vdtest
