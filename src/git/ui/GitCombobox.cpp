/*
 * Themes the combo box through its base class first, then sets the docked panes' font over it when
 * a current theme supplies a valid one.
 */
#include "git/ui/GitCombobox.h"

#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

void gitCombobox::ApplyTheme()
{
    kortaThemes::kortaComboBox::ApplyTheme();
    const kortaThemes::Theme* theme =
        kortaThemes::ThemeLibrary::GetPtr() ? kortaThemes::ThemeLibrary::Get().GetCurrent(false) : nullptr;
    if (!theme)
        return;
    const wxFont font = kortaThemes::GetWxFont(theme->windowLayout_.dockableWindowsFont_);
    if (font.IsOk())
        SetFont(font);
}
