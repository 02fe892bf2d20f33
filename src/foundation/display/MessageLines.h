// How many lines a message box's text takes at a given width, measured by the caller's font.
#pragma once

#include <functional>

#include <wx/string.h>

namespace vd {

// Lines of `message` at `usableWidth` pixels: each piece between line feeds (a later piece starting
// with its line feed) counts its measured width divided by the usable width, rounded up; a text
// without line feeds, or starting with one, is measured whole. 0 for a width of 0 or less.
int MessageLineCount(const wxString& message, int usableWidth, const std::function<int(const wxString&)>& textWidth);

} // namespace vd
