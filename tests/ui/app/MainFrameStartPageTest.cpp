// The start page follows only its own "#" links, in whatever form the engine reports them, and shows in the
// theme's colours.
#include "app/ui/MainFrameStartPage.h"
#include "MainFrameFixture.h"
#include "ThemedPageFixture.h"
#include "support/Screenshot.h"

namespace vdtest {
namespace {

class StartPageTest : public MainFrameTest {
protected:
    StartPageTest() { StartFrame(); }

    // The page's address as the engine may report it: "file:///..." with escapes.
    wxString EngineForm(const wxString& fragment) const
    {
        wxString address = frame_->StartPage().GetStartPageAddress();
        address.Replace("file:", "file://");
        address.Replace(" ", "%20");
        return address + fragment;
    }
};

TEST_F(StartPageTest, OwnLinksOpenTheirSessions)
{
    ASSERT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
    struct Case {
        const char* code;
        int mode;
        const char* title;
    };
    const Case cases[] = {{"8", 1, "Zip/Rar/Jar Compare"}, {"4", 3, "PDF Compare"}, {"3", 3, "Doc Compare"},
                          {"11", 9, "Git resolve conflicts"}, {"10", 5, nullptr}};
    int pages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Clicks count only while the page is shown.
        frame_->StartPage().ShowNewSessionOption(true, false);
        EXPECT_TRUE(frame_->StartPage().OnStartPageNavigation(EngineForm(wxString("#") + c.code)));
        Pump();
        ASSERT_EQ(frame_->GetSessionsCount(), ++pages);
        EXPECT_EQ(Session(pages - 1)->GetCompareMode(), c.mode);
        if (c.title) {
            EXPECT_EQ(Session(pages - 1)->GetTitle(), c.title);
        }
    }
}

TEST_F(StartPageTest, OtherAddressesAndUnknownCodesAreRefused)
{
    // The page loading itself.
    EXPECT_TRUE(frame_->StartPage().OnStartPageNavigation(frame_->StartPage().GetStartPageAddress()));
    EXPECT_TRUE(frame_->StartPage().OnStartPageNavigation(EngineForm("")));
    EXPECT_FALSE(frame_->StartPage().OnStartPageNavigation(EngineForm("#13")));
    EXPECT_FALSE(frame_->StartPage().OnStartPageNavigation(EngineForm("/../../../etc/passwd")));
    EXPECT_FALSE(frame_->StartPage().OnStartPageNavigation("file:///etc/passwd"));
    EXPECT_FALSE(frame_->StartPage().OnStartPageNavigation("https://example.com/#1"));
    Pump();
    EXPECT_EQ(frame_->GetSessionsCount(), 0);

    // While the page is hidden its clicks are ignored.
    Open(3);
    ASSERT_FALSE(frame_->StartPage().IsNewSessionOptionShown());
    EXPECT_TRUE(frame_->StartPage().OnStartPageNavigation(EngineForm("#6")));
    Pump();
    EXPECT_EQ(frame_->GetSessionsCount(), 1);
    // ...and it goes nowhere else either.
    EXPECT_FALSE(frame_->StartPage().OnStartPageNavigation("https://example.com/"));
    EXPECT_FALSE(frame_->StartPage().OnStartPageNavigation("file:///etc/passwd"));
}

// The page stood light in dark themes: its own style sheet's colours, whatever the theme.
using ThemedStartPage = ThemedPageTest;

TEST_F(ThemedStartPage, ShowsOnTheThemesGroundInReadableTextAndFollowsEverySwitch)
{
    StartFrame();
    ASSERT_TRUE(frame_->StartPage().IsNewSessionOptionShown());
    wxWindow* page = frame_->StartPage().GetStartPage();
    ASSERT_NE(page, nullptr) << "the browser view";
    for (const char* name : {"Midnight", "Modern Light", "Midnight"}) {
        SCOPED_TRACE(name);
        if (kortaThemes::ThemeLibrary::Get().GetCurrentIterator()->get()->name_ != name)
            SwitchTheme(name);
        const wxColour ground = PageGround();
        ASSERT_EQ(korta_util::IsLightColor(ground), std::string(name) == "Modern Light");
        // Blank: right of the heading, above the first list.
        const wxRect r = page->GetScreenRect();
        wxImage screen;
        EXPECT_TRUE(ShowsGroundAt({r.x + r.width - 20, r.y + 12}, ground, screen));
        ASSERT_TRUE(screen.IsOk());
        // The heading "Start a new compare session" at the page's top left reads on that ground.
        EXPECT_GE(StrongestContrast(screen, wxRect(r.x + 40, r.y + 20, 260, 50), ground), 4.5)
            << "the heading's strongest pixel against the ground";
        TakeScreenshot(std::string("start-page-") + name);
    }
}

} // namespace
} // namespace vdtest
