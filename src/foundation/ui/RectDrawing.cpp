// Windows-style rectangles on the toolkit's device contexts.
#include "foundation/ui/RectDrawing.h"

namespace korta_util {

RECT_VDX ToRECT(const wxRect& rect)
{
    RECT_VDX r;
    r.left = rect.x;
    r.top = rect.y;
    r.right = static_cast<std::int64_t>(rect.x) + rect.width - 1;
    r.bottom = static_cast<std::int64_t>(rect.y) + rect.height - 1;
    return r;
}

wxRect ToCRect(const tagRECTVDX& rect)
{
    return wxRect(static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right - rect.left),
                  static_cast<int>(rect.bottom - rect.top));
}

void DrawRectangle(wxDC& dc, const tagRECTVDX& rect) { dc.DrawRectangle(ToCRect(rect)); }

void DrawRectangle(wxDC* dc, const tagRECTVDX& rect)
{
    if (dc)
        DrawRectangle(*dc, rect);
}

void FillRect(wxDC& dc, const tagRECTVDX& rect, const wxColour& colour)
{
    if (!dc.IsOk())
        return;
    wxPen saved = dc.GetPen();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    DrawRectangle(dc, rect);
    dc.SetPen(saved);
}

void FillRect(wxDC& dc, const wxRect& rect, const wxColour& colour) { FillRect(dc, ToRECT(rect), colour); }

} // namespace korta_util
