// Dragging a file or folder out of the places panel onto a pane.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace vd {
// Runs the drag of path from source (a copy, never a move) with the program's drag state set for its duration;
// bPlaces for the file list, whose path the drop targets take as it is. Nothing for an empty path.
void DragPlacesPath(wxWindow* source, const wxString& path, bool bPlaces);
} // namespace vd
