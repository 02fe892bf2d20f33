// vd::CRulerImage: a pane's column ruler as last drawn, kept on a surface of the paint's own kind and copied back
// while nothing it shows has changed.
#pragma once

#include <functional>
#include <memory>

#include <wx/colour.h>
#include <wx/dc.h>

typedef struct _cairo_surface cairo_surface_t;

namespace vd {

// What a ruler's pixels depend on; any change draws it anew.
struct stRulerLook {
    int width = 0, height = 0;
    int gutterWidth = 0, scrollColumns = 0;
    double charWidth = 0;
    const void* font = nullptr; // the ruler font's shared data: a new font is a new identity
    wxColour background;        // what the pane is cleared to under the ruler
    wxColour rulerBackground, rulerForeground;
    bool operator==(const stRulerLook&) const = default;
};

class CRulerImage {
public:
    // Copies the kept ruler onto dc when it was drawn for look; otherwise draws it with draw onto a new surface
    // cleared as the pane is, keeps that, and copies it. Without a cairo context under dc it just draws on dc.
    // A vertical scroll repaints the whole ruler with the rows, and its many notches and numbers cost more than
    // the copy.
    void Paint(wxDC& dc, const stRulerLook& look, const std::function<void(wxDC&)>& draw);

private:
    stRulerLook m_look;
    std::shared_ptr<cairo_surface_t> m_surface;
};

} // namespace vd
