// VeldaneXFrame: the flip and switch-panes commands and the switch key, handed to the active session.
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "session/ui/MDIChildFrame.h"

void VeldaneXFrame::BindFlipHandlers()
{
    Bind(wxEVT_MENU, &VeldaneXFrame::OnFlipFrames, this, ID_WINDOW_FLIP_FRAMES);
    Bind(wxEVT_UPDATE_UI, &VeldaneXFrame::OnUpdateFlipFrames, this, ID_WINDOW_FLIP_FRAMES);
    // Switch panes has no menu item: its key reaches the frame through the accelerator table of commands.xml.
    Bind(wxEVT_MENU, &VeldaneXFrame::OnSwitchPanes, this, KORTA_SWITCH_PANES);
}

void VeldaneXFrame::OnFlipFrames(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->FlipFrames();
    event.Skip();
}

void VeldaneXFrame::OnUpdateFlipFrames(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    event.Enable(session && session->CanFlipFrames());
}

void VeldaneXFrame::OnSwitchPanes(wxCommandEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    session->SwitchActivePane();
}
