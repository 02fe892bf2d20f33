// The themed label and group box: native widgets whose text colour comes from the theme, dimmed while
// disabled.
#pragma once

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class kortaStaticText : public wxStaticText, public ThemableControl {
public:
    kortaStaticText();
    kortaStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = 0);
    kortaStaticText(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    void ApplyThemeLocal();
    void ApplyTheme() override { ApplyThemeLocal(); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    // The colour follows the new state, also when the state did not change.
    bool Enable(bool enable = true) override;

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyStaticText theme_;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaStaticText);
    wxDECLARE_EVENT_TABLE();
};

class kortaStaticBox : public wxStaticBox, public ThemableControl {
public:
    kortaStaticBox();
    kortaStaticBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
    kortaStaticBox(int theme_index, wxWindow* parent, wxWindowID id, const wxString& label,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    void ApplyThemeLocal();
    void ApplyTheme() override { ApplyThemeLocal(); }
    ThemeProperty& GetThemeProperty() override { return theme_; }
    bool Enable(bool enable = true) override;

protected:
    void OnWindowDestroy(wxWindowDestroyEvent& event);
    ThemePropertyStaticBox theme_;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaStaticBox);
    wxDECLARE_EVENT_TABLE();
};

} // namespace kortaThemes
