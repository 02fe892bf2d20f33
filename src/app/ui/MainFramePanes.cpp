// The main frame's maximise commands: one pane of the active text session gets the larger share, and the same
// command again gives every pane its share back.
#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

int PaneOfCommand(int id)
{
    switch (id) {
    case ID_WINDOW_MAXIMIZE_FIRST_PANE: return 1;
    case ID_WINDOW_MAXIMIZE_SECOND_PANE: return 2;
    case ID_WINDOW_MAXIMIZE_THIRD_PANE: return 3;
    default: return 0;
    }
}

int& PaneFlag(vdMDIChildFrame& f, int pane)
{
    return pane == 1 ? f.TextView().m_bPane1 : pane == 2 ? f.TextView().m_bPane2 : f.TextView().m_bPane3;
}

// The pane exists in the session: panes 1 and 2 always, pane 3 in three-way sessions.
bool HasPane(const vdMDIChildFrame& f, int pane)
{
    return pane == 1 || pane == 2 || (pane == 3 && korta_util::Is3WayMode(f.GetCompareMode()));
}

} // namespace

void MainFrameViewCommands::OnMaximizePane(wxCommandEvent& event)
{
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    const int pane = PaneOfCommand(event.GetId());
    if (!f || !f->GetSessionDetails() || pane == 0) {
        event.Skip();
        return;
    }
    const bool wasMaximised = PaneFlag(*f, pane) != 0;
    for (int other = 1; other <= 3; ++other)
        if (other != pane)
            PaneFlag(*f, other) = 0;
    PaneFlag(*f, pane) = wasMaximised ? 0 : 1;
    f->TextView().PaneSizes().MaximizeFrame(pane, wasMaximised);
}

void MainFrameViewCommands::OnUpdateMaximizePane(wxUpdateUIEvent& event)
{
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    const int pane = PaneOfCommand(event.GetId());
    const bool usable = f && f->GetSessionDetails() && HasPane(*f, pane);
    event.Enable(usable);
    event.Check(usable && PaneFlag(*f, pane) != 0);
}
