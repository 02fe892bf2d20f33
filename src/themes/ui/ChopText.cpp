// Shortens captions and titles to the width they are drawn in.
#include "themes/ui/ChopText.h"

namespace kortaThemes {

wxString ChopText(wxDC& dc, const wxString& text, int maxWidth)
{
    if (dc.GetTextExtent(text).x <= maxWidth)
        return text;
    for (size_t length = text.length(); length > 0; --length) {
        const wxString shortened = text.Left(length - 1) + "...";
        if (dc.GetTextExtent(shortened).x <= maxWidth)
            return shortened;
    }
    return "...";
}

} // namespace kortaThemes
