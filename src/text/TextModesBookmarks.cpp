// CTextModes: going to a bookmark chosen from the session's list: its pane becomes active and its line is
// selected, unless the lines shown leave it out.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"

int CTextModes::ShowBookmark(const std::wstring& filename, long line, int nPaneNum, int nViewMode)
{
    vdSessionDetails* d = Details();
    if (!d || !AllIsHere(1) || !m_pMTW->GetInited() || line < 1)
        return kBookmarkNoPane;
    // The pane that holds the file in the place the bookmark was set (a three-way session may show one file
    // twice); the middle pane's line belongs to the pair it was set in.
    int pane = 0, viewMode = m_nViewMode;
    unsigned char side = 0;
    if (nPaneNum == 1 && FileSet(1) && filename == d->GetFileName(1))
        pane = 1, viewMode = VD_VIEW_PAIR12, side = 0;
    if (nPaneNum == 2 && FileSet(2) && filename == d->GetFileName(2)) {
        const bool pair23 = nViewMode == VD_VIEW_PAIR23 && m_bIs3ModeOnCreate;
        pane = 2, viewMode = pair23 ? VD_VIEW_PAIR23 : VD_VIEW_PAIR12, side = pair23 ? 2 : 1;
    }
    if (nPaneNum == 3 && m_bIs3ModeOnCreate && FileSet(3) && filename == d->GetFileName(3))
        pane = 3, viewMode = VD_VIEW_PAIR23, side = 3;
    if (pane == 0)
        return kBookmarkNoPane;
    if (!Editing().IsLineValidToCopy(side, static_cast<int>(line)))
        return kBookmarkHidden;
    // The pair left behind is named, so that the switch counts as a change of pair.
    const int viewModeBefore = m_nViewMode;
    m_nViewMode = viewMode;
    SwitchPanes(pane, 0, 0, 0, 1, false, viewModeBefore);
    return SetPosLineCol(static_cast<unsigned>(line), 1, 1, 0) ? kBookmarkShown : kBookmarkNoPane;
}
