// Dragging out of the places panel.
#include "folders/ui/PlacesDrag.h"

#include <wx/dataobj.h>
#include <wx/dnd.h>

#include "widgets/DragDropState.h"

void vd::DragPlacesPath(wxWindow* source, const wxString& path, bool bPlaces)
{
    if (path.empty())
        return;
    const ProgramDrag drag(path, bPlaces);
    wxFileDataObject data;
    data.AddFile(path);
    wxDropSource dropSource(data, source);
    dropSource.DoDragDrop(wxDrag_CopyOnly);
}
