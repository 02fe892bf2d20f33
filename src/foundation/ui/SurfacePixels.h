// Whole-pixel boxes and one-pixel stroke pieces written straight into a cairo image surface's memory, each
// pixel as cairo's own fill or stroke of the same shape leaves it: a page of grid lines as cairo paths costs
// more in building and scanning the paths than in the pixels themselves. The results worked out for a colour are
// kept, unguarded, between calls: these are for the window thread only.
#pragma once

#include <functional>
#include <vector>

#include <wx/gdicmn.h>

typedef struct _cairo cairo_t;

namespace vd {

// Fills the boxes in `cr`'s source colour as cairo_rectangle and cairo_fill of each would, within the context's
// clip. False, with nothing written, unless the source is one opaque colour, the operator paints it as it is and
// the target is a 24- or 32-bit image surface drawn on untransformed and clipped (if at all) to whole pixels.
bool FillBoxesInMemory(cairo_t* cr, const std::vector<wxRect>& boxes);

// A path of one kind that stays inside the pixel at (x, y): `path` adds it to the context at any such pixel.
using PixelPath = void (*)(cairo_t* cr, int x, int y);

// Strokes `path` at each pixel of `at` with `cr`'s source and line settings, every pixel as cairo_stroke of all
// those pieces as one path leaves it: the piece's result is worked out once for the pixel's colour beneath and
// kept. The pieces must lie in distinct pixels. False, with nothing written, under the same conditions as
// FillBoxesInMemory (except that the colour may be translucent), or with a dashed line.
bool StrokePixelsInMemory(cairo_t* cr, PixelPath path, const std::vector<wxPoint>& at);

// Paints `box`, whose pixels are the same in every pixel row (a pattern of vertical lines over one ground), by
// painting its top row within each rectangle of the clip through `paintRow` and copying that row to the rows
// below. `paintRow` must paint a row as painting the whole box paints it: a fill of whole pixels, not a shape
// with soft edges, whose pixels cairo works out by the shape and clip as a whole. False, with nothing painted,
// under the target conditions of FillBoxesInMemory.
bool PaintRowsByCopy(cairo_t* cr, const wxRect& box, const std::function<void(const wxRect& row)>& paintRow);

} // namespace vd
