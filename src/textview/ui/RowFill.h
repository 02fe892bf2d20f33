// Filling parts of a painted row: solid and hatched rectangles with brushes from the toolkit's list, and the
// current theme the painters take their colours from.
#pragma once

#include <wx/colour.h>
#include <wx/dc.h>

#include "foundation/display/RectVdx.h"

namespace kortaThemes {
class Theme;
}

namespace vd {

// The theme the painters paint with now, null before the library starts: the printing theme while pages are
// drawn, the current one otherwise.
const kortaThemes::Theme* CurrentPaintTheme();
// Pages are being drawn (true) or not; the painters' rows then match the printed page.
void SetPaintingPages(bool on);

// Fills the rectangle (inclusive right and bottom); allocates nothing once each colour was used.
void FillRow(wxDC& dc, const tagRECTVDX& r, const wxColour& colour);

// Vertical hatch lines of `line` over `base`, drawn as one-pixel bars so they stay crisp.
void FillRowHatched(wxDC& dc, const tagRECTVDX& r, const wxColour& base, const wxColour& line);

} // namespace vd
