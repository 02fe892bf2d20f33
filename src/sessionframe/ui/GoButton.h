// The go tool of a session (start, refresh or abort a compare) on its small toolbars.
#pragma once

#include <wx/string.h>

#include "widgets/ui/AddressBarTools.h"

class wxAuiToolBar;
class wxWindow;


// A toolbar holding the go tool.
wxAuiToolBar* CreateGoToolBar(wxWindow* parent, int iHeight = -1);
// The go tool on a strip across the session in the theme's colours (the session's own ground is the toolkit's),
// added to `sizer` with `border` around the tool.
wxAuiToolBar* CreateGoStrip(wxWindow* parent, wxSizer* sizer, int border);
// Shows the image of a command on the go tool with its tooltip, enabled or not.
void ApplyGoImage(wxAuiToolBar* bar, int iImageId, const wxString& sTip, bool bEnabled);
