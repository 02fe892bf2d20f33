// The Git panes' label: one line or centred rows cut to the pane, its own or the theme's text colour over the
// panel's background, the captions' font, and what the screen really shows of it.
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include "support/PumpUntil.h"
#include "themes/DisabledColours.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VDStatic.h"

using namespace kortaThemes;

namespace {

// The three channels differ, so swapped ones would be noticed, and the colour is far from the
// text's, so ink is easy to tell from background.
const wxColour kPanel(10, 20, 30);
const wxColour kThemeText(250, 250, 250);
const wxString kLongCaption =
    "The conflicts of the repository are listed below with their folders and the states of both sides";

// A theme library with one current theme of the test's colours and a shown frame for the labels.
class VDStaticLabel : public testing::Test {
protected:
    void SetUp() override
    {
        ThemeLibrary::Done();
        ThemeLibrary::Init(Theme::MODE_VDX);
        // The tests use this pointer only between SetUp and TearDown and may edit the theme
        // through it in place, as the caption test does with the font.
        theme_ = (*ThemeLibrary::Get().Add("Test", true))->GetTheme();
        frame_ = new wxFrame(nullptr, wxID_ANY, "labels", wxPoint(0, 0), wxSize(400, 300));
        frame_->Show();
        // The colours are set before the panel is made, so the panel and the labels put on it find
        // them from the start.
        theme_->windowLayout_.dockablePanelBackground.color_ = Color(kPanel.Red(), kPanel.Green(), kPanel.Blue());
        theme_->windowLayout_.dockablePanelText.color_ = Color(kThemeText.Red(), kThemeText.Green(), kThemeText.Blue());
        panel_ = new kortaPanel(frame_);
        panel_->SetSize(frame_->GetClientSize());
    }
    // The label painted off-screen at its present size.
    static wxImage Painted(CVDStatic* label)
    {
        const wxSize size = label->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            label->Draw(dc);
        }
        return bitmap.ConvertToImage();
    }
    // An exact match in all three channels; smoothed edge pixels, which mix text and background,
    // do not count.
    static bool IsColour(const wxImage& image, int x, int y, const wxColour& colour)
    {
        return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
               image.GetBlue(x, y) == colour.Blue();
    }
    // The rows of the image that hold a pixel other than the background, and the leftmost such column.
    struct Ink {
        // All three stay at -1 when nothing but background is found, which is how the tests tell
        // an undrawn text.
        int top = -1, bottom = -1, left = -1;
    };
    // Looks at the rows from fromY up to but not including toY; a negative toY means down to the
    // image's end. The first row with ink sets top and the last one bottom, while left is the
    // smallest column over all of them. Ink at (7, 3) and (5, 4) gives top 3, bottom 4, left 5.
    static Ink InkOf(const wxImage& image, const wxColour& background, int fromY = 0, int toY = -1)
    {
        Ink ink;
        if (toY < 0)
            toY = image.GetHeight();
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (!IsColour(image, x, y, background)) {
                    if (ink.top < 0)
                        ink.top = y;
                    ink.bottom = y;
                    if (ink.left < 0 || x < ink.left)
                        ink.left = x;
                }
        return ink;
    }
    void TearDown() override
    {
        // The idle run deletes the frame with its panel and labels, so they are gone before the
        // library they take their colours from.
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        ThemeLibrary::Done();
    }
    Theme* theme_ = nullptr;
    wxFrame* frame_ = nullptr;
    kortaPanel* panel_ = nullptr;
};

