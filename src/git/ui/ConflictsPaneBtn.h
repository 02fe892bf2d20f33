// The conflicts pane's "Complete merge" button: a flat face in the pane's background, like a link, with the hand
// cursor while the mouse is over it.
#pragma once

#include "themes/ui/KortaButton.h"

class CVDConflictsPaneBtn : public kortaThemes::kortaButton {
public:
    CVDConflictsPaneBtn(wxWindow* parent, wxWindowID id, const wxString& label,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    void ThemedPaint(wxDC& dc) override;

private:
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
};
