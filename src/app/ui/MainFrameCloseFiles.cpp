// MainFrameEditCommands: the Close and Close All Files commands, which empty the active text session of the file of its
// focused pane or of all its files.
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
    event.Enable(view && view->CanCloseFiles());
}
