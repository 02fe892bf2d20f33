// The application's themes at start-up.
#include "app/ui/VeldaneXApp.h"

#include <wx/filename.h>

#include "config/Config.h"
#include "themes/ThemeLibrary.h"
#include "themes/ThemeLoader.h"
#include "themes/ui/ToolkitLook.h"

using kortaThemes::ThemeLibrary;

wxString VeldaneXApp::GetDefaultThemeDir()
{
    return vdConfig::Instance()->ConfigPath(true) + "DefaultThemeFiles";
}

wxString VeldaneXApp::GetCustomThemeDir()
{
    return vdConfig::Instance()->ConfigPath(true) + "CustomThemeFiles";
}

std::vector<wxString> VeldaneXApp::InitThemes()
{
    vdConfig* config = vdConfig::Instance();
    const wxString defaultFolder = GetDefaultThemeDir();
    const wxString customFolder = GetCustomThemeDir();
    // The user's own theme files: readable by nobody else, as the rest of the configuration.
    for (const wxString& folder : {defaultFolder, customFolder})
        if (!wxFileName::DirExists(folder))
            wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
    kortaThemes::ThemeLoader::LoadDefaultThemeOverrides(defaultFolder);
    ThemeLibrary::Get().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    // Overrides apply again now that the built-in themes they replace are there.
    kortaThemes::ThemeLoader::LoadDefaultThemeOverrides(defaultFolder);
    std::vector<wxString> skipped = kortaThemes::ThemeLoader::LoadCustomThemes(customFolder);
    const wxString selected = config->SelectedTheme();
    if (!selected.empty()) {
        const wxScopedCharBuffer name = selected.utf8_str();
        // A name no theme carries leaves "Midnight" current.
        ThemeLibrary::Get().SetCurrent(name.data());
    }
    // Before the first window, so menus and plain dialogs open in the theme's lightness.
    kortaThemes::MatchToolkitLookToTheme();
    return skipped;
}
