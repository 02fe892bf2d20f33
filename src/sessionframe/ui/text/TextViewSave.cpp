// vdTextView: the save command of a text or Git session and whether it has merges or edits to save.
#include "sessionframe/ui/text/TextView.h"

#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"

void vdTextView::MSave(int bSaveAsFTP)
{
    if (CTextModes* tm = m_frame.GetTextModes(); tm && !m_frame.m_bSessionClosed)
        tm->Saving().OnMSave(bSaveAsFTP);
}

bool vdTextView::CanSaveChanges()
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm && !m_frame.m_bSessionClosed && m_frame.IsToolbarEnabledOnCompare() && tm->Saving().OnUpdateMSave() != 0;
}