TEST_F(VDStaticLabel, ACaptionThatFitsStaysOnOneLineInThePanelsColours)
{
    auto* label = new CVDStatic(panel_, wxID_ANY, "", wxDefaultPosition, wxSize(300, 20));
    // A text that fits the given width returns 0 and leaves no sections. GetRowTexts then gives
    // the whole text as its one row.
    EXPECT_EQ(label->SetLabelTextEx("R&D", true, 300), 0);
    EXPECT_TRUE(label->GetSections().empty());
    EXPECT_EQ(label->GetLabelText(), "R&D") << "the ampersand is text, not a mnemonic";
    EXPECT_EQ(label->GetRowTexts(), std::vector<wxString>{"R&D"});

    const wxImage image = Painted(label);
    // The label is 300 wide and the caption short, so the bottom right corner lies clear of the
    // text.
    EXPECT_TRUE(IsColour(image, image.GetWidth() - 1, image.GetHeight() - 1, kPanel)) << "the panel's background";
    const Ink ink = InkOf(image, kPanel);
    ASSERT_GE(ink.top, 0) << "the text is drawn";
    EXPECT_LT(ink.left, 4) << "a single line starts at the left";
}

TEST_F(VDStaticLabel, ALongCaptionIsCentredOnRowsThatFitThePaneAndTheLabelNeverShrinksBack)
{
    constexpr int kPane = 240;
    // The label is narrower than the pane, as it is before the pane's sizer widens it.
    auto* label = new CVDStatic(panel_, wxID_ANY, "", wxDefaultPosition, wxSize(kPane / 3, 18));
    // The width passed in decides where the rows break, not the label's own 80 pixels; cutting for
    // the latter would give far more rows than the pane needs.
    label->SetLabelTextEx(kLongCaption, true, kPane);
    const std::vector<wxString> rows = label->GetRowTexts();
    ASSERT_GE(rows.size(), 2u);
    wxString joined;
    for (const wxString& row : rows) {
        joined += row;
        // Measured without the blanks at both ends, since a blank that hangs over the edge hides
        // no character.
        EXPECT_LE(label->GetTextExtent(row.Strip(wxString::both)).x, kPane) << "a row fits the pane: " << row;
    }
    EXPECT_EQ(joined, kLongCaption) << "no character lost or doubled between rows";
    // The sections are known not to be empty here, as the text takes at least two rows. One item's
    // height serves as the line height for all of them.
    const int lineHeight = label->GetSections().front().iItemHeight_;
    const int grown = label->GetMinSize().y;
    EXPECT_GE(grown, static_cast<int>(rows.size()) * lineHeight) << "the label grows to hold every row";

    // Widened to the full pane as its sizer would do, because the rows are centred in the label's
    // real width when drawn.
    label->SetSize(wxSize(kPane, grown));
    const wxImage image = Painted(label);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Each row is searched in its own strip only: with a line height of 18, row 1 is looked
        // for in the image rows 18 to 35.
        const Ink ink = InkOf(image, kPanel, static_cast<int>(row) * lineHeight,
                              static_cast<int>(row + 1) * lineHeight);
        EXPECT_GE(ink.top, 0) << "row " << row << " is drawn on a line of its own";
        // A row after the first begins with the blank that ended the row before it: its ink starts past it.
        const int width = label->GetTextExtent(rows[row]).x;
        const int blank = width - label->GetTextExtent(rows[row].Strip(wxString::leading)).x;
        // A row 200 wide that begins with a blank of 4 should have its ink start at (240 - 200) /
        // 2 + 4 = 24. The tolerance of 4 allows for the empty margin inside the first glyph and
        // for rounding.
        EXPECT_NEAR(ink.left, (kPane - width) / 2 + blank, 4) << "row " << row << " is centred";
    }

    label->SetLabelTextEx("Short", true, kPane);
    EXPECT_TRUE(label->GetSections().empty()) << "a text that fits is one line again";
    EXPECT_EQ(label->GetMinSize().y, grown) << "but the label keeps its height";
}

