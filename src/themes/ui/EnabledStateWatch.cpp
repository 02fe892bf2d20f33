// Follows the native widget's sensitive flag.
#include "themes/ui/EnabledStateWatch.h"

#include <gtk/gtk.h>
#include <wx/event.h>

namespace kortaThemes {

namespace {

void OnStateFlags(GtkWidget* widget, GtkStateFlags previous, gpointer data)
{
    const GtkStateFlags now = gtk_widget_get_state_flags(widget);
    if ((now ^ previous) & GTK_STATE_FLAG_INSENSITIVE)
        (*static_cast<std::function<void()>*>(data))();
}

void FreeCallback(gpointer data, GClosure*)
{
    delete static_cast<std::function<void()>*>(data);
}

} // namespace

void WatchEnabledState(wxWindow* window, std::function<void()> changed)
{
    GtkWidget* widget = window->GetHandle();
    const gulong handler = g_signal_connect_data(widget, "state-flags-changed", G_CALLBACK(OnStateFlags),
                                                 new std::function<void()>(std::move(changed)), FreeCallback,
                                                 GConnectFlags(0));
    // The native widget outlives the window's own parts while the window is destroyed: no word after that.
    window->Bind(wxEVT_DESTROY, [window, widget, handler](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == window)
            g_signal_handler_disconnect(widget, handler);
    });
}

} // namespace kortaThemes
