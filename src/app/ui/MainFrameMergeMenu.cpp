// VeldaneXFrame: the Merge menu follows the session on top: its merge items name the pane pair worked in.
#include "app/ui/VeldaneXFrame.h"

#include "commands/ui/MainMenus.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/ViewMode.h"
#include "session/ui/MDIChildFrame.h"
#include "text/TextModes.h"

void VeldaneXFrame::LoadMergeMenu()
{
    const vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session)
        return;
    // The second and third panes are the pair of a three-way session once a click chose the third pane; a click
    // on the second keeps the pair it belongs to, one on the first goes back to the first pair.
    const CTextModes* tm = session->GetTextModes();
    const bool secondThird = session->GetCompareMode() == VD_MODE_TEXT_3WAY && tm && tm->m_nViewMode == VD_VIEW_PAIR23;
    RelabelMergeMenu(GetMenuBar(), secondThird);
}
