// Drawing helpers on a memory bitmap with a fixed-pitch font: DrawText cutting and centring, fills, colours.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>
#include <wx/settings.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstring>
#include <functional>

#include "foundation/ui/ToolkitColours.h"
#include "foundation/ui/DrawText.h"
#include "foundation/ui/MouseAndScroll.h"
#include "foundation/ui/RectDrawing.h"

namespace {

// Every image from Paint has this size, which SameImage relies on.
constexpr int kWidth = 240;
constexpr int kHeight = 80;

// With a fixed pitch, n characters are n times one character's width, so the tests can compute
// expected positions and cuts.
wxFont FixedFont() { return wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)); }

// Paints a white bitmap with the fixed font selected and black text, then lets `draw` work on it.
wxImage Paint(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(FixedFont());
    dc.SetTextForeground(*wxBLACK);
    draw(dc);
    // The bitmap is taken out of the context before it is read, so that the drawing is finished
    // and nothing else holds it.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Compares the RGB bytes only, 240 * 80 * 3 = 57600 of them, without checking sizes: both images
// must come from Paint, or the comparison could read past the end of a smaller one.
bool SameImage(const wxImage& a, const wxImage& b)
{
    return std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(kWidth) * kHeight * 3) == 0;
}

bool Blank(const wxImage& image) { return SameImage(image, Paint([](wxDC&) {})); }

RECT_VDX Rect(int left, int top, int right, int bottom) { return RECT_VDX{left, top, right, bottom}; }

// The width of one character of the fixed font and a line's height.
wxSize CharCell()
{
    // Measured inside Paint so that the context carries the same font the drawing cases use.
    wxSize cell;
    Paint([&](wxDC& dc) { cell = dc.GetTextExtent("M"); });
    return cell;
}

