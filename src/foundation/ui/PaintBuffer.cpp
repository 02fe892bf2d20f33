// A window's paint made in a picture of its own and put on the screen in one piece.
#include "foundation/ui/PaintBuffer.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/window.h>

namespace vd {

namespace {

// Texts in the picture are rendered as on the screen (antialiasing, hinting, subpixel order): a picture of the
// program's own knows nothing of the display's settings.
std::shared_ptr<cairo_font_options_t> ScreenFontOptions(wxDC& screen)
{
    // Null when the context has no cairo drawing behind it; UseFontOptions then leaves the
    // picture's own text settings alone.
    wxGraphicsContext* from = screen.GetGraphicsContext();
    auto* crFrom = from ? static_cast<cairo_t*>(from->GetNativeContext()) : nullptr;
    if (!crFrom)
        return nullptr;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_t* own = cairo_font_options_create();
    // A cairo context's own options leave out what its surface sets, so both are read: the
    // surface's first, then the context's explicit settings merged over them.
    cairo_surface_get_font_options(cairo_get_target(crFrom), options);
    cairo_get_font_options(crFrom, own);
    cairo_font_options_merge(options, own);
    cairo_font_options_destroy(own);
    // Shared ownership with cairo's own destroy call lets PaintAt keep the options after the
    // screen context is gone, for PaintOffScreen to use.
    return std::shared_ptr<cairo_font_options_t>(options, cairo_font_options_destroy);
}

void UseFontOptions(const std::shared_ptr<cairo_font_options_t>& options, wxDC& picture)
{
    wxGraphicsContext* to = picture.GetGraphicsContext();
    auto* crTo = to ? static_cast<cairo_t*>(to->GetNativeContext()) : nullptr;
    if (options && crTo)
        cairo_set_font_options(crTo, options.get());
}

void FollowScreenFontOptions(wxDC& screen, wxDC& picture) { UseFontOptions(ScreenFontOptions(screen), picture); }

} // namespace

void CPaintBuffer::Paint(wxWindow& window, wxDC& screen, const std::function<void(wxDC&)>& paint)
{
    // An empty region stands for no restriction, so the whole picture is painted.
    Paint(window, screen, paint, wxRegion());
}

void CPaintBuffer::Paint(wxWindow& window, wxDC& screen, const std::function<void(wxDC&)>& paint,
                         const wxRegion& part)
{
    const wxSize size = window.GetClientSize();
    if (window.GetContentScaleFactor() != 1.0 || size.GetWidth() <= 0 || size.GetHeight() <= 0) {
        paint(screen);
        return;
    }
    // Decided before the picture or its origin is replaced. The origin counts too: PaintAt may
    // have left a picture of the same size standing elsewhere, whose pixels don't belong to the
    // client area.
    const bool kept = !part.IsEmpty() && m_picture.IsOk() && m_picture.GetSize() == size && m_origin == wxPoint();
    // A new bitmap starts with undefined pixels, which is why a changed size rules out a partial
    // paint.
    if (!m_picture.IsOk() || m_picture.GetSize() != size)
        m_picture = wxBitmap(size, 24);
    m_origin = wxPoint();
    {
        // The inner block ends this context, and so releases the bitmap, before the bitmap is
        // drawn onto the screen.
        wxMemoryDC picture(m_picture);
        FollowScreenFontOptions(screen, picture);
        if (kept)
            picture.SetDeviceClippingRegion(part);
        paint(picture);
    }
    screen.DrawBitmap(m_picture, 0, 0);
}

bool CPaintBuffer::Show(wxWindow& window, wxDC& screen)
{
    if (window.GetContentScaleFactor() != 1.0 || !m_picture.IsOk() || m_picture.GetSize() != window.GetClientSize() ||
        m_origin != wxPoint())
        return false;
    screen.DrawBitmap(m_picture, 0, 0);
    return true;
}

void CPaintBuffer::PaintAt(wxWindow& window, wxDC& screen, const wxRect& shown, const std::function<void(wxDC&)>& paint,
                           const wxRegion& part)
{
    if (window.GetContentScaleFactor() != 1.0 || shown.IsEmpty()) {
        paint(screen);
        return;
    }
    // Must come before the size and origin are updated below, since afterwards StandsAt would
    // match even a fresh bitmap.
    const bool kept = !part.IsEmpty() && StandsAt(shown);
    if (!m_picture.IsOk() || m_picture.GetSize() != shown.GetSize())
        m_picture = wxBitmap(shown.GetSize(), 24);
    m_origin = shown.GetPosition();
    // Kept in the member because PaintOffScreen has no screen context to read them from.
    m_fontOptions = ScreenFontOptions(screen);
    {
        wxMemoryDC picture(m_picture);
        UseFontOptions(m_fontOptions, picture);
        // Lets `paint` go on using window coordinates: with shown.x at -200 the device origin is
        // 200, so window x -200 lands on picture column 0.
        picture.SetDeviceOrigin(-shown.x, -shown.y);
        if (!kept)
            paint(picture);
        else
            PaintParts(picture, shown, paint, part);
    }
    screen.DrawBitmap(m_picture, shown.x, shown.y);
}

void CPaintBuffer::PaintParts(wxDC& picture, const wxRect& shown, const std::function<void(wxDC&)>& paint,
                              const wxRegion& part) const
{
    // One rectangle at a time: a paint's own clippers put back a clip's box, not a region.
    for (wxRegionIterator it(part); it; ++it) {
        // `paint` runs once for each rectangle that meets `shown`, so it has to bear being called
        // several times, or not at all for an empty `part`.
        wxRect rect = it.GetRect().Intersect(shown);
        if (rect.IsEmpty())
            continue;
        // Device clipping ignores the device origin, so the rectangle is turned into picture
        // pixels by hand: with shown.x at -200, window x 50 becomes 250.
        rect.Offset(-shown.x, -shown.y);
        picture.SetDeviceClippingRegion(wxRegion(rect));
        paint(picture);
        // Clipping regions intersect with the one already set, so without this the next rectangle
        // would be cut down to what it shares with this one.
        picture.DestroyClippingRegion();
    }
}

bool CPaintBuffer::PaintOffScreen(const wxRect& shown, const std::function<void(wxDC&)>& paint, const wxRegion& part)
{
    // The check also guarantees a valid bitmap to paint into; an empty `part` still returns true,
    // with nothing painted.
    if (!StandsAt(shown))
        return false;
    wxMemoryDC picture(m_picture);
    UseFontOptions(m_fontOptions, picture);
    picture.SetDeviceOrigin(-shown.x, -shown.y);
    PaintParts(picture, shown, paint, part);
    return true;
}

bool CPaintBuffer::StandsAt(const wxRect& shown) const
{
    return m_picture.IsOk() && m_picture.GetSize() == shown.GetSize() && m_origin == shown.GetPosition();
}

bool CPaintBuffer::MoveTo(const wxRect& shown)
{
    // Shift moves pixels sideways only, so a different vertical place can't be reached.
    if (!m_picture.IsOk() || m_picture.GetSize() != shown.GetSize() || shown.y != m_origin.y)
        return false;
    if (shown.x == m_origin.x)
        return true;
    const wxSize size = m_picture.GetSize();
    // The pixels move against the origin: going from x 0 to x 100 gives dx -100, and column 100
    // moves to column 0. The 100 columns uncovered at the right keep their old pixels until they
    // are painted again.
    if (!Shift(size, wxRect(size), m_origin.x - shown.x))
        return false;
    // Changed only after the pixels have moved, so a failed shift leaves origin and picture in
    // agreement.
    m_origin = shown.GetPosition();
    return true;
}

bool CPaintBuffer::ShowAt(wxWindow& window, wxDC& screen, const wxRect& shown)
{
    if (window.GetContentScaleFactor() != 1.0 || !StandsAt(shown))
        return false;
    screen.DrawBitmap(m_picture, shown.x, shown.y);
    return true;
}

bool CPaintBuffer::Shift(const wxSize& client, const wxRect& area, int dx)
{
    const wxRect inside = area.Intersect(wxRect(client));
    // A move by the area's full width or more would leave no pixel to keep.
    if (!m_picture.IsOk() || m_picture.GetSize() != client || inside.IsEmpty() || dx == 0 ||
        std::abs(dx) >= inside.GetWidth())
        return false;
    // The picture's own pixels, moved row by row in its memory: a copy through another picture would cost as
    // much as painting the page again.
    wxMemoryDC picture(m_picture);
    wxGraphicsContext* gc = picture.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    cairo_surface_t* target = cr ? cairo_get_target(cr) : nullptr;
    // Only an image surface has its pixels in memory that can be addressed directly.
    if (!target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    // Cairo must finish pending drawing before its memory is touched, and be told of the change
    // afterwards by the mark_dirty call below.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int bytes = 4; // both 24-bit and 32-bit pictures keep four bytes a pixel
    if (!data || cairo_image_surface_get_width(target) < inside.GetRight() + 1 ||
        cairo_image_surface_get_height(target) < inside.GetBottom() + 1)
        return false;
    // With inside.x 10, width 100 and dx -30, columns 40 to 109 move to 10, so 70 pixels or 280
    // bytes a row; with dx 30, columns 10 to 79 move to 40.
    const int from = dx < 0 ? inside.x - dx : inside.x;
    const int to = dx < 0 ? inside.x : inside.x + dx;
    const std::size_t length = static_cast<std::size_t>(inside.GetWidth() - std::abs(dx)) * bytes;
    for (int y = inside.y; y <= inside.GetBottom(); ++y) {
        // The stride is the distance between rows in bytes and may exceed width times four.
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        // Source and target overlap whenever the shift is less than half the width, which memmove
        // allows and memcpy does not.
        std::memmove(row + static_cast<std::ptrdiff_t>(to) * bytes, row + static_cast<std::ptrdiff_t>(from) * bytes,
                     length);
    }
    cairo_surface_mark_dirty(target);
    return true;
}

} // namespace vd
