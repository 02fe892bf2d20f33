// The themed tab art: tab widths with room for the modified marker, fixed widths from the strip, tab
// outlines and close-button looks, outline arrows while disabled, and the themed notebook.
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <gtk/gtk.h>

#include "PaintProbe.h"
#include "TestThemeFrame.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaTabArt.h"

using namespace kortaThemes;

namespace {

class ThemedTabArt : public vdtest::TestThemeFrame {
protected:
    // The tab gradients have equal ends, so where a pixel is sampled within a tab does not matter.
    // The border, close button and arrow colours differ, so a single pixel tells which state was
    // drawn.
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        WindowLayout& w = theme_->windowLayout_;
        w.activeTabBackground.gradient_ = Gradient(Color(0, 0, 90), Color(0, 0, 90));
        w.inactiveTabBackground.gradient_ = Gradient(Color(0, 60, 0), Color(0, 60, 0));
        w.tabBorder.color_ = Color(200, 0, 0);
        w.tabCloseButton.color_ = Color(255, 255, 0);
        w.tabCloseButtonBackgroundHighlight.color_ = Color(0, 200, 200);
        w.tabCloseButtonBackgroundPressed.color_ = Color(200, 0, 200);
        w.tabControlButton.color_ = Color(255, 255, 255);
        w.tabControlButtonHighlighted.color_ = Color(100, 100, 0);
        w.outputTabAreaBackground.gradient_ = Gradient(Color(7, 7, 7), Color(7, 7, 7));
    }
};

// The marker's width is reserved for a caption without the star and not added again for one that
// has it, so a tab keeps its width when its file becomes modified.
TEST_F(ThemedTabArt, ACaptionIsSizedWithRoomForTheModifiedMarker)
{
    kortaTabArt art;
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    int extent = 0;
    const wxSize plain = art.GetTabSize(dc, frame_, "file.txt", wxBitmapBundle(), false, 0, &extent);
    const wxSize marked = art.GetTabSize(dc, frame_, "file.txt*", wxBitmapBundle(), false, 0, &extent);
    EXPECT_EQ(plain, marked);
    // Each GetTabSize call overwrites extent, so it is compared before the next call.
    EXPECT_EQ(extent, marked.x);
    EXPECT_EQ(art.GetTabSize(dc, frame_, "", wxBitmapBundle(), false, 0, &extent).x,
              art.GetTabSize(dc, frame_, "XYj", wxBitmapBundle(), false, 0, &extent).x - dc.GetTextExtent("*").x)
        << "an empty caption is sized like XYj alone";
    // A close state of 0 is the normal, visible button. Hiding it gives back the button's width
    // and the 3 pixels that go with it.
    const wxSize hidden = art.GetTabSize(dc, frame_, "file.txt", wxBitmapBundle(), false,
                                         wxAUI_BUTTON_STATE_HIDDEN, &extent);
    EXPECT_EQ(plain.x - hidden.x, art.GetCloseButtonSize(dc) + 3) << "no room for a hidden close button";
}

TEST_F(ThemedTabArt, FixedTabWidthsFollowTheStrip)
{
    struct Case {
        int strip;
        size_t tabs;
        int width;
    };
    // The first two widths match an even share of the strip less 4 pixels: (400 - 4) / 3 = 132 and
    // (1000 - 4) / 2 = 498. Ten tabs in 600 would get 59 each and are given 100 instead; so is a
    // strip without tabs, where there is nothing to divide by.
    const Case cases[] = {{400, 3, 132}, {1000, 2, 498}, {600, 10, 100}, {1000, 0, 100},
                          // Narrower than the indent: the negative share counts as large.
                          {2, 1, 220}};
    for (const Case& c : cases) {
        // A new art object for each row keeps one row's width from carrying over into the next.
        kortaTabArt art;
        art.SetSizingInfo(wxSize(c.strip, 30), c.tabs);
        EXPECT_EQ(art.GetFixedTabWidth(), c.width) << c.strip << " pixels, " << c.tabs << " tabs";
    }
    kortaTabArt art;
    // With this flag GetTabSize returns the width worked out by SetSizingInfo, so even the caption
    // "a" gives 132.
    art.SetFlags(wxAUI_NB_TAB_FIXED_WIDTH);
    art.SetSizingInfo(wxSize(400, 30), 3);
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    int extent = 0;
    EXPECT_EQ(art.GetTabSize(dc, frame_, "a", wxBitmapBundle(), true, 0, &extent).x, 132);
}

