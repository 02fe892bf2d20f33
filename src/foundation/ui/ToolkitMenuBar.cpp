// The toolkit's window key table, its key presses and menu bar presses.
#include "foundation/ui/ToolkitMenuBar.h"

#include <utility>

#include <gtk/gtk.h>

#include <wx/menu.h>
#include <wx/window.h>

namespace vd {

void RebuildWindowKeys(wxWindow& topLevel)
{
    GtkWidget* widget = topLevel.GetHandle();
    // The window's own handler of this signal drops the table and builds it from its accelerator groups.
    if (widget && GTK_IS_WINDOW(widget))
        g_signal_emit_by_name(widget, "keys-changed");
}

namespace {

gboolean OnPress(GtkWidget*, GdkEventButton*, gpointer data)
{
    (*static_cast<std::function<void()>*>(data))();
    return FALSE;
}

void FreeCall(gpointer data, GClosure*) { delete static_cast<std::function<void()>*>(data); }

// The window's "event" comes before its "key-press-event", whose first handler (the window library's) passes the
// key to the focused child and then to the window's accelerators, and claims it either way.
gboolean OnWindowEvent(GtkWidget*, GdkEvent* event, gpointer data)
{
    if (event->type == GDK_KEY_PRESS)
        (*static_cast<std::function<void()>*>(data))();
    return FALSE;
}

} // namespace

void CallBeforeMenuBarPress(wxMenuBar& bar, std::function<void()> beforePress)
{
    GtkWidget* widget = bar.GetHandle();
    if (!widget)
        return;
    g_signal_connect_data(widget, "button-press-event", G_CALLBACK(OnPress),
                          new std::function<void()>(std::move(beforePress)), FreeCall, GConnectFlags(0));
}

void CallBeforeWindowKey(wxWindow& topLevel, std::function<void()> beforeKey)
{
    GtkWidget* widget = topLevel.GetHandle();
    if (!widget || !GTK_IS_WINDOW(widget))
        return;
    g_signal_connect_data(widget, "event", G_CALLBACK(OnWindowEvent), new std::function<void()>(std::move(beforeKey)),
                          FreeCall, GConnectFlags(0));
}

} // namespace vd
