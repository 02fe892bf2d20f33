// The themed status bar, painting its background, field texts and separators from the theme; and the
// gauge, which keeps the native look and carries its colour set for its owner.
#pragma once

#include <wx/gauge.h>
#include <wx/statusbr.h>

#include "foundation/ui/DefaultLookCache.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaStatusBar : public vdDefaultLookCache<wxStatusBar>, public ThemableControl {
public:
    kortaStatusBar();
    kortaStatusBar(int theme_index, wxWindow* parent, wxWindowID id = wxID_ANY, long style = wxSTB_DEFAULT_STYLE);

    void ApplyTheme() override { Refresh(false); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    // Paints the whole bar into the DC, as the paint handler does.
    void PaintBar(wxDC& dc);

protected:
    ThemePropertyStatusBar theme_;

private:
    void OnPaint(wxPaintEvent& event);
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaStatusBar);
    wxDECLARE_EVENT_TABLE();
};

class kortaGauge : public wxGauge, public ThemableControl {
public:
    kortaGauge();
    kortaGauge(int theme_index, wxWindow* parent, wxWindowID id, int range, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxGA_HORIZONTAL);

    void ApplyTheme() override {}
    ThemeProperty& GetThemeProperty() override { return theme_; }

protected:
    ThemePropertyGauge theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaGauge);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