// Each case draws once through korta_util::DrawText and once with plain wxDC calls at computed
// positions; the two images must match in every pixel.
TEST(DrawText, LinesShareTheHeightAndCentreAsTheFormatAsks)
{
    const wxSize cell = CharCell();
    struct Case {
        const char* name;
        const wchar_t* text;
        RECT_VDX rect;
        unsigned int format;
        std::function<void(wxDC&)> expected;
    };
    // The first case has 42 - 2 = 40 pixels of height, so each line gets 20 and the second starts
    // at 2 + 20 = 22. Formats 37 and 36 differ only in bit 1, which adds the horizontal centring;
    // 5 is 37 without the 32, and there the line feed splits the text. The last rectangle is four
    // and a half characters wide, so four of the ten letters remain.
    const Case cases[] = {
        {"two lines, each half the height", L"ab\ncd", Rect(3, 2, 200, 42), 0,
         [](wxDC& dc) { dc.DrawText("ab", 3, 2); dc.DrawText("cd", 3, 22); }},
        {"single line keeps the line feed as one line", L"ab\ncd", Rect(3, 2, 200, 42), korta_util::DT_SINGLELINE,
         [](wxDC& dc) { dc.DrawText("ab\ncd", 3, 2); }},
        {"centred both ways on one line", L"abc", Rect(10, 0, 110, 60), 37,
         [&](wxDC& dc) { dc.DrawText("abc", 10 + (100 - 3 * cell.x) / 2, (60 - cell.y) / 2); }},
        {"centred vertically only", L"abc", Rect(10, 0, 110, 60), 36,
         [&](wxDC& dc) { dc.DrawText("abc", 10, (60 - cell.y) / 2); }},
        {"several lines centred both ways", L"a\nbcd", Rect(0, 0, 100, 2 * cell.y + 20), 5,
         [&](wxDC& dc) {
             // Each line gets cell.y + 10 pixels, which leaves 5 above its text; the second line's
             // text therefore starts at cell.y + 15.
             const int lineHeight = (2 * cell.y + 20) / 2;
             dc.DrawText("a", (100 - cell.x) / 2, (lineHeight - cell.y) / 2);
             dc.DrawText("bcd", (100 - 3 * cell.x) / 2, lineHeight + (lineHeight - cell.y) / 2);
         }},
        {"a trailing line feed adds an empty last line", L"ab\n", Rect(0, 0, 200, 40), 0,
         [](wxDC& dc) { dc.DrawText("ab", 0, 0); }},
        {"a line wider than the room keeps what fits by the average width", L"abcdefghij",
         Rect(5, 0, 5 + 4 * cell.x + cell.x / 2, 30), 0, [](wxDC& dc) { dc.DrawText("abcd", 5, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DrawText takes a pointer to a rectangle it could change, so it gets a copy, and the
        // horizontal edges are compared afterwards.
        RECT_VDX rect = c.rect;
        const RECT_VDX before = rect;
        SIZE_VDX size;
        const wxImage drawn = Paint([&](wxDC& dc) { size = korta_util::DrawText(dc, c.text, -1, &rect, c.format); });
        EXPECT_TRUE(SameImage(drawn, Paint(c.expected)));
        // Without this, a case whose expected drawing also came out empty would pass.
        EXPECT_FALSE(Blank(drawn));
        EXPECT_EQ(rect.left, before.left);
        EXPECT_EQ(rect.right, before.right);
    }
}

TEST(DrawText, ReturnsTheSizeOfTheLastLineDrawnAndStopsWhereNothingFits)
{
    const wxSize cell = CharCell();
    RECT_VDX rect = Rect(0, 0, 200, 40);
    SIZE_VDX size;
    // The result is the width of "xy", two characters, and not that of the wider first line. The
    // count of 0 passed here does not shorten the text.
    Paint([&](wxDC& dc) { size = korta_util::DrawText(dc, L"abcdef\nxy", 0, &rect, 0); });
    EXPECT_EQ(size.x, 2 * cell.x);
    EXPECT_EQ(size.y, cell.y);

    // Room for ten characters and two spare pixels: sixteen are given, and the returned width is
    // that of the ten kept, not of the rectangle.
    rect = Rect(0, 0, 10 * cell.x + 2, 30);
    Paint([&](wxDC& dc) { size = korta_util::DrawText(dc, L"abcdefghijklmnop", 0, &rect, 0); });
    EXPECT_EQ(size.x, 10 * cell.x) << "cut to ten characters, measured again";

    // Not even one character fits: that line and the ones after it are not drawn, and the width is 0.
    rect = Rect(0, 0, cell.x - 1, 40);
    const wxImage drawn = Paint([&](wxDC& dc) { size = korta_util::DrawText(dc, L"abc\nd", 0, &rect, 0); });
    EXPECT_EQ(size.x, 0);
    EXPECT_TRUE(Blank(drawn));

    // Null text or rectangle draws nothing.
    EXPECT_TRUE(Blank(Paint([&](wxDC& dc) { size = korta_util::DrawText(dc, nullptr, 0, &rect, 0); })));
    EXPECT_EQ(size.x, 0);
    EXPECT_TRUE(Blank(Paint([&](wxDC& dc) { size = korta_util::DrawText(dc, L"abc", 3, nullptr, 0); })));
}

TEST(DrawText, TextColoursAndBackgroundMode)
{
    // The checks run inside the callback because the context exists only while Paint runs.
    Paint([](wxDC& dc) {
        korta_util::SetTextColor(dc, wxColour(10, 20, 30));
        korta_util::SetBkColor(dc, wxColour(40, 50, 60));
        EXPECT_EQ(dc.GetTextForeground(), wxColour(10, 20, 30));
        EXPECT_EQ(dc.GetTextBackground(), wxColour(40, 50, 60));
        korta_util::SetBkMode(dc, korta_util::OPAQUE);
        EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_SOLID);
        korta_util::SetBkMode(dc, 1);
        EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);
    });
}

TEST(Rectangles, ConversionsLoseOnePixelOnARoundTrip)
{
    // The right and bottom edges name the last pixel inside: 10 + 30 - 1 = 39 and 20 + 40 - 1 =
    // 59. The way back takes the plain difference, 39 - 10 = 29, so repeated conversions keep
    // shrinking a rectangle.
    const RECT_VDX r = korta_util::ToRECT(wxRect(10, 20, 30, 40));
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 39);
    EXPECT_EQ(r.bottom, 59);
    EXPECT_EQ(korta_util::ToCRect(r), wxRect(10, 20, 29, 39));
    EXPECT_EQ(korta_util::ToCRect(Rect(-5, -5, 5, 15)), wxRect(-5, -5, 10, 20));
}

