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
    session->CloseActiveFile();
}

void MainFrameEditCommands::OnCloseAllFiles(wxCommandEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    session->CloseAllFiles();
}

void MainFrameEditCommands::OnUpdateCloseFiles(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    event.Enable(session && session->CanCloseFiles());
}
