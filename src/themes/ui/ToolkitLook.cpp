// Follows the current theme's lightness in the toolkit's settings.
#include "themes/ui/ToolkitLook.h"

#include <gtk/gtk.h>

#include <optional>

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

// Set while the toolkit's look is one the program chose (set, or the start-up default below) rather than the
// desktop's.
bool programsOwnLook = false;

// The toolkit's settings. Made now, they are born in the given look: they read their style sheet when they are
// made, and born in the desktop's default look they would read it once in that look and again, as long, in the
// theme's.
GtkSettings* SettingsBornIn(bool dark)
{
    auto* settingsClass = static_cast<GObjectClass*>(g_type_class_ref(GTK_TYPE_SETTINGS));
    auto* spec = G_PARAM_SPEC_BOOLEAN(g_object_class_find_property(settingsClass, kPreferDark));
    const gboolean toolkitDefault = spec->default_value;
    spec->default_value = dark ? TRUE : FALSE;
    GtkSettings* settings = gtk_settings_get_default();
    spec->default_value = toolkitDefault;
    g_type_class_unref(settingsClass);
    // Where the desktop says nothing, the value read now is the program's default and not the desktop's.
    if ((dark ? TRUE : FALSE) != toolkitDefault)
        programsOwnLook = true;
    return settings;
}

// The look the current theme asks for; none where the desktop's own choice stands.
std::optional<bool> ThemesLook()
{
    if (!ThemeLibrary::GetPtr() || ThemeLibrary::IsCurrentClassicTheme())
        return std::nullopt;
    const ThemePropertyPanel panel(ThemePropertyPanel::PF_NONDOCKABLE); // the plain dialogs' ground
    return IsDarkPanel(panel.color.background);
}

// The toolkit's dark look draws menu separators in a black too faint to see on its dark menus; drawn in the
// text colour made faint, they show in either look.
void MakeMenuSeparatorsVisible()
{
    static bool installed = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (installed || !screen)
        return;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider,
                                    "menu separator, .menu separator { background-color: alpha(@theme_fg_color, 0.3); }",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    installed = true;
}

} // namespace

bool DesktopPrefersDarkLook()
{
    // Read once. Where the program's own look stands, undoing it gives the desktop's choice back: its setting
    // files, then the desktop's live settings.
    static const bool desktopChoice = [] {
        GtkSettings* settings = gtk_settings_get_default();
        if (!settings)
            return false;
        if (programsOwnLook) {
            gtk_settings_reset_property(settings, kPreferDark);
            programsOwnLook = false;
        }
        gboolean dark = FALSE;
        g_object_get(settings, kPreferDark, &dark, nullptr);
        return dark != FALSE;
    }();
    return desktopChoice;
}

void MatchToolkitLookToTheme()
{
    const std::optional<bool> themes = ThemesLook();
    GtkSettings* settings = themes ? SettingsBornIn(*themes) : gtk_settings_get_default();
    // After the settings are made: a style sheet added for the screen makes them, in the toolkit's default
    // look, and the theme's look then read the toolkit's whole style sheet a second time.
    MakeMenuSeparatorsVisible();
    if (!settings)
        return;
    gboolean was = FALSE;
    g_object_get(settings, kPreferDark, &was, nullptr);
    // Reading the desktop's choice may already give the toolkit its look back.
    const gboolean dark = (themes ? *themes : DesktopPrefersDarkLook()) ? TRUE : FALSE;
    if (was == dark)
        return;
    gboolean now = FALSE;
    g_object_get(settings, kPreferDark, &now, nullptr);
    // Setting it restyles every widget: only when it changes.
    if (now != dark) {
        g_object_set(settings, kPreferDark, dark, nullptr);
        programsOwnLook = true;
    }
    // The toolkit's wrapper keeps the desktop colours it has read until it hears of a new desktop theme:
    // tell it, so colours read from it later are those of the new look. The toolkit loads its theme again
    // on that news, so it is sent only when someone listens (before the first colour is read nobody does).
    const guint notify = g_signal_lookup("notify", G_TYPE_OBJECT);
    if (g_signal_has_handler_pending(settings, notify, g_quark_from_static_string("gtk-theme-name"), TRUE))
        g_object_notify(G_OBJECT(settings), "gtk-theme-name");
}

} // namespace kortaThemes
