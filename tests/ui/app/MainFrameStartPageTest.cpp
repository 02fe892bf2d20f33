// The start page follows only its own "#" links, in whatever form the engine reports them, and shows in the
// theme's colours.
#include <algorithm>
#include <cstdlib>

#include <wx/image.h>
#include <wx/utils.h>

#include "app/ui/MainFrameStartPage.h"
#include "MainFrameFixture.h"
#include "SessionPageFixture.h"
#include "foundation/display/ColourMath.h"
#include "foundation/ui/ToolkitColours.h"
#include "support/Screenshot.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ToolkitThemeValues.h"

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
class ThemedStartPage : public SessionPageTest {
protected:
    // The screen as it is now.
    wxImage Screen()
    {
        const std::string shot = (dir_.path() / "screen.png").string();
        if (std::system(("import -window root '" + shot + "'").c_str()) != 0)
            return {};
        return wxImage(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
    }
    static wxColour At(const wxImage& image, const wxPoint& p)
    {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    }
    static double Contrast(const wxColour& a, const wxColour& b) { return vd::ContrastRatio(vd::ToRgb(a), vd::ToRgb(b)); }
};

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
        const kortaThemes::ThemePropertyPanel panel(kortaThemes::ThemePropertyPanel::DEFAULT);
        const wxColour ground = kortaThemes::wxCol(panel.color.background);
        ASSERT_EQ(korta_util::IsLightColor(ground), std::string(name) == "Modern Light");
        // Blank: right of the heading, above the first list.
        const wxRect r = page->GetScreenRect();
        const wxPoint blank(r.x + r.width - 20, r.y + 12);
        wxImage screen;
        const bool grounded = PumpUntil([&] {
            wxMilliSleep(50);
            screen = Screen();
            return screen.IsOk() && At(screen, blank) == ground;
        });
        ASSERT_TRUE(screen.IsOk());
        EXPECT_TRUE(grounded) << "the page shows " << At(screen, blank).GetAsString(wxC2S_HTML_SYNTAX) << " where the "
                              << "theme's ground is " << ground.GetAsString(wxC2S_HTML_SYNTAX);
        // The heading "Start a new compare session" at the page's top left reads on that ground.
        double best = 1;
        for (int y = r.y + 20; y < r.y + 70; ++y)
            for (int x = r.x + 40; x < r.x + 300; ++x)
                best = std::max(best, Contrast(At(screen, {x, y}), ground));
        EXPECT_GE(best, 4.5) << "the heading's strongest pixel against the ground";
        TakeScreenshot(std::string("start-page-") + name);
    }
}

} // namespace
} // namespace vdtest
