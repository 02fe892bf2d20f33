// Theme colours for the toolkit windows of a dialog that have no themed class of their own (push buttons, radio
// boxes, group boxes made by sizers, notebooks and their tabs, links, plain entry fields, lists and trees):
// registered once for the whole dialog.
#pragma once

#include <memory>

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
    ThemeProperty& GetThemeProperty() override { return *theme_; }

private:
    explicit ThemedWindowTree(wxWindow* top);
    void ColourPlainWindows(wxWindow* window);
    void ColourField(wxWindow* field);
    void ColourText(wxWindow* window);
    void OnTopDestroy(wxWindowDestroyEvent& event);

    wxWindow* top_;
    // Shared with the watches of the windows' enabled state, as the field colours are.
    std::shared_ptr<ThemePropertyPanel> theme_ =
        std::make_shared<ThemePropertyPanel>(ThemePropertyPanel::PF_NONDOCKABLE);
    // Entry fields and lists take the input-field colours, as the themed text control and list do.
    // Shared with the fields' watches, which may outlast the tree while the dialog is destroyed.
    std::shared_ptr<ThemePropertyTextCtrl> field_ =
        std::make_shared<ThemePropertyTextCtrl>(ThemePropertyTextCtrl::DEFAULT);
    // Fields and controls are watched for their enabled state once, on the first colouring.
    bool watching_ = false;
};

// A group-box sizer whose box is a themed group box with the dialog's text colour.
wxStaticBoxSizer* NewThemedBoxSizer(int orient, wxWindow* parent, const wxString& label);

} // namespace kortaThemes