TEST(Rectangles, FillColoursWidthLessOneAndKeepsThePen)
{
    wxPen before;
    wxPen after;
    const wxImage filled = Paint([&](wxDC& dc) {
        // A wide red pen makes any outline drawn by FillRect visible just outside the filled area,
        // and gives the later comparison a pen that is not the default.
        dc.SetPen(wxPen(*wxRED, 3));
        before = dc.GetPen();
        korta_util::FillRect(dc, wxRect(10, 10, 30, 20), *wxBLUE);
        after = dc.GetPen();
    });
    EXPECT_EQ(after, before);
    auto isBlue = [&](int x, int y) {
        return filled.GetRed(x, y) == 0 && filled.GetGreen(x, y) == 0 && filled.GetBlue(x, y) == 255;
    };
    // Row 15 and column 15 both cross the rectangle, so counting blue pixels along them gives its
    // painted size: columns 10 to 38 are 29, rows 10 to 28 are 19.
    int blueColumns = 0;
    for (int x = 0; x < kWidth; ++x)
        blueColumns += isBlue(x, 15);
    int blueRows = 0;
    for (int y = 0; y < kHeight; ++y)
        blueRows += isBlue(15, y);
    EXPECT_EQ(blueColumns, 29);
    EXPECT_EQ(blueRows, 19);
    EXPECT_TRUE(isBlue(10, 10));
    EXPECT_FALSE(isBlue(39, 15));
    EXPECT_EQ(filled.GetRed(9, 9), 255) << "no outline: the red pen is not used";

    // The outline form draws with the current pen and brush; the pointer form ignores a null context.
    const wxImage outlined = Paint([](wxDC& dc) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        korta_util::DrawRectangle(&dc, Rect(5, 5, 25, 15));
        korta_util::DrawRectangle(static_cast<wxDC*>(nullptr), Rect(5, 5, 25, 15));
    });
    // For right 25 and bottom 15 the far corner of the outline is at (24, 14); the limit of 100
    // allows for a blended black, while the inside and the outside must stay pure white.
    EXPECT_LT(outlined.GetRed(5, 5), 100); // the outline, however the toolkit smooths it
    EXPECT_LT(outlined.GetRed(24, 14), 100);
    EXPECT_EQ(outlined.GetRed(15, 10), 255) << "the transparent brush leaves the inside";
    EXPECT_EQ(outlined.GetRed(26, 16), 255);
}

