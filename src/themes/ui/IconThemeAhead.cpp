// The icon theme loaded ahead of the first icon.
#include "themes/ui/IconThemeAhead.h"

#include <gtk/gtk.h>

namespace {
// Handed from the window thread to the loading one, which asks the toolkit for nothing else.
GtkIconTheme* g_themeToLoad = nullptr;
} // namespace

void MakeIconThemeForLoadAhead()
{
    if (gdk_screen_get_default())
        g_themeToLoad = gtk_icon_theme_get_default();
}

void LoadIconThemeAhead()
{
    // Any question about an icon loads the theme first; this one caches no answer and changes nothing else.
    if (g_themeToLoad)
        gtk_icon_theme_has_icon(g_themeToLoad, "pan-down-symbolic");
}
