// Paints into a bitmap and reads its pixels back, so a test can check what a painter drew.
#pragma once

#include <functional>
#include <ostream>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "themes/Color.h"

namespace vdtest {

class PaintProbe {
public:
    // A bitmap of the size, filled with the background, painted by the painter.
    PaintProbe(wxSize size, const wxColour& background, const std::function<void(wxDC&)>& paint)
    {
        wxBitmap bitmap(size, 24);
        {
            wxMemoryDC memory(bitmap);
            // As the paint hook draws: one-pixel lines on whole pixels.
            wxGCDC dc(memory);
            dc.GetGraphicsContext()->SetAntialiasMode(wxANTIALIAS_NONE);
            dc.SetBackground(wxBrush(background));
            dc.Clear();
            dc.SetFont(*wxNORMAL_FONT);
            paint(dc);
        }
        image_ = bitmap.ConvertToImage();
    }

    kortaThemes::Color At(int x, int y) const
    {
        return kortaThemes::Color(image_.GetRed(x, y), image_.GetGreen(x, y), image_.GetBlue(x, y));
    }
    // How many pixels of the row have the colour.
    int CountInRow(int y, const kortaThemes::Color& colour) const
    {
        int count = 0;
        for (int x = 0; x < image_.GetWidth(); ++x)
            count += At(x, y) == colour;
        return count;
    }

private:
    wxImage image_;
};

} // namespace vdtest

namespace kortaThemes {
// Readable colours in failure messages.
inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "(" << int(c.r_) << "," << int(c.g_) << "," << int(c.b_) << ")";
}
} // namespace kortaThemes
