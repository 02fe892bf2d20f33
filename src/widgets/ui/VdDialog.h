// The base of the program's own dialogs: Escape and Return handling, equal-size buttons and focus on creation.
#pragma once

#include "foundation/ui/KortaDialog.h"

// Keys and button sizing are those of the remote-file dialogs' base; this one also sizes its
// registered buttons and takes the focus when its window is created.
class vdDialog : public kortaDialog {
public:
    vdDialog() = default;
    vdDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
             const wxString& name = wxASCII_STR(wxDialogNameStr))
        : kortaDialog(parent, id, title, pos, size, style, name)
    {
    }

    void OnWindowCreated(wxWindowCreateEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(vdDialog);
    wxDECLARE_EVENT_TABLE();
};
