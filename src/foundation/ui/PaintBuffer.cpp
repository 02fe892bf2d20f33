// A window's paint made in a picture of its own and put on the screen in one piece.
#include "foundation/ui/PaintBuffer.h"

#include <cairo.h>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/window.h>

namespace vd {

namespace {

// Texts in the picture are rendered as on the screen (antialiasing, hinting, subpixel order): a picture of the
// program's own knows nothing of the display's settings.
void FollowScreenFontOptions(wxDC& screen, wxDC& picture)
{
    wxGraphicsContext* from = screen.GetGraphicsContext();
    wxGraphicsContext* to = picture.GetGraphicsContext();
    auto* crFrom = from ? static_cast<cairo_t*>(from->GetNativeContext()) : nullptr;
    auto* crTo = to ? static_cast<cairo_t*>(to->GetNativeContext()) : nullptr;
    if (!crFrom || !crTo)
        return;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_t* own = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(crFrom), options);
    cairo_get_font_options(crFrom, own);
    cairo_font_options_merge(options, own);
    cairo_set_font_options(crTo, options);
    cairo_font_options_destroy(own);
    cairo_font_options_destroy(options);
}

} // namespace

void CPaintBuffer::Paint(wxWindow& window, wxDC& screen, const std::function<void(wxDC&)>& paint)
{
    const wxSize size = window.GetClientSize();
    if (window.GetContentScaleFactor() != 1.0 || size.GetWidth() <= 0 || size.GetHeight() <= 0) {
        paint(screen);
        return;
    }
    if (!m_picture.IsOk() || m_picture.GetSize() != size)
        m_picture = wxBitmap(size, 24);
    {
        wxMemoryDC picture(m_picture);
        FollowScreenFontOptions(screen, picture);
        paint(picture);
    }
    screen.DrawBitmap(m_picture, 0, 0);
}

} // namespace vd
