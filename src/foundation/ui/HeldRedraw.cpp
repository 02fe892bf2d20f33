// vd::HeldRedraw: the toolkit's redraws of a top-level window held, and let go without a redraw of its own.
#include "foundation/ui/HeldRedraw.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace vd {

HeldRedraw::HeldRedraw(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* drawn = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!drawn)
        return;
    // Held where the toolkit draws: every window under a top-level one is drawn with it. Kept alive, so that
    // the hold ends on the window it began on even if the frame goes meanwhile.
    m_held = GDK_WINDOW(g_object_ref(gdk_window_get_toplevel(drawn)));
    gdk_window_freeze_updates(m_held);
}

HeldRedraw::~HeldRedraw()
{
    if (!m_held)
        return;
    if (!gdk_window_is_destroyed(m_held))
        gdk_window_thaw_updates(m_held);
    g_object_unref(m_held);
}

} // namespace vd
