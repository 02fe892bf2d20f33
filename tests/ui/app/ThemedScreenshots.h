// Screenshots of what the display shows in the default dark theme and in a light one, for a person to look at;
// nothing happens unless VD_SCREENSHOT_DIR names a folder. The dark theme is current again afterwards.
// Where no themes are loaded, one shot of the toolkit's look.
#pragma once

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/utils.h>

#include "app/ui/MainFrameSettings.h"
#include "app/ui/VeldaneXFrame.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"

namespace vdtest {

// The display draws what changed a moment later than the events that changed it.
inline void LetTheDisplaySettle()
{
    for (int i = 0; i < 15; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(20);
    }
}

inline void ThemedScreenshots(VeldaneXFrame* frame, const std::string& name)
{
    if (!std::getenv("VD_SCREENSHOT_DIR"))
        return;
    // A frame started without the theme library has the toolkit's own look only.
    if (!kortaThemes::ThemeLibrary::GetPtr()) {
        LetTheDisplaySettle();
        TakeScreenshot(name + "-plain");
        return;
    }
    using kortaThemes::ThemeLibrary;
    for (const char* theme : {ThemeLibrary::MODERN_LIGHT, ThemeLibrary::MIDNIGHT}) {
        ThemeLibrary::Get().SetCurrent(theme);
        frame->Settings().ApplyNewTheme();
        LetTheDisplaySettle();
        TakeScreenshot(name + (theme == ThemeLibrary::MIDNIGHT ? "-dark" : "-light"));
    }
}

} // namespace vdtest
