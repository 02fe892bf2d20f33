// Start-up's themes: the configured theme is current, "Midnight" when the setting names none, and the theme
// folders exist afterwards, private to the user.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "support/TempHome.h"
#include "themes/ThemeLibrary.h"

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

} // namespace
