// The Git lists' colours from the current theme.
#include "git/ui/GitListColours.h"

#include <wx/settings.h>

#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

// Builds a fresh set of colours at each call, so a new theme shows at the next call with no stored
// set to refresh. Without a theme library, or without a current theme, the whole set comes from
// the toolkit's system colours. Otherwise the panel comes from the theme's window layout and the
// rest from its text comparison colours.
stGitListColours stGitListColours::Current()
{
    stGitListColours c;
    const kortaThemes::Theme* theme =
        kortaThemes::ThemeLibrary::GetPtr() ? kortaThemes::ThemeLibrary::Get().GetCurrent(false) : nullptr;
    if (!theme) {
        c.panel = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        c.text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        c.textDisabled = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        c.link = wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT);
        // The toolkit's one highlight pair serves both the area and the selected element; a theme
        // has a separate entry for each.
        c.areaBack = c.highlightBack = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        c.areaText = c.highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        return c;
    }
    const auto& compare = kortaThemes::GetCompare(theme).textCompare;
    c.panel = kortaThemes::wxCol(theme->windowLayout_.dockablePanelBackground.color_);
    c.text = kortaThemes::wxCol(compare.GCT);
    c.textDisabled = kortaThemes::wxCol(compare.GCTD);
    c.link = kortaThemes::wxCol(compare.GCTL);
    c.areaBack = kortaThemes::wxCol(compare.GSIC.bg_);
    c.areaText = kortaThemes::wxCol(compare.GSIC.fg_);
    c.highlightBack = kortaThemes::wxCol(compare.GCHFB.bg_);
    c.highlightText = kortaThemes::wxCol(compare.GCHFB.fg_);
    return c;
}
