// The program-wide drag state.
#include "widgets/DragDropState.h"

wxString strDragDropFilePath;
bool bPlaceDrag = false;
bool bTreeDragDrop = false;
bool bExternalDragDrop = false;

void vd::ResetDragDropState()
{
    strDragDropFilePath.clear();
    bPlaceDrag = false;
    ClearTreeAndExternalDrag();
}

void vd::ClearTreeAndExternalDrag()
{
    bTreeDragDrop = false;
    bExternalDragDrop = false;
}

vd::ProgramDrag::ProgramDrag(const wxString& path, bool bPlaces)
{
    strDragDropFilePath = path;
    bTreeDragDrop = true;
    bPlaceDrag = bPlaces;
}

vd::ProgramDrag::~ProgramDrag() { bPlaceDrag = false; }
