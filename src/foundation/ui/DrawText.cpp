// Drawing text the way the owner-drawn views were written for: cut to the room, centred by flags.
#include "foundation/ui/DrawText.h"

#include <vector>

#include "foundation/text/StringList.h"

namespace korta_util {

// Sets text colours and background mode on a device context and draws text line by line into a
// rectangle. Drawing splits the text, gives each line an equal band of the height, centres it
// there and cuts it when it is too wide. An invalid context is passed over by the colour setters
// and by the drawing.
void SetTextColor(wxDC& dc, const wxColour& colour)
{
    if (dc.IsOk())
        dc.SetTextForeground(colour);
}

void SetBkColor(wxDC& dc, const wxColour& colour)
{
    if (dc.IsOk())
        dc.SetTextBackground(colour);
}

void SetBkMode(wxDC& dc, int mode) { dc.SetBackgroundMode(mode == OPAQUE ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT); }

namespace {

std::vector<wxString> SplitLines(const wchar_t* text, unsigned int format)
{
    if (format & DT_SINGLELINE)
        return {wxString(text)};
    std::vector<wxString> lines;
    StringToArray(wxString(text), lines, nullptr, nullptr, L'\n');
    // At least one line must come back, because DrawText divides the height by the number of
    // lines.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

} // namespace

SIZE_VDX DrawText(wxDC& dc, const wchar_t* text, int, LPRECT_VDX rect, unsigned int format)
{
    SIZE_VDX result;
    if (!dc.IsOk() || !text || !rect)
        return result;
    std::vector<wxString> lines = SplitLines(text, format);
    // Whole-number division: a height of 50 with three lines gives bands of 16 and leaves 2 unused
    // at the bottom.
    const std::int64_t lineHeight = (rect->bottom - rect->top) / static_cast<std::int64_t>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        wxString line = lines[i];
        wxSize size = dc.GetTextExtent(line);
        result.x = size.x;
        result.y = size.y;
        std::int64_t left = rect->left;
        std::int64_t top = rect->top + static_cast<std::int64_t>(i) * lineHeight;
        if ((format & DT_CENTER) && size.x < rect->right - rect->left)
            left += (rect->right - rect->left - size.x) / 2;
        if ((format & DT_VCENTER) && size.y < lineHeight)
            top += (lineHeight - size.y) / 2;
        const std::int64_t room = rect->right - left;
        if (size.x >= room) {
            // An estimate from the line's own average: 20 characters measuring 200 in a room of 95
            // average 10, so 9 are kept. A line exactly as wide as its room also comes here.
            std::int64_t averageWidth = line.empty() ? 0 : size.x / static_cast<std::int64_t>(line.length());
            std::int64_t keep = averageWidth > 0 ? room / averageWidth : 0;
            if (keep <= 0) {
                // Lines above stay drawn, and the returned height is still that of the uncut line.
                result.x = 0;
                return result;
            }
            line = line.Left(static_cast<std::size_t>(keep));
            size = dc.GetTextExtent(line);
            result.x = size.x;
            result.y = size.y;
        }
        dc.DrawText(line, static_cast<wxCoord>(left), static_cast<wxCoord>(top));
    }
    return result;
}

} // namespace korta_util
