// The colours of the program's own HTML pages, given to a page so that it shows in the theme.
#pragma once

#include <wx/string.h>

#include "foundation/display/ColourMath.h"

namespace vd {

struct PageColours {
    Rgb background;
    Rgb text;
    Rgb link;
};

// The colour as CSS writes it: "#rrggbb".
wxString CssColour(const Rgb& colour);

// The page with a style sheet of these colours last in its head, where it wins over the page's own; a page
// without a head gets the sheet at its start. The rest of the page is left as it is.
wxString PageInColours(const wxString& html, const PageColours& colours);

// The same for a view that reads no style sheets but a body tag's colours: a body tag of these colours right
// after the page's own, where its colours are the later ones and win; at the start of a page without one.
wxString PageBodyInColours(const wxString& html, const PageColours& colours);

} // namespace vd
