// The colours the program's own HTML pages take in the current theme.
#include "themes/ThemePageColours.h"

#include "themes/ControlColourSets.h"
#include "themes/ReadableText.h"
#include "themes/ThemeLibrary.h"

namespace kortaThemes {

namespace {

vd::Rgb RgbOf(const Color& c) { return {c.Red(), c.Green(), c.Blue()}; }

} // namespace

std::optional<vd::PageColours> ThemePageColours()
{
    if (!ThemeLibrary::GetPtr() || ThemeLibrary::IsCurrentClassicTheme())
        return std::nullopt;
    // A page stands where the sessions do.
    const ThemePropertyPanel panel(ThemePropertyPanel::DEFAULT);
    const Color& ground = panel.color.background;
    const Color& link = ThemeProperty::GetCompare().textCompare.GCTL;
    return vd::PageColours{RgbOf(ground), RgbOf(ReadableTextOn(panel.color.text, ground)),
                           RgbOf(ReadableTextOn(link, ground))};
}

} // namespace kortaThemes
