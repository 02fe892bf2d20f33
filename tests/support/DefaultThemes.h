// The program's themes as at start-up, the dark default current: what windows made outside a session draw with.
#pragma once

#include "themes/ThemeLibrary.h"

namespace vdtest {

inline void StartDefaultThemes()
{
    kortaThemes::ThemeLibrary::Done();
    kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
    kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(kortaThemes::ThemeLibrary::MIDNIGHT);
}

} // namespace vdtest
