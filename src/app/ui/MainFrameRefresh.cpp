// VeldaneXFrame: the Refresh (F5) and Go (Ctrl+F5) commands, handed to the active session's go tool.
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "sessionframe/ui/MDIChildFrame.h"

void VeldaneXFrame::OnRefreshCmd(wxCommandEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    session->PlayToolBar(true);
}

void VeldaneXFrame::OnUpdateRefresh(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    event.Enable(session && session->CanRefresh());
}
