// What the display really shows in a screen rectangle, for tests that must see a window drawn, not only placed.
#pragma once

#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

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
