// vdMDIChildFrame: whether the main frame's Cut and Paste commands go to the session rather than to a
// focused path box.
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

namespace {

bool AnyFileSet(const vdSessionDetails& d, int slots)
{
    for (int slot = 1; slot <= slots; ++slot)
        if (d.IsFileNameSet(slot))
            return true;
    return false;
}

} // namespace

bool vdMDIChildFrame::IsEditCutEnabled()
{
    const vdSessionDetails* d = GetSessionDetails();
    if (m_bSessionClosed || !d || !IsToolbarEnabledOnCompare())
        return false;
    const int mode = GetCompareMode();
    if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY) {
        const CTextModes* tm = GetTextModes();
        return tm && static_cast<unsigned char>(tm->m_nActiveView) != d->m_btReadOnlyMerge && AnyFileSet(*d, 3);
    }
    if (mode == VD_MODE_GIT) {
        // Only the merged pane takes edits, and a Git session cuts within one line.
        const CTextModes* tm = GetTextModes();
        const korta_util::CWordSelection& ws = TextState().m_stWordSelection;
        return tm && tm->m_nActiveView == 3 && AnyFileSet(*d, 3) && ws.nStartLine == ws.nEndLine &&
               ws.nStartPos >= 0 && ws.nStartPos < ws.nEndPos;
    }
    if (mode == VD_MODE_TABLE) {
        const CTableMode* table = d->GetTableMode();
        return table && static_cast<unsigned char>(table->m_nActiveView) != d->m_btReadOnlyMerge &&
               AnyFileSet(*d, 2);
    }
    return false;
}

bool vdMDIChildFrame::IsEditPasteEnabled()
{
    if (m_bSessionClosed || !GetSessionDetails() || IsInProgress() || !IsToolbarEnabledOnCompare())
        return false;
    const int mode = GetCompareMode();
    if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_TABLE)
        return true;
    const CTextModes* tm = GetTextModes();
    return mode == VD_MODE_GIT && tm && tm->m_nActiveView == 3;
}
