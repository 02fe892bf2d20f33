// The sessions pane in the stored docking layout: always stored shown and always shown after a layout is loaded.
#pragma once

#include <wx/string.h>

class vdxAuiManager;

namespace vd {

// The panes that take the centre of the main frame by turns.
inline constexpr const char* kSessionsPaneName = "Sessions";
inline constexpr const char* kStartPaneName = "Start Page";

// The manager's layout as it stands, except that the sessions pane is shown and the start page hidden: the page
// only stands in for the sessions while none is open, which says nothing about the next start.
wxString LayoutWithSessionsShown(vdxAuiManager& manager);

// Shows the sessions pane again after a stored layout was loaded; an older layout may hold it hidden, and the
// start page, which would show in its place, is not made when the program starts on files.
void ShowSessionsPane(vdxAuiManager& manager);

} // namespace vd
