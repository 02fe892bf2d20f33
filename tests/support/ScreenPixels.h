// What the display really shows in a screen rectangle, for tests that must see a window drawn, not only placed.
#pragma once

#include <cstdlib>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/string.h>

namespace vdtest {

inline wxImage GrabScreen(const wxRect& area)
{
    wxBitmap bitmap(area.width, area.height, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// The whole display as the X server holds it now, read through the picture file named; invalid where it could
// not be taken. A page view repainted after a theme switch shows here while a grab through the toolkit can still
// return the old picture.
inline wxImage ShownScreen(const std::string& file)
{
    if (std::system(("import -window root '" + file + "'").c_str()) != 0)
        return {};
    return wxImage(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
}

inline wxColour PixelAt(const wxImage& image, const wxPoint& p)
{
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

// The share (0..1) of pixels of two grabs of one size that differ by more than a trace in some channel.
inline double DifferingShare(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.GetWidth() * a.GetHeight() == 0)
        return 0;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    const long pixels = static_cast<long>(a.GetWidth()) * a.GetHeight();
    long differing = 0;
    for (long i = 0; i < pixels; ++i, pa += 3, pb += 3)
        if (std::abs(pa[0] - pb[0]) > 24 || std::abs(pa[1] - pb[1]) > 24 || std::abs(pa[2] - pb[2]) > 24)
            ++differing;
    return static_cast<double>(differing) / static_cast<double>(pixels);
}

} // namespace vdtest
