// kortaPanel: the themed panel the program's panes and pages stand on.
#pragma once

#include <wx/panel.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaPanel : public wxPanel, public ThemableControl {
public:
    kortaPanel();
    kortaPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    kortaPanel(int theme_index, wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Two-step creation that sets the theme index and reloads the colours for it.
    bool Create(int theme_index, wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The toolkit's own two-step creation: index 0, colours kept as the set holds them.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = wxPanelNameStr);

    void ApplyTheme() override { ApplyThemeLocal(); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    const ThemePropertyPanel& GetPanelTheme() const { return theme_; }

protected:
    void ApplyThemeLocal();
    void OnWindowDestroy(wxWindowDestroyEvent& event);

    ThemePropertyPanel theme_;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaPanel);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
