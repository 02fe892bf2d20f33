// The page frame of the difference maps.
#include "textview/ui/MapPageFrame.h"

#include <wx/pen.h>

namespace vd {

// Strokes the four edges with a solid one-pixel pen from the toolkit's shared pen list, then
// selects the transparent pen, so shapes drawn afterwards get no outline.
void DrawMapPageFrame(wxDC& dc, int left, int top, int right, int bottom)
{
    static const wxColour red(255, 0, 0);
    dc.SetPen(*wxThePenList->FindOrCreatePen(red, 1, wxPENSTYLE_SOLID));
    dc.DrawLine(left, top, right, top);
    dc.DrawLine(right, top, right, bottom);
    dc.DrawLine(left, bottom, right, bottom);
    dc.DrawLine(left, bottom, left, top);
    dc.SetPen(*wxTRANSPARENT_PEN);
}

} // namespace vd
