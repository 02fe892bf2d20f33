// VeldaneXFrame: the Close and Close All Files commands, which empty the active text session of the file of its
// focused pane or of all its files.
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "sessionframe/ui/MDIChildFrame.h"

void VeldaneXFrame::OnFileClose(wxCommandEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    session->CloseActiveFile();
}

void VeldaneXFrame::OnCloseAllFiles(wxCommandEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session) {
        event.Skip();
        return;
    }
    session->CloseAllFiles();
}

void VeldaneXFrame::OnUpdateCloseFiles(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    event.Enable(session && session->CanCloseFiles());
}
