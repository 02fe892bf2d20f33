// MainFrameEditCommands: the Close and Close All Files commands, which empty the active session of the file of its
// focused pane or of all its inputs.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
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
    // Close names the focused pane's file; a folder session has none, and a binary session's side closes by its
    // own Close tool: only Close All Files serves them.
    const int mode = session ? session->GetCompareMode() : 0;
    const bool allOnly = session && (korta_util::IsDSModes(mode) || korta_util::IsBSModes(mode));
    event.Enable(view && view->CanCloseFiles() && !(allOnly && event.GetId() == ID_FILE_CLOSE_ACTIVE_FILE));
}
