// Start-up's themes: the configured theme is current, "Midnight" when the setting names none, and the theme
// folders exist afterwards, private to the user.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "support/InChildProcess.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TempHome.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ToolkitLook.h"

#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "foundation/display/ColourMath.h"

namespace {

using kortaThemes::ThemeLibrary;

TEST(AppThemes, TheConfiguredThemeIsCurrentElseMidnight)
{
    const struct {
        const char* setting;
        const char* current;
    } cases[] = {
        {"", "Midnight"}, {"Slate", "Slate"}, {"Modern Light", "Modern Light"}, {"slate", "Midnight"},
        {"No Such Theme", "Midnight"},
    };
    for (const auto& c : cases) {
        vdtest::TempHome home;
        vdConfig::SetupPaths("", "");
        vdConfig::Instance()->SetSelectedTheme(wxString::FromUTF8(c.setting));
        ThemeLibrary::Done();
        VeldaneXApp::InitThemes();
        ASSERT_NE(ThemeLibrary::GetPtr(), nullptr) << c.setting;
        ASSERT_NE(ThemeLibrary::Get().GetCurrent(false), nullptr) << c.setting;
        EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, c.current) << c.setting;
        const wxString config = vdConfig::Instance()->ConfigPath(true);
        for (const char* folder : {"DefaultThemeFiles", "CustomThemeFiles"}) {
            struct stat st {};
            ASSERT_EQ(::stat((config + folder).fn_str(), &st), 0) << folder;
            EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
            EXPECT_EQ(st.st_mode & 0777, 0700u) << folder << " is private to its user, whatever the umask";
        }
        ThemeLibrary::Done();
        vdConfig::Cleanup();
    }
}

bool ToolkitPrefersDark()
{
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return dark;
}

// What the desktop asks for, read by settings the program never touched: those of a second connection to the display.
bool DesktopsOwnChoiceIsDark()
{
    GdkDisplay* other = gdk_display_open(gdk_display_get_name(gdk_display_get_default()));
    if (!other)
        return false;
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_for_screen(gdk_display_get_default_screen(other)), "gtk-application-prefer-dark-theme",
                 &dark, nullptr);
    return dark;
}

bool ToolkitWindowsAreDark()
{
    const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    return c.Red() + c.Green() + c.Blue() < 3 * 128;
}

// Menus, plain dialogs and progress bars are the toolkit's own: in a dark theme they must not stay white.
TEST(AppThemes, TheToolkitsOwnWidgetsTakeTheThemesLightness)
{
    vdtest::TempHome home;
    vdConfig::SetupPaths("", "");
    const struct {
        const char* theme;
        bool dark;
    } cases[] = {{"Midnight", true}, {"Modern Light", false}, {"Slate", true}, {"Modern Light", false}};
    for (const auto& c : cases) {
        // At start-up, as the program reads its setting.
        vdConfig::Instance()->SetSelectedTheme(wxString::FromUTF8(c.theme));
        ThemeLibrary::Done();
        VeldaneXApp::InitThemes();
        EXPECT_EQ(ToolkitPrefersDark(), c.dark) << c.theme << " at start-up";
        EXPECT_EQ(ToolkitWindowsAreDark(), c.dark) << c.theme << " at start-up";
    }
    // A theme chosen while the program runs: from a light one to a dark one and back.
    for (const char* theme : {"Midnight", "Modern Light", "Midnight"}) {
        ASSERT_TRUE(ThemeLibrary::Get().SetCurrent(theme));
        kortaThemes::ThemableControl::ApplyThemes();
        const bool dark = std::string(theme) == "Midnight";
        EXPECT_EQ(ToolkitPrefersDark(), dark) << theme << " chosen";
        EXPECT_EQ(ToolkitWindowsAreDark(), dark) << theme << " chosen";
    }
    // Without themes the program draws with the desktop's colours: the desktop's choice stands, also after
    // a dark theme, which started the toolkit in its look and set it since.
    ThemeLibrary::Done();
    kortaThemes::ThemableControl::ApplyThemes();
    EXPECT_EQ(kortaThemes::DesktopPrefersDarkLook(), DesktopsOwnChoiceIsDark());
    EXPECT_EQ(ToolkitPrefersDark(), DesktopsOwnChoiceIsDark());
    EXPECT_EQ(ToolkitWindowsAreDark(), DesktopsOwnChoiceIsDark());
    vdConfig::Cleanup();
}

// How often each of the toolkit theme's style sheets was opened since the watch began.
std::map<std::string, int> SheetsOpened(int watch)
{
    std::map<std::string, int> opened;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if ((event->mask & IN_OPEN) && event->len > 0)
                ++opened[event->name];
            p += sizeof(inotify_event) + event->len;
        }
    return opened;
}