TEST_F(ThemedTabArt, OnlyInactiveTabsAreOutlinedAndTheCloseButtonShowsItsState)
{
    kortaTabArt art;
    wxAuiNotebookPage page;
    page.caption = "tab";
    struct Case {
        const char* name;
        bool active;
        int closeState;
        // For the active tab both values are the tab's own background: it has no outline, and a
        // close button in the normal state has no circle behind it.
        Color edge, closeBackground;
    };
    const Case cases[] = {
        {"active", true, wxAUI_BUTTON_STATE_NORMAL, Color(0, 0, 90), Color(0, 0, 90)},
        {"inactive hovered", false, wxAUI_BUTTON_STATE_HOVER, Color(200, 0, 0), Color(0, 200, 200)},
        {"inactive pressed", false, wxAUI_BUTTON_STATE_PRESSED, Color(200, 0, 0), Color(200, 0, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.active = c.active;
        wxRect tab, button;
        int extent = 0;
        const vdtest::PaintProbe probe(wxSize(200, 40), *wxBLACK, [&](wxDC& dc) {
            // DrawTab reports where it put the tab and the close button, and the samples are
            // placed from those rectangles rather than from fixed numbers.
            art.DrawTab(dc, frame_, page, wxRect(0, 0, 200, 40), c.closeState, &tab, &button, &extent);
        });
        EXPECT_EQ(probe.At(0, tab.height / 2), c.edge) << "the left edge";
        // The circle's left part, off the cross.
        EXPECT_EQ(probe.At(button.x + 1, button.y + button.height / 2), c.closeBackground);
    }
}

TEST_F(ThemedTabArt, APagesPictureIsDrawnBeforeItsCaptionWithRoomForBoth)
{
    kortaTabArt art;
    wxBitmap picture(16, 16);
    {
        // The inner scope ends the memory DC and so releases the bitmap, which must not stay
        // selected when it is put into a bundle.
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(250, 120, 0)));
        dc.Clear();
    }
    wxBitmap scratch(10, 10);
    wxMemoryDC measure(scratch);
    int extent = 0;
    const int plain = art.GetTabSize(measure, frame_, "tab", wxBitmapBundle(), false, 0, &extent).x;
    const int pictured = art.GetTabSize(measure, frame_, "tab", wxBitmapBundle(picture), false, 0, &extent).x;
    EXPECT_GT(pictured - plain, 16) << "the picture and a gap";

    wxAuiNotebookPage page;
    page.caption = "tab";
    page.bitmap = wxBitmapBundle(picture);
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        page.active = active;
        wxRect tab, button;
        const vdtest::PaintProbe probe(wxSize(200, 40), *wxBLACK, [&](wxDC& dc) {
            art.DrawTab(dc, frame_, page, wxRect(0, 0, 200, 40), wxAUI_BUTTON_STATE_NORMAL, &tab, &button, &extent);
        });
        // Halving and doubling in whole numbers rounds the width of "X" down to an even number, so
        // 9 gives 8. Half of the 16-pixel picture is then added to reach its middle.
        const int margin = measure.GetTextExtent("X").x / 2 * 2;
        EXPECT_EQ(probe.At(margin + 8, tab.height / 2), Color(250, 120, 0)) << "the picture's middle";
    }
}

TEST_F(ThemedTabArt, ADisabledArrowIsAnOutlineWithoutBackground)
{
    kortaTabArt art;
    art.SetSizingInfo(wxSize(200, 30), 1);
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        wxRect drawn;
        // Hover is set in both runs, so the second shows that the disabled state wins over the
        // highlight.
        const int state = wxAUI_BUTTON_STATE_HOVER | (disabled ? wxAUI_BUTTON_STATE_DISABLED : 0);
        const vdtest::PaintProbe probe(wxSize(60, 40), *wxBLACK, [&](wxDC& dc) {
            art.DrawButton(dc, frame_, wxRect(0, 0, 60, 30), wxAUI_BUTTON_LEFT, state, wxLEFT, &drawn);
        });
        const int n = drawn.width, centreY = 30 / 2 - 1;
        // Taking the button as square, centreY - n / 2 is its top row, so this sample lies one row
        // inside it, above the arrow. While disabled it must still be the black of the canvas.
        const Color background = probe.At(drawn.x + n / 6 + 1, centreY - n / 2 + 1);
        EXPECT_EQ(background, disabled ? Color(0, 0, 0) : Color(100, 100, 0));
        // Inside the arrow, one pixel right of its tip.
        const Color inside = probe.At(drawn.x + n / 3 + n / 8 + 1, centreY);
        // An enabled arrow is filled with white. A disabled one is only an outline, so its inside
        // looks the same as the ground around it.
        EXPECT_EQ(inside, disabled ? background : Color(255, 255, 255));
    }
}