TEST_F(VDStaticLabel, ALabelAsWideAsItsPaneCutsNoCharacterOfAnyRow)
{
    // A row begins with the section that crossed the previous row's end, so it can be wider than the line the
    // text was cut for; a label that its pane's sizer spans across the pane must still hold every row whole.
    const wxString message = "All conflicts in a repository with a rather long name have been resolved. Would "
                             "you like to complete the Git merge now?";
    // Thirty-one widths, because where a row breaks depends on how the words happen to fall; a
    // single width could miss the one where a row comes out too wide.
    for (int width = 150; width <= 450; width += 10) {
        auto* pane = new kortaPanel(panel_);
        pane->SetSize(width, 200);
        pane->SetSizer(new wxBoxSizer(wxVERTICAL));
        auto* label = new CVDStatic(pane, vdgit::ui::kConflictsResolvedLabelId, "Static text");
        pane->GetSizer()->Add(label, 0, wxEXPAND | wxALL, 5);
        // The first layout gives the label its width. The second, after the text is set, gives it
        // the height that its rows turned out to need.
        pane->Layout();
        label->SetLabelTextEx(message, true, pane->GetClientSize().x);
        pane->Layout();
        const std::vector<wxString> rows = label->GetRowTexts();
        ASSERT_GE(rows.size(), 2u) << width;
        // The border of 5 on both sides takes 10 from the pane, so a pane of 150 leaves 140, while
        // the text was set with the full width of the pane. The rows must fit the smaller one.
        ASSERT_EQ(label->GetClientSize().x, width - 10) << "the sizer spans the label across the pane";
        wxString joined;
        for (const wxString& row : rows) {
            joined += row;
            // Measured with its blanks, unlike in the test before: a centred row is placed by its
            // full width, so anything over the label's width is lost at both ends.
            EXPECT_LE(label->GetTextExtent(row).x, label->GetClientSize().x)
                << "pane " << width << ": the centred row \"" << row << "\" is cut at both ends";
        }
        EXPECT_EQ(joined, message) << width;
        EXPECT_GE(label->GetSize().y, static_cast<int>(rows.size()) * label->GetSections().front().iItemHeight_)
            << width << ": the label is tall enough for its rows";
        // Takes its label along, so the next width starts with no older pane beside it.
        pane->Destroy();
    }
}

TEST_F(VDStaticLabel, TheTextColourIsTheLabelsOwnElseTheThemesDimmedWhileDisabled)
{
    struct Case {
        const char* name;
        bool own;
        bool enabled;
        wxColour expected;
    };
    const wxColour own(200, 40, 40);
    // The expected dimmed colour is worked out by the theme library from the panel's background
    // and the text colour, so the test stays right if the dimming rule changes.
    const Color dimmed = GetDisabledColor(Color(kPanel.Red(), kPanel.Green(), kPanel.Blue()),
                                          Color(kThemeText.Red(), kThemeText.Green(), kThemeText.Blue()));
    // Only the theme's colour is dimmed. A colour of the label's own is drawn unchanged while
    // disabled, so both of those cases expect the same value.
    const Case cases[] = {
        {"theme, enabled", false, true, kThemeText},
        {"theme, disabled", false, false, wxCol(dimmed)},
        {"own, enabled", true, true, own},
        {"own, disabled", true, false, own},
    };
    for (const Case& c : cases) {
        // A block of solid glyphs leaves pixels of the pure text colour whatever the smoothing.
        auto* label = new CVDStatic(panel_, wxID_ANY, "", wxDefaultPosition, wxSize(200, 40));
        label->SetFont(wxFontInfo(28).Bold());
        label->SetLabelTextEx(wxString(wxUniChar(0x2588), 3), false, 200);
        if (c.own)
            label->SetOwnTextColor(own);
        label->Enable(c.enabled);
        const wxImage image = Painted(label);
        // One pixel of the exact colour is enough; both loops stop at the first.
        bool found = false;
        for (int y = 0; y < image.GetHeight() && !found; ++y)
            for (int x = 0; x < image.GetWidth() && !found; ++x)
                found = IsColour(image, x, y, c.expected);
        EXPECT_TRUE(found) << c.name;
        label->Destroy();
    }
}

