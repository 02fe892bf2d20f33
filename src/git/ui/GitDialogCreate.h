// Creating a Git dialog the one way they are all made: events kept from the parent, the toolkit's
// dialog named "dialog", the controls, the size fitted to them, centred.
#pragma once

#include <functional>

#include <wx/dialog.h>

namespace vdgit {

// `minimumFromContents`: the fitted size also becomes the smallest the dialog can be made.
bool CreateGitDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                     const wxSize& size, long style, const std::function<void()>& createControls,
                     bool minimumFromContents);

} // namespace vdgit
