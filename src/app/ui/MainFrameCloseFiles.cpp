// MainFrameEditCommands: the Close and Close All Files commands, which empty the active session of the file of its
// focused pane or of all its inputs.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "sessionframe/ui/MDIChildFrame.h"

void MainFrameEditCommands::OnFileClose(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    if (vdSessionView* view = session->CommandView())
        view->CloseActiveFile();
}

void MainFrameEditCommands::OnCloseAllFiles(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    if (vdSessionView* view = session->CommandView())
        view->CloseAllFiles();
}

void MainFrameEditCommands::OnUpdateCloseFiles(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    vdSessionView* view = session ? session->CommandView() : nullptr;
    event.Enable(view && (event.GetId() == ID_FILE_CLOSE_ACTIVE_FILE ? view->CanCloseActiveFile()
                                                                     : view->CanCloseFiles()));
}
