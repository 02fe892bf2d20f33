// vdTextView: whether the main frame's Cut and Paste commands go to a text or Git session's panes rather than to
// a focused path box.
#include "sessionframe/ui/text/TextView.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"

bool vdTextView::IsEditCutEnabled()
{
    const vdSessionDetails* d = Record();
    if (m_frame.m_bSessionClosed || !d || !m_frame.IsToolbarEnabledOnCompare())
        return false;
    const int mode = m_frame.GetCompareMode();
    const CTextModes* tm = m_frame.GetTextModes();
    const bool anyFile = d->IsFileNameSet(1) || d->IsFileNameSet(2) || d->IsFileNameSet(3);
    if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY)
        return tm && static_cast<unsigned char>(tm->m_nActiveView) != d->m_btReadOnlyMerge && anyFile;
    if (mode == VD_MODE_GIT) {
        // Only the merged pane takes edits, and a Git session cuts within one line.
        const korta_util::CWordSelection& ws = m_frame.TextState().m_stWordSelection;
        return tm && tm->m_nActiveView == 3 && anyFile && ws.nStartLine == ws.nEndLine && ws.nStartPos >= 0 &&
               ws.nStartPos < ws.nEndPos;
    }
    return false;
}

bool vdTextView::IsEditPasteEnabled()
{
    if (m_frame.m_bSessionClosed || !Record() || m_frame.IsInProgress() || !m_frame.IsToolbarEnabledOnCompare())
        return false;
    const int mode = m_frame.GetCompareMode();
    if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY)
        return true;
    const CTextModes* tm = m_frame.GetTextModes();
    return mode == VD_MODE_GIT && tm && tm->m_nActiveView == 3;
}
