// vdGitView: the next and previous conflict and take-all commands of a Git conflicts session and when they are
// offered.
#include "sessionframe/ui/git/GitView.h"

#include <wx/event.h>

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "widgets/ui/AddressBarTools.h"

void vdGitView::BindConflictCommands()
{
    m_frame.Bind(wxEVT_MENU, [this](wxCommandEvent& e) { OnNextGitConflict(e); }, kToolGoNextGitConflict);
    m_frame.Bind(wxEVT_MENU, [this](wxCommandEvent& e) { OnPrevGitConflict(e); }, kToolGoPrevGitConflict);
    m_frame.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { OnUpdateNextGitConflict(e); },
                 kToolGoNextGitConflict);
    m_frame.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { OnUpdatePrevGitConflict(e); },
                 kToolGoPrevGitConflict);
}

void vdGitView::OnNextGitConflict(wxCommandEvent&)
{
    if (!m_frame.GetSessionDetails() || m_frame.GetCompareMode() != VD_MODE_GIT)
        return;
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->OnGoNext(true, false, false);
}

void vdGitView::OnPrevGitConflict(wxCommandEvent&)
{
    if (!m_frame.GetSessionDetails() || m_frame.GetCompareMode() != VD_MODE_GIT)
        return;
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->OnGoPrev(true);
}

void vdGitView::OnUpdateNextGitConflict(wxUpdateUIEvent& event) { event.Enable(GetUpdateGoNextEnabledConflict()); }

void vdGitView::OnUpdatePrevGitConflict(wxUpdateUIEvent& event) { event.Enable(GetUpdateGoPrevEnabledConflict()); }

bool vdGitView::GetUpdateGoNextEnabledConflict()
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    if (!d || !m_frame.TextState().m_bGoToNextConflict || d->m_bCompareNothing || !m_frame.IsToolbarEnabledOnCompare())
        return false;
    return m_frame.GetCompareMode() == VD_MODE_GIT && d->GetTextShowMode() == 0;
}

bool vdGitView::GetUpdateGoPrevEnabledConflict()
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    if (!d || !m_frame.TextState().m_bGoToPreviousConflict || d->m_bCompareNothing || !m_frame.IsToolbarEnabledOnCompare())
        return false;
    return m_frame.GetCompareMode() == VD_MODE_GIT && d->GetTextShowMode() == 0;
}

bool vdGitView::CanTakeAll() const
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    return d && !m_frame.m_bSessionClosed && m_frame.IsGitConflictMode() && d->IsFileNameSet(1) &&
           d->IsFileNameSet(2) && d->IsFileNameSet(3);
}

bool vdGitView::AcceptAll(bool bLeftToRight)
{
    CTextModes* tm = m_frame.GetTextModes();
    // One in course goes on by itself; one whose update never reported its end is over.
    if (!CanTakeAll() || !tm || (m_iTakingAllSide != 0 && m_frame.IsInProgress()))
        return false;
    if (!tm->Git().TakeGitSideForAllStep(bLeftToRight, true))
        return false;
    m_iTakingAllSide = bLeftToRight ? 1 : 2;
    return true;
}

void vdGitView::DisplayResult()
{
    CTextModes* tm = m_frame.GetTextModes();
    if (m_iTakingAllSide == 0) {
        // An undo of several toggles makes its next one once the update of the one before has ended.
        if (tm)
            tm->Git().ContinueGitUndo(m_frame.m_bCompareAborted);
        return;
    }
    const bool sideA = m_iTakingAllSide == 1;
    m_iTakingAllSide = 0;
    // A stopped update, or one the session refused, ends the take-all where it stands.
    if (m_frame.m_bCompareAborted || !CanTakeAll() || !tm)
        return;
    if (tm->Git().TakeGitSideForAllStep(sideA, false))
        m_iTakingAllSide = sideA ? 1 : 2;
}
