// CVDButtonEx: a small merge button on the relation pane between two compared panes. It paints its arrow over
// the theme's control gradient (paler while disabled); a press on an enabled button sends a button event with
// its id up to the session frame, which merges the current block in the button's direction.
#pragma once

#include <wx/control.h>

#include "foundation/ui/DefaultLookCache.h"

class wxDC;

class CVDButtonEx : public vdDefaultLookCache<wxControl> {
public:
    // `btMode` is the owning session's compare mode and `btButtonType` the kind of button (13 to 18); both are
    // kept for the owner. With `bToolBarStyle` 0 the button paints nothing.
    CVDButtonEx(wxWindow* parent, unsigned int id, unsigned char btMode, unsigned char btButtonType, int bToolBarStyle);

    // The arrow picture (0 to 7, -1 none), repainted with the next frame.
    void SetIconNew(int nIconID);
    int GetIconId() const { return m_nIconID; }
    // Enables or disables the button, repainting it only when the state changed.
    void EnableBtn(bool bEnabledState);
    // The whole paint: gradient and arrow, into any device context of the button's size.
    void PaintButton(wxDC& dc);

    // A press merges; it must not take the keyboard focus from the panes.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    unsigned char m_nMode = 0;
    unsigned char m_btButtonType = 0;
    int m_bToolBarStyle = 0;
    int m_nIconID = -1;
};
