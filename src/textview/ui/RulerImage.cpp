// vd::CRulerImage: the kept picture of a pane's column ruler.
#include "textview/ui/RulerImage.h"

#include <cairo.h>

#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace vd {

void CRulerImage::Paint(wxDC& dc, const stRulerLook& look, const std::function<void(wxDC&)>& draw)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr || look.width <= 0 || look.height <= 0) {
        draw(dc);
        return;
    }
    if (!m_surface || !(m_look == look)) {
        // A surface like the paint's target renders text and lines exactly as the target would.
        m_surface.reset(cairo_surface_create_similar(cairo_get_target(cr), CAIRO_CONTENT_COLOR_ALPHA, look.width,
                                                     look.height),
                        cairo_surface_destroy);
        m_look = look;
        cairo_t* own = cairo_create(m_surface.get());
        wxGraphicsContext* imageContext = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(own);
        cairo_destroy(own); // the graphics context holds its own reference
        // Lines land on the same pixels only with the paint's half-pixel offset and smoothing.
        imageContext->EnableOffset(gc->OffsetEnabled());
        imageContext->SetAntialiasMode(gc->GetAntialiasMode());
        wxGCDC image(imageContext);
        image.SetBackground(wxBrush(look.background));
        image.Clear();
        image.SetPen(*wxTRANSPARENT_PEN);
        draw(image);
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, m_surface.get(), 0, 0);
    cairo_rectangle(cr, 0, 0, look.width, look.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace vd
