// CRelPane: the narrow strip between two compared panes. It shows whether its pair is the active one, links each
// difference block in view from one pane to the other in relation-lines mode, and a press on it activates its
// pair; releasing the button moves the split to the mouse. Its merge buttons, children of the pane, are placed
// in its middle whenever it is resized. Made without a session (between a table session's grids) it is a plain
// strip.
#pragma once

#include <wx/panel.h>

#include "themes/ThemeProperty.h"
#include "themes/ui/ThemableControl.h"

class TextSideViewSession;

// Window ids of the relation panes.
constexpr int kRelPane12Id = 12010;
constexpr int kRelPane23Id = 12011;
constexpr int kRelPaneGitId = 12012;

// It stands on the toolkit's button face, which changes with the theme's lightness: it is re-read on every
// theme change, for the pane and for the merge buttons it holds, which took it from the pane when they were made.
class CRelPane : public wxPanel, public kortaThemes::ThemableControl {
public:
    CRelPane(TextSideViewSession* pParentSession, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    void SetSwitchOn(int bSwitchOn) { m_bSwitchOn = bSwitchOn; }
    int GetSwitchOn() const { return m_bSwitchOn; }
    void SetDisableCaptureMouse(bool b) { m_bDisableCaptureMouse = b; }
    void ResetCapture();
    // One linking figure over `area`: the block's top and bottom rows on the left and on the right side. The
    // printed pages draw theirs with it too.
    static int DrawLinkingLine(wxDC* pDC, const wxRect& area, int nFromTop, int nFromBottom, int nToTop, int nToBottom);
    // The whole paint: background, the active pair's band and the linking figures.
    void PaintPane(wxDC& dc);
    // Places the merge buttons for the pane's size, the orientation of the panes and the session's merge mode.
    void ResizeControl();

    void ApplyTheme() override;
    kortaThemes::ThemeProperty& GetThemeProperty() override { return m_noThemeColours; }

private:
    // The figures of the blocks in view of the pane's pair.
    void DrawFigures(wxDC& dc, const wxRect& area);

    void OnPaint(wxPaintEvent& event);
    void OnResize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

    kortaThemes::DummyThemeProperty m_noThemeColours;
    TextSideViewSession* m_pParentSession = nullptr;
    int m_bCaptured = 0;
    int m_bSwitchOn = 0;
    int m_iControlId = 0;
    bool m_bDisableCaptureMouse = false;
};
