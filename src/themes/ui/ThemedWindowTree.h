// Theme colours for the toolkit windows of a dialog that have no themed class of their own (push buttons, radio
// boxes, group boxes made by sizers, notebooks and their tabs, links, plain entry fields, lists and trees):
// registered once for the whole dialog.
#pragma once

#include <memory>
#include <unordered_set>

#include <wx/sizer.h>
#include <wx/window.h>

#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

namespace kortaThemes {

class ThemedWindowTree : public ThemableControl {
public:
    // Colours the top window and every plain window below it, now, on every theme change and as windows are
    // added below it later, for as long as the top window lives.
    static ThemedWindowTree* Attach(wxWindow* top);

    void ApplyTheme() override;
    ThemeProperty& GetThemeProperty() override { return *theme_; }

private:
    explicit ThemedWindowTree(wxWindow* top);
    void ColourPlainWindows(wxWindow* window);
    // Records a window the walk reached; true the first time, when its enabled state is to be watched.
    bool TakeIn(wxWindow* window);
    // The walk goes no further than a themed control, whose inner windows are its own, or a plain field.
    bool StopsAt(wxWindow* window) const;
    void OnWindowCreate(wxWindowCreateEvent& event);
    // Colours a window realised after the first colouring, unless it is not the tree's or was coloured already.
    void TakeInLater(wxWindow* window);
    void ColourField(wxWindow* field, bool watch);
    void ColourText(wxWindow* window, bool watch);
    void OnTopDestroy(wxWindowDestroyEvent& event);

    wxWindow* top_;
    // Shared with the watches of the windows' enabled state, as the field colours are.
    std::shared_ptr<ThemePropertyPanel> theme_ =
        std::make_shared<ThemePropertyPanel>(ThemePropertyPanel::PF_NONDOCKABLE);
    // Entry fields and lists take the input-field colours, as the themed text control and list do.
    // Shared with the fields' watches, which may outlast the tree while the dialog is destroyed.
    std::shared_ptr<ThemePropertyTextCtrl> field_ =
        std::make_shared<ThemePropertyTextCtrl>(ThemePropertyTextCtrl::DEFAULT);
    // Every window the walk reached, so that each is watched for its enabled state once, whether it was there
    // at the first colouring or came later. Shared with the windows' destroy handlers.
    std::shared_ptr<std::unordered_set<wxWindow*>> taken_ = std::make_shared<std::unordered_set<wxWindow*>>();
};

// A group-box sizer whose box is a themed group box with the dialog's text colour.
wxStaticBoxSizer* NewThemedBoxSizer(int orient, wxWindow* parent, const wxString& label);

} // namespace kortaThemes
