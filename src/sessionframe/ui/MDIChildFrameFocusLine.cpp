// vdMDIChildFrame: the line the user works on, kept across a reload or a save of the session's files.
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

#include "model/MainTextWrapper.h"
#include "text/TextModes.h"

// Outputs are written only after every check has passed, so a caller must preset them to tell a
// stored line from none. The return value does not tell: it is 1 both on success and when nothing
// was stored, and -1 only for an active view outside 1 to 3.
int vdMDIChildFrame::ResetFlipFocus(bool bSet, unsigned char* pnOldFrame, int* pnRealLine, int* pnFrame,
                                    int* pnViewMode)
{
    if (!pnOldFrame || !pnRealLine || !pnFrame || !pnViewMode || bSet)
        return 1;
    CTextModes* tm = GetTextModes();
    if (!tm || !tm->GetMTW() || !tm->GetMTW()->GetInited())
        return 1;
    const int pane = tm->m_nActiveView, viewMode = tm->m_nViewMode;
    unsigned char table = 0;
    switch (pane) {
    case 1: table = 0; break;
    case 2:
        // The middle pane belongs to both pairs, so the view mode decides which one is meant; the
        // outer panes have fixed numbers, 0 and 3.
        if (viewMode != VD_VIEW_PAIR12 && viewMode != VD_VIEW_PAIR23)
            return 1;
        table = static_cast<unsigned char>(viewMode);
        break;
    case 3: table = 3; break;
    default: return -1;
    }
    // Each pair keeps its own active line, and a negative one means there is no line to store.
    if ((viewMode == VD_VIEW_PAIR23 ? tm->m_nActiveLine23 : tm->m_nActiveLine12) < 0)
        return 1;
    *pnOldFrame = table;
    *pnFrame = pane;
    *pnViewMode = viewMode;
    *pnRealLine = tm->GetBookmarkRealLine(viewMode, pane);
    return 1;
}

void vdMDIChildFrame::RememberFocus()
{
    if (korta_util::IsDSModes(GetCompareMode())) {
        View<vdFolderView>().RememberFolderFocus();
        return;
    }
    CTextModes* tm = GetTextModes();
    // A line already remembered stays until the compare after the reload has shown it again.
    if (!tm || tm->m_bFlipSetFocus)
        return;
    unsigned char table = 255;
    int realLine = -1, pane = -1, viewMode = -1;
    // The result is ignored: with no active line, say -1, realLine keeps its preset -1 and the
    // test below leaves the remembered focus untouched.
    ResetFlipFocus(false, &table, &realLine, &pane, &viewMode);
    if (realLine <= 0)
        return;
    tm->m_nFlipRealLine = realLine;
    tm->m_nFlipFrame = pane;
    tm->m_nFlipViewMode = viewMode;
    tm->m_bFlipSetFocus = true;
}
