// The themed buttons: gradient and border by render state, the pressed flag of the live widget, the
// centred label, the recoloured bitmap and the plain bitmap button's greyed copy.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "PaintProbe.h"
#include "TestThemeFrame.h"
#include "support/PumpUntil.h"
#include "themes/ui/HvBitmapButton.h"
#include "themes/ui/KortaButton.h"

using namespace kortaThemes;

namespace {

// Paints buttons off screen through a PaintProbe, or puts live ones on the test frame, and
// compares pixels, render states and bitmaps with the colours set here. SetUp gives the fills and
// borders colours that differ from one another, so a single pixel tells which theme entry was
// used. Theme property objects are built inside the tests, after SetUp, and a live control learns
// of a later theme edit through ThemableControl::ApplyThemes. Controls come from a bare new
// because their parent window deletes them.
class ThemedButtons : public vdtest::TestThemeFrame {
protected:
    ThemedButtons() : TestThemeFrame(true) {}
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        WindowLayout& w = theme_->windowLayout_;
        // Both ends of each gradient are equal, so a filled pixel has one known value whatever the
        // gradient's direction.
        w.buttonBackground.gradient_ = Gradient(Color(255, 255, 255), Color(255, 255, 255));
        w.buttonBackgroundPressed.gradient_ = Gradient(Color(0, 0, 200), Color(0, 0, 200));
        w.buttonBorder.color_ = Color(200, 0, 0);
        w.buttonBorderClicked.color_ = Color(0, 200, 0);
        w.buttonText.color_ = Color(10, 10, 10);
        w.buttonTextPressed.color_ = Color(250, 250, 0);
        w.focusRectangle.color_ = Color(0, 150, 150);
    }
};

// Column 0 is fully transparent and the rest has the given alpha, so one bitmap offers both kinds
// of pixel: with side 8, (0, 4) is see-through and (4, 4) is visible.
wxBitmap AlphaSquare(int side, const Color& colour, unsigned char alpha)
{
    wxImage image(side, side);
    image.SetRGB(wxRect(0, 0, side, side), colour.r_, colour.g_, colour.b_);
    // A wxImage starts without an alpha channel, and setting the alpha of single pixels needs one.
    image.InitAlpha();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.SetAlpha(x, y, x == 0 ? 0 : alpha);
    return wxBitmap(image);
}

TEST_F(ThemedButtons, EachRenderStateTakesItsGradientAndBorder)
{
    const ThemePropertyButton theme(0);
    const Color panel(32, 32, 32);
    struct Case {
        const char* name;
        ButtonRenderState state;
        Color fill, border;
    };
    const Case cases[] = {
        {"normal", normal, Color(255, 255, 255), Color(200, 0, 0)},
        {"clicked", clicked, Color(0, 0, 200), Color(0, 200, 0)},
        // (255 x 63 + 32 x 192) / 255 = 87: moved toward the panel, the border kept.
        {"disabled", disabled, Color(87, 87, 87), Color(200, 0, 0)},
        {"focused", focused, Color(255, 255, 255), Color(0, 150, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vdtest::PaintProbe probe(wxSize(40, 30), *wxBLACK, [&](wxDC& dc) {
            // The probe is ten pixels larger than the button each way, because the right and
            // bottom lines fall at x = 30 and y = 20, just outside the rectangle's last pixel (29,
            // 19).
            kortaButton::DrawBackground(panel, theme, dc, wxRect(0, 0, 30, 20), c.state,
                                        kortaButton::DRAW_BACKGROUND | kortaButton::DRAW_BORDER);
        });
        EXPECT_EQ(probe.At(15, 10), c.fill);
        EXPECT_EQ(probe.At(0, 10), c.border) << "left line";
        EXPECT_EQ(probe.At(30, 10), c.border) << "the right line lies on x + width";
        EXPECT_EQ(probe.At(15, 20), c.border) << "the bottom line lies on y + height";
    }

    const vdtest::PaintProbe borderOnly(wxSize(40, 30), *wxBLACK, [&](wxDC& dc) {
        kortaButton::DrawBackground(panel, theme, dc, wxRect(0, 0, 30, 20), normal, kortaButton::DRAW_BORDER);
    });
    EXPECT_EQ(borderOnly.At(15, 10), Color(0, 0, 0)) << "no fill without the background flag";
    EXPECT_EQ(borderOnly.At(0, 0), Color(200, 0, 0));
}

TEST_F(ThemedButtons, TheLabelIsCentredOnePixelRightInItsStateColour)
{
    const ThemePropertyButton theme(0);
    wxSize extent;
    const vdtest::PaintProbe probe(wxSize(100, 30), *wxWHITE, [&](wxDC& dc) {
        // Measured on the dc that draws. The callback runs while the probe is constructed, so
        // extent can be read right after.
        extent = dc.GetTextExtent("W");
        kortaButton::DrawText(Color(255, 255, 255), theme, dc, "W", wxRect(0, 0, 100, 30), clicked);
    });
    // Inked columns lie within the text box drawn at x = 49 - width / 2 + 1.
    const int left = 49 - extent.x / 2 + 1;
    int first = -1, last = -1;
    // Columns form the outer loop, so first is set once, at the leftmost ink, and last ends at the
    // rightmost. Anything not pure white counts, smoothed edges included.
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 30; ++y)
            if (probe.At(x, y) != Color(255, 255, 255)) {
                if (first < 0)
                    first = x;
                last = x;
            }
    // Has to stop the test: with no ink, last stays -1 and the upper bound below would pass.
    ASSERT_GE(first, 0) << "the label was drawn";
    EXPECT_GE(first, left);
    EXPECT_LT(last, left + extent.x);
}

TEST_F(ThemedButtons, TheLiveButtonPaintsThroughItsHookAndDropsThePressOnLeaving)
{
    auto* button = new kortaButton(frame_, wxID_ANY, "Press", wxPoint(20, 20), wxSize(120, 40));
    // Simulated mouse input goes to real screen positions, so the button must be on screen first.
    ASSERT_TRUE(vdtest::PumpUntil([&] { return button->IsShownOnScreen(); }));
    EXPECT_EQ(button->GetRenderState(), normal);

    wxUIActionSimulator mouse;
    mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(60, 20));
    mouse.MouseDown();
    EXPECT_TRUE(vdtest::PumpUntil([&] { return button->ThemeIsPressed(); }));
    EXPECT_EQ(button->GetRenderState(), clicked);
    // 120 pixels below the button's top is 80 below its bottom edge. The mouse button is still
    // held, so it is not a release that clears the flag.
    mouse.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(60, 120));
    EXPECT_TRUE(vdtest::PumpUntil([&] { return !button->ThemeIsPressed(); })) << "cleared on leaving";
    mouse.MouseUp();
    vdtest::PumpUntil([] { return true; });
    button->Disable();
    EXPECT_EQ(button->GetRenderState(), disabled);
}

