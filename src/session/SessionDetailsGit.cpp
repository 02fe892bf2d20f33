// vdSessionDetails: the switch into Git mode.
#include "session/SessionDetails.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionFrameLink.h"

void vdSessionDetails::SwitchToGitMode(bool /*bChangeToolbar*/, unsigned uiGitCreationFlags)
{
    vdSessionFrameLink* frame = m_pParentSession;
    if (!frame || frame->IsInProgress() || !frame->IsToolbarEnabledOnCompare() || m_CompareMode == VD_MODE_GIT)
        return;
    frame->ResetPaneOrder();
    frame->OpenGitMode(uiGitCreationFlags);
}
