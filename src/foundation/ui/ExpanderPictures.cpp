// The tree expander's pictures, drawn by the toolkit's renderer onto clear surfaces and copied onto paints.
#include "foundation/ui/ExpanderPictures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/renderer.h>
#include <wx/window.h>

// The hidden tree view whose style the toolkit's renderer draws tree buttons from (exported by the toolkit).
namespace wxGTKPrivate {
GtkWidget* GetTreeWidget();
}

namespace vd {

namespace {

// Room around the rectangle for a theme whose expander is drawn larger than the rectangle it is given.
constexpr int kMargin = 24;

// The renderer draws the expander one pixel larger than the theme's expander size. The usual icon themes ship
// bitmaps of the expander's icon at the theme's size, not one over, so the toolkit drew it from the vector icon,
// and the vector picture library it loaded for that (some 6 MB of a session's memory) served the expanders alone.
// Told the theme's size less one, the renderer draws at the theme's own size, where the bitmap is found.
GtkCssProvider* g_themeSize = nullptr;

void DrawAtThemeExpanderSize()
{
    GtkWidget* tree = wxGTKPrivate::GetTreeWidget();
    if (!tree)
        return;
    GtkStyleContext* style = gtk_widget_get_style_context(tree);
    if (g_themeSize) {
        gtk_style_context_remove_provider(style, GTK_STYLE_PROVIDER(g_themeSize));
        g_object_unref(g_themeSize);
        g_themeSize = nullptr;
    }
    gint size = 0;
    gtk_widget_style_get(tree, "expander-size", &size, nullptr);
    if (size <= 1)
        return;
    g_themeSize = gtk_css_provider_new();
    const std::string css = "* { -GtkTreeView-expander-size: " + std::to_string(size - 1) + "; }";
    if (!gtk_css_provider_load_from_data(g_themeSize, css.c_str(), -1, nullptr)) {
        g_object_unref(g_themeSize);
        g_themeSize = nullptr;
        return;
    }
    gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(g_themeSize), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

cairo_t* CairoOf(wxDC& dc)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    return gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
}

} // namespace

CExpanderPictures& CExpanderPictures::Instance()
{
    static CExpanderPictures pictures;
    return pictures;
}

CExpanderPictures::~CExpanderPictures()
{
    Clear();
}

void CExpanderPictures::Clear()
{
    for (auto& [key, picture] : m_pictures)
        if (picture.surface)
            cairo_surface_destroy(picture.surface);
    m_pictures.clear();
    m_sizeFitted = false;
}

void CExpanderPictures::FitSize()
{
    if (m_sizeFitted)
        return;
    DrawAtThemeExpanderSize();
    m_sizeFitted = true;
}

CExpanderPictures::Picture CExpanderPictures::Make(wxWindow* window, int width, int height, int flags)
{
    const int w = width + 2 * kMargin, h = height + 2 * kMargin;
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(full);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        wxRendererNative::Get().DrawTreeItemButton(window, dc, wxRect(kMargin, kMargin, width, height), flags);
    }
    cairo_destroy(cr);
    cairo_surface_flush(full);
    // Only the drawn pixels are kept: the clear rest changes nothing where it is copied, and copying it costs.
    const unsigned char* data = cairo_image_surface_get_data(full);
    const int stride = cairo_image_surface_get_stride(full);
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            if (!row[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    Picture picture;
    if (right >= 0) {
        const int cw = right - left + 1, ch = bottom - top + 1;
        picture.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw, ch);
        unsigned char* to = cairo_image_surface_get_data(picture.surface);
        const int toStride = cairo_image_surface_get_stride(picture.surface);
        for (int y = 0; y < ch; ++y)
            std::memcpy(to + std::ptrdiff_t(y) * toStride, data + std::ptrdiff_t(top + y) * stride + left * 4,
                        std::size_t(cw) * 4);
        cairo_surface_mark_dirty(picture.surface);
        picture.dx = left - kMargin;
        picture.dy = top - kMargin;
    }
    cairo_surface_destroy(full);
    return picture;
}

void CExpanderPictures::Prepare(wxWindow* window, int width, int height, int flags)
{
    if (!window || window->GetContentScaleFactor() != 1.0 || width <= 0 || height <= 0)
        return;
    FitSize();
    const auto key = std::make_tuple(width, height, flags);
    if (!m_pictures.count(key))
        m_pictures.emplace(key, Make(window, width, height, flags));
}

void CExpanderPictures::Draw(wxWindow* window, wxDC& dc, const wxRect& rect, int flags)
{
    FitSize();
    cairo_t* cr = CairoOf(dc);
    // The picture is drawn at one pixel a unit: a paint at another scale is drawn as it comes.
    if (!cr || dc.GetContentScaleFactor() != 1.0 || rect.width <= 0 || rect.height <= 0) {
        wxRendererNative::Get().DrawTreeItemButton(window, dc, rect, flags);
        return;
    }
    const auto key = std::make_tuple(rect.width, rect.height, flags);
    auto it = m_pictures.find(key);
    if (it == m_pictures.end())
        it = m_pictures.emplace(key, Make(window, rect.width, rect.height, flags)).first;
    const Picture& picture = it->second;
    if (!picture.surface)
        return;
    const int x = rect.x + picture.dx, y = rect.y + picture.dy;
    cairo_save(cr);
    cairo_set_source_surface(cr, picture.surface, x, y);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(picture.surface),
                    cairo_image_surface_get_height(picture.surface));
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace vd
