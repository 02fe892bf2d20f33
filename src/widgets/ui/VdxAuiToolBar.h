// vdxAuiToolBar: a pane's tool bar that a keyboard user can reach: a tool can be given the hover focus, drawn as
// under the pointer, so that the user sees which tool Enter will press.
#pragma once

#include <wx/aui/auibar.h>

class vdxAuiToolBar : public wxAuiToolBar {
public:
    using wxAuiToolBar::wxAuiToolBar;
    // Draws tool iToolId as hovered; nothing for a tool the bar does not have.
    void SetHoverItemFocus(int iToolId);
};
