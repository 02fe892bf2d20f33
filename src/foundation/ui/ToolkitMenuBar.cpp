// The toolkit's window key table and menu bar presses.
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

} // namespace

void CallBeforeMenuBarPress(wxMenuBar& bar, std::function<void()> beforePress)
{
    GtkWidget* widget = bar.GetHandle();
    if (!widget)
        return;
    g_signal_connect_data(widget, "button-press-event", G_CALLBACK(OnPress),
                          new std::function<void()>(std::move(beforePress)), FreeCall, GConnectFlags(0));
}

} // namespace vd
