// The places splitter's repaint hand-off.
#include "folders/ui/VdSplitterWindow.h"

#include "foundation/services/ProgramEvents.h"

wxIMPLEMENT_DYNAMIC_CLASS(vdSplitterWindow, wxSplitterWindow);

vdSplitterWindow::vdSplitterWindow(int, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxSplitterWindow(parent, id, pos, size, style)
{
    Bind(wxEVT_PAINT, &vdSplitterWindow::OnPaint, this);
}

void vdSplitterWindow::OnPaint(wxPaintEvent& event)
{
    event.Skip();
    // Queued to the panel that holds the splitter, which refreshes the tree and the list.
    if (wxWindow* panel = GetParent())
        wxQueueEvent(panel, new wxCommandEvent(vdEVT_UPDATE_PLACECTRL, wxID_ANY));
}
