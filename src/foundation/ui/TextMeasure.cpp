// Text extents on device contexts and windows.
#include "foundation/ui/TextMeasure.h"

namespace korta_util {

namespace {
// Measures text through the toolkit's GetTextExtent, on a device context or in a window's font,
// with fixed answers where there is nothing to measure.
constexpr int kFallbackCharSize = 7; // what a character measures when nothing can measure it
}

int GetStringWidth(wxDC* dc, const wchar_t* text, int count, wxSize* size)
{
    if (!dc || !text || count <= 0) {
        if (size)
            *size = wxSize(0, 0);
        return 0;
    }
    wxSize measured = dc->GetTextExtent(wxString(text, static_cast<std::size_t>(count)));
    if (size)
        *size = measured;
    // Only the returned width is held at 0 or above; *size keeps the measured value.
    return measured.x < 0 ? 0 : measured.x;
}

wxSize GetCharSize(wxDC* dc, wchar_t ch)
{
    if (!dc)
        return wxSize(kFallbackCharSize, kFallbackCharSize);
    wxSize size = dc->GetTextExtent(wxString(ch));
    // Only the width is replaced; a height of 0 stays.
    if (size.x == 0)
        size.x = kFallbackCharSize;
    return size;
}

bool VD_GetWindowTextSize(wxWindow* window, const wchar_t* text, wxSize* size, wxFont* font,
                          const wchar_t* secondText, wxSize* secondSize)
{
    if (!window || !text || !*text || !size)
        return false;
    wxFont own = window->GetFont();
    // GetTextExtent measures in the window's own font, so that is swapped, and put back after both
    // texts are measured.
    if (font)
        window->SetFont(*font);
    *size = window->GetTextExtent(text);
    if (secondText && *secondText && secondSize)
        *secondSize = window->GetTextExtent(secondText);
    if (font)
        window->SetFont(own);
    return true;
}

} // namespace korta_util
