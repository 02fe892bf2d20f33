// Follows the native widget's sensitive flag.
#include "themes/ui/EnabledStateWatch.h"

#include <gtk/gtk.h>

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
    g_signal_connect_data(window->GetHandle(), "state-flags-changed", G_CALLBACK(OnStateFlags),
                          new std::function<void()>(std::move(changed)), FreeCallback, GConnectFlags(0));
}

} // namespace kortaThemes
