// A side bar at one edge of a docking frame: one tab per pane hidden into it. Resting the mouse on a tab slides
// its pane out over the frame; once the mouse is neither on the pane nor on its tab, the pane slides back.
#pragma once

#include <vector>

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "foundation/ui/TextExtentMemo.h"

class vdxAuiManager;

// The bar checks the mouse this often; a pane left by the mouse slides back at the next check.
constexpr int AUTOHIDE_HIDE_DELAY = 750;

class wxAutoHideBar : public wxWindow {
public:
    // direction: the frame edge, a wxAUI_DOCK_LEFT/TOP/RIGHT/BOTTOM value.
    wxAutoHideBar(wxWindow* parent, vdxAuiManager* manager, int direction);

    int GetDirection() const { return m_direction; }
    bool IsVertical() const;
    // The panes in tab order, by name.
    const std::vector<wxString>& GetPaneNames() const { return m_paneNames; }
    bool HasPane(const wxString& name) const;
    void AddPane(const wxString& name);
    void RemovePane(const wxString& name);
    // The tab of a pane in the bar's own coordinates; empty when the pane has no tab here.
    wxRect GetTabRect(const wxString& name) const;
    // The bar's thickness across its edge: the captions' height and a few pixels, one fewer on the right.
    int Thickness() const;

    // Stops the check timer and starts it again for a full period.
    void ResetTimer();
    bool IsTimerRunning() const { return m_timer.IsRunning(); }
    // One check with the mouse at a screen point: a tab under the mouse slides its pane out, a shown pane the
    // mouse is outside of (tab included) slides back.
    void CheckMouse(const wxPoint& screenPoint);

    struct Colours {
        wxColour bar, tab, border, text;
    };
    // The themed dock art's side-bar colours when the manager has one, else the bar's own plain colours.
    Colours GetColours() const;

private:
    // The tallest caption's height, in the bar's font.
    int CaptionHeight() const;
    wxString CaptionOf(const wxString& name) const;
    wxString PaneAt(const wxPoint& point) const;
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    vdxAuiManager* m_manager;
    int m_direction;
    std::vector<wxString> m_paneNames;
    // Every layout of the frame asks each bar for its thickness and tabs, which measure the captions.
    mutable vdTextExtentMemo m_captionExtents;
    wxTimer m_timer;
};
