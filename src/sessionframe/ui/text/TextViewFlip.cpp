// vdTextView: the switch-panes and flip commands of a two- or three-way text session.
#include "sessionframe/ui/text/TextView.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"

void vdTextView::SwitchActivePane()
{
    CTextModes* tm = m_frame.GetTextModes();
    if (tm && Record() && !m_frame.m_bSessionClosed && korta_util::IsTSModes(m_frame.GetCompareMode(), 0))
        tm->ChangeActivePane(m_frame.GetCompareMode());
}

bool vdTextView::CanFlipFrames()
{
    const vdSessionDetails* d = Record();
    if (!d || m_frame.m_bSessionClosed || m_frame.IsInProgress())
        return false;
    const bool anyInput = d->IsFileNameSet(1) || d->IsFileNameSet(2) || d->IsFileNameSet(3);
    return m_frame.GetTextModes() && korta_util::IsTSModes(m_frame.GetCompareMode(), 0) && anyInput;
}

bool vdTextView::FlipFrames()
{
    if (!CanFlipFrames())
        return false;
    CTextModes* tm = m_frame.GetTextModes();
    int left = 1, right = 2;
    if (m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY) {
        // The pair the user went through last: the pane active before and the active one.
        left = std::min(tm->m_nPrevSelectedTextFrame, tm->m_nActiveView);
        right = std::max(tm->m_nPrevSelectedTextFrame, tm->m_nActiveView);
        if (left < 1 || left == right || right > 3)
            return false;
    }
    if (!tm->FlipFrames(left, right))
        return false;
    m_frame.UpdateTabCaption(false);
    return true;
}
