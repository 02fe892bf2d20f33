// Colours the plain toolkit windows of a dialog: panels, labels and buttons in the dialog colours, fields in the
// input colours, the text of each dimmed while it is disabled.
#include "themes/ui/ThemedWindowTree.h"

#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "themes/ui/EnabledStateWatch.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

ThemedWindowTree::ThemedWindowTree(wxWindow* top) : ThemableControl(ThemePropertyPanel::PF_NONDOCKABLE), top_(top)
{
    top_->Bind(wxEVT_DESTROY, &ThemedWindowTree::OnTopDestroy, this);
}

ThemedWindowTree* ThemedWindowTree::Attach(wxWindow* top)
{
    auto* tree = new ThemedWindowTree(top);
    tree->ApplyTheme();
    return tree;
}

void ThemedWindowTree::ApplyTheme()
{
    // The registry reloads only the dialog's own set.
    field_->Load(ThemePropertyTextCtrl::DEFAULT);
    ColourPlainWindows(top_);
    watching_ = true;
    top_->Refresh();
}

void ThemedWindowTree::ColourPlainWindows(wxWindow* window)
{
    // Themed windows colour themselves, and a themed control's inner windows are its own; only a themed
    // panel holds others' windows.
    const bool themed = window != top_ && dynamic_cast<ThemableControl*>(window);
    if (themed && !dynamic_cast<kortaPanel*>(window))
        return;
    // Lists of rows (and the trees of folder choosers) are fields too: they must show on the panel, and a
    // theme change must reach them, as their own colours stay whatever the toolkit's look was when made.
    if (!themed && (dynamic_cast<wxTextCtrl*>(window) || dynamic_cast<wxListBox*>(window) ||
                    dynamic_cast<wxListCtrl*>(window) || dynamic_cast<wxTreeCtrl*>(window))) {
        ColourField(window);
        return;
    }
    if (!themed) {
        window->SetBackgroundColour(wxCol(theme_->color.background));
        ColourText(window);
    }
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            ColourPlainWindows(child);
}

void ThemedWindowTree::ColourField(wxWindow* field)
{
    if (!watching_)
        WatchEnabledState(field, [colours = field_, field] {
            SetFieldColours(field, colours->color.background, colours->color.text);
        });
    SetFieldColours(field, field_->color.background, field_->color.text);
}

void ThemedWindowTree::ColourText(wxWindow* window)
{
    // A text colour of our own hides the toolkit's dimmed look of a disabled control: it dims here instead.
    if (!watching_ && window != top_)
        WatchEnabledState(window, [colours = theme_, window] { SetTextColour(window, colours->color.text); });
    SetTextColour(window, theme_->color.text);
}

void ThemedWindowTree::OnTopDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == top_)
        delete this;
}

wxStaticBoxSizer* NewThemedBoxSizer(int orient, wxWindow* parent, const wxString& label)
{
    return new wxStaticBoxSizer(new kortaStaticBox(ThemePropertyStaticBox::PF_NONDOCKABLE, parent, wxID_ANY, label),
                                orient);
}

} // namespace kortaThemes
