// The merge buttons on a relation pane: the pane places its buttons whenever it is resized, upright or lying,
// by the session's merge mode; a button paints its arrow centred over the control gradient, paler while
// disabled.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "TestTextSession.h"
#include "ThemedFrameTest.h"
#include "textview/ui/RelPane.h"
#include "textview/ui/VDButtonEx.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

constexpr int kSide = 13;

class SplitButtonStrip : public vdtest::ThemedFrameTest {
protected:
    SplitButtonStrip() : ThemedFrameTest("split buttons", wxSize(1000, 500), true) {}
    // A strip with its six buttons, sized after they exist, as the session frame builds it.
    CRelPane* MakeStrip(TestTextViewSession& session, int id, wxSize size, int buttons = 6)
    {
        auto* pane = new CRelPane(&session, frame_, id, wxPoint(0, 0), wxSize(5, 5));
        for (int slot = 0; slot < buttons; ++slot) {
            auto* b = new CVDButtonEx(pane, static_cast<unsigned>(vd::kSplitButtonFirstId + slot), 3,
                                      static_cast<unsigned char>(13 + slot), 1);
            b->SetSize(kSide, kSide);
            b->Move(1, 1);
            buttons_[static_cast<std::size_t>(slot)] = b;
        }
        pane->SetSize(size);
        wxTheApp->ProcessIdle();
        return pane;
    }
    wxPoint At(int slot) const { return buttons_[static_cast<std::size_t>(slot)]->GetPosition(); }
    static wxImage Paint(CVDButtonEx* button)
    {
        wxBitmap bitmap(button->GetClientSize());
        wxMemoryDC dc(bitmap);
        button->PaintButton(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    std::array<CVDButtonEx*, 6> buttons_{};
};

TEST_F(SplitButtonStrip, AResizedStripPlacesItsButtonsByOrientationAndMergeMode)
{
    ComparedTextPair pair("a\n", "b\n");
    TestTextViewSession session(pair);
    session.splitStyle = vd::SplitButtonStyle::TextLines;
    CRelPane* strip = MakeStrip(session, kRelPane12Id, wxSize(kSide, 400));
    // Upright: centred across, around the middle row 200 with 2 pixels between the groups.
    const int upright[] = {155, 170, 185, 202, 215, 230};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(At(slot), wxPoint(0, upright[slot])) << slot;

    // Lying, plain merging: the two plain buttons around column 450, the others stay where they were.
    session.vertical = false;
    session.splitStyle = vd::SplitButtonStyle::Text;
    strip->SetSize(900, kSide);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(At(vd::kSplitLTRD), wxPoint(427, 0));
    EXPECT_EQ(At(vd::kSplitRTLD), wxPoint(460, 0));
    EXPECT_EQ(At(vd::kSplitLTRB), wxPoint(0, upright[vd::kSplitLTRB]));
}

TEST_F(SplitButtonStrip, TheGitStripAndAnIncompleteSetAreLeftAlone)
{
    ComparedTextPair pair("a\n", "b\n");
    TestTextViewSession session(pair);
    session.splitStyle = vd::SplitButtonStyle::Text;
    struct Case {
        int id;
        int buttons;
    };
    for (const Case& c : {Case{kRelPaneGitId, 6}, Case{kRelPane12Id, 5}}) {
        SCOPED_TRACE(c.id);
        CRelPane* strip = MakeStrip(session, c.id, wxSize(kSide, 400), c.buttons);
        EXPECT_EQ(At(vd::kSplitLTRD), wxPoint(1, 1));
        strip->Destroy();
        buttons_ = {};
    }
}

TEST_F(SplitButtonStrip, TheArrowIsCentredAndPalerWhileDisabled)
{
    ComparedTextPair pair("a\n", "b\n");
    TestTextViewSession session(pair);
    MakeStrip(session, kRelPane12Id, wxSize(kSide, 400));
    CVDButtonEx* button = buttons_[vd::kSplitLTRD];
    const kortaThemes::ThemePropertyButton theme;
    const wxColour ink = kortaThemes::wxCol(theme.color.text.normal);

    button->SetIconNew(0);
    wxImage enabled = Paint(button);
    // The 9-pixel arrow starts 2 pixels in: its shaft begins at column 2 and its tip is column 10 of row 6.
    EXPECT_EQ(Pixel(enabled, 2, 6), ink);
    EXPECT_EQ(Pixel(enabled, 10, 6), ink);
    EXPECT_NE(Pixel(enabled, 1, 6), ink);
    EXPECT_NE(Pixel(enabled, 11, 6), ink);
    EXPECT_NE(Pixel(enabled, 10, 2), ink) << "the head narrows to its tip";

    // Disabled, the arrow keeps its shape but sinks toward the button's face: far less contrast.
    button->EnableBtn(false);
    const wxImage disabled = Paint(button);
    auto contrast = [](const wxImage& image) {
        const wxColour a = Pixel(image, 10, 6), b = Pixel(image, 1, 6);
        return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
    };
    EXPECT_NE(Pixel(disabled, 10, 6), ink);
    EXPECT_EQ(Pixel(disabled, 10, 6), Pixel(disabled, 2, 6)) << "the shaft and the tip share the pale ink";
    EXPECT_LT(2 * contrast(disabled), contrast(enabled));
    EXPECT_GT(contrast(disabled), 0);

    button->EnableBtn(true);
    button->SetIconNew(-1);
    const wxImage blank = Paint(button);
    EXPECT_EQ(Pixel(blank, 10, 6), Pixel(blank, 1, 6)) << "no picture: the gradient alone";
}

} // namespace

// The toolkit's own cursor kinds, as the display library numbers them (this test has no GTK headers).
extern "C" int gdk_cursor_get_cursor_type(GdkCursor* cursor);
constexpr int kGdkHand2 = 60;
constexpr int kGdkLeftPtr = 68;

namespace {

TEST_F(SplitButtonStrip, ThePointerOverAButtonIsTheArrowWhateverTheStripShows)
{
    ComparedTextPair pair("a\n", "b\n");
    TestTextViewSession session(pair);
    CRelPane* pane = MakeStrip(session, kRelPane12Id, wxSize(kSide, 400));
    pane->SetCursor(wxCursor(wxCURSOR_HAND));
    CVDButtonEx* button = buttons_[0];
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(button);
    move.SetPosition(wxPoint(kSide / 2, kSide / 2));
    button->GetEventHandler()->ProcessEvent(move);
    ASSERT_TRUE(button->GetCursor().IsOk());
    EXPECT_EQ(gdk_cursor_get_cursor_type(button->GetCursor().GetCursor()), kGdkLeftPtr);
    EXPECT_EQ(gdk_cursor_get_cursor_type(pane->GetCursor().GetCursor()), kGdkHand2) << "the strip keeps its own";
}

} // namespace
