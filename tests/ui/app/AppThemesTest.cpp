// Start-up's themes: the configured theme is current, "Midnight" when the setting names none, and the theme
// folders exist afterwards.
#include <gtest/gtest.h>

#include <wx/filename.h>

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
        EXPECT_TRUE(wxFileName::DirExists(config + "DefaultThemeFiles"));
        EXPECT_TRUE(wxFileName::DirExists(config + "CustomThemeFiles"));
        ThemeLibrary::Done();
        vdConfig::Cleanup();
    }
}

} // namespace
