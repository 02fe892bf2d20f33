// Text colours, background mode and a DrawText with the few Windows format flags the views use.
#pragma once

#include <wx/dc.h>

#include "foundation/display/RectVdx.h"

namespace korta_util {

// Format bits honoured by DrawText; every other bit is ignored.
inline constexpr unsigned int DT_CENTER = 0x01;
inline constexpr unsigned int DT_VCENTER = 0x04;
inline constexpr unsigned int DT_SINGLELINE = 0x20;
// The opaque background mode in the Windows numbering.
inline constexpr int OPAQUE = 2;

void SetTextColor(wxDC& dc, const wxColour& colour);
void SetBkColor(wxDC& dc, const wxColour& colour);
// OPAQUE gives a solid text background, any other value a transparent one.
void SetBkMode(wxDC& dc, int mode);

// Draws the text into the rectangle, lines split at line feeds unless single-line, each line given an
// equal share of the height and centred as the format asks. A line wider than its room keeps only the
// leading characters that fit by its average character width; when not even one fits, drawing stops
// there with a returned width of 0. Returns the size of the last line drawn. The count is ignored.
SIZE_VDX DrawText(wxDC& dc, const wchar_t* text, int count, LPRECT_VDX rect, unsigned int format);

} // namespace korta_util
