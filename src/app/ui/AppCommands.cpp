// Commands that reach the application object rather than the main frame: new and define session, preferences.
#include "app/ui/AppCommands.h"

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

bool ForwardPreferences(VeldaneXFrame* main)
{
    if (!main)
        return false;
    wxTheApp->SetTopWindow(main);
    main->OnPreferences();
    return true;
}
