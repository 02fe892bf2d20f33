// Start-up's themes: the configured theme is current, "Midnight" when the setting names none, and the theme
// folders exist afterwards, private to the user.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "support/TempHome.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ToolkitLook.h"

#include <gtk/gtk.h>
#include <wx/settings.h>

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

} // namespace
