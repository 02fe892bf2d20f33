// Reading what a pane list paints: the page drawn into a bitmap as its paint handler draws it, a pixel's colour,
// the theme's compare colours and where each character of a line lands in a text cell.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include "foundation/display/ColourMath.h"
#include "foundation/ui/ToolkitColours.h"
#include "textview/CharPositions.h"
#include "textview/DisplayLine.h"
#include "textview/ui/ListCtrlWnd.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

// Colours print as text in failure messages.
inline void PrintTo(const wxColour& colour, std::ostream* os) { *os << colour.GetAsString(wxC2S_HTML_SYNTAX); }

namespace painted {

// The text cell of a pane row starts this far right of the gutter columns.
constexpr int kTextMargin = 5;

// The list's page as its paint handler draws it, on a magenta ground.
inline wxImage Paint(CListCtrlWnd* list)
{
    wxBitmap bitmap(list->GetClientSize());
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
    dc.Clear();
    dc.SetFont(list->GetFont());
    list->PaintRows(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

inline wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

inline const kortaThemes::Compare& Colours()
{
    return kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false));
}

// The middle of each source character of a line drawn from x = left in the list's font.
inline std::vector<int> Middles(CListCtrlWnd* list, const std::string& text, int left)
{
    vd::CDisplayLine line;
    line.Format(text.data(), static_cast<int>(text.size()), {});
    vd::CCharPositions positions;
    positions.Measure(line, [list](wchar_t c) { return list->GetGlyphWidth(c, 2); });
    std::vector<int> x;
    for (int s = 0; s < line.SourceCount(); ++s)
        x.push_back(left + static_cast<int>((positions.PixelOfSource(line, s) + positions.PixelOfSource(line, s + 1)) / 2));
    return x;
}

// The left of a pane row's text cell.
inline int TextLeft(CListCtrlWnd* list) { return list->GetColumnWidth(0) + list->GetColumnWidth(1) + kTextMargin; }

// Pixels of a rectangle of the image that differ from `ground`.
inline int Ink(const wxImage& image, const wxRect& r, const wxColour& ground)
{
    int count = 0;
    for (int y = r.GetTop(); y <= r.GetBottom(); ++y)
        for (int x = r.GetLeft(); x <= r.GetRight(); ++x)
            count += Pixel(image, x, y) != ground ? 1 : 0;
    return count;
}

// A difference map's mark of a differing line and a matching line beside it, as the theme must show them: the
// matching one on the map's ground; the mark a clear step off a dark ground and brighter than the difference
// ground it stands for (its darker shade sits next to black, unseen), and on a light ground that darker shade.
inline void ExpectMapMark(const std::string& map, const wxColour& mark, const wxColour& plain, const wxColour& ground,
                          const wxColour& difference)
{
    EXPECT_EQ(plain, ground) << map << ": a matching line";
    if (korta_util::IsLightColor(ground)) {
        EXPECT_EQ(mark, korta_util::GetDarkerColor(difference)) << map << ": the light theme's darker shade";
        return;
    }
    EXPECT_GT(vd::ContrastRatio(vd::ToRgb(mark), vd::ToRgb(ground)), 1.4)
        << map << ": the mark " << mark.GetAsString(wxC2S_HTML_SYNTAX) << " on " << ground.GetAsString(wxC2S_HTML_SYNTAX);
    EXPECT_GT(vd::RelativeLuminance(vd::ToRgb(mark)), vd::RelativeLuminance(vd::ToRgb(difference)))
        << map << ": brighter than the difference ground";
}

} // namespace painted
