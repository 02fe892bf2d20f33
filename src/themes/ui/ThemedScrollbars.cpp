// Paints the native scroll bars in the theme's colours instead of the toolkit theme's.
#include "themes/ui/ThemedScrollbars.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include "themes/ScrollThumb.h"

namespace kortaThemes {

namespace {

struct BarHook {
    ThemedScrollbars* owner;
    bool vertical;
};

void SetSource(cairo_t* cr, const Color& c)
{
    cairo_set_source_rgb(cr, c.r_ / 255.0, c.g_ / 255.0, c.b_ / 255.0);
}

// Fills and outlines a rectangle whose corners are both inside it, as a one-pixel pen would.
void FillAndOutline(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    cairo_new_path(cr);
    if (radius <= 0) {
        cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    } else {
        const double l = x + 0.5, t = y + 0.5, r = x + w - 0.5, b = y + h - 0.5;
        cairo_arc(cr, r - radius, t + radius, radius, -G_PI / 2, 0);
        cairo_arc(cr, r - radius, b - radius, radius, 0, G_PI / 2);
        cairo_arc(cr, l + radius, b - radius, radius, G_PI / 2, G_PI);
        cairo_arc(cr, l + radius, t + radius, radius, G_PI, 3 * G_PI / 2);
        cairo_close_path(cr);
    }
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    const auto* hook = static_cast<BarHook*>(data);
    const ThemedScrollbars& bars = *hook->owner;
    GdkRectangle range;
    gtk_range_get_range_rect(GTK_RANGE(widget), &range);
    SetSource(cr, bars.trough);
    FillAndOutline(cr, range.x, range.y, range.width, range.height, 0);

    const bool hovered = hook->vertical ? bars.hoverVertical : bars.hoverHorizontal;
    SetSource(cr, hovered ? bars.thumbHovered : bars.thumb);
    int start = 0, end = 0;
    gtk_range_get_slider_range(GTK_RANGE(widget), &start, &end);
    const ScrollThumb t =
        ThemedScrollThumb(range.x, range.y, range.width, range.height, start, end, hook->vertical);
    FillAndOutline(cr, t.x, t.y, t.width, t.height, t.radius);
    return TRUE; // the toolkit theme draws nothing of its own
}

gboolean OnEnter(GtkWidget* widget, GdkEventCrossing*, gpointer data)
{
    auto* hook = static_cast<BarHook*>(data);
    (hook->vertical ? hook->owner->hoverVertical : hook->owner->hoverHorizontal) = true;
    gtk_widget_queue_draw(widget);
    return FALSE;
}

gboolean OnLeave(GtkWidget* widget, GdkEventCrossing*, gpointer data)
{
    auto* hook = static_cast<BarHook*>(data);
    (hook->vertical ? hook->owner->hoverVertical : hook->owner->hoverHorizontal) = false;
    gtk_widget_queue_draw(widget);
    return FALSE;
}

void FreeHook(gpointer data, GClosure*)
{
    delete static_cast<BarHook*>(data);
}

void Connect(GtkWidget* widget, ThemedScrollbars* owner, bool vertical)
{
    gtk_widget_add_events(widget, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
    g_signal_connect_data(widget, "draw", G_CALLBACK(OnDraw), new BarHook{owner, vertical}, FreeHook,
                          GConnectFlags(0));
    g_signal_connect_data(widget, "enter-notify-event", G_CALLBACK(OnEnter), new BarHook{owner, vertical},
                          FreeHook, GConnectFlags(0));
    g_signal_connect_data(widget, "leave-notify-event", G_CALLBACK(OnLeave), new BarHook{owner, vertical},
                          FreeHook, GConnectFlags(0));
}

void Disconnect(gpointer widget)
{
    for (gpointer handler : {reinterpret_cast<gpointer>(OnDraw), reinterpret_cast<gpointer>(OnEnter),
                             reinterpret_cast<gpointer>(OnLeave)})
        g_signal_handlers_disconnect_matched(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
}

} // namespace

void KeepScrollbarsBesideContent(wxWindow* window)
{
    if (window && window->m_widget && GTK_IS_SCROLLED_WINDOW(window->m_widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(window->m_widget), FALSE);
}

ThemedScrollbars::~ThemedScrollbars()
{
    if (bar_) {
        Disconnect(bar_);
        g_object_remove_weak_pointer(G_OBJECT(bar_), &bar_);
    }
    for (int dir = 0; dir < 2; ++dir) {
        if (!window_ || !hooked_[dir] || window_->m_scrollBar[dir] != hooked_[dir])
            continue;
        // The bar may outlive this set by a moment while the window is torn down.
        Disconnect(hooked_[dir]);
    }
}

void ThemedScrollbars::Enable(wxWindow* window)
{
    if (!window || !window->m_widget)
        return;
    window_ = window;
    for (int dir = 0; dir < 2; ++dir) {
        GtkRange* bar = window->m_scrollBar[dir];
        if (!bar || hooked_[dir] == bar)
            continue;
        hooked_[dir] = bar;
        Connect(GTK_WIDGET(bar), this, dir == wxWindow::ScrollDir_Vert);
    }
}

void ThemedScrollbars::EnableBar(wxWindow* bar, bool vertical)
{
    if (!bar || !bar->m_widget || bar_ || !GTK_IS_RANGE(bar->m_widget))
        return;
    bar_ = bar->m_widget;
    g_object_add_weak_pointer(G_OBJECT(bar_), &bar_);
    Connect(GTK_WIDGET(bar_), this, vertical);
}

} // namespace kortaThemes
