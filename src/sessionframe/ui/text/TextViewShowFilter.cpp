// vdTextView: which lines a text or Git session shows (every line, the differences or the matching lines).
#include "sessionframe/ui/text/TextView.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "textview/ui/RelPane.h"

// Without a record or with a closed session, bChecked keeps the caller's value; otherwise it is
// set, and is true only for an enabled filter.
bool vdTextView::IsShowFilterEnabled(int iFilterId, bool& bChecked)
{
    const vdSessionDetails* d = Record();
    if (!d || m_frame.m_bSessionClosed)
        return false;
    const bool enabled = m_frame.IsTSOrGitMode(0) && m_frame.GetTextModes() &&
                         (d->IsFileNameSet(1) || d->IsFileNameSet(3)) && d->IsFileNameSet(2) &&
                         m_frame.TextState().m_bEnToolbarOnComp;
    // Ids match the modes ShowTextLines takes: 0 all lines, 1 differences, 2 matches.
    bChecked = enabled && iFilterId == d->GetTextShowMode();
    return enabled;
}

void vdTextView::ShowTextLines(int iShowMode)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!Record() || !tm || !m_frame.IsTSOrGitMode(0) || iShowMode < 0 || iShowMode > 2)
        return;
    switch (iShowMode) {
    case 1: tm->OnShowDiff(); break;
    case 2: tm->OnShowMatch(); break;
    default: tm->OnShowAll(); break;
    }
    // Changing the filter moves the rows that the link panes connect, so they are repainted too.
    // The second pane counts only in a three-way compare, and null entries are skipped.
    if (Record()->m_bRelationLinesMode) {
        for (wxWindow* links : {m_pRelPane12, m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY ? m_pRelPane23 : nullptr})
            if (links)
                links->Refresh();
    }
}
