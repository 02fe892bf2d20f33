// Follows the current theme's lightness in the toolkit's settings.
#include "themes/ui/ToolkitLook.h"

#include <gtk/gtk.h>

#include "foundation/display/ColourMath.h"
#include "themes/ControlColourSets.h"
#include "themes/ThemeLibrary.h"

namespace kortaThemes {

namespace {

constexpr const char* kPreferDark = "gtk-application-prefer-dark-theme";
// Below this relative luminance dark text would not read on the panel: the theme is a dark one.
constexpr double kDarkPanelLuminance = 0.18;

bool IsDarkPanel(const Color& c)
{
    return vd::RelativeLuminance(vd::Rgb{c.Red(), c.Green(), c.Blue()}) < kDarkPanelLuminance;
}

} // namespace

bool DesktopPrefersDarkLook()
{
    // Read once, before the first change the program makes.
    static const bool desktopChoice = [] {
        gboolean dark = FALSE;
        if (GtkSettings* settings = gtk_settings_get_default())
            g_object_get(settings, kPreferDark, &dark, nullptr);
        return dark != FALSE;
    }();
    return desktopChoice;
}

void MatchToolkitLookToTheme()
{
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings)
        return;
    gboolean dark = DesktopPrefersDarkLook() ? TRUE : FALSE;
    if (ThemeLibrary::GetPtr() && !ThemeLibrary::IsCurrentClassicTheme()) {
        const ThemePropertyPanel panel(ThemePropertyPanel::PF_NONDOCKABLE); // the plain dialogs' ground
        dark = IsDarkPanel(panel.color.background) ? TRUE : FALSE;
    }
    gboolean now = FALSE;
    g_object_get(settings, kPreferDark, &now, nullptr);
    // Setting it restyles every widget: only when it changes.
    if (now == dark)
        return;
    g_object_set(settings, kPreferDark, dark, nullptr);
    // The toolkit's wrapper keeps the desktop colours it has read until it hears of a new desktop theme:
    // tell it, so colours read from it later are those of the new look. The toolkit loads its theme again
    // on that news, so it is sent only when someone listens (before the first colour is read nobody does).
    const guint notify = g_signal_lookup("notify", G_TYPE_OBJECT);
    if (g_signal_has_handler_pending(settings, notify, g_quark_from_static_string("gtk-theme-name"), TRUE))
        g_object_notify(G_OBJECT(settings), "gtk-theme-name");
}

} // namespace kortaThemes
