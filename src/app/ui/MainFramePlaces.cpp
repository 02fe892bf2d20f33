// When the main frame fills the places tree.
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "folders/ui/PlacesPanel.h"
#include "session/OpenSession.h"

namespace {

// Long enough for the first compare's rows to reach the screen before the tree holds the window thread.
constexpr int kPlacesTreeDelayMs = 150;

} // namespace

bool VeldaneXFrame::AnyResultPending() const
{
    for (int i = 0; i < GetSessionsCount(); ++i)
        if (vdOpenSession* session = GetSessionAt(i); session && session->IsResultPending())
            return true;
    return false;
}

// A compare's worker waits for the window thread to show its result, so the tree waits for every compare: once
// the window thread is idle with none running, and again when the delay is over.
void MainFrameDockedPanes::OnIdleMakePlacesTree(wxIdleEvent& event)
{
    event.Skip();
    if (!m_pWorkspacePane || m_frame.AnyResultPending())
        return;
    m_frame.Unbind(wxEVT_IDLE, &MainFrameDockedPanes::OnIdleMakePlacesTree, this);
    m_placesTreeTimer.StartOnce(kPlacesTreeDelayMs);
}

void MainFrameDockedPanes::OnPlacesTreeTimer(wxTimerEvent&)
{
    if (m_frame.AnyResultPending())
        m_frame.Bind(wxEVT_IDLE, &MainFrameDockedPanes::OnIdleMakePlacesTree, this);
    else if (m_pPlacesView)
        m_pPlacesView->EnsureTree();
    else
        m_bPlacesTreeDue = true;
}
