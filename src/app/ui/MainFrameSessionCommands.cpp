// VeldaneXFrame: the quick ignore switches of text sessions and stepping between session tabs.
#include <wx/aui/auibook.h>

#include "app/ui/VeldaneXFrame.h"
#include "session/SessionDetails.h"
#include "session/ui/MDIChildFrame.h"
#include "text/TextModes.h"

void VeldaneXFrame::SetTextIgnoreOption(int stTMSIgnoreOptions::*option, bool bOn)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    CTextModes* tm = s ? s->GetTextModes() : nullptr;
    if (!d || !tm || !s->IsTSOrGitMode(0))
        return;
    // The option is kept even while an input is missing; only the go button waits for all of them.
    d->m_stTMSIgnoreOptions.*option = bOn ? 1 : 0;
    if (tm->AllIsHere(1))
        s->SetGoBtnState(4, false);
}

void VeldaneXFrame::OnFileIgnoreBlankLines(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreBlankLines, event.IsChecked());
}

void VeldaneXFrame::OnFileIgnoreWhitespace(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreWSpace, event.IsChecked());
}

void VeldaneXFrame::OnFileIgnoreCase(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreCase, event.IsChecked());
}

void VeldaneXFrame::OnIgnoreLineTerminators(wxCommandEvent& event)
{
    SetTextIgnoreOption(&stTMSIgnoreOptions::m_bIgnoreLineTermDiffs, event.IsChecked());
}

void VeldaneXFrame::OnNextSessionTab(wxCommandEvent&) { ActivateNext(); }
void VeldaneXFrame::OnPreviousSessionTab(wxCommandEvent&) { ActivatePrevious(); }
