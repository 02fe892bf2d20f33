// The common creation of the program's dialogs.
#include "foundation/ui/FittedDialog.h"

#include <wx/sizer.h>

namespace vd {

bool CreateFittedDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                     const wxSize& size, long style, const std::function<void()>& createControls,
                     bool minimumFromContents)
{
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // A dialog taller or wider than its screen (a small screen, large text) has its contents put in a scrolled
    // area when shown, so that every control and its buttons stay in reach.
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
