// The invitation an empty file pane shows in place of its file: drop a file here or type its path.
#pragma once

#include <wx/panel.h>

namespace vd {

// A panel in the theme's text compare colours, re-coloured with the theme, for pane 1, 2 or 3.
wxPanel* MakeDropHerePanel(wxWindow* parent, int pane);

} // namespace vd
