// kortaControl: the themed control without a native look that the owner-drawn controls derive from.
#pragma once

#include <wx/control.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ThemedScrollbars.h"

namespace kortaThemes {

class kortaControl : public wxControl, public ThemableControl {
public:
    kortaControl();
    kortaControl(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);
    kortaControl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);

    // Two-step creation after the default constructor; also the only way to change the theme index.
    bool Create(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void ApplyTheme() override { ApplyThemeLocal(); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemedScrollbars& GetThemedScrollbars() const { return scrollbars_; }

protected:
    void ApplyThemeLocal();
    // Hooks the scroll bars the window has by now; derived windows that add bars later call it again.
    void EnableThemedScrollbars() { scrollbars_.Enable(this); }
    void OnWindowDestroy(wxWindowDestroyEvent& event);

    ThemePropertyControl theme_;

private:
    ThemedScrollbars scrollbars_;
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaControl);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
