// The toolkit's own widgets (menus, plain dialogs, progress bars) take the lightness of the current theme.
#pragma once

namespace kortaThemes {

// Asks the toolkit for its dark look while the current theme's panels are dark and for its light look
// otherwise; without themes, or in the classic theme, the program draws with the desktop's colours and the
// desktop's own choice stands.
// Call after the current theme is set, at start-up and on every theme change. At start-up call it before anything
// asks the toolkit for a font, a colour or a style: the toolkit's settings are then made in the theme's look and
// read their style sheet once.
void MatchToolkitLookToTheme();

// The look the desktop asked for before the program changed it.
bool DesktopPrefersDarkLook();

} // namespace kortaThemes