TEST_F(ThemedTabArt, AStripIsAsHighAsItsMeasuringFontsTextWhateverItsTabs)
{
    // Works out the expected height independently of the art: a fixed sample text measured on the
    // frame in the given font, plus 8 pixels.
    const auto textHeight = [&](const wxFont& font) {
        wxClientDC dc(frame_);
        dc.SetFont(font);
        return dc.GetTextExtent("ABCDEFXj").y + 8;
    };
    kortaTabArt art;
    wxAuiNotebookPageArray pages;
    // Without pages the strip has no height at all, whatever the font.
    EXPECT_EQ(art.GetBestTabCtrlSize(frame_, pages, wxDefaultSize), 0) << "no tabs";
    wxAuiNotebookPage page;
    page.caption = "a caption far longer than the measured text";
    pages.Add(page);
    const wxFont large(wxFontInfo(30));
    const wxFont bold = wxNORMAL_FONT->Bold();
    // If both fonts came out equally high, the rows below could not show which one was used, so
    // the test stops here.
    ASSERT_NE(textHeight(large), textHeight(*wxNORMAL_FONT));
    const struct {
        const char* name;
        wxFont font;
        // The picture size is passed on but must not count: even 64 x 64 leaves the height to the
        // font.
        wxSize picture;
    } rows[] = {
        {"the normal font", *wxNORMAL_FONT, wxDefaultSize},
        {"a large font", large, wxDefaultSize},
        {"a large font, a large picture", large, wxSize(64, 64)},
        {"the normal font again", *wxNORMAL_FONT, wxSize(16, 16)},
        {"a bold font", bold, wxDefaultSize},
    };
    // A second art object is always given a font other than the row's, so a height remembered in
    // common would show up when the first one is asked again.
    kortaTabArt other;
    for (const auto& row : rows) {
        art.SetMeasuringFont(row.font);
        EXPECT_EQ(art.GetBestTabCtrlSize(frame_, pages, row.picture), textHeight(row.font)) << row.name;
        // Another strip measuring with another font meanwhile does not change what this one is told.
        other.SetMeasuringFont(row.font.IsSameAs(large) ? *wxNORMAL_FONT : large);
        EXPECT_EQ(other.GetBestTabCtrlSize(frame_, pages, row.picture),
                  textHeight(row.font.IsSameAs(large) ? *wxNORMAL_FONT : large))
            << row.name;
        EXPECT_EQ(art.GetBestTabCtrlSize(frame_, pages, row.picture), textHeight(row.font)) << row.name;
    }
    // The desktop's text scaling changes the screen's resolution, and the pixels of the same font with it.
    GdkScreen* screen = gdk_screen_get_default();
    const double resolution = gdk_screen_get_resolution(screen);
    art.SetMeasuringFont(*wxNORMAL_FONT);
    const int before = art.GetBestTabCtrlSize(frame_, pages, wxDefaultSize);
    // GDK returns -1 when no resolution has been set, and doubling that would make no sense; 192
    // is twice the usual 96.
    gdk_screen_set_resolution(screen, resolution > 0 ? resolution * 2 : 192);
    // Measured while the resolution is still changed. The art is not given its font again, so it
    // has to notice the new scale by itself.
    const int scaled = textHeight(*wxNORMAL_FONT);
    EXPECT_EQ(art.GetBestTabCtrlSize(frame_, pages, wxDefaultSize), scaled) << "text scaled up";
    // The screen is shared by the whole process. No ASSERT stands between the change and this
    // line, since an early return would leave the scaling on for later tests.
    gdk_screen_set_resolution(screen, resolution);
    // Makes sure the scaling really changed the height; otherwise the two checks around it would
    // prove nothing.
    EXPECT_NE(before, scaled);
    EXPECT_EQ(art.GetBestTabCtrlSize(frame_, pages, wxDefaultSize), before) << "text scaled back";
}

TEST_F(ThemedTabArt, TheNotebookInstallsItsKindOfArtAndAReloadedThemeReachesIt)
{
    auto* notebook = new kortaAuiNotebook(ThemePropertyTabArt::OUTPUT_TABS, frame_);
    notebook->AddPage(new kortaPanel(notebook), "one");
    // The notebook owns its art provider, so this pointer is only borrowed.
    auto* art = dynamic_cast<kortaTabArt*>(notebook->GetArtProvider());
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->GetThemeIndex(), ThemePropertyTabArt::OUTPUT_TABS);
    EXPECT_EQ(art->GetTabTheme().gradient.background.from_, Color(7, 7, 7)) << "the output strip background";
    // The index given to the constructor goes to the tab art; the notebook's own theme index stays
    // 0.
    EXPECT_EQ(notebook->GetThemeIndex(), 0);

    // The two ends differ this time and the far one is read below, so the art must have taken over
    // the new gradient.
    theme_->windowLayout_.outputTabAreaBackground.gradient_ = Gradient(Color(1, 1, 1), Color(2, 2, 2));
    ThemableControl::ApplyThemes();
    EXPECT_EQ(art->GetTabTheme().gradient.background.to_, Color(2, 2, 2));
    // Clone returns a new object that the caller owns. wxAUI clones the art for its tab strips, so
    // a copy that lost the index would paint them in another kind's colours.
    std::unique_ptr<wxAuiTabArt> clone(art->Clone());
    EXPECT_EQ(dynamic_cast<kortaTabArt*>(clone.get())->GetThemeIndex(), ThemePropertyTabArt::OUTPUT_TABS);
}

} // namespace
