// MainFrameEditCommands: the save command of the active text or table session, and when it is enabled.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"

namespace {

// The active session's frame when it is a text, Git or table session that may be worked on.
vdMDIChildFrame* ActiveTextFrame(const VeldaneXFrame& frame)
{
    auto* page = dynamic_cast<vdSessionPage*>(frame.GetActiveSession());
    vdMDIChildFrame* session = page ? page->GetSessionFrame() : nullptr;
    if (!session || session->m_bSessionClosed)
        return nullptr;
    const int mode = session->GetCompareMode();
    return korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode) || korta_util::IsTableMode(mode) ? session
                                                                                                        : nullptr;
}

} // namespace

void MainFrameEditCommands::OnSaveChanges(wxCommandEvent&)
{
    vdMDIChildFrame* session = ActiveTextFrame(m_frame);
    if (vdSessionView* view = session ? session->CommandView() : nullptr)
        view->MSave(0);
}

void MainFrameEditCommands::OnUpdateSaveChanges(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* session = ActiveTextFrame(m_frame);
    vdSessionView* view = session ? session->CommandView() : nullptr;
    event.Enable(view && view->CanSaveChanges());
}
