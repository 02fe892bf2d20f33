// MainFrameViewCommands: the Refresh (F5) and Go (Ctrl+F5) commands, handed to the active session's go tool.
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "sessionframe/ui/MDIChildFrame.h"

void MainFrameViewCommands::OnRefreshCmd(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    session->GoTool().PlayToolBar(true);
}

void MainFrameViewCommands::OnUpdateRefresh(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    event.Enable(session && session->GoTool().CanRefresh());
}
