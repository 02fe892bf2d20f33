// The program's dialog base: its window-created handling on top of the shared key handling.
#include "widgets/ui/VdDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(vdDialog, kortaDialog);

wxBEGIN_EVENT_TABLE(vdDialog, kortaDialog)
    EVT_WINDOW_CREATE(vdDialog::OnWindowCreated)
wxEND_EVENT_TABLE()

void vdDialog::OnWindowCreated(wxWindowCreateEvent& event)
{
    // Only the dialog's own creation, not a child's, which reaches here too.
    if (event.GetWindow() == this) {
        AutoSizeButtons();
        SetFocus();
    }
    event.Skip();
}
