// MainFrameEditCommands: File > Open First, Second and Third: the pane's open-file dialog in the active session.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"

namespace {

int PaneOfOpenCommand(int id)
{
    switch (id) {
    case ID_FILE_OPEN_FIRST: return 1;
    case ID_FILE_OPEN_SECOND: return 2;
    case ID_FILE_OPEN_THIRD: return 3;
    default: return 0;
    }
}

} // namespace

void MainFrameEditCommands::OnOpenFile(wxCommandEvent& event)
{
    const int pane = PaneOfOpenCommand(event.GetId());
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || session->m_bSessionClosed || !session->GetSessionDetails())
        return;
    const int mode = session->GetCompareMode();
    // The third pane is there only in a session of three inputs.
    if (pane == 3 && !korta_util::IsTSModes(mode, 2))
        return;
    if (!korta_util::IsTSModes(mode, 0))
        return; // table, folder and binary panes open their files from their own address bars
    if (vdxTextCompareFrm* frame = session->TextPane(pane))
        frame->OpenFileDialog();
}

void MainFrameEditCommands::OnUpdateOpenFile(wxUpdateUIEvent& event)
{
    const int pane = PaneOfOpenCommand(event.GetId());
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    bool enable = session && !session->m_bSessionClosed && session->GetSessionDetails() &&
                  !korta_util::IsGitMode(session->GetCompareMode());
    if (enable && pane == 3)
        enable = session->GetSessionDetails()->GetCompareObjectCount() != 2;
    event.Enable(enable);
}
