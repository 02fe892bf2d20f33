// The panel an auto-hidden pane slides out in: the pane's caption with a close and a pin button, the pane's own
// window below it. Pin docks the pane again, close closes it.
#pragma once

#include <wx/panel.h>

class vdxAuiManager;
class wxAuiPaneInfo;

class wxAutoHidePanel : public wxPanel {
public:
    // Takes the pane's window in; the pane is looked up by name whenever it is needed.
    wxAutoHidePanel(wxWindow* parent, vdxAuiManager* mgr, const wxAuiPaneInfo& pane);

    const wxString& GetPaneName() const { return m_paneName; }
    wxWindow* GetPaneWindow() const { return m_window; }
    // The caption buttons of the last paint, in panel coordinates; empty before it.
    const wxRect& GetCloseButtonRect() const { return m_closeButtonRect; }
    const wxRect& GetPinButtonRect() const { return m_pinButtonRect; }
    // Hands the pane's window back to the managed window, hidden.
    void ReleaseWindow();

private:
    int Metric(int id) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);

    vdxAuiManager* m_mgr;
    wxWindow* m_window;
    wxString m_paneName;
    wxRect m_captionRect;
    wxRect m_closeButtonRect;
    wxRect m_pinButtonRect;
};
