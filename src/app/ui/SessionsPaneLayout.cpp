// The sessions pane in the stored docking layout.
#include "app/ui/SessionsPaneLayout.h"

#include "widgets/ui/VdxAuiManager.h"

namespace vd {

wxString LayoutWithSessionsShown(vdxAuiManager& manager)
{
    wxAuiPaneInfo& sessions = manager.GetPane(kSessionsPaneName);
    wxAuiPaneInfo& start = manager.GetPane(kStartPaneName);
    const bool sessionsShown = sessions.IsOk() && sessions.IsShown();
    const bool startShown = start.IsOk() && start.IsShown();
    // Only the pane records change for the save, never the windows: nothing is laid out in between.
    if (sessions.IsOk())
        sessions.Show();
    if (start.IsOk())
        start.Hide();
    const wxString layout = manager.SavePerspective();
    if (sessions.IsOk())
        sessions.Show(sessionsShown);
    if (start.IsOk())
        start.Show(startShown);
    return layout;
}

void ShowSessionsPane(vdxAuiManager& manager)
{
    if (wxAuiPaneInfo& sessions = manager.GetPane(kSessionsPaneName); sessions.IsOk())
        sessions.Show();
}

} // namespace vd
