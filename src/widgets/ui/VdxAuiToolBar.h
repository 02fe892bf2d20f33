// vdxAuiToolBar: a pane's tool bar that a keyboard user can reach: a tool can be given the hover focus, drawn as
// under the pointer, so that the user sees which tool Enter will press.
#pragma once

#include "foundation/ui/AuiToolBar.h"

class vdxAuiToolBar : public vdAuiToolBar {
public:
    using vdAuiToolBar::vdAuiToolBar;
    // Draws tool iToolId as hovered; nothing for a tool the bar does not have.
    void SetHoverItemFocus(int iToolId);
};
