// Theme values as toolkit colours and fonts, the background around a control and drawn outlines.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <libxml/tree.h>

#include "TestThemeFrame.h"
#include "themes/Font.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/ToolkitThemeValues.h"

using namespace kortaThemes;

namespace {

TEST(ToolkitThemeValues, ColoursAreOpaqueBothWays)
{
    const wxColour colour = wxCol(Color(1, 2, 3));
    EXPECT_EQ(colour, wxColour(1, 2, 3, wxALPHA_OPAQUE));
    EXPECT_EQ(FromWxCol(wxColour(10, 20, 30, 128)), Color(10, 20, 30));
}

struct FallbackCase {
    const char* name;
    const char* face;
    unsigned size;
};

class FontFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(FontFallback, AnUnsetFontIsTenPointMonospace)
{
    Font font;
    font.faceName_ = GetParam().face;
    font.fontSize_ = GetParam().size;
    font.bold_ = true;
    const wxFont wxfont = GetWxFont(font);
    EXPECT_EQ(wxfont.GetPointSize(), 10);
    EXPECT_EQ(wxfont.GetFaceName(), "Monospace");
    EXPECT_EQ(wxfont.GetWeight(), wxFONTWEIGHT_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontFallback,
                         testing::Values(FallbackCase{"face_without_size", "Consolas", 0},
                                         FallbackCase{"size_without_face", "", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToolkitThemeValues, AFontSurvivesTheRoundTripThroughTheToolkit)
{
    Font font;
    font.faceName_ = "Courier";
    font.fontSize_ = 12;
    font.bold_ = font.italic_ = true;
    Font back;
    SetWxFont(GetWxFont(font), back);
    EXPECT_EQ(back, font);

    font.bold_ = font.italic_ = false;
    font.underline_ = true;
    SetWxFont(GetWxFont(font), back);
    EXPECT_EQ(back, font);

    // A font that was not set comes back set, with the fallback face and the size given to it.
    wxFont grown = GetWxFont(Font());
    grown.SetPointSize(11);
    SetWxFont(grown, back);
    EXPECT_EQ(back.faceName_, "Monospace");
    EXPECT_EQ(back.fontSize_, 11u);
    EXPECT_TRUE(back);

    // Beyond what a theme file holds, a size is kept as the largest it holds, so it reads back as a size.
    grown.SetPointSize(250);
    SetWxFont(grown, back);
    EXPECT_EQ(back.fontSize_, Font::kMaxFontSize);
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr root = xmlNewNode(nullptr, BAD_CAST "Theme");
    xmlDocSetRootElement(doc, root);
    back.ParseToXML(root, "Text");
    Font read;
    ASSERT_TRUE(read.ParseFromXML(xmlFirstElementChild(root), "Text"));
    xmlFreeDoc(doc);
    EXPECT_EQ(read.fontSize_, Font::kMaxFontSize);
    EXPECT_TRUE(read);
}

// The themed outline container needs a theme to be made.
class ToolkitThemeBackground : public vdtest::TestThemeFrame {};

TEST_F(ToolkitThemeBackground, TheBackgroundAroundAControlIsItsPanels)
{
    wxFrame* frame = frame_;
    auto* panel = new wxPanel(frame);
    panel->SetBackgroundColour(wxColour(10, 20, 30));
    auto* text = new wxTextCtrl(panel, wxID_ANY);
    EXPECT_EQ(wxGetParentPanelBgColor(text), wxColour(10, 20, 30));
    EXPECT_EQ(GetParentPanelBgColor(text), Color(10, 20, 30));
    EXPECT_EQ(GetDisabledColor(text, Color(255, 255, 255)), Color(70, 78, 85));

    // A frame drawn around a control is looked through; the panel behind it is what shows.
    auto* outline = new kortaTextCtrlOutlineContainer(0, panel, wxID_ANY);
    outline->SetBackgroundColour(wxColour(200, 0, 0));
    wxWindow* framed = outline->GetTextControl();
    EXPECT_EQ(wxGetParentPanelBgColor(framed), wxColour(10, 20, 30));
    EXPECT_EQ(wxGetParentPanelBgColor(outline), wxColour(10, 20, 30));
    EXPECT_EQ(wxGetParentPanelBgColor(frame), *wxBLACK);
    EXPECT_EQ(wxGetParentPanelBgColor(nullptr), *wxBLACK);
}

TEST(ToolkitThemeValues, OutlinesAreOnePixelOnTheRectanglesEdge)
{
    wxBitmap bitmap(8, 8, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DrawRectangleOutline(dc, wxRect(1, 1, 5, 4), *wxRED);
    DrawRectangleOutline(dc, wxRect(7, 7, 1, 1), *wxBLUE);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    // Line ends meet at the corners, where the drawing may blend a few levels.
    auto red = [&](int x, int y) { return image.GetRed(x, y) >= 240 && image.GetGreen(x, y) <= 16; };
    for (int x = 1; x <= 5; ++x) {
        EXPECT_TRUE(red(x, 1)) << x;
        EXPECT_TRUE(red(x, 4)) << x;
    }
    for (int y = 1; y <= 4; ++y) {
        EXPECT_TRUE(red(1, y)) << y;
        EXPECT_TRUE(red(5, y)) << y;
    }
    EXPECT_FALSE(red(3, 2));
    EXPECT_FALSE(red(6, 1));
    EXPECT_FALSE(red(1, 5));
    EXPECT_GE(image.GetBlue(7, 7), 240);
    EXPECT_LE(image.GetRed(7, 7), 16);
}

} // namespace
