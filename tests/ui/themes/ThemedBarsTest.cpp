// The themed toolbar art, status bar, splitter, sash layout window and lists: their painting from the
// theme's colours and the re-theming of their windows.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/renderer.h>

#include "PaintProbe.h"
#include "TestThemeFrame.h"
#include "support/PumpUntil.h"
#include "themes/ui/KortaListCtrl.h"
#include "themes/ui/KortaSplitterWindow.h"
#include "themes/ui/KortaStatusBar.h"
#include "themes/ui/KortaToolBarArt.h"
#include "themes/ui/ToolkitThemeValues.h"

using namespace kortaThemes;

namespace {

// Gives the theme known colours, so that one pixel read back from a PaintProbe or one colour asked
// of a window tells which theme value was used. Tests build their art or window after SetUp, which
// loads these values; a colour changed later reaches a living object through
// ThemableControl::ApplyThemes.
class ThemedBars : public vdtest::TestThemeFrame {
protected:
    // Shows the frame, so that the test's windows and client contexts belong to a window on the
    // screen.
    ThemedBars() : TestThemeFrame(true) {}
    void SetUp() override
    {
        // Has to run first: it creates the library and sets theme_, which the next line follows.
        TestThemeFrame::SetUp();
        WindowLayout& w = theme_->windowLayout_;
        w.menuItemBackgroundHighlighted.color_ = Color(0, 0, 160);
        w.menuItemBorderHighlighted.color_ = Color(0, 0, 250);
        w.menuItemCheckedBackgroundHighlighted.color_ = Color(160, 0, 0);
        w.toolbarButtonBackgroundToggle.color_ = Color(0, 100, 0);
        w.toolbarButtonBorderToggle.color_ = Color(0, 200, 0);
        w.toolbarButtonBackgroundPressed.color_ = Color(160, 0, 0);
        w.toolbarButtonBackgroundHighlight.color_ = Color(0, 0, 160);
        w.toolbarButtonBorderHighlight.color_ = Color(0, 0, 250);
        // Both ends of each gradient here are the same colour, so a pixel has one expected value
        // wherever it lies.
        w.toolbarDropDownButton.gradient_ = Gradient(Color(30, 30, 30), Color(30, 30, 30));
        w.toolbarDropDownButtonIcon.color_ = Color(255, 255, 255);
        w.statusBarBackground.gradient_ = Gradient(Color(10, 10, 60), Color(10, 10, 60));
        w.statusBarSeparator.color_ = Color(255, 0, 0);
        w.statusBarText.color_ = Color(255, 255, 255);
        w.splitterWindowDivider.color_ = Color(0, 255, 0);
        w.dockablePanelBackground.color_ = Color(40, 40, 40);
        w.dockablePanelText.color_ = Color(230, 230, 230);
        w.listCtrlHeaderBackground.gradient_ = Gradient(Color(50, 0, 50), Color(50, 0, 50));
        w.listCtrlHeaderBorder.color_ = Color(255, 128, 0);
        w.inputFieldBackground.color_ = Color(250, 250, 250);
        w.inputFieldText.color_ = Color(5, 5, 5);
    }
};

TEST_F(ThemedBars, AToolButtonShowsPressedHoveredAndCheckedLooks)
{
    kortaToolBarArt art;
    const ThemePropertyToolBarArt& theme = art.GetThemePropertyToolBarArt();
    // A lightness of 100 leaves a colour as it is and 200 gives white, so 110 moves it a tenth of
    // the way to white.
    const Color toggleLit = FromWxCol(wxCol(theme.color.button.background.toggle).ChangeLightness(110));
    struct Case {
        const char* name;
        int state;
        Color fill;
    };
    // Where states are combined, the cases fix which one wins: pressed beats checked, hover
    // lightens the checked fill, and disabled suppresses hover, so the probe's own background (9,
    // 9, 9) shows through.
    const Case cases[] = {
        {"pressed", wxAUI_BUTTON_STATE_PRESSED | wxAUI_BUTTON_STATE_CHECKED, theme.color.button.background.pressed},
        {"hovered", wxAUI_BUTTON_STATE_HOVER, theme.color.button.background.highlight},
        {"hovered checked", wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_CHECKED, toggleLit},
        {"checked", wxAUI_BUTTON_STATE_CHECKED, theme.color.button.background.toggle},
        {"disabled", wxAUI_BUTTON_STATE_DISABLED | wxAUI_BUTTON_STATE_HOVER, Color(9, 9, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxAuiToolBarItem item;
        // The toolkit's generic art draws a sticky item as if hovered, which would cover the plain
        // checked look.
        item.SetSticky(false); // the toolkit makes items sticky by default
        item.SetState(c.state);
        const vdtest::PaintProbe probe(wxSize(30, 30), wxColour(9, 9, 9),
                                       [&](wxDC& dc) { art.DrawButton(dc, frame_, item, wxRect(0, 0, 24, 24)); });
        // The middle of the 24 by 24 button, away from its border; the item has no picture that
        // could lie over the fill.
        EXPECT_EQ(probe.At(12, 12), c.fill);
    }
}

TEST_F(ThemedBars, TheOverflowButtonIsAThemedDownwardTriangleInEveryTheme)
{
    kortaToolBarArt art;
    // The button starts at (4, 4) and not at the origin, so a triangle placed without the
    // rectangle's offset would miss the points below. The black backdrop tells an unpainted pixel
    // from the button's (30, 30, 30).
    const vdtest::PaintProbe probe(wxSize(40, 40), *wxBLACK,
                                   [&](wxDC& dc) { art.DrawOverflowButton(dc, frame_, wxRect(4, 4, 24, 24), 0); });
    // s = 216: corners (x + 7, y + 7), (x + 16, y + 7) and (x + 11, y + 16).
    EXPECT_EQ(probe.At(4 + 11, 4 + 8), Color(255, 255, 255)) << "inside the triangle";
    // The point (15, 22) lies two rows below the tip and still inside the button, which ends at
    // row 27.
    EXPECT_EQ(probe.At(4 + 11, 4 + 18), Color(30, 30, 30)) << "below the tip";
    EXPECT_EQ(probe.At(4 + 5, 4 + 7), Color(30, 30, 30)) << "left of the base";
}

// Every tool of a table of labels, pictures and drop downs, in each sizing flag and label orientation, sized by
// the one art (which keeps what it measured) and by a fresh toolkit art in the same font and settings.
void ExpectToolkitToolSizes(kortaToolBarArt& art, const wxFont& font, wxDC& dc, wxWindow* wnd)
{
    // No text, a short one, one with a space, and one with accented and Chinese letters, which may
    // need glyphs from another font.
    const wxString labels[] = {"", "Go", "Compare folders", "\u00dcber \u00e9t\u00e9 \u4e2d\u6587"};
    // An empty picture, and one that is not square, so a swap of width and height would show.
    const wxBitmapBundle pictures[] = {wxBitmapBundle(), wxBitmapBundle(wxBitmap(20, 18))};
    const unsigned flags[] = {0, wxAUI_TB_TEXT, wxAUI_TB_TEXT | wxAUI_TB_VERTICAL};
    const int orientations[] = {wxAUI_TBTOOL_TEXT_BOTTOM, wxAUI_TBTOOL_TEXT_RIGHT, wxAUI_TBTOOL_TEXT_LEFT};
    // Three flag sets, three orientations, four labels, two pictures and two drop down settings
    // make 144 tools for each call.
    for (unsigned flag : flags)
        for (int orientation : orientations) {
            // The art keeps the last of these settings after the function returns, so a caller
            // that goes on to measure sets its own flags and orientation again.
            art.SetFlags(flag);
            art.SetTextOrientation(orientation);
            // New for each setting, so the expected size cannot come from anything measured under
            // an earlier one.
            wxAuiGenericToolBarArt fresh;
            fresh.SetFont(font);
            fresh.SetFlags(flag);
            fresh.SetTextOrientation(orientation);
            for (const wxString& label : labels)
                for (const wxBitmapBundle& picture : pictures)
                    for (bool dropDown : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "flags " << flag << ", orientation " << orientation
                                                        << ", label '" << label << "', picture "
                                                        << picture.IsOk() << ", drop down " << dropDown);
                        wxAuiToolBarItem item;
                        item.SetLabel(label);
                        item.SetBitmap(picture);
                        item.SetHasDropDown(dropDown);
                        // As pairs, which the failure messages print.
                        auto sized = [&](wxAuiToolBarArt& by) {
                            // Called through the base class, so both arts are asked in the same
                            // way, with the same context, window and item.
                            const wxSize size = by.GetToolSize(dc, wnd, item);
                            return std::pair(size.x, size.y);
                        };
                        const std::pair expected = sized(fresh);
                        EXPECT_EQ(sized(art), expected);
                        // The second request can be answered from what the art kept, and has to
                        // give the same size as measuring did.
                        EXPECT_EQ(sized(art), expected) << "asked again";
                    }
        }
}

TEST_F(ThemedBars, ToolsAreSizedAsTheToolkitSizesThemInEachFontTheArtIsGiven)
{
    wxClientDC dc(frame_);
    const wxFont big = wxFontInfo(15).Bold();
    kortaToolBarArt art;
    {
        SCOPED_TRACE("the stock small font");
        // No font has been set on the art yet, so this also checks that it starts out with the
        // small font.
        ExpectToolkitToolSizes(art, *wxSMALL_FONT, dc, frame_);
    }
    wxAuiToolBarItem item;
    item.SetLabel("Compare folders");
    // Puts the art back to horizontal with the text at the right, after the helper left it
    // vertical with the text at the left.
    art.SetFlags(wxAUI_TB_TEXT);
    art.SetTextOrientation(wxAUI_TBTOOL_TEXT_RIGHT);
    const wxSize small = art.GetToolSize(dc, frame_, item);
    art.SetFont(big);
    // The same label was measured just before in the small font. A width kept by label alone,
    // without regard to the font, would come back unchanged here.
    EXPECT_GT(art.GetToolSize(dc, frame_, item).x, small.x) << "the label measured again in the new font";
    {
        SCOPED_TRACE("a larger bold font");
        ExpectToolkitToolSizes(art, big, dc, frame_);
    }
    // Re-theming sets the art's font again, so a font given through SetFont lasts until the next
    // change of theme.
    ThemableControl::ApplyThemes();
    {
        SCOPED_TRACE("back to the small font with the theme");
        ExpectToolkitToolSizes(art, *wxSMALL_FONT, dc, frame_);
    }
}

// Every bar's art keeps what it measured for the others; the desktop's text scaling measures a font's labels anew.
TEST_F(ThemedBars, BarsShareMeasuredLabelsOnlyAtTheSameTextResolution)
{
    wxAuiToolBarItem item;
    item.SetLabel("Compare folders");
    // Sets the flags and orientation each time, because the arts passed in may come straight from
    // the constructor or from the size helper. Each call opens a new client context, so it
    // measures at the resolution of that moment.
    auto labelWidth = [&](kortaToolBarArt& art) {
        wxClientDC dc(frame_);
        art.SetFlags(wxAUI_TB_TEXT);
        art.SetTextOrientation(wxAUI_TBTOOL_TEXT_RIGHT);
        return art.GetToolSize(dc, frame_, item).x;
    };
    kortaToolBarArt first;
    const int before = labelWidth(first);
    GdkScreen* screen = gdk_screen_get_default();
    const double resolution = gdk_screen_get_resolution(screen);
    // GDK reports -1 while no resolution has been set, and doubling that would give no usable
    // value, so 192 is used then: twice the usual 96.
    gdk_screen_set_resolution(screen, resolution > 0 ? resolution * 2 : 192);
    {
        SCOPED_TRACE("text scaled up");
        kortaToolBarArt second;
        wxClientDC dc(frame_);
        ExpectToolkitToolSizes(second, *wxSMALL_FONT, dc, frame_);
        EXPECT_GT(labelWidth(second), before);
        // The first art measured this label before the scaling, so equal widths mean it did not
        // reuse its old value.
        EXPECT_EQ(labelWidth(first), labelWidth(second)) << "the first bar's art measures anew too";
    }
    // The resolution belongs to the screen and not to this test. The checks above are EXPECTs,
    // which carry on after a failure, so this line is reached; an ASSERT placed before it could
    // leave the scaling on for later tests.
    gdk_screen_set_resolution(screen, resolution);
    kortaToolBarArt third;
    EXPECT_EQ(labelWidth(third), before) << "text scaled back";
}

TEST_F(ThemedBars, TheStatusBarSeparatesItsFieldsAndSkipsEmptyOnes)
{
    auto* bar = new kortaStatusBar(0, frame_);
    // The width of -1 takes what the other fields leave of the bar.
    const int widths[] = {100, 0, 80, -1};
    bar->SetFieldsCount(4, widths);
    bar->SetSize(0, 0, 400, 24);
    EXPECT_EQ(bar->GetName(), "statusBar");
    const vdtest::PaintProbe probe(bar->GetClientSize(), *wxBLACK, [&](wxDC& dc) { bar->PaintBar(dc); });
    wxRect second, third;
    // The fields are counted from 0, so index 2 is the third field and index 3 the fourth. Without
    // their rectangles the pixel checks would mean nothing, hence the ASSERT.
    ASSERT_TRUE(bar->GetFieldRect(2, second));
    ASSERT_TRUE(bar->GetFieldRect(3, third));
    const int row = bar->GetClientSize().y / 2;
    EXPECT_EQ(probe.At(second.x, row), Color(255, 0, 0)) << "a separator at the third field";
    EXPECT_EQ(probe.At(third.x, row), Color(255, 0, 0)) << "and at the fourth";
    // Four fields give two separators: the first field has none at its start, and the zero-width
    // one is passed over.
    EXPECT_EQ(probe.CountInRow(row, Color(255, 0, 0)), 2) << "none for the zero-width field or the first";
    EXPECT_EQ(probe.At(third.x + 2, row), Color(10, 10, 60)) << "the gradient behind";

    // Changing the theme alone does not reach the bar, which paints from the colours it has
    // loaded; ApplyThemes makes it load them again.
    theme_->windowLayout_.statusBarSeparator.color_ = Color(0, 255, 255);
    ThemableControl::ApplyThemes();
    const vdtest::PaintProbe after(bar->GetClientSize(), *wxBLACK, [&](wxDC& dc) { bar->PaintBar(dc); });
    EXPECT_EQ(after.At(third.x, row), Color(0, 255, 255));
}

// A menu's help text, once gone, leaves a lone NUL in the field it borrowed (the toolkit's mark of an empty field
// to give back): the field shows nothing, not an escaped NUL.
TEST_F(ThemedBars, AFieldGivenBackEmptyByAMenuShowsNothing)
{
    auto* bar = new kortaStatusBar(0, frame_);
    const int widths[] = {200, -1};
    bar->SetFieldsCount(2, widths);
    bar->SetSize(0, 0, 400, 24);
    // Sets the first field's text and paints the bar at once, so the three pictures differ by that
    // text alone.
    const auto painted = [&](const wxString& text) {
        bar->SetStatusText(text, 0);
        return vdtest::PaintProbe(bar->GetClientSize(), *wxBLACK, [&](wxDC& dc) { bar->PaintBar(dc); });
    };
    const vdtest::PaintProbe empty = painted(wxEmptyString);
    // A string of length one that holds the NUL character, not an empty string.
    const vdtest::PaintProbe marked = painted(wxString(wxUniChar(0), 1));
    // Four visible characters: a backslash, an x and two zeros. This is the picture the NUL must
    // not produce.
    const vdtest::PaintProbe escaped = painted("\\x00");
    int differing = 0, differingFromEscaped = 0;
    // Compares the 200 columns of the first field pixel by pixel, adding one for each that differs
    // from the empty field.
    for (int y = 0; y < bar->GetClientSize().y; ++y)
        for (int x = 0; x < 200; ++x) {
            differing += marked.At(x, y) != empty.At(x, y);
            differingFromEscaped += escaped.At(x, y) != empty.At(x, y);
        }
    // Guards the check after it: were text not painted at all, the marked and the empty field
    // would match for the wrong reason.
    EXPECT_GT(differingFromEscaped, 0) << "a text in the field shows";
    EXPECT_EQ(differing, 0);
}

TEST_F(ThemedBars, TheSplitterSashIsFlatWithItsLineAQuarterIn)
{
    // Built in two steps; Create takes the theme index ahead of the usual window arguments.
    auto* splitter = new kortaSplitterWindow();
    ASSERT_TRUE(splitter->Create(0, frame_, wxID_ANY, wxPoint(0, 0), wxSize(300, 200)));
    EXPECT_EQ(splitter->GetName(), "splitter");
    auto paint = [&] {
        return vdtest::PaintProbe(wxSize(300, 200), *wxBLACK, [&](wxDC& dc) { splitter->DrawSash(dc); });
    };
    // (40, 40, 40) is the pane background, which fills the sash once the window is split.
    EXPECT_EQ(paint().CountInRow(100, Color(40, 40, 40)), 0) << "unsplit: no sash";
    splitter->SplitVertically(new wxWindow(splitter, wxID_ANY), new wxWindow(splitter, wxID_ANY), 120);
    const int t = wxRendererNative::Get().GetSplitterParams(splitter).widthSash;
    // Asked of the window, not assumed to be 120, since the splitter may adjust the position it
    // was given.
    const int p = splitter->GetSashPosition();
    const vdtest::PaintProbe split = paint();
    // Integer division: a sash 8 wide has its line at offset 2, one 5 wide at offset 1.
    EXPECT_EQ(split.At(p + t / 4, 100), Color(0, 255, 0));
    // Below a width of 4 the quarter rounds to 0 and the line covers the sash's first column, so
    // no flat pixel is left of it to check.
    if (t / 4 > 0) {
        EXPECT_EQ(split.At(p, 100), Color(40, 40, 40));
    }
}

TEST_F(ThemedBars, ASashLayoutWindowPaintsOnlyItsShownSash)
{
    auto* window = new kortaSashLayoutWindow(2, frame_, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
    EXPECT_EQ(window->GetThemeIndex(), 0) << "one colour for every index";
    EXPECT_EQ(window->GetName(), "layoutWindow");
    window->SetSashVisible(wxSASH_RIGHT, true);
    const int m = window->GetEdgeMargin(wxSASH_RIGHT);
    ASSERT_GT(m, 0);
    const wxSize client = window->GetClientSize();
    const vdtest::PaintProbe probe(client, *wxBLACK, [&](wxDC& dc) { window->PaintSashes(dc); });
    // The last column belongs to the right sash. The next check reads the first column outside it:
    // with a client width of 200 and a margin of 4, the sash covers 196 to 199 and column 195
    // stays black.
    EXPECT_EQ(probe.At(client.x - 1, client.y / 2), Color(0, 255, 0));
    EXPECT_EQ(probe.At(client.x - m - 1, client.y / 2), Color(0, 0, 0));
    EXPECT_NE(probe.At(client.x / 2, 0), Color(0, 255, 0)) << "no top sash";
}

TEST_F(ThemedBars, ASashLayoutWindowLaysItsChildrenOutAsTheToolkitDoes)
{
    // Every set of shown sashes, with and without an extra border, one child and two, against the toolkit's own
    // layout of a plain sash layout window of the same size.
    for (int sashes = 0; sashes < 16; ++sashes) {
        for (const int extra : {0, 3}) {
            for (const int count : {1, 2}) {
                auto* themed = new kortaSashLayoutWindow(0, frame_, wxID_ANY, wxPoint(0, 0), wxSize(50, 40));
                auto* plain = new wxSashLayoutWindow(frame_, wxID_ANY, wxPoint(0, 0), wxSize(50, 40));
                for (wxSashWindow* w : {static_cast<wxSashWindow*>(themed), static_cast<wxSashWindow*>(plain)}) {
                    // Bit 0 is the top edge, then right, bottom and left, in the order of the
                    // toolkit's enumeration. For example, 5 is binary 0101 and shows the top and
                    // bottom sashes.
                    for (int edge = 0; edge < 4; ++edge)
                        w->SetSashVisible(static_cast<wxSashEdgePosition>(edge), (sashes >> edge & 1) != 0);
                    w->SetExtraBorderSize(extra);
                    // The parent window owns these children. Their widths of 10 and 11 keep the
                    // two apart before the layout.
                    for (int c = 0; c < count; ++c)
                        new wxWindow(w, wxID_ANY, wxDefaultPosition, wxSize(10 + c, 10));
                }
                // Each window's own resize handler, run here whether or not the toolkit sends its size event
                // from SetSize at once.
                for (wxSashWindow* w : {static_cast<wxSashWindow*>(themed), static_cast<wxSashWindow*>(plain)}) {
                    // May already run the layout once. The event sent after it has the same size,
                    // so running the handler twice has to give the same rectangles.
                    w->SetSize(wxSize(160, 90));
                    wxSizeEvent resized(w->GetSize(), w->GetId());
                    resized.SetEventObject(w);
                    w->HandleWindowEvent(resized);
                }
                for (int c = 0; c < count; ++c)
                    EXPECT_EQ(themed->GetChildren()[c]->GetRect(), plain->GetChildren()[c]->GetRect())
                        << "sashes " << sashes << ", extra " << extra << ", child " << c << " of " << count;
                // Removes the pair before the next round; otherwise the frame would gather 128
                // windows by the end.
                themed->Destroy();
                plain->Destroy();
            }
        }
    }
}

TEST_F(ThemedBars, ASashLayoutWindowSizedBeforeItsFrameShowsDrawsNothingOnTheScreen)
{
    // The screen's top left corner, where a window's context draws when the window is not on the screen yet.
    // Each read of the screen is a round trip to the X server, so everything asked of it before has been done.
    const wxRect corner(0, 0, 300, 150);
    // The fixture's frame sits at (0, 0), right over the corner that is read, so it has to be out
    // of the way.
    frame_->Hide();
    {
        wxScreenDC screen;
        screen.SetPen(*wxBLACK_PEN);
        screen.SetBrush(*wxBLACK_BRUSH);
        screen.DrawRectangle(corner);
    }
    const auto litPixels = [&] {
        wxBitmap shot(corner.GetSize());
        {
            // The inner block ends the memory context, and so releases the bitmap, before the
            // bitmap is turned into an image.
            wxMemoryDC memory(shot);
            wxScreenDC screen;
            memory.Blit(0, 0, corner.width, corner.height, &screen, corner.x, corner.y);
        }
        const wxImage image = shot.ConvertToImage();
        int lit = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                lit += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) != 0 ? 1 : 0;
        return lit;
    };
    // Without a dark start the count at the end would say nothing about the sash window, so the
    // test stops here.
    ASSERT_EQ(litPixels(), 0) << "the corner starts dark";
    // Never shown, and placed at (700, 500), clear of the corner.
    auto* hidden = new wxFrame(nullptr, wxID_ANY, "not shown", wxPoint(700, 500), wxSize(300, 200));
    auto* sash = new kortaSashLayoutWindow(0, hidden, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
    new wxWindow(sash, wxID_ANY);
    // All four sashes are on, so each resize has something to draw on every side.
    for (int edge = 0; edge < 4; ++edge)
        sash->SetSashVisible(static_cast<wxSashEdgePosition>(edge), true);
    // Both sizes fit within the 300 by 150 corner, so sashes drawn at the screen's origin would be
    // seen whole.
    sash->SetSize(wxSize(220, 110));
    sash->SetSize(wxSize(240, 120));
    EXPECT_EQ(litPixels(), 0);
    hidden->Destroy();
}

TEST_F(ThemedBars, TheListControlPaintsItsHeaderColumnsAndTheRest)
{
    auto* list = new kortaListCtrl(0, frame_, wxID_ANY, wxPoint(0, 0), wxSize(300, 150), wxLC_REPORT);
    // Widths of 60, 0 and 50 put the columns at 0, 60 and 60, and leave the header empty from 110
    // on.
    list->InsertColumn(0, "A very long column title", wxLIST_FORMAT_LEFT, 60);
    list->InsertColumn(1, "Zero", wxLIST_FORMAT_LEFT, 0);
    list->InsertColumn(2, "B", wxLIST_FORMAT_LEFT, 50);
    ASSERT_NE(list->GetHeaderWindow(), nullptr);
    EXPECT_EQ(list->GetBackgroundColour(), wxColour(250, 250, 250));
    EXPECT_EQ(list->GetTextColour(), wxColour(5, 5, 5));

    const vdtest::PaintProbe probe(wxSize(300, 24), *wxBLACK,
                                   [&](wxDC& dc) { list->PaintHeader(dc, wxRect(0, 0, 300, 24)); });
    const Color border(255, 128, 0), gradient(50, 0, 50);
    EXPECT_EQ(probe.At(0, 1), border);
    // The first column covers 0 to 59. Its lines stand at 0 and 58, and the last pixel keeps the
    // gradient.
    EXPECT_EQ(probe.At(58, 1), border) << "the second line one pixel in from the right";
    EXPECT_EQ(probe.At(59, 1), gradient);
    EXPECT_EQ(probe.At(60, 1), border) << "the zero-width column moved nothing";
    EXPECT_EQ(probe.At(200, 1), gradient) << "the rest of the header";

    // Without wxLC_REPORT the list is in icon mode. This index takes the pane background, where
    // the first list used the input field's.
    auto* icons = new kortaListCtrl(ThemePropertyListCtrl::HV_OUTPUT_PANEL, frame_, wxID_ANY);
    EXPECT_EQ(icons->GetHeaderWindow(), nullptr) << "no header outside report mode";
    EXPECT_EQ(icons->GetBackgroundColour(), wxColour(40, 40, 40));
    theme_->windowLayout_.dockablePanelBackground.color_ = Color(1, 2, 3);
    ThemableControl::ApplyThemes();
    // The list follows the theme without being built again, and its scrollbar trough takes the
    // same colour as its background.
    EXPECT_EQ(icons->GetBackgroundColour(), wxColour(1, 2, 3));
    EXPECT_EQ(icons->GetThemedScrollbars().trough, Color(1, 2, 3));
}

TEST_F(ThemedBars, TheListBoxTakesPaneColoursAndFont)
{
    auto* box = new kortaListBox(0, frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxArrayString());
    EXPECT_EQ(box->GetBackgroundColour(), wxColour(40, 40, 40));
    EXPECT_EQ(box->GetForegroundColour(), wxColour(230, 230, 230));
    EXPECT_EQ(box->GetThemedScrollbars().trough, Color(40, 40, 40));
    // Just the text colour changes, so the last check shows that ApplyThemes loads the box's
    // colours anew.
    theme_->windowLayout_.dockablePanelText.color_ = Color(9, 8, 7);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(box->GetForegroundColour(), wxColour(9, 8, 7));
}

} // namespace
