// vdTextDropHere: the drop-here panels. While a pane has no file its text gives way to a panel that invites a
// drop; the pane's first load takes it away, closing the pane's file brings it back.
#include "sessionframe/ui/text/TextDropHere.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/gbsizer.h>

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"

vdSessionDetails* vdTextDropHere::Record() const { return m_frame.GetSessionDetails(); }

int& vdTextDropHere::BrowserMode(int pane)
{
    return pane == 1 ? m_iBrowserMode1 : pane == 2 ? m_iBrowserMode2 : m_iBrowserMode3;
}

int vdTextDropHere::GetBrowserMode(int iFrameNum) const
{
    switch (iFrameNum) {
    case 1: return m_iBrowserMode1;
    case 2: return m_iBrowserMode2;
    case 3: return m_iBrowserMode3;
    default: return -1;
    }
}

bool vdTextDropHere::ShowDropHerePanel(int pane, bool bShow)
{
    vdxTextCompareFrm* frm = m_view.TextPane(pane);
    if (!frm || !frm->ShowDropHere(bShow))
        return false;
    if (m_view.m_pTMSViewTextControlsSizer)
        m_view.m_pTMSViewTextControlsSizer->Layout();
    return true;
}

void vdTextDropHere::LoadDropHere(int iFrameNum)
{
    if (!m_bDropHereEnabled || iFrameNum < 1 || iFrameNum > 3)
        return;
    int& mode = BrowserMode(iFrameNum);
    mode = Record() ? m_frame.GetCompareMode() : -1;
    // Pane 3 takes a file only in a three-way text session or a Git conflict session.
    const bool paneUsed = iFrameNum < 3 ? m_frame.IsTSOrGitMode(0)
                                        : m_frame.IsTSModes(2) || (m_frame.IsGitMode(0) && m_frame.IsGitConflictMode());
    if (!paneUsed || !ShowDropHerePanel(iFrameNum, true))
        mode = -1;
}

void vdTextDropHere::UnloadDropHere(int iFrameNum)
{
    if (!m_bDropHereEnabled || iFrameNum < 1 || iFrameNum > 3)
        return;
    int& mode = BrowserMode(iFrameNum);
    if (mode < 0)
        return;
    mode = -1;
    ShowDropHerePanel(iFrameNum, false);
}

void vdTextDropHere::ShowDropHereOfEmptyPanes()
{
    // A conflicted file fills all three panes: its sides and the merged text.
    const bool conflicted = Record() && Record()->Git().GetGitSingleFileMode() && m_frame.GetCompareMode() == VD_MODE_GIT &&
                            !Record()->Git().GetGitFilePath(vd::GitPathKind::Result).empty();
    for (int pane = 1; pane <= 3; ++pane)
        if (conflicted || (Record() && Record()->IsFileNameSet(pane)))
            UnloadDropHere(pane);
        else
            LoadDropHere(pane);
}
