// The common creation of the program's dialogs.
#include "foundation/ui/FittedDialog.h"

#include <wx/sizer.h>

namespace vd {

bool CreateFittedDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                     const wxSize& size, long style, const std::function<void()>& createControls,
                     bool minimumFromContents)
{
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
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
