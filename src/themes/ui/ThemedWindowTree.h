// Theme colours for the toolkit windows of a dialog that have no themed class of their own (radio boxes,
// group boxes made by sizers, notebooks and their tabs, links): registered once for the whole dialog.
#pragma once

#include <wx/sizer.h>
#include <wx/window.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class ThemedWindowTree : public ThemableControl {
public:
    // Colours the top window and every plain window below it now and on every theme change, for as long as
    // the top window lives.
    static ThemedWindowTree* Attach(wxWindow* top);

    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return theme_; }

private:
    explicit ThemedWindowTree(wxWindow* top);
    void ColourPlainWindows(wxWindow* window);
    void OnTopDestroy(wxWindowDestroyEvent& event);

    wxWindow* top_;
    ThemePropertyPanel theme_{ThemePropertyPanel::PF_NONDOCKABLE};
};

// A group-box sizer whose box is a themed group box with the dialog's text colour.
wxStaticBoxSizer* NewThemedBoxSizer(int orient, wxWindow* parent, const wxString& label);

} // namespace kortaThemes
