// The themed scroll bar: the native look, with the scroll-bar colour set its owners paint beside it with.
#pragma once

#include <wx/scrolbar.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaScrollBar : public wxScrollBar, public ThemableControl {
public:
    kortaScrollBar();
    kortaScrollBar(int theme_index, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxSB_HORIZONTAL);

    void ApplyTheme() override {}
    ThemeProperty& GetThemeProperty() override { return theme_; }

protected:
    ThemePropertyScrollBar theme_;

private:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaScrollBar);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
