// vdxAuiToolBar: the keyboard's hover focus on a tool.
#include "widgets/ui/VdxAuiToolBar.h"

void vdxAuiToolBar::SetHoverItemFocus(int iToolId)
{
    if (wxAuiToolBarItem* item = FindTool(iToolId))
        SetHoverItem(item);
}
