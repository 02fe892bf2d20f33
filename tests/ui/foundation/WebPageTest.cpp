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

#include "foundation/ui/WebPage.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace {

using vdtest::PumpUntil;

TEST(WebPage, TheModuleIsWhereTheProgramLooks)
{
    EXPECT_TRUE(wxFileName::FileExists(vd::WebPageModulePath())) << vd::WebPageModulePath();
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
    options.navigating = [&asked, &first](const wxString& url) {
        asked.push_back(url);
        return url == first;
    };
    wxWindow* page = vd::CreateWebPage(frame, wxID_ANY, first, options);
    ASSERT_NE(page, nullptr);
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return !asked.empty(); }));
    EXPECT_EQ(asked.front(), first);

    vd::LoadWebPage(page, second);
    EXPECT_TRUE(PumpUntil([&] { return asked.back() == second; }));
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

} // namespace
