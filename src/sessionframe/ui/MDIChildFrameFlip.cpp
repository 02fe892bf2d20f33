// vdMDIChildFrame: the frame's per-pane state that follows two panes exchanging their files.
#include "sessionframe/ui/MDIChildFrame.h"

#include <utility>


void vdMDIChildFrame::FlipPaneOrder(unsigned char btLeft, unsigned char btRight, unsigned char nDir)
{
    int* order[3] = {&m_nFirst, &m_nSecond, &m_nThird};
    if (btLeft < 1 || btRight > 3 || btLeft >= btRight)
        return;
    std::swap(*order[btLeft - 1], *order[btRight - 1]);
    // The bookmarks stay with the lines of their files.
    m_BookmarksList.update_location(m_nFirst, m_nSecond, m_nThird, nDir);
}
