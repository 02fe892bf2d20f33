// Shortening a text to a width: characters dropped from the end and an ellipsis appended until it fits.
#pragma once

#include <wx/dc.h>
#include <wx/string.h>

namespace kortaThemes {

// The text itself when it fits in maxWidth pixels of the DC's font; else its longest head followed by "..."
// that fits, down to "..." alone.
wxString ChopText(wxDC& dc, const wxString& text, int maxWidth);

} // namespace kortaThemes
