// vdxAuiToolBar: the program's tool bar: a resize leaves its repaint to the window's next frame, and a keyboard user
// can give a tool the hover focus, drawn as under the pointer, to see which tool Enter will press; its tools are
// measured with one drawing context kept for every bar.
#pragma once

#include <wx/aui/auibar.h>

#include "foundation/ui/DefaultLookCache.h"

class vdxAuiToolBar : public vdDefaultLookCache<wxAuiToolBar> {
public:
    using vdDefaultLookCache<wxAuiToolBar>::vdDefaultLookCache;

    // Paints at once, except while the bar handles a resize: then the repaint waits for the next frame.
    void Update() override;
    bool ProcessEvent(wxEvent& event) override;
    // Draws tool iToolId as hovered; nothing for a tool the bar does not have.
    void SetHoverItemFocus(int iToolId);
    // Lays the tools out as the toolkit's Realize does (which it hides, not being virtual), measuring them with the
    // kept context: a context made for each bar cost far more than the measuring.
    bool Realize();
    // The size the bar asks for less its gripper's part along its length: what it asked for laid out without one.
    wxSize BestSizeWithoutGripper() const;

private:
    int m_resizing = 0;
};

// Realize for a bar held as the toolkit's: the program's own bars measure with the kept context.
bool RealizeToolBar(wxAuiToolBar& bar);
