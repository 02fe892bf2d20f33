// The themed art of the docking manager: captions, caption buttons, grippers, sashes, background and the
// colours of the auto-hide side bars, from the theme.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaDockArt : public wxAuiDefaultDockArt, public ThemableControl {
public:
    kortaDockArt();

    int GetMetric(int id) override;
    void SetFont(int id, const wxFont& font) override;
    wxFont GetFont(int id) override;
    void DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
    void DrawBackground(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
    void DrawCaption(wxDC& dc, wxWindow* window, const wxString& text, const wxRect& rect,
                     wxAuiPaneInfo& pane) override;
    void DrawGripper(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
    void DrawBorder(wxDC& dc, wxWindow* window, const wxRect& rect, wxAuiPaneInfo& pane) override;
    void DrawPaneButton(wxDC& dc, wxWindow* window, int button, int buttonState, const wxRect& rect,
                        wxAuiPaneInfo& pane) override;

    // The side bars paint with these once they find the art themed.
    bool IsThemed() const { return true; }
    wxColour GetThemeColorAutoHideBarBackground1() const;
    wxColour GetThemeColorAutoHideBarBackground2() const;
    wxColour GetThemeColorAutoHideBarTabBorder() const;
    wxColour GetThemeColorAutoHideBarTabText() const;

    // A copy of the rectangle of the DC as an image.
    static wxImage CopyFromDC(wxDC& dc, const wxRect& rect);
    // The toolkit's sash size made thinner: a third of it, never below 3 unless it is 0.
    static int ThinSash(int toolkitSize);

    void ApplyTheme() override {}
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemePropertyDockArt& GetDockTheme() const { return theme_; }

private:
    // The close and pin glyphs, drawn at twice the size and scaled down for smooth edges.
    void DrawSmoothGlyph(wxDC& dc, const wxRect& area, int button) const;

    ThemePropertyDockArt theme_;
    wxFont captionFont_;
};

// Gives the manager a themed art and, as that art draws no pane borders, no room for them.
void InstallThemedDockArt(wxAuiManager& manager);

} // namespace kortaThemes
