// The themed window dividers: a splitter whose sash is a flat bar with a one-pixel line, and a sash
// layout window whose sashes are flat bars in the divider colour.
#pragma once

#include <wx/laywin.h>
#include <wx/splitter.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaSplitterWindow : public wxSplitterWindow, public ThemableControl {
public:
    kortaSplitterWindow();
    kortaSplitterWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxSP_3D);
    kortaSplitterWindow(int theme_index, wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxSP_3D);

    // Two-step creation with a theme index: the colours are reloaded for it.
    bool Create(int theme_index, wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSP_3D);
    void DrawSash(wxDC& dc) override;
    wxSize GetMinClientSize() const { return WindowToClientSize(GetMinSize()); }

    void ApplyTheme() override { Refresh(false); }
    ThemeProperty& GetThemeProperty() override { return theme_; }

protected:
    ThemePropertySplitterWindow theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaSplitterWindow);
    wxDECLARE_EVENT_TABLE();
};

class kortaSashLayoutWindow : public wxSashLayoutWindow, public ThemableControl {
public:
    kortaSashLayoutWindow();
    // The sash colour is one for every index: the window registers with 0 whatever it is given.
    kortaSashLayoutWindow(int theme_index, wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxSW_3D | wxCLIP_CHILDREN);

    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }
    // Paints the borders and the shown sashes into the DC, as the paint handler does.
    void PaintSashes(wxDC& dc);

protected:
    ThemePropertySashLayoutWindow theme_;

private:
    void OnPaint(wxPaintEvent& event);
    // Lays the children out as the toolkit's resize handler does and leaves the sashes to the paint. The toolkit's
    // handler also paints its own plain sashes at once through a context of the window, which, while the window
    // is not on the screen yet, lands on the screen itself: strips left on the desktop behind the program.
    void OnSize(wxSizeEvent& event);
    void FitChildren();
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaSashLayoutWindow);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
