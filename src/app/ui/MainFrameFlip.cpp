// VeldaneXFrame: the flip and switch-panes commands and the switch key, handed to the active session.
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "sessionframe/ui/MDIChildFrame.h"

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