TEST_F(ThemedButtons, AThemableBitmapTakesTheButtonTextColourAfreshOnEveryChange)
{
    const wxBitmap source = AlphaSquare(8, Color(1, 2, 3), 255);
    auto* button = new kortaBitmapButton(frame_, wxID_ANY, source);
    EXPECT_EQ(button->GetOffsetFromCenter(), wxPoint(1, 0)) << "one pixel right of centre";
    auto* zero = new kortaBitmapButton(frame_, wxID_ANY, wxPoint(0, 0), source);
    EXPECT_EQ(zero->GetOffsetFromCenter(), wxPoint(1, 0)) << "the constructor adds the pixel too";

    // Recolours at once: the first colour is there without a call to ApplyThemes.
    button->SetBmpThemable();
    wxImage shown = button->GetBitmapLabel().ConvertToImage();
    EXPECT_EQ(Color(shown.GetRed(4, 4), shown.GetGreen(4, 4), shown.GetBlue(4, 4)), Color(10, 10, 10));
    EXPECT_EQ(shown.GetAlpha(4, 4), 255) << "alpha kept";

    theme_->windowLayout_.buttonText.color_ = Color(90, 180, 30);
    ThemableControl::ApplyThemes();
    shown = button->GetBitmapLabel().ConvertToImage();
    EXPECT_EQ(Color(shown.GetRed(4, 4), shown.GetGreen(4, 4), shown.GetBlue(4, 4)), Color(90, 180, 30));
    EXPECT_EQ(shown.GetAlpha(0, 4), 0) << "a transparent pixel stays transparent";

    wxImage opaque(4, 4);
    opaque.SetRGB(wxRect(0, 0, 4, 4), 7, 8, 9);
    const wxImage kept = RecolourBitmap(wxBitmap(opaque), Color(90, 180, 30)).ConvertToImage();
    EXPECT_EQ(Color(kept.GetRed(1, 1), kept.GetGreen(1, 1), kept.GetBlue(1, 1)), Color(7, 8, 9))
        << "without alpha no pixel changes";
}

TEST_F(ThemedButtons, ThePlainBitmapButtonKeepsItsGreyedCopyInStep)
{
    auto* button = new hvBitmapButton(frame_, wxID_ANY, AlphaSquare(8, Color(250, 0, 0), 255));
    ASSERT_TRUE(button->GetGreyedBitmap().IsOk());
    const wxImage first = button->GetGreyedBitmap().ConvertToImage();
    // Faded toward the brightness 128: (250 x 0.4 + 128 x 0.6) and (0 x 0.4 + 128 x 0.6).
    EXPECT_EQ(first.GetRed(4, 4), 176);
    // Both sums are cut, not rounded: 100 + 76.8 = 176.8 gives 176, and 0 + 76.8 gives 76.
    EXPECT_EQ(first.GetBlue(4, 4), 76);

    // Red and blue trade places, so a stale greyed copy would still show 176 in red.
    button->SetBitmap(AlphaSquare(8, Color(0, 0, 250), 255));
    const wxImage second = button->GetGreyedBitmap().ConvertToImage();
    EXPECT_EQ(second.GetRed(4, 4), 76) << "made again from the new normal bitmap";
    EXPECT_EQ(second.GetBlue(4, 4), 176);
    EXPECT_FALSE(hvBitmapButton::GetDisabledBitmap(wxNullBitmap, 128).IsOk());
    EXPECT_FALSE(button->IsPressed());
}

} // namespace
