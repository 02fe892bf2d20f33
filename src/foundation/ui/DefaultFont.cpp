// The program's default text font.
#include "foundation/ui/DefaultFont.h"

namespace vd {

// Builds the default font, then either hands it over whole or copies it trait by trait, so that a
// valid font keeps those not copied, such as its underline.
void GetDefaultFont(wxFont& defaultFont)
{
    constexpr int kDefaultPointSize = 10;
    const wxFont font(kDefaultPointSize, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "Monospace");
    if (!defaultFont.IsOk()) {
        defaultFont = font;
        return;
    }
    defaultFont.SetFaceName(font.GetFaceName());
    defaultFont.SetWeight(font.GetWeight());
    defaultFont.SetStyle(font.GetStyle());
    defaultFont.SetFamily(font.GetFamily());
    defaultFont.SetPointSize(font.GetPointSize());
}

} // namespace vd