TEST(Colours, ToolkitColourFormsAndSystemColours)
{
    // The darker form takes 20 from a channel of 26 but leaves 25 alone, so 25 and 26 pin the
    // boundary. The brighter form adds 20 and stops at 255, as 240 shows.
    EXPECT_EQ(korta_util::GetDarkerColor(wxColour(25, 26, 255)), wxColour(25, 6, 235));
    EXPECT_EQ(korta_util::GetBrighterColor(wxColour(240, 0, 100)), wxColour(255, 20, 120));
    // Two high channels make a colour light and one does not, whereas the theme check below
    // accepts a single high channel.
    EXPECT_TRUE(korta_util::IsLightColor(wxColour(200, 100, 200)));
    EXPECT_FALSE(korta_util::IsLightColor(wxColour(200, 100, 100)));
    EXPECT_TRUE(korta_util::IsLightTheme(wxColour(20, 20, 200)));
    // Dimming by 0.6 towards white gives 255 * 0.6 + 128 * 0.4 = 204.2, stored as 204; the
    // expected 254 for a full channel is one below the exact sum. The alpha of 10 is replaced by
    // 255.
    wxColour dim(0, 128, 255, 10);
    korta_util::VD_DimColor(dim, true, 0.6);
    EXPECT_EQ(dim, wxColour(153, 204, 254, 255));

    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    for (unsigned int index : {5u, 25u, 31u, 40u})
        EXPECT_EQ(korta_util::GetSysColor(index), window) << index;
    EXPECT_EQ(korta_util::GetSysColor(18), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    EXPECT_EQ(korta_util::GetSysColor(7), wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
}

const vd::FolderCompareColours* DarkColours(const void*)
{
    // Static because the caller receives a pointer that must stay valid after the function
    // returns.
    static const vd::FolderCompareColours colours{{20, 20, 20}, {230, 230, 230}, {90, 160, 255}, {200, 120, 200},
                                                   {100, 200, 100}, {255, 90, 90}, {80, 200, 220}};
    return &colours;
}

TEST(Colours, FolderCompareTextColourFollowsTheThemesColours)
{
    const wxColour windowText = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // With no theme the system's window text colour comes back undimmed, even though the flag is
    // true.
    EXPECT_EQ(korta_util::GetFMSTextColor(5, true, nullptr), windowText);
    int theme = 0; // any theme object: the installed source decides its colours
    // No source is installed yet at this point, so the built-in colours answer; this check has to
    // stay before the installation below.
    EXPECT_EQ(korta_util::GetFMSTextColor(5, false, &theme),
              vd::ToWxColour(vd::DefaultFolderCompareColours().newerText));
    vd::InstallFolderCompareColourSource(&DarkColours);
    EXPECT_EQ(korta_util::GetFMSTextColor(11, false, &theme), wxColour(255, 90, 90));
    // Each channel keeps 0.6 of its value: 255 becomes 153 and 90 becomes 54.
    EXPECT_EQ(korta_util::GetFMSTextColor(11, true, &theme), wxColour(153, 54, 54)); // dark theme: towards black
    // The installed source outlives the test unless it is removed, and later colour queries in the
    // same process would then get the dark set.
    vd::InstallFolderCompareColourSource(nullptr);
}

TEST(ScrollAndMouse, WindowsScrollCodesAndCursorPosition)
{
    struct Case {
        wxEventType type;
        unsigned int code;
    };
    // The last two rows show the fallback: an event type that is not one of the window scroll
    // events gives 4, including the scroll bar control's own line-up event.
    for (Case c : {Case{wxEVT_SCROLLWIN_LINEUP, 0}, Case{wxEVT_SCROLLWIN_LINEDOWN, 1}, Case{wxEVT_SCROLLWIN_PAGEUP, 2},
                   Case{wxEVT_SCROLLWIN_PAGEDOWN, 3}, Case{wxEVT_SCROLLWIN_THUMBTRACK, 5},
                   Case{wxEVT_SCROLLWIN_TOP, 6}, Case{wxEVT_SCROLLWIN_BOTTOM, 7},
                   Case{wxEVT_SCROLLWIN_THUMBRELEASE, 8}, Case{wxEVT_SCROLL_LINEUP, 4}, Case{wxEVT_PAINT, 4}})
        EXPECT_EQ(korta_util::GetWinScrollId(c.type, 1), c.code);
    EXPECT_FALSE(korta_util::GetCursorPos(nullptr));
    // Starts off at (-1, -1) so that a call which reports success without writing a position is
    // likely to be noticed.
    wxPoint where(-1, -1);
    EXPECT_TRUE(korta_util::GetCursorPos(&where));
    EXPECT_EQ(where, wxGetMousePosition());

    // The left button, pressed and released through the X server.
    wxUIActionSimulator sim;
    // Simulated input takes a trip through the X server, so events are processed five times with
    // 20 ms pauses, at least 100 ms in all, before the button state is read.
    auto settle = [] {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(20);
        }
    };
    sim.MouseMove(5, 5);
    settle();
    sim.MouseDown();
    settle();
    EXPECT_TRUE(korta_util::KORTA_IsMouseBtnPressed());
    // The release is also needed for what runs afterwards: a button left down would stay pressed
    // on the display.
    sim.MouseUp();
    settle();
    EXPECT_FALSE(korta_util::KORTA_IsMouseBtnPressed());
}

} // namespace