TEST_F(VDStaticLabel, TheGitCaptionsTakeTheDockedPanesFont)
{
    theme_->windowLayout_.dockableWindowsFont_.faceName_ = "DejaVu Sans";
    theme_->windowLayout_.dockableWindowsFont_.fontSize_ = 30;
    // Gives the distance between the first and last inked row of a text with a high and a low
    // letter. Each label is set to 8 points, so a larger result can only come from the theme's
    // pane font. With nothing drawn both ends are -1 and the result is 0, which the check on
    // "plain" catches.
    auto heightOf = [this](wxWindowID id) {
        auto* label = new CVDStatic(panel_, id, "", wxDefaultPosition, wxSize(300, 60));
        label->SetFont(wxFontInfo(8));
        label->SetLabelTextEx("Ag", false, 300);
        const Ink ink = InkOf(Painted(label), kPanel);
        label->Destroy();
        return ink.bottom - ink.top;
    };
    const int plain = heightOf(wxID_ANY);
    ASSERT_GT(plain, 0);
    for (wxWindowID id : {vdgit::ui::kConflictsFolderLabelId, vdgit::ui::kRepositoriesCountLabelId,
                          vdgit::ui::kConflictsCountLabelId, vdgit::ui::kConflictsResolvedLabelId})
        EXPECT_GT(heightOf(id), 2 * plain) << "caption " << id << " is drawn in the 30-point pane font";
}

TEST_F(VDStaticLabel, TheNativeLabelDrawsTheLabelsOwnPaintingAndItLeavesTheThemesAtDestroy)
{
    const wxColour own(0, 200, 0);
    auto* label = new CVDStatic(panel_, wxID_ANY, "", wxPoint(10, 10), wxSize(200, 40));
    label->SetFont(wxFontInfo(28).Bold());
    label->SetLabelTextEx(wxString(wxUniChar(0x2588), 3), false, 200);
    label->SetOwnTextColor(own);
    // Drawn once the toolkit has mapped it and given it its size.
    ASSERT_TRUE(vdtest::PumpUntil(
        [label] {
            GtkAllocation allocation;
            gtk_widget_get_allocation(label->GetHandle(), &allocation);
            return gtk_widget_is_drawable(label->GetHandle()) && allocation.width == label->GetSize().x &&
                   allocation.height == label->GetSize().y;
        },
        std::chrono::seconds(10)));
    // What the toolkit draws for the native label, into an image of its size.
    const wxSize size = label->GetSize();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    cairo_t* cr = cairo_create(surface);
    // Asks the GTK widget to draw itself, so the label's painting has to be reached through the
    // native draw handling and not by a direct call to Draw.
    gtk_widget_draw(label->GetHandle(), cr);
    // Cairo may hold back drawing; the flush has to come before the pixels are read from memory.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // A row in memory may be longer than its 4 bytes a pixel, so rows are stepped by the stride.
    const int stride = cairo_image_surface_get_stride(surface);
    int ownPixels = 0, panelPixels = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const unsigned char* p = data + y * stride + 4 * x; // blue, green, red, unused
            // Each comparison adds 0 or 1, so the two sums count exact matches among the 200 by 40
            // pixels.
            ownPixels += p[2] == own.Red() && p[1] == own.Green() && p[0] == own.Blue();
            panelPixels += p[2] == kPanel.Red() && p[1] == kPanel.Green() && p[0] == kPanel.Blue();
        }
    // The data pointer belongs to the surface and must not be used after this.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    EXPECT_GT(ownPixels, 100) << "the label's own colour, not the native label's";
    EXPECT_GT(panelPixels, 100) << "on the panel's background";

    auto registered = [label] {
        for (ThemableControl* control : ThemableControl::Registered())
            if (control == label)
                return true;
        return false;
    };
    EXPECT_TRUE(registered());
    label->Destroy();
    // Asked directly after Destroy, with no idle run between: a child window is deleted at once,
    // and its entry has to go with it, or the next ApplyThemes would reach a label that is gone.
    EXPECT_FALSE(registered());
}

} // namespace