// The toolkit's style sheet is long to read: a fresh start reads it once, the variant of the theme's lightness,
// even though the program also adds a sheet of its own for the screen. The toolkit theme is a probe in a data
// folder of the test's own, so that its sheets are files whose opening is seen; each case starts a fresh
// process, whose toolkit has read no sheet yet.
TEST(AppThemes, AFreshStartReadsTheToolkitsStyleSheetOnceInTheThemesLightness)
{
    vdtest::TempDir data;
    vdtest::TempDir config;
    const std::filesystem::path sheets = data / "themes/VdLookProbe/gtk-3.0";
    data.write("themes/VdLookProbe/gtk-3.0/gtk.css", "window { color: black; }\n");
    data.write("themes/VdLookProbe/gtk-3.0/gtk-dark.css", "window { color: white; }\n");
    config.write("gtk-3.0/settings.ini", "[Settings]\ngtk-theme-name=VdLookProbe\n");
    const vdtest::ScopedEnv dataEnv("XDG_DATA_HOME", data.path().string());
    const vdtest::ScopedEnv configEnv("XDG_CONFIG_HOME", config.path().string());
    // A theme named in the environment would stand in for the probe.
    const vdtest::ScopedEnv themeEnv("GTK_THEME", std::nullopt);
    // The child draws on this test's display.
    const vdtest::ScopedEnv ownDisplay("VD_TEST_OWN_DISPLAY", std::nullopt);
    const struct {
        const char* theme;
        const char* sheet;
        const char* other;
    } cases[] = {{"Midnight", "gtk-dark.css", "gtk.css"}, {"Modern Light", "gtk.css", "gtk-dark.css"}};
    for (const auto& c : cases) {
        EXPECT_IN_CHILD_PROCESS({
            vdtest::TempHome home;
            vdConfig::SetupPaths("", "");
            vdConfig::Instance()->SetSelectedTheme(c.theme);
            const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            ASSERT_GE(watch, 0);
            ASSERT_GE(inotify_add_watch(watch, sheets.c_str(), IN_OPEN), 0);
            ThemeLibrary::Done();
            VeldaneXApp::InitThemes();
            const std::map<std::string, int> opened = SheetsOpened(watch);
            ::close(watch);
            EXPECT_EQ(opened.count(c.sheet) ? opened.at(c.sheet) : 0, 1) << c.theme;
            EXPECT_EQ(opened.count(c.other), 0u) << c.theme;
        });
    }
}

double Luminance(const GdkRGBA& c)
{
    auto channel = [](double v) { return static_cast<unsigned char>(v * 255.0 + 0.5); };
    return vd::RelativeLuminance(vd::Rgb{channel(c.red), channel(c.green), channel(c.blue)});
}

GdkRGBA BackgroundOf(GtkWidget* widget)
{
    GdkRGBA* colour = nullptr;
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    gtk_style_context_get(context, gtk_style_context_get_state(context), GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &colour,
                          nullptr);
    const GdkRGBA copy = colour ? *colour : GdkRGBA{0, 0, 0, 0};
    if (colour)
        gdk_rgba_free(colour);
    return copy;
}

// How far the separator line of a menu stands out from the menu around it, as a luminance contrast ratio.
double SeparatorContrast()
{
    wxMenu menu;
    menu.Append(wxID_ANY, "above");
    menu.AppendSeparator();
    menu.Append(wxID_ANY, "below");
    GtkWidget* separator = nullptr;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu.m_menu));
    for (GList* it = items; it; it = it->next)
        if (GTK_IS_SEPARATOR_MENU_ITEM(it->data))
            separator = GTK_WIDGET(it->data);
    g_list_free(items);
    if (!separator)
        return 0.0;
    GdkRGBA ground = BackgroundOf(menu.m_menu);
    // A menu without its own colour shows its window's.
    if (ground.alpha < 1.0)
        ground = BackgroundOf(gtk_widget_get_toplevel(menu.m_menu));
    const GdkRGBA line = BackgroundOf(separator);
    const GdkRGBA seen{line.red * line.alpha + ground.red * (1 - line.alpha),
                       line.green * line.alpha + ground.green * (1 - line.alpha),
                       line.blue * line.alpha + ground.blue * (1 - line.alpha), 1.0};
    const double a = Luminance(seen), b = Luminance(ground);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(AppThemes, MenuSeparatorsShowInDarkAndLightThemes)
{
    vdtest::TempHome home;
    vdConfig::SetupPaths("", "");
    for (const char* theme : {"Midnight", "Modern Light", "Slate"}) {
        vdConfig::Instance()->SetSelectedTheme(theme);
        ThemeLibrary::Done();
        VeldaneXApp::InitThemes();
        kortaThemes::ThemableControl::ApplyThemes();
        EXPECT_GE(SeparatorContrast(), 1.4) << theme;
    }
    ThemeLibrary::Done();
    vdConfig::Cleanup();
}

} // namespace
