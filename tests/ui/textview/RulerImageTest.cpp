// The kept column ruler: a copy paints exactly what drawing the ruler paints, and any change of what it shows
// draws it anew.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "textview/ui/RulerImage.h"

namespace {

const wxSize kCanvas(300, 24);

// A ruler-like picture: a filled band, stroked notches every `step` pixels and numbers between them.
void DrawBand(wxDC& dc, const vd::stRulerLook& look)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(look.rulerBackground));
    dc.DrawRectangle(0, 0, look.width - 1, look.height - 1); // one pixel short: the pane's clear shows at the edges
    dc.SetPen(wxPen(look.rulerForeground, 1));
    dc.SetTextForeground(look.rulerForeground);
    dc.SetFont(wxFontInfo(8).Family(wxFONTFAMILY_TELETYPE));
    for (int x = look.gutterWidth, column = look.scrollColumns; x < look.width; x += 7, ++column) {
        dc.DrawLine(x, column % 10 == 0 ? 4 : 14, x, look.height - 2);
        if (column % 10 == 0)
            dc.DrawText(wxString::Format("%d", column), x + 2, 2);
    }
}

vd::stRulerLook Look(int scrollColumns)
{
    vd::stRulerLook look;
    look.width = kCanvas.GetWidth();
    look.height = kCanvas.GetHeight();
    look.gutterWidth = 12;
    look.scrollColumns = scrollColumns;
    look.charWidth = 7;
    look.background = wxColour(30, 30, 30);
    look.rulerBackground = wxColour(200, 210, 220);
    look.rulerForeground = wxColour(40, 60, 90);
    return look;
}

// The pane as its paint leaves it: cleared, then the ruler drawn directly or through the kept image.
wxImage Painted(const vd::stRulerLook& look, vd::CRulerImage* image, int* draws = nullptr)
{
    wxBitmap bitmap(kCanvas, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(look.background));
    dc.Clear();
    auto draw = [&](wxDC& target) {
        if (draws)
            ++*draws;
        DrawBand(target, look);
    };
    if (image)
        image->Paint(dc, look, draw);
    else
        draw(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

} // namespace

TEST(RulerImage, ACopyPaintsWhatDrawingTheRulerPaints)
{
    vd::CRulerImage image;
    int draws = 0;
    const wxImage direct = Painted(Look(0), nullptr);
    EXPECT_TRUE(SamePixels(Painted(Look(0), &image, &draws), direct)) << "first paint, drawn onto the kept surface";
    EXPECT_TRUE(SamePixels(Painted(Look(0), &image, &draws), direct)) << "second paint, copied";
    EXPECT_EQ(draws, 1) << "an unchanged ruler is copied, not drawn again";
}

TEST(RulerImage, AnyChangeOfWhatTheRulerShowsDrawsItAnew)
{
    struct Case {
        const char* name;
        void (*change)(vd::stRulerLook&);
    };
    const Case cases[] = {
        {"scrolled sideways", [](vd::stRulerLook& l) { l.scrollColumns = 10; }},
        {"wider gutter", [](vd::stRulerLook& l) { l.gutterWidth = 30; }},
        {"narrower pane", [](vd::stRulerLook& l) { l.width = 200; }},
        {"other ruler colours", [](vd::stRulerLook& l) { l.rulerForeground = *wxRED; }},
        {"other pane background", [](vd::stRulerLook& l) { l.background = *wxWHITE; }},
    };
    for (const Case& c : cases) {
        vd::CRulerImage image;
        int draws = 0;
        Painted(Look(0), &image, &draws);
        vd::stRulerLook changed = Look(0);
        c.change(changed);
        EXPECT_TRUE(SamePixels(Painted(changed, &image, &draws), Painted(changed, nullptr))) << c.name;
        EXPECT_EQ(draws, 2) << c.name;
    }
}
