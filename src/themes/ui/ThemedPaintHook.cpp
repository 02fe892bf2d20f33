// Hooks the native widgets' "draw" signal and the buttons' press, release and leave signals.
#include "themes/ui/ThemedPaintHook.h"

#include <memory>

#include <gtk/gtk.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/window.h>

namespace kortaThemes {

namespace {

struct PaintHook {
    wxWindow* window;
    PaintStage stage;
    ThemedPainter painter;
};

gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    auto* hook = static_cast<PaintHook*>(data);
    if (!gtk_cairo_should_draw_window(cr, gtk_widget_get_window(widget)))
        return FALSE;
    cairo_save(cr);
    {
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        // Pixel-exact one-pixel lines, as the painters' arithmetic assumes.
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
        wxGCDC dc(gc);
        dc.SetFont(hook->window->GetFont());
        hook->painter(dc);
    }
    cairo_restore(cr);
    // The native widget draws on only when it paints first or underneath the painter.
    return hook->stage == PaintStage::replace || hook->stage == PaintStage::after ? TRUE : FALSE;
}

void FreeHook(gpointer data, GClosure*)
{
    delete static_cast<PaintHook*>(data);
}

gboolean SetPressed(GtkWidget*, GdkEvent*, gpointer data)
{
    *static_cast<bool*>(data) = true;
    return FALSE;
}

gboolean ClearPressed(GtkWidget*, GdkEvent*, gpointer data)
{
    *static_cast<bool*>(data) = false;
    return FALSE;
}

} // namespace

void HookThemedPaint(wxWindow* window, PaintStage stage, ThemedPainter painter)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (!widget)
        return;
    auto* hook = new PaintHook{window, stage, std::move(painter)};
    const auto flags = stage == PaintStage::after ? G_CONNECT_AFTER : GConnectFlags(0);
    g_signal_connect_data(widget, "draw", G_CALLBACK(OnDraw), hook, FreeHook, flags);
    gtk_widget_queue_draw(widget);
}

void PressedFlag::Hook(wxWindow* button)
{
    GtkWidget* widget = button ? button->GetHandle() : nullptr;
    if (!widget)
        return;
    gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_LEAVE_NOTIFY_MASK);
    g_signal_connect(widget, "button-press-event", G_CALLBACK(SetPressed), &pressed_);
    g_signal_connect(widget, "button-release-event", G_CALLBACK(ClearPressed), &pressed_);
    g_signal_connect(widget, "leave-notify-event", G_CALLBACK(ClearPressed), &pressed_);
}

} // namespace kortaThemes
