// vdMDIChildFrame: the show filter of a text session (all lines, differences only, matching lines only).
#include "session/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"

namespace {

bool IsTextOrGit(int mode) { return korta_util::IsTSModes(mode, 0) || mode == VD_MODE_GIT; }

} // namespace

bool vdMDIChildFrame::CanChangeShowMode()
{
    if (!m_pSessionDetails || m_bSessionClosed || !IsTextOrGit(GetCompareMode()) || !GetTextModes())
        return false;
    const vdSessionDetails& d = *m_pSessionDetails;
    return (d.IsFileNameSet(1) || d.IsFileNameSet(3)) && d.IsFileNameSet(2) && TextState().m_bEnToolbarOnComp;
}

void vdMDIChildFrame::ShowTextLines(int iShowMode)
{
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || !IsTextOrGit(GetCompareMode()) || iShowMode < 0 || iShowMode > 2)
        return;
    switch (iShowMode) {
    case 1: tm->OnShowDiff(); break;
    case 2: tm->OnShowMatch(); break;
    default: tm->OnShowAll(); break;
    }
    if (m_pSessionDetails->m_bRelationLinesMode) {
        for (wxWindow* links : {m_pRelPane12, GetCompareMode() == VD_MODE_TEXT_3WAY ? m_pRelPane23 : nullptr})
            if (links)
                links->Refresh();
    }
}
