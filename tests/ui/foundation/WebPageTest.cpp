// Browser views come from the module loaded at first use: it must be where the program looks, and the pages it
// makes must ask their navigation handler before they move.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "foundation/paths/FileUrl.h"
#include "foundation/ui/WebPage.h"
#include "support/LogCapture.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

using vdtest::PumpUntil;

// Pages are created inside a plain frame and observed from outside: through the captured log when
// the module fails, and through the navigation callback when it works. The callback records every
// address it is asked about, and the tests pump events until the expected one turns up, since
// loading goes on in the event loop. The module path set for tests outlasts a single call, so the
// test that changes it has to set it back before other pages are made.
TEST(WebPage, TheModuleIsWhereTheProgramLooks)
{
    // Looks only for the file; that it can really be loaded shows where pages are created below.
    EXPECT_TRUE(wxFileName::FileExists(vd::WebPageModulePath())) << vd::WebPageModulePath();
}

TEST(WebPage, AMissingModuleIsToldOnceWithTheLoadersReasonAndPagesAreLeftOut)
{
    vdtest::TempDir dir;
    // This file exists but cannot be loaded, while the next path has no file at all, so the loader
    // fails in two different ways.
    const wxString notAModule = dir.write("libvd_webpage.so", "not a library").string();
    const wxString absent = (dir.path() / "absent" / "libvd_webpage.so").string();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "web page");
    for (const wxString& path : {absent, notAModule}) {
        // Switching the path also starts the reporting afresh: the second path gets its own
        // message although the first has already failed.
        vd::UseWebPageModuleForTests(path);
        vdtest::LogCapture log;
        EXPECT_EQ(vd::CreateWebPage(frame, wxID_ANY, wxString(), vd::WebPageOptions()), nullptr) << path;
        // The repeated attempt fails as well but adds nothing to the log, as the single line
        // counted below covers both calls.
        EXPECT_EQ(vd::CreateWebPage(frame, wxID_ANY, wxString(), vd::WebPageOptions()), nullptr) << path;
        EXPECT_EQ(log.text.Freq('\n'), 1) << log.text;
        EXPECT_TRUE(log.text.Contains("Pages cannot be shown: the browser module cannot be used (")) << log.text;
        EXPECT_TRUE(log.text.Contains(path)) << log.text;
    }
    // The program's own module serves the next view again.
    vd::UseWebPageModuleForTests(wxString());
    {
        vdtest::LogCapture log;
        EXPECT_NE(vd::CreateWebPage(frame, wxID_ANY, wxString(), vd::WebPageOptions()), nullptr);
        EXPECT_TRUE(log.text.empty()) << log.text;
    }
    frame->Destroy();
}

TEST(WebPage, NavigationAsksTheHandlerWithTheAddress)
{
    vdtest::TempDir dir;
    const wxString first = "file://" + dir.write("first.html", "<html><body>first</body></html>").string();
    const wxString second = "file://" + dir.write("second.html", "<html><body>second</body></html>").string();

    auto* frame = new wxFrame(nullptr, wxID_ANY, "web page");
    std::vector<wxString> asked;
    vd::WebPageOptions options;
    options.ownPage = true;
    // Allows the first page and refuses every other address. It refers to locals of this test, so
    // they have to outlive its calls.
    options.navigating = [&asked, &first](const wxString& url) {
        asked.push_back(url);
        return url == first;
    };
    wxWindow* page = vd::CreateWebPage(frame, wxID_ANY, first, options);
    ASSERT_NE(page, nullptr);
    frame->Show();
    // Must stop the test on failure: the later wait reads asked.back(), which needs at least one
    // entry.
    ASSERT_TRUE(PumpUntil([&] { return !asked.empty(); }));
    EXPECT_EQ(asked.front(), first);

    vd::LoadWebPage(page, second);
    // Being asked is what counts here; the handler answers false for the second address, so the
    // wait is not for its arrival.
    EXPECT_TRUE(PumpUntil([&] { return asked.back() == second; }));
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

TEST(WebPage, PagesRunNoScriptAndATextPageLeadsToItsBaseAddress)
{
    vdtest::TempDir dir;
    dir.write("by-script.html", "<html><body>script</body></html>");
    dir.write("by-refresh.html", "<html><body>refresh</body></html>");
    // A script would move the page at once; with scripts off only the refresh, which is no script, moves it.
    const std::string moving = "<html><head><script>location.replace('by-script.html');</script>"
                               "<meta http-equiv=\"refresh\" content=\"0;url=by-refresh.html\"></head>"
                               "<body>moving</body></html>";
    const wxString first = "file://" + dir.write("moving.html", moving).string();

    auto* frame = new wxFrame(nullptr, wxID_ANY, "web page");
    std::vector<wxString> asked;
    vd::WebPageOptions options;
    // Lets every move go ahead, so the list shows where the page tried to go.
    options.navigating = [&asked](const wxString& url) {
        asked.push_back(url);
        return true;
    };
    wxWindow* page = vd::CreateWebPage(frame, wxID_ANY, first, options);
    ASSERT_NE(page, nullptr);
    frame->Show();
    // Searches all recorded addresses, not just the last, because the starting page and later
    // moves may be among them.
    const auto reached = [&asked](const char* name) {
        for (const wxString& url : asked)
            if (url.EndsWith(name))
                return true;
        return false;
    };
    // Either target ends the wait, so a page that did run its script fails at the checks below
    // instead of running into the time limit.
    ASSERT_TRUE(PumpUntil([&] { return reached("by-refresh.html") || reached("by-script.html"); }));
    EXPECT_TRUE(reached("by-refresh.html"));
    EXPECT_FALSE(reached("by-script.html")) << "the page ran its script";

    // The same page given as text: its relative link is taken from the base address, a file whose name needs
    // escapes.
    const std::string odd = (dir.path() / "odd #dir").string();
    wxFileName::Mkdir(wxString::FromUTF8(odd));
    dir.write("odd #dir/by-refresh.html", "<html><body>refresh</body></html>");
    // The first half has already recorded by-refresh.html, so without this the next wait would end
    // at once on the old entry.
    asked.clear();
    // The slash at the end matters: a relative link replaces whatever follows the base's last
    // slash, so without it the link would lead to the parent directory.
    vd::SetWebPageText(page, wxString::FromUTF8(moving), korta_util::FileUrlFromPath(wxString::FromUTF8(odd) + "/"));
    ASSERT_TRUE(PumpUntil([&] { return reached("by-refresh.html") || reached("by-script.html"); }));
    EXPECT_FALSE(reached("by-script.html"));
    // The wait matched the file name only; this also requires the escaped directory, which proves
    // that the base address was used.
    EXPECT_TRUE(reached("/odd%20%23dir/by-refresh.html")) << asked.back();
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace
