// The program-wide state of a drag under way: what the program's own trees and lists drag, and whether a drop
// came from outside. Drag sources set it, drop targets and loaders read and clear it; main thread only.
#pragma once

#include <wx/string.h>

// The path being dragged or dropped.
extern wxString strDragDropFilePath;
// A drag from the places panel's file list is under way; its path is already in strDragDropFilePath.
extern bool bPlaceDrag;
// A drag from one of the program's trees or lists is under way.
extern bool bTreeDragDrop;
// A drop came from outside the program.
extern bool bExternalDragDrop;

namespace vd {
// Clears all of it (a session being set up).
void ResetDragDropState();
// Clears the two flags that a load or a typed path ends.
void ClearTreeAndExternalDrag();

// The state of a drag from the program's own tree or list, for as long as the object lives: the path and the
// tree flag, and with bPlaces the places list's flag, which makes drop targets take this path rather than the
// dragged names. The places flag ends with the drag; the tree flag lasts until a load or a typed path ends it.
class ProgramDrag {
public:
    ProgramDrag(const wxString& path, bool bPlaces);
    ~ProgramDrag();
    ProgramDrag(const ProgramDrag&) = delete;
    ProgramDrag& operator=(const ProgramDrag&) = delete;
};
} // namespace vd
