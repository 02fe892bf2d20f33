// The red frame a difference map draws around the rows its panes or grids show, the text maps' and the table
// map's alike.
#pragma once

#include <wx/dc.h>

namespace vd {

// Outlines pixel columns left..right and rows top..bottom (all inclusive) in the frame's colour; leaves the DC
// without a pen.
void DrawMapPageFrame(wxDC& dc, int left, int top, int right, int bottom);

} // namespace vd
