// The Git panes' label. The native label draws its text; the themed base gives it the theme's colour, dimmed
// while disabled.
#include "widgets/ui/VDStatic.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVDStatic, kortaThemes::kortaStaticText);
wxBEGIN_EVENT_TABLE(CVDStatic, kortaThemes::kortaStaticText)
    EVT_WINDOW_DESTROY(CVDStatic::OnWindowDestroy)
wxEND_EVENT_TABLE()

CVDStatic::CVDStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                     long style)
    : kortaThemes::kortaStaticText(parent, id, label, pos, size, style)
{
}

void CVDStatic::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}
