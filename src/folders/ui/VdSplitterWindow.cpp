// The places splitter's repaint hand-off.
#include "folders/ui/VdSplitterWindow.h"

#include "foundation/services/ProgramEvents.h"

wxIMPLEMENT_DYNAMIC_CLASS(vdSplitterWindow, kortaThemes::kortaSplitterWindow);

vdSplitterWindow::vdSplitterWindow()
{
    Bind(wxEVT_PAINT, &vdSplitterWindow::OnPaint, this);
}

vdSplitterWindow::vdSplitterWindow(int theme_index, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : kortaThemes::kortaSplitterWindow(theme_index, parent, id, pos, size, style)
{
    Bind(wxEVT_PAINT, &vdSplitterWindow::OnPaint, this);
}

void vdSplitterWindow::OnPaint(wxPaintEvent& event)
{
    event.Skip();
    // The refresh of the tree and the list repaints this splitter again: handing off every paint would repaint
    // them for ever. Only a paint after the sash, the size or the split changed asks for it.
    const Layout now{IsSplit() ? GetSashPosition() : -1, GetSize()};
    if (m_handedOff && now == m_lastLayout)
        return;
    m_handedOff = true;
    m_lastLayout = now;
    // Queued to the panel that holds the splitter, which refreshes the tree and the list.
    if (wxWindow* panel = GetParent())
        wxQueueEvent(panel, new wxCommandEvent(vdEVT_UPDATE_PLACECTRL, wxID_ANY));
}
