// Commands that reach the application object rather than the main frame: new and define session, preferences, and
// the delayed step of start-up.
#include "app/ui/AppCommands.h"

#include <wx/app.h>

#include <memory>

#include "app/ui/MainFrameGitPanes.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/VeldaneXFrame.h"
#include "foundation/services/MessageParams.h"

bool ForwardSessionCommand(VeldaneXFrame* main, wxCommandEvent& event)
{
    if (!main)
        return false;
    wxTheApp->SetTopWindow(main);
    main->SessionNotebook().RunSessionCommand(event);
    if (!main->IsShown())
        main->Show();
    return true;
}

bool ForwardPreferences(VeldaneXFrame* main)
{
    if (!main)
        return false;
    wxTheApp->SetTopWindow(main);
    main->Settings().ShowConfigurations(-1);
    return true;
}

void HandleGitDelayedInit(VeldaneXFrame* main, wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record || !main)
        return;
    main->StartPage().CheckNewSessionOption();
    main->GitPanes().GitPanesDelayedInitialization();
    // Start-up posts 0: the sessions it opened take their Git state now that the window shows.
    if (record->wParam == 0)
        main->SessionNotebook().DelayedInitialization();
}
