// Conversions between the Windows-style rectangle and the toolkit's, and outlining and filling one.
#pragma once

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include "foundation/display/RectVdx.h"

namespace korta_util {

// right and bottom become the last pixel inside.
RECT_VDX ToRECT(const wxRect& rect);
// Width right - left and height bottom - top: a round trip loses one pixel each way.
wxRect ToCRect(const tagRECTVDX& rect);

// Draws with the context's current pen and brush; the pointer form does nothing for null.
void DrawRectangle(wxDC& dc, const tagRECTVDX& rect);
void DrawRectangle(wxDC* dc, const tagRECTVDX& rect);
// Fills without an outline; the pen in use is kept, the colour's brush stays set.
void FillRect(wxDC& dc, const tagRECTVDX& rect, const wxColour& colour);
// Converts as ToRECT does first, so width - 1 by height - 1 pixels are filled.
void FillRect(wxDC& dc, const wxRect& rect, const wxColour& colour);

} // namespace korta_util
