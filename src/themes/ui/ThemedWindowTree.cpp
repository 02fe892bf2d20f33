// Colours the plain toolkit windows of a dialog: panels, labels and buttons in the dialog colours, fields in the
// input colours, the text of each dimmed while it is disabled.
#include "themes/ui/ThemedWindowTree.h"

#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "themes/ui/EnabledStateWatch.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace kortaThemes {

namespace {

// Themed windows colour themselves, and a themed control's inner windows are its own; only a themed panel or
// group box holds others' windows.
bool KeepsItsOwnWindows(wxWindow* window)
{
    return dynamic_cast<ThemableControl*>(window) && !dynamic_cast<kortaPanel*>(window) &&
           !dynamic_cast<kortaStaticBox*>(window);
}

// Lists of rows (and the trees of folder choosers) are fields too: they must show on the panel, and a theme change
// must reach them, as their own colours stay whatever the toolkit's look was when made.
bool IsField(wxWindow* window)
{
    return dynamic_cast<wxTextCtrl*>(window) || dynamic_cast<wxListBox*>(window) ||
           dynamic_cast<wxListCtrl*>(window) || dynamic_cast<wxTreeCtrl*>(window);
}

} // namespace

ThemedWindowTree::ThemedWindowTree(wxWindow* top) : ThemableControl(ThemePropertyPanel::PF_NONDOCKABLE), top_(top)
{
    top_->Bind(wxEVT_DESTROY, &ThemedWindowTree::OnTopDestroy, this);
    // Windows are added after the first colouring too (a page built when first shown, a row added to a
    // dialog): the toolkit tells each one's making up through its parents as it is realised.
    top_->Bind(wxEVT_CREATE, &ThemedWindowTree::OnWindowCreate, this);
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
    top_->Refresh();
}

void ThemedWindowTree::ColourPlainWindows(wxWindow* window)
{
    const bool first = TakeIn(window);
    const bool themed = window != top_ && dynamic_cast<ThemableControl*>(window);
    if (!themed && IsField(window)) {
        ColourField(window, first);
    } else if (!themed) {
        window->SetBackgroundColour(wxCol(theme_->color.background));
        ColourText(window, first);
    }
    if (StopsAt(window))
        return;
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            ColourPlainWindows(child);
}

bool ThemedWindowTree::StopsAt(wxWindow* window) const
{
    // What the toolkit builds inside a field (a list's rows and column header) takes its colours from the field.
    return window != top_ && (KeepsItsOwnWindows(window) || IsField(window));
}

bool ThemedWindowTree::TakeIn(wxWindow* window)
{
    if (!taken_->insert(window).second)
        return false;
    // The set outlives the tree while the top window is destroyed, and a window made later may reuse the address.
    window->Bind(wxEVT_DESTROY, [taken = taken_, window](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == window)
            taken->erase(window);
    });
    return true;
}

void ThemedWindowTree::OnWindowCreate(wxWindowCreateEvent& event)
{
    event.Skip();
    wxWindow* window = event.GetWindow();
    if (!window || window->IsTopLevel())
        return;
    // A window added to a dialog on screen is realised inside its base class's constructor, when a themed control
    // or a list still looks like a plain window: it is told apart once built. The call goes with the top window,
    // and with it this tree.
    top_->CallAfter([this, later = wxWeakRef<wxWindow>(window)] {
        if (later)
            TakeInLater(later);
    });
}

void ThemedWindowTree::TakeInLater(wxWindow* window)
{
    // Those coloured already are realised when the top window is first shown; another top window and what is
    // under it, under a themed control or in a field are not this tree's.
    if (taken_->count(window))
        return;
    for (wxWindow* parent = window->GetParent(); parent != top_; parent = parent->GetParent())
        if (!parent || parent->IsTopLevel() || StopsAt(parent))
            return;
    ColourPlainWindows(window);
}

void ThemedWindowTree::ColourField(wxWindow* field, bool watch)
{
    if (watch)
        WatchEnabledState(field, [colours = field_, field] {
            SetFieldColours(field, colours->color.background, colours->color.text);
        });
    SetFieldColours(field, field_->color.background, field_->color.text);
}

void ThemedWindowTree::ColourText(wxWindow* window, bool watch)
{
    // A text colour of our own hides the toolkit's dimmed look of a disabled control: it dims here instead.
    if (watch && window != top_)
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
