// The theme manager's decisions that need no window: changes waiting to be applied, which buttons may act,
// where a remembered window rectangle may go, the name an imported file gives its theme, and how a swatch
// labels itself.
#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

#include "themes/Font.h"
#include "themes/ThemeLibrary.h"

namespace kortaThemes {

// True when some theme's edited copy differs from its active theme, or when the theme chosen is not the one
// applied.
bool ThemeChangesDetected(ThemeLibrary& library, ThemeLibrary::iterator selected, ThemeLibrary::iterator applied);

struct ThemeButtonStates {
    bool canDelete = false;
    bool canRevert = false;
    bool canExport = false;
};
// Delete for a user theme, revert for a built-in theme edited away from its factory default, export for any
// chosen theme; nothing without one.
ThemeButtonStates ThemeManagerButtonStates(ThemeLibrary& library, ThemeLibrary::iterator selected);

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// Where a remembered manager rectangle goes: centred on the parent when x or y is -1; none when nothing is
// remembered (a side below 10) or when the rectangle would leave the screen or cover its top 24 rows.
std::optional<ScreenRect> PlaceRememberedRect(ScreenRect stored, ScreenRect parent, int screenWidth,
                                              int screenHeight);

// The name an imported theme file gives its theme: the file name cut before ".hv-theme", or the whole file
// name without that.
std::string ThemeNameFromImportPath(const std::string& utf8Path);

// True when text on this background is drawn white rather than black.
bool WhiteTextOnSwatch(unsigned red, unsigned green, unsigned blue);

// "(Monospace, 10pt)", or "(Default Font)" for a font without face or size.
wxString FontRowText(const Font& font);

// The theme whose name is exactly this one, byte for byte; the library's end when none.
ThemeLibrary::iterator FindThemeNamed(ThemeLibrary& library, const std::string& name);

} // namespace kortaThemes
