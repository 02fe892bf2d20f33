// Solid and hatched row fills.
#include "textview/ui/RowFill.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "themes/ThemeLibrary.h"

namespace vd {

namespace {

// Distance between the lines of a hatched placeholder row.
constexpr int kHatchStep = 4;

} // namespace

namespace {

bool g_paintingPages = false; // main thread only, as all painting

} // namespace

const kortaThemes::Theme* CurrentPaintTheme()
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    return library ? library->GetCurrent(g_paintingPages) : nullptr;
}

void SetPaintingPages(bool on) { g_paintingPages = on; }

void FillRow(wxDC& dc, const tagRECTVDX& r, const wxColour& colour)
{
    if (r.right < r.left || r.bottom < r.top)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(colour));
    dc.DrawRectangle(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left + 1),
                     static_cast<int>(r.bottom - r.top + 1));
}

void FillRowHatched(wxDC& dc, const tagRECTVDX& r, const wxColour& base, const wxColour& line)
{
    FillRow(dc, r, base);
    for (std::int64_t x = r.left; x <= r.right; x += kHatchStep)
        FillRow(dc, tagRECTVDX{x, r.top, x, r.bottom}, line);
}

} // namespace vd
