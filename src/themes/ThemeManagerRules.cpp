// The theme manager's window-free decisions.
#include "themes/ThemeManagerRules.h"

#include <wx/translation.h>

#include "themes/ThemeFile.h"

namespace kortaThemes {

// These functions answer the theme manager's questions from library entries and plain values, and
// keep no state between calls. The theme rules weigh three versions of an entry: its edited copy,
// its active theme and its factory default. Pending changes compare the edited copy with the
// active theme, so an edit undone by hand does not count, while revert compares it with the
// factory default.
bool ThemeChangesDetected(ThemeLibrary& library, ThemeLibrary::iterator selected, ThemeLibrary::iterator applied)
{
    for (const auto& item : library)
        if (item->editedTheme_ && !(*item->GetTheme() == *item->editedTheme_))
            return true;
    return selected != applied;
}

ThemeButtonStates ThemeManagerButtonStates(ThemeLibrary& library, ThemeLibrary::iterator selected)
{
    ThemeButtonStates states;
    if (selected == library.end())
        return states;
    const ThemeLibraryItem& item = **selected;
    states.canDelete = !item.IsBuiltin();
    states.canRevert = item.IsBuiltin() && item.editedTheme_ && !(*item.editedTheme_ == *item.GetDefaultTheme());
    states.canExport = true;
    return states;
}

std::optional<ScreenRect> PlaceRememberedRect(ScreenRect r, ScreenRect parent, int screenWidth, int screenHeight)
{
    if (r.width < 10 || r.height < 10)
        return std::nullopt;
    // Either coordinate at -1 recentres both. A parent at x 100 and 801 wide has its middle at
    // (200 + 801 - 1) / 2 = 500, so a window 400 wide goes to 300. The centred result still has to
    // pass the checks below.
    if (r.x == -1 || r.y == -1) {
        r.x = (2 * parent.x + parent.width - 1) / 2 - r.width / 2;
        r.y = (2 * parent.y + parent.height - 1) / 2 - r.height / 2;
    }
    // Hanging over a side is accepted while enough stays visible: 300 wide, x may be -199 but not
    // -200, and up to 1820 on a screen of 1920.
    const bool left = r.x >= 0 || r.x + r.width > r.width / 3;
    const bool right = r.x + r.width - 1 <= screenWidth || r.x <= screenWidth - r.width / 3;
    const bool top = r.y > 23;
    const bool bottom = r.y + r.height - 1 <= screenHeight || r.y <= screenHeight - r.height / 3;
    if (!(left && right && top && bottom))
        return std::nullopt;
    return r;
}

std::string ThemeNameFromImportPath(const std::string& utf8Path)
{
    const std::size_t slash = utf8Path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? utf8Path : utf8Path.substr(slash + 1);
    const std::size_t dotted = name.find(std::string(".") + kThemeFileExtension);
    if (dotted != std::string::npos)
        name.erase(dotted);
    return name;
}

bool WhiteTextOnSwatch(unsigned red, unsigned green, unsigned blue)
{
    // The channels weigh the same: grey 128, 128, 128 sums to 384 and gets white text, 129, 128,
    // 128 gets black.
    return red + green + blue <= 384;
}

wxString FontRowText(const Font& font)
{
    if (!font)
        return _("(Default Font)");
    return "(" + wxString::FromUTF8(font.faceName_) + ", " +
           wxString::Format("%d", static_cast<int>(font.fontSize_)) + "pt)";
}

ThemeLibrary::iterator FindThemeNamed(ThemeLibrary& library, const std::string& name)
{
    for (auto it = library.begin(); it != library.end(); ++it)
        if ((*it)->name_ == name)
            return it;
    return library.end();
}

} // namespace kortaThemes
