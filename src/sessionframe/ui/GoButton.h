// The go tool of a session (start, refresh or abort a compare) on its small toolbars.
#pragma once

#include <wx/string.h>

#include "widgets/ui/AddressBarTools.h"

class wxAuiToolBar;
class wxWindow;


// A toolbar holding the go tool.
wxAuiToolBar* CreateGoToolBar(wxWindow* parent, int iHeight = -1);
// The go tool on a strip in the theme's colours (the session's own ground is the toolkit's), with `border`
// around the tool and a tool of iHeight when given; added to `sizer` unless it is null (the caller places the
// strip, the tool's parent).
wxAuiToolBar* CreateGoStrip(wxWindow* parent, wxSizer* sizer, int border, int iHeight = -1);
// Shows the image of a command on the go tool with its tooltip, enabled or not.
void ApplyGoImage(wxAuiToolBar* bar, int iImageId, const wxString& sTip, bool bEnabled);
