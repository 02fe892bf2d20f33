// MainFrameViewCommands: the flip and switch-panes commands and the switch key, handed to the active session.
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "sessionframe/ui/MDIChildFrame.h"

void MainFrameViewCommands::OnFlipFrames(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->FlipFrames();
    // Skipped whether or not a session was there to flip, so the search for further handlers goes
    // on.
    event.Skip();
}

void MainFrameViewCommands::OnUpdateFlipFrames(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    // The null test comes first, so with no active session the command is simply disabled.
    event.Enable(session && session->CanFlipFrames());
}

void MainFrameViewCommands::OnSwitchPanes(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    // With a session active the event ends here, even when there is no command view to switch.
    if (vdSessionView* view = session->CommandView())
        view->SwitchActivePane();
}
