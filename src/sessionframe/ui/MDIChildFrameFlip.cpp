// vdMDIChildFrame: the frame's per-pane state that follows two panes exchanging their files.
#include "sessionframe/ui/MDIChildFrame.h"

#include <utility>

#include "foundation/compare/PaneNumbers.h"


void vdMDIChildFrame::FlipPaneOrder(unsigned char btLeft, unsigned char btRight, unsigned char nDir)
{
    int* order[3] = {&m_nFirst, &m_nSecond, &m_nThird};
    if (btLeft < 1 || btRight > 3 || btLeft >= btRight)
        return;
    std::swap(*order[vd::ZeroBasedOf(btLeft)], *order[vd::ZeroBasedOf(btRight)]);
    // The bookmarks stay with the lines of their files.
    m_BookmarksList.update_location(m_nFirst, m_nSecond, m_nThird, nDir);
}
