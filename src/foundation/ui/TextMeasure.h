// Measuring text on a device context or in a window's font for the owner-drawn controls.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/window.h>

namespace korta_util {

// Width of the first `count` characters (0 when negative); *size gets the measured size, or 0 by 0
// without a context, a text or a positive count.
int GetStringWidth(wxDC* dc, const wchar_t* text, int count, wxSize* size);
// Size of one character; 7 by 7 without a context, and a width of 0 counts as 7.
wxSize GetCharSize(wxDC* dc, wchar_t ch);
// Measures the first text (and the second, when it and its size are given) in the window's font,
// or in `font` for the measuring only. False, with nothing measured, without a window, a first text
// or a first size.
bool VD_GetWindowTextSize(wxWindow* window, const wchar_t* text, wxSize* size, wxFont* font,
                          const wchar_t* secondText, wxSize* secondSize);

} // namespace korta_util
