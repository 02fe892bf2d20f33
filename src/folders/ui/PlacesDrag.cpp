// Dragging out of the places panel.
#include "folders/ui/PlacesDrag.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/filename.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/paths/ArchiveKind.h"
#include "widgets/DragDropState.h"

bool vd::MayDragPlacesPath(const wxString& path, int mode, PlacesDragFrom from, bool findDuplicatesShown)
{
    if (mode == VD_MODE_NONE)
        return from == PlacesDragFrom::Tree && findDuplicatesShown;
    const bool folder = wxFileName::DirExists(path);
    // For a folder session the origin of the drag makes no difference; the name is examined only
    // for an existing file.
    if (korta_util::IsDSModes(mode))
        // The archive kinds by name, whatever the case of the extension.
        return folder || !wxFileName::FileExists(path) || korta_util::ArchiveKindOfName(path) != 0;
    const bool fileMode = korta_util::IsTSModes(mode, 0) || korta_util::IsBSModes(mode) || korta_util::IsTableMode(mode);
    // In a text session a folder row of the list is refused, while the same folder dragged from
    // the tree is allowed.
    return !(from == PlacesDragFrom::List && fileMode && folder);
}

void vd::DragPlacesPath(wxWindow* source, const wxString& path, bool bPlaces)
{
    if (path.empty())
        return;
    // Must outlive DoDragDrop, which blocks until the drop or cancellation, so that drop targets
    // find the drag state set.
    const ProgramDrag drag(path, bPlaces);
    wxFileDataObject data;
    data.AddFile(path);
    wxDropSource dropSource(data, source);
    dropSource.DoDragDrop(wxDrag_CopyOnly);
}
