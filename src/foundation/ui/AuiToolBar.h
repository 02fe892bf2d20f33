// The program's tool bar: the toolkit's tool bar, but a resize leaves its repaint to the window's next frame.
#pragma once

#include <wx/aui/auibar.h>

class vdAuiToolBar : public wxAuiToolBar {
public:
    using wxAuiToolBar::wxAuiToolBar;

    // Paints at once, except while the bar handles a resize: then the repaint waits for the next frame.
    void Update() override;
    bool ProcessEvent(wxEvent& event) override;

private:
    int m_resizing = 0;
};
