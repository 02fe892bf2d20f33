// MainFrameViewCommands: the View menu's word-wrap switch, handed to the text session of the selected tab.
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

void MainFrameViewCommands::OnUpdateToggleWordWrap(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    // Git mode counts as text here, unlike in the other view switches. When text is false, the &&
    // below skips every further use of s.
    const bool text = s && s->GetSessionDetails() && (korta_util::IsTSModes(s->GetCompareMode(), 0) || s->IsGitMode(0));
    event.Enable(text && !s->IsInProgress());
    // The check mark does not depend on progress: a busy text session shows its wrap state on a
    // disabled item.
    event.Check(text && s->TextView().WrapsLongLines());
}

void MainFrameViewCommands::OnToggleWordWrap(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->TextView().OnToggleWordWrap();
    else
        event.Skip();
}
