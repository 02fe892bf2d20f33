// Creating a dialog the one way the program's dialogs are made: events kept from the parent, the toolkit's
// dialog named "dialog", the controls, the size fitted to them, centred.
#pragma once

#include <functional>

#include <wx/dialog.h>

namespace vd {

// `minimumFromContents`: the fitted size also becomes the smallest the dialog can be made.
bool CreateFittedDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                     const wxSize& size, long style, const std::function<void()>& createControls,
                     bool minimumFromContents);

} // namespace vd
