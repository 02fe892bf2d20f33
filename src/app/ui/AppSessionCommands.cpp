// New- and define-session commands that reach the application object rather than the main frame.
#include "app/ui/AppSessionCommands.h"

#include <wx/app.h>

#include "app/ui/VeldaneXFrame.h"

bool ForwardSessionCommand(VeldaneXFrame* main, wxCommandEvent& event)
{
    if (!main)
        return false;
    wxTheApp->SetTopWindow(main);
    main->RunSessionCommand(event);
    if (!main->IsShown())
        main->Show();
    return true;
}
