// Rows of a session's views painted onto a printed page by the views' own painters, so a printed row looks like
// the row on screen.
#pragma once

#include <wx/dc.h>

#include "textview/TextRow.h"
#include "textview/ui/FontKeepingClipper.h"

struct stRowPaintBuffers;
class vdMDIChildFrame;
namespace kortaThemes {
class Compare;
}

// The compare colours of the current theme, which the pages are drawn in.
const kortaThemes::Compare& PrintColours();

// The text panes' state as a page paints it: no current difference marked. False without text panes.
bool PrintPaneState(vdMDIChildFrame* session, vd::stTextPaneState& state);

// Paints row `item` of text pane `pane` (1 to 3) with `state` into the rectangle; false when the painter drew
// nothing (no such pane or row).
bool PaintTextRow(wxDC& dc, vdMDIChildFrame* session, const vd::stTextPaneState& state, int pane, int item,
                  const wxRect& rect, stRowPaintBuffers& buffers);

class CListCtrlWnd;
// Paints row `item` of a list (a table grid) by its own painter into the rectangle; false when it drew nothing.
bool PaintListRow(wxDC& dc, CListCtrlWnd* list, int item, const wxRect& rect);

// Fills the rectangle with a solid colour.
void FillPrintRect(wxDC& dc, const wxRect& rect, const wxColour& colour);
