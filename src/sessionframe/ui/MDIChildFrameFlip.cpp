// vdMDIChildFrame: the switch-panes and flip commands of a text or folder session, and the frame's per-pane state
// that follows two panes exchanging their files.
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

#include <utility>

#include "foundation/compare/CompareMode.h"
#include "folders/DirModes.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"

void vdMDIChildFrame::SwitchActivePane()
{
    CTextModes* tm = GetTextModes();
    if (tm && m_pSessionDetails && !m_bSessionClosed && korta_util::IsTSModes(GetCompareMode(), 0))
        tm->ChangeActivePane(GetCompareMode());
}

bool vdMDIChildFrame::CanFlipFrames()
{
    const vdSessionDetails* d = m_pSessionDetails.get();
    if (!d || m_bSessionClosed || IsInProgress())
        return false;
    const bool anyInput = d->IsFileNameSet(1) || d->IsFileNameSet(2) || d->IsFileNameSet(3);
    if (korta_util::IsDSModes(GetCompareMode()))
        return anyInput && d->GetDirModes() && !d->GetDirModes()->IsInProgress();
    return GetTextModes() && korta_util::IsTSModes(GetCompareMode(), 0) && anyInput;
}

bool vdMDIChildFrame::FlipFrames()
{
    if (!CanFlipFrames())
        return false;
    if (korta_util::IsDSModes(GetCompareMode()))
        return View<vdFolderView>().FlipFolderPanes();
    CTextModes* tm = GetTextModes();
    int left = 1, right = 2;
    if (GetCompareMode() == VD_MODE_TEXT_3WAY) {
        // The pair the user went through last: the pane active before and the active one.
        left = std::min(tm->m_nPrevSelectedTextFrame, tm->m_nActiveView);
        right = std::max(tm->m_nPrevSelectedTextFrame, tm->m_nActiveView);
        if (left < 1 || left == right || right > 3)
            return false;
    }
    if (!tm->FlipFrames(left, right))
        return false;
    UpdateTabCaption(false);
    return true;
}

void vdMDIChildFrame::FlipPaneOrder(unsigned char btLeft, unsigned char btRight, unsigned char nDir)
{
    int* order[3] = {&m_nFirst, &m_nSecond, &m_nThird};
    if (btLeft < 1 || btRight > 3 || btLeft >= btRight)
        return;
    std::swap(*order[btLeft - 1], *order[btRight - 1]);
    // The bookmarks stay with the lines of their files.
    m_BookmarksList.update_location(m_nFirst, m_nSecond, m_nThird, nDir);
}
