// A window's paint made in a picture of the window's own and put on the screen in one piece: painted straight
// onto the window, every rectangle and text goes to the display server as a request of its own, which costs
// more than the painting itself.
#pragma once

#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/region.h>

class wxDC;
class wxWindow;
typedef struct _cairo_font_options cairo_font_options_t;

namespace vd {

class CPaintBuffer {
public:
    // Paints through `paint` into the kept picture (the window's client size; its texts rendered with the
    // screen's font options) and puts it onto `screen`, the window's paint context. A scaled screen is painted
    // onto directly, at its own resolution.
    void Paint(wxWindow& window, wxDC& screen, const std::function<void(wxDC&)>& paint);
    // The same, painting only within `part` of the kept picture (whose other pixels are kept) when the picture
    // has the window's size; else the whole picture as above.
    void Paint(wxWindow& window, wxDC& screen, const std::function<void(wxDC&)>& paint, const wxRegion& part);
    // Puts the kept picture onto `screen` as it is; false when there is none of the window's size.
    bool Show(wxWindow& window, wxDC& screen);
    // Moves the kept picture's pixels inside `area` by dx sideways, as a scroll moves what the window shows; the
    // pixels moved in from outside the area are left to the next paint. False, with nothing moved, when there is
    // no picture of the window's size `client` to move.
    bool Shift(const wxSize& client, const wxRect& area, int dx);
    // The picture as last painted (what the window shows).
    const wxBitmap& Picture() const { return m_picture; }

    // A picture of `shown`, a rectangle in the window's coordinates that may reach past its client area (a
    // window wider than its parent, moved sideways under it): `paint` paints in the window's coordinates, only
    // within `part` (window coordinates) when the picture already stands at `shown`, else whole; the picture
    // goes onto `screen` at its place.
    void PaintAt(wxWindow& window, wxDC& screen, const wxRect& shown, const std::function<void(wxDC&)>& paint,
                 const wxRegion& part);
    // Whether the kept picture stands at `shown`.
    bool StandsAt(const wxRect& shown) const;
    // Moves a kept picture of `shown`'s size sideways to stand at `shown`, keeping the pixels both places
    // share; false, with nothing moved, when there is no such picture or the places share nothing.
    bool MoveTo(const wxRect& shown);
    // Puts a picture standing at `shown` onto `screen` as it is; false when there is none.
    bool ShowAt(wxWindow& window, wxDC& screen, const wxRect& shown);
    // Paints within `part` (window coordinates) of a picture standing at `shown` without putting it on the
    // screen, its texts rendered as the last PaintAt rendered them: what no screen shows yet can wait for the
    // window to be idle. False, with nothing painted, when no such picture stands there.
    bool PaintOffScreen(const wxRect& shown, const std::function<void(wxDC&)>& paint, const wxRegion& part);
    // Where the picture stands in the window's coordinates.
    wxPoint Origin() const { return m_origin; }

private:
    // Paints within `part` of the picture standing at `shown`, a rectangle at a time.
    void PaintParts(wxDC& picture, const wxRect& shown, const std::function<void(wxDC&)>& paint,
                    const wxRegion& part) const;

    wxBitmap m_picture;
    wxPoint m_origin;
    // The screen's font options the picture's texts were last rendered with.
    std::shared_ptr<cairo_font_options_t> m_fontOptions;
};

} // namespace vd
