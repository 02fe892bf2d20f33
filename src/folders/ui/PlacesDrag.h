// Dragging a file or folder out of the places panel onto a pane, and which paths may be dragged.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace vd {

// Where a places drag starts: the folder tree or the file list below it.
enum class PlacesDragFrom { Tree, List };

// Whether the path may be dragged towards the session of the compare mode (0: no session). A folder session
// takes folders, the archives it opens and paths naming nothing; from the list, a file session takes no folder.
// Without a session the tree drags only to the find-duplicates window while it is shown, the list never.
bool MayDragPlacesPath(const wxString& path, int mode, PlacesDragFrom from, bool findDuplicatesShown);

// Runs the drag of path from source (a copy, never a move) with the program's drag state set for its duration;
// bPlaces for the file list, whose path the drop targets take as it is. Nothing for an empty path.
void DragPlacesPath(wxWindow* source, const wxString& path, bool bPlaces);

} // namespace vd
