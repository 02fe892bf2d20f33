// The common creation of the program's dialogs.
#include "foundation/ui/FittedDialog.h"

#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

namespace vd {

namespace {

// The first control of `window` the user could type into or press, in tab order.
wxWindow* FirstFocusable(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled())
            continue;
        if (child->AcceptsFocus())
            return child;
        if (wxWindow* inner = FirstFocusable(child))
            return inner;
    }
    return nullptr;
}

// The toolkit's adaptation moves the contents into a scrolled area, but it adds that area after the buttons it
// leaves on the dialog (so Tab and the first focus go to the buttons) and, by moving a default button, leaves the
// dialog with none (so Enter in a field presses nothing). This puts both right after the move.
class ScrolledDialogAdapter : public wxStandardDialogLayoutAdapter {
public:
    bool DoLayoutAdaptation(wxDialog* dialog) override
    {
        wxWindow* focus = wxFindFocusDescendant(dialog);
        auto* defaultButton = dynamic_cast<wxButton*>(dialog->GetDefaultItem());
        if (!wxStandardDialogLayoutAdapter::DoLayoutAdaptation(dialog))
            return false;
        // The scrolled area is the dialog's newest child; the contents come first in tab order, the buttons after.
        const wxWindowList& children = dialog->GetChildren();
        if (children.size() > 1) {
            wxWindow* scrolled = children.back();
            if (dynamic_cast<wxScrolledWindow*>(scrolled))
                scrolled->MoveBeforeInTabOrder(children.front());
        }
        if (defaultButton)
            defaultButton->SetDefault();
        if (!focus)
            focus = FirstFocusable(dialog);
        if (focus)
            focus->SetFocus();
        return true;
    }
};

void UseScrolledDialogAdapter()
{
    if (!dynamic_cast<ScrolledDialogAdapter*>(wxDialog::GetLayoutAdapter()))
        delete wxDialog::SetLayoutAdapter(new ScrolledDialogAdapter);
}

} // namespace

bool CreateFittedDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                     const wxSize& size, long style, const std::function<void()>& createControls,
                     bool minimumFromContents)
{
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // A dialog taller or wider than its screen (a small screen, large text) has its contents put in a scrolled
    // area when shown, so that every control and its buttons stay in reach.
    UseScrolledDialogAdapter();
    dialog.SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_ENABLED);
    dialog.wxDialog::Create(parent, id, caption, pos, size, style, L"dialog");
    createControls();
    if (wxSizer* sizer = dialog.GetSizer()) {
        if (minimumFromContents)
            sizer->SetSizeHints(&dialog);
        else
            sizer->Fit(&dialog);
    }
    dialog.Centre(wxBOTH);
    return true;
}

} // namespace vd
